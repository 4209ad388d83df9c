#pragma once
// The scripted program's pictures as files: a frame of 0x00RRGGBB pixels as an opaque
// QImage. Any thread.

#include "foundation/pixels/VideoFrame.h"

#include <QImage>

namespace velmio::scripted {

inline QImage imageOf(const VideoFrame& frame) {
    QImage image(frame.width, frame.height, QImage::Format_RGB32);
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            image.setPixel(x, y, 0xff000000u | frame.pixels[y * frame.width + x]);
    return image;
}

} // namespace velmio::scripted
