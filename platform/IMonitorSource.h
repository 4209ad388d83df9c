#pragma once
// IMonitorSource: the monitors that make up the desktop.
//
// Implementations: X11MonitorSource (XRandR) and FakeScreen. Any thread may call; an
// implementation serialises its own calls.

#include "foundation/base/Array.h"
#include "platform/Rect.h"

namespace velmio {

struct MonitorGeometry {
    Rect geometry;        // desktop coordinates, inclusive corners
    bool primary = false; // the monitor that holds the task bar and new windows
};

class IMonitorSource {
public:
    virtual ~IMonitorSource() = default;

    // Replaces out with the monitors in the system's order; never empty (a desktop without
    // monitor information counts as one monitor covering it). Throws MemoryException.
    virtual void listMonitors(Array<MonitorGeometry>& out) = 0;

    // The whole virtual desktop: the bounding box of every monitor (with X11, the root
    // window, which may be larger).
    virtual Rect desktopBounds() = 0;
};

} // namespace velmio
