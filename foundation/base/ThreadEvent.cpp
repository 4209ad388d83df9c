#include "foundation/base/ThreadEvent.h"

#include <chrono>

namespace velmio {

void ThreadEvent::set() {
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_signalled = true;
    }
    m_condition.notify_one();
}

void ThreadEvent::reset() {
    std::lock_guard<std::mutex> guard(m_mutex);
    m_signalled = false;
}

bool ThreadEvent::wait(int ms) {
    std::unique_lock<std::mutex> guard(m_mutex);
    if (ms < 0) {
        m_condition.wait(guard, [this] { return m_signalled; });
    } else {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        if (!m_condition.wait_until(guard, deadline, [this] { return m_signalled; }))
            return false;
    }
    m_signalled = false;
    return true;
}

} // namespace velmio
