#pragma once
// ViewerDlg: the window in which a viewer sees the presenter's screen.
//
// Picture: the box stream decoder draws boxes straight into the window's bitmap (a
// VideoFrame under a lock) on the screen thread; repaints reach the GUI thread as queued
// signals, at most one per 100 ms while a frame streams in and one more at its end. A new
// screen size is handed to the GUI thread, which resizes the bitmap while the screen thread
// waits; that wait is cut into short steps that end when the screen relay stops or the
// thread is asked to stop, so leaving never hangs. Every full-screen header blanks the
// bitmap to opaque black.
//
// Display: 1:1 with scroll bars (centred along an axis where the picture is smaller), or
// stretched to the client area with its aspect kept (at the top-left corner in a window,
// centred when full screen). Full screen shows the auto-hiding header (FullScreenHeader).
//
// Input (while the presenter grants remote control): mouse and keys become ControlEvents at
// picture coordinates; presses and moves outside the picture are not sent, releases and the
// wheel are moved into the picture so that no button stays down on the presenter; focus
// loss releases the special keys the presenter holds for us. Without control a left click
// on the picture sends a click pointer, a right click toggles the zoom keeping the clicked
// point, and the wheel scrolls the 1:1 picture. Ctrl+F11 / Ctrl+F toggles full screen,
// Ctrl+F9 / Ctrl+G the zoom, during a session. A close is always refused; during a session
// the application's listener hears of it.
//
// The presenter's pointer: positions from the control thread, shapes from CursorsEngine;
// an unknown cursor handle shows the default image and is asked for (routed 224) at most
// every 2 seconds.
//
// The window hands each of these jobs to a collaborator of its own and keeps the window's:
//   PictureBuffer      the bitmap under its lock
//   SizeHandover       a new screen size from the screen thread to the GUI thread
//   RepaintThrottle    when a repaint is signalled
//   ViewerInputRouter  where mouse and keys go
//   ViewerPointer      the presenter's pointer: shapes, positions, shape requests
//   ViewerDisplay      1:1 or stretched, the scroll bars, the images painted
//   ViewerNotices      the notices over the picture
// The window itself places itself on the desktop, switches full screen with its header,
// paints, and tells the engine and the application what happens to it.
//
// Threads: the IViewerView operations come from the engine's threads as documented there;
// everything else is GUI thread. The window must outlive the engine's use of it: stop the
// engine's threads or clear its view before deleting the window. Ownership: the
// collaborators are the window's; the engine, the listener and the placing widget are not.
// Errors: onScreenSize throws ThreadStopException on the screen thread when it gives up
// waiting for the GUI thread (the session ends or the window goes); nothing else throws
// except allocation failures.

#include "engine/protocol/CursorsEngine.h"
#include "engine/viewer/FullScreenHeader.h"
#include "engine/viewer/IFrame.h"
#include "engine/viewer/IViewerView.h"
#include "engine/viewer/PictureBuffer.h"
#include "engine/viewer/RepaintThrottle.h"
#include "engine/viewer/SizeHandover.h"
#include "engine/viewer/ViewerDisplay.h"
#include "engine/viewer/ViewerInputRouter.h"
#include "engine/viewer/ViewerNotices.h"
#include "engine/viewer/ViewerPointer.h"
#include "foundation/pixels/VideoFrame.h"

#include <QImage>
#include <QMetaType>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

class QScrollBar;

namespace velmio {

class ViewerDlg : public IFrame, public IViewerView, public FullScreenHeader::EventListener {
    Q_OBJECT
public:
    // A pointer's position and image, with the previous ones, so that both areas can be
    // repainted. Positions are picture pixels (-1: none).
    using MouseTracker = ViewerPointer::Tracker;

    using Clock = std::function<int64_t()>; // milliseconds

    static constexpr int kRepaintIntervalMs = RepaintThrottle::kIntervalMs;
    static constexpr int kSizeWaitStepMs = SizeHandover::kWaitStepMs;
    static constexpr int kTimerMs = 300;
    static constexpr int kShapeRequestMs = ViewerPointer::kShapeRequestMs;
    static constexpr int kLeaveWaitMs = 5000;
    static constexpr uint32_t kBlack = PictureBuffer::kBlack;
    static constexpr uint32_t kBackground = ViewerDisplay::kBackground;
    // Beside the picture while the window is full screen.
    static constexpr uint32_t kFullScreenBackground = kBlack;

    explicit ViewerDlg(QWidget* parent = nullptr);
    // Sends the leave when a session still runs and waits a bounded time for it.
    ~ViewerDlg() override;

    // --- The application (GUI thread) ---
    void setWindowIcons(const QPixmap& big, const QPixmap& small);
    void setDefaultCursorImage(const QImage& image);
    void setDisconnectedPixmap(const QPixmap& pixmap);
    // Draw the pointer where the presenter has it (true) or where the local mouse is.
    void setViewOnly(bool atPresenter) { m_pointer.setDrawAtPresenter(atPresenter); }
    void setTitle(const QString& title);
    void setHeaderColors(const QColor& text, const QColor& shadow, const QColor& top, const QColor& bottom,
                         const QColor& firstEdge, const QColor& secondEdge);
    void setHeaderText(const QString& text);
    // The widget to place the window beside (not owned; null: none); re-places the window.
    void placeOnDesktop(QWidget* widget);
    void leaveFullScreen();
    void enterFullScreen();
    // Size of the bitmap (any thread).
    void screenSize(int& width, int& height) const;
    void onRemoteControlGranted();
    void onRemoteControlRevoked();
    // The disconnection indication, written by the tray's session watch.
    void setDimmed(bool dimmed);
    bool isDimmed() const { return m_dimmed; }
    void setBlinkCounter(int counter);
    int blinkCounter() const { return m_blinkCounter; }

    // 1:1 (false) or stretched (true), keeping the window point (x, y) at its relative place
    // (-1: the centre). Nothing without a picture.
    void setStretched(bool stretched, int x = -1, int y = -1);
    bool isStretched() const { return m_display.isStretched(); }

    // --- Inspection (GUI thread unless noted) ---
    // A copy of the bitmap (any thread).
    VideoFrame bitmapCopy() const;
    // The picture size the display uses, and where the picture is drawn in the window.
    QSize pictureSize() const { return m_display.pictureSize(); }
    QRect displayRect() const;
    QPoint windowToRemote(QPoint window) const;
    QPoint remoteToWindow(QPoint remote) const;
    QScrollBar* horizontalBar() const { return m_display.horizontalBar(); }
    QScrollBar* verticalBar() const { return m_display.verticalBar(); }
    FullScreenHeader* header() const { return m_header; }
    const CursorsEngine& cursors() const { return m_pointer.cursors(); }
    // Whether the screen thread waits for this window to take a new screen size (any thread).
    bool isSizeChangeWaiting() const { return m_sizeHandover.waiting() > 0; }
    // Where the presenter last reported its pointer, in picture pixels ((-1, -1): not yet).
    QPoint presenterPointerPosition() const;
    // The clock of the repaint throttle and of the shape requests (tests inject one).
    void setClock(Clock clock);
    // Hears of every whole frame with the bitmap as that frame left it: on the screen
    // thread, after the frame's last part, before the next frame is decoded (null: none).
    // For a record of what the viewer showed, frame by frame; any thread may set it.
    using FrameObserver = std::function<void(const VideoFrame& picture)>;
    void setFrameObserver(FrameObserver observer);

    // --- IViewerView ---
    void setCommunicator(ViewerCommunicator* engine) override;
    void onScreenSize(int width, int height) override;
    void drawBox(const VideoFrame& box, int x, int y, int w, int h) override;
    void endBoxes() override;
    void onFrameDecoded() override;
    void flushUpdate() override;
    void clearScreen() override;
    void refresh() override;
    void onRelayStarted() override;
    void onSessionEnded() override;
    void setUnavailableText(const QString& text) override;
    void setCaptureFailed(bool failed) override;
    void onMouseInfo(int x, int y, int cursorHandle, bool remoteInput) override;
    void onCursorShape(int cursorHandle, const char* bytes, int length) override;
    void setPresenterId(int id, bool flag) override;
    void clearCursorShapes() override;
    void beginFrame() override;
    void blankPicture() override;

    // --- FullScreenHeader::EventListener ---
    void onHeaderButton(int id) override;

signals:
    void toggleZoom();
    void updateBitmap();
    void redrawMouse(ViewerDlg::MouseTracker* tracker);
    void repositionViewerWindow();
    void adjustScrollbars();
    void setWndMouseCursor();
    void sendFileToPresenter();
    void sendAltF4ToPresenter();
    void zoomChanged(bool stretched);
    void fullscreen();
    void updateScreen();
    void updateStretchedBitmap();
    void screenDimensionChanged(int width, int height);
    // What the whiteboard's drawing surface follows (GUI thread, direct): the window was
    // resized, moved (or left full screen), shown or restored, minimized.
    void windowResized(int width, int height);
    void windowMoved(int x, int y);
    void windowShown();
    void windowMinimized();

public slots:
    void onRedrawMouse(ViewerDlg::MouseTracker* tracker);
    void onToggleZoom();
    void onUpdateBitmap();
    void onUpdateStretchedBitmap();
    void onRepositionViewerWindow();
    void onVScrollValueChanged(int value);
    void onHScrollValueChanged(int value);
    void onAdjustScrollbars();
    void onSetWndMouseCursor();
    void onFullscreen();
    void onUpdateScreen();
    void onScreenDimensionChanged(int width, int height);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    class InputWindow;

    bool isControlling() const;
    bool isSessionRunning() const;
    bool screenUnavailable() const;
    // The part of the client area the picture may use (without the scroll bars).
    QSize clientSize() const { return size(); }
    void applyScreenSize(int width, int height);
    void rebuildPicture();
    void updateWindowCursor();
    void requestShape(int handle);
    QRect pointerRect(int x, int y, int width, int height, int hotspotX, int hotspotY) const;
    void paintPointer(QPainter& painter);
    bool abandonSizeWait() const;
    void noteNormalGeometry();

    std::atomic<ViewerCommunicator*> m_engine{nullptr};

    // The picture: the bitmap, the size hand-over, the repaint throttle.
    PictureBuffer m_picture;
    SizeHandover m_sizeHandover;
    RepaintThrottle m_throttle;
    std::atomic<bool> m_pictureReset{false};
    std::mutex m_frameObserverLock;
    FrameObserver m_frameObserver; // under m_frameObserverLock

    // Display mode, input, pointer, notices.
    ViewerDisplay m_display;
    std::unique_ptr<InputWindow> m_inputWindow;
    ViewerInputRouter m_input;
    ViewerPointer m_pointer;
    std::atomic<int> m_presenterId{0};
    ViewerNotices m_notices;

    // Window.
    QRect m_normalGeometry;
    QPointer<QWidget> m_placeWidget; // the reference window may go before a queued placing
    QPixmap m_bigIcon;
    QPixmap m_smallIcon;
    bool m_iconsChanged = false;
    QString m_title;
    FullScreenHeader* m_header = nullptr;
    QTimer m_timer;
    bool m_dimmed = false;
    int m_blinkCounter = 0;
    QPixmap m_disconnectedPixmap;
};

} // namespace velmio

Q_DECLARE_METATYPE(velmio::ViewerDlg::MouseTracker*)
