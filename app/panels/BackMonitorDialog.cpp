#include "app/panels/BackMonitorDialog.h"

#include "app/panels/PreviewScaler.h"
#include "app/panels/TransferTreeWidget.h"
#include "app/widgets/WindowSnap.h"
#include "app/widgets/WorkAreaFollower.h"
#include "platform/IWindowShell.h"

#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace velmio {

BackMonitorDialog::BackMonitorDialog(QWidget* parent, QSize screen, QRect available)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_available(available) {
    setObjectName(QStringLiteral("BackMonitorDialog"));
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    setWindowOpacity(0.99);
    setMouseTracking(true);
    setAcceptDrops(true);
    resize(200, 160);
    m_scaler = new PreviewScaler(
        [this](const QImage& image) { showPicture(image, QSize(m_frameWidth.load(), m_frameHeight.load())); }, this);

    if (screen.isEmpty() && QGuiApplication::primaryScreen())
        screen = QGuiApplication::primaryScreen()->geometry().size();
    if (!screen.isEmpty())
        fitToFrameAspect(screen.width(), screen.height());
    const QRect area = availableArea();
    move(area.x() + area.width() - 1 - width(), area.y() + area.height() - 1 - height());
}

BackMonitorDialog::~BackMonitorDialog() { m_scaler->stop(); }

QRect BackMonitorDialog::availableArea() const {
    QRect area = m_available;
    if (area.isEmpty())
        area = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                : QRect(0, 0, 1024, 768);
    if (!m_shell)
        return area;
    const Rect tray = m_shell->systemTrayFrame();
    return tray.isEmpty() ? area : areaOffTheTray(area, QRect(tray.left, tray.top, tray.width(), tray.height()));
}

QRect BackMonitorDialog::areaOffTheTray(const QRect& available, const QRect& tray) {
    if (!available.intersects(tray))
        return available;
    QRect area = available;
    // The tray lies along the edge it is nearest to, the long way.
    if (tray.width() >= tray.height()) {
        if (tray.top() - available.top() >= available.bottom() - tray.bottom())
            area.setBottom(tray.top() - 1);
        else
            area.setTop(tray.bottom() + 1);
    } else {
        if (tray.left() - available.left() >= available.right() - tray.right())
            area.setRight(tray.left() - 1);
        else
            area.setLeft(tray.right() + 1);
    }
    // A tray that fills the screen leaves it as it was.
    return area.isEmpty() ? available : area;
}

void BackMonitorDialog::setKeptAbove(QWidget* window) {
    if (m_keptAbove)
        m_keptAbove->removeEventFilter(this);
    m_keptAbove = window;
    if (window)
        window->installEventFilter(this);
}

bool BackMonitorDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_keptAbove) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowActivate:
        case QEvent::WindowStateChange:
            // Once the window (and the window manager) is through with it: one raise for the
            // several events of one change.
            if (!m_restackQueued && QWidget::isVisible()) {
                m_restackQueued = true;
                QTimer::singleShot(0, this, [this] {
                    m_restackQueued = false;
                    if (QWidget::isVisible())
                        keepInPlace();
                });
            }
            break;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

void BackMonitorDialog::keepInPlace() {
    if (!m_dragging) {
        const QRect frame = frameGeometry();
        const QRect placed = WorkAreaFollower::placedInside(frame, availableArea());
        if (placed.topLeft() != frame.topLeft())
            move(placed.topLeft());
    }
    raise();
}

QSize BackMonitorDialog::targetSize(QSize current, int fw, int fh) {
    if (fw <= 0 || fh <= 0 || current.width() <= 0 || current.height() <= 0)
        return QSize();
    const long long frameRatio = static_cast<long long>(fw) * 100 / fh;
    if (frameRatio <= 0)
        return QSize(); // more than 100 times taller than wide
    if (frameRatio == static_cast<long long>(current.width()) * 100 / current.height())
        return current;
    const long long nw = static_cast<long long>(fw) * 100 / 640;
    const long long nh = nw * 100 / frameRatio;
    // Room for the border and at least one line of picture.
    if (nw < 3 || nh < 3 || nw > 100000 || nh > 100000)
        return QSize();
    return QSize(static_cast<int>(nw), static_cast<int>(nh));
}

QSize BackMonitorDialog::fitToFrameAspect(int fw, int fh) {
    const QSize current = size();
    const QSize next = targetSize(current, fw, fh);
    if (next.isEmpty())
        return QSize();
    if (next == current)
        return current;
    const QRect a = availableArea();
    const int right = a.x() + a.width();
    const int bottom = a.y() + a.height();
    const QPoint at = pos();
    const int x = at.x() + next.width() < right ? at.x() : right - next.width() - 1;
    if (at.y() + next.height() >= bottom)
        move(x, bottom - next.height() - 1);
    else if (at.x() + next.width() >= right)
        move(x, at.y());
    resize(next);
    return next;
}

void BackMonitorDialog::previewFrame(const VideoFrame& frame) {
    const QSize window = targetSize(QSize(m_width.load(), m_height.load()), frame.width, frame.height);
    if (window.isEmpty())
        return;
    m_frameWidth.store(frame.width);
    m_frameHeight.store(frame.height);
    const int w = window.width(), h = window.height();
    m_scaler->offer(frame, QSize(w - 2, h - 2), [w, h](int fw, int fh) { return w < fw / 2 || h < fh / 2; });
}

void BackMonitorDialog::showPicture(const QImage& image, QSize frameSize) {
    if (frameSize.width() > 0 && frameSize.height() > 0)
        fitToFrameAspect(frameSize.width(), frameSize.height());
    m_image = image;
    update();
}

void BackMonitorDialog::resizeEvent(QResizeEvent* event) {
    m_width.store(width());
    m_height.store(height());
    QFrame::resizeEvent(event);
}

void BackMonitorDialog::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_image.isNull())
        return;
    QPainter p(this);
    p.drawImage(1, 1, m_image);
}

void BackMonitorDialog::showEvent(QShowEvent* event) {
    // Before the window is mapped: the window manager reads the state when it maps it.
    if (m_shell)
        m_shell->setTaskbarEntry(static_cast<WindowId>(winId()), false);
    // Off the tray (placed before the tray was known, or the tray came later).
    const QRect frame = frameGeometry();
    const QRect placed = WorkAreaFollower::placedInside(frame, availableArea());
    if (placed.topLeft() != frame.topLeft())
        move(placed.topLeft());
    m_scaler->start();
    m_listening.store(true);
    QFrame::showEvent(event);
}

void BackMonitorDialog::hideEvent(QHideEvent* event) {
    m_listening.store(false);
    m_scaler->stop();
    QFrame::hideEvent(event);
}

void BackMonitorDialog::mousePressEvent(QMouseEvent* event) {
    setWindowOpacity(0.5);
    m_dragging = true;
    const QPoint global = event->globalPosition().toPoint();
    if (event->button() == Qt::LeftButton)
        snapBeginMove(frameGeometry(), global);
    m_dragOffset = global - frameGeometry().topLeft();
    event->accept();
}

void BackMonitorDialog::mouseMoveEvent(QMouseEvent* event) {
    if (!m_dragging || !(event->buttons() & Qt::LeftButton)) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    const QPoint global = event->globalPosition().toPoint();
    QRect target(global - m_dragOffset, frameGeometry().size());
    snapMoving(target, global);
    move(target.topLeft());
    event->accept();
}

void BackMonitorDialog::mouseReleaseEvent(QMouseEvent* event) {
    setWindowOpacity(0.99);
    m_dragging = false;
    QFrame::mouseReleaseEvent(event);
}

void BackMonitorDialog::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void BackMonitorDialog::dragMoveEvent(QDragMoveEvent* event) {
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void BackMonitorDialog::dragLeaveEvent(QDragLeaveEvent* event) { event->accept(); }

void BackMonitorDialog::dropEvent(QDropEvent* event) {
    if (!event->mimeData() || !event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // Only existing local files go on (no folders, no remote addresses).
    const QStringList files = TransferTreeWidget::localFiles(event->mimeData());
    if (!files.isEmpty() && m_dropTarget)
        m_dropTarget(files);
}

} // namespace velmio
