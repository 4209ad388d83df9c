#include "engine/viewer/ViewerDlg.h"

#include "engine/protocol/JuxCursor.h"
#include "engine/viewer/ControlEventFactory.h"
#include "engine/viewer/HeaderImages.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerControlChannel.h"
#include "engine/viewer/ViewerGeometry.h"
#include "engine/viewer/ViewerScreenChannel.h"
#include "foundation/base/Clock.h"
#include "foundation/base/Exception.h"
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
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QThread>
#include <QUrl>
#include <QWheelEvent>

#include <chrono>
#include <cstring>
#include <thread>

namespace velmio {

namespace {

class NullWindowEventsListener : public ViewerDlg::IWindowEventsListener {
public:
    void onWindowResized(int, int) override {}
    void onWindowMoved(int, int) override {}
    void onWindowShown() override {}
    void onWindowMinimized() override {}
};

NullWindowEventsListener& nullWindowListener() {
    static NullWindowEventsListener listener;
    return listener;
}

// The pointer shown until the presenter's shape is known: a plain arrow.
QImage builtInArrow() {
    QImage image(12, 19, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(0.5, 0.5);
    arrow.lineTo(0.5, 16);
    arrow.lineTo(4.5, 12.5);
    arrow.lineTo(7.5, 18.5);
    arrow.lineTo(9.5, 17.5);
    arrow.lineTo(6.5, 11.5);
    arrow.lineTo(11.5, 11.5);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return image;
}

QColor argb(uint32_t value) {
    return QColor::fromRgba(value);
}

} // namespace

ViewerDlg::ViewerDlg(QWidget* parent) : IFrame(parent), m_cursors(nullptr) {
    qRegisterMetaType<ViewerDlg::MouseTracker*>();
    m_windowListener = &nullWindowListener();
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    m_uacText = QStringLiteral("Windows UAC is active.\nPlease wait...");
    m_defaultCursor = builtInArrow();

    m_hBar = new QScrollBar(Qt::Horizontal, this);
    m_vBar = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* bar : {m_hBar, m_vBar}) {
        bar->hide();
        bar->setCursor(Qt::ArrowCursor);
        bar->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_hBar, &QScrollBar::valueChanged, this, &ViewerDlg::onHScrollValueChanged);
    connect(m_vBar, &QScrollBar::valueChanged, this, &ViewerDlg::onVScrollValueChanged);

    connect(this, &ViewerDlg::toggleZoom, this, &ViewerDlg::onToggleZoom);
    connect(this, &ViewerDlg::updateBitmap, this, &ViewerDlg::onUpdateBitmap);
    connect(this, &ViewerDlg::redrawMouse, this, &ViewerDlg::onRedrawMouse);
    connect(this, &ViewerDlg::repositionViewerWindow, this, &ViewerDlg::onRepositionViewerWindow);
    connect(this, &ViewerDlg::adjustScrollbars, this, &ViewerDlg::onAdjustScrollbars);
    connect(this, &ViewerDlg::setWndMouseCursor, this, &ViewerDlg::onSetWndMouseCursor);
    connect(this, &ViewerDlg::fullscreen, this, &ViewerDlg::onFullscreen, Qt::QueuedConnection);
    connect(this, &ViewerDlg::updateScreen, this, &ViewerDlg::onUpdateScreen, Qt::QueuedConnection);
    connect(this, &ViewerDlg::updateStretchedBitmap, this, &ViewerDlg::onUpdateStretchedBitmap, Qt::QueuedConnection);
    connect(this, &ViewerDlg::screenDimensionChanged, this, &ViewerDlg::onScreenDimensionChanged,
            Qt::QueuedConnection);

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
    m_destroying.store(true);
    {
        std::lock_guard<std::mutex> lock(m_sizeLock);
    }
    m_sizeAnswer.notify_all();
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

int64_t ViewerDlg::now() const { return m_clock ? m_clock() : currentTimeMillis(); }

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

void ViewerDlg::setDefaultCursorImage(const QImage& image) {
    if (image.isNull())
        return;
    QImage shape = image.convertToFormat(QImage::Format_ARGB32);
    if (shape.width() > 64 || shape.height() > 64)
        shape = shape.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_defaultCursor = shape;
}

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
    std::lock_guard<std::mutex> lock(m_bitmapLock);
    width = m_bitmap.width;
    height = m_bitmap.height;
}

void ViewerDlg::onRemoteControlGranted() {
    m_drawAtPresenter.store(false);
    m_cursors.select(m_cursors.currentHandle());
    setMouseTracking(true);
    updateWindowCursor();
    update();
}

void ViewerDlg::onRemoteControlRevoked() {
    m_drawAtPresenter.store(true);
    m_cursors.select(m_cursors.currentHandle());
    setMouseTracking(false);
    updateWindowCursor();
    update();
}

void ViewerDlg::setUacText(const QString& text) {
    std::lock_guard<std::mutex> lock(m_noticeLock);
    m_uacText = text;
}

void ViewerDlg::setWindowEventsListener(IWindowEventsListener* listener) {
    m_windowListener = listener ? listener : &nullWindowListener();
}

void ViewerDlg::setDimmed(bool dimmed) {
    m_dimmed = dimmed;
    update();
}

void ViewerDlg::setBlinkCounter(int counter) {
    m_blinkCounter = counter;
    update();
}

VideoFrame ViewerDlg::bitmapCopy() const {
    std::lock_guard<std::mutex> lock(m_bitmapLock);
    return m_bitmap;
}

// --- Geometry ---

QRect ViewerDlg::displayRect() const {
    QSize picture = pictureSize();
    if (picture.isEmpty())
        return {};
    if (m_stretched)
        return ViewerGeometry::stretchedRect(picture, clientSize(), isFullScreen());
    ViewerGeometry::ScrollLayout layout = ViewerGeometry::scrollLayout(picture, clientSize());
    return ViewerGeometry::unscaledRect(picture, layout, QPoint(m_hBar->value(), m_vBar->value()));
}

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
    m_keepAspect = true;
    m_stretched = stretched;
    setAspectLocked(stretched, picture);
    onAdjustScrollbars();
    if (!stretched) {
        QSize client = clientSize();
        ViewerGeometry::ScrollLayout layout = ViewerGeometry::scrollLayout(picture, client);
        int px = x < 0 ? client.width() / 2 : x;
        int py = y < 0 ? client.height() / 2 : y;
        m_hBar->setValue(ViewerGeometry::keepPointScroll(layout.hMax, px, picture.width(), client.width()));
        m_vBar->setValue(ViewerGeometry::keepPointScroll(layout.vMax, py, picture.height(), client.height()));
    } else if (!isFullScreen() && isWindow() && !(windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
        int ratio = static_cast<int>(picture.width() * 100LL / picture.height());
        if (ratio > 0)
            resize(width(), std::max(1, width() * 100 / ratio));
    }
    m_stretchedSize = ViewerGeometry::stretchedSize(picture, clientSize());
    onUpdateStretchedBitmap();
    update();
    m_header->setButtonImages(FullScreenHeader::ZoomButton,
                              HeaderImages::image(stretched ? HeaderImages::ZoomOn : HeaderImages::ZoomOff, false),
                              HeaderImages::image(stretched ? HeaderImages::ZoomOn : HeaderImages::ZoomOff, true));
    emit zoomChanged(stretched);
}

// --- The picture ---

void ViewerDlg::setCommunicator(ViewerCommunicator* engine) { m_engine.store(engine); }

bool ViewerDlg::abandonSizeWait() const {
    if (m_destroying.load())
        return true;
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
    std::unique_lock<std::mutex> lock(m_sizeLock);
    int serial = ++m_sizeRequested;
    emit screenDimensionChanged(width, height);
    while (m_sizeAnswered < serial) {
        m_sizeAnswer.wait_for(lock, std::chrono::milliseconds(kSizeWaitStepMs));
        if (m_sizeAnswered >= serial)
            break;
        // Leaving while the GUI thread is busy elsewhere: give up the frame, not the thread.
        if (abandonSizeWait())
            throw ThreadStopException();
    }
}

void ViewerDlg::onScreenDimensionChanged(int width, int height) {
    {
        std::lock_guard<std::mutex> lock(m_sizeLock);
        applyScreenSize(width, height);
        m_sizeAnswered = m_sizeRequested;
    }
    m_sizeAnswer.notify_all();
    if (!m_stretched)
        onAdjustScrollbars();
    else if (!isFullScreen())
        onRepositionViewerWindow();
    update();
}

void ViewerDlg::applyScreenSize(int width, int height) {
    {
        std::lock_guard<std::mutex> lock(m_bitmapLock);
        if (m_bitmap.width != width || m_bitmap.height != height)
            m_bitmap.setSize(width, height);
        m_bitmap.fill(kBlack);
        m_changed.store(true);
    }
    rebuildPicture();
}

void ViewerDlg::drawBox(const VideoFrame& box, int x, int y, int w, int h) {
    w = std::min(w, box.width);
    h = std::min(h, box.height);
    std::lock_guard<std::mutex> lock(m_bitmapLock);
    int left = std::max(x, 0);
    int top = std::max(y, 0);
    int right = std::min(x + w, m_bitmap.width);
    int bottom = std::min(y + h, m_bitmap.height);
    if (left >= right || top >= bottom)
        return;
    for (int row = top; row < bottom; ++row)
        std::memcpy(&m_bitmap.pixels[row * m_bitmap.width + left], &box.pixels[(row - y) * box.width + (left - x)],
                    static_cast<size_t>(right - left) * sizeof(uint32_t));
    m_changed.store(true);
}

void ViewerDlg::emitUpdate() {
    m_repaintPending.store(false);
    m_updatePending.store(true);
    emit updateScreen();
}

void ViewerDlg::onFrameDecoded() {
    int64_t t = now();
    if (t <= m_nextRepaint.load()) {
        m_repaintPending.store(true);
        return;
    }
    if (m_changed.load()) {
        emitUpdate();
        m_nextRepaint.store(t + kRepaintIntervalMs);
    }
}

void ViewerDlg::flushUpdate() {
    if (m_changed.load() || m_repaintPending.load())
        emitUpdate();
}

void ViewerDlg::beginFrame() { m_nextRepaint.store(0); }

void ViewerDlg::blankPicture() {
    std::lock_guard<std::mutex> lock(m_bitmapLock);
    m_bitmap.fill(kBlack);
    m_changed.store(true);
}

void ViewerDlg::clearScreen() {
    m_drawAtPresenter.store(true);
    {
        std::lock_guard<std::mutex> lock(m_bitmapLock);
        m_bitmap.setSize(0, 0);
        m_changed.store(true);
    }
    m_pictureReset.store(true);
    emit updateBitmap();
}

void ViewerDlg::refresh() {
    if (m_destroying.load() || m_refreshQueued.exchange(true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refreshQueued.store(false);
            update();
        },
        Qt::QueuedConnection);
}

void ViewerDlg::onRelayStarted() {
    QMetaObject::invokeMethod(this, [this] { setDimmed(false); }, Qt::QueuedConnection);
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

void ViewerDlg::setUnavailableText(const QString& text) {
    std::lock_guard<std::mutex> lock(m_noticeLock);
    m_unavailableText = text;
}

void ViewerDlg::setCaptureFailed(bool failed) { m_captureFailed.store(failed); }

void ViewerDlg::rebuildPicture() {
    {
        std::lock_guard<std::mutex> lock(m_bitmapLock);
        if (m_bitmap.width <= 0 || m_bitmap.height <= 0) {
            m_display = QImage();
        } else {
            if (m_display.width() != m_bitmap.width || m_display.height() != m_bitmap.height)
                m_display = QImage(m_bitmap.width, m_bitmap.height, QImage::Format_RGB32);
            std::memcpy(m_display.bits(), m_bitmap.pixels.data,
                        static_cast<size_t>(m_bitmap.pixels.count) * sizeof(uint32_t));
        }
        m_changed.store(false);
    }
    m_updatePending.store(false);
    m_stretchedSize = ViewerGeometry::stretchedSize(m_display.size(), clientSize());
    if (m_stretched)
        onUpdateStretchedBitmap();
}

void ViewerDlg::onUpdateBitmap() {
    // While the presenter's notice shows, the last picture stays (unless it was cleared).
    if (screenUnavailable() && !m_pictureReset.load())
        return;
    m_pictureReset.store(false);
    if (m_engine.load() && !isSessionRunning()) {
        std::lock_guard<std::mutex> lock(m_bitmapLock);
        m_bitmap.fill(kBackground);
    }
    rebuildPicture();
    onAdjustScrollbars();
}

void ViewerDlg::onUpdateStretchedBitmap() {
    if (m_stretchedSize.isEmpty()) {
        m_stretchedImage = QImage();
        return;
    }
    if (m_display.isNull()) {
        m_stretchedImage = QImage(m_stretchedSize, QImage::Format_RGB32);
        m_stretchedImage.fill(argb(kBackground));
        return;
    }
    m_stretchedImage = m_display.scaled(m_stretchedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void ViewerDlg::onUpdateScreen() {
    if (m_updatePending.load())
        onUpdateBitmap();
    update();
}

// --- Scroll bars, zoom, placement, full screen ---

void ViewerDlg::onAdjustScrollbars() {
    QSize picture = pictureSize();
    if (m_stretched || picture.isEmpty()) {
        m_hBar->hide();
        m_vBar->hide();
        return;
    }
    ViewerGeometry::ScrollLayout layout = ViewerGeometry::scrollLayout(picture, clientSize());
    const int bar = ViewerGeometry::kScrollBarExtent;
    m_hBar->setGeometry(0, height() - bar, layout.visible.width(), bar);
    m_hBar->setRange(0, layout.hMax);
    m_hBar->setPageStep(std::max(layout.hPage, 1));
    m_hBar->setVisible(layout.horizontal);
    m_vBar->setGeometry(width() - bar, 0, bar, layout.visible.height());
    m_vBar->setRange(0, layout.vMax);
    m_vBar->setPageStep(std::max(layout.vPage, 1));
    m_vBar->setVisible(layout.vertical);
}

void ViewerDlg::onVScrollValueChanged(int) { update(); }

void ViewerDlg::onHScrollValueChanged(int) { update(); }

void ViewerDlg::onToggleZoom() { setStretched(!m_stretched); }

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

void ViewerDlg::clearCursorShapes() {
    m_cursors.clear();
    std::lock_guard<std::mutex> lock(m_trackerLock);
    m_shapeRequests.clear();
    m_remoteHandle = 0;
}

void ViewerDlg::storeDefaultShape(int handle) {
    JuxCursor shape;
    shape.width = m_defaultCursor.width();
    shape.height = m_defaultCursor.height();
    shape.hotspotX = std::min(2, shape.width - 1);
    shape.hotspotY = std::min(2, shape.height - 1);
    shape.image.setCount(shape.width * shape.height);
    for (int y = 0; y < shape.height; ++y)
        std::memcpy(&shape.image[y * shape.width], m_defaultCursor.constScanLine(y),
                    static_cast<size_t>(shape.width) * sizeof(uint32_t));
    Array<char> bytes;
    shape.serialize(bytes);
    m_cursors.store(handle, bytes.data, bytes.count, true);
}

void ViewerDlg::requestShape(int handle) {
    ViewerCommunicator* engine = m_engine.load();
    int presenter = m_presenterId.load();
    if (!engine || presenter <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_trackerLock);
        int64_t t = now();
        // Requests older than the interval count for nothing: forgotten, so that the map
        // holds only the handles of the last 2 seconds however many the presenter reports.
        std::erase_if(m_shapeRequests, [t](const auto& request) { return t - request.second >= kShapeRequestMs; });
        if (m_shapeRequests.contains(handle))
            return;
        m_shapeRequests[handle] = t;
    }
    char be[4] = {static_cast<char>(handle >> 24), static_cast<char>(handle >> 16), static_cast<char>(handle >> 8),
                  static_cast<char>(handle)};
    Array<int> targets;
    targets.add(presenter);
    engine->sendModuleMessage(RoutedSubtype::CURSOR_HANDLE, targets, be, 4);
}

void ViewerDlg::takeShape(const std::shared_ptr<const JuxCursor>& shape, MouseTracker& tracker) {
    if (!shape)
        return;
    tracker.previousWidth = tracker.width;
    tracker.previousHeight = tracker.height;
    tracker.previousHotspotX = tracker.hotspotX;
    tracker.previousHotspotY = tracker.hotspotY;
    tracker.width = shape->width;
    tracker.height = shape->height;
    tracker.hotspotX = shape->hotspotX;
    tracker.hotspotY = shape->hotspotY;
}

void ViewerDlg::onMouseInfo(int x, int y, int cursorHandle, bool remoteInput) {
    bool handleChanged;
    {
        std::lock_guard<std::mutex> lock(m_trackerLock);
        handleChanged = cursorHandle != m_remoteHandle;
        m_remoteHandle = cursorHandle;
    }
    if (handleChanged) {
        std::shared_ptr<const JuxCursor> shape = m_cursors.find(cursorHandle);
        if (!shape) {
            storeDefaultShape(cursorHandle);
            requestShape(cursorHandle);
        } else if (shape->expiry != 0) {
            requestShape(cursorHandle); // still the stand-in: ask again, at most every 2 s
        }
        m_cursors.select(cursorHandle);
        {
            std::lock_guard<std::mutex> lock(m_trackerLock);
            takeShape(m_cursors.current(), m_remoteTracker);
        }
        emit setWndMouseCursor();
    }
    bool moved = false;
    {
        std::lock_guard<std::mutex> lock(m_trackerLock);
        if (x != m_remoteTracker.x || y != m_remoteTracker.y) {
            m_remoteTracker.previousX = m_remoteTracker.x;
            m_remoteTracker.previousY = m_remoteTracker.y;
            m_remoteTracker.x = x;
            m_remoteTracker.y = y;
            moved = true;
        }
    }
    if (moved) {
        m_drawAtPresenter.store(!(isControlling() && remoteInput));
        emit redrawMouse(&m_remoteTracker);
    } else if (handleChanged) {
        emit redrawMouse(&m_remoteTracker);
    }
}

void ViewerDlg::onCursorShape(int cursorHandle, const char* bytes, int length) {
    if (!m_cursors.store(cursorHandle, bytes, length, false))
        return;
    {
        std::lock_guard<std::mutex> lock(m_trackerLock);
        // Only the shape of the pointer shown now becomes current.
        if (cursorHandle != m_remoteHandle)
            return;
    }
    m_cursors.select(cursorHandle);
    {
        std::lock_guard<std::mutex> lock(m_trackerLock);
        takeShape(m_cursors.current(), m_remoteTracker);
    }
    emit setWndMouseCursor();
    emit redrawMouse(&m_remoteTracker);
}

QRect ViewerDlg::pointerRect(int x, int y, int width, int height, int hotspotX, int hotspotY) const {
    if (x < 0 || y < 0 || width <= 0 || height <= 0)
        return {};
    QPoint topLeft = remoteToWindow(QPoint(x - hotspotX, y - hotspotY));
    QPoint bottomRight = remoteToWindow(QPoint(x - hotspotX + width, y - hotspotY + height));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

void ViewerDlg::onRedrawMouse(MouseTracker* tracker) {
    MouseTracker t;
    {
        std::lock_guard<std::mutex> lock(m_trackerLock);
        t = *tracker;
    }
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

QImage ViewerDlg::shapeImage(const std::shared_ptr<const JuxCursor>& shape) {
    if (shape != m_imageShape) {
        m_imageShape = shape;
        m_shapeImage = QImage(shape->width, shape->height, QImage::Format_ARGB32);
        for (int y = 0; y < shape->height; ++y)
            std::memcpy(m_shapeImage.scanLine(y), &shape->image[y * shape->width],
                        static_cast<size_t>(shape->width) * sizeof(uint32_t));
    }
    return m_shapeImage;
}

void ViewerDlg::paintPointer(QPainter& painter) {
    std::shared_ptr<const JuxCursor> shape = m_cursors.current();
    if (!shape || shape->isEmpty() || shape->image.count < shape->width * shape->height)
        return;
    MouseTracker t;
    {
        std::lock_guard<std::mutex> lock(m_trackerLock);
        t = m_drawAtPresenter.load() ? m_remoteTracker : m_localTracker;
    }
    QRect picture(QPoint(0, 0), pictureSize());
    if (!picture.contains(t.x, t.y))
        return;
    QRect target = pointerRect(t.x, t.y, shape->width, shape->height, shape->hotspotX, shape->hotspotY);
    if (!target.isEmpty())
        painter.drawImage(target, shapeImage(shape));
}

// --- Painting ---

void ViewerDlg::paintNotices(QPainter& painter) {
    if (!screenUnavailable())
        return;
    QString text;
    QString uac;
    {
        std::lock_guard<std::mutex> lock(m_noticeLock);
        text = m_unavailableText;
        uac = m_uacText;
    }
    QRect client = rect();
    if (m_captureFailed.load()) {
        painter.fillRect(client, QColor(0, 0, 0, 153));
        QStringList lines = uac.split(QLatin1Char('\n'));
        while (lines.size() < 4)
            lines.append(QString());
        QFont big(QStringLiteral("Verdana"));
        big.setPixelSize(70);
        QFont small(QStringLiteral("Verdana"));
        small.setPixelSize(20);
        int bigHeight = QFontMetrics(big).height();
        int smallHeight = QFontMetrics(small).height();
        int textHeight = bigHeight + smallHeight * (static_cast<int>(lines.size()) - 1);
        int bandHeight = textHeight + 25;
        QRect band(0, (client.height() - bandHeight) / 2, client.width(), bandHeight);
        painter.save();
        painter.setOpacity(0.7);
        painter.fillRect(band, Qt::white);
        painter.restore();
        painter.setPen(argb(0xFF6464FF));
        int y = band.top() + 12;
        for (int i = 0; i < lines.size(); ++i) {
            painter.setFont(i == 0 ? big : small);
            int h = i == 0 ? bigHeight : smallHeight;
            painter.drawText(QRect(0, y, client.width(), h), Qt::AlignHCenter | Qt::AlignVCenter, lines[i]);
            y += h;
        }
    } else if (!text.isEmpty()) {
        painter.fillRect(client, QColor(0, 0, 0, 153));
        QFont big(QStringLiteral("Verdana"));
        big.setPixelSize(70);
        int textHeight = QFontMetrics(big).height();
        int bandHeight = textHeight + textHeight / 5;
        QRect band(0, (client.height() - bandHeight) / 2, client.width(), bandHeight);
        painter.save();
        painter.setOpacity(0.7);
        painter.fillRect(band, Qt::white);
        painter.restore();
        painter.setFont(big);
        painter.setPen(argb(0xFF840204));
        painter.drawText(band, Qt::AlignCenter, text);
    }
}

void ViewerDlg::paintEvent(QPaintEvent*) {
    if (m_updatePending.load())
        onUpdateBitmap();
    QPainter painter(this);
    QRect display = displayRect();
    QRegion outside(rect());
    if (!m_display.isNull() && !display.isEmpty()) {
        if (m_stretched) {
            if (m_stretchedImage.size() != display.size()) {
                m_stretchedSize = display.size();
                onUpdateStretchedBitmap();
            }
            painter.drawImage(display.topLeft(), m_stretchedImage);
        } else {
            painter.drawImage(display.topLeft(), m_display);
        }
        outside -= display;
    }
    for (const QRect& r : outside)
        painter.fillRect(r, argb(kBackground));
    paintPointer(painter);
    if (m_dimmed)
        painter.fillRect(rect(), QColor(0, 0, 0, 153));
    paintNotices(painter);
    if (m_blinkCounter > 2 && !m_disconnectedPixmap.isNull())
        painter.drawPixmap(10, 10, m_disconnectedPixmap);
}

// --- Window events ---

void ViewerDlg::resizeEvent(QResizeEvent* event) {
    IFrame::resizeEvent(event);
    noteNormalGeometry();
    m_stretchedSize = ViewerGeometry::stretchedSize(pictureSize(), clientSize());
    if (m_stretched)
        onUpdateStretchedBitmap();
    refresh();
    onAdjustScrollbars();
    if (isFullScreen())
        m_header->reposition();
    m_windowListener->onWindowResized(event->size().width(), event->size().height());
}

void ViewerDlg::moveEvent(QMoveEvent* event) {
    IFrame::moveEvent(event);
    noteNormalGeometry();
    m_windowListener->onWindowMoved(x(), y());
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
    m_windowListener->onWindowShown();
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
        m_windowListener->onWindowMinimized();
    else if ((before & Qt::WindowMinimized) && !(now & Qt::WindowMinimized))
        m_windowListener->onWindowShown();
    if ((before & Qt::WindowFullScreen) && !(now & Qt::WindowFullScreen) && isActiveWindow())
        m_windowListener->onWindowMoved(x(), y());
}

// --- Input ---

bool ViewerDlg::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Tab and the other keys Qt would use for focus moves all go through here.
        handleKey(static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress);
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

void ViewerDlg::handleKey(QKeyEvent* event, bool press) {
    ViewerCommunicator* engine = m_engine.load();
    bool running = isSessionRunning();
    bool controlling = running && isControlling();
    // Auto-repeat comes as press and release pairs: the presses go on (as the key's own
    // repeat), the releases would let go of the key in between.
    if (controlling && !(event->isAutoRepeat() && !press)) {
        ControlEvent control;
        if (ControlEventFactory::key(*event, press, control))
            engine->queueInputEvent(control);
        if (press && event->key() == Qt::Key_F4 && (event->modifiers() & Qt::AltModifier))
            emit sendAltF4ToPresenter();
    }
    if (!press || !running || event->isAutoRepeat() || !(event->modifiers() & Qt::ControlModifier))
        return;
    switch (event->key()) {
    case Qt::Key_F11:
    case Qt::Key_F:
        if (isFullScreen())
            leaveFullScreen();
        else
            enterFullScreen();
        break;
    case Qt::Key_F9:
    case Qt::Key_G:
        emit toggleZoom();
        break;
    default:
        break;
    }
}

void ViewerDlg::queueMouse(QMouseEvent* event) {
    ViewerCommunicator* engine = m_engine.load();
    QSize picture = pictureSize();
    if (!engine || picture.isEmpty())
        return;
    QPoint remote = windowToRemote(event->position().toPoint());
    bool inside = QRect(QPoint(0, 0), picture).contains(remote);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (inside)
            engine->queueInputEvent(ControlEventFactory::mouseButton(event->type(), event->button(), remote));
        break;
    case QEvent::MouseButtonRelease:
        // Always sent, moved into the picture, so that no button stays down.
        engine->queueInputEvent(ControlEventFactory::mouseButton(
            event->type(), event->button(), ViewerGeometry::clampToPicture(remote, picture)));
        break;
    case QEvent::MouseMove:
        if (inside)
            engine->queueInputEvent(ControlEventFactory::mouseMove(remote));
        break;
    default:
        break;
    }
}

void ViewerDlg::mousePressEvent(QMouseEvent* event) {
    if (isControlling()) {
        queueMouse(event);
    } else if (event->button() == Qt::LeftButton) {
        ViewerCommunicator* engine = m_engine.load();
        QPoint remote = windowToRemote(event->position().toPoint());
        if (engine && !pictureSize().isEmpty() && QRect(QPoint(0, 0), pictureSize()).contains(remote))
            engine->controlChannel().sendClickPointer(remote.x(), remote.y());
    }
    event->accept();
}

void ViewerDlg::mouseReleaseEvent(QMouseEvent* event) {
    if (isControlling()) {
        queueMouse(event);
    } else if (event->button() == Qt::RightButton) {
        QPoint at = event->position().toPoint();
        setStretched(!m_stretched, at.x(), at.y());
    }
    event->accept();
}

void ViewerDlg::mouseDoubleClickEvent(QMouseEvent* event) {
    if (isControlling())
        queueMouse(event);
    event->accept();
}

void ViewerDlg::mouseMoveEvent(QMouseEvent* event) {
    if (isControlling()) {
        QPoint remote = windowToRemote(event->position().toPoint());
        {
            std::lock_guard<std::mutex> lock(m_trackerLock);
            m_localTracker.previousX = m_localTracker.x;
            m_localTracker.previousY = m_localTracker.y;
            m_localTracker.x = remote.x();
            m_localTracker.y = remote.y();
            takeShape(m_cursors.current(), m_localTracker);
        }
        emit redrawMouse(&m_localTracker);
        updateWindowCursor();
        queueMouse(event);
    }
    event->accept();
}

void ViewerDlg::wheelEvent(QWheelEvent* event) {
    int delta = event->angleDelta().y();
    ViewerCommunicator* engine = m_engine.load();
    QSize picture = pictureSize();
    if (isControlling()) {
        if (engine && !picture.isEmpty()) {
            QPoint remote = ViewerGeometry::clampToPicture(windowToRemote(event->position().toPoint()), picture);
            engine->queueInputEvent(ControlEventFactory::wheel(remote, delta));
        }
    } else if (!m_stretched && m_vBar->isVisible()) {
        m_vBar->setValue(m_vBar->value() - delta / 8);
    }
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
