#pragma once
// MonitorInfo: one entry of the presenter's monitor list.

#include "platform/Rect.h"

namespace velmio {

struct MonitorInfo {
    int screenIndex = -1;  // the monitor's position in the platform's list; -1 unset
    bool selected = false; // shared with the viewers
    Rect geometry;         // desktop coordinates, inclusive corners
};

} // namespace velmio
