#pragma once
// ThreadEvent: an auto-reset event. set() signals it; the next wait() consumes the signal and
// returns true. Waits are timed on the monotonic clock and run their full time unless the
// event is signalled (spurious condition-variable wake-ups are absorbed).
// Any thread may call any operation.

#include <condition_variable>
#include <mutex>

namespace velmio {

class ThreadEvent {
public:
    ThreadEvent() = default;
    ThreadEvent(const ThreadEvent&) = delete;
    ThreadEvent& operator=(const ThreadEvent&) = delete;

    // Signals the event; one waiter (present or future) consumes the signal.
    void set();
    // Clears a pending signal.
    void reset();
    // Waits until signalled or until ms milliseconds have passed; ms < 0 waits without limit.
    // Returns true when it consumed a signal, false on time-out.
    bool wait(int ms);

private:
    std::mutex m_mutex;
    std::condition_variable m_condition;
    bool m_signalled = false;
};

} // namespace velmio
