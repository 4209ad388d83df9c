#include "app/whiteboard/LayeredWindow.h"

#include "app/whiteboard/GFreeHand.h"
#include "app/whiteboard/GText.h"
#include "app/whiteboard/IWhiteboardHost.h"
#include "app/whiteboard/PointerCoverLink.h"
#include "app/whiteboard/ShapeCanvas.h"
#include "app/whiteboard/ShapeFactory.h"
#include "app/whiteboard/TextToolBar.h"
#include "app/whiteboard/ViewerTextEdit.h"

#include <QApplication>
#include <QBitmap>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace velmio {

namespace {

const char* const kImages = ":/images/whiteboard/";

QPixmap picture(const char* name) { return QPixmap(QString::fromLatin1(kImages) + QLatin1String(name)); }

struct ToolCursor {
    const char* image;
    int hotX, hotY;
};

// The cursors of tools 1-10.
const ToolCursor kShapeCursors[] = {
    {"cursor_line.png", 0, 0},          {"cursor_pencil.png", 0, 0},    {"cursor_frameRect.png", 0, 0},
    {"cursor_rect.png", 0, 0},          {"cursor_ellipse.png", 0, 0},   {"cursor_ellipseFill.png", 0, 0},
    {"cursor_rightarrow.png", 0, 0},    {"cursor_leftarrow.png", 0, 0}, {"cursor_rightarrowFill.png", 0, 0},
    {"cursor_leftarrowFill.png", 0, 0},
};

bool isTransparent(const QColor& c) { return c.isValid() && c.rgba() == 0; }

// The area of a drawing with every pixel drawn at all made opaque in its own colour.
QImage solidPixels(const QImage& image, const QRect& area) {
    QImage part = image.copy(area).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < part.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(part.scanLine(y));
        for (int x = 0; x < part.width(); ++x)
            if (qAlpha(line[x]) != 0)
                line[x] |= 0xFF000000u;
    }
    return part;
}

} // namespace

LayeredWindow::LayeredWindow(bool presenterMode, IWhiteboardHost& host, const ViewerDlg* viewer, const QColor& penColor)
    : QWidget(nullptr), m_host(host), m_viewer(presenterMode ? nullptr : viewer), m_penColor(penColor),
      m_presenterMode(presenterMode) {
    setFocusPolicy(Qt::WheelFocus);
    if (m_presenterMode) {
        m_hasCover = m_host.pointerCover() != nullptr;
        initPresenterMode();
    } else
        initViewerMode();
    installEventFilter(this);
    if (QWidget* main = m_host.mainWindow())
        main->installEventFilter(this);
}

LayeredWindow::~LayeredWindow() {
    m_shape.reset(); // a text box's edit is a child of this window
    m_coverLink.reset();
}

void LayeredWindow::clearImage(QImage& image) { image.fill(Qt::transparent); }

void LayeredWindow::initPresenterMode() {
    QRect desktop(0, 0, 640, 480);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        desktop = screen->virtualGeometry();
    // The desktop may grow or shrink while the whiteboard is open: the surface follows it.
    followDesktopOf(QGuiApplication::primaryScreen());
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* screen) {
        followDesktopOf(screen);
        if (screen)
            onDesktopResized(screen->virtualGeometry());
    });
    if (IPointerCover* cover = m_host.pointerCover())
        m_coverLink = std::make_unique<PointerCoverLink>(*this, *cover, [this] { return m_veil > 0; });
    setWindowFlags(Qt::FramelessWindowHint | Qt::ToolTip | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(desktop);
    m_image = QImage(desktop.size(), QImage::Format_ARGB32);
    clearImage(m_image);
    m_backup = m_image.copy();
    if (m_host.isWhiteboardPanelOpen()) {
        showOverlay();
        setTool(FreeHandTool);
    } else {
        setVeil(0);
        hide();
    }
}

void LayeredWindow::initViewerMode() {
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_TranslucentBackground);
    QSize size(1, 1);
    if (m_viewer) {
        // Inside the viewer window: painted over its picture by Qt itself, so what is not
        // drawn shows the picture on any X server, composited or not.
        m_host.placeOverViewerWindow(this);
        connect(m_viewer, &ViewerDlg::windowResized, this, &LayeredWindow::onWindowResized);
        connect(m_viewer, &ViewerDlg::windowMoved, this, &LayeredWindow::onWindowMoved);
        connect(m_viewer, &ViewerDlg::windowShown, this, &LayeredWindow::onWindowShown);
        connect(m_viewer, &ViewerDlg::windowMinimized, this, &LayeredWindow::onWindowMinimized);
        size = m_viewer->size().expandedTo(QSize(1, 1));
    }
    if (!parentWidget()) {
        // No viewer window to lie in: a tool window of its own, kept above the viewer
        // window by the window manager (showOverlay).
        setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
        if (m_viewer)
            setGeometry(m_viewer->geometry());
    }
    m_image = QImage(size, QImage::Format_ARGB32);
    clearImage(m_image);
    m_backup = m_image.copy();
    resolvePresenterId();
    if (viewerVisible() && m_host.isWhiteboardPanelOpen()) {
        showOverlay();
        setTool(FreeHandTool);
    } else {
        hide();
    }
}

bool LayeredWindow::viewerVisible() const { return m_viewer && m_viewer->isVisible() && !m_viewer->isMinimized(); }

void LayeredWindow::showOverlay() {
    if (!m_presenterMode && !(m_viewer && !m_viewer->isMinimized()))
        return;
    m_overlayWanted = true;
    if (isWindow() && m_viewer && m_viewer->windowHandle()) {
        winId(); // the native window, to be made transient for the viewer's
        windowHandle()->setTransientParent(m_viewer->windowHandle());
    }
    showSurface();
}

void LayeredWindow::showSurface() {
    m_overlayWanted = true;
    show();
    if (m_coverLink)
        m_coverLink->placeUnderOwnWindows(); // not on top of them
    else
        raise();
    if (m_presenterMode) {
        // The window manager hands no keyboard to this window and none back from it: the
        // keyboard stays where the user has it (the chat entry, say) until a text box is
        // opened for typing.
        holdPointer();
    } else {
        activateWindow();
        setFocus();
    }
}

void LayeredWindow::holdPointer() {
    // An unmapped window loses its pointer grab: each showing with a tool takes it again.
    if (m_presenterMode && !m_hasCover && m_veil > 0 && isVisible())
        grabMouse();
}

bool LayeredWindow::isOwnWindow(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == this)
            return true;
    return false;
}

void LayeredWindow::takeKeyboard() {
    if (!m_presenterMode)
        return;
    if (!m_keyboardTaken) {
        QWidget* active = QApplication::activeWindow();
        m_keyboardOwner = isOwnWindow(active) ? nullptr : active;
        m_keyboardTaken = true;
    }
    activateWindow();
}

void LayeredWindow::giveKeyboardBack() {
    if (!m_keyboardTaken)
        return;
    m_keyboardTaken = false;
    QPointer<QWidget> owner = m_keyboardOwner ? m_keyboardOwner : QPointer<QWidget>(m_host.mainWindow());
    m_keyboardOwner = nullptr;
    // Only when the keyboard is still this surface's (or, the surface gone from the screen,
    // nobody's): once the user has moved it on it stays there.
    QWidget* active = QApplication::activeWindow();
    if (owner && owner->isVisible() && (!active || isOwnWindow(active)))
        owner->activateWindow();
}

void LayeredWindow::hideOverlay() {
    m_overlayWanted = false;
    hide();
}

void LayeredWindow::setVeil(double opacity) {
    m_veil = opacity;
    if (m_presenterMode) {
        // X11 gives a click to the window under it by area, not by alpha: without a tool
        // the whole surface is taken out of input.
        const bool passThrough = opacity <= 0;
        if (windowFlags().testFlag(Qt::WindowTransparentForInput) != passThrough) {
            const bool wasVisible = isVisible();
            setWindowFlag(Qt::WindowTransparentForInput, passThrough);
            if (wasVisible)
                show();
        }
        reshape();
        // Shaped to its drawings, the surface takes the clicks around them by a grab, or
        // the cover under it takes them.
        if (passThrough)
            releaseMouse();
        else
            holdPointer();
        syncCover();
    }
    repaint();
}

void LayeredWindow::syncCover() {
    if (m_coverLink)
        m_coverLink->sync();
}

void LayeredWindow::takeCoverEvents() {
    if (m_coverLink)
        m_coverLink->takeEvents();
}

void LayeredWindow::reshape() {
    if (!m_presenterMode)
        return;
    const bool textOpen = m_drawing && m_tool == TextTool;
    const QImage& drawn = m_drawing && !textOpen ? m_backup : m_image;
    m_drawnRegion = QRegion(QBitmap::fromImage(drawn.createAlphaMask()));
    if (textOpen && m_shape)
        m_drawnRegion |= m_shape->boundingRect(false);
    m_shapeRegion = m_drawnRegion;
    if (!m_pointerOverlay.isNull())
        m_shapeRegion |= m_pointerRect;
    applyShape();
}

void LayeredWindow::reshapePointer() {
    // Only the pointer moved: the drawings' region stands.
    m_shapeRegion = m_drawnRegion | m_pointerRect;
    applyShape();
}

void LayeredWindow::extendShape(const QRect& area) {
    if (!m_presenterMode)
        return;
    m_drawnRegion |= area;
    m_shapeRegion |= area;
    applyShape();
}

void LayeredWindow::applyShape() {
    const bool toolHeld = m_veil > 0;
    if (m_shapeRegion.isEmpty()) {
        if (!toolHeld) {
            // Nothing to show and nothing to take: out of the way entirely.
            hide();
            return;
        }
        // Shaped to nothing (a region outside the window): shows nothing, can still grab.
        setMask(QRegion(-1, -1, 1, 1));
    } else {
        setMask(m_shapeRegion);
    }
    if (m_overlayWanted && !isVisible()) {
        show();
        holdPointer();
    }
}

void LayeredWindow::hideSurface() {
    hide();
    m_surfaceActive = false;
}

void LayeredWindow::publish(Published what) {
    m_published = what;
    if (m_publishWaiting)
        return;
    m_publishWaiting = true;
    QPointer<LayeredWindow> self(this);
    m_host.whenWhiteboardImageWanted([self] {
        if (self)
            self->flushPublished();
    });
}

void LayeredWindow::flushPublished() {
    m_publishWaiting = false;
    switch (m_published) {
    case Published::Nothing:
        m_host.publishWhiteboardImage(QImage());
        break;
    case Published::Overlay:
        m_host.publishWhiteboardImage(m_pointerOverlay.isNull() ? m_image : m_pointerOverlay);
        break;
    case Published::Drawing:
        m_host.publishWhiteboardImage(m_image);
        break;
    }
}

void LayeredWindow::republish() { publish(Published::Drawing); }

void LayeredWindow::withdrawPublished() { publish(Published::Nothing); }

void LayeredWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_presenterMode) {
        m_host.setWhiteboardShown(true);
        syncCover();
    }
}

void LayeredWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // A grab left with a window off the screen would take every click of the program.
    if (QWidget::mouseGrabber() == this)
        releaseMouse();
    giveKeyboardBack();
    if (m_presenterMode) {
        m_host.setWhiteboardShown(false);
        syncCover();
    }
}

void LayeredWindow::createShapeForTool(int tool) {
    m_shape = ShapeFactory::create(tool);
    if (!m_shape)
        return;
    const ToolCursor& c = kShapeCursors[tool - 1];
    setCursor(QCursor(picture(c.image), c.hotX, c.hotY));
    QColor color = m_penColor;
    if (!m_presenterMode && isTransparent(color))
        color = keyColor();
    m_shape->setColor(color);
    m_shape->setPenWidth(m_penWidth);
}

void LayeredWindow::setTool(int tool) {
    if (!m_presenterMode)
        m_surfaceActive = true;
    if (m_presenterMode || (m_viewer && !m_viewer->isMinimized()))
        showSurface();
    const int previous = m_tool;
    if (tool != EraseAllTool) {
        // What was typed in an open box stays: another tool, colour or width commits it.
        commitText();
        m_shape.reset();
        m_textIdle = true;
    }
    m_tool = tool;
    switch (tool) {
    case EraserTool: {
        m_shape = std::make_unique<GFreeHand>();
        m_shape->setColor(m_presenterMode ? QColor(Qt::transparent) : keyColor());
        m_shape->setPenWidth(m_penWidth);
        m_tool = FreeHandTool;
        setCursor(QCursor(picture("cursor_eraser.png"), 9, 19));
        break;
    }
    case EraseAllTool:
        if (m_presenterMode || m_resetPending) {
            clearImage(m_image);
            clearImage(m_backup);
            update();
            reshape();
            publish(Published::Nothing);
        } else {
            m_surfaceActive = false;
            WhiteboardShapeMessage eraseAll;
            eraseAll.type = WhiteboardShapeMessage::EraseAll;
            sendToPresenter(eraseAll);
        }
        m_tool = previous;
        return; // the veil stays as it was
    case TextTool:
        if (m_presenterMode) {
            auto text = std::make_unique<GText>(this);
            text->setColor(m_penColor);
            text->setPenWidth(m_penWidth);
            text->applyTextDefaults();
            m_shape = std::move(text);
            setCursor(QCursor(picture("cursor_text.png"), 0, 0));
        } else {
            if (!m_textEdit) {
                m_textEdit = std::make_unique<ViewerTextEdit>(this);
                connect(this, &LayeredWindow::colorChanged, m_textEdit.get(), &ViewerTextEdit::onColorChanged);
            }
            unsetCursor();
            emit usedTool(NoTool);
            m_textEdit->show();
            m_textEdit->raise();
            m_textEdit->activateWindow();
        }
        break;
    case PointerTool:
        setPointerCursor(false);
        break;
    default:
        if (tool >= GLineType && tool <= GFLeftArrowType)
            createShapeForTool(tool);
        break;
    }
    // No tool (a colour or width chosen before any tool) leaves the desktop usable.
    if (m_presenterMode)
        setVeil(tool == NoTool ? 0 : Veil);
}

void LayeredWindow::releaseTool() {
    if (m_tool == PointerTool) {
        unsetCursor();
        if (m_presenterMode)
            setVeil(0);
        else
            hideSurface();
        m_ownPointer.reset();
        m_tool = NoTool;
        emit usedTool(NoTool);
        return;
    }
    if (!m_shape)
        return;
    if (m_drawing && m_textIdle) {
        // Cancels the stroke being dragged; the tool stays.
        m_drawing = false;
        QRect whole = m_shape->boundingRect(true);
        if (m_tool == FreeHandTool || isTransparent(m_shape->color()) || m_shape->color() == keyColor()) {
            QPainter painter(&m_backup);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(whole, m_image, whole);
        }
        update(whole);
        reshape();
        return;
    }
    if (m_tool == TextTool && m_drawing) {
        // An open box is discarded.
        const QRect whole = m_shape->boundingRect(true);
        m_drawing = false;
        m_textIdle = true;
        setMouseTracking(false);
        update(whole);
        giveKeyboardBack();
    }
    m_shape.reset();
    unsetCursor();
    if (m_presenterMode)
        setVeil(0);
    else
        hideSurface();
    emit usedTool(NoTool);
}

void LayeredWindow::onColorChanged(const QColor& color) {
    m_penColor = color;
    setTool(m_tool);
    emit usedTool(m_tool);
    emit colorChanged(color);
}

void LayeredWindow::onPenWidthChanged(int width) {
    m_penWidth = width;
    setTool(m_tool);
    emit usedTool(m_tool);
}

void LayeredWindow::setPointerCursor(bool on) {
    QPixmap onPicture = picture("cursor_pointer_on.png");
    QPixmap offPicture = picture("cursor_pointer_off.png");
    if (!m_presenterMode) {
        ViewMapping mapping = viewMapping();
        const int percent = ViewMapping::effectivePercent(mapping.presenterPercent);
        auto resize = [&](QPixmap& p) {
            if (p.isNull())
                return;
            if (mapping.stretched && mapping.isUsable()) {
                ViewMapping::Factors f = mapping.factors();
                int w = std::max(1, static_cast<int>(p.width() / f.sx));
                int h = std::max(1, static_cast<int>(p.height() / f.sy));
                p = p.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            } else if (percent != 100) {
                int w = std::max(1, ViewMapping::shrinkByPercent(p.width(), percent));
                int h = std::max(1, ViewMapping::shrinkByPercent(p.height(), percent));
                p = p.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            }
        };
        resize(onPicture);
        resize(offPicture);
    }
    const QPixmap& shown = on ? onPicture : offPicture;
    setCursor(QCursor(shown, shown.width() / 2 + 1, shown.height() / 2 + 1));
}

ViewMapping LayeredWindow::viewMapping() const {
    ViewMapping mapping;
    mapping.presenterPercent = m_host.scalePercent();
    if (!m_viewer)
        return mapping;
    mapping.window = m_viewer->size();
    int w = 0, h = 0;
    m_viewer->screenSize(w, h);
    mapping.picture = QSize(w, h);
    mapping.stretched = m_viewer->isStretched();
    mapping.fullScreen = m_viewer->isFullScreen();
    if (!mapping.stretched)
        mapping.scroll = m_viewer->windowToRemote(QPoint(0, 0));
    return mapping;
}

void LayeredWindow::moveOwnPointer(QPoint position) {
    if (!m_ownPointer || !rect().contains(position))
        return;
    m_ownPointer->setStartPoint(viewMapping().mapPoint(position));
}

void LayeredWindow::resolvePresenterId() { m_presenterId = m_host.presenterParticipantId(); }

void LayeredWindow::sendToPresenter(const WhiteboardShapeMessage& shape) {
    if (m_presenterId == -1)
        resolvePresenterId();
    if (m_presenterId == -1)
        return;
    m_host.sendShape(m_presenterId, shape);
}

void LayeredWindow::sendShape(GObject& shape) { sendToPresenter(shape.message()); }

void LayeredWindow::sendCurrentShape() {
    if (m_shape->color() == keyColor())
        m_shape->setColor(Qt::transparent);
    ViewMapping mapping = viewMapping();
    if (mapping.map(*m_shape)) {
        m_shape->setPenWidth(m_penWidth);
        sendShape(*m_shape);
    }
    // The same shape draws the next stroke: back to the preview's colour.
    if (isTransparent(m_shape->color()))
        m_shape->setColor(keyColor());
}

void LayeredWindow::sendPointerState() {
    if (m_presenterMode)
        return;
    if (m_ownPointer) {
        sendShape(*m_ownPointer);
    } else {
        GPointer removed;
        removed.setType(GPointerRemovedType);
        sendShape(removed);
    }
}

void LayeredWindow::blankSurface() {
    QImage kept = m_image.copy();
    clearImage(m_image);
    repaint();
    m_image = kept;
}

void LayeredWindow::onWhiteboardData(const WhiteboardShapeMessage& shape) {
    if (!m_presenterMode)
        return;
    const int percent = m_host.scalePercent();
    const QPoint offset = m_host.sharedMonitorOffset();
    ShapeCanvas::Outcome outcome = ShapeCanvas::apply(m_image, shape, percent, offset);
    switch (outcome.result) {
    case ShapeCanvas::Result::Rejected:
        return;
    case ShapeCanvas::Result::Drawn:
        if (m_drawing) {
            // The stroke being drawn lives in the backup: the shape goes there too.
            ShapeCanvas::apply(m_backup, shape, percent, offset);
        }
        publish(Published::Drawing);
        update(outcome.repaint);
        reshape();
        return;
    case ShapeCanvas::Result::Cleared:
        if (m_drawing)
            clearImage(m_backup);
        publish(Published::Nothing);
        reshape();
        repaint();
        return;
    case ShapeCanvas::Result::Other:
        break;
    }
    if (outcome.type == GPointerType) {
        GPointer pointer;
        if (!pointer.assign(shape))
            return;
        pointer.zoom(percent);
        QPixmap shown = picture("cursor_pointer_on.png");
        QPoint corner = pointer.startPoint() - QPoint(shown.width() / 2 + 1, shown.height() / 2 + 1) + offset;
        m_pointerOverlay = (m_tool == FreeHandTool && m_drawing ? m_backup : m_image).copy();
        {
            QPainter painter(&m_pointerOverlay);
            painter.drawPixmap(corner, shown);
        }
        publish(Published::Overlay);
        update(QRect(m_lastPointerPosition, shown.size()) | QRect(corner, shown.size()));
        m_lastPointerPosition = corner;
        m_pointerOwner = pointer.participantId();
        m_pointerRect = QRect(corner, shown.size());
        reshapePointer();
        m_host.acknowledgePointer(pointer.participantId());
    } else if (outcome.type == GPointerRemovedType) {
        removePointer();
    }
}

void LayeredWindow::removePointer() {
    m_pointerOverlay = QImage();
    m_pointerOwner = -1;
    if (!m_drawing)
        publish(Published::Drawing);
    reshape();
    repaint();
}

void LayeredWindow::dropPointerOf(int participantId) {
    if (m_presenterMode && !m_pointerOverlay.isNull() && m_pointerOwner == participantId)
        removePointer();
}

void LayeredWindow::followDesktopOf(QScreen* screen) {
    disconnect(m_desktopFollowed);
    if (screen)
        m_desktopFollowed = connect(screen, &QScreen::virtualGeometryChanged, this, &LayeredWindow::onDesktopResized);
}

void LayeredWindow::onDesktopResized(const QRect& desktop) {
    if (!m_presenterMode || desktop.isEmpty() || (desktop == geometry() && desktop.size() == m_image.size()))
        return;
    // Images in the surface's coordinates: what was drawn at a screen point stays there.
    const QPoint shift = geometry().topLeft() - desktop.topLeft();
    auto moved = [&](const QImage& old) {
        QImage image(desktop.size(), QImage::Format_ARGB32);
        clearImage(image);
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(shift, old);
        return image;
    };
    m_image = moved(m_image);
    m_backup = moved(m_backup);
    if (!m_pointerOverlay.isNull()) {
        m_pointerOverlay = moved(m_pointerOverlay);
        m_pointerRect.translate(shift);
    }
    setGeometry(desktop);
    // The pointer cover over the desktop as it is now, the part added since included.
    syncCover();
    reshape();
    publish(m_published);
    update();
}

void LayeredWindow::onWindowResized(int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    m_image = m_image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_backup = m_image.copy();
    scaleViewerText();
    resize(width, height);
}

void LayeredWindow::onWindowMoved(int, int) {
    if (m_viewer && isWindow())
        move(m_viewer->pos());
}

void LayeredWindow::onWindowShown() {
    if (m_viewer && isWindow() && pos() != m_viewer->pos())
        move(m_viewer->pos());
    if (m_surfaceActive && m_host.isWhiteboardPanelAllowed())
        showOverlay();
}

void LayeredWindow::onWindowMinimized() { hide(); }

bool LayeredWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
        (watched == this || watched == m_host.mainWindow())) {
        releaseTool();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* LayeredWindow::ownWidgetAt(QPoint global) const {
    // The topmost of this program's other windows there (the main window, the font bar).
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window == this || !window->isVisible() || window->windowType() == Qt::Desktop ||
            !window->frameGeometry().contains(global))
            continue;
        QWidget* child = window->childAt(window->mapFromGlobal(global));
        return child ? child : window;
    }
    return nullptr;
}

bool LayeredWindow::forwardToOwnWindow(QMouseEvent* event) {
    // With a cover the program's windows lie above it and take their clicks themselves.
    if (!m_presenterMode || m_hasCover || m_veil <= 0)
        return false;
    const QPointF global = event->globalPosition();
    // Not in the middle of a stroke; an open text box stays open (its font bar is one of
    // these windows). The second press of a double-click comes as one of its own.
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (press && (!m_drawing || m_tool == TextTool))
        m_forwardTarget = ownWidgetAt(global.toPoint());
    if (!m_forwardTarget)
        return false;
    QPointer<QWidget> target = m_forwardTarget;
    if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton)
        m_forwardTarget = nullptr;
    if (press)
        giveClickFocus(target);
    QMouseEvent forwarded(event->type(), target->mapFromGlobal(global), global, event->button(), event->buttons(),
                          event->modifiers());
    QApplication::sendEvent(target, &forwarded);
    return true;
}

void LayeredWindow::giveClickFocus(QWidget* target) {
    // What a click of the user's own gives (a forwarded click is no click of the user's for
    // Qt): the keyboard to the clicked widget, or the nearest one above it that takes it,
    // and its window activated. A text box's font bar keeps the keyboard in the box.
    if (isOwnWindow(target))
        return;
    for (QWidget* w = target; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
            if (!w->isActiveWindow())
                w->activateWindow();
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
    }
}

void LayeredWindow::mousePressEvent(QMouseEvent* event) {
    // While a tool is held the surface has the pointer: clicks on this program's own windows
    // go on to them.
    if (forwardToOwnWindow(event))
        return;
    const QPoint position = event->position().toPoint();
    if (!m_presenterMode && m_tool == TextTool && m_viewerText) {
        placeViewerText(event);
        return;
    }
    if (m_tool == PointerTool && event->button() == Qt::LeftButton) {
        setPointerCursor(true);
        if (!m_presenterMode) {
            m_ownPointer = std::make_unique<GPointer>();
            m_ownPointer->setParticipantId(m_host.ownParticipantId());
            moveOwnPointer(position);
            sendShape(*m_ownPointer);
        }
        return;
    }
    if (event->button() == Qt::RightButton) {
        // The right click the balloon recommends keeps what was typed.
        commitText();
        releaseTool();
        return;
    }
    if (!m_shape || event->button() != Qt::LeftButton)
        return;
    if (!m_presenterMode)
        m_shape->setPenWidth(viewMapping().previewPenWidth(m_penWidth));
    if (m_tool == TextTool) {
        if (m_presenterMode)
            pressText(position);
        return;
    }
    m_drawing = true;
    m_shape->setStartPoint(position);
    m_shape->setEndPoint(position);
    if (m_tool == FreeHandTool || isTransparent(m_shape->color())) {
        m_backup = m_image.copy();
        {
            QPainter painter(&m_backup);
            m_shape->draw(&painter, true);
        }
        if (!m_presenterMode && isTransparent(m_shape->color()))
            m_shape->setColor(keyColor());
    }
    update(m_shape->boundingRect(false));
    extendShape(m_shape->boundingRect(false));
}

void LayeredWindow::mouseMoveEvent(QMouseEvent* event) {
    if (m_forwardTarget && forwardToOwnWindow(event))
        return;
    const QPoint position = event->position().toPoint();
    if (m_tool == PointerTool && m_ownPointer) {
        moveOwnPointer(position);
        return;
    }
    if (!m_presenterMode && m_tool == TextTool && m_viewerText) {
        const QRect before = m_viewerText->boundingRect(false);
        m_viewerText->setStartPoint(position);
        m_viewerTextHover = true;
        update(before | m_viewerText->boundingRect(false));
        return;
    }
    if (!m_shape || !m_drawing || m_tool == PointerTool)
        return;
    if (m_tool == TextTool) {
        if (!m_presenterMode)
            return;
        if (event->buttons() == Qt::NoButton)
            updateTextCursor(position);
        else if (event->buttons() & Qt::LeftButton)
            dragTextFrame(position);
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QRect before = m_shape->boundingRect(false);
    m_shape->setEndPoint(position);
    const QRect after = m_shape->boundingRect(false);
    if (m_tool == FreeHandTool) {
        QPainter painter(&m_backup);
        m_shape->draw(&painter, true);
        painter.end();
        update(after);
        extendShape(after);
    } else if (isTransparent(m_shape->color())) {
        QPainter painter(&m_backup);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(before, m_image, before);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        m_shape->draw(&painter, true);
        painter.end();
        update(before | after);
        extendShape(after);
    } else {
        update(before | after);
        extendShape(after);
    }
}

void LayeredWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (m_forwardTarget && forwardToOwnWindow(event))
        return;
    if (event->button() != Qt::LeftButton)
        return;
    if (m_tool == PointerTool) {
        setPointerCursor(false);
        if (!m_presenterMode)
            m_ownPointer.reset(); // the next acknowledgement reports the removal
        return;
    }
    if (!m_shape || !m_drawing)
        return;
    if (m_tool == TextTool) {
        if (m_presenterMode)
            finishTextEditing();
        return;
    }
    m_drawing = false;
    {
        QPainter painter(&m_image);
        m_shape->draw(&painter, false);
    }
    update(m_shape->boundingRect(true));
    if (m_presenterMode) {
        publish(Published::Drawing);
        reshape();
    } else {
        sendCurrentShape();
        clearImage(m_image);
        clearImage(m_backup);
        update();
    }
}

void LayeredWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    QColor veil(255, 255, 255);
    veil.setAlphaF(static_cast<float>(m_veil));
    if (isWindow()) {
        // A window of its own clears its pixels to the veil.
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(area, veil);
        painter.restore();
    } else if (m_veil > 0) {
        // Inside the viewer window the picture under the surface stays: the veil goes over it.
        painter.fillRect(area, veil);
    }
    painter.setOpacity(DrawingOpacity);
    // Without a compositing manager the server shows this window's own pixels where its
    // shape lets them, alpha ignored: a pixel drawn in part (the soft edge of a letter, of a
    // viewer's text, of the remote pointer) would show darkened towards black. Such pixels
    // are painted in their full colour; the shape decides which of them show.
    const bool solid = m_presenterMode && isWindow() && !m_host.hasCompositingManager();
    auto drawLayer = [&](const QImage& image) {
        if (!solid) {
            painter.drawImage(area, image, area);
            return;
        }
        // Only what the shape shows.
        const QRect shown = area & m_shapeRegion.boundingRect();
        if (!shown.isEmpty())
            painter.drawImage(shown.topLeft(), solidPixels(image, shown));
    };
    if (!m_pointerOverlay.isNull()) {
        drawLayer(m_pointerOverlay);
        return;
    }
    if (!m_presenterMode && m_tool == TextTool && m_viewerText) {
        painter.drawImage(area, m_image, area);
        if (m_viewerTextHover) {
            const ViewMapping mapping = viewMapping();
            const bool scaled = mapping.stretched || ViewMapping::effectivePercent(mapping.presenterPercent) != 100;
            m_viewerText->draw(&painter, scaled);
        }
        return;
    }
    if (m_tool == FreeHandTool) {
        drawLayer(m_drawing ? m_backup : m_image);
        return;
    }
    drawLayer(m_image);
    if (m_drawing && m_shape)
        m_shape->draw(&painter, true);
}

// --- text ---

GText* LayeredWindow::textBox() const {
    return m_presenterMode && m_tool == TextTool ? static_cast<GText*>(m_shape.get()) : nullptr;
}

void LayeredWindow::pressText(QPoint position) {
    GText* text = textBox();
    if (!text)
        return;
    if (!m_drawing) {
        m_drawing = true;
        setMouseTracking(true);
        text->startNewBox();
        text->setStartPoint(position);
        text->setEndPoint(position);
        extendShape(text->boundingRect(false));
        update(text->boundingRect(false));
        return;
    }
    if (text->boundingRect(false).contains(position)) {
        text->setLastMousePosition(position);
        text->hitTest(position);
        return;
    }
    commitText();
}

void LayeredWindow::commitText() {
    GText* text = textBox();
    if (!text || !m_drawing)
        return;
    m_drawing = false;
    m_textIdle = true;
    {
        QPainter painter(&m_image);
        text->draw(&painter, false);
    }
    if (text->textBar())
        text->textBar()->hide();
    update(text->boundingRect(true));
    publish(Published::Drawing);
    setMouseTracking(false);
    reshape();
    giveKeyboardBack();
}

void LayeredWindow::updateTextCursor(QPoint position) {
    GText* text = textBox();
    if (!text)
        return;
    if (!text->boundingRect(false).contains(position)) {
        setCursor(QCursor(picture("cursor_text.png"), 0, 0));
        return;
    }
    if (text->hitTest(position) != GFrame::OnHandle) {
        setCursor(Qt::SizeAllCursor);
        return;
    }
    static const Qt::CursorShape kHandleCursors[8] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor,  Qt::SizeBDiagCursor,
                                                      Qt::SizeHorCursor,   Qt::SizeHorCursor,  Qt::SizeBDiagCursor,
                                                      Qt::SizeVerCursor,   Qt::SizeFDiagCursor};
    setCursor(kHandleCursors[std::clamp(text->handle(), 0, 7)]);
}

void LayeredWindow::dragTextFrame(QPoint position) {
    GText* text = textBox();
    if (!text)
        return;
    const QRect before = text->boundingRect(false);
    if (text->isCreating()) {
        text->setEndPoint(position);
    } else {
        const QPoint d = position - text->lastMousePosition();
        QPoint last = position;
        if (text->hit() == GFrame::Inside) {
            text->setStartPoint(text->startPoint() + d);
            text->setEndPoint(text->endPoint() + d);
        } else if (text->hit() == GFrame::OnHandle) {
            QPoint start = text->startPoint(), end = text->endPoint();
            resizeRectByHandle(text->handle(), d.x(), d.y(), start, end, last);
            text->setStartPoint(start);
            text->setEndPoint(end);
        }
        text->showEditor();
        text->setLastMousePosition(last);
    }
    const QRect after = text->boundingRect(false);
    extendShape(after);
    update(before | after);
}

void LayeredWindow::finishTextEditing() {
    GText* text = textBox();
    if (!text)
        return;
    if (text->isCreating() || text->hit() == GFrame::OnHandle) {
        if (text->isCreating()) {
            text->normalizePoints();
            if (text->ensureMinimumSize()) {
                const QRect whole = text->boundingRect(true);
                QPainter painter(&m_backup);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(whole, m_image, whole);
            }
            text->positionTextBar();
            text->setCreating(false);
        }
        text->showEditor();
        update(text->boundingRect(false));
    }
    reshape();
    m_textIdle = false;
    takeKeyboard();
    text->focusEditor();
}

void LayeredWindow::resizeRectByHandle(int handle, int dx, int dy, QPoint& start, QPoint& end, QPoint& last) {
    // The edges each handle owns: left, top, right, bottom.
    static const bool kOwns[8][4] = {
        {true, true, false, false},  {false, true, false, false}, {false, true, true, false},
        {true, false, false, false}, {false, false, true, false}, {true, false, false, true},
        {false, false, false, true}, {false, false, true, true},
    };
    if (handle < 0 || handle > 7)
        return;
    const bool* owns = kOwns[handle];
    if (owns[0]) {
        start.rx() += dx;
        if (start.x() > end.x()) {
            start.setX(end.x());
            last.setX(end.x());
        }
    }
    if (owns[1]) {
        start.ry() += dy;
        if (start.y() > end.y()) {
            start.setY(end.y());
            last.setY(end.y());
        }
    }
    if (owns[2]) {
        end.rx() += dx;
        if (end.x() < start.x()) {
            end.setX(start.x());
            last.setX(start.x());
        }
    }
    if (owns[3]) {
        end.ry() += dy;
        if (end.y() < start.y()) {
            end.setY(start.y());
            last.setY(start.y());
        }
    }
}

void LayeredWindow::addViewerText(const QPixmap& rendered) {
    m_viewerText = std::make_unique<GTextViewer>();
    m_viewerText->setImage(rendered);
    m_viewerText->setColor(m_penColor);
    scaleViewerText();
    m_surfaceActive = true;
    m_viewerTextHover = false;
    if (m_presenterMode || (m_viewer && !m_viewer->isMinimized()))
        showSurface();
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
}

void LayeredWindow::scaleViewerText() {
    if (!m_viewerText)
        return;
    const ViewMapping mapping = viewMapping();
    if (mapping.stretched && mapping.isUsable()) {
        const ViewMapping::Factors f = mapping.factors();
        m_viewerText->setViewScale(f.sx, f.sy, mapping.presenterPercent);
    } else {
        m_viewerText->setViewScale(1.0, 1.0, mapping.presenterPercent);
    }
}

void LayeredWindow::placeViewerText(QMouseEvent* event) {
    m_viewerText->setStartPoint(event->position().toPoint());
    m_viewerText->setEndPoint(event->position().toPoint());
    setMouseTracking(false);
    m_viewerText->setColor(m_penColor);
    if (event->button() == Qt::LeftButton && viewMapping().map(*m_viewerText))
        sendShape(*m_viewerText);
    m_viewerText.reset();
    m_viewerTextHover = false;
    clearImage(m_image);
    update();
    hideSurface();
}

void LayeredWindow::hideTextEdit() {
    if (m_textEdit)
        m_textEdit->hide();
}

void LayeredWindow::leaveEvent(QEvent* event) {
    if (m_viewerText) {
        m_viewerTextHover = false;
        update();
    }
    QWidget::leaveEvent(event);
}

} // namespace velmio
