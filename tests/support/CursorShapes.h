#pragma once
// Pointer shapes for the cursor tests of the protocol and the presenter: a w x h image with
// its hot spot and serial, pixels made from seed (every third one transparent).

#include "platform/CursorImage.h"

#include <cstdint>

namespace velmio::test {

inline CursorImage cursorShape(int w, int h, int hx, int hy, uint32_t serial, uint32_t seed = 1) {
    CursorImage image;
    image.width = w;
    image.height = h;
    image.hotspotX = hx;
    image.hotspotY = hy;
    image.serial = serial;
    image.pixels.setCount(w * h);
    for (int i = 0; i < w * h; ++i)
        image.pixels.data[i] = (i * 2654435761u + seed) | (i % 3 == 0 ? 0 : 0xFF000000u);
    return image;
}

} // namespace velmio::test
