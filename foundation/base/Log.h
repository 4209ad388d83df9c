#pragma once
// Log: the diagnostic sink that engines and the controller write to. log() formats one
// line (printf-style, optionally stamped with the local date, time and GMT offset, ended by
// CR LF) and hands the finished text to write(), which subclasses implement.
//
// Any thread may call log() on a shared Log; formatting happens on the caller's thread and
// write() must accept concurrent calls. Never pass passwords or keys in a line.

#include "foundation/text/String.h"

#include <atomic>
#include <cstdarg>
#include <cstdint>
#include <functional>

namespace velmio {

class Log {
public:
    // Seconds since 1970 UTC; the default reads the system clock.
    using Clock = std::function<int64_t()>;

    Log() = default;
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;
    virtual ~Log() = default;

    // Nothing when disabled. Otherwise formats the line, puts the stamp and a space in
    // front when timestamps are on, appends "\r\n" and calls write(). Does not throw for
    // formatting or output failures of the sink.
    void log(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void vlog(const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));
    // As vlog, with prefix (not a format; may be empty) put in front of the formatted text:
    // what a class's own varargs log(fmt, ...) forwards to, so its lines carry its tag.
    void vlogPrefixed(const char* prefix, const char* fmt, va_list args) __attribute__((format(printf, 3, 0)));

    // Receives one finished line (with its CR LF). Called on the logging thread.
    virtual void write(const String& line) = 0;

    void setEnabled(bool enabled) { m_enabled.store(enabled); }
    bool isEnabled() const { return m_enabled.load(); }
    void setTimestamps(bool timestamps) { m_timestamps.store(timestamps); }
    bool hasTimestamps() const { return m_timestamps.load(); }

    // Replaces the clock (tests inject one). Call before the log is shared between threads.
    void setClock(Clock clock) { m_clock = std::move(clock); }
    int64_t now() const;

private:
    std::atomic<bool> m_enabled{true};
    std::atomic<bool> m_timestamps{true};
    Clock m_clock;
};

} // namespace velmio
