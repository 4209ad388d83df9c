#pragma once
// FakeScreen: a scripted desktop for tests and the demo. It plays both the monitor list and
// the screen grabber.
//
// The desktop shows, in order, the images given to scriptImage (each grab takes the next;
// the last one stays); without a script every desktop point shows patternAt(x, y). Images
// cover the desktop bounds, their top-left pixel is the bounds' top-left corner. Any thread;
// calls are serialised by an internal lock.

#include "platform/IMonitorSource.h"
#include "platform/IScreenGrabber.h"

#include <cstdint>
#include <deque>
#include <mutex>

namespace velmio {

class FakeScreen : public IScreenGrabber, public IMonitorSource {
public:
    // One primary monitor of width x height at (0, 0).
    FakeScreen(int width = 640, int height = 480);

    // Replaces the monitors; the desktop bounds become their bounding box.
    void setMonitors(const Array<MonitorGeometry>& monitors);
    void setDesktopBounds(const Rect& bounds);
    void scriptImage(const VideoFrame& desktopImage);
    // The next n grabs fail.
    void failGrabs(int n);
    int grabCount() const;
    Rect lastGrabArea() const;

    // The picture at a desktop point when nothing is scripted: opaque and different for
    // neighbouring points.
    static uint32_t patternAt(int x, int y);

    bool grab(const Rect& area, VideoFrame& frame) override;
    void release() override {}
    void listMonitors(Array<MonitorGeometry>& out) override;
    Rect desktopBounds() override;

private:
    mutable std::mutex m_lock;
    Array<MonitorGeometry> m_monitors;
    Rect m_bounds;
    std::deque<VideoFrame> m_script;
    int m_failures = 0;
    int m_grabs = 0;
    Rect m_lastArea;
};

} // namespace velmio
