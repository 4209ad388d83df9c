#include "app/widgets/FrameImage.h"

#include "foundation/pixels/VideoFrame.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <vector>

using namespace velmio;

namespace {

using Pixels = std::vector<uint32_t>;

Pixels contents(const VideoFrame& frame) { return Pixels(frame.pixels.begin(), frame.pixels.end()); }

} // namespace

TEST(FrameImage, LoadImageConvertsEveryFormat) {
    QImage rgb(3, 2, QImage::Format_RGB888);
    rgb.fill(QColor(0x12, 0x34, 0x56));
    rgb.setPixelColor(2, 1, QColor(0xff, 0x00, 0x80));
    QImage argb(3, 2, QImage::Format_ARGB32);
    argb.fill(QColor(0x12, 0x34, 0x56, 0x80));
    argb.setPixelColor(2, 1, QColor(0xff, 0x00, 0x80, 0xff));
    QImage premultiplied = argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QImage rgb32 = rgb.convertToFormat(QImage::Format_RGB32);
    // A view with padded lines.
    std::vector<uchar> padded(2 * 16, 0);
    QImage strided(padded.data(), 3, 2, 16, QImage::Format_RGB32);
    strided.fill(QColor(0x12, 0x34, 0x56));
    strided.setPixelColor(2, 1, QColor(0xff, 0x00, 0x80));

    const Pixels expected{0x123456, 0x123456, 0x123456, 0x123456, 0x123456, 0xff0080};
    for (const QImage* image : {&rgb, &argb, &rgb32, &strided}) {
        VideoFrame frame;
        loadFrameImage(frame, *image);
        EXPECT_EQ(frame.width, 3);
        EXPECT_EQ(frame.height, 2);
        EXPECT_EQ(contents(frame), expected) << image->format();
    }
    // Premultiplying at alpha 0x80 rounds the colour; the opaque pixel is exact and the top
    // byte is 0 everywhere.
    VideoFrame frame;
    loadFrameImage(frame, premultiplied);
    ASSERT_EQ(frame.pixels.count, 6);
    EXPECT_EQ(frame.pixels[5], 0xff0080u);
    for (uint32_t p : frame.pixels)
        EXPECT_EQ(p >> 24, 0u);
}

TEST(FrameImage, LoadNullImageEmptiesTheFrame) {
    VideoFrame frame;
    frame.setSize(4, 4);
    loadFrameImage(frame, QImage());
    EXPECT_EQ(frame.width, 0);
    EXPECT_EQ(frame.height, 0);
    EXPECT_EQ(frame.pixels.count, 0);
}
