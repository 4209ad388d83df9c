#include "foundation/text/TextHelpers.h"
#include "foundation/text/HexText.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace velmio;

TEST(TextHelpers, HexUtf16FormRoundTrips) {
    EXPECT_EQ(qStringToHex(QStringLiteral("A")), "0041");
    EXPECT_EQ(qStringToHex(QString(QChar(0xA000))), "A000");
    const QString name = QString::fromUtf8("Zoë 日本 😀"); // the emoji is a surrogate pair
    String hex = qStringToHex(name);
    EXPECT_EQ(hex.length(), name.size() * 4);
    EXPECT_EQ(hexToQString(hex), name);
    EXPECT_EQ(hexToQString("00e9a000"), QString::fromUtf8("é\uA000")); // lower case accepted
    EXPECT_EQ(qStringToHex(QString()), "");
}

TEST(TextHelpers, HexPartialGroupIsDropped) {
    EXPECT_EQ(hexToQString("0041004"), QStringLiteral("A"));
    EXPECT_EQ(hexToQString("004"), QString());
    EXPECT_EQ(hexToQString(String()), QString());
}

TEST(TextHelpers, SmallConversions) {
    EXPECT_EQ(toLocalString(QString::fromUtf8("Grüße")), "Gr\xc3\xbc\xc3\x9f"
                                                         "e");
    EXPECT_EQ(removeDashes(QStringLiteral("123-456-789")), QStringLiteral("123456789"));
    EXPECT_EQ(percentEncodeUtf8(QString::fromUtf8("a b&c=d/é~-._Z9")), QStringLiteral("a%20b%26c%3Dd%2F%C3%A9~-._Z9"));
}

TEST(TextHelpers, FormatSizeSteps) {
    const struct {
        uint64_t bytes;
        bool perSecond;
        const char* text;
    } cases[] = {
        {0, false, "0.000 bytes"},
        {999, false, "999.000 bytes"},
        {1000, false, "1000.000 bytes"}, // a step is taken only above 1000
        {1001, false, "1.001 KB"},
        {1500000, false, "1.500 MB"},
        {2500000, false, "2.500 MB"},
        {2500000, true, "2.500 MB/sec"},
        {1000001000, false, "1000.001 MB"},
        {7250000000ULL, true, "7.250 GB/sec"},
        {18446744073709551615ULL, false, "18446744073.709 GB"}, // at most three steps, no overflow
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatSize(c.bytes, c.perSecond), c.text) << c.bytes;
    EXPECT_EQ(formatByteSize(2500000, false), "2.500 MB");
}

TEST(TextHelpers, HomeDirectoryAndUserName) {
    ASSERT_EQ(setenv("HOME", "/tmp/velmio-home-test/alice/", 1), 0);
    EXPECT_EQ(homeDirectoryPath(), QStringLiteral("/tmp/velmio-home-test/alice"));
    EXPECT_EQ(userNameFromHomeDir(), QStringLiteral("alice"));
}

TEST(HexText, PercentDecoding) {
    struct Case {
        const char* text;
        bool plusIsSpace;
        const char* decoded;
    };
    const Case cases[] = {
        {"a%20b%2Fc%2f", false, "a b/c/"},
        {"100%", false, "100%"},
        {"%4", false, "%4"},
        {"%zz%41", false, "%zzA"},
        {"%%41", false, "%A"},
        {"a+b%2B", false, "a+b+"},
        {"a+b%2B", true, "a b+"},
        {"%e2%82%ac", true, "\xe2\x82\xac"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(percentDecode(String(c.text), c.plusIsSpace).c_str()), c.decoded) << c.text;
    EXPECT_EQ(hexDigitValue('g'), -1);
    EXPECT_EQ(hexDigitValue('F'), 15);
    EXPECT_EQ(hexDigitOrZero('x'), 0);
}
