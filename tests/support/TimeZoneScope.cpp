#include "tests/support/TimeZoneScope.h"

#include "foundation/base/DateTime.h"
#include "foundation/base/Mutex.h"

#include <cstdlib>
#include <ctime>

namespace velmio::test {

namespace {

void applyZone(const char* zone) {
    MutexLocker lock(DateTime::timeLock());
    if (zone)
        ::setenv("TZ", zone, 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

} // namespace

TimeZoneScope::TimeZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) {
        m_hadZone = true;
        m_old = old;
    }
    applyZone(zone);
}

TimeZoneScope::~TimeZoneScope() { applyZone(m_hadZone ? m_old.c_str() : nullptr); }

} // namespace velmio::test
