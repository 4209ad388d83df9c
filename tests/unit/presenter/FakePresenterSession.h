#pragma once
// FakePresenterSession: an in-memory session for the presenter engine. The test plays the
// viewers: it pushes what they send onto the control and screen queues and reads what the
// engine sent back, in order. Thread-safe; the engine's threads block in the receive calls
// for at most 20 ms.

#include "engine/presenter/IPresenterSession.h"

#include <chrono>
#include <condition_variable>
#include <deque>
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

class FakePresenterSession : public IPresenterSession {
public:
    struct Routed {
        int subtype;
        std::vector<int> targets;
        Bytes payload;
    };
    struct Denied {
        int code;
        std::string text;
    };

    // --- IPresenterSession ---
    void setCallbackListener(SessionCommunicator::CallbackListener* listener) override {
        std::lock_guard<std::mutex> guard(m_lock);
        m_listener = listener;
    }
    int receiveControlMessage(Array<char>* out) override { return take(m_controlIn, out); }
    int receiveScreenMessage(Array<char>* out) override { return take(m_screenIn, out); }
    void sendControlMessage(std::unique_ptr<SessionMessage> message) override { put(m_controlOut, std::move(message)); }
    void sendScreenMessage(std::unique_ptr<SessionMessage> message) override { put(m_screenOut, std::move(message)); }
    void sendRoutedMessage(int subtype, const Array<int>& targetIds, const char* payload, int length) override {
        std::lock_guard<std::mutex> guard(m_lock);
        Routed routed{subtype, {}, Bytes(payload ? payload : "", payload && length > 0 ? length : 0)};
        for (int id : targetIds)
            routed.targets.push_back(id);
        m_routed.push_back(routed);
        m_changed.notify_all();
    }
    void sendBecomePresenterDenied(int code, const char* description) override {
        std::lock_guard<std::mutex> guard(m_lock);
        m_denied.push_back({code, description ? description : ""});
        m_events.push_back("denied");
    }

    // --- The test's side ---
    SessionCommunicator::CallbackListener* listener() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_listener;
    }
    void pushControl(const Bytes& message) { push(m_controlIn, message); }
    // Screen requests the engine has not taken yet.
    size_t pendingScreen() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_screenIn.size();
    }
    void pushScreen(const Bytes& message) { push(m_screenIn, message); }

    // Waits (at most 10 s) until the engine has sent at least n control (screen) messages in
    // all, and returns every one sent so far.
    std::vector<Bytes> waitControl(size_t n) { return waitFor(m_controlOut, n); }
    std::vector<Bytes> waitScreen(size_t n) { return waitFor(m_screenOut, n); }
    std::vector<Bytes> control() { return waitFor(m_controlOut, 0); }
    std::vector<Bytes> screen() { return waitFor(m_screenOut, 0); }
    // Waits until a screen message with this code and request id has been sent; returns every
    // message sent so far (the last one is that message) or, at the deadline, all there are.
    std::vector<Bytes> waitScreenAnswer(int code, int requestId) {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] {
            for (const Bytes& m : m_screenOut)
                if (m.size() >= 2 && static_cast<uint8_t>(m[0]) == code && static_cast<uint8_t>(m[1]) == requestId)
                    return true;
            return false;
        });
        return m_screenOut;
    }
    std::vector<Routed> waitRouted(size_t n) {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_routed.size() >= n; });
        return m_routed;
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
    void clearSent() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_controlOut.clear();
        m_screenOut.clear();
        m_routed.clear();
    }

private:
    int take(std::deque<Bytes>& queue, Array<char>* out) {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, std::chrono::milliseconds(20), [&] { return !queue.empty(); });
        if (queue.empty())
            return 0;
        Bytes message = std::move(queue.front());
        queue.pop_front();
        out->setCount(0);
        out->append(message.data(), static_cast<int>(message.size()));
        return out->count;
    }
    void push(std::deque<Bytes>& queue, const Bytes& message) {
        std::lock_guard<std::mutex> guard(m_lock);
        queue.push_back(message);
        m_changed.notify_all();
    }
    void put(std::vector<Bytes>& list, std::unique_ptr<SessionMessage> message) {
        if (!message || message->isEmpty())
            return;
        std::lock_guard<std::mutex> guard(m_lock);
        list.emplace_back(message->data.data, message->data.count);
        m_changed.notify_all();
    }
    std::vector<Bytes> waitFor(std::vector<Bytes>& list, size_t n) {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return list.size() >= n; });
        return list;
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    SessionCommunicator::CallbackListener* m_listener = nullptr;
    std::deque<Bytes> m_controlIn;
    std::deque<Bytes> m_screenIn;
    std::vector<Bytes> m_controlOut;
    std::vector<Bytes> m_screenOut;
    std::vector<Routed> m_routed;
    std::vector<Denied> m_denied;
    std::vector<std::string> m_events;
};

} // namespace velmio::test
