#include "PresenterEngineFixture.h"

#include "engine/presenter/PresenterCursors.h"
#include "engine/protocol/InputBatch.h"
#include "engine/protocol/JuxCursor.h"
#include "foundation/text/TextHelpers.h"
#include "platform/CursorImage.h"
#include "platform/VirtualKeys.h"

#include <X11/keysym.h>

#include <algorithm>
#include <functional>

using namespace velmio;
using namespace velmio::test;
using Rec = RecordingInputInjector;

namespace {

Bytes idText(int code, int id) {
    Bytes out = bytes({code});
    out += std::to_string(id);
    out.push_back('\0');
    return out;
}

Bytes batch(const std::vector<ControlEvent>& events) {
    Array<ControlEvent> list;
    for (const ControlEvent& e : events)
        list.add(e);
    Array<char> out;
    InputBatch::build(list, out);
    return Bytes(out.data, static_cast<size_t>(out.count));
}

Bytes clickPointer(const char* x, const char* y, const char* id, const QString& name) {
    Bytes out = bytes({ControlCode::CLICK_POINTER});
    for (const char* text : {x, y, id}) {
        out += text;
        out.push_back('\0');
    }
    out += qStringToHex(name).c_str();
    out.push_back('\0');
    return out;
}

const Bytes kRevoked = bytes({ControlCode::REMOTE_CONTROL_REVOKED});
const Bytes kAck = bytes({ControlCode::INPUT_BATCH_ACKNOWLEDGED, 1});

struct ControlChannel : PresenterEngineFixture {
    void SetUp() override {
        PresenterEngineFixture::SetUp();
        producer.setOrigin(1000, 200); // the shared monitor's top-left corner on the desktop
        CursorImage arrow;
        arrow.width = 2;
        arrow.height = 2;
        arrow.serial = 77;
        for (uint32_t p : {0xFF000000u, 0xFFFFFFFFu, 0x80FF0000u, 0u})
            arrow.pixels.add(p);
        cursors.setCursor(arrow);
    }

    // Sends a message and waits for the control channel's next answer.
    Bytes ask(const Bytes& message) {
        size_t before = session.controlSent().size();
        session.pushControl(message);
        std::vector<Bytes> sent = session.waitControl(before + 1);
        return sent.size() > before ? sent[before] : Bytes();
    }
    // A round trip through the control thread: everything it had to do before is done.
    void sync() { ask(bytes({ControlCode::REQ_MOUSE_INFO})); }
    std::vector<Bytes> sentSince(size_t from) {
        std::vector<Bytes> all = session.controlSent();
        return std::vector<Bytes>(all.begin() + static_cast<long>(std::min(from, all.size())), all.end());
    }
};

Bytes mouseInfo(int x, int y, uint32_t handle, int recent) {
    return bytes({ControlCode::MOUSE_INFO, (x >> 8) & 0xFF, x & 0xFF, (y >> 8) & 0xFF, y & 0xFF,
                  static_cast<int>(handle >> 24), static_cast<int>((handle >> 16) & 0xFF),
                  static_cast<int>((handle >> 8) & 0xFF), static_cast<int>(handle & 0xFF), recent});
}

} // namespace

TEST_F(ControlChannel, MouseInfoReportsThePointerInPictureCoordinates) {
    cursors.setPosition(1300, 250);
    EXPECT_EQ(ask(bytes({ControlCode::REQ_MOUSE_INFO})), mouseInfo(300, 50, 77, 0));
    engine->setZoomPercent(50);
    EXPECT_EQ(ask(bytes({ControlCode::REQ_MOUSE_INFO})), mouseInfo(150, 25, 77, 0));

    // While paused: the position saved when the pause began, whatever the pointer does.
    engine->setZoomPercent(100);
    engine->setPaused(true);
    cursors.setPosition(1010, 210);
    EXPECT_EQ(ask(bytes({ControlCode::REQ_MOUSE_INFO})), mouseInfo(300, 50, 77, 0));
    engine->setPaused(false);
    EXPECT_EQ(ask(bytes({ControlCode::REQ_MOUSE_INFO})), mouseInfo(10, 10, 77, 0));
}

TEST_F(ControlChannel, GrantRevokeAndDenySendTheirMessagesInOrder) {
    engine->grantRemoteControl(5);
    EXPECT_EQ(session.waitControl(1), (std::vector<Bytes>{idText(22, 5)}));
    EXPECT_EQ(engine->remoteController(), 5);

    // Another viewer: the first loses control before the second gets it.
    engine->grantRemoteControl(6);
    EXPECT_EQ(session.waitControl(3), (std::vector<Bytes>{idText(22, 5), kRevoked, idText(22, 6)}));

    engine->revokeRemoteControl();
    engine->revokeRemoteControl(); // nobody holds control: nothing more
    engine->denyRemoteControl(7);
    EXPECT_EQ(session.waitControl(5),
              (std::vector<Bytes>{idText(22, 5), kRevoked, idText(22, 6), kRevoked, idText(27, 7)}));
    EXPECT_EQ(engine->remoteController(), 0);
}

TEST_F(ControlChannel, BatchesAreReplayedOnlyForTheControllerAndAlwaysAcknowledged) {
    Bytes clicks = batch({ControlEvent::mouse(ControlEvent::MouseMove, 10, 20),
                          ControlEvent::mouse(ControlEvent::LeftDown, 10, 20),
                          ControlEvent::mouse(ControlEvent::LeftUp, 10, 20)});

    // Nobody holds control: acknowledged, not replayed.
    EXPECT_EQ(ask(clicks), kAck);
    EXPECT_TRUE(injector.actions.empty());

    engine->grantRemoteControl(5);
    session.waitControl(2);
    EXPECT_EQ(ask(clicks), kAck);
    std::vector<Rec::Action> want = {Rec::move(1010, 220), Rec::move(1010, 220), Rec::press(1, true),
                                     Rec::move(1010, 220), Rec::press(1, false)};
    EXPECT_EQ(injector.actions, want);

    // Paused: acknowledged, not replayed.
    injector.actions.clear();
    engine->setPaused(true);
    EXPECT_EQ(ask(clicks), kAck);
    EXPECT_TRUE(injector.actions.empty());
    engine->setPaused(false);

    // With zoom 50 the picture point (10, 20) is desktop point (20, 40) of the shared area.
    engine->setZoomPercent(50);
    EXPECT_EQ(ask(batch({ControlEvent::mouse(ControlEvent::MouseMove, 10, 20)})), kAck);
    EXPECT_EQ(injector.actions, (std::vector<Rec::Action>{Rec::move(1020, 240)}));

    // A malformed batch is acknowledged and dropped.
    injector.actions.clear();
    EXPECT_EQ(ask(bytes({ControlCode::INPUT_EVENT_BATCH, 0})), kAck);
    EXPECT_TRUE(injector.actions.empty());
}

TEST_F(ControlChannel, TheEndOfControlReleasesHeldKeysAndStopsInput) {
    engine->grantRemoteControl(5);
    session.waitControl(1);
    ASSERT_TRUE(waitUntil([&] { return hotkeys.isRunning(); }));
    EXPECT_EQ(ask(batch({ControlEvent::key(ControlEvent::KeyDown, VkShift)})), kAck);
    EXPECT_EQ(injector.actions, (std::vector<Rec::Action>{Rec::keyAction(XK_Shift_L, true)}));

    // The viewer gives control up (28): the listener hears it, Shift goes up, the hotkeys
    // stop, and later batches are not replayed.
    session.pushControl(bytes({ControlCode::REMOTE_CONTROL_GIVEN_UP}));
    ASSERT_TRUE(waitUntil([&] { return listener.stoppedCount() == 1; }));
    sync();
    EXPECT_EQ(engine->remoteController(), 0);
    EXPECT_FALSE(hotkeys.isRunning());
    EXPECT_EQ(injector.actions,
              (std::vector<Rec::Action>{Rec::keyAction(XK_Shift_L, true), Rec::keyAction(XK_Shift_L, false)}));
    injector.actions.clear();
    EXPECT_EQ(ask(batch({ControlEvent::key(ControlEvent::KeyDown, 'A')})), kAck);
    EXPECT_TRUE(injector.actions.empty());
    // A second 28 changes nothing.
    session.pushControl(bytes({ControlCode::REMOTE_CONTROL_GIVEN_UP}));
    sync();
    EXPECT_EQ(listener.stoppedCount(), 1);
}

// The end of control during a batch of wheel events stops it before its next event, by
// each way control ends: the presenter's revoke, its Ctrl+F12, a grant to another viewer.
TEST_F(ControlChannel, TheEndOfControlStopsABatchInProgress) {
    const uint32_t f12 = keysymForVirtualKey(VkF12, false);
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"revoke", [&] { engine->revokeRemoteControl(); }},
        {"Ctrl+F12", [&] { EXPECT_TRUE(hotkeys.press(HotkeyControl, f12)); }},
        {"grant to another viewer", [&] { engine->grantRemoteControl(6); }},
    };
    std::vector<ControlEvent> wheel(255, ControlEvent::mouse(ControlEvent::Wheel, 10, 20, 120 << 16));
    const Bytes wheels = batch(wheel);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine->revokeRemoteControl();
        engine->grantRemoteControl(5);
        ASSERT_TRUE(waitUntil([&] { return hotkeys.isRunning(); }));
        int scrolls = 0;
        injector.actions.clear();
        injector.onAction = [&](const Rec::Action& action) {
            if (action.kind == Rec::Scroll && ++scrolls == 3)
                c.end(); // on the control thread, in the middle of the replay
        };
        const size_t before = session.controlSent().size();
        session.pushControl(wheels);
        ASSERT_TRUE(waitUntil([&] {
            std::vector<Bytes> sent = sentSince(before);
            return std::find(sent.begin(), sent.end(), kAck) != sent.end();
        }));
        sync();
        injector.onAction = nullptr;
        EXPECT_EQ(scrolls, 3);
        EXPECT_EQ(injector.actions.size(), 6u); // a move and a notch each
    }
}

TEST_F(ControlChannel, AControllerThatLeavesLosesControl) {
    engine->grantRemoteControl(5);
    session.waitControl(1);
    driver().onViewerLeft("Other", 9, false);
    EXPECT_EQ(engine->remoteController(), 5);
    driver().onViewerLeft("Ann", 5, false);
    EXPECT_EQ(engine->remoteController(), 0);
    EXPECT_EQ(listener.stoppedCount(), 1);
    Bytes press = batch({ControlEvent::key(ControlEvent::KeyDown, 'A')});
    EXPECT_EQ(ask(press), kAck);
    EXPECT_TRUE(injector.actions.empty());
}

TEST_F(ControlChannel, HotkeysRevokeOnlyWhileAViewerHoldsControl) {
    uint32_t f12 = keysymForVirtualKey(VkF12, false);
    engine->grantRemoteControl(5);
    session.waitControl(1);
    ASSERT_TRUE(waitUntil([&] { return hotkeys.isRunning(); }));
    EXPECT_TRUE(hotkeys.press(HotkeyControl, f12));
    EXPECT_EQ(session.waitControl(2), (std::vector<Bytes>{idText(22, 5), kRevoked}));
    EXPECT_EQ(listener.stoppedCount(), 1);
    ASSERT_TRUE(waitUntil([&] { return !hotkeys.isRunning(); }));

    // Nobody in control: the engine ignores the combination even if it arrives.
    engine->onHotkey(HotkeyControl, VkF12);
    engine->onHotkey(HotkeyAlt, VkF10);
    sync();
    EXPECT_EQ(sentSince(2).size(), 1u); // only the mouse info of sync()
    EXPECT_EQ(listener.stoppedCount(), 1);
}

TEST_F(ControlChannel, RequestsForControlReachTheListener) {
    session.pushControl(idText(ControlCode::REMOTE_CONTROL_REQUESTED, 12));
    session.pushControl(bytes({ControlCode::REMOTE_CONTROL_REQUESTED, 'x', 0})); // no id: dropped
    session.pushControl(bytes({ControlCode::REMOTE_CONTROL_REQUESTED, '1'}));    // no NUL: dropped
    sync();
    std::lock_guard<std::mutex> guard(listener.lock);
    EXPECT_EQ(listener.requests, (std::vector<int>{12}));
}

TEST_F(ControlChannel, CursorRequestsAreAnsweredForReportedHandlesOnly) {
    // The handle becomes known when the pointer position reports it.
    ask(bytes({ControlCode::REQ_MOUSE_INFO}));
    Array<char> request;
    PresenterCursors::buildRequest(77, request);
    driver().onRoutedMessage(9, RoutedSubtype::CURSOR_HANDLE, request.data, request.count);
    std::vector<FakePresenterSession::Routed> routed = session.waitRouted(1);
    ASSERT_EQ(routed.size(), 1u);
    EXPECT_EQ(routed[0].subtype, RoutedSubtype::CURSOR_SHAPE);
    EXPECT_EQ(routed[0].targets, (std::vector<int>{9}));
    uint32_t handle = 0;
    JuxCursor shape;
    PresenterCursors::parseReply(routed[0].payload.data(), static_cast<int>(routed[0].payload.size()), handle, shape);
    EXPECT_EQ(handle, 77u);
    EXPECT_EQ(shape.width, 2);

    // An unknown handle, a short request and another subtype get no answer.
    PresenterCursors::buildRequest(78, request);
    driver().onRoutedMessage(9, RoutedSubtype::CURSOR_HANDLE, request.data, request.count);
    driver().onRoutedMessage(9, RoutedSubtype::CURSOR_HANDLE, request.data, 3);
    driver().onRoutedMessage(9, RoutedSubtype::FILE_OFFER, request.data, request.count);
    EXPECT_EQ(session.waitRouted(0).size(), 1u); // the answers are made on the calling thread
}

TEST_F(ControlChannel, ClickPointersAreScaledToTheDesktopAndChecked) {
    engine->setZoomPercent(50);
    session.pushControl(clickPointer("100", "40", "12", "Ann"));
    session.pushControl(clickPointer("1x", "40", "12", "Ann"));               // not a number
    session.pushControl(clickPointer("100", "-4", "12", "Ann"));              // negative
    session.pushControl(bytes({ControlCode::CLICK_POINTER, '1', 0, '2', 0})); // cut short
    sync();
    engine->setClickPointersAllowed(false);
    session.pushControl(clickPointer("1", "1", "13", "Bob"));
    sync();
    auto events = listener.takeClickEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, ClickPointerEvent::Show);
    ClickPointerEvent* event = events[0].second;
    EXPECT_EQ(event->x, 200);
    EXPECT_EQ(event->y, 80);
    EXPECT_EQ(event->viewerId, 12);
    EXPECT_EQ(event->name, QString("Ann"));
    delete event;
}

TEST_F(ControlChannel, SessionCallbacksDoTheirPresenterWork) {
    // A request to become presenter is declined before the application hears of it.
    driver().onRequestSwitchProvider(4, "Bob", false);
    EXPECT_EQ(session.events(), (std::vector<std::string>{"denied", "listener"}));
    ASSERT_EQ(session.denied().size(), 1u);
    EXPECT_EQ(session.denied()[0].code, 1);
    EXPECT_EQ(session.denied()[0].text, "Already presenter");

    // Handing the presenter role on announces it with [77][1].
    driver().onGivePresenterRole();
    EXPECT_EQ(session.waitControl(1), (std::vector<Bytes>{bytes({ControlCode::REQ_PRESENTER_ROLE_TAKEN, 1})}));

    // Leaving the session stops both channels.
    driver().onSessionLeft();
    EXPECT_EQ(engine->screenChannel().relayState(), ChannelThread::Idle); // waited for
    EXPECT_TRUE(waitUntil([&] { return engine->controlChannel().relayState() == ChannelThread::Idle; }));
}
