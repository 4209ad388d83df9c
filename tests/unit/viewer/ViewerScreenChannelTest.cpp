#include "tests/support/RecordingLog.h"
#include "tests/support/ViewerTestSupport.h"

#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerControlChannel.h"
#include "engine/viewer/ViewerScreenChannel.h"
#include "foundation/text/TextHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velmio {
namespace {

using namespace viewertest;

// Counts the frames the screen channel reports. The tests wait on frames and then read
// firsts: a first frame is counted in firsts before frames shows it.
struct FrameListener : ViewerCommunicator::NullEventListener {
    std::atomic<int> frames{0};
    std::atomic<int> firsts{0};
    void onScreenReceived(bool first) override {
        if (first)
            ++firsts;
        ++frames;
    }
};

class ScreenChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.setView(&view);
        engine.setEventListener(&listener);
        engine.setPollInterval(5);
        engine.screenChannel().setUnavailableRetry(10);
        // Most tests follow the request chain from id 1; the lanes of several viewers have
        // a test of their own.
        engine.screenChannel().setFirstRequestId(1);
        engine.startThreads();
    }
    void TearDown() override {
        engine.detachSession();
        engine.stopThreads(true);
    }
    void attach() { engine.attachSession(&session); }
    // Waits until the screen thread has handled every message pushed (and sent what it
    // sends for them) and waits for more.
    void handledAll() {
        ASSERT_TRUE(waitUntil([&] { return session.screenIdle(); }));
    }
    std::vector<Bytes> requests() {
        std::vector<Bytes> out;
        for (const Bytes& b : session.screenSent())
            if (b[0] == ScreenCode::REQ_FULL_SCREEN || b[0] == ScreenCode::REQ_SCREEN_UPDATE)
                out.push_back(b);
        return out;
    }
    bool pictureIs(const VideoFrame& expected) {
        return waitUntil([&] { return samePicture(view.copy(), expected); });
    }

    FakeViewerSession session;
    FakePresenterScreen presenter{session};
    RecordingView view;
    FrameListener listener;
    ViewerCommunicator engine;
};

TEST_F(ScreenChannelTest, FirstPictureThenChangesThroughTheRequestChain) {
    VideoFrame first = blocks(200, 120, 0);
    presenter.setFrame(first);
    attach();
    ASSERT_TRUE(pictureIs(first));
    EXPECT_TRUE(waitUntil([&] { return listener.frames.load() >= 1; }));
    EXPECT_EQ(listener.firsts.load(), 1);

    VideoFrame second = blocks(200, 120, 1);
    presenter.setFrame(second);
    ASSERT_TRUE(pictureIs(second));

    // One full-screen request opened the chain; every frame was followed by one update
    // request with the next id.
    std::vector<Bytes> sent = requests();
    ASSERT_GE(sent.size(), 3u);
    EXPECT_EQ(sent[0], (Bytes{ScreenCode::REQ_FULL_SCREEN, 1}));
    for (size_t i = 1; i < sent.size(); ++i)
        EXPECT_EQ(sent[i], (Bytes{ScreenCode::REQ_SCREEN_UPDATE, static_cast<uint8_t>(i + 1)}));
    EXPECT_EQ(listener.firsts.load(), 1);
    EXPECT_EQ(engine.status(), 7);
}

// A frame's end that comes with its rest still compressed asks for the next frame before the
// rest is inflated, and only once. A rest that does not inflate loses its frame: the next
// request asks for the full screen that puts the picture right.
TEST_F(ScreenChannelTest, AFramesEndAsksForTheNextBeforeItsRestIsInflated) {
    session.twoSteps.store(true);
    for (int k = 0; k < 3; ++k) {
        VideoFrame frame = blocks(200, 120, k);
        presenter.setFrame(frame);
        if (k == 0)
            attach();
        ASSERT_TRUE(pictureIs(frame));
    }
    handledAll();
    std::vector<FakeViewerSession::Finished> done = session.finished();
    ASSERT_GE(done.size(), 3u);
    for (const FakeViewerSession::Finished& f : done) {
        ASSERT_EQ(f.head.size(), 2u);
        EXPECT_EQ(f.head[0], ScreenCode::FRAME_WHOLE);
        EXPECT_EQ(f.lastSent, (Bytes{ScreenCode::REQ_SCREEN_UPDATE, static_cast<uint8_t>(f.head[1] + 1)}));
    }
    std::vector<Bytes> sent = requests();
    ASSERT_EQ(sent.size(), done.size() + 1);
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(static_cast<int>(sent[i][1]), static_cast<int>(i) + 1) << "one request per frame";

    session.spoilRests.store(1);
    presenter.setFrame(blocks(200, 120, 3)); // its rest is lost
    ASSERT_TRUE(waitUntil([&] { return session.spoilRests.load() == 0; }));
    handledAll();
    VideoFrame last = blocks(200, 120, 4);
    presenter.setFrame(last); // answers the request made ahead; the next is a full screen
    ASSERT_TRUE(pictureIs(last));
    sent = requests();
    ASSERT_GE(sent.size(), done.size() + 3);
    EXPECT_EQ(sent[done.size() + 1][0], ScreenCode::REQ_SCREEN_UPDATE);
    EXPECT_EQ(sent[done.size() + 2][0], ScreenCode::REQ_FULL_SCREEN);
}

TEST_F(ScreenChannelTest, InstantBuildUpPartsDecodeToTheSource) {
    presenter.setInstant(true);
    // Noise makes JPEG boxes and several parts; compare against a local decode of the
    // same stream instead of the source.
    VideoFrame noisy;
    noisy.setSize(320, 240);
    uint32_t seed = 12345;
    for (int i = 0; i < noisy.pixels.count; ++i) {
        seed = seed * 1103515245u + 12345u;
        noisy.pixels[i] = 0xFF000000u | (seed >> 8);
    }
    presenter.setFrame(noisy);
    attach();
    ASSERT_TRUE(waitUntil([&] { return listener.frames.load() >= 2; }));
    EXPECT_GE(view.frameBegins.load(), 1);
    EXPECT_GE(view.flushes.load(), 1);
    // The picture is complete: no box kept the black fill, and every pixel is near the source.
    VideoFrame got = view.copy();
    ASSERT_EQ(got.width, 320);
    long long error = 0;
    for (int i = 0; i < got.pixels.count; ++i)
        for (int shift = 0; shift < 24; shift += 8)
            error += std::abs(static_cast<int>((got.pixels[i] >> shift) & 0xFF) -
                              static_cast<int>((noisy.pixels[i] >> shift) & 0xFF));
    EXPECT_LT(error / (got.pixels.count * 3), 60);
}

TEST_F(ScreenChannelTest, RequestIdsRunFromOneTo255AndWrapToOne) {
    presenter.setFrame(blocks(32, 32, 0));
    presenter.autoAnswer.store(true);
    attach();
    ASSERT_TRUE(waitUntil([&] { return requests().size() >= 300; }));
    presenter.silent.store(true);
    std::vector<Bytes> sent = requests();
    for (size_t i = 0; i < 300; ++i)
        ASSERT_EQ(sent[i][1], static_cast<uint8_t>(i % 255 + 1)) << "request " << i;
}

TEST_F(ScreenChannelTest, EachViewerStartsItsIdsInItsOwnLane) {
    // Participants numbered one after the other start at distinct ids and, advancing one id
    // per answer of their own, never share one.
    struct Case {
        int party;
        int first;
    } cases[] = {{101, 101}, {102, 102}, {255, 255}, {256, 1}, {300, 45}, {1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ViewerScreenChannel::firstRequestId(c.party, 77), c.first) << "party " << c.party;
    // Without a party id: anywhere in 1..255, never 0.
    for (uint32_t r : {0u, 1u, 253u, 254u, 255u, 0xFFFFFFFFu}) {
        int id = ViewerScreenChannel::firstRequestId(0, r);
        EXPECT_GE(id, 1);
        EXPECT_LE(id, 255);
    }

    // The channel uses its session's party id: the opening 226 and the chain after it.
    engine.screenChannel().setFirstRequestId(0);
    session.ownId.store(254);
    presenter.setFrame(blocks(32, 32, 0));
    presenter.autoAnswer.store(true);
    attach();
    ASSERT_TRUE(waitUntil([&] { return requests().size() >= 4; }));
    presenter.silent.store(true);
    std::vector<Bytes> sent = requests();
    EXPECT_EQ(sent[0], (Bytes{ScreenCode::REQ_FULL_SCREEN, 254}));
    EXPECT_EQ(sent[1], (Bytes{ScreenCode::REQ_SCREEN_UPDATE, 255}));
    EXPECT_EQ(sent[2], (Bytes{ScreenCode::REQ_SCREEN_UPDATE, 1}));
    EXPECT_EQ(sent[3], (Bytes{ScreenCode::REQ_SCREEN_UPDATE, 2}));
}

TEST_F(ScreenChannelTest, AnswersToAnotherViewersLaneAreShownButStartNoRequest) {
    // Two viewers of one session: this one's lane starts at 101, the other's at 102. Every
    // answer reaches both; only this viewer's own ids move its chain on.
    engine.screenChannel().setFirstRequestId(0);
    session.ownId.store(101);
    presenter.silent.store(true);
    attach();
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 1; }));
    ASSERT_EQ(requests()[0], (Bytes{ScreenCode::REQ_FULL_SCREEN, 101}));
    session.pushScreen(Bytes{ScreenCode::SCREEN_SIZE, 102, 0, 16, 0, 16, 26, 100});
    session.pushScreen(concat({ScreenCode::FRAME_WHOLE, 102, 201, 0, 200, 1, 0x12, 0x34, 0x56}));
    ASSERT_TRUE(waitUntil([&] { return listener.frames.load() == 1; }));
    handledAll();
    EXPECT_EQ(requests().size(), 1u); // the other viewer's answer: drawn, no request
    EXPECT_EQ(view.copy().pixels[0] & 0xFFFFFF, 0x123456u);
    session.pushScreen(Bytes{ScreenCode::FRAME_WHOLE, 101, 201, 0, 200, 200, 200, 200, 200, 200});
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 2; }));
    EXPECT_EQ(requests()[1], (Bytes{ScreenCode::REQ_SCREEN_UPDATE, 102}));
}

TEST_F(ScreenChannelTest, AnAnswerWithAStaleIdIsShownButStartsNoRequest) {
    presenter.setFrame(blocks(64, 48, 0));
    attach();
    // 226 and the held 227, and the first frame reported.
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 2 && listener.frames.load() == 1; }));
    int frames = listener.frames.load();
    presenter.silent.store(true);
    // A whole frame carrying request id 1 (the latest is 2): drawn, reported, no request.
    Bytes frame = concat({ScreenCode::FRAME_WHOLE, 1, 201, 0, 200, 1, 0x12, 0x34, 0x56});
    session.pushScreen(frame);
    ASSERT_TRUE(waitUntil([&] { return listener.frames.load() == frames + 1; }));
    handledAll();
    EXPECT_EQ(requests().size(), 2u);
    EXPECT_EQ(view.copy().pixels[0] & 0xFFFFFF, 0x123456u);
}

// Other viewers have one request each outstanding, so only so many answers to them come
// before this viewer's own: beyond MaxForeignAnswers since its latest request they are
// frames nobody asked for, not drawn, whole or in parts. The viewer's own answer is drawn
// when it comes, and its next request asks for the full screen that puts the picture right.
// Frames sent ahead with the ids the viewer will ask with next, all queued before it asks,
// answer nothing: they move no request on and count as answers to others.
TEST_F(ScreenChannelTest, FramesNobodyAskedForAreNotDrawn) {
    presenter.setFrame(blocks(64, 48, 0));
    attach();
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 2 && listener.frames.load() == 1; }));
    presenter.silent.store(true);
    const uint32_t box1 = view.copy().pixels[16];
    const int most = ViewerScreenChannel::MaxForeignAnswers;
    for (int i = 0; i < most + 1000; ++i)
        session.pushScreen({ScreenCode::FRAME_WHOLE, 1, 201, 0, 200, 1, 0x12, 0x34, 0x56});
    session.pushScreen({ScreenCode::FRAME_FIRST_PART, 1, 201, 0, 200, 0, 1, 0x65, 0x43, 0x21});
    session.pushScreen({ScreenCode::FRAME_NEXT_PART, 1, 200, 0, 1, 0x65, 0x43, 0x21});
    session.pushScreen({ScreenCode::FRAME_LAST_PART, 1, 200, 0, 1, 0x65, 0x43, 0x21});
    handledAll();
    EXPECT_EQ(1 + most, listener.frames.load());
    EXPECT_EQ(box1, view.copy().pixels[16]);
    EXPECT_EQ(2u, requests().size());
    session.pushScreen({ScreenCode::FRAME_WHOLE, 2, 201, 0, 200, 1, 0x0A, 0x0B, 0x0C});
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 3; }));
    EXPECT_EQ((Bytes{ScreenCode::REQ_FULL_SCREEN, 3}), requests()[2]);
    ASSERT_TRUE(waitUntil([&] { return (view.copy().pixels[0] & 0xFFFFFF) == 0x0A0B0Cu; }));

    // Ids 3, 4, 5, ... queued at once: the first answers request 3 (it came after it), the
    // rest came before the requests they name.
    const int drawn = listener.frames.load();
    std::vector<Bytes> ahead;
    for (int i = 0; i < most + 500; ++i)
        ahead.push_back({ScreenCode::FRAME_WHOLE, static_cast<uint8_t>(3 + i % 250), 201, 0, 200, 1, 1, 2, 3});
    session.pushScreenAll(ahead);
    handledAll();
    EXPECT_EQ(4u, requests().size());
    EXPECT_EQ(drawn + 1 + most, listener.frames.load());
}

TEST_F(ScreenChannelTest, ForcedFullScreenTurnsTheNextUpdateIntoAFullRequest) {
    presenter.setFrame(blocks(64, 48, 0));
    attach();
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 2; }));
    engine.forceFullScreen();
    presenter.setFrame(blocks(64, 48, 2)); // answers the held 227; the next request follows
    ASSERT_TRUE(waitUntil([&] { return requests().size() >= 3; }));
    EXPECT_EQ(requests()[2], (Bytes{ScreenCode::REQ_FULL_SCREEN, 3}));
}

TEST_F(ScreenChannelTest, SilenceBringsOneFullRequestPerWatchdogPeriod) {
    engine.screenChannel().setWatchdog(100);
    presenter.silent.store(true);
    auto start = std::chrono::steady_clock::now();
    attach();
    // The first request and one more per 100 ms of silence, never sooner.
    ASSERT_TRUE(waitUntil([&] { return requests().size() >= 4; }));
    EXPECT_GE(test::msSince(start), 300);
    for (const Bytes& b : requests())
        EXPECT_EQ(b[0], ScreenCode::REQ_FULL_SCREEN);
}

TEST_F(ScreenChannelTest, PauseNoticeThenResume) {
    VideoFrame picture = blocks(96, 64, 0);
    presenter.setFrame(picture);
    attach();
    ASSERT_TRUE(pictureIs(picture));
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 2; }));

    presenter.setPaused(true, String("0") + qStringToHex(QStringLiteral("PAUSE")));
    ASSERT_TRUE(waitUntil([&] { return engine.isScreenUnavailable(); }));
    EXPECT_EQ(view.text(), QStringLiteral("PAUSE"));
    EXPECT_FALSE(view.captureFailed.load());
    // While paused the viewer keeps asking with update requests of the next ids.
    ASSERT_TRUE(waitUntil([&] { return requests().size() >= 5; }));
    std::vector<Bytes> sent = requests();
    for (size_t i = 2; i < sent.size(); ++i)
        EXPECT_EQ(sent[i], (Bytes{ScreenCode::REQ_SCREEN_UPDATE, static_cast<uint8_t>(i + 1)}));

    int refreshes = view.refreshes.load();
    VideoFrame after = blocks(96, 64, 3);
    presenter.setFrame(after);
    presenter.setPaused(false);
    ASSERT_TRUE(pictureIs(after));
    EXPECT_FALSE(engine.isScreenUnavailable());
    // The notice is painted away (the refresh may follow the picture by a moment).
    EXPECT_TRUE(waitUntil([&] { return view.refreshes.load() > refreshes; }));
}

TEST_F(ScreenChannelTest, CaptureFailedNoticeAndUnavailableBeforeAnyHeader) {
    presenter.setFrame(blocks(32, 32, 0));
    presenter.setPaused(true, String("1") + qStringToHex(QStringLiteral("UAC")));
    attach();
    ASSERT_TRUE(waitUntil([&] { return requests().size() >= 2; }));
    EXPECT_TRUE(view.captureFailed.load());
    EXPECT_EQ(view.text(), QStringLiteral("UAC"));
    // No header seen yet: the repeated request asks for the full screen again.
    EXPECT_EQ(requests()[1], (Bytes{ScreenCode::REQ_FULL_SCREEN, 2}));
}

TEST_F(ScreenChannelTest, UnusableHeaderShowsNoPictureUntilAUsableOne) {
    presenter.silent.store(true);
    session.receiveWaitMs.store(5);
    attach();
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 1; }));
    struct Case {
        int w, h;
    };
    for (Case c : {Case{0, 0}, Case{640, 0}, Case{0, 480}, Case{2000, 10}, Case{10, 1500}}) {
        int clears = view.clears.load();
        session.pushScreen({ScreenCode::SCREEN_SIZE, 1, static_cast<uint8_t>(c.w >> 8), static_cast<uint8_t>(c.w),
                            static_cast<uint8_t>(c.h >> 8), static_cast<uint8_t>(c.h), 26, 100});
        // A frame after it draws nothing and is still answered.
        session.pushScreen({ScreenCode::FRAME_WHOLE, 1, 201, 0, 200, 1, 0x12, 0x34, 0x56});
        ASSERT_TRUE(waitUntil([&] { return view.clears.load() > clears && session.screenIdle(); }))
            << c.w << "x" << c.h; // the frame taken last is decoded by now: it must draw nothing
        EXPECT_EQ(view.copy().width, 0) << c.w << "x" << c.h;
        EXPECT_EQ(view.sizes.load(), 0);
    }
    // A usable header after them sizes the picture again.
    session.pushScreen({ScreenCode::SCREEN_SIZE, 2, 0, 48, 0, 32, 26, 100});
    session.pushScreen({ScreenCode::FRAME_WHOLE, 2, 201, 0, 200, 1, 0x12, 0x34, 0x56});
    EXPECT_TRUE(waitUntil([&] {
        VideoFrame picture = view.copy();
        return picture.width == 48 && (picture.pixels[0] & 0xFFFFFF) == 0x123456u;
    }));
}

TEST_F(ScreenChannelTest, TheHeadersZoomByteIsThePresentersScaleAsTheViewerKnowsIt) {
    presenter.silent.store(true);
    session.receiveWaitMs.store(5);
    EXPECT_EQ(engine.presenterZoomPercent(), 100);
    attach();
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 1; }));
    struct Case {
        Bytes header;
        int percent;
    };
    const Case cases[] = {
        {{ScreenCode::SCREEN_SIZE, 1, 0, 48, 0, 32, 26, 50}, 50},
        {{ScreenCode::SCREEN_SIZE, 1, 0, 48, 0, 32, 26, 1}, 1},
        {{ScreenCode::SCREEN_SIZE, 1, 0, 48, 0, 32, 26, 0}, 100}, // outside 1..100
        {{ScreenCode::SCREEN_SIZE, 1, 0, 48, 0, 32, 26, 50}, 50},
        {{ScreenCode::SCREEN_SIZE, 1, 0, 48, 0, 32, 26, 200}, 100}, // outside 1..100
        {{ScreenCode::SCREEN_SIZE, 1, 0, 48, 0, 32, 26, 50}, 50},
        {{ScreenCode::SCREEN_SIZE, 1, 0, 48, 0, 32}, 100}, // no zoom byte: unscaled
    };
    for (const Case& c : cases) {
        session.pushScreen(c.header);
        EXPECT_TRUE(waitUntil([&] {
            return session.pendingScreen() == 0 && engine.presenterZoomPercent() == c.percent;
        })) << static_cast<int>(c.header.back());
    }
}

TEST_F(ScreenChannelTest, SameSizeFullScreenLeavesNoStaleBoxes) {
    VideoFrame colourful = blocks(96, 64, 0);
    presenter.setFrame(colourful);
    attach();
    ASSERT_TRUE(pictureIs(colourful));
    // The presenter restarts its chain (as after a reconnection) with a black screen: its
    // full frame skips every opaque black box, so the viewer's own blanking must clear them.
    VideoFrame black;
    black.setSize(96, 64);
    black.fill(0xFF000000u);
    black.pixels[0] = 0xFFFFFFFFu;
    presenter.setFrame(black, false);
    session.pushScreen({ScreenCode::LOCAL_CHANNEL_RECONNECTED});
    ASSERT_TRUE(pictureIs(black));
    EXPECT_GE(view.blanks.load(), 2);
}

TEST_F(ScreenChannelTest, PartsBeforeAnyHeaderAreNotDecoded) {
    presenter.silent.store(true);
    session.receiveWaitMs.store(5);
    attach();
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 1; }));
    session.pushScreen({ScreenCode::FRAME_WHOLE, 1, 201, 0, 200, 1, 0x12, 0x34, 0x56});
    session.pushScreen({ScreenCode::FRAME_LAST_PART, 1, 201, 0, 200, 1, 0x12, 0x34, 0x56});
    handledAll();
    EXPECT_EQ(listener.frames.load(), 0);
    EXPECT_EQ(requests().size(), 1u);
}

// A header is taken as the answer to this viewer's request, or while its own full screen is
// awaited, or when it keeps the picture's size; a presenter's other headers resize nothing,
// what follows them is not drawn, and the viewer's next request asks for the full screen.
TEST_F(ScreenChannelTest, AHeaderIsTakenOnlyAsTheAnswerAskedFor) {
    presenter.setFrame(blocks(64, 48, 0));
    attach();
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 2 && listener.frames.load() == 1; }));
    presenter.silent.store(true);
    const int sizes = view.sizes.load();
    const int blanks = view.blanks.load();
    // Another id, the same size: a full screen another viewer asked for; drawn.
    session.pushScreen({ScreenCode::SCREEN_SIZE, 1, 0, 64, 0, 48, 26, 100});
    session.pushScreen({ScreenCode::FRAME_WHOLE, 1, 201, 0, 200, 1, 0x12, 0x34, 0x56});
    ASSERT_TRUE(waitUntil([&] { return listener.frames.load() == 2; }));
    EXPECT_EQ(blanks + 1, view.blanks.load());
    EXPECT_EQ(0x123456u, view.copy().pixels[0] & 0xFFFFFF);
    // Another id and another size: not taken; the frame after it is not drawn.
    session.pushScreen({ScreenCode::SCREEN_SIZE, 1, 0x10, 0, 0x10, 0, 26, 100});
    session.pushScreen({ScreenCode::FRAME_WHOLE, 1, 201, 0, 200, 1, 0x65, 0x43, 0x21});
    handledAll();
    EXPECT_EQ(sizes, view.sizes.load());
    EXPECT_EQ(64, view.copy().width);
    EXPECT_EQ(0x123456u, view.copy().pixels[0] & 0xFFFFFF);
    EXPECT_EQ(2, listener.frames.load());
    // The answer to its own request asks for the full screen next, which is taken.
    session.pushScreen({ScreenCode::FRAME_WHOLE, 2, 201, 0, 200, 1, 0x65, 0x43, 0x21});
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 3; }));
    EXPECT_EQ((Bytes{ScreenCode::REQ_FULL_SCREEN, 3}), requests()[2]);
    session.pushScreen({ScreenCode::SCREEN_SIZE, 3, 0, 32, 0, 16, 26, 100});
    session.pushScreen({ScreenCode::FRAME_WHOLE, 3, 201, 0, 200, 1, 0x65, 0x43, 0x21});
    // The viewer asks for the next update before it draws the frame: wait for the drawing.
    ASSERT_TRUE(waitUntil([&] {
        const VideoFrame shown = view.copy();
        return shown.width == 32 && (shown.pixels[0] & 0xFFFFFF) == 0x654321u;
    }));
    EXPECT_EQ(4u, requests().size());
}

// A notice is taken only as the answer to the latest request, its text cut to what a chat
// line shows, and the request after it waits without holding the thread: a presenter's
// notices cost no sleep each.
TEST_F(ScreenChannelTest, NoticesAreTakenForTheLatestRequestCutAndNeverSlept) {
    engine.screenChannel().setUnavailableRetry(600000);
    presenter.silent.store(true);
    attach();
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 1; }));
    auto notice = [](int rid, const QString& text) {
        const String hex = String("0") + qStringToHex(text);
        // Sized once: GCC 12 at -O2 takes the growth of a two-byte vector for an overflow.
        Bytes message(static_cast<size_t>(hex.length()) + 3, 0);
        message[0] = ScreenCode::SCREEN_UNAVAILABLE;
        message[1] = static_cast<uint8_t>(rid);
        std::copy(hex.c_str(), hex.c_str() + hex.length(), message.begin() + 2);
        return message;
    };
    session.pushScreen(notice(9, QStringLiteral("OTHER")));
    handledAll();
    EXPECT_FALSE(engine.isScreenUnavailable());
    const QString longText(3000, QChar('n'));
    session.pushScreen(notice(1, longText));
    ASSERT_TRUE(waitUntil([&] { return engine.isScreenUnavailable(); }));
    EXPECT_EQ(longText.left(ViewerScreenChannel::MaxNoticeChars), view.text());
    // Its answer is due only after the pause; further notices change nothing meanwhile.
    for (int rid : {1, 2, 9})
        session.pushScreen(notice(rid, QStringLiteral("AGAIN")));
    handledAll();
    EXPECT_EQ(longText.left(ViewerScreenChannel::MaxNoticeChars), view.text());
    EXPECT_EQ(1u, requests().size());
    // The thread is not asleep: a reconnection is answered at once.
    session.pushScreen({ScreenCode::LOCAL_CHANNEL_RECONNECTED});
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 2; }));
    EXPECT_EQ((Bytes{ScreenCode::REQ_FULL_SCREEN, 2}), requests()[1]);
}

// Answers that start no new request are logged as a presenter's flood, not a line each.
TEST_F(ScreenChannelTest, StaleAnswersAreLoggedAsAFloodNotALineEach) {
    test::RecordingLog log;
    engine.setLog(&log);
    engine.screenChannel().setLogClock([] { return int64_t{1000}; }); // all within one second
    presenter.setFrame(blocks(64, 48, 0));
    attach();
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 2 && listener.frames.load() == 1; }));
    presenter.silent.store(true);
    for (int i = 0; i < 500; ++i)
        session.pushScreen({ScreenCode::FRAME_WHOLE, 1, 201, 0, 200, 1, 0x12, 0x34, 0x56});
    ASSERT_TRUE(waitUntil([&] { return listener.frames.load() == 501; }));
    handledAll();
    int dropped = 0;
    for (const std::string& line : log.lines())
        dropped += line.find("DROPPED") != std::string::npos ? 1 : 0;
    EXPECT_EQ(LogThrottle::LinesPerSecond, dropped);
    engine.setLog(nullptr);
}

TEST_F(ScreenChannelTest, ARequestReachingTheViewerIsAnsweredWithNoScreen) {
    presenter.silent.store(true);
    attach();
    session.pushScreen({ScreenCode::REQ_FULL_SCREEN, 9});
    ASSERT_TRUE(waitUntil([&] {
        for (const Bytes& b : session.screenSent())
            if (b[0] == ScreenCode::SCREEN_UNAVAILABLE)
                return true;
        return false;
    }));
    for (const Bytes& b : session.screenSent()) {
        if (b[0] == ScreenCode::SCREEN_UNAVAILABLE) {
            EXPECT_EQ(b, (Bytes{ScreenCode::SCREEN_UNAVAILABLE, 9, '0', 0}));
        }
    }
}

TEST_F(ScreenChannelTest, ADetachDuringTheRelayReturnsPromptlyAndAReattachStartsAgain) {
    VideoFrame picture = blocks(64, 48, 0);
    presenter.setFrame(picture);
    attach();
    ASSERT_TRUE(pictureIs(picture));
    engine.detachSession();
    EXPECT_EQ(engine.screenChannel().relayState(), ViewerChannelThread::Idle);
    int starts = view.relayStarts.load();
    attach();
    ASSERT_TRUE(waitUntil([&] { return view.relayStarts.load() == starts + 1; }));
    ASSERT_TRUE(pictureIs(picture));
}

// The program quitting asks the screen thread to stop in the middle of a long part (30 MiB
// of skips, as a flooding presenter sends them): the thread ends there, and the quit does
// not wait for the rest of the part.
TEST_F(ScreenChannelTest, AStopEndsAPartBeingDecoded) {
    struct StoppingView : RecordingView {
        ViewerCommunicator* engine = nullptr;
        std::atomic<int> draws{0};
        void drawBox(const VideoFrame& box, int x, int y, int w, int h) override {
            if (++draws == 1)
                engine->stopThreads(false);
            RecordingView::drawBox(box, x, y, w, h);
        }
    } stopping;
    stopping.engine = &engine;
    engine.setView(&stopping);
    presenter.silent.store(true);
    session.receiveWaitMs.store(5);
    attach();
    ASSERT_TRUE(waitUntil([&] { return requests().size() == 1; }));
    session.pushScreen({ScreenCode::SCREEN_SIZE, 1, 0, 64, 0, 48, 26, 100});
    Bytes part = {ScreenCode::FRAME_WHOLE, 1, 201, 0, 200, 1, 0x12, 0x34, 0x56};
    part.resize(part.size() + 30 * 1024 * 1024, 0); // skip one box, over and over
    part.insert(part.end(), {200, 1, 0x65, 0x43, 0x21});
    session.pushScreen(part);
    ASSERT_TRUE(waitUntil([&] { return engine.screenChannel().state() == Thread::StateFinished; }));
    EXPECT_EQ(1, stopping.draws.load()) << "the part was read to its end after the stop";
    // Both threads have ended: nothing is left to answer a detach.
    engine.screenChannel().setRelayTimeout(0);
    engine.controlChannel().setRelayTimeout(0);
    engine.setView(&view); // the stopping view ends before the engine
}

} // namespace
} // namespace velmio
