#include <gtest/gtest.h> // first: Xlib's macros clash with gtest's names

#include "engine/presenter/RemoteControlPlayer.h"
#include "engine/protocol/InputBatch.h"
#include "platform/x11/X11InputInjector.h"

#include "tests/support/X11TestDisplay.h"

#include <X11/keysym.h>

using namespace velmio;
using velmio::test::X11TestDisplay;

namespace {

constexpr long kInputEvents = ExposureMask | StructureNotifyMask | PointerMotionMask | ButtonPressMask |
                              ButtonReleaseMask | KeyPressMask | KeyReleaseMask;

struct InputWindow {
    X11TestDisplay x;
    Window w = 0;
    static constexpr int kLeft = 300, kTop = 200;

    bool open() {
        if (!x.display)
            return false;
        w = x.makeWindow(
            kLeft, kTop, 200, 150, [](int, int) { return 0x404040u; }, kInputEvents);
        XSetInputFocus(x.display, w, RevertToPointerRoot, CurrentTime);
        XSync(x.display, False);
        return true;
    }
    ~InputWindow() {
        if (w)
            XDestroyWindow(x.display, w);
    }
};

} // namespace

TEST(X11Input, MovesClicksAndKeysReachATestWindow) {
    InputWindow t;
    if (!t.open())
        GTEST_SKIP() << "no X display (scripts/test runs these on an Xvfb server of its own)";
    X11InputInjector injector;
    ASSERT_TRUE(injector.canInject());
    XEvent event;

    injector.moveTo(InputWindow::kLeft + 10, InputWindow::kTop + 20);
    ASSERT_TRUE(t.x.waitFor(t.w, MotionNotify, &event));
    EXPECT_EQ(event.xmotion.x, 10);
    EXPECT_EQ(event.xmotion.y, 20);

    injector.button(IInputInjector::LeftButton, true);
    ASSERT_TRUE(t.x.waitFor(t.w, ButtonPress, &event));
    EXPECT_EQ(event.xbutton.button, 1u);
    injector.button(IInputInjector::LeftButton, false);
    ASSERT_TRUE(t.x.waitFor(t.w, ButtonRelease, &event));
    EXPECT_EQ(event.xbutton.button, 1u);

    injector.scroll(-1);
    ASSERT_TRUE(t.x.waitFor(t.w, ButtonPress, &event));
    EXPECT_EQ(event.xbutton.button, 5u);

    ASSERT_TRUE(injector.key(XK_a, true));
    ASSERT_TRUE(t.x.waitFor(t.w, KeyPress, &event));
    EXPECT_EQ(event.xkey.keycode, XKeysymToKeycode(t.x.display, XK_a));
    EXPECT_TRUE(injector.isKeyDown(XK_a));
    ASSERT_TRUE(injector.key(XK_a, false));
    ASSERT_TRUE(t.x.waitFor(t.w, KeyRelease, &event));
    EXPECT_FALSE(injector.isKeyDown(XK_a));
}

TEST(X11Input, ReplayedBatchLandsInTheSharedArea) {
    InputWindow t;
    if (!t.open())
        GTEST_SKIP() << "no X display (scripts/test runs these on an Xvfb server of its own)";
    X11InputInjector injector;
    RemoteControlPlayer player(injector);
    player.setSharedArea([] { return Rect::fromSize(InputWindow::kLeft, InputWindow::kTop, 200, 150); });

    Array<ControlEvent> events;
    events.add(ControlEvent::mouse(ControlEvent::RightDown, 15, 25)); // picture at 50 %: desktop (30, 50)
    events.add(ControlEvent::mouse(ControlEvent::RightUp, 15, 25));
    events.add(ControlEvent::key(ControlEvent::KeyDown, 'B'));
    events.add(ControlEvent::key(ControlEvent::KeyUp, 'B'));
    Array<char> batch;
    InputBatch::build(events, batch);
    player.play(batch.data, batch.count, 50);

    XEvent event;
    ASSERT_TRUE(t.x.waitFor(t.w, ButtonPress, &event));
    EXPECT_EQ(event.xbutton.button, 3u);
    EXPECT_EQ(event.xbutton.x, 30);
    EXPECT_EQ(event.xbutton.y, 50);
    ASSERT_TRUE(t.x.waitFor(t.w, KeyPress, &event));
    EXPECT_EQ(event.xkey.keycode, XKeysymToKeycode(t.x.display, XK_b));
    ASSERT_TRUE(t.x.waitFor(t.w, KeyRelease, &event));
}
