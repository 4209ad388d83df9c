#include "engine/viewer/PictureBuffer.h"

#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace velmio {
namespace {

TEST(PictureBuffer, BoxesAreClippedToTheBitmap) {
    struct Case {
        int x, y, w, h;
    };
    // Inside, over each edge, over a corner, wholly outside, and a size larger than the box.
    const Case cases[] = {{8, 8, 16, 16},     {-5, 4, 16, 16},  {4, -7, 16, 16}, {40, 4, 16, 16},  {4, 20, 16, 16},
                          {-10, -10, 16, 16}, {40, 20, 16, 16}, {48, 8, 16, 16}, {-16, 0, 16, 16}, {10, 10, 30, 30}};
    VideoFrame box;
    box.setSize(16, 16);
    for (int i = 0; i < 256; ++i)
        box.pixels[i] = 0xFF000000u | static_cast<uint32_t>(i);
    for (const Case& c : cases) {
        PictureBuffer picture;
        picture.setScreenSize(48, 32);
        picture.drawBox(box, c.x, c.y, c.w, c.h);
        VideoFrame got = picture.copy();
        int w = std::min(c.w, 16), h = std::min(c.h, 16);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 48; ++x) {
                bool covered = x >= c.x && x < c.x + w && y >= c.y && y < c.y + h;
                uint32_t expected = covered ? box.pixels[(y - c.y) * 16 + (x - c.x)] : PictureBuffer::kBlack;
                ASSERT_EQ(got.pixels[y * 48 + x], expected)
                    << "box at " << c.x << "," << c.y << " pixel " << x << "," << y;
            }
    }
}

// What changed since the GUI thread last asked: the drawn boxes (clipped), or all of the
// bitmap after a new size or a fill.
TEST(PictureBuffer, TheDirtyAreaCoversWhatChanged) {
    PictureBuffer picture;
    EXPECT_TRUE(picture.takeDirty().isEmpty());
    picture.setScreenSize(100, 50);
    EXPECT_EQ(picture.takeDirty(), QRect(0, 0, 100, 50));
    EXPECT_TRUE(picture.takeDirty().isEmpty());
    VideoFrame box;
    box.setSize(16, 16);
    box.fill(0xFF00FF00u);
    picture.drawBox(box, 16, 0, 16, 16);
    picture.drawBox(box, 90, 40, 16, 16); // clipped to 10 x 10
    picture.drawBox(box, 200, 0, 16, 16); // outside: nothing
    EXPECT_EQ(picture.takeDirty(), QRect(16, 0, 84, 50));
    picture.fill(0xFF000000u);
    EXPECT_EQ(picture.takeDirty(), QRect(0, 0, 100, 50));
    picture.clear();
    EXPECT_TRUE(picture.takeDirty().isEmpty());
}

TEST(PictureBuffer, ANewSizeIsBlackAndTheGuiCopyFollowsTheBitmap) {
    PictureBuffer picture;
    QImage image;
    picture.copyTo(image);
    EXPECT_TRUE(image.isNull());

    picture.fill(0xFF123456u); // no bitmap yet: nothing to fill
    picture.setScreenSize(4, 3);
    EXPECT_TRUE(picture.isChanged());
    EXPECT_EQ(picture.size(), QSize(4, 3));
    picture.copyTo(image);
    EXPECT_FALSE(picture.isChanged());
    ASSERT_EQ(image.size(), QSize(4, 3));
    EXPECT_EQ(image.pixel(3, 2), PictureBuffer::kBlack);

    VideoFrame box;
    box.setSize(16, 16);
    box.fill(0xFF00FF00u);
    picture.drawBox(box, 2, 1, 16, 16);
    EXPECT_TRUE(picture.isChanged());
    picture.copyTo(image);
    EXPECT_EQ(image.pixel(1, 1), PictureBuffer::kBlack);
    EXPECT_EQ(image.pixel(3, 2), 0xFF00FF00u);

    // The same size again blanks the picture too.
    picture.setScreenSize(4, 3);
    picture.copyTo(image);
    EXPECT_EQ(image.pixel(3, 2), PictureBuffer::kBlack);

    picture.clear();
    EXPECT_TRUE(picture.size().isEmpty());
    picture.copyTo(image);
    EXPECT_TRUE(image.isNull());
}

// A screen that shrinks gives back the larger one's storage (a presenter's one huge header
// must not hold a gigabyte for the rest of the session); a small change keeps it.
TEST(PictureBuffer, AShrinkingScreenGivesItsStorageBack) {
    struct Step {
        int width, height;
        int64_t mostHeld;
    };
    const Step steps[] = {{4096, 4096, 4096LL * 4096 * 2},
                          {1024, 768, 1024LL * 768 * 2},
                          {1000, 760, 1024LL * 768 * 2},
                          {4096, 4096, 4096LL * 4096 * 2},
                          {0, 0, 0},
                          {64, 48, 64LL * 48 * 2}};
    PictureBuffer picture;
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.width) + " x " + std::to_string(step.height));
        if (step.width == 0)
            picture.clear();
        else
            picture.setScreenSize(step.width, step.height);
        EXPECT_EQ(picture.size(), QSize(step.width, step.height));
        EXPECT_GE(picture.heldPixels(), static_cast<int64_t>(step.width) * step.height);
        EXPECT_LE(picture.heldPixels(), step.mostHeld);
    }
    // What is kept is still the whole picture, black.
    VideoFrame got = picture.copy();
    ASSERT_EQ(64 * 48, got.pixels.count);
    EXPECT_EQ(PictureBuffer::kBlack, got.pixels[64 * 48 - 1]);
}

} // namespace
} // namespace velmio

namespace velmio {
namespace {

// The drawing thread holds the lock from its first box until endBoxes; a paint on another
// thread meanwhile gets in at the next box, sees what was drawn before it, and the boxes go
// on after it. The drawing thread's own calls never wait for itself.
TEST(PictureBuffer, APaintGetsInBetweenTheBoxesOfADecode) {
    PictureBuffer picture;
    picture.setScreenSize(64, 16);
    VideoFrame red, blue;
    red.setSize(16, 16);
    red.fill(0xFFFF0000u);
    blue.setSize(16, 16);
    blue.fill(0xFF0000FFu);
    std::atomic<bool> firstDrawn{false};
    std::atomic<bool> painted{false};
    int boxesAfter = 0;
    std::thread decoder([&] {
        picture.drawBox(red, 0, 0, 16, 16);
        EXPECT_EQ(picture.takeDirty(), QRect(0, 0, 64, 16)); // its own call, under its hold
        firstDrawn.store(true);
        while (!painted.load()) {
            picture.drawBox(blue, 16, 0, 16, 16);
            ++boxesAfter;
        }
        picture.endBoxes();
    });
    if (!test::waitUntil([&] { return firstDrawn.load(); }, test::kPatience, test::EventLoop::Still)) {
        painted.store(true);
        decoder.join();
        FAIL() << "the drawing thread never drew its first box";
    }
    VideoFrame seen = picture.copy(); // waits for the next box, not for endBoxes
    painted.store(true);
    decoder.join();
    EXPECT_EQ(0xFFFF0000u, seen.pixels[0]);
    EXPECT_GE(boxesAfter, 1);
    EXPECT_EQ(0xFF0000FFu, picture.copy().pixels[16]); // the boxes went on
    EXPECT_EQ(picture.takeDirty(), QRect(16, 0, 16, 16));
}

} // namespace
} // namespace velmio
