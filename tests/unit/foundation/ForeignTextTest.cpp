// Text another participant wrote, as it is shown: direction controls cannot turn it round,
// and cuts keep surrogate pairs whole.
#include "foundation/text/ForeignText.h"

#include <gtest/gtest.h>

using namespace velmio;

TEST(ForeignTextTest, DirectionControlsAreRemovedFromTextsAndEscapedInAddresses) {
    const QString rlo(QChar(0x202E));
    struct Case {
        QString written;
        QString shown;
    };
    const Case cases[] = {
        {QStringLiteral("photo") + rlo + QStringLiteral("gnp.exe"), QStringLiteral("photognp.exe")},
        {QString(QChar(0x2067)) + QStringLiteral("ab") + QChar(0x2069), QStringLiteral("ab")},
        {QString(QChar(0x200F)) + QChar(0x061C) + QChar(0x202A) + QStringLiteral("x") + QChar(0x200E),
         QStringLiteral("x")},
        {QString::fromUtf8("Zoë שלום"), QString::fromUtf8("Zoë שלום")}, // right-to-left letters stay
        {QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ForeignText::withoutBidiControls(c.written), c.shown) << qPrintable(c.written);

    EXPECT_EQ(ForeignText::addressWithVisibleControls(QStringLiteral("http://host/") + rlo + QStringLiteral("gnp.exe")),
              QStringLiteral("http://host/%E2%80%AEgnp.exe"));
    EXPECT_EQ(ForeignText::addressWithVisibleControls(QStringLiteral("http://host/a")),
              QStringLiteral("http://host/a"));
}

TEST(ForeignTextTest, CutsKeepSurrogatePairsWhole) {
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two units
    EXPECT_EQ(ForeignText::cut(QStringLiteral("abcd"), 3), QStringLiteral("abc"));
    EXPECT_EQ(ForeignText::cut(QStringLiteral("ab") + face, 3), QStringLiteral("ab"));
    EXPECT_EQ(ForeignText::cut(QStringLiteral("ab") + face, 4), QStringLiteral("ab") + face);
    EXPECT_EQ(ForeignText::cut(QStringLiteral("ab"), 0), QString());
    EXPECT_EQ(ForeignText::shown(QString(QChar(0x202E)) + QStringLiteral("abc"), 2), QStringLiteral("ab"));
}
