#include "foundation/base/DateTime.h"

#include <clocale>
#include <cstring>
#include <locale.h>
#include <memory>

namespace velmio {

namespace {

// The "C" locale for strftime, so month and day names are English whatever the process
// locale says. Created once, never freed.
locale_t cLocale() {
    static locale_t locale = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

bool toLocal(int64_t value, struct tm& out) {
    std::memset(&out, 0, sizeof out);
    time_t t = static_cast<time_t>(value);
    MutexLocker lock(DateTime::timeLock());
    return ::localtime_r(&t, &out) != nullptr;
}

bool timeOfDayValid(int hour, int minute, int second) {
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

// The decimal number at the start of text when it lies in [low, high].
bool numberIn(const String& text, int low, int high, int& out) {
    int64_t n = text.toInt64();
    if (n < low || n > high)
        return false;
    out = static_cast<int>(n);
    return true;
}

constexpr int MaxOffsetHours = 24;
constexpr size_t MaxFormatBuffer = 64 * 1024;

const char* const MonthNames[12] = {"january", "february", "march",     "april",   "may",      "june",
                                    "july",    "august",   "september", "october", "november", "december"};

} // namespace

Mutex& DateTime::timeLock() {
    // Never destroyed: log lines may be stamped while static objects are torn down.
    static Mutex* lock = new Mutex;
    return *lock;
}

// Created at start-up so the lock exists before the first threads are started.
[[maybe_unused]] static const bool timeLockCreated = (DateTime::timeLock(), true);

DateTime::DateTime() : m_value(static_cast<int64_t>(::time(nullptr))) {}

bool DateTime::localTime(struct tm& out) const { return toLocal(m_value, out); }

int DateTime::year() const {
    struct tm t;
    return toLocal(m_value, t) ? t.tm_year + 1900 : 0;
}

int DateTime::month() const {
    struct tm t;
    return toLocal(m_value, t) ? t.tm_mon + 1 : 0;
}

int DateTime::day() const {
    struct tm t;
    return toLocal(m_value, t) ? t.tm_mday : 0;
}

int DateTime::hour() const {
    struct tm t;
    return toLocal(m_value, t) ? t.tm_hour : 0;
}

int DateTime::minute() const {
    struct tm t;
    return toLocal(m_value, t) ? t.tm_min : 0;
}

int DateTime::second() const {
    struct tm t;
    return toLocal(m_value, t) ? t.tm_sec : 0;
}

void DateTime::set(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1970 || year > 2038 || month < 1 || month > 12 || day < 1 || day > 31 ||
        !timeOfDayValid(hour, minute, second))
        return;
    struct tm t;
    std::memset(&t, 0, sizeof t);
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    MutexLocker lock(timeLock());
    m_value = static_cast<int64_t>(::mktime(&t));
}

void DateTime::setTime(int hour, int minute, int second) {
    if (!timeOfDayValid(hour, minute, second))
        return;
    MutexLocker lock(timeLock());
    struct tm t;
    if (!toLocal(m_value, t))
        return;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    m_value = static_cast<int64_t>(::mktime(&t));
}

int DateTime::gmtOffsetSeconds() const {
    struct tm t;
    return toLocal(m_value, t) ? static_cast<int>(t.tm_gmtoff) : 0;
}

int DateTime::gmtOffsetHours() const { return gmtOffsetSeconds() / 3600; }

void DateTime::applyGmtOffset(int hours) {
    if (hours < -MaxOffsetHours || hours > MaxOffsetHours)
        return;
    m_value += gmtOffsetSeconds() - static_cast<int64_t>(hours) * 3600;
}

String DateTime::format(const char* strftimeFormat) const {
    if (!strftimeFormat || !*strftimeFormat)
        return String();
    MutexLocker lock(timeLock());
    struct tm t;
    if (!toLocal(m_value, t))
        return String();
    // A result of 0 means "did not fit" (or an empty result, which the cap ends).
    for (size_t size = 40; size <= MaxFormatBuffer; size *= 2) {
        std::unique_ptr<char[]> buffer(new char[size]);
        size_t n = ::strftime_l(buffer.get(), size, strftimeFormat, &t, cLocale());
        if (n > 0)
            return String(buffer.get(), static_cast<int>(n));
    }
    return String();
}

String DateTime::toString() const {
    MutexLocker lock(timeLock());
    struct tm t;
    if (!toLocal(m_value, t))
        return String();
    char text[64];
    size_t n = ::strftime_l(text, sizeof text, "%B %d, %Y %H:%M:%S", &t, cLocale());
    if (n == 0)
        return String();
    return String::formatted("%s GMT%+03d", text, static_cast<int>(t.tm_gmtoff / 3600));
}

int DateTime::monthFromName(const String& name) {
    String lower(name);
    lower.toLower();
    for (int i = 0; i < 12; ++i) {
        if (lower == MonthNames[i] || lower == String(MonthNames[i], 3))
            return i + 1;
    }
    return -1;
}

bool DateTime::parse(const char* text) {
    if (!text)
        return false;
    String copy(text);
    copy.replaceAll(",", " ");
    copy.replaceAll("  ", " ");
    Array<String> pieces;
    copy.split(' ', pieces, true);
    if (pieces.count < 3)
        return false;

    int year, month, day;
    bool monthFirst = pieces[0].isEmpty() || pieces[0][0] < '0' || pieces[0][0] > '9';
    const String& monthText = monthFirst ? pieces[0] : pieces[1];
    const String& dayText = monthFirst ? pieces[1] : pieces[0];
    month = monthFromName(monthText);
    if (!numberIn(pieces[2], 1970, 2038, year) || month < 1 || !numberIn(dayText, 1, 31, day))
        return false;
    set(year, month, day, 0, 0, 0);

    if (pieces.count == 3)
        return true;
    String timeText(pieces[3]);
    if (pieces.count > 4) {
        timeText.append(' ');
        timeText.append(pieces[4]);
    }
    return parseTime(timeText.c_str());
}

bool DateTime::parseTime(const char* text) {
    if (!text)
        return false;
    String all(text);
    String timeText = all;
    String zone;
    int space = all.indexOf(' ');
    if (space >= 0) {
        timeText = all.substring(0, space);
        zone = all.substring(space + 1);
        zone.trim();
    }

    Array<String> fields;
    timeText.split(':', fields, true);
    int hour, minute, second;
    if (fields.count != 3 || !numberIn(fields[0], 0, 23, hour) || !numberIn(fields[1], 0, 59, minute) ||
        !numberIn(fields[2], 0, 59, second))
        return false;
    setTime(hour, minute, second);

    if (zone.isEmpty())
        return true;
    if (!zone.startsWith("GMT"))
        return false;
    int hours;
    if (!numberIn(zone.substring(3), -MaxOffsetHours, MaxOffsetHours, hours))
        return false;
    applyGmtOffset(hours);
    return true;
}

String timestampToString(int64_t time) {
    struct tm t;
    if (!DateTime(time).localTime(t))
        return String();
    return String::formatted("%04d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min,
                             t.tm_sec);
}

int64_t parseTimestamp(const String& text) {
    if (text.length() != 14)
        return 0;
    DateTime result; // now, kept when a field is not valid
    for (int i = 0; i < 14; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return result.value();
    }
    auto field = [&](int pos, int length) { return static_cast<int>(text.substring(pos, length).toInt64()); };
    result.set(field(0, 4), field(4, 2), field(6, 2), field(8, 2), field(10, 2), field(12, 2));
    return result.value();
}

} // namespace velmio
