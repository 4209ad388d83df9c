#include <gtest/gtest.h> // first: Xlib's macros clash with gtest's names

#include "engine/presenter/DesktopMonitor.h"
#include "platform/x11/X11MonitorSource.h"
#include "platform/x11/X11ScreenGrabber.h"

#include "tests/support/X11TestDisplay.h"

using namespace velmio;
using velmio::test::X11TestDisplay;

namespace {

uint32_t pattern(int x, int y) {
    return static_cast<uint32_t>((x * 37) & 0xFF) << 16 | static_cast<uint32_t>((y * 91) & 0xFF) << 8 |
           static_cast<uint32_t>((x ^ y) & 0xFF);
}

} // namespace

class X11Capture : public ::testing::TestWithParam<bool> {};

TEST_P(X11Capture, PatternOfATestWindowIsCapturedBitExact) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    Window w = x.makeWindow(100, 60, 67, 45, pattern);

    X11ScreenGrabber grabber(nullptr, nullptr, GetParam());
    ASSERT_TRUE(grabber.isOpen());
    VideoFrame frame;
    for (int round = 0; round < 2; ++round) { // the second round reuses the segment
        ASSERT_TRUE(grabber.grab(Rect::fromSize(100, 60, 67, 45), frame));
        ASSERT_EQ(frame.width, 67);
        ASSERT_EQ(frame.height, 45);
        int bad = 0;
        for (int y = 0; y < 45; ++y)
            for (int xx = 0; xx < 67; ++xx)
                bad += frame.pixels.data[y * 67 + xx] != (0xFF000000u | pattern(xx, y));
        EXPECT_EQ(bad, 0) << "round " << round;
    }
    EXPECT_EQ(grabber.usesSharedMemory(), GetParam());
    XDestroyWindow(x.display, w);
}

TEST_P(X11Capture, AreaBeyondTheScreenIsBlack) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    Window w = x.makeWindow(0, 0, 20, 20, pattern);
    X11ScreenGrabber grabber(nullptr, nullptr, GetParam());
    VideoFrame frame;
    ASSERT_TRUE(grabber.grab(Rect::fromSize(-10, -5, 30, 25), frame));
    ASSERT_EQ(frame.width, 30);
    for (int y = 0; y < 25; ++y)
        for (int xx = 0; xx < 30; ++xx) {
            uint32_t want = (xx < 10 || y < 5) ? 0xFF000000u : 0xFF000000u | pattern(xx - 10, y - 5);
            ASSERT_EQ(frame.pixels.data[y * 30 + xx], want) << xx << ", " << y;
        }
    XDestroyWindow(x.display, w);
}

TEST_P(X11Capture, GrabChangesNamesTheRowsThatChanged) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    Window w = x.makeWindow(100, 60, 67, 45, pattern);
    X11ScreenGrabber grabber(nullptr, nullptr, GetParam());
    const Rect area = Rect::fromSize(90, 50, 90, 70);
    VideoFrame frame;
    Array<Rect> changed;
    // A new frame: all of it.
    ASSERT_TRUE(grabber.grabChanges(area, frame, changed));
    ASSERT_EQ(changed.count, 1);
    EXPECT_EQ(changed[0], Rect::fromSize(0, 0, 90, 70));
    // The same picture again: nothing, and the frame still holds it.
    ASSERT_TRUE(grabber.grabChanges(area, frame, changed));
    EXPECT_EQ(changed.count, 0);
    EXPECT_EQ(frame.pixels.data[(60 - 50) * 90 + (100 - 90)], 0xFF000000u | pattern(0, 0));

    // A small window over rows 20 to 27 of the area: one full-width band of those rows.
    Window small = x.makeWindow(150, 70, 5, 8, [](int, int) { return 0x00FF0000u; });
    ASSERT_TRUE(grabber.grabChanges(area, frame, changed));
    ASSERT_EQ(changed.count, 1);
    EXPECT_EQ(changed[0], (Rect{0, 20, 89, 27}));
    EXPECT_EQ(frame.pixels.data[20 * 90 + 60], 0xFFFF0000u);
    // Gone again: the same band, and the picture is the pattern once more.
    XDestroyWindow(x.display, small);
    XSync(x.display, False);
    ASSERT_TRUE(grabber.grabChanges(area, frame, changed));
    ASSERT_EQ(changed.count, 1);
    EXPECT_EQ(changed[0], (Rect{0, 20, 89, 27}));
    EXPECT_EQ(frame.pixels.data[20 * 90 + 60], 0xFF000000u | pattern(50, 10));

    // Drawing into a window that stays: the rows drawn on.
    GC gc = XCreateGC(x.display, w, 0, nullptr);
    XSetForeground(x.display, gc, 0x0000FF);
    XFillRectangle(x.display, w, gc, 3, 30, 4, 2);
    XFreeGC(x.display, gc);
    XSync(x.display, False);
    ASSERT_TRUE(grabber.grabChanges(area, frame, changed));
    ASSERT_EQ(changed.count, 1);
    EXPECT_EQ(changed[0], (Rect{0, 40, 89, 41}));
    EXPECT_EQ(frame.pixels.data[40 * 90 + 13], 0xFF0000FFu);

    // Another frame: all of it, whatever the first frame held.
    VideoFrame other;
    ASSERT_TRUE(grabber.grabChanges(area, other, changed));
    ASSERT_EQ(changed.count, 1);
    EXPECT_EQ(changed[0], Rect::fromSize(0, 0, 90, 70));
    EXPECT_EQ(other.pixels.data[20 * 90 + 60], 0xFF000000u | pattern(50, 10));
    EXPECT_EQ(other.pixels.data[40 * 90 + 13], 0xFF0000FFu);
    XDestroyWindow(x.display, w);
}

INSTANTIATE_TEST_SUITE_P(SharedMemoryAndPlain, X11Capture, ::testing::Values(true, false));

TEST(X11Monitors, XvfbScreenIsOneMonitorAndTheDesktopMonitorCapturesIt) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    X11MonitorSource monitors;
    Array<MonitorGeometry> list;
    monitors.listMonitors(list);
    ASSERT_GE(list.count, 1);
    Rect desktop = monitors.desktopBounds();
    EXPECT_EQ(desktop, Rect::fromSize(0, 0, DisplayWidth(x.display, 0), DisplayHeight(x.display, 0)));
    EXPECT_TRUE(desktop.contains(list[0].geometry));

    Window w = x.makeWindow(10, 10, 30, 30, pattern);
    X11ScreenGrabber grabber;
    DesktopMonitor desktopMonitor(grabber, monitors);
    EXPECT_TRUE(desktopMonitor.checkResolutionChange());
    VideoFrame* frame = desktopMonitor.capture(nullptr, 100);
    EXPECT_FALSE(desktopMonitor.captureFailed());
    Rect area = desktopMonitor.sharedArea();
    ASSERT_EQ(frame->width, area.width());
    int fx = 10 - area.left + 5, fy = 10 - area.top + 7;
    EXPECT_EQ(frame->pixels.data[fy * frame->width + fx], 0xFF000000u | pattern(5, 7));
    XDestroyWindow(x.display, w);
}
