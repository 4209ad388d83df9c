// The join panel: typing, pasting and checking the ID, the focus step, Enter, the error
// line, the button waiting for the profiles and the connecting widget.

#include "app/panels/JoinConnectingWidget.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/panels/JoinSessionWidget.h"
#include "app/widgets/DisplayNameLineEdit.h"
#include "app/widgets/SessionIdLineEdit.h"

#include "tests/support/PanelTestSupport.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace velmio;
using namespace velmio::test;

namespace {

struct JoinRig {
    JoinRig(bool profiles = true) : window(core, nullptr) {
        core.profiles = profiles;
        window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
        join = new JoinSessionPanel(window, core);
        window.initPanels({join, new ControlbarPanel(window, core)});
        window.show();
        join->button()->click();
        entry = join->entryWidget();
    }
    FakePanelCore core;
    MainWindow window;
    JoinSessionPanel* join;
    JoinSessionWidget* entry = nullptr;
};

} // namespace

TEST(JoinPanel, IdTypedPastedAndChecked) {
    struct Case {
        const char* typed;
        const char* pasted;
        const char* name;
        QString message; // empty: the join goes out
        QString id, sentName;
    } cases[] = {
        {"", nullptr, "Ann", QStringLiteral("Please enter a session ID."), {}, {}},
        {"12345", nullptr, "Ann", QStringLiteral("Please enter a 9-digit session ID."), {}, {}},
        {"123456789", nullptr, "  Ann B  ", {}, QStringLiteral("123456789"), QStringLiteral("Ann B")},
        {"", "987-654-321", "Ann", {}, QStringLiteral("987654321"), QStringLiteral("Ann")},
        {"12a3-45x6789", nullptr, "Ann", {}, QStringLiteral("123456789"), QStringLiteral("Ann")},
        {"123456789", nullptr, "   ", QStringLiteral("Please enter your name."), {}, {}},
        {"123456789", nullptr, "", QStringLiteral("Please enter your name."), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        JoinRig rig;
        ASSERT_NE(rig.entry, nullptr);
        rig.entry->sessionIdEdit()->setFocus();
        QTest::keyClicks(rig.entry->sessionIdEdit(), QString::fromLatin1(c.typed));
        if (c.pasted) {
            QGuiApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
            rig.entry->sessionIdEdit()->onActionPaste();
        }
        rig.entry->nameEdit()->setText(QString::fromLatin1(c.name));
        rig.entry->joinButton()->click();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(rig.core.messages.isEmpty());
            ASSERT_EQ(rig.core.joins.size(), 1);
            EXPECT_EQ(rig.core.joins[0].id, c.id);
            EXPECT_EQ(rig.core.joins[0].name, c.sentName);
        } else {
            EXPECT_EQ(rig.core.messages, QStringList{c.message});
            EXPECT_TRUE(rig.core.joins.isEmpty());
        }
    }
}

TEST(JoinPanel, FocusMovesOnTheEleventhCharacterAndEnterJoins) {
    JoinRig rig;
    QApplication::setActiveWindow(&rig.window);
    SessionIdLineEdit* id = rig.entry->sessionIdEdit();
    id->setFocus();
    QTest::keyClicks(id, QStringLiteral("12345678"));
    EXPECT_EQ(id->text(), QStringLiteral("123-456-78"));
    EXPECT_TRUE(id->hasFocus());
    QTest::keyClick(id, Qt::Key_9);
    EXPECT_TRUE(rig.entry->nameEdit()->hasFocus());
    EXPECT_EQ(rig.entry->nameEdit()->cursorPosition(), rig.entry->nameEdit()->text().length());
    QTest::keyClick(rig.entry->nameEdit(), Qt::Key_Return);
    ASSERT_EQ(rig.core.joins.size(), 1);
    id->setFocus();
    QTest::keyClick(id, Qt::Key_Enter);
    EXPECT_EQ(rig.core.joins.size(), 2);
}

// A whole ID typed over what an earlier entry left in the field: the digits that fill it
// stay there, the focus stays, and nothing reaches the name. Emptied first (select all),
// the field takes the ID and moves on to the name as usual.
TEST(JoinPanel, AnIdTypedOverAnOldOneStaysOutOfTheName) {
    JoinRig rig;
    QApplication::setActiveWindow(&rig.window);
    SessionIdLineEdit* id = rig.entry->sessionIdEdit();
    DisplayNameLineEdit* name = rig.entry->nameEdit();
    const QString nameBefore = name->text();
    id->setText(QStringLiteral("123-456-7"));
    name->setFocus();
    id->setFocus(Qt::MouseFocusReason); // the user clicks into the field
    ASSERT_TRUE(id->hasFocus());
    QTest::keyClicks(id, QStringLiteral("987654321"));
    EXPECT_TRUE(id->hasFocus());
    EXPECT_EQ(id->text(), QStringLiteral("123-456-798"));
    EXPECT_EQ(name->text(), nameBefore);

    QTest::keyClick(id, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(id, QStringLiteral("987654321"));
    EXPECT_EQ(id->text(), QStringLiteral("987-654-321"));
    EXPECT_TRUE(name->hasFocus());
    EXPECT_EQ(name->text(), nameBefore);
}

TEST(JoinPanel, ErrorLineAndHeights) {
    JoinRig rig;
    EXPECT_EQ(rig.entry->maximumHeight(), 170);
    EXPECT_EQ(rig.window.windowHeight(), 44 + 170);
    rig.join->setMode(JoinSessionPanel::Entry, true);
    rig.entry->showErrorMessage(true, QStringLiteral("Failed to join the session.\nWrong ID"));
    EXPECT_TRUE(rig.entry->errorLabel()->isVisible());
    EXPECT_EQ(rig.entry->errorLabel()->text(), QStringLiteral("Failed to join the session.\nWrong ID"));
    EXPECT_EQ(rig.entry->maximumHeight(), 210);
    EXPECT_EQ(rig.window.windowHeight(), 44 + 210);
    rig.join->close(); // a new show hides the line again
    rig.join->open();
    EXPECT_FALSE(rig.entry->errorLabel()->isVisible());
    EXPECT_EQ(rig.entry->maximumHeight(), 170);
    EXPECT_EQ(rig.window.windowHeight(), 44 + 170);
}

TEST(JoinPanel, JoinWaitsForTheProfiles) {
    JoinRig rig(false);
    EXPECT_EQ(rig.core.profileRequests, 1);
    EXPECT_FALSE(rig.entry->joinButton()->isEnabled());
    QTest::keyClick(rig.entry->sessionIdEdit(), Qt::Key_Return);
    EXPECT_TRUE(rig.core.joins.isEmpty());
    rig.core.profiles = true;
    rig.join->onProfilesChanged();
    EXPECT_TRUE(rig.entry->joinButton()->isEnabled());
}

TEST(JoinPanel, ConnectingWidgetAndCancel) {
    JoinRig rig;
    rig.join->setMode(JoinSessionPanel::Connecting, true);
    JoinConnectingWidget* connecting = rig.join->connectingWidget();
    ASSERT_NE(connecting, nullptr);
    EXPECT_TRUE(connecting->isVisible());
    EXPECT_FALSE(rig.entry->isVisible());
    EXPECT_EQ(rig.window.windowHeight(), 44 + 71);
    EXPECT_EQ(connecting->textLabel()->text(), QStringLiteral("Connecting to the session..."));
    rig.join->setAwaitingPresenter(true);
    EXPECT_EQ(connecting->textLabel()->text(), QStringLiteral("Awaiting presenter..."));
    rig.join->setAwaitingPresenter(false);
    EXPECT_EQ(connecting->textLabel()->text(), QStringLiteral("Connecting to the session..."));
    connecting->title()->closeButton()->click();
    EXPECT_EQ(rig.core.cancels, 1);
    rig.join->setMode(JoinSessionPanel::Entry, false); // the cancel comes back as event 92
    EXPECT_FALSE(rig.join->isOpen());
    EXPECT_EQ(rig.window.windowHeight(), 44);
    // A session starts: the panel is no longer allowed and loses its button.
    rig.join->open();
    rig.core.mode = 2;
    rig.window.updateActionButtons();
    EXPECT_FALSE(rig.join->isOpen());
    EXPECT_EQ(rig.join->toolbarAction(), nullptr);
}
