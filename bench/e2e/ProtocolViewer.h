#pragma once
// ProtocolViewer: a viewer of the end-to-end benchmark that speaks the screen protocol as
// the viewer engine does and decodes nothing: its own session driver, a full-screen request
// to begin, the next update request as soon as a frame that answers its latest request has
// arrived, request ids in its own lane (as ViewerScreenChannel starts them), a new
// full-screen request after 10 s without a message. It counts the frames that changed the
// screen (anything but the 8-byte empty frame).
//
// Threads: join and the counters from any thread; the request chain runs on its own thread
// from the join until the destructor.

#include "session/driver/SessionCommunicator.h"

#include <QString>

#include <atomic>
#include <thread>

namespace velmio::bench {

class ProtocolViewer {
public:
    ProtocolViewer();
    ~ProtocolViewer();
    ProtocolViewer(const ProtocolViewer&) = delete;
    ProtocolViewer& operator=(const ProtocolViewer&) = delete;

    void join(const char* webUrl, const QString& sessionKey, const QString& name);
    bool isJoined() const { return m_joined.load(); }
    // Frames that changed the screen since the last call (and in all).
    int takeUpdates() { return m_updates.exchange(0); }
    int totalUpdates() const { return m_total.load(); }
    bool failed() const { return m_failed.load(); }

private:
    class Listener;
    void chain();
    void request(int code);

    SessionCommunicator m_driver;
    std::unique_ptr<Listener> m_listener;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_joined{false};
    std::atomic<bool> m_failed{false};
    std::atomic<int> m_updates{0};
    std::atomic<int> m_total{0};
    int m_lastId = 0;
};

} // namespace velmio::bench
