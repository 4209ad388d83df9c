#include <gtest/gtest.h> // first: Xlib's macros clash with gtest's names

#include "engine/presenter/HotkeyHandler.h"
#include "platform/VirtualKeys.h"
#include "platform/x11/X11HotkeySource.h"

#include "tests/support/X11TestDisplay.h"

#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <condition_variable>
#include <mutex>
#include <vector>

using namespace velmio;
using velmio::test::kPatience;
using velmio::test::X11TestDisplay;

namespace {

struct Waiter : HotkeyHandler::HotkeyListener {
    std::mutex lock;
    std::condition_variable changed;
    std::vector<std::pair<int, int>> calls;

    void onHotkey(int modifiers, int key) override {
        std::lock_guard<std::mutex> guard(lock);
        calls.emplace_back(modifiers, key);
        changed.notify_all();
    }
    bool waitFor(size_t n) {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, kPatience, [&] { return calls.size() >= n; });
    }
};

void tap(Display* d, std::initializer_list<KeySym> keys) {
    for (KeySym k : keys)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, k), True, CurrentTime);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
        XTestFakeKeyEvent(d, XKeysymToKeycode(d, *it), False, CurrentTime);
    XSync(d, False);
}

} // namespace

TEST(X11Hotkeys, CombinationFiredThroughXTestReachesTheListener) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    // Another client holds Alt+F10 already.
    KeyCode f10 = XKeysymToKeycode(x.display, XK_F10);
    XGrabKey(x.display, f10, Mod1Mask, x.root(), False, GrabModeAsync, GrabModeAsync);
    XSync(x.display, False);

    X11HotkeySource source;
    HotkeyHandler handler(source);
    handler.addHotkey(HotkeyControl, VkEscape);
    handler.addHotkey(HotkeyControl, VkF12);
    handler.addHotkey(HotkeyAlt, VkF10);
    Waiter listener;
    ASSERT_EQ(handler.start(&listener), HotkeyHandler::ResultOk);
    EXPECT_TRUE(handler.isActive(HotkeyControl, VkF12));
    EXPECT_FALSE(handler.isActive(HotkeyAlt, VkF10));

    tap(x.display, {XK_Control_L, XK_F12});
    ASSERT_TRUE(listener.waitFor(1));
    EXPECT_EQ(listener.calls[0], std::make_pair(2, 123));

    // With Caps Lock on the combination still works.
    tap(x.display, {XK_Caps_Lock});
    tap(x.display, {XK_Control_L, XK_Escape});
    tap(x.display, {XK_Caps_Lock});
    ASSERT_TRUE(listener.waitFor(2));
    EXPECT_EQ(listener.calls[1], std::make_pair(2, 27));

    EXPECT_EQ(handler.stop(), 0);
    tap(x.display, {XK_Control_L, XK_F12});                      // released: nothing arrives any more
    std::this_thread::sleep_for(std::chrono::milliseconds(150)); // time for a key to come, were one to
    std::lock_guard<std::mutex> guard(listener.lock);
    EXPECT_EQ(listener.calls.size(), 2u);
    XUngrabKey(x.display, f10, Mod1Mask, x.root());
    XSync(x.display, False);
}
