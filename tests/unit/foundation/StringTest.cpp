#include "foundation/String.h"

#include <gtest/gtest.h>

using namespace velmio;

TEST(String, AppendToItselfDoublesTheText) {
    String s("abc");
    s.append(s);
    EXPECT_EQ(s, "abcabc");
    s.append(s.c_str() + 3, 3);
    EXPECT_EQ(s, "abcabcabc");
}
