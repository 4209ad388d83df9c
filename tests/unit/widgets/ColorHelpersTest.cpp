#include "app/widgets/ColorHelpers.h"

#include <gtest/gtest.h>

using namespace velmio;

TEST(ColorHelpers, AdjustColorClamps) {
    QColor base(250, 10, 128, 100);
    EXPECT_EQ(adjustColorAll(base, 20), QColor(255, 30, 148, 255));
    EXPECT_EQ(adjustColorAll(base, -20), QColor(230, 0, 108, 255));
    EXPECT_EQ(adjustBrightness(base, 20), adjustColorAll(base, 20));
    EXPECT_EQ(adjustColor(base, 1, -2, 3), QColor(251, 8, 131));
    EXPECT_EQ(adjustColorAll(base, 2147483647), QColor(255, 255, 255));
    EXPECT_EQ(adjustColorAll(base, -2147483647 - 1), QColor(0, 0, 0));
}
