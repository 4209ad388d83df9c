#pragma once
// LogThrottle: keeps a flood out of a log. Lines about one key (a participant's id) are let
// through while they come at most LinesPerSecond a second; beyond that, one line says the
// key's lines are held back, and the first line let through again after a calm second says
// how many were not written. A participant that sends thousands of messages a second thus
// costs two lines, not one per message.
//
// Any thread (one lock). Nothing is thrown but bad_alloc.

#include <cstdint>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace velmio {

class Log;

class LogThrottle {
public:
    static constexpr int LinesPerSecond = 20;

    // clock: milliseconds on a monotonic clock (default currentTimeMillis).
    explicit LogThrottle(std::function<int64_t()> clock = {});

    // Whether a line about key may be written now; log (may be null) gets the lines that
    // tell of a flood's start and end. what names the key in them ("participant").
    bool allow(Log* log, int key, const char* what = "participant");

private:
    struct Rate {
        int64_t windowStart = 0;
        int count = 0;
        long long held = 0;
        bool flooding = false;
    };

    std::function<int64_t()> m_clock;
    std::mutex m_lock;
    std::unordered_map<int, Rate> m_rates;
};

} // namespace velmio
