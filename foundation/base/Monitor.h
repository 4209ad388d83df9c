#pragma once
// Monitor: a recursive lock with an owner and a queue of waiting threads. The owner may wait
// on it with a time-out, releasing every hold meanwhile, until another owner notifies it.
// Every operation works from any thread, whether started through Thread or not (the GUI
// thread, a std::thread): ownership is by OS thread.
//
// Users re-check their condition after every wait; a wait may end by time-out just as a
// notify arrives, and then reports the notify (2), so no wake-up is lost.
// A Monitor must not be destroyed while a thread holds it or waits on it.

#include "foundation/base/Mutex.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace velmio {

class ThreadEvent;

class Monitor {
public:
    enum WaitResult : int {
        WaitTimedOut = 0,
        WaitSignalled = 2,
        WaitNotOwner = 3,
    };

    Monitor() = default;
    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;

    // Takes one more hold, blocking while another thread owns the monitor.
    void enter();
    // Gives up one hold; does nothing when the calling thread does not hold the monitor.
    void leave();

    // Owner only. Releases every hold, waits until notified or until ms milliseconds have
    // passed (ms < 0: no limit), then takes the same number of holds again. Returns
    // WaitSignalled (2) when notified, WaitTimedOut (0) on time-out, and WaitNotOwner (3) at
    // once, doing nothing, when the caller does not hold the monitor.
    int wait(int ms);
    // Owner only. Wakes the thread that has waited longest, if any; false (and nothing done)
    // when the caller does not hold the monitor. A waiter that already timed out is never
    // chosen.
    bool notify();

    // True when the calling thread holds the monitor.
    bool isHeldByCurrentThread() const { return m_owner.load() == std::this_thread::get_id(); }
    // Number of holds; meaningful to the owner.
    int lockCount() const { return m_lock.lockCount(); }
    // Number of threads waiting and not yet notified or timed out (for diagnostics).
    int waiterCount() const;

private:
    struct Waiter {
        Waiter* next = nullptr;
        Waiter* previous = nullptr;
        ThreadEvent* event = nullptr;
        bool notified = false;
    };

    void append(Waiter* waiter);
    void unlink(Waiter* waiter);

    Mutex m_lock;
    std::atomic<std::thread::id> m_owner{};
    // Guards the waiter list and each node's notified flag. Taken after the monitor, never
    // the other way round; a timed-out waiter takes it without the monitor to withdraw.
    mutable std::mutex m_queueLock;
    Waiter* m_head = nullptr;
    Waiter* m_tail = nullptr;
    int m_waiterCount = 0;
};

// Scope guard: enters a Monitor on construction and leaves it on destruction.
class MonitorLocker {
public:
    explicit MonitorLocker(Monitor& monitor) : m_monitor(monitor) { m_monitor.enter(); }
    ~MonitorLocker() { m_monitor.leave(); }
    MonitorLocker(const MonitorLocker&) = delete;
    MonitorLocker& operator=(const MonitorLocker&) = delete;

private:
    Monitor& m_monitor;
};

} // namespace velmio
