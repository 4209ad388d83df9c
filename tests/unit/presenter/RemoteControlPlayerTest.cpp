#include "engine/presenter/RemoteControlPlayer.h"

#include "platform/VirtualKeys.h"
#include "platform/fake/RecordingInputInjector.h"
#include "tests/support/InputBatches.h"

#include <X11/keysym.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

using namespace velmio;
using velmio::test::batchOf;
using Action = RecordingInputInjector::Action;
using Rec = RecordingInputInjector;

namespace {

ControlEvent mouse(int32_t message, int x, int y, int32_t wParam = 0) {
    return ControlEvent::mouse(message, x, y, wParam);
}
ControlEvent key(int32_t message, int vk, bool extended = false) { return ControlEvent::key(message, vk, extended); }

// Records what it was asked; answers from its settings.
struct RecordingListener : RemoteControlPlayer::EventListener {
    std::vector<std::pair<int, int>> points;
    int keyQuestions = 0;
    bool allowMouse = true;
    bool allowKeys = true;
    bool isInputAllowed(int x, int y) override {
        points.emplace_back(x, y);
        return allowMouse;
    }
    bool isKeyInputAllowed() override {
        ++keyQuestions;
        return allowKeys;
    }
    // The replay may go on for this many more events (-1: always).
    int eventsLeft = -1;
    bool mayReplayGoOn() override {
        if (eventsLeft < 0)
            return true;
        return eventsLeft-- > 0;
    }
};

struct PlayerFixture : ::testing::Test {
    Rec injector;
    RecordingListener listener;
    int64_t now = 50000;
    Rect area = Rect::fromSize(1000, 200, 800, 600); // the shared monitor
    RemoteControlPlayer player{injector, nullptr, [this] { return now; }};

    PlayerFixture() {
        player.setListener(&listener);
        player.setSharedArea([this] { return area; });
    }
    void play(const std::vector<ControlEvent>& events, int zoom = 100) {
        Array<char> bytes = batchOf(events);
        player.play(bytes.data, bytes.count, zoom);
    }
};

} // namespace

TEST_F(PlayerFixture, ZoomScalesMouseEventsIntoTheSharedAreaAndLeavesKeysAlone) {
    play({mouse(513, 10, 20), mouse(514, 10, 20), key(256, 0x11, true), key(257, 0x11, true)}, 50);
    std::vector<Action> want = {Rec::move(1020, 240),
                                Rec::press(1, true),
                                Rec::move(1020, 240),
                                Rec::press(1, false),
                                Rec::keyAction(XK_Control_R, true),
                                Rec::keyAction(XK_Control_R, false)};
    EXPECT_EQ(injector.actions, want);
    // The veto is asked at the desktop point the click lands on.
    ASSERT_EQ(listener.points.size(), 1u);
    EXPECT_EQ(listener.points[0], std::make_pair(1020, 240));
}

TEST_F(PlayerFixture, RepeatedKeyDownsAreNotInjectedButReleasesAre) {
    play({key(256, 'A'), key(256, 'A'), key(256, 'A'), key(257, 'A'), key(257, 'A')});
    std::vector<Action> want = {Rec::keyAction(XK_a, true), Rec::keyAction(XK_a, false), Rec::keyAction(XK_a, false)};
    EXPECT_EQ(injector.actions, want);

    injector.actions.clear();
    injector.holdKey(XK_Shift_L); // the presenter holds Shift
    play({key(256, 0x10), key(257, 0x10)});
    want = {Rec::keyAction(XK_Shift_L, false)};
    EXPECT_EQ(injector.actions, want);
}

// A viewer takes up to 1,500 queued events into one batch, and its count bytes carry bits
// 16-23 and 0-7 of the count: when they agree with the events held, all of them are
// replayed. More than a viewer sends is refused whole and costs the presenter nothing; a
// count that disagrees is taken as written, cut to what the batch holds.
TEST_F(PlayerFixture, BatchesOfUpTo1500EventsArriveWholeLargerOnesAreRefused) {
    struct Case {
        int events;
        int announced; // -1: the count as a viewer writes it
        size_t replayed;
    };
    const Case cases[] = {{255, -1, 255},    {256, -1, 256}, {300, -1, 300},  {1500, -1, 1500}, {1501, -1, 0},
                          {256, 0x10000, 0}, {300, 5, 5},    {3, 0x10003, 0}, {3, 10, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.events << " events announcing " << c.announced);
        injector.actions.clear();
        std::vector<ControlEvent> events;
        for (int i = 0; i < c.events; ++i)
            events.push_back(mouse(512, i % 800, i % 7));
        Array<char> bytes = batchOf(events);
        if (c.announced >= 0) {
            bytes[1] = static_cast<char>(c.announced >> 16);
            bytes[2] = static_cast<char>(c.announced);
        }
        player.play(bytes.data, bytes.count, 100);
        ASSERT_EQ(injector.actions.size(), c.replayed);
        if (c.replayed > 0) {
            const int last = static_cast<int>(c.replayed) - 1;
            EXPECT_EQ(injector.actions.back(), Rec::move(1000 + last % 800, 200 + last % 7));
        }
    }
}

// The wheel turns at most kMaxWheelNotchesPerBatch notches per batch, both ways together;
// the next batch has its own budget.
TEST_F(PlayerFixture, WheelNotchesPerBatchAreCapped) {
    const int most = RemoteControlPlayer::kMaxWheelNotchesPerBatch;
    auto notches = [&] {
        int total = 0;
        for (const Action& a : injector.actions)
            total += a.kind == Rec::Scroll ? std::abs(a.notches) : 0;
        return total;
    };
    std::vector<ControlEvent> flood(255, mouse(522, 7, 8, 32767 << 16));
    play(flood);
    EXPECT_EQ(notches(), most);
    injector.actions.clear();
    std::vector<ControlEvent> mixed = {mouse(522, 7, 8, (most - 2) * 120 << 16), mouse(522, 7, 8, -5 * 120 * 65536),
                                       mouse(522, 7, 8, 120 << 16)};
    play(mixed);
    std::vector<Action> scrolls;
    for (const Action& a : injector.actions)
        if (a.kind == Rec::Scroll)
            scrolls.push_back(a);
    EXPECT_EQ(scrolls, (std::vector<Action>{Rec::wheel(most - 2), Rec::wheel(-2)}));
    injector.actions.clear();
    play({mouse(522, 7, 8, 120 << 16)});
    EXPECT_EQ(notches(), 1);
}

// The listener is asked before each event: once it says no, the rest of the batch is
// dropped (control ended during the replay).
TEST_F(PlayerFixture, ABatchStopsBeforeTheNextEventOnceTheReplayMayNotGoOn) {
    std::vector<ControlEvent> events;
    for (int i = 0; i < 200; ++i)
        events.push_back(mouse(512, i, 0));
    listener.eventsLeft = 10;
    play(events);
    ASSERT_EQ(injector.actions.size(), 10u);
    EXPECT_EQ(injector.actions.back(), Rec::move(1009, 200));
}

TEST_F(PlayerFixture, DoubleClicksAndWheel) {
    play({mouse(521, 5, 5), mouse(518, 5, 6), mouse(522, 7, 8, 120 << 16), mouse(522, 7, 8, -240 * 65536),
          mouse(522, 7, 8, 60 << 16), mouse(522, 7, 8, 60 << 16)});
    std::vector<Action> want = {Rec::move(1005, 206), Rec::press(3, true),  Rec::press(3, false), Rec::press(3, true),
                                Rec::press(3, false), Rec::move(1007, 208), Rec::wheel(1),        Rec::move(1007, 208),
                                Rec::wheel(-2),       Rec::move(1007, 208), Rec::move(1007, 208), Rec::wheel(1)};
    EXPECT_EQ(injector.actions, want);
}

TEST_F(PlayerFixture, VetoesDropActionsButNeverMovesOrReleases) {
    play({mouse(513, 1, 1), key(256, 'B')}); // pressed while allowed
    listener.allowMouse = false;
    listener.allowKeys = false;
    injector.actions.clear();
    play({mouse(512, 3, 3), mouse(516, 3, 3), mouse(522, 3, 3, 120 << 16), key(256, 'C'), mouse(514, 3, 3),
          key(257, 'B')});
    std::vector<Action> want = {Rec::move(1003, 203), Rec::move(1003, 203), Rec::press(1, false),
                                Rec::keyAction(XK_b, false)};
    EXPECT_EQ(injector.actions, want);
}

TEST_F(PlayerFixture, PointsOutsideTheSharedAreaAreHeldAtItsEdgeOrDropped) {
    play({mouse(512, 900, 50), mouse(513, 900, 50), mouse(512, 65535, 65535)});
    std::vector<Action> want = {Rec::move(1799, 250), Rec::move(1799, 799)};
    EXPECT_EQ(injector.actions, want);
    EXPECT_TRUE(listener.points.empty());
}

TEST_F(PlayerFixture, ControlEndReleasesWhatIsStillDown) {
    injector.holdKey(XK_Alt_L); // held by the presenter: not ours to release
    play({key(256, 0x10), key(256, 0x11), key(257, 0x11), key(256, 0x12), mouse(513, 1, 1), mouse(519, 1, 1)});
    injector.actions.clear();
    player.releaseModifierKeys();
    std::vector<Action> want = {Rec::keyAction(XK_Shift_L, false), Rec::press(1, false), Rec::press(2, false)};
    EXPECT_EQ(injector.actions, want);
    injector.actions.clear();
    player.releaseModifierKeys();
    EXPECT_TRUE(injector.actions.empty());
}

TEST_F(PlayerFixture, UnknownAndMalformedEventsAreSkipped) {
    play({key(256, 0x07), key(256, 0x141), {999, 0, 0, 0}, key(256, 0x45)});
    std::vector<Action> want = {Rec::keyAction(XK_e, true)};
    EXPECT_EQ(injector.actions, want);
    injector.actions.clear();
    char junk[2] = {24, 0};
    player.play(junk, 2, 100);
    player.play(nullptr, 0, 100);
    EXPECT_TRUE(injector.actions.empty());
}

TEST_F(PlayerFixture, RecentInputDeadline) {
    EXPECT_FALSE(player.hasRecentInput());
    play({}); // empty batch: not even the deadline changes
    EXPECT_EQ(player.deadline(), 0);
    play({mouse(512, 1, 1)});
    EXPECT_EQ(player.deadline(), 50600);
    now = 50599;
    EXPECT_TRUE(player.hasRecentInput());
    now = 50600;
    EXPECT_FALSE(player.hasRecentInput());
    player.clear();
    EXPECT_EQ(player.deadline(), 0);
}

TEST(VirtualKeys, TranslationBothWays) {
    struct {
        int vk;
        bool extended;
        uint32_t keysym;
    } table[] = {{'A', false, XK_a},          {'7', false, XK_7},          {0x0D, false, XK_Return},
                 {0x0D, true, XK_KP_Enter},   {0x11, true, XK_Control_R},  {0x12, false, XK_Alt_L},
                 {0x25, true, XK_Left},       {0x25, false, XK_KP_Left},   {0x2E, true, XK_Delete},
                 {0x70, false, XK_F1},        {0x7B, false, XK_F12},       {0x1B, false, XK_Escape},
                 {0x5B, false, XK_Super_L},   {0x60, false, XK_KP_0},      {0x6F, true, XK_KP_Divide},
                 {0xBA, false, XK_semicolon}, {0xDE, false, XK_apostrophe}};
    for (auto row : table) {
        EXPECT_EQ(keysymForVirtualKey(row.vk, row.extended), row.keysym) << std::hex << row.vk;
        int vk = 0;
        bool extended = false;
        ASSERT_TRUE(virtualKeyForKeysym(row.keysym, vk, extended)) << std::hex << row.keysym;
        EXPECT_EQ(keysymForVirtualKey(vk, extended), row.keysym) << std::hex << row.keysym;
    }
    int vk = 0;
    bool extended = false;
    ASSERT_TRUE(virtualKeyForKeysym(XK_Q, vk, extended));
    EXPECT_EQ(vk, 'Q');
    ASSERT_TRUE(virtualKeyForKeysym(XK_Shift_R, vk, extended));
    EXPECT_EQ(vk, 0x10);
    EXPECT_EQ(keysymForVirtualKey(0x07, false), 0u);
    EXPECT_FALSE(virtualKeyForKeysym(0x12345678, vk, extended));
}

// A controller that queues 200 full batches at once (300,000 events, about 19 s of replay)
// gets a burst of them replayed and the rest dropped; a second later, a second's worth
// more. A key pressed within the budget is still let go of beyond it.
TEST_F(PlayerFixture, ReplayIsBoundedByWhatAPersonCouldHaveTypedAndMoved) {
    std::vector<ControlEvent> moves;
    for (int i = 0; i < 1500; ++i)
        moves.push_back(mouse(512, i % 800, i % 7));
    const Array<char> batch = batchOf(moves);
    for (int i = 0; i < 200; ++i)
        player.play(batch.data, batch.count, 100);
    EXPECT_EQ(injector.actions.size(), size_t(RemoteControlPlayer::kMaxBurstEvents));

    injector.actions.clear();
    now += 1000;
    play({key(256, 0x41)});
    for (int i = 0; i < 3; ++i)
        player.play(batch.data, batch.count, 100);
    play({mouse(513, 10, 10), key(257, 0x41), mouse(514, 10, 10)});
    std::vector<Action> want;
    want.push_back(Rec::keyAction(XK_a, true));
    for (int i = 0; i + 1 < RemoteControlPlayer::kMaxEventsPerSecond; ++i)
        want.push_back(Rec::move(1000 + i % 800, 200 + i % 7));
    want.push_back(Rec::keyAction(XK_a, false)); // the press beyond the budget is dropped
    EXPECT_EQ(injector.actions, want);

    // Control ends and starts again: the whole burst once more.
    player.clear();
    injector.actions.clear();
    player.play(batch.data, batch.count, 100);
    EXPECT_EQ(injector.actions.size(), size_t(1500));
}
