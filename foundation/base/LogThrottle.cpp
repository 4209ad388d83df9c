#include "foundation/base/LogThrottle.h"

#include "foundation/base/Clock.h"
#include "foundation/base/Log.h"

namespace velmio {

namespace {

// Keys seen are forgotten once this many pile up (ids of participants long gone).
constexpr size_t MaxKeys = 1024;

} // namespace

LogThrottle::LogThrottle(std::function<int64_t()> clock) : m_clock(std::move(clock)) {
    if (!m_clock)
        m_clock = [] { return currentTimeMillis(); };
}

bool LogThrottle::allow(Log* log, int key, const char* what) {
    const int64_t now = m_clock();
    long long calmed = 0;
    bool started = false;
    bool allowed = true;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (m_rates.size() >= MaxKeys && m_rates.find(key) == m_rates.end())
            m_rates.clear();
        Rate& rate = m_rates[key];
        if (now - rate.windowStart >= 1000) {
            // Calm: the last second was within the rate, or a whole second passed in silence.
            if (rate.flooding && (rate.count <= LinesPerSecond || now - rate.windowStart >= 2000)) {
                calmed = rate.held;
                rate.held = 0;
                rate.flooding = false;
            }
            rate.windowStart = now;
            rate.count = 0;
        }
        ++rate.count;
        if (rate.flooding) {
            ++rate.held;
            allowed = false;
        } else if (rate.count > LinesPerSecond) {
            rate.flooding = true;
            rate.held = 1;
            started = true;
            allowed = false;
        }
    }
    if (log && calmed > 0)
        log->log("%s %d: %lld line(s) of a flood were not written", what, key, calmed);
    if (log && started)
        log->log("%s %d: more than %d lines a second; no more are written until it slows down", what, key,
                 LinesPerSecond);
    return allowed;
}

} // namespace velmio
