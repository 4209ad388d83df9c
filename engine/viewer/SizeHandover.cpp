#include "engine/viewer/SizeHandover.h"

#include "foundation/base/Exception.h"

#include <chrono>

namespace velmio {

void SizeHandover::request(const std::function<void()>& post, const std::function<bool()>& abandon) {
    std::unique_lock<std::mutex> lock(m_lock);
    int serial = ++m_requested;
    post();
    // Counted while in the wait, under the lock (the wait releases it only while it sleeps).
    struct Waiting {
        int& count;
        explicit Waiting(int& c) : count(c) { ++count; }
        ~Waiting() { --count; }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
    } waiting(m_waiting);
    while (m_answeredUpTo < serial) {
        m_answered.wait_for(lock, std::chrono::milliseconds(kWaitStepMs));
        if (m_answeredUpTo >= serial)
            break;
        if (m_closed || (abandon && abandon()))
            throw ThreadStopException();
    }
}

void SizeHandover::answer(const std::function<void()>& apply) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        apply();
        m_answeredUpTo = m_requested;
    }
    m_answered.notify_all();
}

void SizeHandover::close() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_closed = true;
    }
    m_answered.notify_all();
}

bool SizeHandover::isClosed() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_closed;
}

int SizeHandover::waiting() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_waiting;
}

} // namespace velmio
