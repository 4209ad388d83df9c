#pragma once
// FakePresenterSession: the in-memory session of the presenter engine's tests (see
// FakeEngineSession), with the presenter's own calls: the refusal of the presenter role and
// a list of marks in order.

#include "tests/support/FakeEngineSession.h"

#include "engine/presenter/IPresenterSession.h"
#include "session/wire/PacketCompression.h"
#include "session/wire/XPacket.h"

#include <algorithm>

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

namespace velmio::test {

// A message as plain bytes.
using Bytes = std::string;

inline Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values)
        out.push_back(static_cast<char>(v));
    return out;
}

class FakePresenterSession : public IPresenterSession, public FakeEngineSession<Bytes> {
public:
    struct Denied {
        int code;
        std::string text;
    };

    FakePresenterSession() : FakeEngineSession<Bytes>(20) {}

    // --- IPresenterSession ---
    void setCallbackListener(SessionCommunicator::CallbackListener* listener) override { storeListener(listener); }
    int receiveControlMessage(Array<char>* out) override { return takeControl(out); }
    int receiveScreenMessage(Array<char>* out) override { return takeScreen(out); }
    int takeScreenMessage(Array<char>* out) override { return takeScreenNow(out); }
    void sendControlMessage(std::unique_ptr<SessionMessage> message) override { recordControl(std::move(message)); }
    void sendScreenMessage(std::unique_ptr<SessionMessage> message) override {
        auto when = std::chrono::steady_clock::now(); // not later than the message is there
        if (message && message->compressedMode >= 0)
            noteCompressedAhead(*message);
        if (message && message->data.count >= 2) {
            // Noted before the message is recorded: whoever sees the message finds its time.
            std::lock_guard<std::mutex> guard(m_lock);
            m_screenTimes.push_back(
                {static_cast<uint8_t>(message->data.data[0]), static_cast<uint8_t>(message->data.data[1]), when});
        }
        recordScreen(std::move(message));
    }
    void sendRoutedMessage(int subtype, const Array<int>& targetIds, const char* payload, int length) override {
        recordRouted(subtype, targetIds, payload, length);
    }
    void sendBecomePresenterDenied(int code, const char* description) override {
        std::lock_guard<std::mutex> guard(m_lock);
        m_denied.push_back({code, description ? description : ""});
        m_events.push_back("denied");
    }

    // A message that came compressed ahead: its code, the mode and flag it was made for, and
    // whether the stream is the message (a flag of 0 must come without a stream).
    struct Ahead {
        int code;
        int mode;
        int flag;
        bool matches;
    };
    std::vector<Ahead> compressedAhead() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_ahead;
    }

    // --- The test's side ---
    // Waits until a screen message with this code and request id has been sent; returns every
    // message sent so far (the last one is that message) or, at the deadline, all there are.
    std::vector<Bytes> waitScreenAnswer(int code, int requestId) {
        return waitScreenWhere([&](const Bytes& m) {
            return m.size() >= 2 && static_cast<uint8_t>(m[0]) == code && static_cast<uint8_t>(m[1]) == requestId;
        });
    }
    std::vector<Denied> denied() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_denied;
    }
    // Marks in order: "denied" and whatever the test notes.
    void note(const std::string& event) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_events.push_back(event);
    }
    std::vector<std::string> events() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_events;
    }
    // When each screen message sent so far was sent, with its code and request id.
    struct ScreenTime {
        int code;
        int requestId;
        std::chrono::steady_clock::time_point when;
    };
    std::vector<ScreenTime> screenTimes() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_screenTimes;
    }

private:
    void noteCompressedAhead(const SessionMessage& message) {
        bool matches = message.compressed.count == 0;
        if (message.compressionFlag == XPacket::FlagZlib) {
            Array<char> plain;
            matches = zlibUncompressBuffer(message.compressed, &plain) && plain.count == message.data.count &&
                      std::equal(plain.begin(), plain.end(), message.data.begin());
        }
        std::lock_guard<std::mutex> guard(m_lock);
        m_ahead.push_back({message.code(), message.compressedMode, message.compressionFlag, matches});
    }

    std::mutex m_lock;
    std::vector<Ahead> m_ahead;
    std::vector<Denied> m_denied;
    std::vector<std::string> m_events;
    std::vector<ScreenTime> m_screenTimes;
};

} // namespace velmio::test
