#pragma once
// CaptureStruct: the presenter's monitor list and how many of its entries are shared.

#include "engine/presenter/MonitorInfo.h"
#include "foundation/base/Array.h"

namespace velmio {

struct CaptureStruct {
    Array<MonitorInfo> monitors;
    int selectedCount = 0;
};

} // namespace velmio
