#include "app/core/curtain/WelcomeInfo.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>

using namespace velmio;

namespace {

constexpr uint32_t Picture = 0xFF102030u;

class WelcomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(imageFile.open());
        welcome.setImageFile(imageFile.fileName());
        frame.setSize(640, 120);
    }

    // A picture of imageWidth x imageHeight whose pixels tell their position.
    bool load(const QString&, VideoFrame& out) {
        out.setSize(imageWidth, imageHeight);
        for (int y = 0; y < imageHeight; ++y)
            for (int x = 0; x < imageWidth; ++x)
                out.pixels[y * imageWidth + x] = Picture + static_cast<uint32_t>(y * 1000 + x);
        return true;
    }

    int dots() const {
        int n = 0;
        while (5 + 6 * n < frame.width && frame.pixels[5 * frame.width + 5 + 6 * n] == WelcomeInfo::DotColor)
            ++n;
        return n;
    }

    uint32_t at(int x, int y) const { return frame.pixels[y * frame.width + x]; }

    int64_t now = 1'700'000'000;
    int imageWidth = 20;
    int imageHeight = 10;
    QTemporaryFile imageFile;
    WelcomeInfo welcome{[this] { return now; },
                        [this](const QString& path, VideoFrame& out) { return load(path, out); }};
    VideoFrame frame;
};

} // namespace

TEST_F(WelcomeTest, TenDotsFallOneASecondThenThePictureGoes) {
    welcome.setShowSeconds(10);
    welcome.start();
    for (int second = 0; second < 10; ++second) {
        frame.fill(0);
        ASSERT_TRUE(welcome.apply(frame, true)) << second;
        EXPECT_EQ(dots(), 10 - second) << second;
        EXPECT_EQ(at(frame.width / 2, frame.height / 2), Picture + 5 * 1000 + 10); // centred
        EXPECT_EQ(at(0, frame.height - 1), WelcomeInfo::Background);
        ++now;
    }
    frame.fill(0);
    EXPECT_FALSE(welcome.apply(frame, true));
    EXPECT_FALSE(welcome.isActive());
    EXPECT_EQ(at(0, 0), 0u); // left as captured
}

TEST_F(WelcomeTest, AtMostAHundredDots) {
    welcome.setShowSeconds(250);
    welcome.start();
    ASSERT_TRUE(welcome.apply(frame, true));
    EXPECT_EQ(dots(), WelcomeInfo::MaxDots);
    now += 160;
    ASSERT_TRUE(welcome.apply(frame, true));
    EXPECT_EQ(dots(), 90);
}

TEST_F(WelcomeTest, NoCountdownWhileThePresenterIsAlone) {
    welcome.setShowSeconds(10);
    welcome.start();
    now += 1000;
    ASSERT_TRUE(welcome.apply(frame, false));
    EXPECT_EQ(dots(), 0);
    EXPECT_TRUE(welcome.isActive());
    ASSERT_TRUE(welcome.apply(frame, true)); // the first viewer starts the timer
    EXPECT_EQ(dots(), 10);
}

TEST_F(WelcomeTest, APictureLargerThanTheFrameIsClippedAroundItsCentre) {
    imageWidth = 1000;
    imageHeight = 300;
    welcome.setShowSeconds(0);
    welcome.start();
    ASSERT_TRUE(welcome.apply(frame, false));
    // x offset (640 - 1000) / 2 = -180, y offset (120 - 300) / 2 = -90.
    EXPECT_EQ(at(0, 0), Picture + 90 * 1000 + 180);
    EXPECT_EQ(at(639, 119), Picture + 209 * 1000 + 819);
    // Show seconds 0 ends the phase with the first frame that has a viewer.
    EXPECT_FALSE(welcome.apply(frame, true));
    EXPECT_FALSE(welcome.isActive());
}

TEST_F(WelcomeTest, APictureThatDoesNotLoadLeavesFramesAlone) {
    welcome.setImageFile(QStringLiteral("/nonexistent/welcome.png"));
    welcome.setShowSeconds(2);
    welcome.start();
    frame.fill(7);
    EXPECT_FALSE(welcome.apply(frame, true));
    EXPECT_EQ(at(3, 3), 7u);
    EXPECT_TRUE(welcome.isActive());
    now += 2;
    welcome.apply(frame, true);
    EXPECT_FALSE(welcome.isActive());
}
