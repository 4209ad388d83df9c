#include "app/widgets/FrameImage.h"

#include "foundation/pixels/VideoFrame.h"

#include <QImage>

#include <cstdint>

namespace velmio {

void loadFrameImage(VideoFrame& frame, const QImage& image) {
    QImage converted;
    const QImage* rgb = &image;
    if (!image.isNull() && image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32) {
        converted = image.convertToFormat(QImage::Format_ARGB32);
        rgb = &converted;
    }
    if (rgb->isNull()) {
        frame.setSize(0, 0);
        return;
    }
    int w = rgb->width(), h = rgb->height();
    frame.setSize(w, h);
    // Both formats are 0xAARRGGBB words with unpremultiplied colour: dropping the alpha
    // byte leaves the colour.
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const uint32_t*>(rgb->constScanLine(y));
        uint32_t* out = frame.pixels.data + static_cast<size_t>(y) * w;
        for (int x = 0; x < w; ++x)
            out[x] = line[x] & 0x00ffffff;
    }
}

} // namespace velmio
