#pragma once
// PrefixedLog: a class's own printf-style log line. A class holds one as a member (named as
// its log function was, so calls read log("...", ...)); each call formats one line with the
// class's prefix in front and hands it to the sink, or does nothing while there is none.
//
// Any thread may call it and may set or clear the sink at any time; the sink is not owned
// and must outlive the calls that may reach it. Never pass passwords or keys in a line.

#include "foundation/base/Log.h"

#include <atomic>

namespace velmio {

class PrefixedLog {
public:
    // prefix: a static text (not copied), put in front of every line; may be empty. sink:
    // where the lines go from the start (null: nowhere until setSink).
    explicit PrefixedLog(const char* prefix = "", Log* sink = nullptr) : m_prefix(prefix ? prefix : ""), m_sink(sink) {}
    PrefixedLog(const PrefixedLog&) = delete;
    PrefixedLog& operator=(const PrefixedLog&) = delete;

    void setSink(Log* sink) { m_sink.store(sink); }
    Log* sink() const { return m_sink.load(); }

    void operator()(const char* fmt, ...) const __attribute__((format(printf, 2, 3)));

private:
    const char* m_prefix;
    std::atomic<Log*> m_sink;
};

} // namespace velmio
