#include "engine/codec/DecodedScreen.h"

#include <cstring>

namespace velmio {

void DecodedScreen::onScreenSize(int width, int height) {
    picture.setSize(width, height);
    picture.fill(0);
}

void DecodedScreen::drawBox(const VideoFrame& box, int x, int y, int w, int h) {
    ++boxesDrawn;
    if (w > box.width)
        w = box.width;
    if (h > box.height)
        h = box.height;
    if (x < 0 || y < 0 || x >= picture.width || y >= picture.height)
        return;
    if (w > picture.width - x)
        w = picture.width - x;
    if (h > picture.height - y)
        h = picture.height - y;
    if (w <= 0 || h <= 0)
        return;
    uint32_t* to = picture.pixels.data + static_cast<int64_t>(y) * picture.width + x;
    const uint32_t* from = box.pixels.data;
    if (w == 16) {
        // A whole box row: a copy of known size, which the compiler makes a few vector moves
        // instead of a library call per row.
        for (int row = 0; row < h; ++row, to += picture.width, from += box.width)
            std::memcpy(to, from, 16 * sizeof(uint32_t));
        return;
    }
    for (int row = 0; row < h; ++row, to += picture.width, from += box.width)
        std::memcpy(to, from, static_cast<size_t>(w) * sizeof(uint32_t));
}

} // namespace velmio
