#include "app/core/session/SessionInfo.h"

#include <ctime>

namespace velmio {

SessionInfo::SessionInfo(Clock clock) : m_clock(std::move(clock)) {
    if (!m_clock)
        m_clock = [] { return static_cast<int64_t>(std::time(nullptr)); };
}

void SessionInfo::reset() {
    m_participantCount = 0;
    m_expiryTime = 0;
    m_timeInfoKind = 0;
}

void SessionInfo::setTimeInfo(int kind, int seconds) {
    m_timeInfoKind = kind;
    m_expiryTime = m_clock() + seconds;
}

} // namespace velmio
