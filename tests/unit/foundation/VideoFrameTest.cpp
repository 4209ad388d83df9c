#include "foundation/pixels/VideoFrame.h"

#include "foundation/pixels/PixelOps.h"
#include "tests/support/SeededRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace velmio;

namespace {

using Pixels = std::vector<uint32_t>;

// Random colours with a zero top byte.
Pixels randomFrameImage(int width, int height, uint32_t seed) {
    Pixels p = test::randomPixels(static_cast<size_t>(width) * height, seed);
    for (uint32_t& v : p)
        v &= 0xffffff;
    return p;
}

Pixels frameContents(const VideoFrame& frame) { return Pixels(frame.pixels.begin(), frame.pixels.end()); }

} // namespace

TEST(VideoFrame, NewFrameIsEmpty) {
    VideoFrame frame;
    EXPECT_EQ(frame.width, 0);
    EXPECT_EQ(frame.height, 0);
    EXPECT_EQ(frame.pixels.data, nullptr);
    EXPECT_EQ(frame.scratch.data, nullptr);
}

TEST(VideoFrame, SetSizeClearsAndKeepsStorage) {
    VideoFrame frame;
    frame.setSize(4, 3);
    EXPECT_EQ(frameContents(frame), Pixels(12, 0));
    frame.fill(0x123456);
    EXPECT_EQ(frameContents(frame), Pixels(12, 0x123456));

    frame.setSize(4, 3); // unchanged: no effect
    frame.setSize(-1, 5);
    frame.setSize(5, -1);
    EXPECT_EQ(frame.width, 4);
    EXPECT_EQ(frame.height, 3);
    EXPECT_EQ(frameContents(frame), Pixels(12, 0x123456));

    uint32_t* storage = frame.pixels.data;
    frame.setSize(2, 2);
    EXPECT_EQ(frameContents(frame), Pixels(4, 0));
    EXPECT_EQ(frame.pixels.data, storage);
}

TEST(VideoFrame, SetPixelsCopiesAndTakesTheSize) {
    VideoFrame frame;
    Pixels image = randomFrameImage(5, 2, 1);
    frame.setPixels(image.data(), 5, 2);
    EXPECT_EQ(frame.width, 5);
    EXPECT_EQ(frame.height, 2);
    EXPECT_EQ(frameContents(frame), image);

    frame.setPixels(nullptr, 3, 3);
    frame.setPixels(image.data(), -1, 2);
    EXPECT_EQ(frame.width, 5);
    EXPECT_EQ(frameContents(frame), image);
}

TEST(VideoFrame, SizesBeyondIntRangeThrowAndLeaveTheFrame) {
    VideoFrame frame;
    Pixels image = randomFrameImage(3, 3, 2);
    frame.setPixels(image.data(), 3, 3);
    EXPECT_THROW(frame.setSize(65536, 65536), MemoryException);
    EXPECT_THROW(frame.setPixels(image.data(), 46341, 46341), MemoryException);
    EXPECT_THROW(frame.resize(INT_MAX, 2), MemoryException);
    EXPECT_EQ(frame.width, 3);
    EXPECT_EQ(frame.height, 3);
    EXPECT_EQ(frameContents(frame), image);
}

// resize picks the method by the ratio; each result must equal a direct call of the
// expected scaler. Odd shapes that are not an exact half in both directions go to the
// general scalers and must stay inside the destination.
TEST(VideoFrame, ResizeChoosesTheScalerByRatio) {
    using Scaler = void (*)(const Pixels&, int, int, Pixels&, int, int);
    const Scaler half = [](const Pixels& s, int sw, int sh, Pixels& d, int, int) {
        downscaleHalf(d.data(), s.data(), sw, sh);
    };
    const Scaler bilinear = [](const Pixels& s, int sw, int sh, Pixels& d, int w, int h) {
        bilinearScale(s.data(), sw, sh, d.data(), w, h);
    };
    const Scaler area = [](const Pixels& s, int sw, int sh, Pixels& d, int w, int h) {
        areaAverageScale(s.data(), sw, sh, d.data(), w, h);
    };
    const struct {
        int sw, sh, w, h;
        Scaler expected;
    } cases[] = {
        {800, 600, 400, 300, half},      {800, 600, 500, 375, bilinear}, {800, 600, 300, 225, area},
        {800, 600, 1000, 750, bilinear}, {800, 600, 400, 200, area},     {799, 600, 400, 300, area},
        {799, 601, 399, 300, half},      {800, 600, 400, 900, area},     {800, 600, 800, 300, bilinear},
        {1, 600, 5, 300, bilinear},      {600, 1, 300, 1, area},         {600, 1, 100, 3, area},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " -> " << c.w << "x" << c.h);
        Pixels source = randomFrameImage(c.sw, c.sh, 9);
        Pixels expected(static_cast<size_t>(c.w) * c.h);
        c.expected(source, c.sw, c.sh, expected, c.w, c.h);

        VideoFrame frame;
        frame.setPixels(source.data(), c.sw, c.sh);
        frame.resize(c.w, c.h);
        EXPECT_EQ(frame.width, c.w);
        EXPECT_EQ(frame.height, c.h);
        EXPECT_EQ(frameContents(frame), expected);
    }
}

TEST(VideoFrame, ResizeEdgeCases) {
    VideoFrame frame;
    frame.resize(3, 2); // empty frame: black frame of that size
    EXPECT_EQ(frame.width, 3);
    EXPECT_EQ(frameContents(frame), Pixels(6, 0));

    Pixels image = randomFrameImage(3, 2, 4);
    frame.setPixels(image.data(), 3, 2);
    frame.resize(3, 2);
    frame.resize(0, 5);
    frame.scale(-1, 5);
    EXPECT_EQ(frame.width, 3);
    EXPECT_EQ(frame.height, 2);
    EXPECT_EQ(frameContents(frame), image);

    frame.scale(6, 4); // scale is resize under its user-facing name
    EXPECT_EQ(frame.width, 6);
    EXPECT_EQ(frame.height, 4);
}

// A frame that is refilled and scaled at the same sizes again and again stops allocating.
TEST(VideoFrame, RepeatedScalingKeepsItsArrays) {
    Pixels image = randomFrameImage(64, 48, 8);
    VideoFrame frame;
    std::set<uint32_t*> first;
    for (int round = 0; round < 4; ++round) {
        frame.setPixels(image.data(), 64, 48);
        frame.scale(32, 24);
        frame.scale(40, 30);
        std::set<uint32_t*> storage{frame.pixels.data, frame.scratch.data};
        if (round == 0)
            first = storage;
        EXPECT_EQ(storage, first) << "round " << round;
    }
}
