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
// own it was written with (a stray pop would end the embedding early), between two marks of
// the sentence's direction (left to right here: no translation turns this program round).
TEST(ForeignTextTest, ANameIsEmbeddedInTheDirectionOfItsFirstLetter) {
    const QChar lre(0x202A), rle(0x202B), pdf(0x202C);
    const QString lrm(QChar(0x200E));
    struct Case {
        const char* what;
        QString name;
        QString shown;
    };
    const Case cases[] = {
        {"Latin, a sign at its end", QStringLiteral("Cy."), lrm + lre + QStringLiteral("Cy.") + pdf + lrm},
        {"Hebrew", QString::fromUtf8("שלום 2"), lrm + rle + QString::fromUtf8("שלום 2") + pdf + lrm},
        {"Arabic after digits", QString::fromUtf8("12 سارة"), lrm + rle + QString::fromUtf8("12 سارة") + pdf + lrm},
        {"no letter at all", QStringLiteral("42!"), lrm + lre + QStringLiteral("42!") + pdf + lrm},
        {"its own pop and override", pdf + QStringLiteral("Eve") + QChar(0x202E) + QStringLiteral("x"),
         lrm + lre + QStringLiteral("Evex") + pdf + lrm},
        {"only controls", QString(pdf) + QChar(0x2069), QString()},
        {"empty", QString(), QString()},
    };
    ASSERT_EQ(ForeignText::interfaceDirection(), Qt::LeftToRight);
    for (const Case& c : cases)
        EXPECT_EQ(ForeignText::embedded(c.name), c.shown) << c.what;
}

// A name at the start of a sentence does not decide the sentence's direction: the sentence
// starts with a mark of its own direction, the first strong sign a reader's layout meets.
TEST(ForeignTextTest, ANameAtTheStartKeepsTheSentencesDirection) {
    const struct {
        const char* what;
        QString name;
        Qt::LayoutDirection sentence;
        QString rest;
    } cases[] = {
        {"Arabic name, English sentence", QString::fromUtf8("سارا العلي"), Qt::LeftToRight,
         QStringLiteral(" wants to transfer 3 files to your computer.")},
        {"Hebrew name, Japanese sentence", QString::fromUtf8("דנה"), Qt::LeftToRight,
         QString::fromUtf8(" にキーボードとマウスの操作権を渡しますか?")},
        {"Latin name, Persian sentence", QStringLiteral("Bob Miller"), Qt::RightToLeft,
         QString::fromUtf8(" می‌خواهد 3 فایل را به رایانه شما انتقال دهد.")},
    };
    for (const auto& c : cases) {
        const QString sentence = ForeignText::embedded(c.name, c.sentence) + c.rest;
        EXPECT_EQ(sentence.isRightToLeft(), c.sentence == Qt::RightToLeft) << c.what;
        EXPECT_EQ(ForeignText::withoutBidiControls(sentence), c.name + c.rest) << c.what;
    }
}

// A name or an ID put into a sentence for its token stands embedded between marks of the
// sentence's direction: that of the sentence's first letter outside its tokens, else the
// interface's (left to right here). An ID has no letter and reads left to right: embedded in
// a right-to-left sentence, bare in a left-to-right one.
TEST(ForeignTextTest, ATextPutIntoASentenceTakesTheSentencesDirectionForItsMarks) {
    const QString lrm(QChar(0x200E)), rlm(QChar(0x200F)), lre(QChar(0x202A)), rle(QChar(0x202B)), pdf(QChar(0x202C));
    const QString id = QStringLiteral("123-456-789");
    const QString sara = QString::fromUtf8("سارا");
    const struct {
        const char* what;
        QString sentence;
        const char16_t* token;
        QString text;
        QString result;
    } cases[] = {
        {"ID, English", QStringLiteral("Session ID: <session_id>"), u"<session_id>", id,
         QStringLiteral("Session ID: ") + id},
        {"ID, Arabic", QString::fromUtf8("معرّف الجلسة: <session_id>"), u"<session_id>", id,
         QString::fromUtf8("معرّف الجلسة: ") + rlm + lre + id + pdf + rlm},
        {"name first, Arabic after it", QString::fromUtf8("<viewer_name>\nلديه التحكم"), u"<viewer_name>",
         QStringLiteral("Bob"), rlm + lre + QStringLiteral("Bob") + pdf + rlm + QString::fromUtf8("\nلديه التحكم")},
        {"ID after a name, English", QStringLiteral("Velmio - ") + lrm + rle + sara + pdf + lrm + " / <session_id>",
         u"<session_id>", id, QStringLiteral("Velmio - ") + lrm + rle + sara + pdf + lrm + " / " + id},
        {"Latin title, Arabic name", QStringLiteral("Velmio - <presenter_name> / <session_id>"), u"<presenter_name>",
         sara, QStringLiteral("Velmio - ") + lrm + rle + sara + pdf + lrm + QStringLiteral(" / <session_id>")},
        {"only tokens: the interface's", QStringLiteral("<a> <b>"), u"<a>", sara,
         lrm + rle + sara + pdf + lrm + QStringLiteral(" <b>")},
        {"%1 and every occurrence", QString::fromUtf8("%1 و%1"), u"%1", QStringLiteral("x"),
         rlm + lre + QStringLiteral("x") + pdf + rlm + QString::fromUtf8(" و") + rlm + lre + QStringLiteral("x") + pdf +
             rlm},
        {"no token", QStringLiteral("Hello"), u"<a>", QStringLiteral("x"), QStringLiteral("Hello")},
        {"empty text", QStringLiteral("Hi <a>!"), u"<a>", QString(), QStringLiteral("Hi !")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ForeignText::inSentence(c.sentence, c.token, c.text), c.result) << c.what;
    EXPECT_EQ(ForeignText::sentenceDirection(u"<presenter_name>: Ann"), Qt::LeftToRight);
    EXPECT_EQ(ForeignText::sentenceDirection(QString::fromUtf8("<x> شكرا")), Qt::RightToLeft);
}

TEST(ForeignTextTest, CutsKeepSurrogatePairsWhole) {
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two units
    EXPECT_EQ(ForeignText::cut(QStringLiteral("abcd"), 3), QStringLiteral("abc"));
    EXPECT_EQ(ForeignText::cut(QStringLiteral("ab") + face, 3), QStringLiteral("ab"));
    EXPECT_EQ(ForeignText::cut(QStringLiteral("ab") + face, 4), QStringLiteral("ab") + face);
    EXPECT_EQ(ForeignText::cut(QStringLiteral("ab"), 0), QString());
    EXPECT_EQ(ForeignText::shown(QString(QChar(0x202E)) + QStringLiteral("abc"), 2), QStringLiteral("ab"));
}
