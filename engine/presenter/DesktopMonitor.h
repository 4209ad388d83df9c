#pragma once
// DesktopMonitor: the presenter's screen source. It keeps the monitor list and which
// monitors are shared, captures the bounding box of the shared monitors and paints every
// part of that box that no shared monitor shows (unshared monitors, gaps between monitors)
// in the hidden-area colour. With no monitor shared the whole desktop is captured and
// painted.
//
// Captures run on the user-interface thread (see ScreenCapturerBase): the thread that
// makes the DesktopMonitor. The controller makes one, owns it, starts the capture timer
// while the local user presents and stops it afterwards. The monitor list and the colour
// are guarded by a lock; any thread may read them.

#include "engine/presenter/CaptureStruct.h"
#include "engine/presenter/IScreenProducer.h"
#include "engine/presenter/ScreenCapturerBase.h"
#include "foundation/base/Mutex.h"

#include <atomic>

namespace velmio {

class IMonitorSource;
struct MonitorGeometry;
class IScreenGrabber;
class Log;

class DesktopMonitor : public IScreenProducer {
public:
    // grabber and monitors are not owned and must outlive the monitor. Builds the monitor
    // list: the primary monitor first and shared, the others after it, not shared.
    DesktopMonitor(IScreenGrabber& grabber, IMonitorSource& monitors, Log* log = nullptr);
    ~DesktopMonitor() override;

    // IScreenProducer. capture on the user-interface thread captures at once; on another
    // thread it waits for the capture timer; when no timer runs the capture fails
    // (captureFailed() is true and the frame is not to be sent).
    void initCapture(int mode) override;
    void freeCapture() override;
    bool checkResolutionChange() override;
    void setGrabMode(bool grab) override { m_grabMode = grab; }
    int width() override;
    int height() override;
    VideoFrame* capture(Array<Rect>* list, int zoomPercent) override;
    VideoFrame* lastFrame() override { return m_last.load(); }
    bool captureFailed() override { return m_failed.load(); }
    Rect sharedArea() override;

    // User-interface thread.
    void startCaptureTimer() { m_capturer.startTimer(); }
    void stopCaptureTimer() { m_capturer.stopTimer(); }
    // User-interface thread: one tick of the capture timer (the Qt timer calls it; tests
    // may call it themselves).
    void onCaptureTimer() { m_capturer.onTimer(); }
    // Any thread: another thread's capture waits for the next tick.
    bool isCaptureWaiting() const { return m_capturer.isRequestWaiting(); }
    // User-interface thread: when another thread's current or last capture began.
    std::chrono::steady_clock::time_point lastCaptureStart() const { return m_capturer.lastCaptureStart(); }

    // The platform index of the shared monitor when exactly one is shared, else -1.
    int selectedMonitor() const;
    // Toggles whether list entry n (1-based) is shared; other values are ignored.
    void onCapturingChanged(int n);
    // Rebuilds the list from the platform (after monitors were added or removed).
    void onScreenCountChanged();
    CaptureStruct monitors() const;

    // 0xAARRGGBB; painted opaque.
    void setHiddenAreaColour(uint32_t colour) override;
    uint32_t hiddenAreaColour() const;

private:
    // Under m_lock.
    void rebuildLocked(const Array<MonitorGeometry>& list, const Rect& desktop);
    Rect captureAreaLocked() const;
    // Captures into frame and paints; the user-interface thread.
    void produce(VideoFrame& frame, Array<Rect>* list);

    IScreenGrabber& m_grabber;
    IMonitorSource& m_source;
    Log* m_log;
    mutable Mutex m_lock;
    CaptureStruct m_list;
    Rect m_desktop;
    uint32_t m_hiddenColour = 0xFF000000u;
    bool m_grabMode = true;
    ScreenCapturerBase m_capturer;
    VideoFrame m_guiFrame;    // captures asked for on the user-interface thread
    VideoFrame m_workerFrame; // captures asked for by another thread
    std::atomic<VideoFrame*> m_last{nullptr};
    std::atomic<bool> m_failed{false};
};

} // namespace velmio
