#pragma once
// CursorImage: the picture of the mouse pointer as the system draws it.

#include "foundation/base/Array.h"

#include <cstdint>

namespace velmio {

struct CursorImage {
    int width = 0;
    int height = 0;
    int hotspotX = 0;
    int hotspotY = 0;
    uint32_t serial = 0;    // changes whenever the pointer's shape changes; 0 = unknown
    Array<uint32_t> pixels; // width * height pixels 0xAARRGGBB, not premultiplied, rows top first
};

} // namespace velmio
