#include "app/widgets/DisplayNameLineEdit.h"
#include "app/widgets/QCustomLineEdit.h"
#include "app/widgets/QCustomTextEdit.h"
#include "app/widgets/SessionIdLineEdit.h"

#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTranslator>

using namespace velmio;

namespace {

void openMenu(QWidget* widget) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 3), widget->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(widget, &event);
}

struct MenuCase {
    const char* text;
    bool readOnly;
    const char* clipboard;
    bool cut, copy, paste;
};

// Field text, read-only and clipboard decide; the selection does not matter.
const MenuCase kMenuCases[] = {
    {"", false, "x", false, false, true},  {"abc", false, "x", true, true, true},
    {"abc", false, "", true, true, false}, {"abc", true, "x", false, true, false},
    {"", true, "", false, false, false},
};

} // namespace

TEST(CustomEdits, CutTakesOnlyTheSelection) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    QCustomLineEdit line;
    line.setText(QStringLiteral("keep this, cut that"));
    line.setSelection(11, 8);
    line.cutAction()->trigger();
    EXPECT_EQ(line.text(), QStringLiteral("keep this, "));
    EXPECT_EQ(clipboard->text(), QStringLiteral("cut that"));

    QCustomTextEdit text;
    text.setPlainText(QStringLiteral("first line\nsecond line"));
    QTextCursor cursor = text.textCursor();
    cursor.setPosition(0);
    cursor.setPosition(6, QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
    text.cutAction()->trigger();
    EXPECT_EQ(text.toPlainText(), QStringLiteral("line\nsecond line"));
    EXPECT_EQ(clipboard->text(), QStringLiteral("first "));

    // A password never reaches the clipboard, and a read-only field keeps its text.
    clipboard->setText(QStringLiteral("before"));
    QCustomLineEdit password;
    password.setEchoMode(QLineEdit::Password);
    password.setText(QStringLiteral("secret"));
    password.selectAll();
    password.onActionCut();
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
    QCustomLineEdit fixed;
    fixed.setText(QStringLiteral("fixed"));
    fixed.setReadOnly(true);
    fixed.selectAll();
    fixed.onActionCut();
    EXPECT_EQ(fixed.text(), QStringLiteral("fixed"));
}

TEST(CustomEdits, LineEditMenuFollowsTextReadOnlyAndClipboard) {
    for (const MenuCase& c : kMenuCases) {
        for (bool nameEntry : {false, true}) {
            std::unique_ptr<QCustomLineEdit> edit(nameEntry ? new DisplayNameLineEdit : new QCustomLineEdit);
            edit->setText(QLatin1String(c.text));
            edit->setReadOnly(c.readOnly);
            QGuiApplication::clipboard()->setText(QLatin1String(c.clipboard));
            openMenu(edit.get());
            EXPECT_TRUE(edit->contextMenu()->isVisible());
            const QList<QAction*> actions = edit->contextMenu()->actions();
            ASSERT_EQ(actions, (QList<QAction*>{edit->cutAction(), edit->copyAction(), edit->pasteAction()}));
            EXPECT_EQ(edit->cutAction()->isEnabled(), c.cut) << c.text << c.readOnly << c.clipboard;
            EXPECT_EQ(edit->copyAction()->isEnabled(), c.copy) << c.text << c.readOnly << c.clipboard;
            EXPECT_EQ(edit->pasteAction()->isEnabled(), c.paste) << c.text << c.readOnly << c.clipboard;
            edit->contextMenu()->hide();
        }
    }
}

TEST(CustomEdits, TextEditMenuFollowsTextReadOnlyAndClipboard) {
    for (const MenuCase& c : kMenuCases) {
        QCustomTextEdit edit;
        edit.setPlainText(QLatin1String(c.text));
        edit.setReadOnly(c.readOnly);
        QGuiApplication::clipboard()->setText(QLatin1String(c.clipboard));
        openMenu(edit.viewport());
        ASSERT_TRUE(edit.contextMenu()->isVisible());
        EXPECT_EQ(edit.contextMenu()->actions().size(), 5); // with the separator
        EXPECT_EQ(edit.cutAction()->isEnabled(), c.cut) << c.text << c.readOnly << c.clipboard;
        EXPECT_EQ(edit.copyAction()->isEnabled(), c.copy);
        EXPECT_EQ(edit.selectAllAction()->isEnabled(), c.copy);
        EXPECT_EQ(edit.pasteAction()->isEnabled(), c.paste);
        edit.contextMenu()->hide();
    }
}

TEST(CustomEdits, MenusFollowTheLanguage) {
    class Translator : public QTranslator {
    public:
        QString translate(const char* context, const char* source, const char*, int) const override {
            const QString key = QLatin1String(context) + QLatin1Char('/') + QLatin1String(source);
            if (key == QLatin1String("velmio::QCustomLineEdit/Cut") ||
                key == QLatin1String("velmio::QCustomTextEdit/Cut"))
                return QStringLiteral("Ausschneiden");
            if (key == QLatin1String("velmio::QCustomTextEdit/Select All"))
                return QStringLiteral("Alles markieren");
            if (key == QLatin1String("velmio::QCustomLineEdit/Copy"))
                return QStringLiteral("Kopieren");
            return QString();
        }
        bool isEmpty() const override { return false; }
    };
    QCustomLineEdit line;
    QCustomTextEdit text;
    SessionIdLineEdit id;
    EXPECT_EQ(line.cutAction()->text(), QStringLiteral("Cut"));
    Translator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::processEvents(); // the language change reaches every widget
    EXPECT_EQ(line.cutAction()->text(), QStringLiteral("Ausschneiden"));
    EXPECT_EQ(text.cutAction()->text(), QStringLiteral("Ausschneiden"));
    EXPECT_EQ(text.selectAllAction()->text(), QStringLiteral("Alles markieren"));
    // The session ID's own menu speaks with the line edits' words.
    EXPECT_EQ(id.idCopyAction()->text(), QStringLiteral("Kopieren"));
    EXPECT_EQ(line.copyAction()->text(), QStringLiteral("Kopieren"));
    EXPECT_EQ(id.cutAction()->text(), QStringLiteral("Ausschneiden"));
    EXPECT_EQ(line.pasteAction()->text(), QStringLiteral("Paste"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(line.cutAction()->text(), QStringLiteral("Cut"));
}

TEST(CustomEdits, NameCheckRefusesEmptyAndBlankNames) {
    const std::pair<const char*, bool> cases[] = {{"", false}, {"   ", false}, {"\t", false}, {" Ann ", true}};
    for (const auto& [name, valid] : cases) {
        test::RecordingPrompts prompts;
        QWidget form;
        DisplayNameLineEdit edit(&form);
        edit.setText(QLatin1String(name));
        EXPECT_EQ(edit.validate(prompts, &form), valid) << '"' << name << '"';
        EXPECT_EQ(prompts.texts, valid ? QStringList() : QStringList{QStringLiteral("Please enter your name.")});
    }
}
