// The participant list: the row menu's rule, rows following the participant list by id
// (no stale or doubled rows), moods, renames, disconnect, colours, remote-control icons,
// the two boxes and the give-control and switch-presenter menus.

#include "app/panels/ParticipantMenus.h"
#include "app/panels/ParticipantRowRules.h"
#include "app/panels/SessionInformationPanel.h"
#include "app/panels/SessionInformationWidget.h"
#include "app/widgets/QCustomComboBox.h"
#include "foundation/text/ForeignText.h"

#include "tests/support/SessionPanelTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTextLayout>
#include <QTreeWidget>

using namespace velmio;
using namespace velmio::test;

namespace {

struct ListRig {
    ListRig() : window(core, nullptr) {
        core.mode = 1;
        window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
        panel = new SessionInformationPanel(window, core);
        window.initPanels({panel, new ControlbarPanel(window, core)});
    }
    SessionInformationWidget* open() {
        panel->open();
        return panel->infoWidget();
    }
    QStringList rowNames() const {
        QStringList names;
        QTreeWidget* tree = panel->infoWidget()->tree();
        for (int r = 0; r < tree->topLevelItemCount(); ++r)
            names << ForeignText::withoutBidiControls(tree->topLevelItem(r)->text(1));
        return names;
    }
    FakeSessionCore core;
    MainWindow window;
    SessionInformationPanel* panel;
};

QStringList menuTexts(QMenu& menu) {
    QStringList texts;
    for (QAction* a : menu.actions())
        if (!a->isSeparator())
            texts << QStringLiteral("%1%2%3%4")
                         .arg(ForeignText::withoutBidiControls(a->text()),
                              a->isVisible() ? QString() : QStringLiteral(" (hidden)"),
                              a->isEnabled() ? QString() : QStringLiteral(" (off)"),
                              a->isChecked() ? QStringLiteral(" (checked)") : QString());
    return texts;
}

} // namespace

// Own role x row x count: organizer first, then the presenter, then anybody else.
TEST(ParticipantRowRules, Table) {
    struct Case {
        const char* what;
        ParticipantRowRules::Own own;
        bool rowPresenter, rowOrganizer;
        int rowId, rows;
        bool moods, rename, disconnect, colour, button;
    };
    // Own id 1; presenter id 1 unless told; organizer id 9.
    const Case cases[] = {
        {"organizer on own organizer row", {1, true, true, 1, 1}, true, true, 1, 3, true, true, false, true, true},
        {"organizer on a viewer row", {1, true, true, 1, 1}, false, false, 2, 3, false, true, true, true, true},
        {"organizer alone", {1, true, true, 1, 1}, false, false, 2, 1, false, true, false, true, true},
        {"presenter on own row", {1, false, true, 1, 9}, true, false, 1, 2, true, true, false, true, true},
        {"presenter on a viewer row", {1, false, true, 1, 9}, false, false, 2, 2, false, false, true, false, true},
        {"presenter on the organizer row", {1, false, true, 1, 9}, false, true, 9, 2, false, false, false, false, true},
        {"presenter who is organizer-flagged row",
         {1, false, true, 1, 1},
         true,
         true,
         1,
         2,
         true,
         false,
         false,
         true,
         true},
        {"viewer on own row", {2, false, false, 1, 9}, false, false, 2, 3, true, true, false, true, true},
        {"viewer on another row", {2, false, false, 1, 9}, false, false, 3, 3, false, false, false, false, false},
        {"viewer on the presenter row", {2, false, false, 1, 9}, true, false, 1, 3, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        PanelParticipant row;
        row.id = c.rowId;
        row.isPresenter = c.rowPresenter;
        row.isOrganizer = c.rowOrganizer;
        std::optional<RowMenuEntries> e = ParticipantRowRules::entries(c.own, row, c.rows);
        ASSERT_TRUE(e) << c.what;
        EXPECT_EQ(e->moods, c.moods) << c.what;
        EXPECT_EQ(e->rename, c.rename) << c.what;
        EXPECT_EQ(e->disconnect, c.disconnect) << c.what;
        EXPECT_EQ(e->changeColor, c.colour) << c.what;
        // A viewer's own row shows the button for its moods; the presenter flag adds URL Push.
        if (!c.own.isPresenter) {
            EXPECT_EQ(e->hasMenuButton(), c.button) << c.what;
        }
    }
    // URL Push: the presenter with two rows; enabled by the right or for the organizer's row.
    PanelParticipant viewer;
    viewer.id = 2;
    ParticipantRowRules::Own presenter{1, false, true, 1, 9};
    EXPECT_TRUE(ParticipantRowRules::entries(presenter, viewer, 2)->urlPushShown);
    EXPECT_FALSE(ParticipantRowRules::entries(presenter, viewer, 2)->urlPushEnabled);
    EXPECT_FALSE(ParticipantRowRules::entries(presenter, viewer, 1)->urlPushShown);
    viewer.canUrlPush = true;
    EXPECT_TRUE(ParticipantRowRules::entries(presenter, viewer, 2)->urlPushEnabled);
    viewer.canUrlPush = false;
    viewer.id = 9;
    EXPECT_TRUE(ParticipantRowRules::entries(presenter, viewer, 2)->urlPushEnabled);
    // Without a presenter in the list, or for an empty row, nothing is decided.
    EXPECT_FALSE(ParticipantRowRules::entries({1, false, true, 0, 0}, viewer, 2));
    EXPECT_FALSE(ParticipantRowRules::entries(presenter, PanelParticipant(), 2));
}

TEST(ParticipantList, RowsFollowTheListByIdWithoutStaleOrDoubledRows) {
    ListRig rig;
    rig.core.add(1, QStringLiteral("Ann"), true, true);
    rig.core.add(2, QStringLiteral("Bob"));
    rig.core.add(3, QStringLiteral("Cy"));
    SessionInformationWidget* w = rig.open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(rig.rowNames(), (QStringList{"Ann", "Bob", "Cy"}));

    // Two state changes add nothing; an added notice for a known id neither.
    rig.panel->onSessionStateChanged();
    rig.panel->onSessionStateChanged();
    rig.panel->onParticipantAdded(2);
    EXPECT_EQ(rig.rowNames(), (QStringList{"Ann", "Bob", "Cy"}));

    // A removal outside a session (mode 0) still takes the row.
    rig.core.mode = 0;
    rig.core.removeId(2);
    rig.panel->onParticipantRemoved(2);
    EXPECT_EQ(rig.rowNames(), (QStringList{"Ann", "Cy"}));
    EXPECT_EQ(w->findRow(2), nullptr);

    // The list emptied without notice: the next state change drops every row.
    rig.core.mode = 1;
    rig.core.list.clear();
    rig.core.add(4, QStringLiteral("Dee"), true);
    rig.panel->onSessionStateChanged();
    EXPECT_EQ(rig.rowNames(), (QStringList{"Dee"}));
    // A renamed participant's row follows at the next state change.
    rig.core.find(4)->name = QStringLiteral("Dora");
    rig.panel->onSessionStateChanged();
    EXPECT_EQ(rig.rowNames(), (QStringList{"Dora"}));
}

TEST(ParticipantList, HeightsKeepTenRowsAndTheBoxFollowsThePassword) {
    ListRig rig;
    rig.core.add(1, QStringLiteral("Ann"), true);
    SessionInformationWidget* w = rig.open();
    const int oneRow = w->expandedHeight();
    for (int id = 2; id <= 11; ++id)
        rig.core.add(id, QStringLiteral("P%1").arg(id));
    rig.panel->onSessionStateChanged();
    EXPECT_EQ(w->tree()->height(), 10 * ParticipantsListCustomDelegate::RowHeight + 3);
    EXPECT_EQ(w->expandedHeight(), oneRow + 9 * ParticipantsListCustomDelegate::RowHeight);
    rig.panel->onSessionStateChanged();
    EXPECT_EQ(w->tree()->height(), 10 * ParticipantsListCustomDelegate::RowHeight + 3);
    EXPECT_EQ(w->tree()->topLevelItemCount(), 11);
}

TEST(ParticipantList, MoodsOwnAndReceived) {
    ListRig rig;
    rig.core.presenter = false;
    rig.core.viewer = true;
    rig.core.mode = 2;
    rig.core.ownId = 2;
    rig.core.add(1, QStringLiteral("Ann"), true);
    rig.core.add(2, QStringLiteral("Bob"));
    rig.core.add(4, QStringLiteral("Dee"));
    SessionInformationWidget* w = rig.open();
    // A viewer's own row offers the ten moods, Rename and Change color; another row nothing.
    std::optional<RowMenuEntries> own = w->updateRowActions(w->findRow(2));
    ASSERT_TRUE(own);
    EXPECT_TRUE(own->moods && own->rename && own->changeColor && !own->disconnect && !own->urlPushShown);
    EXPECT_FALSE(w->findRow(2)->icon(4).isNull());
    EXPECT_TRUE(w->findRow(4)->icon(4).isNull());

    w->tree()->setCurrentItem(w->findRow(2));
    w->onMenuStatusChange(7);
    EXPECT_EQ(w->findRow(2)->data(2, Qt::UserRole + 1).toInt(), 7);
    EXPECT_EQ(rig.core.find(2)->status, 7);
    ASSERT_EQ(rig.core.statusSends.size(), 2); // to Ann and Dee, not to itself
    EXPECT_EQ(rig.core.statusSends[0].target, 1);
    EXPECT_EQ(rig.core.statusSends[1].target, 4);
    // Another row's mood cannot be set from here.
    w->tree()->setCurrentItem(w->findRow(4));
    w->onMenuStatusChange(3);
    EXPECT_EQ(rig.core.statusSends.size(), 2);

    w->setParticipantMood(QStringLiteral("4;7"));
    EXPECT_FALSE(w->findRow(4)->icon(2).isNull());
    EXPECT_EQ(w->findRow(4)->toolTip(2), QStringLiteral("<qt>I have a question</qt>"));
    w->setParticipantMood(QStringLiteral("4;0"));
    EXPECT_TRUE(w->findRow(4)->icon(2).isNull());
    EXPECT_TRUE(w->findRow(4)->toolTip(2).isEmpty());
    w->setParticipantMood(QStringLiteral("4"));    // malformed: ignored
    w->setParticipantMood(QStringLiteral("99;5")); // no such row
}

TEST(ParticipantList, RenameAsksAgainOnEmptyCutsAndShowsMarkupAsText) {
    ListRig rig;
    rig.core.organizer = true;
    rig.core.add(1, QStringLiteral("Ann"), true, true);
    rig.core.add(2, QStringLiteral("Bob"));
    SessionInformationWidget* w = rig.open();
    w->tree()->setCurrentItem(w->findRow(2));
    w->onRename();
    ASSERT_EQ(rig.core.textAnswers.size(), 1);
    EXPECT_EQ(rig.core.textQuestions[0], QStringLiteral("Enter new name|Bob"));
    rig.core.textAnswers[0](true, QString()); // empty: asked again
    ASSERT_EQ(rig.core.textAnswers.size(), 2);
    const QString longName = QStringLiteral("<b>Bo, b</b>") + QString(30, QLatin1Char('x'));
    rig.core.textAnswers[1](true, longName);
    ASSERT_EQ(rig.core.renames.size(), 1);
    EXPECT_EQ(rig.core.renames[0].second, longName.left(25));
    EXPECT_EQ(w->findRow(2)->text(1), ForeignText::embedded(longName.left(25)));
    EXPECT_EQ(w->findRow(2)->toolTip(1),
              QStringLiteral("<qt>&lt;b&gt;Bo, b&lt;/b&gt;") + QString(13, 'x') + QStringLiteral("</qt>"));

    // Cancel changes nothing; a participant who left meanwhile is not renamed.
    w->onRename();
    rig.core.textAnswers.last()(false, QStringLiteral("Zed"));
    w->tree()->setCurrentItem(w->findRow(2));
    w->onRename();
    rig.core.removeId(2);
    rig.core.textAnswers.last()(true, QStringLiteral("Zed"));
    EXPECT_EQ(rig.core.renames.size(), 1);

    // A plain viewer may not rename someone else.
    rig.core.organizer = false;
    rig.core.ownId = 3;
    rig.core.add(3, QStringLiteral("Cy"));
    rig.panel->onSessionStateChanged();
    w->tree()->setCurrentItem(w->findRow(1));
    const int asked = rig.core.textAnswers.size();
    w->onRename();
    EXPECT_EQ(rig.core.textAnswers.size(), asked);
}

TEST(ParticipantList, DisconnectAsksWithThePlainNameAndRefusesPresenterAndOrganizer) {
    ListRig rig;
    rig.core.organizer = true;
    rig.core.add(1, QStringLiteral("Ann"), true);
    rig.core.add(2, QStringLiteral("<i>Bob</i>"));
    rig.core.add(9, QStringLiteral("Org"), false, true);
    SessionInformationWidget* w = rig.open();
    for (int id : {1, 9}) {
        w->tree()->setCurrentItem(w->findRow(id));
        w->onDisconnect();
    }
    EXPECT_TRUE(rig.core.questions.isEmpty());
    w->tree()->setCurrentItem(w->findRow(2));
    w->onDisconnect();
    ASSERT_EQ(rig.core.questions.size(), 1);
    EXPECT_TRUE(rig.core.questions[0].contains(ForeignText::embedded(QStringLiteral("<i>Bob</i>")) + u'?'));
    rig.core.answers[0](true);
    EXPECT_EQ(rig.core.disconnects, (QList<int>{2}));
}

// A name keeps its own order wherever it stands: a Latin name ending in "." or ">" in a list
// laid out from right to left would otherwise show its last sign at its start. Row, box and
// menu entry hold the name embedded in its own direction, and a row holding one is as high
// as a row holding a plain name (the isolate characters, which the usual interface fonts
// lack, made it take a taller fallback font's line height).
TEST(ParticipantList, NamesStandIsolatedFromTheDirectionAround) {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    ListRig rig;
    rig.core.add(1, QStringLiteral("Ann."), true);
    rig.core.add(2, QStringLiteral("Cy <b>bold</b>"));
    SessionInformationWidget* w = rig.open();
    // Between marks of the right-to-left interface's direction.
    const QString lre = QString(QChar(0x200F)) + QChar(0x202A), pdf = QString(QChar(0x202C)) + QChar(0x200F);
    EXPECT_EQ(w->findRow(1)->text(1), lre + "Ann." + pdf);
    EXPECT_EQ(w->findRow(2)->text(1), lre + "Cy <b>bold</b>" + pdf);
    QMenu menu;
    rig.panel->participantMenus().fillSwitchPresenterMenu(menu);
    QStringList entries;
    for (QAction* a : menu.actions())
        if (!a->isSeparator())
            entries << a->text();
    EXPECT_TRUE(entries.contains(lre + "Cy <b>bold</b>" + pdf)) << entries.join(u'|').toStdString();
    auto lineHeight = [&](const QString& text) {
        QTextLayout layout(text, w->font());
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        return line.height();
    };
    EXPECT_EQ(lineHeight(w->findRow(1)->text(1)), lineHeight(QStringLiteral("Ann.")));
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST(ParticipantList, ColourChoiceGoesToTheCoreAndRepaintsTheRow) {
    ListRig rig;
    rig.core.add(1, QStringLiteral("Ann"), true);
    SessionInformationWidget* w = rig.open();
    const QImage before = w->findRow(1)->icon(0).pixmap(10, 10).toImage();
    w->tree()->setCurrentItem(w->findRow(1));
    w->onChangeColor();
    ASSERT_EQ(rig.core.colourAnswers.size(), 1);
    rig.core.colourAnswers[0](QColor(255, 0, 0));
    EXPECT_EQ(rig.core.colourChanges, (QList<int>{1}));
    const QImage after = w->findRow(1)->icon(0).pixmap(10, 10).toImage();
    EXPECT_EQ(after.pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_NE(before.pixelColor(5, 5), after.pixelColor(5, 5));
}

TEST(ParticipantList, RemoteControlIconsAndPictures) {
    ListRig rig;
    rig.core.add(1, QStringLiteral("Ann"), true);
    rig.core.add(5, QStringLiteral("Eve"));
    rig.core.add(6, QStringLiteral("Fay"));
    SessionInformationWidget* w = rig.open();
    w->updateRemoteControl(6, true);
    w->updateRemoteControl(5, true);
    EXPECT_TRUE(w->findRow(6)->icon(3).isNull());
    EXPECT_FALSE(w->findRow(5)->icon(3).isNull());
    EXPECT_EQ(w->remoteControlBox()->shownText(), ForeignText::embedded("Eve"));
    EXPECT_EQ(w->remoteShownId(), 5);
    w->updateRemoteControl(5, false);
    EXPECT_TRUE(w->findRow(5)->icon(3).isNull());
    EXPECT_EQ(w->remoteControlBox()->shownText(), ForeignText::embedded("Ann"));
}

TEST(ParticipantList, BoxesAreForPresenterOrOrganizerWithTwoParticipants) {
    ListRig rig;
    rig.core.add(1, QStringLiteral("Ann"), true);
    SessionInformationWidget* w = rig.open();
    EXPECT_FALSE(w->switchPresenterBox()->isEnabled());
    EXPECT_FALSE(w->remoteControlBox()->isEnabled());
    rig.core.add(2, QStringLiteral("Bob"));
    rig.panel->onParticipantAdded(2);
    EXPECT_TRUE(w->switchPresenterBox()->isEnabled());
    EXPECT_EQ(w->switchPresenterBox()->shownText(), ForeignText::embedded("Ann"));
    rig.core.presenter = false;
    rig.core.viewer = true;
    rig.panel->onSessionStateChanged();
    EXPECT_FALSE(w->switchPresenterBox()->isEnabled());
    EXPECT_FALSE(w->remoteControlBox()->isEnabled());
}

// A box row stands for a menu entry, and the entry for a participant id: a participant who
// left between filling and choosing is not replaced by whoever is now at that place.
TEST(ParticipantList, BoxRowsActOnTheParticipantIdNotThePlace) {
    ListRig rig;
    rig.core.add(1, QStringLiteral("Ann"), true);
    rig.core.add(2, QStringLiteral("Bob"));
    rig.core.add(3, QStringLiteral("Cy"));
    SessionInformationWidget* w = rig.open();
    w->populateRemoteControlCombo();
    QListWidget* rows = w->remoteControlBox()->listWidget();
    ASSERT_EQ(rows->count(), 2);
    EXPECT_EQ(rows->item(0)->text(), ForeignText::embedded("Bob"));
    rig.core.removeId(2); // Bob leaves; Cy moves to his place in the list
    w->onComboRemoteControlItemClicked(rows->item(0));
    EXPECT_TRUE(rig.core.calls.isEmpty());
    w->onComboRemoteControlItemClicked(rows->item(1));
    EXPECT_EQ(rig.core.calls, (QStringList{"grant 3"}));

    w->populateSwitchPresenterCombo();
    rows = w->switchPresenterBox()->listWidget();
    ASSERT_EQ(rows->count(), 1);
    w->onComboSwitchPresenterItemClicked(rows->item(0));
    EXPECT_EQ(rig.core.calls.last(), QStringLiteral("switch 3"));
}

TEST(ParticipantMenus, GiveControlEntries) {
    FakeSessionCore core;
    ParticipantMenus menus(core);
    QMenu menu;
    core.add(1, QStringLiteral("Ann"), true);
    menus.fillRemoteControlMenu(menu);
    EXPECT_TRUE(menuTexts(menu).isEmpty()); // one participant: no entries

    core.add(2, QStringLiteral("B&b"));
    core.add(3, QStringLiteral("Cy")).canRemoteControl = false;
    core.add(9, QStringLiteral("Org"), false, true).canRemoteControl = false;
    menus.fillRemoteControlMenu(menu);
    EXPECT_EQ(menuTexts(menu), (QStringList{"B&&b", "Cy (off)", "Org"}));

    core.find(2)->hasRemoteControl = true;
    menus.fillRemoteControlMenu(menu);
    EXPECT_EQ(menuTexts(menu), (QStringList{"Disable (Ctrl+F12)", "B&&b (checked)", "Cy (off)", "Org"}));
    // The holder's entry takes control back; another entry grants it.
    menus.onMenuRemoteControl(2);
    menus.onMenuRemoteControl(9);
    menus.callMenuStopRemoteControl();
    EXPECT_EQ(core.calls, (QStringList{"stop 2", "grant 9", "stop 2"}));

    // The organizer who is not the presenter asks the presenter; only the organizer's entry
    // is enabled for it.
    core.calls.clear();
    core.presenter = false;
    core.organizer = true;
    menus.fillRemoteControlMenu(menu);
    EXPECT_EQ(menuTexts(menu),
              (QStringList{"Disable (Ctrl+F12) (hidden) (off)", "B&&b (off) (checked)", "Cy (off)", "Org"}));
    menus.onMenuRemoteControl(9);
    EXPECT_EQ(core.calls, (QStringList{"request"}));
    // A plain viewer's choice does nothing.
    core.organizer = false;
    menus.onMenuRemoteControl(3);
    menus.onMenuRemoteControl(42);
    EXPECT_EQ(core.calls, (QStringList{"request"}));
}

TEST(ParticipantMenus, SwitchPresenterEntries) {
    FakeSessionCore core;
    ParticipantMenus menus(core);
    QMenu menu;
    menus.fillSwitchPresenterMenu(menu);
    EXPECT_EQ(menuTexts(menu), (QStringList{"«no viewers» (off)"}));
    core.add(1, QStringLiteral("Ann"), true);
    menus.fillSwitchPresenterMenu(menu);
    EXPECT_EQ(menuTexts(menu), (QStringList{"Ann (off)"}));
    core.add(2, QStringLiteral("Bob"));
    core.add(3, QStringLiteral("Cy")).canPresenter = false;
    menus.fillSwitchPresenterMenu(menu);
    EXPECT_EQ(menuTexts(menu), (QStringList{"Bob", "Cy (off)"}));
    menus.onMenuSwitchPresenter(2);
    menus.onMenuSwitchPresenter(1);  // the presenter itself
    menus.onMenuSwitchPresenter(77); // gone
    EXPECT_EQ(core.calls, (QStringList{"switch 2"}));

    core.switchPending = true;
    menus.fillSwitchPresenterMenu(menu);
    EXPECT_EQ(menuTexts(menu), (QStringList{"Cancel Switch Presenter"}));
    menu.actions()[0]->trigger();
    EXPECT_EQ(core.calls.last(), QStringLiteral("cancel switch"));
}
