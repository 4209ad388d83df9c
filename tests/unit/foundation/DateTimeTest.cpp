#include "foundation/base/DateTime.h"
#include "foundation/text/String.h"
#include "tests/support/TimeZoneScope.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>

using namespace velmio;
using velmio::test::TimeZoneScope;

namespace {

// Seconds since 1970 of a UTC date and time, by plain calendar arithmetic (days before the
// month from a March-based year), independent of the C library the code under test uses.
int64_t utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    const int y = year - (month <= 2 ? 1 : 0);
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    const int64_t days = static_cast<int64_t>(era) * 146097 + dayOfEra - 719468;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

std::string str(const String& s) { return s.c_str(); }

struct Zone {
    const char* name;
    int marchOffset; // seconds east of UTC on 5 March 2026
    int julyOffset;  // and on 14 July 2026
};

const Zone Zones[] = {
    {"UTC", 0, 0},
    {"Europe/Berlin", 3600, 7200},
    {"America/New_York", -5 * 3600, -4 * 3600},
    {"Asia/Kolkata", 5 * 3600 + 1800, 5 * 3600 + 1800},
    {"Etc/GMT+2", -2 * 3600, -2 * 3600}, // two hours west of UTC
};

void PrintTo(const Zone& zone, std::ostream* out) { *out << zone.name; }

class DateTimeInZone : public testing::TestWithParam<Zone> {
protected:
    TimeZoneScope zone{GetParam().name};
};

} // namespace

TEST_P(DateTimeInZone, LocalFieldsStampsAndOffsetsFollowTheZoneIncludingSummerTime) {
    struct Case {
        int month, day, hour, minute, second, offset;
        const char* stamp;
    } cases[] = {
        {3, 5, 12, 0, 0, GetParam().marchOffset, "March 05, 2026 12:00:00"},
        {7, 14, 9, 5, 7, GetParam().julyOffset, "July 14, 2026 09:05:07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stamp);
        DateTime t(0);
        t.set(2026, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(t.value(), utc(2026, c.month, c.day, c.hour, c.minute, c.second) - c.offset);
        EXPECT_EQ(t.year(), 2026);
        EXPECT_EQ(t.month(), c.month);
        EXPECT_EQ(t.day(), c.day);
        EXPECT_EQ(t.hour(), c.hour);
        EXPECT_EQ(t.minute(), c.minute);
        EXPECT_EQ(t.second(), c.second);
        EXPECT_EQ(t.gmtOffsetSeconds(), c.offset);
        EXPECT_EQ(t.gmtOffsetHours(), c.offset / 3600);

        char expected[64];
        std::snprintf(expected, sizeof expected, "%s GMT%+03d", c.stamp, c.offset / 3600);
        EXPECT_EQ(str(t.toString()), expected);

        char digits[15];
        std::snprintf(digits, sizeof digits, "2026%02d%02d%02d%02d%02d", c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(str(timestampToString(t.value())), digits);
        EXPECT_EQ(parseTimestamp(String(digits)), t.value());

        // The stamp reads back to the same instant, except that its whole-hour offset
        // drops the half hour of zones such as +05:30.
        DateTime back(0);
        EXPECT_TRUE(back.parse(t.toString().c_str()));
        EXPECT_EQ(back.value(), t.value() + c.offset % 3600);
    }
}

TEST_P(DateTimeInZone, TextsWithAZoneGiveTheSameInstantEverywhere) {
    struct Case {
        const char* text;
        int64_t instant;
    } cases[] = {
        {"9 Mar 2012 10:20:30 GMT+2", utc(2012, 3, 9, 8, 20, 30)},
        {"14 July 2026 10:20:30 GMT+2", utc(2026, 7, 14, 8, 20, 30)}, // summer everywhere north
        {"Jul 14, 2026 10:20:30 GMT-05", utc(2026, 7, 14, 15, 20, 30)},
        {"Dec 31 2026 23:00:00 GMT", utc(2026, 12, 31, 23, 0, 0)},
    };
    for (const Case& c : cases) {
        DateTime t(0);
        EXPECT_TRUE(t.parse(c.text)) << c.text;
        EXPECT_EQ(t.value(), c.instant) << c.text;
    }
}

TEST_P(DateTimeInZone, DatesWithoutZoneAreLocal) {
    DateTime build(0);
    EXPECT_TRUE(build.parse("Dec  9 2026")); // the compiler's build-date form
    EXPECT_EQ(build.year(), 2026);
    EXPECT_EQ(build.month(), 12);
    EXPECT_EQ(build.day(), 9);
    EXPECT_EQ(build.hour(), 0);
    EXPECT_EQ(build.minute(), 0);
    EXPECT_EQ(build.second(), 0);

    DateTime t(0);
    EXPECT_TRUE(t.parse("march 9, 2012 10:20:30"));
    EXPECT_EQ(t.value(), utc(2012, 3, 9, 10, 20, 30) - t.gmtOffsetSeconds());
}

INSTANTIATE_TEST_SUITE_P(Zones, DateTimeInZone, testing::ValuesIn(Zones), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name;
});

TEST(DateTime, SetIgnoresFieldsOutOfRange) {
    TimeZoneScope zone("Europe/Berlin");
    struct Case {
        int year, month, day, hour, minute, second;
    } cases[] = {
        {1969, 6, 1, 0, 0, 0},  {2039, 1, 1, 0, 0, 0},  {2012, 13, 1, 0, 0, 0}, {2012, 0, 1, 0, 0, 0},
        {2012, 6, 0, 0, 0, 0},  {2012, 6, 32, 0, 0, 0}, {2012, 6, 1, 24, 0, 0}, {2012, 6, 1, -1, 0, 0},
        {2012, 6, 1, 0, 60, 0}, {2012, 6, 1, 0, 0, 60},
    };
    for (const Case& c : cases) {
        DateTime t(123456);
        t.set(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(t.value(), 123456) << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute
                                     << ":" << c.second;
        t.setTime(c.hour, c.minute, c.second);
        if (c.hour < 0 || c.hour > 23 || c.minute > 59 || c.second > 59) {
            EXPECT_EQ(t.value(), 123456);
        }
    }
}

TEST(DateTime, ParseRejectsMalformedDatesAndKeepsTheValue) {
    TimeZoneScope zone("UTC");
    for (const char* text : {"", "9 Mar", "Foo 9 2012", "9 Foo 2012", "32 Mar 2012", "0 Mar 2012", "9 Mar 1969",
                             "9 Mar 2039", "Mar x 2012"}) {
        DateTime t(4242);
        EXPECT_FALSE(t.parse(text)) << text;
        EXPECT_EQ(t.value(), 4242) << text;
    }
    DateTime t(4242);
    EXPECT_FALSE(t.parse(nullptr));
    EXPECT_EQ(t.value(), 4242);

    // A bad time of day after a good date: the date stays set, the result is false.
    EXPECT_FALSE(t.parse("9 Mar 2012 25:00:00"));
    EXPECT_EQ(t.value(), utc(2012, 3, 9));
}

TEST(DateTime, ParseTimeSetsTheTimeBeforeCheckingTheZone) {
    TimeZoneScope zone("UTC");
    const int64_t day = utc(2012, 3, 9);
    for (const char* text : {"10:20", "10:20:30:40", "24:00:00", "10:60:00", "10:20:60", "-1:00:00", ""}) {
        DateTime t(day);
        EXPECT_FALSE(t.parseTime(text)) << text;
        EXPECT_EQ(t.value(), day) << text;
    }

    DateTime t(day);
    EXPECT_FALSE(t.parseTime("10:20:30 CET"));
    EXPECT_EQ(t.value(), day + 10 * 3600 + 20 * 60 + 30); // time of day already set

    t.setValue(day);
    EXPECT_FALSE(t.parseTime("10:20:30 GMT+100")); // no such zone
    EXPECT_EQ(t.value(), day + 10 * 3600 + 20 * 60 + 30);

    t.setValue(day);
    EXPECT_TRUE(t.parseTime("1:2:3"));
    EXPECT_EQ(t.value(), day + 3723);
    EXPECT_TRUE(t.parseTime("23:59:59 GMT-1"));
    EXPECT_EQ(t.value(), day + 86399 + 3600);
}

TEST(DateTime, MonthNamesAreEnglishInAnyCase) {
    struct Case {
        const char* name;
        int month;
    } cases[] = {{"January", 1}, {"FEB", 2},   {"march", 3}, {"Sep", 9}, {"september", 9},
                 {"DEC", 12},    {"Sept", -1}, {"", -1},     {"13", -1}, {"Janu", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(DateTime::monthFromName(String(c.name)), c.month) << c.name;
}

TEST(DateTime, FormatGrowsItsBufferAndRefusesEmptyFormats) {
    TimeZoneScope zone("UTC");
    DateTime t(utc(2026, 7, 14, 9, 5, 7));
    EXPECT_EQ(str(t.format("%A %d %B %Y, %H:%M:%S")), "Tuesday 14 July 2026, 09:05:07");
    std::string longFormat, longText;
    for (int i = 0; i < 30; ++i) {
        longFormat += "%b-%y ";
        longText += "Jul-26 ";
    }
    EXPECT_EQ(str(t.format(longFormat.c_str())), longText);
    EXPECT_EQ(str(t.format("")), "");
    EXPECT_EQ(str(t.format(nullptr)), "");
}

TEST(DateTime, ParseTimestampNeedsFourteenValidDigits) {
    TimeZoneScope zone("Europe/Berlin");
    EXPECT_EQ(parseTimestamp(String("2012030910203")), 0);   // 13 characters
    EXPECT_EQ(parseTimestamp(String("201203091020300")), 0); // 15
    EXPECT_EQ(parseTimestamp(String()), 0);
    // Anything else that is not a valid local time gives the current time.
    for (const char* text : {"20121309102030", "19690309102030", "20120309246030", "2012o309102030"}) {
        int64_t before = static_cast<int64_t>(::time(nullptr));
        int64_t value = parseTimestamp(String(text));
        int64_t after = static_cast<int64_t>(::time(nullptr));
        EXPECT_GE(value, before) << text;
        EXPECT_LE(value, after) << text;
    }
}
