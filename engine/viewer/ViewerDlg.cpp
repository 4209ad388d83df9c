#include "engine/viewer/ViewerDlg.h"

#include "engine/protocol/JuxCursor.h"
#include "engine/viewer/HeaderImages.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerControlChannel.h"
#include "engine/viewer/ViewerGeometry.h"
#include "engine/viewer/ViewerScreenChannel.h"
#include "foundation/base/Clock.h"
#include "foundation/base/Thread.h"
#include "session/wire/SessionCodes.h"

#include <QCloseEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QUrl>
#include <QWheelEvent>

#include <chrono>
#include <thread>

namespace velmio {

// The window as the input router sees it.
class ViewerDlg::InputWindow : public ViewerInputRouter::Window {
public:
    explicit InputWindow(ViewerDlg& dlg) : m_dlg(dlg) {}
    bool isSessionRunning() const override { return m_dlg.isSessionRunning(); }
    bool isControlling() const override { return m_dlg.isControlling(); }
    QSize pictureSize() const override { return m_dlg.pictureSize(); }
    QPoint windowToRemote(QPoint window) const override { return m_dlg.windowToRemote(window); }
    void sendInput(const ControlEvent& event) override {
        if (ViewerCommunicator* engine = m_dlg.m_engine.load())
            engine->queueInputEvent(event);
    }
    void sendClickPointer(QPoint remote) override {
        if (ViewerCommunicator* engine = m_dlg.m_engine.load())
            engine->controlChannel().sendClickPointer(remote.x(), remote.y());
    }
    void toggleFullScreen() override {
        if (m_dlg.isFullScreen())
            m_dlg.leaveFullScreen();
        else
            m_dlg.enterFullScreen();
    }
    void toggleZoom() override { emit m_dlg.toggleZoom(); }
    void toggleZoomAt(QPoint window) override { m_dlg.setStretched(!m_dlg.isStretched(), window.x(), window.y()); }
    void scrollWheel(int delta) override { m_dlg.m_display.scrollWheel(delta); }
    void localPointerMoved(QPoint remote) override {
        m_dlg.m_pointer.localPointer(remote);
        emit m_dlg.redrawMouse(m_dlg.m_pointer.localTracker());
        m_dlg.updateWindowCursor();
    }
    void altF4Pressed() override { emit m_dlg.sendAltF4ToPresenter(); }

private:
    ViewerDlg& m_dlg;
};

ViewerDlg::ViewerDlg(QWidget* parent)
    : IFrame(parent), m_display(this), m_inputWindow(std::make_unique<InputWindow>(*this)), m_input(*m_inputWindow) {
    qRegisterMetaType<ViewerDlg::MouseTracker*>();
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);

    connect(horizontalBar(), &QScrollBar::valueChanged, this, &ViewerDlg::onHScrollValueChanged);
    connect(verticalBar(), &QScrollBar::valueChanged, this, &ViewerDlg::onVScrollValueChanged);

    connect(this, &ViewerDlg::toggleZoom, this, &ViewerDlg::onToggleZoom);
    connect(this, &ViewerDlg::updateBitmap, this, &ViewerDlg::onUpdateBitmap);
    connect(this, &ViewerDlg::redrawMouse, this, &ViewerDlg::onRedrawMouse);
    connect(this, &ViewerDlg::repositionViewerWindow, this, &ViewerDlg::onRepositionViewerWindow);
    connect(this, &ViewerDlg::adjustScrollbars, this, &ViewerDlg::onAdjustScrollbars);
    connect(this, &ViewerDlg::setWndMouseCursor, this, &ViewerDlg::onSetWndMouseCursor);
    connect(this, &ViewerDlg::fullscreen, this, &ViewerDlg::onFullscreen, Qt::QueuedConnection);
    connect(this, &ViewerDlg::updateScreen, this, &ViewerDlg::onUpdateScreen, Qt::QueuedConnection);
    connect(this, &ViewerDlg::updateStretchedBitmap, this, &ViewerDlg::onUpdateStretchedBitmap, Qt::QueuedConnection);
    connect(this, &ViewerDlg::screenDimensionChanged, this, &ViewerDlg::onScreenDimensionChanged, Qt::QueuedConnection);

    m_timer.setInterval(kTimerMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (screenUnavailable())
            update();
        setMouseTracking(isControlling());
    });
    m_timer.start();

    m_header = new FullScreenHeader();
    m_header->setOwner(this);
    m_header->setEventListener(this);
    m_header->addButton(FullScreenHeader::ZoomButton, HeaderImages::image(HeaderImages::Zoom, false),
                        HeaderImages::image(HeaderImages::Zoom, true));
    m_header->setCursor(Qt::ArrowCursor);

    setStretched(true); // nothing yet: no picture
}

ViewerDlg::~ViewerDlg() {
    m_throttle.close();
    m_sizeHandover.close();
    // The engine forgets the window first; then a session still running is left, with a
    // bounded wait for the driver to end it.
    ViewerCommunicator* engine = m_engine.load();
    if (engine && engine->view() == this)
        engine->setView(nullptr);
    if (engine && engine->isInSession()) {
        engine->sendLeaveSession();
        int64_t deadline = currentTimeMillis() + kLeaveWaitMs;
        while (engine->isInSession() && currentTimeMillis() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

void ViewerDlg::setClock(Clock clock) {
    m_throttle.setClock(clock);
    m_pointer.setClock(std::move(clock));
}

bool ViewerDlg::isControlling() const {
    ViewerCommunicator* engine = m_engine.load();
    return engine && engine->isRemoteControlled();
}

bool ViewerDlg::isSessionRunning() const {
    ViewerCommunicator* engine = m_engine.load();
    return engine && engine->isInSession();
}

bool ViewerDlg::screenUnavailable() const {
    ViewerCommunicator* engine = m_engine.load();
    return engine && engine->isScreenUnavailable();
}

// --- Application operations ---

void ViewerDlg::setWindowIcons(const QPixmap& big, const QPixmap& small) {
    if (!big.isNull())
        m_bigIcon = big;
    if (!small.isNull())
        m_smallIcon = small;
    m_iconsChanged = true;
}

void ViewerDlg::setDefaultCursorImage(const QImage& image) { m_pointer.setDefaultImage(image); }

void ViewerDlg::setDisconnectedPixmap(const QPixmap& pixmap) { m_disconnectedPixmap = pixmap; }

void ViewerDlg::setTitle(const QString& title) {
    m_title = title;
    setWindowTitle(title);
}

void ViewerDlg::setHeaderColors(const QColor& text, const QColor& shadow, const QColor& top, const QColor& bottom,
                                const QColor& firstEdge, const QColor& secondEdge) {
    m_header->setTextColors(text, shadow);
    m_header->setGradientColors(top, bottom);
    m_header->setEdgeColors(firstEdge, secondEdge);
}

void ViewerDlg::setHeaderText(const QString& text) { m_header->setTitle(text); }

void ViewerDlg::placeOnDesktop(QWidget* widget) {
    m_placeWidget = widget;
    emit repositionViewerWindow();
}

void ViewerDlg::screenSize(int& width, int& height) const {
    QSize size = m_picture.size();
    width = size.width();
    height = size.height();
}

void ViewerDlg::onRemoteControlGranted() {
    m_pointer.setDrawAtPresenter(false);
    m_pointer.reselect();
    setMouseTracking(true);
    updateWindowCursor();
    update();
}

void ViewerDlg::onRemoteControlRevoked() {
    m_pointer.setDrawAtPresenter(true);
    m_pointer.reselect();
    setMouseTracking(false);
    updateWindowCursor();
    update();
}

void ViewerDlg::setDimmed(bool dimmed) {
    m_dimmed = dimmed;
    update();
}

void ViewerDlg::setBlinkCounter(int counter) {
    m_blinkCounter = counter;
    update();
}

VideoFrame ViewerDlg::bitmapCopy() const { return m_picture.copy(); }

// --- Geometry ---

QRect ViewerDlg::displayRect() const { return m_display.displayRect(clientSize(), isFullScreen()); }

QPoint ViewerDlg::windowToRemote(QPoint window) const {
    return ViewerGeometry::toRemote(window, displayRect(), pictureSize());
}

QPoint ViewerDlg::remoteToWindow(QPoint remote) const {
    return ViewerGeometry::toWindow(remote, displayRect(), pictureSize());
}

void ViewerDlg::setStretched(bool stretched, int x, int y) {
    QSize picture = pictureSize();
    if (picture.isEmpty())
        return;
    m_display.setStretched(stretched);
    setAspectLocked(stretched, picture);
    onAdjustScrollbars();
    if (!stretched) {
        m_display.keepPoint(clientSize(), x, y);
    } else if (!isFullScreen() && isWindow() && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        int ratio = static_cast<int>(picture.width() * 100LL / picture.height());
        if (ratio > 0)
            resize(width(), std::max(1, width() * 100 / ratio));
    }
    m_display.clientResized(clientSize());
    update();
    m_header->setButtonImages(FullScreenHeader::ZoomButton,
                              HeaderImages::image(stretched ? HeaderImages::ZoomOn : HeaderImages::ZoomOff, false),
                              HeaderImages::image(stretched ? HeaderImages::ZoomOn : HeaderImages::ZoomOff, true));
    emit zoomChanged(stretched);
}

// --- The picture ---

void ViewerDlg::setCommunicator(ViewerCommunicator* engine) { m_engine.store(engine); }

bool ViewerDlg::abandonSizeWait() const {
    if (Thread* thread = Thread::currentThread(); thread && thread->stopRequested())
        return true;
    ViewerCommunicator* engine = m_engine.load();
    return engine && !engine->screenChannel().isRelaying();
}

void ViewerDlg::onScreenSize(int width, int height) {
    if (QThread::currentThread() == thread()) {
        onScreenDimensionChanged(width, height);
        return;
    }
    // Leaving while the GUI thread is busy elsewhere gives up the frame, not the thread.
    m_sizeHandover.request([&] { emit screenDimensionChanged(width, height); }, [this] { return abandonSizeWait(); });
}

void ViewerDlg::onScreenDimensionChanged(int width, int height) {
    m_sizeHandover.answer([&] { applyScreenSize(width, height); });
    if (!isStretched())
        onAdjustScrollbars();
    else if (!isFullScreen())
        onRepositionViewerWindow();
    update();
}

void ViewerDlg::applyScreenSize(int width, int height) {
    m_picture.setScreenSize(width, height);
    rebuildPicture();
}

void ViewerDlg::drawBox(const VideoFrame& box, int x, int y, int w, int h) { m_picture.drawBox(box, x, y, w, h); }

void ViewerDlg::endBoxes() { m_picture.endBoxes(); }

void ViewerDlg::onFrameDecoded() {
    if (m_throttle.frameDecoded(m_picture.isChanged()))
        emit updateScreen();
}

void ViewerDlg::flushUpdate() {
    if (m_throttle.flush(m_picture.isChanged()))
        emit updateScreen();
    std::lock_guard<std::mutex> lock(m_frameObserverLock);
    if (m_frameObserver)
        m_frameObserver(m_picture.copy());
}

void ViewerDlg::setFrameObserver(FrameObserver observer) {
    std::lock_guard<std::mutex> lock(m_frameObserverLock);
    m_frameObserver = std::move(observer);
}

void ViewerDlg::beginFrame() { m_throttle.beginFrame(); }

void ViewerDlg::blankPicture() { m_picture.fill(kBlack); }

void ViewerDlg::clearScreen() {
    m_pointer.setDrawAtPresenter(true);
    m_picture.clear();
    m_pictureReset.store(true);
    emit updateBitmap();
}

void ViewerDlg::refresh() {
    if (!m_throttle.claimRefresh())
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_throttle.refreshDone();
            update();
        },
        Qt::QueuedConnection);
}

void ViewerDlg::onRelayStarted() {
    QMetaObject::invokeMethod(
        this, [this] { setDimmed(false); }, Qt::QueuedConnection);
    clearScreen();
    if (ViewerCommunicator* engine = m_engine.load())
        engine->setStatus(1);
    refresh();
}

void ViewerDlg::onSessionEnded() {
    clearScreen();
    if (ViewerCommunicator* engine = m_engine.load())
        engine->setStatus(9);
}

void ViewerDlg::setUnavailableText(const QString& text) { m_notices.setUnavailableText(text); }

void ViewerDlg::setCaptureFailed(bool failed) { m_notices.setCaptureFailed(failed); }

void ViewerDlg::rebuildPicture() {
    m_display.takePicture(m_picture, clientSize());
    m_throttle.updateTaken();
}

void ViewerDlg::onUpdateBitmap() {
    // While the presenter's notice shows, the last picture stays (unless it was cleared).
    if (screenUnavailable() && !m_pictureReset.load())
        return;
    m_pictureReset.store(false);
    if (m_engine.load() && !isSessionRunning())
        m_picture.fill(kBackground);
    rebuildPicture();
    onAdjustScrollbars();
}

void ViewerDlg::onUpdateStretchedBitmap() { m_display.updateStretchedImage(); }

void ViewerDlg::onUpdateScreen() {
    if (m_throttle.isUpdatePending())
        onUpdateBitmap();
    // Only what changed is painted again, from the bitmap itself.
    QRect changed = m_display.windowRect(m_picture.takeDirty(), displayRect()) & rect();
    if (!changed.isEmpty())
        update(changed);
}

// --- Scroll bars, zoom, placement, full screen ---

void ViewerDlg::onAdjustScrollbars() { m_display.adjustScrollbars(clientSize()); }

void ViewerDlg::onVScrollValueChanged(int) { update(); }

void ViewerDlg::onHScrollValueChanged(int) { update(); }

void ViewerDlg::onToggleZoom() { setStretched(!isStretched()); }

void ViewerDlg::noteNormalGeometry() {
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_normalGeometry = geometry();
}

void ViewerDlg::onRepositionViewerWindow() {
    if (isFullScreen() || !isWindow())
        return;
    m_header->hide();
    QScreen* screen = m_placeWidget ? m_placeWidget->screen() : this->screen();
    if (!screen)
        return;
    QRect area = screen->availableGeometry();
    if (m_placeWidget) {
        QRect widget = m_placeWidget->frameGeometry();
        if (widget.center().x() < area.center().x()) {
            m_placeWidget->move(area.left(), widget.top());
            area.setLeft(area.left() + widget.width());
        } else {
            m_placeWidget->move(area.right() - widget.width() + 1, widget.top());
            area.setRight(area.right() - widget.width());
        }
    }
    QSize picture = pictureSize();
    if (picture.isEmpty() || area.isEmpty())
        return;
    QSize frame = frameGeometry().size() - geometry().size();
    if (picture.width() + frame.width() > area.width() || picture.height() + frame.height() > area.height()) {
        QSize fit = ViewerGeometry::stretchedSize(picture, area.size() - frame);
        if (fit.isEmpty())
            return;
        resize(fit);
        move(area.left() + (area.width() - fit.width() - frame.width()) / 2,
             area.top() + (area.height() - fit.height() - frame.height()) / 2);
        setStretched(true);
    } else {
        resize(picture);
        int x = area.left() + (area.width() - picture.width() - frame.width()) / 2;
        int y = std::max(area.top() + (area.height() - picture.height() - frame.height()) / 2, area.top());
        move(x, y);
        setStretched(false);
    }
    onAdjustScrollbars();
    noteNormalGeometry();
}

void ViewerDlg::onFullscreen() { enterFullScreen(); }

void ViewerDlg::enterFullScreen() {
    noteNormalGeometry();
    showFullScreen();
    onAdjustScrollbars();
    update();
    setFocus();
    activateWindow();
    m_header->showHeader();
}

void ViewerDlg::leaveFullScreen() {
    m_header->hide();
    showNormal();
    if (m_normalGeometry.isValid())
        setGeometry(m_normalGeometry);
    raise();
    activateWindow();
    update();
}

void ViewerDlg::onHeaderButton(int id) {
    switch (id) {
    case FullScreenHeader::MinimiseButton:
        showMinimized();
        break;
    case FullScreenHeader::RestoreButton: {
        leaveFullScreen();
        QSize picture = pictureSize();
        QSize client = clientSize();
        if (!picture.isEmpty() && !client.isEmpty() &&
            picture.width() * 100LL / picture.height() != client.width() * 100LL / client.height())
            onRepositionViewerWindow();
        break;
    }
    case FullScreenHeader::CloseButton:
        close();
        break;
    case FullScreenHeader::PinButton:
        m_header->setPinned(!m_header->isPinned());
        break;
    case FullScreenHeader::ZoomButton:
        emit toggleZoom();
        break;
    default:
        break;
    }
}

// --- The presenter's pointer ---

void ViewerDlg::setPresenterId(int id, bool) { m_presenterId.store(id); }

void ViewerDlg::clearCursorShapes() { m_pointer.clear(); }

void ViewerDlg::requestShape(int handle) {
    ViewerCommunicator* engine = m_engine.load();
    int presenter = m_presenterId.load();
    if (!engine || presenter <= 0 || !m_pointer.claimShapeRequest(handle))
        return;
    char be[4] = {static_cast<char>(handle >> 24), static_cast<char>(handle >> 16), static_cast<char>(handle >> 8),
                  static_cast<char>(handle)};
    Array<int> targets;
    targets.add(presenter);
    engine->sendModuleMessage(RoutedSubtype::CURSOR_HANDLE, targets, be, 4);
}

QPoint ViewerDlg::presenterPointerPosition() const {
    const ViewerPointer::Tracker at = m_pointer.snapshot(m_pointer.remoteTracker());
    return QPoint(at.x, at.y);
}

void ViewerDlg::onMouseInfo(int x, int y, int cursorHandle, bool remoteInput) {
    ViewerPointer::Change change = m_pointer.presenterPointer(x, y, cursorHandle);
    if (change.askForShape)
        requestShape(cursorHandle); // at most every 2 s while the stand-in shows
    if (change.handleChanged)
        emit setWndMouseCursor();
    if (change.moved)
        m_pointer.setDrawAtPresenter(!(isControlling() && remoteInput));
    if (change.moved || change.handleChanged)
        emit redrawMouse(m_pointer.remoteTracker());
}

void ViewerDlg::onCursorShape(int cursorHandle, const char* bytes, int length) {
    if (!m_pointer.shapeArrived(cursorHandle, bytes, length))
        return;
    emit setWndMouseCursor();
    emit redrawMouse(m_pointer.remoteTracker());
}

QRect ViewerDlg::pointerRect(int x, int y, int width, int height, int hotspotX, int hotspotY) const {
    if (x < 0 || y < 0 || width <= 0 || height <= 0)
        return {};
    QPoint topLeft = remoteToWindow(QPoint(x - hotspotX, y - hotspotY));
    QPoint bottomRight = remoteToWindow(QPoint(x - hotspotX + width, y - hotspotY + height));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

void ViewerDlg::onRedrawMouse(MouseTracker* tracker) {
    MouseTracker t = m_pointer.snapshot(tracker);
    QRect now = pointerRect(t.x, t.y, t.width, t.height, t.hotspotX, t.hotspotY);
    QRect before = pointerRect(t.previousX, t.previousY, t.previousWidth, t.previousHeight, t.previousHotspotX,
                               t.previousHotspotY);
    QRect area = (now | before).adjusted(-10, -10, 1, 1);
    if (!area.isEmpty())
        update(area);
}

void ViewerDlg::updateWindowCursor() {
    if (!isControlling()) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    QPoint local = mapFromGlobal(QCursor::pos());
    QRect picture(QPoint(0, 0), pictureSize());
    bool over = displayRect().contains(local) && picture.contains(windowToRemote(local));
    setCursor(over ? Qt::BlankCursor : Qt::ArrowCursor);
}

void ViewerDlg::onSetWndMouseCursor() { updateWindowCursor(); }

void ViewerDlg::paintPointer(QPainter& painter) {
    MouseTracker t;
    std::shared_ptr<const JuxCursor> shape = m_pointer.shown(t);
    if (!shape)
        return;
    QRect picture(QPoint(0, 0), pictureSize());
    if (!picture.contains(t.x, t.y))
        return;
    QRect target = pointerRect(t.x, t.y, shape->width, shape->height, shape->hotspotX, shape->hotspotY);
    if (!target.isEmpty())
        painter.drawImage(target, m_pointer.image(shape));
}

// --- Painting ---

void ViewerDlg::paintEvent(QPaintEvent* event) {
    if (m_throttle.isUpdatePending())
        onUpdateBitmap();
    QPainter painter(this);
    QRect display = displayRect();
    QRegion outside = event->region();
    if (m_display.paint(painter, display, event->region()))
        outside -= display;
    // Full screen the picture stands on black, as a screen does; a window keeps its light
    // margins beside the picture.
    const QColor ground = QColor::fromRgba(isFullScreen() ? kFullScreenBackground : kBackground);
    for (const QRect& r : outside)
        painter.fillRect(r, ground);
    paintPointer(painter);
    if (m_dimmed)
        painter.fillRect(rect(), QColor(0, 0, 0, 153));
    if (screenUnavailable())
        m_notices.paint(painter, rect());
    if (m_blinkCounter > 2 && !m_disconnectedPixmap.isNull())
        painter.drawPixmap(10, 10, m_disconnectedPixmap);
}

// --- Window events ---

void ViewerDlg::resizeEvent(QResizeEvent* event) {
    IFrame::resizeEvent(event);
    noteNormalGeometry();
    m_display.clientResized(clientSize());
    refresh();
    onAdjustScrollbars();
    if (isFullScreen())
        m_header->reposition();
    emit windowResized(event->size().width(), event->size().height());
}

void ViewerDlg::moveEvent(QMoveEvent* event) {
    IFrame::moveEvent(event);
    noteNormalGeometry();
    emit windowMoved(x(), y());
}

void ViewerDlg::showEvent(QShowEvent* event) {
    IFrame::showEvent(event);
    if (m_iconsChanged) {
        QIcon icon;
        if (!m_bigIcon.isNull())
            icon.addPixmap(m_bigIcon);
        if (!m_smallIcon.isNull())
            icon.addPixmap(m_smallIcon);
        setWindowIcon(icon);
        m_iconsChanged = false;
    }
    emit windowShown();
}

void ViewerDlg::changeEvent(QEvent* event) {
    IFrame::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    Qt::WindowStates now = windowState();
    if ((now & Qt::WindowMaximized) && !(now & Qt::WindowFullScreen))
        QTimer::singleShot(0, this, &ViewerDlg::enterFullScreen);
    if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized))
        emit windowMinimized();
    else if ((before & Qt::WindowMinimized) && !(now & Qt::WindowMinimized))
        emit windowShown();
    if ((before & Qt::WindowFullScreen) && !(now & Qt::WindowFullScreen) && isActiveWindow())
        emit windowMoved(x(), y());
}

// --- Input ---

bool ViewerDlg::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Tab and the other keys Qt would use for focus moves all go through here.
        m_input.key(*static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress);
        return true;
    case QEvent::ShortcutOverride:
        if (isControlling()) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return IFrame::event(event);
}

void ViewerDlg::mousePressEvent(QMouseEvent* event) {
    m_input.mousePress(*event);
    event->accept();
}

void ViewerDlg::mouseReleaseEvent(QMouseEvent* event) {
    m_input.mouseRelease(*event);
    event->accept();
}

void ViewerDlg::mouseDoubleClickEvent(QMouseEvent* event) {
    m_input.mouseDoubleClick(*event);
    event->accept();
}

void ViewerDlg::mouseMoveEvent(QMouseEvent* event) {
    m_input.mouseMove(*event);
    event->accept();
}

void ViewerDlg::wheelEvent(QWheelEvent* event) {
    m_input.wheel(*event);
    event->accept();
}

void ViewerDlg::focusOutEvent(QFocusEvent* event) {
    IFrame::focusOutEvent(event);
    if (ViewerCommunicator* engine = m_engine.load())
        engine->releaseSpecialKeys();
}

void ViewerDlg::closeEvent(QCloseEvent* event) {
    if (ViewerCommunicator* engine = m_engine.load(); engine && isSessionRunning())
        engine->listener().onViewerWindowClose();
    event->ignore();
}

void ViewerDlg::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
}

void ViewerDlg::dropEvent(QDropEvent* event) {
    if (event->source() == this || !(event->dropAction() & (Qt::CopyAction | Qt::MoveAction)))
        return;
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) {
        QString path = url.toLocalFile();
        if (!path.isEmpty() && QFileInfo(path).isFile())
            files.append(path);
    }
    event->acceptProposedAction();
    ViewerCommunicator* engine = m_engine.load();
    if (engine && !files.isEmpty())
        engine->listener().onFileListReceived(files);
}

} // namespace velmio
