#include "foundation/base/PrefixedLog.h"

#include <cstdarg>

namespace velmio {

void PrefixedLog::operator()(const char* fmt, ...) const {
    Log* sink = m_sink.load();
    if (!sink)
        return;
    va_list args;
    va_start(args, fmt);
    sink->vlogPrefixed(m_prefix, fmt, args);
    va_end(args);
}

} // namespace velmio
