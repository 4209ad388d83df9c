#include "app/widgets/SessionIdLineEdit.h"

#include "WidgetTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using namespace velmio;

namespace {

// Records the keys that reach the parent widget.
class KeySink : public QWidget {
public:
    QList<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }
};

class SessionId : public ::testing::Test {
protected:
    SessionId() : edit(&parent) {}
    void SetUp() override { parent.show(); }

    void start(const QString& text, int cursor, int selectionLength = 0) {
        edit.setText(text);
        if (selectionLength > 0)
            edit.setSelection(cursor, selectionLength);
        else
            edit.setCursorPosition(cursor);
    }

    // Keys: digits and letters as typed, '<' Backspace, '>' Delete, '\n' Enter, ' ' space.
    void type(const char* keys) {
        for (const char* k = keys; *k; ++k) {
            switch (*k) {
            case '<':
                QTest::keyClick(&edit, Qt::Key_Backspace);
                break;
            case '>':
                QTest::keyClick(&edit, Qt::Key_Delete);
                break;
            case '\n':
                QTest::keyClick(&edit, Qt::Key_Return);
                break;
            default:
                QTest::keyClick(&edit, *k);
                break;
            }
        }
    }

    KeySink parent;
    SessionIdLineEdit edit;
};

} // namespace

TEST(SessionIdFormat, ShowsGroupsOfThreeDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"12", "12"},
        {"123", "123-"},
        {"12345", "123-45"},
        {"123456", "123-456-"},
        {"1234567", "123-456-7"},
        {"123456789", "123-456-789"},
        {"1234567890123", "123-456-789"},
        {"abc 987 654 321", "987-654-321"},
        {"1-2-3-4", "123-4"},
        {"--", ""},
        {"\xd9\xa3\xd9\xa4", ""} // Arabic-Indic digits do not count
    };
    for (const auto& [input, shown] : cases) {
        QString text = QString::fromUtf8(input);
        SessionIdLineEdit::formatSessionId(text);
        EXPECT_EQ(text, QString::fromUtf8(shown)) << input;
    }
    EXPECT_EQ(SessionIdLineEdit::digitsOnly(QStringLiteral("123-456-789")), QStringLiteral("123456789"));
}

TEST_F(SessionId, TypingDeletingAndMovingKeepTheForm) {
    struct Case {
        const char* start;
        int cursor;
        int selected;
        const char* keys;
        const char* text;
        int cursorAfter;
    };
    const Case cases[] = {
        {"", 0, 0, "123", "123-", 4},
        {"", 0, 0, "123456789", "123-456-789", 11},
        {"123-456-789", 11, 0, "0", "123-456-789", 11}, // a tenth digit changes nothing
        {"123-456-789", 1, 0, "0", "102-345-678", 2},   // the last digit is pushed out
        {"123-", 3, 0, "4", "123-4", 5},                // before a dash: after it
        {"123-56", 3, 0, "4", "123-456-", 5},
        {"123-456-", 7, 0, "7", "123-456-7", 9},
        {"123-456-789", 4, 3, "0", "123-078-9", 5}, // a selection is replaced
        {"12", 2, 0, "a \n", "12", 2},              // letters, blanks and Enter stay out
        {"123-", 4, 0, "<", "12", 2},               // the dash goes with the digit
        {"123-456-789", 11, 0, "<", "123-456-78", 10},
        {"123-456-789", 8, 0, "<", "123-457-89", 6},
        {"123-456-789", 4, 3, "<", "123-789-", 4},
        {"", 0, 0, "<", "", 0},
        {"123-456", 3, 0, ">", "123-56", 3},
        {"123-4", 3, 0, ">", "123-", 4},
        {"123-4", 4, 0, ">", "123-", 4},
        {"12", 2, 0, ">", "12", 2},
        {"123-456-789", 0, 2, ">", "345-678-9", 2}, // the cursor keeps its place
    };
    for (const Case& c : cases) {
        start(QString::fromLatin1(c.start), c.cursor, c.selected);
        type(c.keys);
        EXPECT_EQ(edit.text(), QLatin1String(c.text)) << c.start << " + " << c.keys;
        EXPECT_EQ(edit.cursorPosition(), c.cursorAfter) << c.start << " + " << c.keys;
    }
}

TEST_F(SessionId, UnhandledKeysReachTheParentAndArrowsMove) {
    start(QStringLiteral("123-45"), 6);
    type("x\n");
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(parent.keys, (QList<int>{Qt::Key_X, Qt::Key_Return, Qt::Key_Up}));
    QTest::keyClick(&edit, Qt::Key_Left);
    QTest::keyClick(&edit, Qt::Key_Home);
    EXPECT_EQ(edit.cursorPosition(), 0);
    QTest::keyClick(&edit, Qt::Key_End);
    EXPECT_EQ(edit.cursorPosition(), 6);
    EXPECT_EQ(edit.text(), QStringLiteral("123-45"));
}

TEST_F(SessionId, TheNinthDigitAnnouncesTheCompleteId) {
    QSignalSpy edited(&edit, &QLineEdit::textEdited);
    QSignalSpy changed(&edit, &QLineEdit::textChanged);
    type("12345678");
    EXPECT_EQ(edited.count(), 0);
    type("9");
    ASSERT_EQ(edited.count(), 1);
    EXPECT_EQ(edited.at(0).at(0).toString(), QStringLiteral("123-456-789"));
    EXPECT_EQ(changed.last().at(0).toString(), QStringLiteral("123-456-789"));

    edit.onTextEdited(QStringLiteral("98765"));
    EXPECT_EQ(changed.last().at(0).toString(), QStringLiteral("987-65"));
    EXPECT_EQ(edit.text(), QStringLiteral("123-456-789"));
}

// The usual editing keys: select all, cut, and selections made with Shift, each followed by
// what a user types next.
TEST_F(SessionId, SelectAllCutAndShiftSelectionsWork) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Step selectAll{Qt::Key_A, Qt::ControlModifier};
    const Step cut{Qt::Key_X, Qt::ControlModifier};
    const Step backspace{Qt::Key_Backspace, Qt::NoModifier};
    const Step shiftHome{Qt::Key_Home, Qt::ShiftModifier};
    const Step shiftLeft{Qt::Key_Left, Qt::ShiftModifier};
    const Step five{Qt::Key_5, Qt::NoModifier};
    struct Case {
        const char* start;
        int cursor;
        std::vector<Step> keys;
        const char* text;
        const char* clip; // null: the clipboard is left as it was
    };
    const Case cases[] = {
        {"123-456-789", 11, {selectAll, backspace}, "", nullptr},
        {"123-456-789", 4, {selectAll, five}, "5", nullptr},
        {"123-456-789", 11, {selectAll, cut}, "", "123-456-789"},
        {"123-456-789", 11, {shiftLeft, shiftLeft, cut}, "123-456-7", "89"},
        {"123-456-789", 5, {shiftHome, five}, "556-789-", nullptr},
        {"123-45", 6, {cut}, "123-45", nullptr}, // nothing selected: nothing cut
    };
    for (const Case& c : cases) {
        clipboard->setText(QStringLiteral("untouched"));
        start(QString::fromLatin1(c.start), c.cursor);
        for (const Step& step : c.keys)
            QTest::keyClick(&edit, step.key, step.modifiers);
        EXPECT_EQ(edit.text(), QLatin1String(c.text)) << c.start << " at " << c.cursor;
        EXPECT_EQ(clipboard->text(), QLatin1String(c.clip ? c.clip : "untouched")) << c.start << " at " << c.cursor;
    }
    // None of them went on to the form (the lone Ctrl and Shift presses do, as anywhere).
    QList<int> passedOn;
    for (int key : parent.keys)
        if (key != Qt::Key_Control && key != Qt::Key_Shift)
            passedOn << key;
    EXPECT_EQ(passedOn, QList<int>());
}

TEST_F(SessionId, PasteGoesThroughTheFormat) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Case {
        const char* start;
        int cursor;
        int selected;
        const char* clip;
        const char* text;
        int cursorAfter;
    };
    const Case cases[] = {
        {"", 0, 0, "abc 987 654 321", "987-654-321", 11},
        {"123-", 1, 0, "45", "145-23", 3},
        {"123-456-789", 4, 3, "0", "123-078-9", 5},
        {"12", 2, 0, "no digits", "12", 2},
    };
    for (const Case& c : cases) {
        start(QString::fromLatin1(c.start), c.cursor, c.selected);
        clipboard->setText(QString::fromLatin1(c.clip));
        edit.onActionPaste();
        EXPECT_EQ(edit.text(), QLatin1String(c.text)) << c.clip;
        EXPECT_EQ(edit.cursorPosition(), c.cursorAfter) << c.clip;
    }
    start(QString(), 0);
    clipboard->setText(QStringLiteral("555 666 777"));
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.text(), QStringLiteral("555-666-777"));
}

TEST_F(SessionId, KeyCopyTakesTheSelectionMenuCopyTheWholeId) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    start(QStringLiteral("123-456-789"), 4, 3);
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("456"));
    EXPECT_EQ(edit.text(), QStringLiteral("123-456-789"));

    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&edit, &menuEvent);
    EXPECT_TRUE(edit.idMenu()->isVisible());
    EXPECT_FALSE(edit.contextMenu()->isVisible()); // the inherited menu is never shown
    EXPECT_TRUE(edit.idCopyAction()->isEnabled());
    EXPECT_TRUE(edit.idPasteAction()->isEnabled());
    edit.idCopyAction()->trigger();
    EXPECT_EQ(clipboard->text(), QStringLiteral("123-456-789"));
    edit.idMenu()->hide();
}

TEST_F(SessionId, ValidationNamesWhatIsMissing) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "Please enter a session ID."},
        {"123-45", "Please enter a 9-digit session ID."},
        {"123-456-78", "Please enter a 9-digit session ID."},
        {"123-456-789", nullptr},
    };
    for (const auto& [text, message] : cases) {
        test::RecordingPrompts prompts;
        edit.setText(QLatin1String(text));
        EXPECT_EQ(edit.validate(prompts, &parent), message == nullptr) << text;
        if (message) {
            ASSERT_EQ(prompts.texts.size(), 1) << text;
            EXPECT_EQ(prompts.texts.at(0), QLatin1String(message));
            EXPECT_EQ(prompts.parents.at(0), &parent);
        } else {
            EXPECT_TRUE(prompts.texts.isEmpty());
        }
    }
    EXPECT_EQ(edit.sessionId(), QStringLiteral("123456789"));
}
