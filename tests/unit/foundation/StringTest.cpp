#include "foundation/text/String.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

using namespace velmio;

namespace velmio {
// Lets the test framework print a String in failure messages.
void PrintTo(const String& s, std::ostream* os) {
    *os << '"' << std::string(s.c_str(), static_cast<size_t>(s.length())) << '"';
}
} // namespace velmio

namespace {

// Format without the compiler's format check, so that the odd formats below compile quietly.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
String fmt(const char* format, ...) {
    va_list args;
    va_start(args, format);
    String out;
    out.vformat(format, args);
    va_end(args);
    return out;
}

// The same into an existing string.
void reformat(String& s, const char* format, ...) {
    va_list args;
    va_start(args, format);
    s.vformat(format, args);
    va_end(args);
}
#pragma GCC diagnostic pop

std::string stringStr(const String& s) { return std::string(s.c_str(), static_cast<size_t>(s.length())); }

std::vector<std::string> pieces(const Array<String>& a) {
    std::vector<std::string> v;
    for (const String& s : a)
        v.push_back(stringStr(s));
    return v;
}

struct FormatCase {
    const char* call;
    String actual;
    const char* expected;
};

#define CASE(expected, ...)                                                                                            \
    FormatCase { #__VA_ARGS__, fmt(__VA_ARGS__), expected }

} // namespace

TEST(String, AppendToItselfDoublesTheText) {
    String s("abc");
    s.append(s);
    EXPECT_EQ(s, "abcabc");
    s.append(s.c_str() + 3, 3);
    EXPECT_EQ(s, "abcabcabc");
}

TEST(StringFormat, DirectiveTable) {
    const char* const nullText = nullptr;
    const FormatCase cases[] = {
        // Width, justification, zero padding and signs.
        CASE("   ab", "%5s", "ab"),
        CASE("ab   ", "%-5s", "ab"),
        CASE("07", "%02d", 7),
        CASE("-0042", "%05d", -42),
        CASE("+02", "%+03d", 2),
        CASE("-05", "%+03d", -5),
        CASE("log GMT+00", "%s GMT%+03d", "log", 0),
        CASE("1.500 MB", "%d.%03d %s", 1, 500, "MB"),
        CASE("42    |", "%-6d|", 42),
        CASE("42    |", "%-06d|", 42),
        CASE(" 5", "% d", 5),
        CASE("+5", "%+ d", 5),
        CASE("5", "%+u", 5u),
        CASE("ff 10 1234567", "%#x %#o %'d", 255, 8, 1234567),
        CASE("   42", "%*d", 5, 42),
        CASE("42", "%*d", -5, 42), // a negative width is no width
        // Precision.
        CASE("abc", "%.3s", "abcdef"),
        CASE("ab", "%.*s", 2, "abcdef"),
        CASE("abc", "%.*s", -1, "abc"),
        CASE("abc", "%.s", "abc"), // "." alone is no precision
        CASE("5", "%.d", 5),
        CASE("007", "%.3d", 7),
        CASE("    -007", "%8.3d", -7),
        CASE("     007", "%08.3d", 7), // "0" is ignored when a precision is given
        CASE("[]", "[%.0d]", 0),
        // Integer sizes.
        CASE("ff FF", "%x %X", 255, 255),
        CASE("4294967295", "%u", -1),
        CASE("-2147483648", "%d", INT_MIN),
        CASE("-9223372036854775808", "%lld", LLONG_MIN),
        CASE("18446744073709551615", "%llu", ULLONG_MAX),
        CASE("1099511627776", "%ld", 1L << 40),
        CASE("8589934592 7", "%zu %Zu", size_t(1) << 33, size_t(7)),
        CASE("18446744073709551615", "%zd", size_t(-1)), // a size is never sign-extended
        CASE("-5 6", "%jd %td", intmax_t(-5), ptrdiff_t(6)),
        CASE("70000 12c", "%hd %hhx", 70000, 300), // h and hh do not narrow the int
        CASE("1777", "%o", 01777),
        // Characters, text and pointers.
        CASE("A", "%c", 'A'),
        CASE("  x", "%3c", 'x'),
        CASE("A", "%c", 0x141),
        CASE("B", "%lc", wint_t(L'B')),
        CASE("[]", "[%s]", nullText),
        CASE("[    ]", "[%4s]", nullText),
        CASE("", "%ls", L"wide"),
        CASE("ab", "a%5lsb", L"wide"),
        CASE("deadbeef", "%p", reinterpret_cast<void*>(0xdeadbeef)),
        CASE("0", "%p", nullptr),
        // Floating numbers: fixed, truncated, trailing zeros dropped without a precision.
        CASE("1.5", "%f", 1.5),
        CASE("1.500", "%.3f", 1.5),
        CASE("1.05", "%f", 1.05),
        CASE("2.", "%f", 2.0),
        CASE("-0.25", "%.2f", -0.25),
        CASE("2.99", "%.2f", 2.999),
        CASE("7.", "%.0f", 7.9),
        CASE("1234.5 0.5 0.125", "%e %G %a", 1234.5, 0.5, 0.125),
        CASE("-0001.50", "%08.2f", -1.5),
        CASE("+3.1", "%+.1f", 3.14),
        CASE("1.2   |", "%-6.1f|", 1.25),
        CASE("2.5", "%Lf", 2.5L),
        CASE("INF -inf nan", "%F %f %f", INFINITY, -INFINITY, NAN),
        CASE("  INF", "%05F", INFINITY),
        // Percent signs, unknown conversions and formats that end inside a directive.
        CASE("100%", "100%%"),
        CASE("50%", "50%"),
        CASE("abc%5", "abc%5"),
        CASE("abc%-0", "abc%-0"),
        CASE("%l", "%l"),
        CASE("x%5.2", "x%5.2"),
        CASE("%q|3", "%q|%d", 3),
        CASE("%5k", "%5k"),
        CASE("%5%", "%5%"),
        CASE("%lllx", "%lllx"),
        CASE("", ""),
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(stringStr(c.actual), c.expected) << c.call;
}

// For the directives where the engine and the C library agree, they agree exactly.
TEST(StringFormat, MatchesTheCLibraryForIntegersAndText) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    const char* flags[] = {"", "-", "0", "+", " ", "-+", "0+", "0 ", "- ", "-0"};
    const char* widths[] = {"", "1", "6"};
    const char* precisions[] = {"", ".0", ".1", ".4"};
    const int values[] = {0, 1, -1, 42, -42, INT_MAX, INT_MIN};
    const char* texts[] = {"", "ab", "abcdef"};
    char expected[128];
    int checked = 0;
    for (const char* flag : flags)
        for (const char* width : widths)
            for (const char* precision : precisions) {
                for (char conversion : std::string("diuoxX")) {
                    std::string format = std::string("<%") + flag + width + precision + conversion + ">";
                    for (int value : values) {
                        std::snprintf(expected, sizeof expected, format.c_str(), value);
                        EXPECT_EQ(stringStr(fmt(format.c_str(), value)), expected) << format << " " << value;
                        ++checked;
                    }
                    std::string wide = std::string("<%") + flag + width + precision + "ll" + conversion + ">";
                    std::snprintf(expected, sizeof expected, wide.c_str(), LLONG_MIN + 1);
                    EXPECT_EQ(stringStr(fmt(wide.c_str(), LLONG_MIN + 1)), expected) << wide;
                }
                std::string format = std::string("<%") + flag + width + precision + "s>";
                for (const char* text : texts) {
                    std::snprintf(expected, sizeof expected, format.c_str(), text);
                    EXPECT_EQ(stringStr(fmt(format.c_str(), text)), expected) << format << " " << text;
                }
            }
    EXPECT_GT(checked, 5000);
#pragma GCC diagnostic pop
}

TEST(StringFormat, PercentNStoresNothing) {
    int count = 77;
    long long wide = 88;
    EXPECT_EQ(stringStr(fmt("ab%ncd%lln|%d", &count, &wide, 5)), "abcd|5");
    EXPECT_EQ(count, 77);
    EXPECT_EQ(wide, 88);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat"
#pragma GCC diagnostic ignored "-Wformat-security"
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
TEST(StringFormat, ReplacesContentsAndAcceptsItsOwnText) {
    String s("abc");
    s.format("%s-%s", s.c_str(), s.c_str() + 1);
    EXPECT_EQ(s, "abc-bc");
    s.format(s.c_str()); // the string is its own format
    EXPECT_EQ(s, "abc-bc");
    const char* buffer = s.data();
    s.format("%d", 12);
    EXPECT_EQ(s, "12");
    EXPECT_EQ(s.data(), buffer); // a text that fits reuses the buffer
    s.format(nullptr);
    EXPECT_TRUE(s.isEmpty());
    s.format("%s", "");
    EXPECT_TRUE(s.isEmpty());

    String fresh;
    fresh.format("ab");
    EXPECT_EQ(fresh, "ab");
    EXPECT_GE(fresh.capacity(), 2);
    EXPECT_EQ(String::formatted("%s=%d", "n", -3), "n=-3");
}
#pragma GCC diagnostic pop

TEST(StringFormat, HugeFieldsThrowInsteadOfWrapping) {
    String s("keep");
    EXPECT_THROW(reformat(s, "%*d", INT_MAX, 1), MemoryException);
    EXPECT_THROW(reformat(s, "%.*f", INT_MAX, 1.0), MemoryException);
    EXPECT_THROW(reformat(s, "%.*d", INT_MAX, 1), MemoryException);
    EXPECT_THROW(reformat(s, "ab%*s", INT_MAX - 2, ""), MemoryException);
    EXPECT_EQ(s, "keep");
}

TEST(String, EditingWithItsOwnText) {
    String s("hello");
    s = s.c_str() + 1;
    EXPECT_EQ(s, "ello");
    s.assign(s.c_str() + 1, 2);
    EXPECT_EQ(s, "ll");
    const String& same = s;
    s = same;
    EXPECT_EQ(s, "ll");
    s.append(s, 1);
    EXPECT_EQ(s, "lll");

    String t("a&b");
    t.replaceAll("&", t.c_str()); // `to` is the string itself
    EXPECT_EQ(t, "aa&bb");
    t.replaceAll(t.c_str() + 1, "x"); // `from` points into the string
    EXPECT_EQ(t, "ax");

    // Appending its own text across several reallocations.
    String grow("xy");
    for (int i = 0; i < 10; ++i)
        grow.append(grow);
    EXPECT_EQ(grow.length(), 2048);
    EXPECT_EQ(grow.indexOf("yy"), -1);
    EXPECT_EQ(grow.substring(2040), "xyxyxyxy");
}

TEST(String, GrowthRules) {
    String s;
    EXPECT_EQ(s.data(), nullptr);
    s = "abcd";
    EXPECT_EQ(s.capacity(), 4); // assignments allocate exactly
    s.append('e');
    EXPECT_EQ(s.capacity(), 10); // appends double the new length
    s = "ab";
    EXPECT_EQ(s.capacity(), 10); // a text that fits reuses the buffer
    s.prepend('>');
    EXPECT_EQ(s, ">ab");
    String copy(s);
    EXPECT_EQ(copy.capacity(), 3);
    s.reserve(40);
    EXPECT_EQ(s.capacity(), 40);
    EXPECT_EQ(s, ">ab");
    s.clear();
    EXPECT_NE(s.data(), nullptr);
    EXPECT_STREQ(s.c_str(), "");

    String r("a.b.c");
    r.replaceAll(".", "-----");
    EXPECT_EQ(r, "a-----b-----c");
    EXPECT_EQ(r.capacity(), 26);
}

TEST(String, SizesBeyondIntMaxThrow) {
    String s("ab");
    EXPECT_THROW(s.append("x", INT_MAX), MemoryException);
    EXPECT_THROW(s.resize(INT_MAX), MemoryException);
    EXPECT_THROW(s.reserve(INT_MAX), MemoryException);
    EXPECT_EQ(s, "ab");
}

TEST(String, ReplaceAll) {
    struct {
        const char* text;
        const char* from;
        const char* to;
        const char* expected;
    } cases[] = {
        {"a&b&c", "&", "&amp;", "a&amp;b&amp;c"}, // the inserted ampersands are not searched again
        {"aaaa", "aa", "b", "bb"},
        {"aaa", "aa", "b", "ba"},
        {"abcabc", "bc", nullptr, "aa"},
        {"abc", "abc", "", ""},
        {"abc", "", "x", "abc"},
        {"abc", nullptr, "x", "abc"},
        {"abc", "abcd", "x", "abc"},
        {"", "a", "x", ""},
    };
    for (const auto& c : cases) {
        String s(c.text);
        s.replaceAll(c.from, c.to);
        EXPECT_EQ(stringStr(s), c.expected) << c.text << " " << (c.from ? c.from : "(null)");
    }
}

TEST(String, Split) {
    Array<String> out;
    String("a,b,").split(',', out);
    EXPECT_EQ(pieces(out), (std::vector<std::string>{"a", "b", ""}));
    String("").split(',', out);
    EXPECT_EQ(out.count, 0);
    String(",").split(',', out);
    EXPECT_EQ(pieces(out), (std::vector<std::string>{"", ""}));
    String(" a , b ,,c").split(',', out, true);
    EXPECT_EQ(pieces(out), (std::vector<std::string>{"a", "b", "", "c"}));
    String("abc").split(',', out);
    EXPECT_EQ(pieces(out), (std::vector<std::string>{"abc"}));

    // The string being split may be one of out's own.
    Array<String> self;
    self.add(String("x;y;z"));
    self[0].split(';', self);
    EXPECT_EQ(pieces(self), (std::vector<std::string>{"x", "y", "z"}));
}

TEST(String, ParsePairs) {
    NameValueList out;
    String(" realm = \"x\" ,qop=auth,stale").parsePairs(',', '=', out, true);
    ASSERT_EQ(out.count, 3);
    EXPECT_EQ(out[0].name, "realm");
    EXPECT_EQ(out[0].value, "\"x\"");
    EXPECT_EQ(out[1].name, "qop");
    EXPECT_EQ(out[1].value, "auth");
    EXPECT_EQ(out[2].name, "stale");
    EXPECT_EQ(out[2].value, "");

    String("a=b=c;").parsePairs(';', '=', out);
    ASSERT_EQ(out.count, 1);
    EXPECT_EQ(out[0].name, "a");
    EXPECT_EQ(out[0].value, "b=c");
}

TEST(String, SubstringResizeRemoveAndPad) {
    String five("abcde");
    EXPECT_EQ(five.substring(5), "");
    EXPECT_EQ(five.substring(2, -1), "cde");
    EXPECT_EQ(five.substring(1, 2), "bc");
    EXPECT_EQ(five.substring(3, 10), "de");

    String r("abc");
    r.resize(5);
    EXPECT_EQ(r, "abc  ");
    r.resize(2);
    EXPECT_EQ(r, "ab");
    r.resize(-1);
    EXPECT_EQ(r, "");

    struct {
        int pos, count;
        const char* expected;
    } removes[] = {{1, 2, "ade"}, {3, -1, "abc"}, {3, 2, "abc"}, {3, 9, "abc"}, {5, 1, "abcde"}, {0, 0, "abcde"}};
    for (const auto& c : removes) {
        String s("abcde");
        s.remove(c.pos, c.count);
        EXPECT_EQ(stringStr(s), c.expected) << c.pos << "," << c.count;
    }
    String empty;
    empty.remove(0, 1);
    EXPECT_TRUE(empty.isEmpty());

    EXPECT_EQ(String("7").padLeft(3, '0'), "007");
    EXPECT_EQ(String("ab").padRight(4, '.'), "ab..");
    EXPECT_EQ(String("abcdef").padRight(4, '.'), "abcdef");
    EXPECT_EQ(String("abcdef").padRight(4, '.', true), "abcd");
    EXPECT_EQ(String("abcdef").padLeft(4, ' ', true), "abcd");
    EXPECT_EQ(String("abcd").padLeft(4), "abcd");
}

TEST(String, QueriesCaseAndTrim) {
    String s("abcabc");
    EXPECT_EQ(s.indexOf("bc"), 1);
    EXPECT_EQ(s.indexOf("bc", 2), 4);
    EXPECT_EQ(s.indexOf("bc", 6), -1);
    EXPECT_EQ(s.indexOf(""), -1);
    EXPECT_EQ(s.indexOf(static_cast<const char*>(nullptr)), -1);
    EXPECT_EQ(s.indexOf("abcabcd"), -1);
    EXPECT_EQ(String().indexOf("a"), -1);
    EXPECT_EQ(s.indexOf('c', 3), 5);
    EXPECT_EQ(s.lastIndexOf('a'), 3);
    EXPECT_EQ(s.indexOfAny("xc", 0), 2);
    EXPECT_EQ(s.indexOfAny("xyz", 0), -1);

    EXPECT_TRUE(s.startsWith("abc"));
    EXPECT_TRUE(s.startsWith(""));
    EXPECT_TRUE(s.startsWith(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(s.startsWith(String()));
    EXPECT_FALSE(s.startsWith("abcabcx"));
    EXPECT_TRUE(s.endsWith(String("cabc")));
    EXPECT_FALSE(s.endsWith("ab"));
    EXPECT_TRUE(String() == nullptr);
    EXPECT_TRUE(String() == "");
    EXPECT_TRUE(String("a") != String("b"));

    String mixed("aZ\xe4-q");
    mixed.toUpper();
    EXPECT_EQ(mixed, "AZ\xe4-Q");
    mixed.toLower();
    EXPECT_EQ(mixed, "az\xe4-q");

    String padded(" \t\x01 x\xa0 y\r\n ");
    padded.trim();
    EXPECT_EQ(padded, "x\xa0 y"); // bytes 128-255 are kept
    String blank(" \t ");
    blank.trim();
    EXPECT_TRUE(blank.isEmpty());
}

TEST(String, Concatenation) {
    String a("ab");
    EXPECT_EQ(a + "cd", "abcd");
    EXPECT_EQ(a + a, "abab");
    EXPECT_EQ(a + 'c', "abc");
    EXPECT_EQ("<" + a, "<ab");
    EXPECT_EQ('<' + a, "<ab");
    EXPECT_EQ(a, "ab");
}

TEST(StringConvert, NumbersToText) {
    EXPECT_EQ(int64ToString(0), "0");
    EXPECT_EQ(int64ToString(-255, 16), "-ff");
    EXPECT_EQ(int64ToString(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(int64ToString(35, 36), "z");
    EXPECT_EQ(int64ToString(5, 2), "101");
    EXPECT_EQ(int64ToString(42, 99), "42"); // an unusable radix counts as 10
    EXPECT_EQ(intToString(INT_MIN), "-2147483648");
    EXPECT_EQ(uint64ToString(UINT64_MAX, 16), "ffffffffffffffff");
    EXPECT_EQ(uint64ToString(0), "0");
    EXPECT_EQ(byteToHex(0xAB), "ab");
    EXPECT_EQ(byteToHex(0x105), "05");
    EXPECT_EQ(percentEncodeByte(0xab), "%AB");
    EXPECT_EQ(percentEncodeByte(' '), "%20");
    EXPECT_EQ(boolToString(true), "yes");
    EXPECT_EQ(boolToString(false), "no");
}

TEST(StringConvert, DoubleToString) {
    struct {
        double value;
        int precision;
        const char* expected;
    } cases[] = {
        {1.5, 3, "1.500"},
        {1.05, -1, "1.05"},
        {2.0, -1, "2."},
        {-0.25, 2, "-0.25"},
        {0.3, -1, "0.3"},
        {2.999, 2, "2.99"},
        {-2.999, 2, "-2.99"},
        {0.0, -1, "0."},
        {5.0, 0, "5."},
        {0.001, 3, "0.001"},
        {0.0005, -1, "0.0005"},
        {123456.789, 1, "123456.7"},
        {1e20, -1, "100000000000000000000."},
        {-1e19, 0, "-10000000000000000000."},
        {0.5, 20, "0.50000000000000000000"},
        {1e-9, -1, "0."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stringStr(doubleToString(c.value, c.precision)), c.expected) << c.value << " ." << c.precision;
    EXPECT_EQ(doubleToString(NAN), "nan");
    EXPECT_EQ(doubleToString(-INFINITY), "-inf");
    EXPECT_EQ(stringStr(doubleToString(1e308)).size(), 310u);
}

TEST(StringConvert, TextToValues) {
    struct {
        const char* text;
        bool expected;
    } bools[] = {{"YES", true}, {"yes", true}, {"True", true},  {"1", true},
                 {"on", false}, {"", false},   {"yes ", false}, {"0", false}};
    for (const auto& c : bools)
        EXPECT_EQ(parseBool(String(c.text)), c.expected) << c.text;

    struct {
        const char* text;
        int64_t expected;
    } numbers[] = {
        {"42", 42},
        {"  -17x", -17},
        {"\t+8", 8},
        {"\xff\x80 12", 12},
        {"", 0},
        {"abc", 0},
        {"- 5", 0},
        {"9223372036854775807", INT64_MAX},
        {"18446744073709551617", 1}, // overflow wraps
    };
    for (const auto& c : numbers)
        EXPECT_EQ(String(c.text).toInt64(), c.expected) << c.text;
    EXPECT_EQ(String("-5").toUInt64(), 0u);
    EXPECT_EQ(String(" 18446744073709551615").toUInt64(), UINT64_MAX);
    EXPECT_EQ(parseInt(String(" -12 ")), -12);
    EXPECT_EQ(parseInt(String("4294967297")), 1);

    EXPECT_EQ(hexToByte(String("aB")), 0xab);
    EXPECT_EQ(hexToByte(String("0fzz")), 0x0f);
    EXPECT_EQ(hexToByte(String("f")), 0);
    EXPECT_EQ(hexToByte(String("g1")), 1);
}
