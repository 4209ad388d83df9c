// End to end with the X11 capturer: a private Xvfb (started by the test) shows windows with
// known pictures; the presenter engine captures that display through the X11 grabber and
// sends it through the local test service to the viewer engine, whose offscreen window must
// then hold exactly what the display shows, also after the display changes.

#include "ViewerE2eSupport.h"
#include "XvfbProcess.h"

#include "engine/presenter/DesktopMonitor.h"
#include "platform/x11/X11MonitorSource.h"
#include "platform/x11/X11ScreenGrabber.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

// Last: Xlib's macros (None, Bool) would clash with the headers above.
#include "tests/support/X11TestDisplay.h"

extern char** environ;

using namespace velmio;
using namespace velmio::test;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

uint32_t bars(int x, int y) {
    static const uint32_t colours[] = {0x1E3C5A, 0xF0E6D2, 0x8A2BE2, 0x10A010, 0xC03030, 0xFFFF00};
    return colours[(x / 40 + y / 32) % 6];
}

VideoFrame pictureOf(const std::function<uint32_t(int, int)>& screen) {
    VideoFrame frame;
    frame.setSize(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            frame.pixels[y * kWidth + x] = screen(x, y);
    return frame;
}

class ViewerX11E2e : public ViewerE2eFixture {
protected:
    void SetUp() override {
        xvfb = std::make_unique<XvfbProcess>(kWidth, kHeight);
        if (!xvfb->isUp())
            GTEST_SKIP() << "Xvfb could not be started";
        // The test's own connection and the platform's find the private server here.
        ::setenv("DISPLAY", xvfb->name().c_str(), 1);
        display = std::make_unique<X11TestDisplay>();
        ASSERT_NE(display->display, nullptr);
        display->makeWindow(0, 0, kWidth, kHeight, bars);
        grabber = std::make_unique<X11ScreenGrabber>(nullptr, xvfb->name().c_str());
        monitors = std::make_unique<X11MonitorSource>(nullptr, xvfb->name().c_str());
        desktop = std::make_unique<DesktopMonitor>(*grabber, *monitors);
        desktop->startCaptureTimer();
        startSession(*desktop);
    }
    void TearDown() override {
        ViewerE2eFixture::TearDown();
        if (desktop)
            desktop->stopCaptureTimer();
        desktop.reset();
        monitors.reset();
        grabber.reset();
        display.reset();
        xvfb.reset();
    }

    std::unique_ptr<XvfbProcess> xvfb;
    std::unique_ptr<X11TestDisplay> display;
    std::unique_ptr<X11ScreenGrabber> grabber;
    std::unique_ptr<X11MonitorSource> monitors;
    std::unique_ptr<DesktopMonitor> desktop;
};

} // namespace

TEST_F(ViewerX11E2e, TheWindowHoldsWhatTheXDisplayShows) {
    ASSERT_TRUE(shows(pictureOf(bars)));

    // A window opens on the presenter's display: the viewer follows.
    auto dialog = [](int x, int y) { return (x + y) % 7 == 0 ? 0x202020u : 0xFAFAFAu; };
    display->makeWindow(100, 80, 200, 120, dialog);
    VideoFrame changed = pictureOf(
        [&](int x, int y) { return x >= 100 && x < 300 && y >= 80 && y < 200 ? dialog(x - 100, y - 80) : bars(x, y); });
    ASSERT_TRUE(shows(changed));
    EXPECT_EQ(window->pictureSize(), QSize(kWidth, kHeight));
}
