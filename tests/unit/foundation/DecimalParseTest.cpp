#include "foundation/text/DecimalParse.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmio;

TEST(DecimalParse, WholeTextWithinTheRangeOnly) {
    constexpr int64_t kNone = -999; // stands for "refused" in the table
    struct Case {
        const char* text;
        int64_t min, max, expected;
    } cases[] = {
        {"0", 0, 10, 0},
        {"10", 0, 10, 10},
        {"0007", 0, 10, 7},
        {"11", 0, 10, kNone},
        {"65535", 1, 65535, 65535},
        {"0", 1, 65535, kNone},
        {"", 0, 10, kNone},
        {"+5", 0, 10, kNone},
        {" 5", 0, 10, kNone},
        {"5 ", 0, 10, kNone},
        {"5x", 0, 10, kNone},
        {"0x5", 0, 10, kNone},
        {"-", -10, 10, kNone},
        {"-5", -10, 10, -5},
        {"-0", -10, 10, 0},
        {"-5", 0, 10, kNone},
        {"-0", 0, 10, kNone}, // no sign where negatives are out of range
        {"--5", -10, 10, kNone},
        {"9223372036854775807", 0, INT64_MAX, INT64_MAX},
        {"9223372036854775808", 0, INT64_MAX, kNone},
        {"99999999999999999999", 0, INT64_MAX, kNone},
        {"-9223372036854775808", INT64_MIN, 0, INT64_MIN},
        {"-9223372036854775809", INT64_MIN, 0, kNone},
        {"2147483648", 0, INT32_MAX, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        std::optional<int64_t> value = parseDecimal(String(c.text), c.min, c.max);
        if (c.expected == kNone)
            EXPECT_FALSE(value.has_value()) << *value;
        else
            EXPECT_EQ(value, std::optional<int64_t>(c.expected));
    }
    // The length bounds the text: the NUL and what follows are not read.
    EXPECT_EQ(parseDecimal("12\0"
                           "3",
                           2, 0, 100),
              std::optional<int64_t>(12));
    EXPECT_EQ(parseDecimal("123", 4, 0, 1000), std::nullopt);
    EXPECT_EQ(parseDecimal(nullptr, 3, 0, 10), std::nullopt);
}
