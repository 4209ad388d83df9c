#pragma once
// The presenter engine on an in-memory session: a recording listener, a decoder that plays
// the viewer's side of the screen channel, pictures that code losslessly, and a fixture
// that runs the engine with a short poll interval.

#include "FakePresenterSession.h"
#include "TestScreenProducer.h"

#include "engine/codec/DecodedScreen.h"
#include "engine/codec/GridDecoder.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/presenter/ProviderCommunicatorNullEventListener.h"
#include "platform/fake/FakeCursorSource.h"
#include "platform/fake/FakeHotkeySource.h"
#include "platform/fake/RecordingInputInjector.h"
#include "session/SessionCodes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace velmio::test {

// Waits up to 10 s for condition, checking every 2 ms.
inline bool waitUntil(const std::function<bool()>& condition) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A picture whose 16 x 16 boxes hold at most four colours each (so they code without loss):
// diagonal stripes whose phase depends on seed, with a solid band.
inline VideoFrame stripes(int width, int height, int seed) {
    static const uint32_t colours[4] = {0xFF1E3C5Au, 0xFFF0E6D2u, 0xFF8A2BE2u, 0xFF10A010u};
    VideoFrame frame;
    frame.setSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint32_t c = (y / 16) % 5 == 4 ? 0xFF404040u : colours[((x + y) / 3 + seed) & 3];
            frame.pixels.data[static_cast<size_t>(y) * width + x] = c;
        }
    return frame;
}

// Paints a rectangle of a frame.
inline void paint(VideoFrame& frame, int left, int top, int width, int height, uint32_t colour) {
    for (int y = top; y < top + height && y < frame.height; ++y)
        for (int x = left; x < left + width && x < frame.width; ++x)
            frame.pixels.data[static_cast<size_t>(y) * frame.width + x] = colour;
}

inline ::testing::AssertionResult sameRgb(const VideoFrame& got, const VideoFrame& want) {
    if (got.width != want.width || got.height != want.height)
        return ::testing::AssertionFailure() << "size " << got.width << "x" << got.height << " want " << want.width
                                             << "x" << want.height;
    for (int i = 0; i < got.pixels.count; ++i)
        if ((got.pixels.data[i] ^ want.pixels.data[i]) & 0xFFFFFFu)
            return ::testing::AssertionFailure() << "pixel (" << i % got.width << ", " << i / got.width << ") "
                                                 << std::hex << got.pixels.data[i] << " want " << want.pixels.data[i];
    return ::testing::AssertionSuccess();
}

// The viewer's side of the screen channel: feeds the presenter's answers to a GridDecoder.
struct ViewerScreen {
    GridDecoder decoder;
    DecodedScreen screen;
    int headers = 0;
    int frames = 0;
    int unavailable = 0;

    ViewerScreen() { decoder.setListener(&screen); }

    // One presenter message (code, request id, payload).
    void apply(const Bytes& message) {
        ASSERT_GE(message.size(), 2u);
        int code = static_cast<uint8_t>(message[0]);
        const char* body = message.data() + 2;
        int length = static_cast<int>(message.size()) - 2;
        switch (code) {
        case ScreenCode::SCREEN_SIZE:
            ++headers;
            decoder.setSize(body, length);
            break;
        case ScreenCode::FRAME_FIRST_PART:
        case ScreenCode::FRAME_NEXT_PART:
            decoder.decode(body, length);
            break;
        case ScreenCode::FRAME_WHOLE:
        case ScreenCode::FRAME_LAST_PART:
            decoder.decode(body, length);
            ++frames;
            break;
        case ScreenCode::SCREEN_UNAVAILABLE:
            ++unavailable;
            break;
        default:
            FAIL() << "unexpected screen message " << code;
        }
    }
    void apply(const std::vector<Bytes>& messages, size_t from = 0) {
        for (size_t i = from; i < messages.size(); ++i)
            apply(messages[i]);
    }
};

// Records what the engine reports; everything else as the null listener.
class RecordingEngineListener : public ProviderCommunicatorNullEventListener {
public:
    FakePresenterSession* session = nullptr; // notes the order of some callbacks
    std::function<void(VideoFrame*)> filter;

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
    void TearDown() override {
        if (engine)
            engine->detachSession();
        engine.reset();
    }

    // Sends a screen request and returns the messages that answer it (up to the one that
    // ends the answer: a frame's last part or 238).
    std::vector<Bytes> request(int code, int requestId) {
        size_t before = session.screen().size();
        session.pushScreen(bytes({code, requestId}));
        std::vector<Bytes> all;
        waitUntil([&] {
            all = session.screen();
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
