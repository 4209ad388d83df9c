#include "engine/presenter/DesktopMonitor.h"

#include "FrameChecks.h"
#include "foundation/base/Thread.h"
#include "platform/fake/FakeScreen.h"
#include "tests/support/WaitUntil.h"

#include <QCoreApplication>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace velmio;
using velmio::test::framePixelsAre;

namespace {

constexpr uint32_t kHidden = 0xFF102030;

MonitorGeometry monitor(int x, int y, int w, int h, bool primary = false) {
    MonitorGeometry m;
    m.geometry = Rect::fromSize(x, y, w, h);
    m.primary = primary;
    return m;
}

// Three monitors: the primary at the origin, one left of it at a negative x (shorter, so
// the bounding box has a gap below it) and one to the right.
struct ThreeMonitors : ::testing::Test {
    FakeScreen screen;
    ThreeMonitors() {
        Array<MonitorGeometry> list;
        list.add(monitor(-40, 0, 40, 20));
        list.add(monitor(0, 0, 64, 48, true));
        list.add(monitor(64, 0, 32, 48));
        screen.setMonitors(list);
    }
};

} // namespace

TEST_F(ThreeMonitors, ListPutsThePrimaryFirstAndSharesOnlyIt) {
    DesktopMonitor desktop(screen, screen);
    CaptureStruct list = desktop.monitors();
    ASSERT_EQ(list.monitors.count, 3);
    EXPECT_EQ(list.selectedCount, 1);
    EXPECT_EQ(list.monitors[0].screenIndex, 1);
    EXPECT_TRUE(list.monitors[0].selected);
    EXPECT_EQ(list.monitors[1].screenIndex, 0);
    EXPECT_EQ(list.monitors[2].screenIndex, 2);
    EXPECT_EQ(desktop.selectedMonitor(), 1);

    VideoFrame* frame = desktop.capture(nullptr, 100);
    ASSERT_EQ(frame->width, 64);
    ASSERT_EQ(frame->height, 48);
    EXPECT_TRUE(framePixelsAre(*frame, [](int x, int y) { return FakeScreen::patternAt(x, y); }));
    EXPECT_EQ(desktop.sharedArea(), Rect::fromSize(0, 0, 64, 48));
}

TEST_F(ThreeMonitors, TwoOfThreeCaptureTheirBoundingBoxAndPaintEverythingElse) {
    DesktopMonitor desktop(screen, screen);
    desktop.setHiddenAreaColour(kHidden);
    desktop.onCapturingChanged(1); // primary off
    desktop.onCapturingChanged(2); // the left monitor on
    desktop.onCapturingChanged(3); // the right monitor on
    EXPECT_EQ(desktop.selectedMonitor(), -1);

    Array<Rect> list;
    VideoFrame* frame = desktop.capture(&list, 100);
    EXPECT_FALSE(desktop.captureFailed());
    EXPECT_EQ(screen.lastGrabArea(), (Rect{-40, 0, 95, 47}));
    EXPECT_EQ(desktop.sharedArea(), (Rect{-40, 0, 95, 47}));
    ASSERT_EQ(frame->width, 136);
    ASSERT_EQ(frame->height, 48);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list[0], (Rect{0, 0, 135, 47}));
    EXPECT_TRUE(framePixelsAre(*frame, [](int x, int y) {
        int dx = x - 40; // desktop coordinates
        bool shared = Rect::fromSize(-40, 0, 40, 20).contains(dx, y) || Rect::fromSize(64, 0, 32, 48).contains(dx, y);
        return shared ? FakeScreen::patternAt(dx, y) : kHidden;
    }));
}

TEST_F(ThreeMonitors, NothingSharedPaintsTheWholeDesktop) {
    DesktopMonitor desktop(screen, screen);
    desktop.setHiddenAreaColour(0x00ABCDEF); // painted opaque
    desktop.onCapturingChanged(1);
    VideoFrame* frame = desktop.capture(nullptr, 100);
    ASSERT_EQ(frame->width, 136);
    ASSERT_EQ(frame->height, 48);
    EXPECT_TRUE(framePixelsAre(*frame, [](int, int) { return 0xFFABCDEFu; }));
}

TEST_F(ThreeMonitors, TogglingOutsideTheListChangesNothing) {
    DesktopMonitor desktop(screen, screen);
    for (int n : {0, -1, 4, 1000})
        desktop.onCapturingChanged(n);
    CaptureStruct list = desktop.monitors();
    EXPECT_EQ(list.selectedCount, 1);
    EXPECT_TRUE(list.monitors[0].selected);
    EXPECT_FALSE(list.monitors[1].selected);
    EXPECT_FALSE(list.monitors[2].selected);
}

TEST(DesktopMonitor, FailedGrabIsReportedAndLeavesNoPicture) {
    FakeScreen screen(32, 16);
    DesktopMonitor desktop(screen, screen);
    desktop.capture(nullptr, 100);
    EXPECT_FALSE(desktop.captureFailed());

    screen.failGrabs(1);
    VideoFrame* frame = desktop.capture(nullptr, 100);
    EXPECT_TRUE(desktop.captureFailed());
    EXPECT_TRUE(framePixelsAre(*frame, [](int, int) { return 0xFF000000u; }));

    desktop.capture(nullptr, 100);
    EXPECT_FALSE(desktop.captureFailed());
}

TEST(DesktopMonitor, ResolutionChangeIsSeenOnceAndRecaptures) {
    FakeScreen screen(32, 16);
    DesktopMonitor desktop(screen, screen);
    EXPECT_TRUE(desktop.checkResolutionChange()); // before the first capture
    EXPECT_EQ(desktop.width(), 32);
    EXPECT_FALSE(desktop.checkResolutionChange());

    Array<MonitorGeometry> bigger;
    bigger.add(monitor(0, 0, 40, 24, true));
    screen.setMonitors(bigger);
    EXPECT_TRUE(desktop.checkResolutionChange());
    EXPECT_EQ(desktop.width(), 40);
    EXPECT_EQ(desktop.height(), 24);
    EXPECT_FALSE(desktop.checkResolutionChange());

    desktop.lastFrame()->setSize(0, 0); // what the screen channel does when it starts
    EXPECT_TRUE(desktop.checkResolutionChange());
}

TEST(DesktopMonitor, WorkerCaptureRunsOnTheTimerThread) {
    FakeScreen screen(16, 8);
    DesktopMonitor desktop(screen, screen);
    std::atomic<bool> done{false};
    std::thread::id grabbedOn;
    bool failedWithoutTimer = false;

    // Without a timer the worker gets no picture.
    std::thread([&] {
        desktop.capture(nullptr, 100);
        failedWithoutTimer = desktop.captureFailed();
    }).join();
    EXPECT_TRUE(failedWithoutTimer);
    EXPECT_EQ(screen.grabCount(), 0);

    desktop.startCaptureTimer();
    VideoFrame* workerFrame = nullptr;
    std::thread worker([&] {
        workerFrame = desktop.capture(nullptr, 100);
        done = true;
    });
    // This thread plays the user-interface thread: it ticks until the worker has its frame.
    EXPECT_TRUE(test::waitUntil([&] {
        desktop.onCaptureTimer();
        if (screen.grabCount() > 0 && grabbedOn == std::thread::id())
            grabbedOn = std::this_thread::get_id();
        return done.load();
    }));
    desktop.stopCaptureTimer(); // releases the worker should it still wait
    worker.join();
    EXPECT_EQ(grabbedOn, std::this_thread::get_id());
    EXPECT_FALSE(desktop.captureFailed());
    ASSERT_NE(workerFrame, nullptr);
    EXPECT_TRUE(framePixelsAre(*workerFrame, [](int x, int y) { return FakeScreen::patternAt(x, y); }));
}

TEST(DesktopMonitor, QtTimerServesAWaitingWorker) {
    int argc = 1;
    char name[] = "presenter_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    FakeScreen screen(16, 8);
    DesktopMonitor desktop(screen, screen);
    desktop.startCaptureTimer();
    std::atomic<bool> done{false};
    std::thread worker([&] {
        desktop.capture(nullptr, 100);
        done = true;
    });
    EXPECT_TRUE(test::waitUntil([&] { return done.load(); })); // turning this thread's events
    desktop.stopCaptureTimer();
    worker.join();
    EXPECT_FALSE(desktop.captureFailed());
    EXPECT_EQ(screen.grabCount(), 1);
}

TEST(DesktopMonitor, WorkerCapturesAreAtLeastOnePeriodApart) {
    int argc = 1;
    char name[] = "presenter_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    // Records, at each grab (on this, the user-interface thread), when its capture began:
    // the period is kept between the starts, and this thread may be put off between a
    // start and its grab.
    struct TimedScreen : FakeScreen {
        TimedScreen() : FakeScreen(16, 8) {}
        bool grab(const Rect& area, VideoFrame& frame) override {
            times.push_back(desktop->lastCaptureStart());
            return FakeScreen::grab(area, frame);
        }
        const DesktopMonitor* desktop = nullptr;
        std::vector<std::chrono::steady_clock::time_point> times;
    } screen;
    DesktopMonitor desktop(screen, screen);
    screen.desktop = &desktop;
    desktop.startCaptureTimer();
    // A worker that asks again the moment it has its frame, as several viewers would.
    constexpr int Captures = 5;
    std::atomic<int> done{0};
    std::thread worker([&] {
        for (int i = 0; i < Captures; ++i) {
            desktop.capture(nullptr, 100);
            ++done;
        }
    });
    EXPECT_TRUE(test::waitUntil([&] { return done.load() == Captures; })); // turning this thread's events
    desktop.stopCaptureTimer();
    worker.join();
    ASSERT_EQ(done.load(), Captures);
    ASSERT_EQ(screen.times.size(), static_cast<size_t>(Captures));
    for (size_t i = 1; i < screen.times.size(); ++i)
        EXPECT_GE(screen.times[i] - screen.times[i - 1],
                  std::chrono::milliseconds(ScreenCapturerBase::CapturePeriodMs - 1))
            << "capture " << i;
}

TEST(DesktopMonitor, StoppingTheTimerReleasesAWaitingWorker) {
    FakeScreen screen(16, 8);
    DesktopMonitor desktop(screen, screen);
    desktop.startCaptureTimer();
    std::atomic<bool> done{false};
    std::thread worker([&] {
        desktop.capture(nullptr, 100);
        done = true;
    });
    ASSERT_TRUE(test::waitUntil([&] { return desktop.isCaptureWaiting(); }));
    desktop.stopCaptureTimer();
    worker.join();
    EXPECT_TRUE(desktop.captureFailed());
    EXPECT_EQ(screen.grabCount(), 0);
}

// The tests' screen with a scripted picture: a grab sees the picture, made opaque, where it
// lies (at the desktop's top-left corner) and black wherever the desktop or the picture
// ends; each grab takes the next picture and the last one stays.
TEST(FakeScreenScript, AGrabSeesThePictureWhereItLiesAndBlackElsewhere) {
    FakeScreen screen;
    const Rect desktop = Rect::fromSize(10, 20, 8, 6);
    screen.setDesktopBounds(desktop);
    auto picture = [](int width, int height, uint32_t base) {
        VideoFrame frame;
        frame.setSize(width, height);
        for (int i = 0; i < width * height; ++i)
            frame.pixels[i] = base + static_cast<uint32_t>(i); // no alpha
        return frame;
    };
    const VideoFrame first = picture(5, 4, 0x100);
    const VideoFrame second = picture(12, 9, 0x200); // wider and taller than the desktop
    screen.scriptImage(first);
    screen.scriptImage(second);
    const Rect area = Rect::fromSize(7, 18, 14, 10); // over every edge of the desktop
    for (const VideoFrame* shown : {&first, &second, &second}) {
        VideoFrame frame;
        ASSERT_TRUE(screen.grab(area, frame));
        ASSERT_EQ(area.width(), frame.width);
        ASSERT_EQ(area.height(), frame.height);
        EXPECT_TRUE(framePixelsAre(frame, [&](int x, int y) {
            const int dx = area.left + x, dy = area.top + y;
            const int ix = dx - desktop.left, iy = dy - desktop.top;
            const bool seen = desktop.contains(dx, dy) && ix < shown->width && iy < shown->height;
            return seen ? 0xFF000000u | shown->pixels[iy * shown->width + ix] : 0xFF000000u;
        }));
    }
}
