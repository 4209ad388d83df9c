#include "foundation/base/SecureWipe.h"

#include <gtest/gtest.h>

#include <QByteArray>

using namespace velmio;

namespace {

bool allZero(const char* data, int size) {
    for (int i = 0; i < size; ++i)
        if (data[i] != 0)
            return false;
    return true;
}

} // namespace

TEST(SecureWipe, EveryFormIsZeroedAndEmptied) {
    char raw[] = "secret";
    wipeSecret(raw, sizeof raw);
    EXPECT_TRUE(allZero(raw, sizeof raw));
    wipeSecret(nullptr, 4); // nothing to do

    String text("password");
    text.resize(3); // the rest of the buffer still holds "sword"
    const char* textBuffer = text.data();
    int textCapacity = text.capacity();
    wipeSecret(text);
    EXPECT_EQ(text.length(), 0);
    EXPECT_EQ(text.data(), textBuffer);
    EXPECT_TRUE(allZero(textBuffer, textCapacity));

    Array<char> key;
    key.append("0123456789abcdef", 16);
    key.setCount(4);
    wipeSecret(key);
    EXPECT_EQ(key.count, 0);
    EXPECT_TRUE(allZero(key.data, key.capacity));

    QByteArray owned("pa55word");
    wipeSecret(owned);
    EXPECT_TRUE(owned.isEmpty());
    // A shared buffer is left to its other owner.
    QByteArray first("shared"), second = first;
    wipeSecret(second);
    EXPECT_TRUE(second.isEmpty());
    EXPECT_EQ(first, QByteArray("shared"));
}

TEST(SecureWipe, LogsShowAMaskInPlaceOfTheSecret) {
    EXPECT_STREQ(maskedSecret("hunter2"), "***");
    EXPECT_STREQ(maskedSecret(""), "-");
    EXPECT_STREQ(maskedSecret(String(), " "), " ");
}
