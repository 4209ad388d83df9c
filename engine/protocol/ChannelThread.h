#pragma once
// ChannelThread: the life cycle the channel threads of both engines share. The thread is
// started once (start) and then moves between four relay states:
//   0 idle      nothing to do; the thread sleeps in steps of the poll interval;
//   1 starting  doStarting runs, then the thread relays (state 2);
//   2 relaying  doRelay serves the channel until the state changes or a stop comes;
//   3 stopping  doStopping runs, then the thread idles (state 0).
// startRelay and stopRelay set the state and then poll, in steps of the poll interval,
// until the thread has moved on; each wait ends at its deadline (the relay time-out)
// even when the thread never answers, and at once when the caller is itself a Thread that
// is asked to stop (the session driver at shut-down).
//
// Exceptions escaping a step are caught at the loop, logged, and the loop goes on after one
// poll interval; a stop request (Thread::stop, ThreadStopException) ends the thread.
//
// Threads: startRelay and stopRelay from any thread other than the channel's own (the GUI
// thread, the session driver inside a callback); the setters before start().

#include "foundation/base/PrefixedLog.h"
#include "foundation/base/Thread.h"

#include <atomic>
#include <cstdarg>

namespace velmio {

class Log;

class ChannelThread : public Thread {
public:
    enum RelayState : int { Idle = 0, Starting = 1, Relaying = 2, Stopping = 3 };

    static constexpr int kDefaultPollMs = 300;
    static constexpr int kDefaultRelayTimeoutMs = 30000;

    // prefix starts every log line ("PRESENTER CONTROL: "); a literal, not copied.
    explicit ChannelThread(const char* prefix);
    ~ChannelThread() override;

    // Any thread, before start. The poll step of every wait (at least 1 ms).
    void setPollInterval(int ms) { m_pollMs.store(ms < 1 ? 1 : ms); }
    int pollInterval() const { return m_pollMs.load(); }
    // The longest wait of startRelay and stopRelay.
    void setRelayTimeout(int ms) { m_relayTimeoutMs.store(ms); }
    // Not owned; null: no logging.
    void setLog(Log* sink) { log.setSink(sink); }

    // State 1, then waits until the thread has left it. True when the thread relays (or has
    // already moved on to stopping); false at the deadline.
    bool startRelay();
    // From any state but idle: state 3; with wait, waits until the thread has left it. True
    // when done (or already idle); false at the deadline. While waiting on the Qt
    // application's thread, pending events other than user input are processed when
    // processEventsWhileStopping was given, because the channel may be waiting for work that
    // only that thread does (a screen capture).
    bool stopRelay(bool wait);

    int relayState() const { return m_relayState.load(); }
    bool isRelaying() const { return m_relayState.load() == Relaying; }

protected:
    // Called on the channel's thread.
    virtual void doStarting() = 0;
    virtual void doRelay() = 0;
    virtual void doStopping() = 0;
    // Once when the thread begins and once when it ends (also after an exception).
    virtual void threadBegins() {}
    virtual void threadEnds() {}

    // Moves the state from `from` to `to`; false when another thread changed it meanwhile.
    bool moveState(int from, int to) { return m_relayState.compare_exchange_strong(from, to); }
    // Idle whatever the state was (a thread that has ended).
    void resetRelayState() { m_relayState.store(Idle); }

    // Lines with the channel's prefix.
    PrefixedLog log;
    Log* logger() const { return log.sink(); }

    void setProcessEventsWhileStopping(bool on) { m_processEvents = on; }

    void run() override;
    bool isAutoDelete() override { return false; }

private:
    // Waits one poll step (processing events when asked and possible). False when the
    // calling thread is a Thread asked to stop.
    bool waitStep(bool processEvents);

    std::atomic<int> m_relayState{Idle};
    std::atomic<int> m_pollMs{kDefaultPollMs};
    std::atomic<int> m_relayTimeoutMs{kDefaultRelayTimeoutMs};
    bool m_processEvents = false;
};

} // namespace velmio
