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

// A name embedded in the program's text reads in its own direction, whatever controls of its
// own it was written with (a stray pop would end the embedding early).
TEST(ForeignTextTest, ANameIsEmbeddedInTheDirectionOfItsFirstLetter) {
    const QChar lre(0x202A), rle(0x202B), pdf(0x202C);
    struct Case {
        const char* what;
        QString name;
        QString shown;
    };
    const Case cases[] = {
        {"Latin, a sign at its end", QStringLiteral("Cy."), lre + QStringLiteral("Cy.") + pdf},
        {"Hebrew", QString::fromUtf8("שלום 2"), rle + QString::fromUtf8("שלום 2") + pdf},
        {"Arabic after digits", QString::fromUtf8("12 سارة"), rle + QString::fromUtf8("12 سارة") + pdf},
        {"no letter at all", QStringLiteral("42!"), lre + QStringLiteral("42!") + pdf},
        {"its own pop and override", pdf + QStringLiteral("Eve") + QChar(0x202E) + QStringLiteral("x"),
         lre + QStringLiteral("Evex") + pdf},
        {"only controls", QString(pdf) + QChar(0x2069), QString()},
        {"empty", QString(), QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ForeignText::isolated(c.name), c.shown) << c.what;
}

TEST(ForeignTextTest, CutsKeepSurrogatePairsWhole) {
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two units
    EXPECT_EQ(ForeignText::cut(QStringLiteral("abcd"), 3), QStringLiteral("abc"));
    EXPECT_EQ(ForeignText::cut(QStringLiteral("ab") + face, 3), QStringLiteral("ab"));
    EXPECT_EQ(ForeignText::cut(QStringLiteral("ab") + face, 4), QStringLiteral("ab") + face);
    EXPECT_EQ(ForeignText::cut(QStringLiteral("ab"), 0), QString());
    EXPECT_EQ(ForeignText::shown(QString(QChar(0x202E)) + QStringLiteral("abc"), 2), QStringLiteral("ab"));
}
