#pragma once
// ViewerChannelThread: the life cycle the viewer's channel threads share. The thread is
// started once (start) and then moves between four relay states:
//   0 idle      nothing to do; the thread sleeps in steps of the poll interval;
//   1 starting  doStarting runs, then the thread relays (state 2);
//   2 relaying  doRelay serves the channel until the state changes or a stop comes;
//   3 stopping  doStopping runs, then the thread idles (state 0).
// startRelay and stopRelay set the state and then poll, in steps of the poll interval,
// until the thread has moved on; each wait ends at its deadline (the relay time-out) even
// when the thread never answers, so a caller never hangs.
//
// Exceptions escaping a step are caught at the loop and logged; the loop goes on after one
// poll interval (a relay whose step failed is entered again). A stop request (Thread::stop)
// ends the thread, which then reports itself idle.
//
// Threads: startRelay and stopRelay from any thread other than the channel's own (the GUI
// thread, the session driver inside a callback); the setters before start().

#include "foundation/Thread.h"

#include <atomic>

namespace velmio {

class Log;

class ViewerChannelThread : public Thread {
public:
    enum RelayState : int { Idle = 0, Starting = 1, Relaying = 2, Stopping = 3 };

    static constexpr int kDefaultPollMs = 300;
    static constexpr int kDefaultRelayTimeoutMs = 30000;

    // prefix starts every log line ("VIEWER SCREEN:  "); a literal, not copied.
    explicit ViewerChannelThread(const char* prefix);
    // Stops and joins the thread.
    ~ViewerChannelThread() override;

    // The poll step of every wait (at least 1 ms).
    void setPollInterval(int ms) { m_pollMs.store(ms < 1 ? 1 : ms); }
    int pollInterval() const { return m_pollMs.load(); }
    // The longest wait of startRelay and stopRelay.
    void setRelayTimeout(int ms) { m_relayTimeoutMs.store(ms); }
    // Not owned; null: no logging.
    void setLog(Log* log) { m_log.store(log); }

    // Logs "startRelay", state 1, then waits until the thread has left it. True when the
    // thread relays (or has moved on); false at the deadline.
    bool startRelay();
    // Logs "stopRelay"; from idle only "Already stopped"; otherwise state 3 and, with wait,
    // waits until the thread has left it. True when done; false at the deadline.
    bool stopRelay(bool wait);

    int relayState() const { return m_relayState.load(); }
    bool isRelaying() const { return m_relayState.load() == Relaying; }

protected:
    // Called on the channel's thread.
    virtual void doStarting() {}
    virtual void doRelay() = 0;
    virtual void doStopping() {}

    void log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    Log* logger() const { return m_log.load(); }

    void run() override;
    bool isAutoDelete() override { return false; }

private:
    bool waitWhile(int state);

    const char* m_prefix;
    std::atomic<int> m_relayState{Idle};
    std::atomic<int> m_pollMs{kDefaultPollMs};
    std::atomic<int> m_relayTimeoutMs{kDefaultRelayTimeoutMs};
    std::atomic<Log*> m_log{nullptr};
};

} // namespace velmio
