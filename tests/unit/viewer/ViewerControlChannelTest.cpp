#include "ViewerEngineFixture.h"
#include "tests/support/ViewerTestSupport.h"

#include "engine/protocol/InputBatch.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerControlChannel.h"
#include "foundation/text/TextHelpers.h"

#include <gtest/gtest.h>

namespace velmio {
namespace {

using namespace viewertest;

struct ControlListener : ViewerCommunicator::NullEventListener {
    std::atomic<int> granted{0}, revoked{0}, denied{0}, organizer{0};
    std::mutex lock;
    std::vector<std::string> calls;
    void onRemoteControlGranted() override { ++granted; }
    void onRemoteControlRevoked() override { ++revoked; }
    void onRemoteControlDenied() override { ++denied; }
    void onBecomeOrganizer() override { ++organizer; }
    void onControl51(int a, int b) override { note("51:" + std::to_string(a) + "," + std::to_string(b)); }
    void onControl52(int a, int c, const String& t) override {
        note("52:" + std::to_string(a) + "," + std::to_string(c) + "," + t.c_str());
    }
    void onControl54(int v) override { note("54:" + std::to_string(v)); }
    void note(const std::string& s) {
        std::lock_guard<std::mutex> guard(lock);
        calls.push_back(s);
    }
    std::vector<std::string> all() {
        std::lock_guard<std::mutex> guard(lock);
        return calls;
    }
};

class ControlChannelTest : public ViewerEngineFixture<ControlListener> {
protected:
    void SetUp() override {
        ViewerEngineFixture::SetUp();
        session.presenter.store(1);
        engine.attachSession(&session); // own id 7
    }
    void TearDown() override {
        engine.detachSession();
        ViewerEngineFixture::TearDown();
    }
    std::vector<Bytes> batches() { return session.controlSent(ControlCode::INPUT_EVENT_BATCH); }
    // Waits until the control thread has handled every message pushed and waits for more.
    void handledAll() {
        ASSERT_TRUE(waitUntil([&] { return session.controlIdle(); }));
    }
    // Attaches and waits until the control thread has begun its receive loop: what the start
    // of its relay sends has been sent.
    void attachAndStart() {
        engine.attachSession(&session);
        const int receives = session.controlReceives();
        ASSERT_TRUE(waitUntil([&] { return session.controlReceives() > receives; }));
    }
    // Grants control to this viewer and waits for the first (empty) batch.
    void grant() {
        session.pushControl({ControlCode::REMOTE_CONTROL_GRANTED, '7', 0});
        ASSERT_TRUE(waitUntil([&] { return engine.isRemoteControlled() && batches().size() == 1; }));
    }
    static Array<ControlEvent> parse(const Bytes& batch) {
        Array<ControlEvent> events;
        InputBatch::parse(batch.data(), static_cast<int>(batch.size()), events);
        return events;
    }
};

TEST_F(ControlChannelTest, ControlIsTakenOnlyWhenTheGrantNamesThisViewer) {
    ASSERT_TRUE(waitUntil([&] { return !session.controlSent(ControlCode::REQ_MOUSE_INFO).empty(); }));
    EXPECT_EQ(session.controlSent()[0], (Bytes{ControlCode::REQ_MOUSE_INFO, 1}));

    session.pushControl({ControlCode::REMOTE_CONTROL_GRANTED, '1', '7', 0}); // viewer 17
    session.pushControl({ControlCode::REMOTE_CONTROL_GRANTED});              // nobody named
    handledAll();
    EXPECT_FALSE(engine.isRemoteControlled());
    EXPECT_EQ(listener.granted.load(), 0);
    EXPECT_TRUE(batches().empty());

    grant();
    EXPECT_EQ(listener.granted.load(), 1);
    EXPECT_EQ(batches()[0], (Bytes{24, 0, 0}));
}

TEST_F(ControlChannelTest, ADenialForAnotherViewerChangesNothing) {
    grant();
    engine.queueInputEvent(ControlEvent::mouse(ControlEvent::MouseMove, 1, 2));
    session.pushControl({ControlCode::REMOTE_CONTROL_DENIED, '8', 0});
    handledAll();
    EXPECT_TRUE(engine.isRemoteControlled());
    EXPECT_EQ(engine.queuedInputEvents(), 1);
    EXPECT_EQ(listener.denied.load(), 0);

    session.pushControl({ControlCode::REMOTE_CONTROL_DENIED, '7', 0});
    ASSERT_TRUE(waitUntil([&] { return listener.denied.load() == 1; }));
    EXPECT_TRUE(waitUntil([&] { return !engine.isRemoteControlled(); }));
    EXPECT_EQ(engine.queuedInputEvents(), 0);
}

TEST_F(ControlChannelTest, RevocationEndsControlAndDropsQueuedInput) {
    grant();
    engine.queueInputEvent(ControlEvent::key(ControlEvent::KeyDown, 'A'));
    session.pushControl({ControlCode::REMOTE_CONTROL_REVOKED});
    ASSERT_TRUE(waitUntil([&] { return listener.revoked.load() == 1 && !engine.isRemoteControlled(); }));
    EXPECT_EQ(engine.queuedInputEvents(), 0);
    EXPECT_FALSE(engine.queueInputEvent(ControlEvent::key(ControlEvent::KeyDown, 'A')));
}

TEST_F(ControlChannelTest, EveryAcknowledgementSendsTheNextBatchOfAtMost255Events) {
    grant();
    const int total = 300;
    for (int i = 0; i < total; ++i)
        ASSERT_TRUE(engine.queueInputEvent(ControlEvent::mouse(ControlEvent::MouseMove, i, i / 2)));
    session.pushControl({ControlCode::INPUT_BATCH_ACKNOWLEDGED, 1});
    session.pushControl({ControlCode::INPUT_BATCH_ACKNOWLEDGED, 1});
    session.pushControl({ControlCode::INPUT_BATCH_ACKNOWLEDGED, 1});
    ASSERT_TRUE(waitUntil([&] { return batches().size() == 4; }));

    std::vector<Bytes> sent = batches();
    // 255 events: count bytes 0 and 255, then 16 bytes per event.
    ASSERT_EQ(sent[1].size(), 3u + 255 * 16);
    EXPECT_EQ(sent[1][1], 0);
    EXPECT_EQ(sent[1][2], 255);
    ASSERT_EQ(sent[2].size(), 3u + 45 * 16);
    EXPECT_EQ(sent[3], (Bytes{24, 0, 0})); // nothing left: an empty batch
    int next = 0;
    for (int b = 1; b <= 3; ++b)
        for (const ControlEvent& e : parse(sent[b])) {
            EXPECT_EQ(e, ControlEvent::mouse(ControlEvent::MouseMove, next, next / 2));
            ++next;
        }
    EXPECT_EQ(next, total);
}

TEST_F(ControlChannelTest, ABatchCarriesEachEventAsFourBigEndianWords) {
    grant();
    engine.queueInputEvent(ControlEvent::mouse(ControlEvent::LeftDown, 100, 50));
    engine.queueInputEvent(ControlEvent::mouse(ControlEvent::Wheel, 3, 4, 120 << 16));
    engine.queueInputEvent(ControlEvent::key(ControlEvent::KeyUp, 0x25, true));
    session.pushControl({ControlCode::INPUT_BATCH_ACKNOWLEDGED, 1});
    ASSERT_TRUE(waitUntil([&] { return batches().size() == 2; }));
    Bytes expected{24, 0, 3, 0, 0, 2, 1,    0, 0, 0, 0, 0, 50, 0, 100, 0, 0, 0, 0, 0, 0, 2, 10, 0, 0,   0,
                   0,  0, 4, 0, 3, 0, 0x78, 0, 0, 0, 0, 1, 1,  0, 0,   0, 0, 1, 0, 0, 0, 0, 0,  0, 0x25};
    EXPECT_EQ(batches()[1], expected);
}

// Where the pointer is goes to a presenter over a joined channel only: not while joining
// (the relay never sees it), not while this participant itself presents (a former presenter
// just attached), and once for each new presenter (its answers keep the polling going).
TEST_F(ControlChannelTest, ThePointerIsAskedOfEachNewPresenterOnceTheChannelIsJoined) {
    size_t base = 0;
    auto requests = [&] { return session.controlSent(ControlCode::REQ_MOUSE_INFO).size() - base; };
    ASSERT_TRUE(waitUntil([&] { return requests() == 1; }));
    engine.detachSession();
    base = session.controlSent(ControlCode::REQ_MOUSE_INFO).size();

    session.state.store(SessionCommunicator::CS_JOIN_SESSION);
    attachAndStart();
    EXPECT_EQ(0u, requests()); // attached before the join
    session.state.store(SessionCommunicator::CS_RELAY);
    engine.onSessionJoined();
    ASSERT_TRUE(waitUntil([&] { return requests() == 1; }));
    engine.onPresenterInfo(1, false); // the same presenter again (asked, if at all, within the call)
    EXPECT_EQ(1u, requests());
    engine.onPresenterInfo(9, true); // a switch: the new presenter is asked
    ASSERT_TRUE(waitUntil([&] { return requests() == 2; }));

    // A presenter who becomes a viewer: attached while still the presenter, it asks only once
    // the new presenter is known.
    engine.detachSession();
    session.presenter.store(7);
    base = session.controlSent(ControlCode::REQ_MOUSE_INFO).size();
    attachAndStart();
    EXPECT_EQ(0u, requests());
    session.presenter.store(9);
    engine.onPresenterInfo(9, true); // asked within the call, once
    EXPECT_EQ(1u, requests());
}

TEST_F(ControlChannelTest, MouseInfoIsPolledAndOnlyChangesReachTheView) {
    ASSERT_TRUE(waitUntil([&] { return session.controlSent(ControlCode::REQ_MOUSE_INFO).size() == 1; }));
    Bytes info{ControlCode::MOUSE_INFO, 0x01, 0x02, 0x00, 0x30, 0, 0, 0x10, 0x01, 1};
    session.pushControl(info);
    ASSERT_TRUE(waitUntil([&] { return session.controlSent(ControlCode::REQ_MOUSE_INFO).size() == 2; }));
    ASSERT_EQ(view.mouse().size(), 1u);
    EXPECT_EQ(view.mouse()[0], (std::vector<int>{0x102, 0x30, 0x1001, 1}));

    session.pushControl(info); // unchanged: no view call, the next request after a pause
    ASSERT_TRUE(waitUntil([&] { return session.controlSent(ControlCode::REQ_MOUSE_INFO).size() == 3; }));
    EXPECT_EQ(view.mouse().size(), 1u);

    session.pushControl({ControlCode::MOUSE_INFO, 0, 1}); // cut short: dropped, polling goes on
    ASSERT_TRUE(waitUntil([&] { return session.controlSent(ControlCode::REQ_MOUSE_INFO).size() == 4; }));
    session.pushControl({ControlCode::LOCAL_CHANNEL_RECONNECTED});
    ASSERT_TRUE(waitUntil([&] { return session.controlSent(ControlCode::REQ_MOUSE_INFO).size() == 5; }));
    EXPECT_EQ(view.mouse().size(), 1u);
}

TEST_F(ControlChannelTest, ClickPointerCarriesPositionIdAndHexName) {
    engine.controlChannel().sendClickPointer(640, 12);
    std::vector<Bytes> sent = session.controlSent(ControlCode::CLICK_POINTER);
    ASSERT_EQ(sent.size(), 1u);
    String hex = qStringToHex(QStringLiteral("Viewer \u00e9"));
    Bytes expected = concat({66, '6', '4', '0', 0, '1', '2', 0, '7', 0});
    expected.insert(expected.end(), hex.c_str(), hex.c_str() + hex.length());
    expected.push_back(0);
    EXPECT_EQ(sent[0], expected);

    engine.setScreenUnavailable(true);
    engine.controlChannel().sendClickPointer(1, 1);
    engine.setScreenUnavailable(false);
    engine.detachSession();
    engine.controlChannel().sendClickPointer(1, 1);
    EXPECT_EQ(session.controlSent(ControlCode::CLICK_POINTER).size(), 1u);
}

TEST_F(ControlChannelTest, TextMessagesReachTheListenerAndMalformedOnesAreDropped) {
    session.pushControl(concat({51, '1', '2', 0, '-', '3', 0}));
    session.pushControl(concat({52, '4', 0, 9, 'h', 'i', 0}));
    session.pushControl(concat({54, '5', '5', 0}));
    session.pushControl(concat({51, '1', 0})); // second text missing
    session.pushControl(concat({52, '4', 0})); // byte and text missing
    session.pushControl(concat({54, '5'}));    // no terminator
    session.pushControl(concat({67, '7', 0}));
    ASSERT_TRUE(waitUntil([&] { return listener.organizer.load() == 1; }));
    EXPECT_EQ(listener.all(), (std::vector<std::string>{"51:12,-3", "52:4,9,hi", "54:55"}));
}

} // namespace
} // namespace velmio
