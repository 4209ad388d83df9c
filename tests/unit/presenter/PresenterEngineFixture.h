#pragma once
// The presenter engine on an in-memory session: a recording listener and a fixture that
// runs the engine with a short poll interval.

#include "FakePresenterSession.h"
#include "tests/support/DriverCallbacks.h"
#include "tests/support/ScreenTestSupport.h"
#include "tests/support/TestScreenProducer.h"

#include "engine/presenter/ProviderCommunicator.h"
#include "engine/presenter/ProviderCommunicatorNullEventListener.h"
#include "platform/fake/FakeCursorSource.h"
#include "platform/fake/FakeHotkeySource.h"
#include "platform/fake/RecordingInputInjector.h"
#include "session/wire/SessionCodes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velmio::test {

// Records what the engine reports; everything else as the null listener.
class RecordingEngineListener : public ProviderCommunicatorNullEventListener {
public:
    FakePresenterSession* session = nullptr; // notes the order of some callbacks
    std::function<void(VideoFrame*)> filter;

    bool filtersScreen() override { return static_cast<bool>(filter); }
    void onFilterScreen(VideoFrame* frame, Array<Rect>* rectangles) override {
        if (filter) {
            filter(frame);
            rectangles->add(Rect::fromSize(0, 0, frame->width, frame->height));
        }
    }
    void onConnectionLost() override { count(connectionLost); }
    void onRemoteControlStopped() override { count(stopped); }
    void onRemoteControlRequested(int viewerId) override {
        std::lock_guard<std::mutex> guard(lock);
        requests.push_back(viewerId);
        changed.notify_all();
    }
    void onRequestSwitchProvider(int, const QString&, bool) override {
        if (session)
            session->note("listener");
    }
    void onClickPointer(int type, ClickPointerEvent* event) override {
        std::lock_guard<std::mutex> guard(lock);
        clickEvents.push_back({type, event});
        changed.notify_all();
    }
    void addOwnWindow(WindowId window) override {
        std::lock_guard<std::mutex> guard(lock);
        ownWindows.push_back(window);
    }
    void removeOwnWindow(WindowId window) override {
        std::lock_guard<std::mutex> guard(lock);
        removedWindows.push_back(window);
    }

    int stoppedCount() {
        std::lock_guard<std::mutex> guard(lock);
        return stopped;
    }
    // Takes the click events received so far (the caller owns them).
    std::vector<std::pair<int, ClickPointerEvent*>> takeClickEvents() {
        std::lock_guard<std::mutex> guard(lock);
        return std::exchange(clickEvents, {});
    }
    ~RecordingEngineListener() override {
        for (auto& [type, event] : clickEvents)
            ProviderCommunicatorNullEventListener::onClickPointer(type, event);
    }

    std::mutex lock;
    std::condition_variable changed;
    int connectionLost = 0;
    int stopped = 0;
    std::vector<int> requests;
    std::vector<std::pair<int, ClickPointerEvent*>> clickEvents;
    std::vector<WindowId> ownWindows;
    std::vector<WindowId> removedWindows;

private:
    void count(int& counter) {
        std::lock_guard<std::mutex> guard(lock);
        ++counter;
        changed.notify_all();
    }
};

// The engine, started and attached to a fake session, with a 5 ms poll interval.
class PresenterEngineFixture : public ::testing::Test {
protected:
    RecordingInputInjector injector;
    FakeCursorSource cursors;
    FakeHotkeySource hotkeys;
    TestScreenProducer producer;
    FakePresenterSession session;
    RecordingEngineListener listener;
    std::unique_ptr<ProviderCommunicator> engine;

    void SetUp() override {
        producer.setPicture(stripes(100, 60, 0));
        listener.session = &session;
        engine = std::make_unique<ProviderCommunicator>(injector, cursors, hotkeys);
        engine->setPollInterval(5);
        engine->setRelayTimeout(10000);
        engine->setListener(&listener);
        engine->setScreenProducer(&producer);
        configureEngine();
        engine->startThreads();
        ASSERT_TRUE(engine->attachSession(&session));
    }
    // Set-up of a derived fixture before the threads start.
    virtual void configureEngine() {}
    // The session callbacks as the driver hands them out: the engine's steps (as the attach
    // installed them on the session), then the listener, standing for the application's.
    test::DriverCallbacks driver() { return test::DriverCallbacks(session.listener(), listener); }
    void TearDown() override {
        if (engine)
            engine->detachSession();
        engine.reset();
    }

    // Sends a screen request and returns the messages that answer it (up to the one that
    // ends the answer: a frame's last part or 238).
    std::vector<Bytes> request(int code, int requestId) {
        size_t before = session.screenSent().size();
        session.pushScreen(bytes({code, requestId}));
        std::vector<Bytes> all;
        waitUntil([&] {
            all = session.screenSent();
            for (size_t i = before; i < all.size(); ++i) {
                int c = static_cast<uint8_t>(all[i][0]);
                if (c == ScreenCode::FRAME_WHOLE || c == ScreenCode::FRAME_LAST_PART ||
                    c == ScreenCode::SCREEN_UNAVAILABLE)
                    return true;
            }
            return false;
        });
        return std::vector<Bytes>(all.begin() + static_cast<long>(before), all.end());
    }
    static std::vector<int> codes(const std::vector<Bytes>& messages) {
        std::vector<int> out;
        for (const Bytes& m : messages)
            out.push_back(static_cast<uint8_t>(m[0]));
        return out;
    }
};

} // namespace velmio::test
