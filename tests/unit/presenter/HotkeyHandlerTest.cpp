#include "engine/presenter/HotkeyHandler.h"

#include "platform/VirtualKeys.h"
#include "platform/fake/FakeHotkeySource.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace velmio;

namespace {

struct Pressed : HotkeyHandler::HotkeyListener {
    std::vector<std::pair<int, int>> calls;
    void onHotkey(int modifiers, int key) override { calls.emplace_back(modifiers, key); }
};

struct HotkeyFixture : ::testing::Test {
    FakeHotkeySource source;
    HotkeyHandler handler{source};
    Pressed listener;

    void addPresenterHotkeys() {
        handler.addHotkey(HotkeyControl, VkEscape);
        handler.addHotkey(HotkeyControl, VkF12);
        handler.addHotkey(HotkeyAlt, VkF10);
    }
};

} // namespace

TEST_F(HotkeyFixture, PresenterCombinationsReachTheListener) {
    addPresenterHotkeys();
    handler.addHotkey(HotkeyControl, VkF12); // no second entry
    ASSERT_EQ(handler.start(&listener), HotkeyHandler::ResultOk);
    ASSERT_EQ(source.combos().count, 3);
    EXPECT_EQ(source.combos()[0].keysym, static_cast<uint32_t>(XK_Escape));
    EXPECT_EQ(source.combos()[2].modifiers, static_cast<unsigned>(HotkeyAlt));

    EXPECT_TRUE(source.press(HotkeyControl, XK_F12));
    EXPECT_TRUE(source.press(HotkeyAlt, XK_F10));
    std::vector<std::pair<int, int>> want = {{2, 123}, {1, 121}};
    EXPECT_EQ(listener.calls, want);

    EXPECT_EQ(handler.stop(), 0);
    EXPECT_FALSE(source.isRunning());
    EXPECT_FALSE(source.press(HotkeyControl, XK_F12));
    EXPECT_EQ(listener.calls.size(), 2u);
}

TEST_F(HotkeyFixture, CombinationHeldElsewhereIsSkippedAndTheOthersWork) {
    addPresenterHotkeys();
    source.takeByOtherProgram(XK_F12);
    ASSERT_EQ(handler.start(&listener), HotkeyHandler::ResultOk);
    EXPECT_FALSE(handler.isActive(HotkeyControl, VkF12));
    EXPECT_TRUE(handler.isActive(HotkeyControl, VkEscape));
    EXPECT_FALSE(source.press(HotkeyControl, XK_F12));
    EXPECT_TRUE(source.press(HotkeyControl, XK_Escape));
    EXPECT_EQ(listener.calls.size(), 1u);
}

TEST_F(HotkeyFixture, StartResults) {
    EXPECT_EQ(handler.start(nullptr), HotkeyHandler::ResultNoListener);
    EXPECT_EQ(handler.start(&listener), HotkeyHandler::ResultNoHotkey);
    EXPECT_EQ(source.startCount(), 0);

    addPresenterHotkeys();
    source.setBroken(true);
    EXPECT_EQ(handler.start(nullptr), HotkeyHandler::ResultStartFailed); // keeps the listener given before
    EXPECT_FALSE(handler.isRunning());

    source.setBroken(false);
    EXPECT_EQ(handler.start(nullptr), HotkeyHandler::ResultOk);
    EXPECT_EQ(handler.start(&listener), HotkeyHandler::ResultOk); // already running: no second start
    EXPECT_EQ(source.startCount(), 1);
    EXPECT_EQ(handler.stop(), 0);
    EXPECT_EQ(handler.stop(), 0);
    EXPECT_EQ(handler.start(nullptr), HotkeyHandler::ResultOk); // the list survives restarts
    EXPECT_EQ(source.combos().count, 3);
}
