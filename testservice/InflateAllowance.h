#pragma once
// InflateAllowance: how much one participant may make the relay inflate: rate bytes a
// second, at most one second's worth saved up. Each decompression is charged once it is done
// (one packet may overdraw it); while it is overdrawn the relay handles none of the
// participant's packets and leaves its connections unread, so TCP holds the sender back
// until time has paid the overdraft off. A rate of 0 or less allows everything.
//
// A plain value of the participant's; used by the service thread only. Times are monotonic
// milliseconds.

#include <algorithm>
#include <cstdint>

namespace velmio {

class InflateAllowance {
public:
    void charge(int64_t bytes, int64_t rate, int64_t now) {
        refill(rate, now);
        if (rate > 0)
            m_balance -= bytes;
    }
    bool overdrawn(int64_t rate, int64_t now) {
        refill(rate, now);
        return rate > 0 && m_balance < 0;
    }

private:
    void refill(int64_t rate, int64_t now) {
        if (rate <= 0 || !m_started) {
            m_balance = rate > 0 ? rate : 0;
            m_at = now;
            m_started = rate > 0;
            return;
        }
        const int64_t elapsed = std::clamp<int64_t>(now - m_at, 0, 1000);
        const int64_t earned = elapsed * rate / 1000;
        if (earned > 0) {
            m_balance = std::min(rate, m_balance + earned);
            m_at = now;
        }
    }

    int64_t m_balance = 0;
    int64_t m_at = 0;
    bool m_started = false;
};

} // namespace velmio
