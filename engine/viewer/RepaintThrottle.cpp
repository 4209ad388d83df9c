#include "engine/viewer/RepaintThrottle.h"

#include "foundation/base/Clock.h"

namespace velmio {

RepaintThrottle::RepaintThrottle(Clock clock) : m_clock(std::move(clock)) {}

int64_t RepaintThrottle::now() const { return m_clock ? m_clock() : currentTimeMillis(); }

bool RepaintThrottle::signal() {
    m_heldBack.store(false);
    m_updatePending.store(true);
    return true;
}

bool RepaintThrottle::frameDecoded(bool changed) {
    int64_t t = now();
    if (t <= m_nextRepaint.load()) {
        m_heldBack.store(true);
        return false;
    }
    if (!changed)
        return false;
    m_nextRepaint.store(t + kIntervalMs);
    return signal();
}

bool RepaintThrottle::flush(bool changed) {
    if (changed || m_heldBack.load())
        return signal();
    return false;
}

bool RepaintThrottle::claimRefresh() {
    if (m_closed.load())
        return false;
    return !m_refreshQueued.exchange(true);
}

} // namespace velmio
