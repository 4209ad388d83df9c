#include "foundation/base/Log.h"

#include "foundation/base/DateTime.h"

#include <ctime>
#include <new>

namespace velmio {

int64_t Log::now() const { return m_clock ? m_clock() : static_cast<int64_t>(::time(nullptr)); }

void Log::log(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    vlog(fmt, args);
    va_end(args);
}

void Log::vlog(const char* fmt, va_list args) { vlogPrefixed("", fmt, args); }

void Log::vlogPrefixed(const char* prefix, const char* fmt, va_list args) {
    if (!isEnabled())
        return;
    try {
        String line;
        if (hasTimestamps()) {
            line = DateTime(now()).toString();
            line.append(' ');
        }
        line.append(prefix);
        String message;
        message.vformat(fmt, args);
        line.append(message);
        line.append("\r\n", 2);
        write(line);
    } catch (const Exception&) {
        // A line that cannot be built is lost; logging never breaks the caller.
    } catch (const std::bad_alloc&) {
    }
}

} // namespace velmio
