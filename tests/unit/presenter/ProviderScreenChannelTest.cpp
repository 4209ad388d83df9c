#include "PresenterEngineFixture.h"

#include "tests/support/FunctionThread.h"

#include "engine/presenter/DesktopMonitor.h"
#include "foundation/text/TextHelpers.h"
#include "platform/fake/FakeScreen.h"
#include "session/wire/XPacketFilterZipAes.h"

#include <QCoreApplication>

using namespace velmio;
using namespace velmio::test;

namespace {

using ScreenChannel = PresenterEngineFixture;

constexpr int kFull = ScreenCode::REQ_FULL_SCREEN;
constexpr int kUpdate = ScreenCode::REQ_SCREEN_UPDATE;

Bytes header(int width, int height, int scale, int zoom, int requestId) {
    return bytes(
        {ScreenCode::SCREEN_SIZE, requestId, width >> 8, width & 0xFF, height >> 8, height & 0xFF, scale, zoom});
}

Bytes pauseNotice(int requestId, const QString& text) {
    Bytes out = bytes({ScreenCode::SCREEN_UNAVAILABLE, requestId, '0'});
    out += qStringToHex(text).c_str();
    out.push_back('\0');
    return out;
}

} // namespace

TEST_F(ScreenChannel, AnswersCarryTheRequestIdAndDecodeToTheScreen) {
    ViewerScreen viewer;
    std::vector<Bytes> full = request(kFull, 7);
    ASSERT_EQ(codes(full), (std::vector<int>{233, 235}));
    EXPECT_EQ(full[0], header(100, 60, 26, 100, 7));
    EXPECT_EQ(static_cast<uint8_t>(full[1][1]), 7);
    viewer.apply(full);
    EXPECT_TRUE(sameRgb(viewer.screen.picture, stripes(100, 60, 0)));

    // A change in one corner: an update with only the boxes that changed, no header.
    VideoFrame next = stripes(100, 60, 0);
    paint(next, 96, 48, 4, 12, 0xFFFF0000u); // one box: column 6, row 3
    producer.setPicture(next);
    int drawnBefore = viewer.screen.boxesDrawn;
    std::vector<Bytes> update = request(kUpdate, 8);
    ASSERT_EQ(codes(update), (std::vector<int>{235}));
    EXPECT_EQ(static_cast<uint8_t>(update[0][1]), 8);
    viewer.apply(update);
    EXPECT_TRUE(sameRgb(viewer.screen.picture, next));
    EXPECT_EQ(viewer.screen.boxesDrawn - drawnBefore, 1);

    // Nothing changed: the frame is the eight bytes of an empty frame.
    std::vector<Bytes> idle = request(kUpdate, 9);
    EXPECT_EQ(idle, (std::vector<Bytes>{bytes({235, 9, 201, 0, 200, 200, 200, 200, 200, 200})}));
}

TEST_F(ScreenChannel, TheFirstUpdateOfARelayIsAFullScreen) {
    ViewerScreen viewer;
    std::vector<Bytes> first = request(kUpdate, 1);
    ASSERT_EQ(codes(first), (std::vector<int>{233, 235}));
    viewer.apply(first);
    EXPECT_TRUE(sameRgb(viewer.screen.picture, stripes(100, 60, 0)));

    // Again after a detach and a new attach.
    ASSERT_TRUE(engine->detachSession());
    ASSERT_TRUE(engine->attachSession(&session));
    EXPECT_EQ(codes(request(kUpdate, 2)), (std::vector<int>{233, 235}));
}

TEST_F(ScreenChannel, PauseAnswersTheNoticeAndResumingSendsAFullScreen) {
    ViewerScreen viewer;
    viewer.apply(request(kFull, 1));
    engine->setPauseText(QString::fromUtf8("Back in 5 min \xE2\x98\x95"));
    engine->setPaused(true);
    EXPECT_EQ(request(kUpdate, 2),
              (std::vector<Bytes>{pauseNotice(2, QString::fromUtf8("Back in 5 min \xE2\x98\x95"))}));
    EXPECT_EQ(request(kFull, 3), (std::vector<Bytes>{pauseNotice(3, QString::fromUtf8("Back in 5 min \xE2\x98\x95"))}));

    VideoFrame changed = stripes(100, 60, 1);
    producer.setPicture(changed);
    engine->setPaused(false);
    std::vector<Bytes> resumed = request(kUpdate, 4);
    ASSERT_EQ(codes(resumed), (std::vector<int>{233, 235}));
    viewer.apply(resumed);
    EXPECT_TRUE(sameRgb(viewer.screen.picture, changed));
}

TEST_F(ScreenChannel, AFailedCaptureAnswersTheFailureNotice) {
    ViewerScreen viewer;
    viewer.apply(request(kFull, 1));

    // In an update: the notice, and the next update stays incremental.
    producer.failNextCaptures(1);
    EXPECT_EQ(request(kUpdate, 2), (std::vector<Bytes>{bytes({238, 2, '1', 0})}));
    EXPECT_EQ(codes(request(kUpdate, 3)), (std::vector<int>{235}));

    // In a full screen: the notice, and the next update is the full screen.
    producer.failNextCaptures(1);
    EXPECT_EQ(request(kFull, 4), (std::vector<Bytes>{bytes({238, 4, '1', 0})}));
    std::vector<Bytes> retry = request(kUpdate, 5);
    ASSERT_EQ(codes(retry), (std::vector<int>{233, 235}));
    viewer.apply(retry);
    EXPECT_TRUE(sameRgb(viewer.screen.picture, stripes(100, 60, 0)));
}

TEST_F(ScreenChannel, ZoomFiftyAnnouncesHalfTheSizeAndStaysIncremental) {
    producer.setPicture(stripes(1920, 1080, 0));
    engine->setZoomPercent(50);
    ViewerScreen viewer;
    std::vector<Bytes> full = request(kFull, 1);
    ASSERT_EQ(codes(full), (std::vector<int>{233, 235}));
    EXPECT_EQ(full[0], header(960, 540, 26, 50, 1));
    viewer.apply(full);
    EXPECT_EQ(viewer.screen.picture.width, 960);
    EXPECT_EQ(viewer.screen.picture.height, 540);

    // Scaling works on the channel's copy: the producer's frame keeps the captured size, so
    // the resolution check sees no change and the next update is incremental.
    EXPECT_EQ(producer.width(), 1920);
    EXPECT_EQ(codes(request(kUpdate, 2)), (std::vector<int>{235}));

    // The same zoom again forces nothing; another zoom does.
    engine->setZoomPercent(50);
    EXPECT_FALSE(engine->screenChannel().isFullScreenPending());
    engine->setZoomPercent(100);
    std::vector<Bytes> back = request(kUpdate, 3);
    ASSERT_EQ(codes(back), (std::vector<int>{233, 235}));
    EXPECT_EQ(back[0], header(1920, 1080, 26, 100, 3));
}

TEST_F(ScreenChannel, ARecordingThatStartsGetsAFullScreen) {
    ViewerScreen viewer;
    viewer.apply(request(kFull, 1));
    ISessionRecorder::ScreenSource& source = *engine;
    source.forceFullScreen();
    EXPECT_EQ(codes(request(kUpdate, 2)), (std::vector<int>{233, 235}));
}

TEST_F(ScreenChannel, AReconnectionLeadsToAFullScreen) {
    ViewerScreen viewer;
    viewer.apply(request(kFull, 1));
    EXPECT_EQ(codes(request(kUpdate, 2)), (std::vector<int>{235}));

    driver().onConnectionLost();
    EXPECT_EQ(listener.connectionLost, 1);
    VideoFrame changed = stripes(100, 60, 2);
    producer.setPicture(changed);
    std::vector<Bytes> after = request(kUpdate, 3);
    ASSERT_EQ(codes(after), (std::vector<int>{233, 235}));
    viewer.apply(after);
    EXPECT_TRUE(sameRgb(viewer.screen.picture, changed));
}

TEST_F(ScreenChannel, AFrameOfAnotherSizeIsSentAsAFullScreen) {
    ViewerScreen viewer;
    viewer.apply(request(kFull, 1));

    // The size changes without the resolution check noticing (a filter or a monitor
    // change between check and capture): the update still announces the new size.
    producer.setReportsResolutionChanges(false);
    VideoFrame bigger = stripes(130, 70, 3);
    producer.setPicture(bigger);
    std::vector<Bytes> update = request(kUpdate, 2);
    ASSERT_EQ(codes(update), (std::vector<int>{233, 235}));
    EXPECT_EQ(update[0], header(130, 70, 26, 100, 2));
    viewer.apply(update);
    EXPECT_TRUE(sameRgb(viewer.screen.picture, bigger));
}

TEST_F(ScreenChannel, TheFilterEditsTheChannelsCopyOnly) {
    listener.filter = [](VideoFrame* frame) { paint(*frame, 0, 0, 20, 20, 0xFF3A6EA5u); };
    ViewerScreen viewer;
    viewer.apply(request(kFull, 1));
    VideoFrame expected = stripes(100, 60, 0);
    paint(expected, 0, 0, 20, 20, 0xFF3A6EA5u);
    EXPECT_TRUE(sameRgb(viewer.screen.picture, expected));
    EXPECT_TRUE(sameRgb(*producer.lastFrame(), stripes(100, 60, 0)));
}

TEST_F(ScreenChannel, InstantBuildUpSendsPartsThatDecodeOneByOne) {
    // Boxes of 16 colours (about 180 bytes each): a 640 x 480 screen needs several parts.
    VideoFrame busy = sixteenColours(640, 480);
    producer.setPicture(busy);
    engine->setInstantScreen(true);
    ViewerScreen viewer;
    std::vector<Bytes> full = request(kFull, 6);
    std::vector<int> got = codes(full);
    ASSERT_GE(got.size(), 4u);
    EXPECT_EQ(got.front(), 233);
    EXPECT_EQ(got[1], 234);
    EXPECT_EQ(got.back(), 237);
    for (size_t i = 2; i + 1 < got.size(); ++i)
        EXPECT_EQ(got[i], 236);
    for (const Bytes& m : full)
        EXPECT_EQ(static_cast<uint8_t>(m[1]), 6);
    viewer.apply(full);
    EXPECT_EQ(viewer.frames, 1);
    EXPECT_TRUE(sameRgb(viewer.screen.picture, busy));
}

TEST_F(ScreenChannel, MalformedAndForeignMessagesAreIgnored) {
    session.pushScreen(bytes({kFull}));          // no request id
    session.pushScreen(bytes({224, 1, 'x', 0})); // not a request for this thread
    EXPECT_EQ(codes(request(kFull, 9)), (std::vector<int>{233, 235}));
    for (const Bytes& m : session.screenSent())
        EXPECT_EQ(static_cast<uint8_t>(m[1]), 9);
}

TEST_F(ScreenChannel, RelayWaitsEndAtTheirDeadline) {
    // A channel whose thread never runs: start and stop give up at the relay time-out.
    FakePresenterSession other;
    ProviderCommunicator idle(injector, cursors, hotkeys);
    idle.setPollInterval(1);
    idle.setRelayTimeout(30);
    auto begin = std::chrono::steady_clock::now();
    EXPECT_FALSE(idle.attachSession(&other));
    EXPECT_FALSE(idle.detachSession());
    EXPECT_LT(std::chrono::steady_clock::now() - begin, kPatience);

    // A caller that is itself a stopping thread (the session driver at shut-down) gives up
    // at once instead of spinning until the deadline (a minute).
    idle.setRelayTimeout(60000);
    std::atomic<bool> detached{true};
    FunctionThread caller([&](FunctionThread&) {
        Thread::sleep(60000); // ends when the stop request comes
        detached = idle.detachSession();
    });
    caller.start();
    begin = std::chrono::steady_clock::now();
    caller.stop(true);
    EXPECT_FALSE(detached);
    EXPECT_LT(std::chrono::steady_clock::now() - begin, kPatience);
}

TEST_F(ScreenChannel, UpdatesCompareWhatTheProducerReportsOnlyWhileTheEncoderHoldsItsLastCapture) {
    ViewerScreen viewer;
    viewer.apply(request(kFull, 1));
    VideoFrame picture = stripes(100, 60, 0);
    auto change = [&](int left, uint32_t colour) {
        paint(picture, left, 0, 16, 16, colour);
        producer.setPicture(picture);
    };
    auto boxesSent = [&](int id) {
        int before = viewer.screen.boxesDrawn;
        viewer.apply(request(kUpdate, id));
        return viewer.screen.boxesDrawn - before;
    };

    // The producer says nothing changed: the encoder takes its word and reads nothing.
    producer.reportChanges(std::vector<Rect>{});
    change(0, 0xFFFF0000u);
    EXPECT_EQ(request(kUpdate, 2), (std::vector<Bytes>{bytes({235, 2, 201, 0, 200, 200, 200, 200, 200, 200})}));
    // It names the rows of a change: the boxes there are compared and the change goes.
    change(16, 0xFF00FF00u);
    producer.reportChanges(std::vector<Rect>{Rect{0, 0, 99, 15}});
    EXPECT_EQ(boxesSent(3), 2); // this change and the one it kept quiet about
    EXPECT_TRUE(sameRgb(viewer.screen.picture, picture));

    // A filter edits the frame: the encoder compares everything, whatever the producer says.
    producer.reportChanges(std::vector<Rect>{});
    listener.filter = [](VideoFrame* frame) { paint(*frame, 80, 32, 16, 16, 0xFF3A6EA5u); };
    change(32, 0xFF0000FFu);
    EXPECT_EQ(boxesSent(4), 2);
    // Without the filter the stored boxes still hold its paint: all compared once more.
    listener.filter = nullptr;
    EXPECT_EQ(boxesSent(5), 1);
    EXPECT_TRUE(sameRgb(viewer.screen.picture, picture));
    // From then on the producer's word counts again.
    change(48, 0xFFFFFF00u);
    EXPECT_EQ(boxesSent(6), 0);

    // A capture that failed: the next update compares everything.
    producer.failNextCaptures(1);
    EXPECT_EQ(codes(request(kUpdate, 7)), (std::vector<int>{238}));
    EXPECT_EQ(boxesSent(8), 1);
    EXPECT_TRUE(sameRgb(viewer.screen.picture, picture));
}

// The desktop monitor as the screen source, its capture timer ticked by the test (this
// thread plays the user-interface thread).
class TimedScreenChannel : public ScreenChannel {
protected:
    void configureEngine() override {
        screen.scriptImage(stripes(64, 48, 0));
        desktop.startCaptureTimer();
        engine->setScreenProducer(&desktop);
    }
    void TearDown() override {
        desktop.stopCaptureTimer(); // releases a capture still waiting
        ScreenChannel::TearDown();
    }
    // Ticks until the engine has sent n screen messages in all.
    std::vector<Bytes> tickUntil(size_t n) {
        std::vector<Bytes> sent;
        waitUntil([&] {
            desktop.onCaptureTimer();
            sent = session.screenSent();
            return sent.size() >= n;
        });
        return sent;
    }
    // Waits until the channel has taken every request pushed so far and waits for a tick.
    void taken() {
        ASSERT_TRUE(waitUntil([&] { return session.pendingScreen() == 0 && desktop.isCaptureWaiting(); }));
    }
    // Waits until the channel has answered everything it took and waits for the next
    // request (no capture of its own left to wait for).
    void answeredAll() {
        ASSERT_TRUE(waitUntil([&] { return session.screenIdle(); })) << "the channel still has an answer to give";
    }

    FakeScreen screen{64, 48};
    DesktopMonitor desktop{screen, screen};
};

TEST_F(TimedScreenChannel, WaitingRequestsAreAnsweredOnePerCaptureInOrder) {
    session.pushScreen(bytes({kFull, 1}));
    std::vector<Bytes> sent = tickUntil(2);
    ASSERT_EQ(codes(sent), (std::vector<int>{233, 235}));
    const int grabs = screen.grabCount();

    // The channel takes one request and waits for the timer; four more (one id twice)
    // arrive meanwhile.
    session.pushScreen(bytes({kUpdate, 2}));
    taken();
    for (int id : {3, 4, 3, 5})
        session.pushScreen(bytes({kUpdate, id}));
    sent = tickUntil(6);
    answeredAll();
    for (int i = 0; i < 5; ++i)
        desktop.onCaptureTimer(); // nothing waits: these capture nothing
    sent = session.screenSent();

    // Each capture answered one request, oldest first; the id asked for twice was answered
    // once; the unchanged screen cost an 8-byte empty frame per answer.
    ASSERT_EQ(sent.size(), 6u);
    std::vector<int> ids;
    for (size_t i = 2; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i], bytes({235, sent[i][1], 201, 0, 200, 200, 200, 200, 200, 200}));
        ids.push_back(static_cast<uint8_t>(sent[i][1]));
    }
    EXPECT_EQ(ids, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(screen.grabCount() - grabs, 4);
}

TEST_F(TimedScreenChannel, AFullScreenServesTheFullScreenRequestsWaitingWithIt) {
    session.pushScreen(bytes({kFull, 1}));
    ASSERT_EQ(codes(tickUntil(2)), (std::vector<int>{233, 235}));
    session.pushScreen(bytes({kUpdate, 6}));
    taken();
    // Two viewers join while the channel waits; a third viewer asks for an update.
    session.pushScreen(bytes({kFull, 7}));
    session.pushScreen(bytes({kFull, 8}));
    session.pushScreen(bytes({kUpdate, 9}));
    std::vector<Bytes> sent = tickUntil(7);
    answeredAll();
    sent = session.screenSent();
    // 6: an update; 7: header and whole frame, which the viewer behind 8 received too, so 8
    // gets an update; then 9.
    std::vector<std::pair<int, int>> answers;
    for (size_t i = 2; i < sent.size(); ++i)
        answers.emplace_back(static_cast<uint8_t>(sent[i][0]), static_cast<uint8_t>(sent[i][1]));
    EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{235, 6}, {233, 7}, {235, 7}, {235, 8}, {235, 9}}));
}

TEST_F(ScreenChannel, NoticesToWaitingViewersAreSpaced) {
    ViewerScreen viewer;
    viewer.apply(request(kFull, 1));
    engine->setPaused(true);
    // Three viewers' requests wait together: each gets its notice, one spacing apart,
    // because every viewer pauses on every notice it receives.
    session.clearSent();
    for (int id : {2, 3, 4})
        session.pushScreen(bytes({kUpdate, id}));
    std::vector<Bytes> sent = session.waitScreen(3);
    ASSERT_EQ(sent.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(static_cast<uint8_t>(sent[i][0]), 238);
        EXPECT_EQ(static_cast<uint8_t>(sent[i][1]), i + 2);
    }
    // Each notice's time, noted as it was handed to the session (the answers to the first
    // request may still be noted around them).
    std::vector<std::chrono::steady_clock::time_point> times;
    for (const FakePresenterSession::ScreenTime& t : session.screenTimes())
        if (t.code == 238)
            times.push_back(t.when);
    ASSERT_EQ(times.size(), 3u);
    for (size_t i = 1; i < 3; ++i)
        EXPECT_GE(times[i] - times[i - 1], std::chrono::milliseconds(ProviderScreenChannel::UnavailableSpacingMs));
}

TEST_F(ScreenChannel, GuiThreadCapturesDoNotDisturbTheFrameBeingSent) {
    // The real screen source: captures asked for by the screen thread run on this thread,
    // which also makes preview captures of its own meanwhile.
    FakeScreen screen(64, 48);
    VideoFrame desktopPicture = stripes(64, 48, 1);
    screen.scriptImage(desktopPicture);
    DesktopMonitor desktop(screen, screen);
    desktop.startCaptureTimer();
    engine->setScreenProducer(&desktop);
    listener.filter = [](VideoFrame* frame) { paint(*frame, 0, 0, 16, 16, 0xFF3A6EA5u); };

    session.pushScreen(bytes({kFull, 1}));
    VideoFrame* preview = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        desktop.onCaptureTimer();
        preview = desktop.capture(nullptr, 100);
        return session.screenSent().size() >= 2;
    }));
    desktop.stopCaptureTimer();

    ViewerScreen viewer;
    viewer.apply(session.screenSent());
    VideoFrame expected = desktopPicture;
    paint(expected, 0, 0, 16, 16, 0xFF3A6EA5u);
    EXPECT_TRUE(sameRgb(viewer.screen.picture, expected));
    // The filter painted the channel's copy, not the source's frames.
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(sameRgb(*preview, desktopPicture));
    EXPECT_TRUE(sameRgb(*desktop.lastFrame(), desktopPicture));
    engine->setScreenProducer(nullptr);
}

TEST_F(ScreenChannel, DetachingOnTheGuiThreadLetsAWaitingCaptureFinish) {
    int argc = 1;
    char name[] = "presenter_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    FakeScreen screen(32, 32);
    screen.scriptImage(stripes(32, 32, 0));
    DesktopMonitor desktop(screen, screen);
    desktop.startCaptureTimer(); // a Qt timer: it captures only while this thread runs events
    engine->setScreenProducer(&desktop);

    session.pushScreen(bytes({kFull, 4}));
    // This thread turns no events, so the capture waits for the detach.
    ASSERT_TRUE(waitUntil([&] { return desktop.isCaptureWaiting(); }, kPatience, EventLoop::Still));
    EXPECT_TRUE(engine->detachSession()); // false had it waited out the relay time-out
    EXPECT_EQ(codes(session.screenSent()), (std::vector<int>{233, 235}));
    desktop.stopCaptureTimer();
    engine->setScreenProducer(nullptr);
}

// A frame that goes as one part leaves with its zlib stream made while it was encoded (the
// driver then only encrypts it): the stream is the whole 235 message. Small frames, frames in
// parts and a channel told not to are left to the driver.
TEST_F(ScreenChannel, AFrameOfOnePartLeavesCompressedWhileItWasEncoded) {
    ProviderScreenChannel& channel = engine->screenChannel();
    VideoFrame busy = sixteenColours(640, 480); // some 150 KB of boxes
    producer.setPicture(busy);
    ViewerScreen viewer;
    std::vector<Bytes> full = request(kFull, 3);
    ASSERT_EQ(codes(full), (std::vector<int>{233, 235}));
    viewer.apply(full);
    EXPECT_TRUE(sameRgb(viewer.screen.picture, busy));
    std::vector<FakePresenterSession::Ahead> ahead = session.compressedAhead();
    ASSERT_EQ(ahead.size(), 1u);
    EXPECT_EQ(ahead[0].code, ScreenCode::FRAME_WHOLE);
    EXPECT_EQ(ahead[0].mode, XPacketFilterZipAes::ModeZlibDefault);
    EXPECT_EQ(ahead[0].flag, XPacket::FlagZlib);
    EXPECT_TRUE(ahead[0].matches);
    EXPECT_EQ(channel.framesCompressedAhead(), 1);

    // One box changed: too small to start on before it is done.
    VideoFrame next = busy;
    paint(next, 0, 0, 16, 16, 0xFFFF0000u);
    producer.setPicture(next);
    viewer.apply(request(kUpdate, 4));
    EXPECT_TRUE(sameRgb(viewer.screen.picture, next));

    // In parts, and with compression ahead off, the driver compresses.
    engine->setInstantScreen(true);
    viewer.apply(request(kFull, 5));
    engine->setInstantScreen(false);
    channel.setCompressWhileEncoding(false);
    viewer.apply(request(kFull, 6));
    EXPECT_EQ(session.compressedAhead().size(), 1u);

    channel.setCompressWhileEncoding(true);
    std::vector<Bytes> again = request(kFull, 7);
    viewer.apply(again);
    EXPECT_TRUE(sameRgb(viewer.screen.picture, next));
    ahead = session.compressedAhead();
    ASSERT_EQ(ahead.size(), 2u);
    EXPECT_TRUE(ahead[1].matches);
    EXPECT_EQ(viewer.frames, 5);
}

// Frames of a screen that changes all over, one after another: after the first few, each is
// made in the storage the frames before it left (the messages' bytes and streams, the
// compressor's stripes), so no frame writes into fresh pages.
TEST_F(ScreenChannel, FramesAreMadeInTheStorageOfTheFramesBefore) {
    ProviderScreenChannel& channel = engine->screenChannel();
    // Some 650 KB of palette boxes each, every box changed from one to the other.
    VideoFrame pictures[2] = {sixteenColours(1280, 720), sixteenColours(1280, 720)};
    for (uint32_t& pixel : pictures[1].pixels)
        pixel ^= 0x102030u;
    producer.setPicture(pictures[0]);
    ViewerScreen viewer;
    viewer.apply(request(kFull, 1));
    int fresh = 0;
    int stripes = 0;
    for (int id = 2; id < 12; ++id) {
        SCOPED_TRACE(id);
        producer.setPicture(pictures[id % 2]);
        viewer.apply(request(kUpdate, id));
        ASSERT_TRUE(sameRgb(viewer.screen.picture, pictures[id % 2]));
        if (id == 4) {
            fresh = channel.messageStore().freshCount();
            stripes = channel.compressor().stripesMade();
        } else if (id > 4) {
            EXPECT_EQ(channel.messageStore().freshCount(), fresh);
            EXPECT_EQ(channel.compressor().stripesMade(), stripes);
        }
    }
    EXPECT_GE(channel.framesCompressedAhead(), 10);
    EXPECT_GT(stripes, 0);
    EXPECT_GE(channel.messageStore().keptCount(), 1); // the last frame's, given back once sent
}

// The engine goes away while a large frame is being encoded and compressed: the channel
// finishes or drops it and both threads end.
TEST_F(ScreenChannel, DestroyingTheEngineMidFrameEndsBothThreads) {
    producer.setPicture(sixteenColours(1920, 1080));
    size_t before = session.screenSent().size();
    session.pushScreen(bytes({kFull, 9}));
    // The header goes out just before the frame is encoded.
    ASSERT_TRUE(waitUntil([&] { return session.screenSent().size() > before; }));
    engine->detachSession();
    engine.reset();
    for (const FakePresenterSession::Ahead& a : session.compressedAhead())
        EXPECT_TRUE(a.matches);
}
