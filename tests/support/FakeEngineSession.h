#pragma once
// FakeEngineSession: the in-memory session under the fakes of the presenter's and the
// viewer's session interfaces. The test plays the other participants: it pushes what they
// send onto the control and screen queues and reads back, in order, what the engine sent.
// The derived fake implements its engine's interface with the protected calls below.
//
// Bytes is the test's byte container (std::string or std::vector<uint8_t>). Thread-safe;
// the engine's threads wait in the receive calls for at most receiveWaitMs. Needs the
// session library (SessionMessage, the callback listener).

#include "foundation/base/Array.h"
#include "session/driver/SessionCommunicator.h"
#include "session/wire/SessionMessage.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace velmio::test {

template <typename Bytes>
class FakeEngineSession {
public:
    struct Routed {
        int subtype;
        std::vector<int> targets;
        Bytes payload;
    };

    explicit FakeEngineSession(int receiveWait) : receiveWaitMs(receiveWait) {}
    virtual ~FakeEngineSession() = default;

    // How long a receive call waits for a message before it answers "none".
    std::atomic<int> receiveWaitMs;

    // --- The test's side ---
    SessionCommunicator::CallbackListener* listener() const { return m_listener.load(); }
    void pushControl(const Bytes& message) { push(m_controlIn, message); }
    void pushScreen(const Bytes& message) { push(m_screenIn, message); }
    // All of them at once: the receiver finds them queued together.
    void pushScreenAll(const std::vector<Bytes>& messages) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_screenIn.insert(m_screenIn.end(), messages.begin(), messages.end());
        m_changed.notify_all();
    }
    // Control (screen) messages the engine has not taken yet.
    size_t pendingControl() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_controlIn.size();
    }
    size_t pendingScreen() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_screenIn.size();
    }
    // How many waiting control (screen) receive calls the engine has begun: a count that
    // has grown since a step shows the engine's thread came round its loop after it.
    int controlReceives() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_control.receives;
    }
    int screenReceives() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_screen.receives;
    }
    // Whether the engine's thread waits in a control (screen) receive with nothing left to
    // take: it has handled every message pushed so far and what that message made it do.
    bool controlIdle() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_control.waiting > 0 && m_controlIn.empty();
    }
    bool screenIdle() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_screen.waiting > 0 && m_screenIn.empty();
    }

    // Every control (screen, routed) message the engine has sent so far.
    std::vector<Bytes> controlSent() { return waitFor(m_controlOut, 0, std::chrono::seconds(0)); }
    std::vector<Bytes> screenSent() { return waitFor(m_screenOut, 0, std::chrono::seconds(0)); }
    std::vector<Routed> routed() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_routed;
    }
    // Waits (at most 20 s) until the engine has sent at least n control (screen, routed)
    // messages in all, and returns every one sent so far.
    std::vector<Bytes> waitControl(size_t n) { return waitFor(m_controlOut, n, kWait); }
    std::vector<Bytes> waitScreen(size_t n) { return waitFor(m_screenOut, n, kWait); }
    std::vector<Routed> waitRouted(size_t n) {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, kWait, [&] { return m_routed.size() >= n; });
        return m_routed;
    }
    // Waits (at most 20 s) until a sent screen message satisfies match; returns every one sent
    // so far (or, at the deadline, all there are).
    template <typename Match>
    std::vector<Bytes> waitScreenWhere(Match match) {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, kWait, [&] {
            for (const Bytes& m : m_screenOut)
                if (match(m))
                    return true;
            return false;
        });
        return m_screenOut;
    }
    void clearSent() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_controlOut.clear();
        m_screenOut.clear();
        m_routed.clear();
    }

protected:
    static constexpr std::chrono::seconds kWait{20};

    // --- For the derived fake's interface ---
    void storeListener(SessionCommunicator::CallbackListener* listener) { m_listener.store(listener); }
    int takeControl(Array<char>* out) { return take(m_controlIn, m_control, out); }
    int takeScreen(Array<char>* out) { return take(m_screenIn, m_screen, out); }
    // The next screen message if one is there now, without waiting.
    int takeScreenNow(Array<char>* out) { return take(m_screenIn, m_screen, out, 0); }
    // Records a sent message; returns its bytes (empty for a null or empty message, which is
    // dropped as the driver drops it).
    Bytes recordControl(std::unique_ptr<SessionMessage> message) { return record(m_controlOut, std::move(message)); }
    Bytes recordScreen(std::unique_ptr<SessionMessage> message) { return record(m_screenOut, std::move(message)); }
    // A routed message; one with a null payload or a length of 0 or less is dropped, as the
    // driver drops it.
    void recordRouted(int subtype, const Array<int>& targets, const char* payload, int length) {
        if (!payload || length <= 0)
            return;
        Routed routed{subtype, std::vector<int>(targets.begin(), targets.end()), Bytes(payload, payload + length)};
        std::lock_guard<std::mutex> guard(m_lock);
        m_routed.push_back(std::move(routed));
        m_changed.notify_all();
    }

private:
    // The engine's side of one channel's receive calls.
    struct Receiver {
        int receives = 0; // waiting calls begun
        int waiting = 0;  // calls waiting now with nothing to take
    };

    int take(std::deque<Bytes>& queue, Receiver& receiver, Array<char>* out, int waitMs = -1) {
        std::unique_lock<std::mutex> lock(m_lock);
        if (waitMs != 0) {
            ++receiver.receives;
            if (queue.empty()) {
                ++receiver.waiting;
                m_changed.wait_for(lock, std::chrono::milliseconds(waitMs < 0 ? receiveWaitMs.load() : waitMs),
                                   [&] { return !queue.empty(); });
                --receiver.waiting;
            }
        }
        if (queue.empty())
            return 0;
        Bytes message = std::move(queue.front());
        queue.pop_front();
        out->setCount(0);
        out->append(reinterpret_cast<const char*>(message.data()), static_cast<int>(message.size()));
        return out->count;
    }
    void push(std::deque<Bytes>& queue, const Bytes& message) {
        std::lock_guard<std::mutex> guard(m_lock);
        queue.push_back(message);
        m_changed.notify_all();
    }
    Bytes record(std::vector<Bytes>& list, std::unique_ptr<SessionMessage> message) {
        if (!message || message->isEmpty())
            return Bytes();
        const char* data = message->data.data;
        Bytes bytes(data, data + message->data.count);
        std::lock_guard<std::mutex> guard(m_lock);
        list.push_back(bytes);
        m_changed.notify_all();
        return bytes;
    }
    template <typename Rep, typename Period>
    std::vector<Bytes> waitFor(std::vector<Bytes>& list, size_t n, std::chrono::duration<Rep, Period> timeout) {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, timeout, [&] { return list.size() >= n; });
        return list;
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::atomic<SessionCommunicator::CallbackListener*> m_listener{nullptr};
    std::deque<Bytes> m_controlIn;
    std::deque<Bytes> m_screenIn;
    Receiver m_control;
    Receiver m_screen;
    std::vector<Bytes> m_controlOut;
    std::vector<Bytes> m_screenOut;
    std::vector<Routed> m_routed;
};

} // namespace velmio::test
