// End to end: the presenter engine on a session driver, a viewer that is a second session
// driver played by the test, both against the local test service (a child process on
// 127.0.0.1). The viewer asks for a full screen and then for updates, decodes every answer
// with the box decoder and compares the picture with the presenter's screen; then it asks
// for remote control, is granted it, and its input reaches the presenter's desktop.

#include "E2eSession.h"
#include "TestServiceProcess.h"

#include "tests/support/RecordingListener.h"
#include "tests/support/RecordingListenerHost.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/TestScreenProducer.h"

#include "app/core/curtain/WelcomeInfo.h"
#include "app/core/listeners/ProviderEventListener.h"

#include "engine/presenter/DriverPresenterSession.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/presenter/ProviderCommunicatorNullEventListener.h"
#include "engine/protocol/InputBatch.h"
#include "foundation/base/Clock.h"
#include "platform/fake/FakeCursorSource.h"
#include "platform/fake/FakeHotkeySource.h"
#include "platform/fake/RecordingInputInjector.h"
#include "session/driver/SessionCommunicator.h"
#include "session/recorder/NullSessionRecorder.h"
#include "session/wire/ControlMessage.h"
#include "session/wire/SessionCodes.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace velmio;
using namespace velmio::test;

namespace {

using Client = E2eClient;

// Keeps the codes of the screen and control messages offered to it.
struct CodeRecorder : NullSessionRecorder {
    std::mutex lock;
    std::vector<int> screenCodes;
    std::vector<int> controlCodes;
    bool recordControlData(const char* data, int length, int) override {
        std::lock_guard<std::mutex> guard(lock);
        if (length > 0)
            controlCodes.push_back(static_cast<uint8_t>(data[0]));
        return true;
    }
    bool recordScreenData(const char* data, int length, int) override {
        std::lock_guard<std::mutex> guard(lock);
        if (length > 0)
            screenCodes.push_back(static_cast<uint8_t>(data[0]));
        return true;
    }
};

class PresenterE2e : public ::testing::Test {
protected:
    void SetUp() override {
        service = std::make_unique<TestServiceProcess>(accountOptions());
        ASSERT_TRUE(service->isUp()) << "velmio-testservice did not start";
        presenter = std::make_unique<Client>(service->webUrl());
        viewer = std::make_unique<Client>(service->webUrl());
        ASSERT_NO_FATAL_FAILURE(openSession(*presenter, *viewer));

        producer.setPicture(stripes(320, 240, 0));
        engine = std::make_unique<ProviderCommunicator>(injector, cursors, hotkeys);
        engine->setPollInterval(10);
        engine->setScreenProducer(&producer);
        engine->startThreads();
        link = std::make_unique<DriverPresenterSession>(presenter->driver, &recorder);
        ASSERT_TRUE(engine->attachSession(link.get()));
    }
    void TearDown() override {
        if (engine) {
            engine->detachSession();
            presenter->driver.setEngineListener(nullptr); // the engine goes: its steps with it
            engine.reset();
        }
        viewer.reset();
        presenter.reset();
        service.reset();
    }

    // The viewer sends a screen request and feeds the answer to its decoder; returns the
    // codes of the answer's messages.
    std::vector<int> ask(int code, int requestId) {
        auto message = std::make_unique<SessionMessage>(static_cast<uint8_t>(code));
        message->appendByte(static_cast<uint8_t>(requestId));
        viewer->driver.screen().send(std::move(message));
        std::vector<int> codes;
        int64_t until = currentTimeMillis() + kPatience.count();
        Array<char> received;
        while (currentTimeMillis() < until) {
            int n = viewer->driver.receiveScreenMessage(&received);
            if (n < 2)
                continue;
            int got = static_cast<uint8_t>(received.data[0]);
            if (got < ScreenCode::SCREEN_SIZE || got > ScreenCode::SCREEN_UNAVAILABLE)
                continue; // pongs and the like
            EXPECT_EQ(static_cast<uint8_t>(received.data[1]), requestId);
            codes.push_back(got);
            viewerScreen.apply(std::string(received.data, static_cast<size_t>(n)));
            if (got == ScreenCode::FRAME_WHOLE || got == ScreenCode::FRAME_LAST_PART ||
                got == ScreenCode::SCREEN_UNAVAILABLE)
                break;
        }
        return codes;
    }

    std::unique_ptr<TestServiceProcess> service;
    std::unique_ptr<Client> presenter;
    std::unique_ptr<Client> viewer;
    RecordingInputInjector injector;
    FakeCursorSource cursors;
    FakeHotkeySource hotkeys;
    TestScreenProducer producer;
    CodeRecorder recorder;
    std::unique_ptr<DriverPresenterSession> link;
    std::unique_ptr<ProviderCommunicator> engine;
    ViewerScreen viewerScreen;
};

} // namespace

TEST_F(PresenterE2e, TheViewerDecodesAFullScreenAndThenUpdatesEqualToThePresentersScreen) {
    EXPECT_EQ(ask(ScreenCode::REQ_FULL_SCREEN, 1), (std::vector<int>{233, 235}));
    EXPECT_TRUE(sameRgb(viewerScreen.screen.picture, stripes(320, 240, 0)));

    // A window opens: only its boxes travel.
    VideoFrame next = stripes(320, 240, 0);
    paint(next, 40, 30, 70, 50, 0xFFFAFAFAu);
    producer.setPicture(next);
    int drawn = viewerScreen.screen.boxesDrawn;
    EXPECT_EQ(ask(ScreenCode::REQ_SCREEN_UPDATE, 2), (std::vector<int>{235}));
    EXPECT_TRUE(sameRgb(viewerScreen.screen.picture, next));
    EXPECT_LT(viewerScreen.screen.boxesDrawn - drawn, 40); // of 20 x 15 = 300 boxes

    // A busy screen built up in parts through the relay.
    engine->setInstantScreen(true);
    VideoFrame busy = sixteenColours(320, 240);
    paint(busy, 0, 0, 320, 16, 0xFF102030u); // a solid first row of boxes
    producer.setPicture(busy);
    std::vector<int> parts = ask(ScreenCode::REQ_SCREEN_UPDATE, 3);
    ASSERT_GE(parts.size(), 2u);
    EXPECT_EQ(parts.front(), 234);
    EXPECT_EQ(parts.back(), 237);
    EXPECT_TRUE(sameRgb(viewerScreen.screen.picture, busy));

    // Nothing changes: an empty frame, and the picture stays.
    EXPECT_EQ(ask(ScreenCode::REQ_SCREEN_UPDATE, 4), (std::vector<int>{235}));
    EXPECT_TRUE(sameRgb(viewerScreen.screen.picture, busy));
    EXPECT_EQ(viewerScreen.headers, 1);

    // Everything the presenter sent was offered to the recorder first.
    std::lock_guard<std::mutex> guard(recorder.lock);
    ASSERT_GE(recorder.screenCodes.size(), 5u);
    EXPECT_EQ(recorder.screenCodes[0], 233);
    EXPECT_EQ(recorder.screenCodes[1], 235);
}

namespace {

// The codes the viewer's driver hands its engine, waiting for one with the code.
std::string viewerControl(Client& viewer, int code) {
    int64_t until = currentTimeMillis() + kPatience.count();
    Array<char> received;
    while (currentTimeMillis() < until) {
        int n = viewer.driver.receiveControlMessage(&received);
        if (n > 0 && static_cast<uint8_t>(received.data[0]) == code)
            return std::string(received.data, static_cast<size_t>(n));
    }
    return std::string();
}

struct RequestListener : ProviderCommunicatorNullEventListener {
    std::atomic<int> requested{0};
    void onRemoteControlRequested(int viewerId) override { requested.store(viewerId); }
};

} // namespace

TEST_F(PresenterE2e, RemoteControlThroughTheRelay) {
    RequestListener requests;
    engine->setListener(&requests);
    const int viewerId = viewer->driver.ownPartyId();
    auto send = [&](std::unique_ptr<SessionMessage> message) { viewer->driver.control().send(std::move(message)); };

    // The viewer asks; the presenter grants; the viewer learns it holds control.
    send(ControlMessage::makeWithId(ControlCode::REMOTE_CONTROL_REQUESTED, viewerId));
    ASSERT_TRUE(waitUntil([&] { return requests.requested.load() == viewerId; }));
    engine->grantRemoteControl(viewerId);
    std::string granted = viewerControl(*viewer, ControlCode::REMOTE_CONTROL_GRANTED);
    EXPECT_EQ(granted, std::string("\x16") + std::to_string(viewerId) + std::string(1, '\0'));

    // Its input reaches the presenter's desktop and is acknowledged.
    Array<ControlEvent> events;
    events.add(ControlEvent::mouse(ControlEvent::MouseMove, 30, 40));
    Array<char> batch;
    InputBatch::build(events, batch);
    send(std::make_unique<SessionMessage>(batch.data, batch.count));
    EXPECT_EQ(viewerControl(*viewer, ControlCode::INPUT_BATCH_ACKNOWLEDGED), std::string("\x19\x01", 2));
    EXPECT_EQ(injector.actions, (std::vector<RecordingInputInjector::Action>{RecordingInputInjector::move(30, 40)}));

    // The pointer report answers the viewer that asked.
    cursors.setPosition(5, 6);
    send(ControlMessage::make(ControlCode::REQ_MOUSE_INFO));
    std::string info = viewerControl(*viewer, ControlCode::MOUSE_INFO);
    ASSERT_EQ(info.size(), 10u);
    EXPECT_EQ(info.substr(1, 4), std::string("\0\x05\0\x06", 4));

    engine->revokeRemoteControl();
    EXPECT_EQ(viewerControl(*viewer, ControlCode::REMOTE_CONTROL_REVOKED), std::string("\x17"));
    engine->setListener(nullptr);
    std::lock_guard<std::mutex> guard(recorder.lock);
    EXPECT_EQ(recorder.controlCodes, (std::vector<int>{22, 25, 11, 23}));
}

// The welcome image through the application's frame filter: the viewer's first picture is
// the white screen with the account's picture and the countdown, then, once the time is
// up, the presenter's screen. The welcome image's clock is the test's: the phase ends when
// the test moves it past the end, however long the pictures take to travel.
TEST_F(PresenterE2e, TheViewerSeesTheWelcomeImageFirstThenThePresentersScreen) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString file = folder.filePath(QStringLiteral("welcome.png"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 20, 20));
    ASSERT_TRUE(picture.save(file, "PNG"));

    RecordingListenerHost host;
    host.state.store(SessionCommunicator::CS_RELAY);
    host.presenter.store(true);
    host.participants.store(2); // the viewer has joined
    host.quality.store(-1);     // full colours
    host.welcomeNow.store(1000);
    host.welcomeInfo.setImageLoader(&WelcomeInfo::readImageFile);
    host.welcomeInfo.setImageFile(file);
    host.welcomeInfo.setShowSeconds(3);
    host.welcomeInfo.start();
    ProviderEventListener listener(host);
    engine->setListener(&listener);

    EXPECT_EQ(ask(ScreenCode::REQ_FULL_SCREEN, 1), (std::vector<int>{233, 235}));
    const VideoFrame& seen = viewerScreen.screen.picture;
    ASSERT_EQ(seen.width, 320);
    auto at = [&](int x, int y) { return seen.pixels.data[y * seen.width + x] & 0xFFFFFFu; };
    auto welcomeShown = [&](int dots) {
        EXPECT_EQ(at(300, 220), 0xFFFFFFu);           // white around the picture
        EXPECT_EQ(at(140 + 20, 105 + 15), 0xC81414u); // the picture, centred
        for (int dot = 0; dot < 4; ++dot)             // the countdown: one dot per second left
            EXPECT_EQ(at(5 + 6 * dot, 5), dot < dots ? WelcomeInfo::DotColor & 0xFFFFFFu : 0xFFFFFFu) << dot;
        EXPECT_FALSE(sameRgb(seen, stripes(320, 240, 0)));
    };
    welcomeShown(3);

    // Two seconds on, one dot is left; the phase still stands.
    host.welcomeNow.store(1002);
    ask(ScreenCode::REQ_SCREEN_UPDATE, 2);
    welcomeShown(1);
    EXPECT_TRUE(host.welcomeInfo.isActive());

    // Then the presenter's own screen, once the three seconds have passed.
    host.welcomeNow.store(1003);
    ask(ScreenCode::REQ_SCREEN_UPDATE, 3);
    EXPECT_TRUE(sameRgb(viewerScreen.screen.picture, stripes(320, 240, 0)));
    EXPECT_FALSE(host.welcomeInfo.isActive());
    engine->setListener(nullptr);
}
