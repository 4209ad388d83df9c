#include "app/whiteboard/PointerCoverLink.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <vector>

namespace velmio {

namespace {

// Calls back whenever one of the program's top-level windows shows on the screen (mapped
// and exposed: a window manager has stacked it by then).
class OwnWindowShownWatch : public QObject {
public:
    OwnWindowShownWatch(QObject* parent, std::function<void()> shown) : QObject(parent), m_shown(std::move(shown)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched->isWindowType()) {
            const auto* window = static_cast<QWindow*>(watched);
            if (!window->parent() && window->isExposed())
                m_shown();
        }
        return false;
    }

private:
    std::function<void()> m_shown;
};

PointerShape pointerShapeOf(Qt::CursorShape shape) {
    switch (shape) {
    case Qt::SizeAllCursor:
        return PointerShape::Move;
    case Qt::SizeVerCursor:
        return PointerShape::ResizeVertical;
    case Qt::SizeHorCursor:
        return PointerShape::ResizeHorizontal;
    case Qt::SizeFDiagCursor:
        return PointerShape::ResizeFallingDiagonal;
    case Qt::SizeBDiagCursor:
        return PointerShape::ResizeRisingDiagonal;
    default:
        return PointerShape::Arrow;
    }
}

Qt::MouseButtons mouseButtonsOf(unsigned buttons) {
    Qt::MouseButtons out = Qt::NoButton;
    if (buttons & PointerEvent::Left)
        out |= Qt::LeftButton;
    if (buttons & PointerEvent::Middle)
        out |= Qt::MiddleButton;
    if (buttons & PointerEvent::Right)
        out |= Qt::RightButton;
    return out;
}

} // namespace

PointerCoverLink::PointerCoverLink(QWidget& surface, IPointerCover& cover, std::function<bool()> wanted)
    : m_surface(surface), m_cover(cover), m_wanted(std::move(wanted)) {
    if (m_cover.eventSource() >= 0) {
        m_events = std::make_unique<QSocketNotifier>(m_cover.eventSource(), QSocketNotifier::Read);
        connect(m_events.get(), &QSocketNotifier::activated, this, &PointerCoverLink::takeEvents);
    }
    new OwnWindowShownWatch(this, [this] { schedulePlacement(); });
    m_surface.installEventFilter(this);
}

PointerCoverLink::~PointerCoverLink() { m_cover.hideCover(); }

void PointerCoverLink::sync() {
    const bool wanted = m_wanted() && m_surface.isVisible();
    const Rect area = Rect::fromSize(m_surface.x(), m_surface.y(), m_surface.width(), m_surface.height());
    if (wanted == m_cover.isCoverShown() && (!wanted || area == m_area))
        return;
    if (wanted) {
        // Shown again over the area as it is now: a cover left at the desktop's old size
        // would hand the clicks on the part added since to the windows under it.
        const bool placed = m_cover.isCoverShown();
        m_area = area;
        m_cover.showCover(area);
        if (!placed) {
            syncCursor();
            placeUnderOwnWindows();
        } else {
            scheduleEvents();
        }
    } else {
        m_cover.hideCover();
        scheduleEvents();
    }
}

void PointerCoverLink::placeUnderOwnWindows() {
    if (!m_surface.isVisible() || !m_surface.internalWinId())
        return;
    // Every window of the program, hidden ones and those inside others' windows too: the
    // tray holds the program's icon in a window of its own and shows it, while the toolkit
    // thinks it hidden. The cover leaves out what the server does not show, and counts each
    // by the top-level window that holds it.
    std::vector<WindowId> own;
    const QWindow* surface = m_surface.windowHandle();
    for (QWindow* window : QGuiApplication::allWindows())
        if (window != surface && window->type() != Qt::Desktop && window->handle())
            own.push_back(static_cast<WindowId>(window->winId()));
    m_cover.placeUnder(static_cast<WindowId>(m_surface.internalWinId()), own);
    scheduleEvents();
}

void PointerCoverLink::schedulePlacement() {
    if (m_placementWaiting || !m_surface.isVisible())
        return;
    m_placementWaiting = true;
    QTimer::singleShot(0, this, [this] {
        m_placementWaiting = false;
        placeUnderOwnWindows();
    });
}

void PointerCoverLink::scheduleEvents() {
    // A call into the cover may have read events from its connection that its descriptor
    // will not announce again.
    if (m_eventsWaiting)
        return;
    m_eventsWaiting = true;
    QTimer::singleShot(0, this, [this] {
        m_eventsWaiting = false;
        takeEvents();
    });
}

void PointerCoverLink::takeEvents() {
    QPointer<PointerCoverLink> self(this);
    m_cover.takeEvents([self](const PointerEvent& event) {
        if (self)
            self->deliver(event);
    });
}

void PointerCoverLink::deliver(const PointerEvent& pointer) {
    // What arrives after the tool was let go (the release of the right click that let it
    // go) is nobody's.
    if (!m_wanted() || !m_surface.isVisible())
        return;
    QEvent::Type type = QEvent::MouseMove;
    if (pointer.kind == PointerEvent::Kind::Press)
        type = QEvent::MouseButtonPress;
    else if (pointer.kind == PointerEvent::Kind::Release)
        type = QEvent::MouseButtonRelease;
    const Qt::MouseButtons held = mouseButtonsOf(pointer.buttons);
    if (type == QEvent::MouseMove && held == Qt::NoButton && !m_surface.hasMouseTracking())
        return;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    if (pointer.shift)
        modifiers |= Qt::ShiftModifier;
    if (pointer.control)
        modifiers |= Qt::ControlModifier;
    if (pointer.alt)
        modifiers |= Qt::AltModifier;
    const QPointF global(pointer.x, pointer.y);
    const Qt::MouseButton button = static_cast<Qt::MouseButton>(mouseButtonsOf(pointer.button).toInt());
    QMouseEvent mouse(type, m_surface.mapFromGlobal(global), global, button, held, modifiers);
    QApplication::sendEvent(&m_surface, &mouse);
}

void PointerCoverLink::syncCursor() {
    const QCursor shown = m_surface.cursor();
    if (shown.shape() != Qt::BitmapCursor) {
        m_cover.setCoverCursor(pointerShapeOf(shown.shape()));
        return;
    }
    const QImage image = shown.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    CursorImage picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.hotspotX = shown.hotSpot().x();
    picture.hotspotY = shown.hotSpot().y();
    picture.pixels.setCount(picture.width * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < picture.width; ++x)
            picture.pixels[y * picture.width + x] = line[x];
    }
    m_cover.setCoverCursor(picture);
}

bool PointerCoverLink::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_surface) {
        switch (event->type()) {
        case QEvent::CursorChange:
            syncCursor();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            sync();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velmio
