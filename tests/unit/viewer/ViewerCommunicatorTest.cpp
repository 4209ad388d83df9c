#include "ViewerEngineFixture.h"
#include "tests/support/FunctionThread.h"
#include "tests/support/ViewerTestSupport.h"

#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerControlChannel.h"
#include "engine/viewer/ViewerScreenChannel.h"

#include "foundation/base/Thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace velmio {
namespace {

using namespace viewertest;

struct CountingListener : ViewerCommunicator::NullEventListener {
    std::atomic<int> joined{0}, left{0}, presenterInfo{0}, routed{0};
    void onSessionJoined() override { ++joined; }
    void onSessionLeft() override { ++left; }
    void onPresenterInfo(int, bool) override { ++presenterInfo; }
    void onRoutedMessage(int, int, const char*, int) override { ++routed; }
};

using EngineTest = ViewerEngineFixture<CountingListener>;

const ControlEvent kClick = ControlEvent::mouse(ControlEvent::LeftDown, 10, 20);

TEST_F(EngineTest, InputReachesTheQueueOnlyWhileControlIsGrantedAndTheScreenAvailable) {
    EXPECT_FALSE(engine.queueInputEvent(kClick)); // no control
    engine.setRemoteControlled(true);
    engine.setScreenUnavailable(true);
    EXPECT_FALSE(engine.queueInputEvent(kClick));
    engine.setScreenUnavailable(false);
    EXPECT_TRUE(engine.queueInputEvent(kClick));
    EXPECT_EQ(engine.queuedInputEvents(), 1);

    for (int i = 1; i < ViewerCommunicator::kMaxQueuedEvents; ++i)
        ASSERT_TRUE(engine.queueInputEvent(kClick));
    EXPECT_FALSE(engine.queueInputEvent(ControlEvent::key(ControlEvent::KeyDown, 'A')));
    EXPECT_EQ(engine.queuedInputEvents(), ViewerCommunicator::kMaxQueuedEvents);

    Array<ControlEvent> taken;
    EXPECT_EQ(engine.takeInputEvents(taken, 255), 255);
    EXPECT_EQ(taken.count, 255);
    EXPECT_EQ(taken[0], kClick);
    EXPECT_EQ(engine.queuedInputEvents(), ViewerCommunicator::kMaxQueuedEvents - 255);
}

TEST_F(EngineTest, AttachStartsBothRelaysWithTheOwnIdentityAndDetachStopsThem) {
    engine.setRemoteControlled(true);
    engine.queueInputEvent(kClick);
    session.ownId.store(42);
    engine.attachSession(&session);
    EXPECT_EQ(session.listener(), &engine);
    EXPECT_EQ(engine.ownPartyId(), 42);
    EXPECT_EQ(engine.screenName(), QStringLiteral("Viewer \u00e9"));
    EXPECT_FALSE(engine.isRemoteControlled());
    EXPECT_EQ(engine.queuedInputEvents(), 0);
    EXPECT_EQ(engine.controlChannel().relayState(), ViewerChannelThread::Relaying);
    EXPECT_EQ(engine.screenChannel().relayState(), ViewerChannelThread::Relaying);
    EXPECT_TRUE(engine.isInSession());
    EXPECT_GE(view.clears.load(), 1);

    // The join copies the identity again and is passed on.
    session.ownId.store(43);
    driver().onSessionJoined();
    EXPECT_EQ(engine.ownPartyId(), 43);
    EXPECT_EQ(listener.joined.load(), 1);

    engine.detachSession();
    EXPECT_EQ(engine.controlChannel().relayState(), ViewerChannelThread::Idle);
    EXPECT_EQ(engine.screenChannel().relayState(), ViewerChannelThread::Idle);
}

TEST_F(EngineTest, SessionLeftStopsTheRelaysAndALaterDetachOnlyLogs) {
    engine.attachSession(&session);
    driver().onSessionLeft();
    EXPECT_EQ(listener.left.load(), 1);
    EXPECT_EQ(engine.screenChannel().relayState(), ViewerChannelThread::Idle);
    ASSERT_TRUE(waitUntil([&] { return engine.controlChannel().relayState() == ViewerChannelThread::Idle; }));
    engine.detachSession();
    EXPECT_EQ(engine.screenChannel().relayState(), ViewerChannelThread::Idle);
}

TEST_F(EngineTest, ANewPresenterEndsControlAndEmptiesTheQueueEvenWithANullListener) {
    engine.setEventListener(nullptr);
    engine.setRemoteControlled(true);
    engine.queueInputEvent(kClick);
    driver().onPresenterInfo(5, false);
    EXPECT_TRUE(engine.isRemoteControlled());
    EXPECT_EQ(view.presenterId.load(), 5);
    driver().onPresenterInfo(6, true);
    EXPECT_FALSE(engine.isRemoteControlled());
    EXPECT_EQ(engine.queuedInputEvents(), 0);
    EXPECT_EQ(view.presenterId.load(), 6);
}

TEST_F(EngineTest, CursorShapesGoToTheViewAndShortOnesAreOnlyPassedOn) {
    const char shape[] = {0, 0, 1, 2, 9, 9, 9};
    driver().onPresenterInfo(3, false);
    driver().onRoutedMessage(3, RoutedSubtype::CURSOR_SHAPE, shape, 7);
    driver().onRoutedMessage(3, RoutedSubtype::CURSOR_SHAPE, shape, 3);
    driver().onRoutedMessage(3, RoutedSubtype::FILE_OFFER, shape, 7);
    ASSERT_EQ(view.shapeCalls().size(), 1u);
    EXPECT_EQ(view.shapeCalls()[0], (std::pair<int, int>{0x102, 3}));
    EXPECT_EQ(listener.routed.load(), 3);

    // Only the presenter answers shape requests: another participant's shape, or one before
    // any presenter is known, is only passed on.
    driver().onRoutedMessage(4, RoutedSubtype::CURSOR_SHAPE, shape, 7);
    driver().onPresenterInfo(0, false);
    driver().onRoutedMessage(0, RoutedSubtype::CURSOR_SHAPE, shape, 7);
    EXPECT_EQ(view.shapeCalls().size(), 1u);
    EXPECT_EQ(listener.routed.load(), 5);
}

TEST_F(EngineTest, APresenterAnnouncedBeforeTheAttachIsKnown) {
    session.presenter.store(9);
    engine.attachSession(&session);
    EXPECT_EQ(view.presenterId.load(), 9);
    const char shape[] = {0, 0, 1, 2, 9, 9, 9};
    driver().onRoutedMessage(9, RoutedSubtype::CURSOR_SHAPE, shape, 7);
    EXPECT_EQ(view.shapeCalls().size(), 1u);
    engine.detachSession();
}

TEST_F(EngineTest, SendersBuildTheirControlMessages) {
    engine.attachSession(&session);
    engine.setRemoteControlled(true);
    engine.endRemoteControl();
    EXPECT_FALSE(engine.isRemoteControlled());
    driver().onTakePresenterRole();
    Array<int> targets;
    targets.add(4);
    engine.sendModuleMessage(12, targets, "xy", 2);
    engine.sendLeaveSession();
    EXPECT_EQ(session.controlSent(ControlCode::REMOTE_CONTROL_GIVEN_UP), (std::vector<Bytes>{{28, 1}}));
    EXPECT_EQ(session.controlSent(ControlCode::REQ_PRESENTER_ROLE_RELEASED), (std::vector<Bytes>{{75, 1}}));
    EXPECT_EQ(session.controlSent(ControlCode::REQ_LEAVE_SESSION), (std::vector<Bytes>{{6, 1}}));
    ASSERT_EQ(session.routed().size(), 1u);
    EXPECT_EQ(session.routed()[0].subtype, 12);
    EXPECT_EQ(session.routed()[0].targets, std::vector<int>{4});
    EXPECT_FALSE(engine.isInSession()); // the fake leaves on 6
}

TEST(ViewerRelayWaits, ACallerThatIsAStoppingThreadGivesUpAtOnce) {
    // Channel threads that never run: start gives up at the relay time-out.
    FakeViewerSession session;
    CountingListener listener;
    ViewerCommunicator engine;
    engine.setEventListener(&listener);
    engine.setPollInterval(1);
    engine.controlChannel().setRelayTimeout(30);
    engine.screenChannel().setRelayTimeout(30);
    engine.attachSession(&session);
    EXPECT_EQ(engine.screenChannel().relayState(), ViewerChannelThread::Starting);

    // The session driver at shut-down reporting the session left: the wait for the screen
    // relay to stop ends at once instead of spinning until the deadline.
    engine.screenChannel().setRelayTimeout(60000);
    test::FunctionThread caller([&](test::FunctionThread&) {
        Thread::sleep(60000); // ends when the stop request comes
        test::DriverCallbacks(&engine, listener).onSessionLeft();
    });
    caller.start();
    auto begin = std::chrono::steady_clock::now();
    caller.stop(true);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, kPatience);
    EXPECT_EQ(listener.left.load(), 1);
}

} // namespace
} // namespace velmio
