#pragma once
// TimeZoneScope: sets the process's time zone (TZ) for the lifetime of the object and puts
// back the one before. The change is made under DateTime's time lock, so it never races a
// conversion of the library. One at a time per process; the test's thread.

#include <string>

namespace velmio::test {

class TimeZoneScope {
public:
    // zone: an Olson name ("Europe/Berlin", "UTC"); null leaves TZ unset (the system's zone).
    explicit TimeZoneScope(const char* zone);
    ~TimeZoneScope();
    TimeZoneScope(const TimeZoneScope&) = delete;
    TimeZoneScope& operator=(const TimeZoneScope&) = delete;

private:
    bool m_hadZone = false;
    std::string m_old;
};

} // namespace velmio::test
