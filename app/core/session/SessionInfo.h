#pragma once
// SessionInfo: the controller's small record of the session's time data: how many
// participants there are and when the session expires (seconds since 1970; 0 when the
// server gave no limit). The tray's one-second tick shows the time that remains.
//
// GUI thread only. The clock is injectable for tests.

#include <cstdint>
#include <functional>

namespace velmio {

class SessionInfo {
public:
    // Seconds since 1970; the default reads the system clock.
    using Clock = std::function<int64_t()>;

    explicit SessionInfo(Clock clock = {});
    virtual ~SessionInfo() = default;

    // Participant count, expiry time and kind back to 0.
    void reset();
    void setParticipantCount(int count) { m_participantCount = count; }
    int participantCount() const { return m_participantCount; }
    // Expires seconds from now.
    void setTimeInfo(int kind, int seconds);
    int64_t expiryTime() const { return m_expiryTime; }
    int timeInfoKind() const { return m_timeInfoKind; }

private:
    Clock m_clock;
    int m_participantCount = 0;
    int64_t m_expiryTime = 0;
    int m_timeInfoKind = 0;
};

} // namespace velmio
