// Participant colours: the palette and who gets which colour.

#include "engine/protocol/ColorManager.h"
#include "engine/protocol/ColorPalette.h"

#include <gtest/gtest.h>

using namespace velmio;

namespace {

TEST(ColorPalette, EveryParticipantColourIsValidAndDistinctAndNothingLiesOutside) {
    for (int i = 0; i < ColorPalette::Count; ++i) {
        ASSERT_TRUE(ColorPalette::color(i).isValid()) << i;
        ASSERT_NE(nullptr, ColorPalette::name(i)) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(ColorPalette::color(i), ColorPalette::color(j))
                << ColorPalette::name(i) << " " << ColorPalette::name(j);
    }
    for (int outside : {-1, ColorPalette::Count, 1000}) {
        EXPECT_FALSE(ColorPalette::color(outside).isValid()) << outside;
        EXPECT_EQ(nullptr, ColorPalette::name(outside)) << outside;
    }
}
TEST(ColorManager, HandsOutThePaletteInOrderAndWrapsAfterTheTwentyFirst) {
    ColorManager colours;
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(ColorPalette::color(i), colours.getColor(100 + i)) << i;
    EXPECT_EQ(QColor::fromString("darkcyan"), colours.getColor(120));
    EXPECT_EQ(QColor::fromString("blue"), colours.assignColor(500)); // the 22nd
    EXPECT_EQ(QColor::fromString("red"), colours.getColor(501));
}

TEST(ColorManager, KnownIdsKeepTheirColourAndDoNotAdvance) {
    ColorManager colours;
    QColor first = colours.getColor(7);
    colours.getColor(8);
    EXPECT_EQ(2, colours.nextIndex());
    EXPECT_EQ(first, colours.getColor(7));
    EXPECT_EQ(first, colours.assignColor(7)); // a participant who left and came back
    EXPECT_EQ(2, colours.nextIndex());
    EXPECT_EQ(2, colours.count());
}

TEST(ColorManager, SetColorRegistersAnUnknownIdFirst) {
    ColorManager colours;
    colours.setColor(42, QColor(1, 2, 3));
    EXPECT_EQ(1, colours.nextIndex());
    EXPECT_EQ(QColor(1, 2, 3), colours.getColor(42));
    EXPECT_EQ(ColorPalette::color(1), colours.getColor(43));
    colours.setColor(43, QColor(4, 5, 6));
    EXPECT_EQ(2, colours.nextIndex());
    EXPECT_EQ(QColor(4, 5, 6), colours.getColor(43));
}

} // namespace
