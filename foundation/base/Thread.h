#pragma once
// Thread: base class of every worker thread. A subclass implements run() and isAutoDelete();
// its owner constructs it, calls start() once, later stop(true), and deletes it. The thread is
// never restarted. Stopping is cooperative: stop() sets a flag that the worker notices at its
// next checkStop() or loop test.
//
// The OS thread is a POSIX thread. Everything thrown out of run() is swallowed by the thread
// entry (no log line); the thread then ends normally in state StateFinished.
//
// Priority is requested in -2..2 (clamped at start) and applied best effort as the thread's
// nice value: each step is 5 nice levels (-1 -> nice +5, 2 -> nice -10) relative to the
// creating thread's. Lowering always works; raising needs CAP_SYS_NICE or RLIMIT_NICE and is
// silently skipped without them. A stack size of 0 means the system default; any other size
// is rounded up to at least PTHREAD_STACK_MIN and to whole pages.

#include "foundation/base/ThreadEvent.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include <pthread.h>

namespace velmio {

class Monitor;

class Thread {
public:
    enum State : int {
        StateNew = 0,           // constructed
        StateEventsCreated = 1, // createEvents() done, not started
        StateRunning = 2,       // started; run() in progress (or about to begin)
        StateFinished = 4,      // run() returned or threw
        StateSleeping = 6,      // inside Thread::sleep
    };

    Thread();
    // Stops and joins a thread that is still running (stop(true)) unless called on the thread
    // itself. This runs after the subclass's members are gone: a subclass whose run() uses its
    // own members must call stop(true) in its own destructor, or its owner before deleting it.
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Owner thread, once. Creates the events (createEvents) and the OS thread, which runs
    // run(). Throws ThreadCreateException when either cannot be created; the object then
    // stays in StateNew or StateEventsCreated. A second call does nothing.
    void start();
    // Creates the two events (wake and monitor) when in StateNew, then StateEventsCreated;
    // does nothing in any other state. Throws ThreadCreateException on failure.
    void createEvents();
    // Any thread. Asks the worker to stop. With wait true, also waits without limit for the
    // thread to end; returns at once when the thread was never started or when called from
    // the thread itself. Several threads may wait at the same time. Calls onStopRequested
    // once the request is set, before any wait.
    void stop(bool wait);
    // The worker. Throws ThreadStopException when a stop was requested, else returns false.
    bool checkStop() const;

    // The Thread running on the calling OS thread; null on a thread not started through
    // Thread (the GUI thread, a std::thread). The object is not owned by the caller.
    static Thread* currentThread();
    // Any thread. Pauses for ms milliseconds (ms < 0 counts as 0). On a Thread the state is
    // StateSleeping meanwhile, and a stop request ends the pause at once (returning true) so
    // that shut-down never waits out a worker's pause; otherwise the full time runs and the
    // result is false. The caller's loop then notices the request at its next checkStop.
    static bool sleep(int ms);

    bool stopRequested() const { return m_stopRequested.load(); }
    int state() const { return m_state.load(); }

    // Owner thread, before start().
    void setPriority(int priority) { m_priority = priority; }
    int priority() const { return m_priority; }
    void setStackSize(unsigned bytes) { m_stackSize = bytes; }
    unsigned stackSize() const { return m_stackSize; }
    // The OS thread's name (what top -H, perf and /proc/<pid>/task/<tid>/comm show), cut to
    // the 15 characters the system keeps; empty keeps the program's name.
    void setName(const std::string& name) { m_name = name.substr(0, 15); }
    const std::string& name() const { return m_name; }

protected:
    // The work of the thread; runs on the new OS thread. May throw anything.
    virtual void run() = 0;
    // True when the thread deletes its own object after run() ends. Asked once, by start().
    // Such a thread must not be stopped with wait nor deleted by anyone else.
    virtual bool isAutoDelete() = 0;
    // Called by stop() on the stopping thread, after the request is set: a worker blocked
    // somewhere Thread::sleep does not reach (a network exchange, its own event) is woken
    // here. During ~Thread only this empty version runs. Must not throw.
    virtual void onStopRequested() {}

private:
    friend class Monitor;

    static void* entry(void* self);
    void applyPriority() const;
    // The event the calling OS thread blocks on in Monitor::wait: the Thread's own, or for a
    // thread not started through Thread a per-thread one made on first use.
    static ThreadEvent& currentMonitorEvent();

    std::unique_ptr<ThreadEvent> m_wakeEvent;    // Thread::sleep waits on it
    std::unique_ptr<ThreadEvent> m_monitorEvent; // Monitor::wait blocks on it
    std::mutex m_lock;                           // guards the state changes of start, m_handle
    std::mutex m_joinLock;                       // serialises joiners; guards m_joined
    pthread_t m_handle{};
    bool m_started = false;
    bool m_joined = false;
    bool m_autoDelete = false;
    std::atomic<bool> m_stopRequested{false};
    std::atomic<int> m_state{StateNew};
    int m_priority = 0;
    unsigned m_stackSize = 0;
    std::string m_name;
};

} // namespace velmio
