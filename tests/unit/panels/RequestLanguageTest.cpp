// The request dialogs as a reader of another language reads them, in the program's own
// translations: the offered sizes in the language's own number form, and a sender's name
// of the other direction at the start of a question that keeps the question's direction.

#include "ContentTestSupport.h"

#include "app/core/languages/LanguageManager.h"
#include "app/dialogs/FileTransferRqDialog.h"
#include "app/dialogs/OrganizerSwitchRequestDialog.h"
#include "app/dialogs/RemoteControlRequestDialog.h"
#include "foundation/text/ForeignText.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cstdint>
#include <memory>

namespace velmio::test {
namespace {

// The program's translations of a few languages, switched on as the settings switch them
// (their locale becomes the default); back to English and the locale the test started with
// at the end.
class RequestLanguages {
public:
    RequestLanguages() : m_locale(QLocale()) {
        // The direction follows the translation again, whatever an earlier test set.
        QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
        const QString list = m_dir.filePath(QStringLiteral("Languages.txt"));
        QFile file(list);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("en English English\r\nde Deutsch German\r\nfr French French\r\nar Arabic Arabic\r\n"
                   "ja Japanese Japanese\r\nko Korean Korean\r\nhe Hebrew Hebrew\r\nfa Persian Persian");
        file.close();
        m_languages = std::make_unique<LanguageManager>(list);
        m_languages->load();
    }
    ~RequestLanguages() {
        switchTo("en");
        QLocale::setDefault(m_locale);
    }
    void switchTo(const char* code) {
        for (int i = 0; i < m_languages->count(); ++i)
            if (m_languages->entries()[i].code == QLatin1String(code)) {
                ASSERT_TRUE(m_languages->setLanguage(i));
                ASSERT_EQ(m_languages->isTranslated(), QLatin1String(code) != QLatin1String("en")) << code;
                return;
            }
        FAIL() << code;
    }

private:
    QLocale m_locale;
    QTemporaryDir m_dir;
    std::unique_ptr<LanguageManager> m_languages;
};

QString dialogText(const char* text) { return QCoreApplication::translate("velmio::FileTransferRqDialog", text); }

// The number of bytes a reader reads in a size text ("1,549 MB" as a German reads it), or -1.
// The reader takes the number as the language's own numbers are written, a group sign
// included: "1.549" is one thousand five hundred and forty-nine to a German.
double bytesRead(const QString& size, const QLocale& reader) {
    static const char* const units[] = {"bytes", "KB", "MB", "GB"};
    for (int unit = 0; unit < 4; ++unit) {
        const QRegularExpression form(QStringLiteral("([0-9][0-9.,]*) ") +
                                      QRegularExpression::escape(dialogText(units[unit])) + QStringLiteral("(\\s|$)"));
        const QRegularExpressionMatch match = form.match(size);
        if (!match.hasMatch())
            continue;
        bool ok = false;
        const double value = reader.toDouble(match.captured(1), &ok);
        double factor = 1;
        for (int i = 0; i < unit; ++i)
            factor *= 1000;
        return ok ? value * factor : -1;
    }
    return -1;
}

// 1,500,000, 48,213 and 999 bytes read back as offered, in each row and in the total (to the
// three digits shown): the sign between whole and fraction is the language's decimal sign,
// never its thousands sign. Arabic writes these digits as English does.
TEST(RequestLanguageTest, SizesReadBackAsOfferedInTheLanguagesNumberForm) {
    RequestLanguages languages;
    const struct {
        const char* code;
        QLocale reader;
        const char* total;
    } cases[] = {
        {"de", QLocale(QLocale::German), "1,549"},
        {"en", QLocale::c(), "1.549"},
        {"fr", QLocale(QLocale::French), "1,549"},
        {"ar", QLocale::c(), "1.549"},
    };
    const int64_t sizes[] = {1500000, 48213, 999};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        languages.switchTo(c.code);
        std::unique_ptr<Array<FileRequestInfo>> files(
            offered({{"report.pdf", sizes[0]}, {"budget.ods", sizes[1]}, {"notes.txt", sizes[2]}}));
        FileTransferRqDialog dialog;
        dialog.setRequest(2, QStringLiteral("Bob"), *files);
        QTreeWidget* tree = dialog.filesTree();
        ASSERT_EQ(tree->topLevelItemCount(), 3);
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(bytesRead(tree->topLevelItem(row)->text(1), c.reader), static_cast<double>(sizes[row]))
                << tree->topLevelItem(row)->text(1).toStdString();
        const QString question = dialog.infoLabel()->text();
        EXPECT_NEAR(bytesRead(question, c.reader), 1549212, 1000) << question.toStdString();
        EXPECT_TRUE(question.contains(QLatin1String(c.total))) << question.toStdString();
    }
}

// English counts in its own forms, not "3 file(s)".
TEST(RequestLanguageTest, EnglishCountsTheFilesInItsPluralForms) {
    RequestLanguages languages;
    languages.switchTo("en");
    const struct {
        int files;
        const char* question;
        const char* lastRow;
    } cases[] = {
        {1, "Bob wants to transfer 1 file to your computer.", nullptr},
        {3, "Bob wants to transfer 3 files to your computer.", nullptr},
        {201, "Bob wants to transfer 201 files to your computer.", "... and 1 more file"},
        {202, "Bob wants to transfer 202 files to your computer.", "... and 2 more files"},
    };
    for (const auto& c : cases) {
        QList<QPair<QString, int64_t>> list;
        for (int i = 0; i < c.files; ++i)
            list.append({QStringLiteral("f%1.txt").arg(i), 10});
        std::unique_ptr<Array<FileRequestInfo>> files(offered(list));
        FileTransferRqDialog dialog;
        dialog.setRequest(2, QStringLiteral("Bob"), *files);
        const QString question = ForeignText::withoutBidiControls(dialog.infoLabel()->text());
        EXPECT_TRUE(question.startsWith(QLatin1String(c.question))) << question.toStdString();
        QTreeWidget* tree = dialog.filesTree();
        if (c.lastRow) {
            EXPECT_EQ(tree->topLevelItem(tree->topLevelItemCount() - 1)->text(0), QLatin1String(c.lastRow));
        }
    }
}

enum class Question { Files, RemoteControl, OrganizerList };

// The question with the name in it, as the dialog shows it.
QString shownQuestion(Question question, const QString& name) {
    switch (question) {
    case Question::Files: {
        std::unique_ptr<Array<FileRequestInfo>> files(offered({{"a.txt", 10}, {"b.txt", 20}, {"c.txt", 30}}));
        FileTransferRqDialog dialog;
        dialog.setRequest(2, name, *files);
        return dialog.infoLabel()->text();
    }
    case Question::RemoteControl:
        return RemoteControlRequestDialog(name).questionLabel()->text();
    case Question::OrganizerList:
        break;
    }
    OrganizerSwitchRequestDialog dialog({{2, name, true, true}}, false);
    return dialog.participantList()->item(0)->text();
}

// A name of the other direction at the start of the question: the sentence's first strong
// sign, which sets the direction a line is laid out in, is the interface's, whatever the
// name's letters; the marks that do it leave the question's height as it was.
TEST(RequestLanguageTest, ANameOfTheOtherDirectionKeepsTheQuestionsDirection) {
    RequestLanguages languages;
    const QString arabic = QString::fromUtf8("سارا العلي");
    const QString hebrew = QString::fromUtf8("דנה לוי");
    const QString latin = QStringLiteral("Bob Miller");
    const struct {
        const char* what;
        Question question;
        const char* code;
        QString name;
        bool rightToLeft;
    } cases[] = {
        {"files, English", Question::Files, "en", arabic, false},
        {"files, German", Question::Files, "de", hebrew, false},
        {"files, Hebrew", Question::Files, "he", latin, true},
        {"files, Persian", Question::Files, "fa", latin, true},
        {"remote control, Japanese", Question::RemoteControl, "ja", arabic, false},
        {"remote control, Korean", Question::RemoteControl, "ko", hebrew, false},
        {"organizer list, Arabic", Question::OrganizerList, "ar", latin, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        languages.switchTo(c.code);
        ASSERT_EQ(QGuiApplication::layoutDirection(), c.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        const QString shown = shownQuestion(c.question, c.name);
        ASSERT_TRUE(ForeignText::withoutBidiControls(shown).startsWith(c.name)) << shown.toStdString();
        EXPECT_EQ(shown.isRightToLeft(), c.rightToLeft) << shown.toStdString();
    }

    // The line's height with and without the marks, in the label the file question stands in.
    languages.switchTo("en");
    std::unique_ptr<Array<FileRequestInfo>> files(offered({{"a.txt", 10}}));
    FileTransferRqDialog dialog;
    dialog.setRequest(2, arabic, *files);
    QLabel* label = dialog.infoLabel();
    const int withMarks = label->heightForWidth(label->width());
    QString plain = label->text();
    plain.remove(QChar(0x200E));
    label->setText(plain);
    EXPECT_EQ(withMarks, label->heightForWidth(label->width()));
}

} // namespace
} // namespace velmio::test
