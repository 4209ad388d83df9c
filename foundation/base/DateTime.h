#pragma once
// DateTime: a point in time as seconds since 1970-01-01 00:00 UTC, with the local calendar
// fields, strftime-style formatting, construction from local fields and a parser for the
// date texts the program meets ("Dec  9 2026", "9 Mar 2012 10:20:30 GMT+2", ...).
//
// Every conversion between seconds and calendar fields runs under one process-wide
// recursive lock (timeLock), so any thread may use DateTime values; a single DateTime is
// used by one thread at a time. Month and day names are always English, whatever the
// process locale.

#include "foundation/base/Mutex.h"
#include "foundation/text/String.h"

#include <cstdint>
#include <ctime>

namespace velmio {

class DateTime {
public:
    DateTime(); // now
    explicit DateTime(int64_t seconds) : m_value(seconds) {}

    int64_t value() const { return m_value; }
    void setValue(int64_t seconds) { m_value = seconds; }

    // The local calendar fields; each returns 0 when the value cannot be converted.
    int year() const;  // four digits
    int month() const; // 1-12
    int day() const;   // 1-31
    int hour() const;
    int minute() const;
    int second() const;

    // All local fields of the value in one conversion; false when it cannot be converted.
    bool localTime(struct tm& out) const;

    // The make-time of these local fields (daylight saving decided by the zone rules).
    // Ignored unless 1970 <= year <= 2038, 1 <= month <= 12, 1 <= day <= 31,
    // 0 <= hour <= 23, 0 <= minute <= 59 and 0 <= second <= 59.
    void set(int year, int month, int day, int hour, int minute, int second);

    // Keeps the local date and replaces the time of day; ignored for a field out of range.
    void setTime(int hour, int minute, int second);

    // The local zone's offset from UTC at this instant, daylight saving included, in
    // seconds and in whole hours (truncated toward zero: +5:30 gives 5).
    int gmtOffsetSeconds() const;
    int gmtOffsetHours() const;

    // For a value built from fields given in the zone GMT+hours but read as local time,
    // moves it to the true instant. Ignored for hours outside -24..24.
    void applyGmtOffset(int hours);

    // strftime of the local time in the "C" locale. Empty for a null or empty format, when
    // the value cannot be converted or the result would not fit in 64 KiB.
    String format(const char* strftimeFormat) const;

    // The log stamp, for example "July 14, 2026 09:05:00 GMT+02"; empty when the value
    // cannot be converted.
    String toString() const;

    // 1-12 for an English month name or its three-letter form in any ASCII case, else -1.
    static int monthFromName(const String& name);

    // "Mar 9 2012", "9 Mar, 2012", "Dec  9 2026", optionally followed by a time of day and
    // a zone as parseTime reads them. Sets the local date (00:00) and returns true, or
    // returns false and leaves the value as it was when the date part is not valid.
    bool parse(const char* text);

    // "hh:mm:ss" optionally followed by a space and "GMT", "GMT+2", "GMT-05". Sets the time
    // of day first, then applies the zone; false when the time is malformed (value
    // unchanged) or the zone does not start with "GMT" (time of day already set).
    bool parseTime(const char* text);

    // The lock held around every conversion; recursive, created on first use and never
    // destroyed. Hold it to change the process's zone (setenv("TZ") + tzset).
    static Mutex& timeLock();

private:
    int64_t m_value;
};

} // namespace velmio
