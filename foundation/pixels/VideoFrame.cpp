#include "foundation/pixels/VideoFrame.h"

#include "foundation/pixels/PixelOps.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace velmio {

namespace {

// width * height as an array count; throws when it does not fit.
int checkedCount(int width, int height) {
    int64_t n = static_cast<int64_t>(width) * height;
    if (n > INT_MAX)
        throw MemoryException();
    return static_cast<int>(n);
}

} // namespace

VideoFrame::VideoFrame() = default;

VideoFrame::~VideoFrame() = default;

void VideoFrame::setSize(int newWidth, int newHeight) {
    if (newWidth < 0 || newHeight < 0 || (newWidth == width && newHeight == height))
        return;
    pixels.setCount(checkedCount(newWidth, newHeight));
    width = newWidth;
    height = newHeight;
    std::fill(pixels.begin(), pixels.end(), 0u);
}

void VideoFrame::fill(uint32_t colour) { std::fill(pixels.begin(), pixels.end(), colour); }

void VideoFrame::setPixels(const uint32_t* source, int newWidth, int newHeight) {
    if (!source || newWidth < 0 || newHeight < 0)
        return;
    int n = checkedCount(newWidth, newHeight);
    pixels.setCount(n);
    width = newWidth;
    height = newHeight;
    if (n > 0)
        std::memmove(pixels.data, source, static_cast<size_t>(n) * sizeof(uint32_t));
}

void VideoFrame::resize(int newWidth, int newHeight) {
    if (newWidth <= 0 || newHeight <= 0 || (newWidth == width && newHeight == height))
        return;
    int n = checkedCount(newWidth, newHeight);
    if (pixels.count == 0 || width <= 0 || height <= 0) {
        setSize(newWidth, newHeight);
        return;
    }
    scratch.setCount(n);
    scalePixels(pixels.data, width, height, scratch.data, newWidth, newHeight);
    // The result becomes the pixels; the old pixel storage is the next call's work area.
    std::swap(pixels, scratch);
    width = newWidth;
    height = newHeight;
}

} // namespace velmio
