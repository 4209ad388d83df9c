// The screen grows and shrinks while the platform's connections stay open, as a laptop's
// does when it is docked or a projector is plugged in: on an Xvnc of its own, resized
// through RandR, the grabber, the monitor list, the window list and the presenter's screen
// source see the size the screen has now, and a picture in its bottom-right corner is
// captured as it is drawn.

#include <gtest/gtest.h> // first: Xlib's macros clash with gtest's names

#include "engine/presenter/DesktopMonitor.h"
#include "platform/x11/X11MonitorSource.h"
#include "platform/x11/X11ScreenGrabber.h"
#include "platform/x11/X11WindowSource.h"

#include "tests/support/X11TestDisplay.h"
#include "tests/support/XvncProcess.h"

using namespace velmio;
using namespace velmio::test;

namespace {

uint32_t cornerPicture(int x, int y) {
    return static_cast<uint32_t>((x * 53) & 0xFF) << 16 | static_cast<uint32_t>((y * 29) & 0xFF) << 8 |
           static_cast<uint32_t>(0x40 | ((x + y) & 0x3F));
}

// Pixels of the frame's part at corner (frame coordinates) that are not cornerPicture.
int wrongPixels(const VideoFrame& frame, const Rect& corner) {
    int wrong = 0;
    for (int y = corner.top; y <= corner.bottom; ++y)
        for (int x = corner.left; x <= corner.right; ++x)
            wrong += frame.pixels.data[static_cast<size_t>(y) * frame.width + x] !=
                     (0xFF000000u | cornerPicture(x - corner.left, y - corner.top));
    return wrong;
}

Rect desktopEntry(const Array<WindowInfo>& list) {
    for (const WindowInfo& w : list)
        if (w.role == WindowRole::Desktop)
            return w.bounds();
    return Rect{};
}

} // namespace

TEST(X11ScreenResize, CaptureMonitorsAndWindowsFollowTheScreenAsItGrowsAndShrinks) {
    if (!XvncProcess::isInstalled())
        GTEST_SKIP() << XvncProcess::kMissing;
    XvncProcess server(1024, 768);
    ASSERT_TRUE(server.isUp()) << "Xvnc did not start";
    X11TestDisplay x(server.name().c_str());
    ASSERT_NE(x.display, nullptr);

    // Every connection opened at the first size, as the program's are when it starts.
    const char* name = server.name().c_str();
    X11ScreenGrabber shared(nullptr, name, true);
    X11ScreenGrabber plain(nullptr, name, false);
    X11MonitorSource monitors(nullptr, name);
    X11WindowSource windows(nullptr, name);
    DesktopMonitor desktop(shared, monitors);
    Array<WindowInfo> list;
    ASSERT_TRUE(windows.listWindows(list)); // from now on it answers from what it follows
    EXPECT_EQ(desktopEntry(list), Rect::fromSize(0, 0, 1024, 768));
    EXPECT_TRUE(desktop.checkResolutionChange());

    struct Size {
        int width, height;
    };
    for (const Size size : {Size{1600, 1200}, Size{800, 600}}) { // grown, then smaller than at the start
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        ASSERT_TRUE(resizeScreen(x.display, size.width, size.height));
        const Rect screen = Rect::fromSize(0, 0, size.width, size.height);
        const Rect corner = Rect::fromSize(size.width - 67, size.height - 45, 67, 45);
        Window w = x.makeWindow(corner.left, corner.top, corner.width(), corner.height(), cornerPicture);

        EXPECT_EQ(monitors.desktopBounds(), screen);
        EXPECT_EQ(windows.screenBounds(), screen);
        ASSERT_TRUE(windows.listWindows(list));
        EXPECT_EQ(desktopEntry(list), screen);
        for (X11ScreenGrabber* grabber : {&shared, &plain}) {
            VideoFrame frame;
            ASSERT_TRUE(grabber->grab(screen, frame));
            ASSERT_EQ(frame.width, size.width);
            ASSERT_EQ(frame.height, size.height);
            EXPECT_EQ(wrongPixels(frame, corner), 0) << (grabber == &shared ? "shared memory" : "plain requests");
        }
        EXPECT_TRUE(desktop.checkResolutionChange());
        const VideoFrame* frame = desktop.capture(nullptr, 100);
        EXPECT_FALSE(desktop.captureFailed());
        ASSERT_EQ(frame->width, size.width);
        ASSERT_EQ(frame->height, size.height);
        EXPECT_EQ(wrongPixels(*frame, corner), 0) << "the presenter's screen source";
        XDestroyWindow(x.display, w);
        XSync(x.display, False);
    }
}
