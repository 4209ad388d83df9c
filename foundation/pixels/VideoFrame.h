#pragma once
// VideoFrame: one screen image of 32-bit 0x00RRGGBB pixels, rows top first, no padding.
//
// Owners read width, height and pixels directly; pixels.count is width * height. A frame
// keeps its storage between calls: a frame of unchanged or smaller size never touches the
// heap. One thread uses a frame at a time (no internal locking). Every operation that
// sizes the frame throws MemoryException when width * height exceeds INT_MAX or the
// storage cannot grow, and then leaves the frame as it was.

#include "foundation/base/Array.h"

#include <cstdint>

namespace velmio {

class VideoFrame {
public:
    Array<uint32_t> pixels;
    Array<uint32_t> scratch; // work area of resize; its contents mean nothing between calls
    int width = 0;
    int height = 0;

    VideoFrame();
    VideoFrame(const VideoFrame&) = default;
    VideoFrame& operator=(const VideoFrame&) = default;
    virtual ~VideoFrame();

    // No effect when a dimension is negative or the size is unchanged; otherwise takes the
    // size and sets every pixel to 0.
    void setSize(int width, int height);

    void fill(uint32_t colour);

    // Copies width x height pixels from `source` (owned by the caller) and takes that size.
    // No effect for a null pointer or a negative dimension.
    void setPixels(const uint32_t* source, int width, int height);

    // Rescales the contents to width x height (see scalePixels for the method). No effect
    // unless both are positive and differ from the current size. An empty frame becomes a
    // black frame of that size. The pixel storage may be exchanged with scratch, so
    // pointers into pixels taken before the call are invalid after it.
    void resize(int width, int height);
    void scale(int width, int height) { resize(width, height); }
};

} // namespace velmio
