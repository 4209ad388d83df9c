// Every text of the main window, its panels, menus and dialogs goes through Qt's translation
// and follows a language change: each window is built first in the state a user sees, then
// a pseudo-translator is installed, and no visible text may stay unmarked. Only texts that
// are not the program's own (names, typed input, file names, the service's messages) are
// allowed.

#include "ContentTestSupport.h"
#include "tests/support/SessionPanelTestSupport.h"

#include "app/dialogs/FileTransferRqDialog.h"
#include "app/dialogs/PushUrlDialog.h"
#include "app/dialogs/UrlPushOpenDialog.h"
#include "app/messages/Profile.h"
#include "app/panels/ApplicationSelectionPanel.h"
#include "app/panels/ApplicationSelectionWidget.h"
#include "app/panels/BalloonTooltip.h"
#include "app/panels/ChatPanel.h"
#include "app/panels/ChatWidget.h"
#include "app/panels/CompanyLogoPanel.h"
#include "app/panels/FileTransferPanel.h"
#include "app/panels/FileTransferWidget.h"
#include "app/panels/InfoDialog.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/panels/JoinSessionWidget.h"
#include "app/panels/RemoteKeyboardPanel.h"
#include "app/panels/SessionInformationPanel.h"
#include "app/panels/SessionInformationWidget.h"
#include "app/panels/SessionToolbarPanel.h"
#include "app/panels/TransferRoles.h"
#include "app/panels/unplaced/ProfileManagerWidget.h"
#include "app/panels/unplaced/SSTodayWidget.h"
#include "app/panels/unplaced/SchedulerSessionsList.h"
#include "app/panels/unplaced/StartSessionHost.h"
#include "app/panels/unplaced/StartSessionWidget.h"
#include "app/widgets/QCustomComboBox.h"
#include "foundation/text/String.h"
#include "foundation/text/TextHelpers.h"
#include "foundation/xml/XmlNode.h"
#include "tests/support/PseudoTranslation.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>

#include <memory>
#include <vector>

namespace velmio::test {
namespace {

// The unmarked texts below root, one a line ("" when all are marked).
std::string listed(const QWidget* root, const QStringList& allowed = {}) {
    return untranslatedTexts(root, allowed).join(QLatin1Char('\n')).toStdString();
}

// Lets the language-change events reach every widget, then lists what stayed unmarked.
std::string unmarked(const QWidget* root, const QStringList& allowed) {
    QApplication::processEvents();
    return listed(root, allowed);
}

// The texts of the balloon the widget owns (hidden until shown, so checked on its own).
std::string balloonTexts(const IPanelWidget* widget) {
    BalloonTooltip* balloon = widget ? widget->balloonTooltip() : nullptr;
    return balloon ? listed(balloon) : std::string();
}

// --- Not in a session: join, connecting, the company logo ---------------------------------

TEST(PanelTranslationTest, MainWindowOutsideASession) {
    FakePanelCore core;
    core.logo = QPixmap(40, 20);
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
    auto* join = new JoinSessionPanel(window, core);
    auto* logo = new CompanyLogoPanel(window, core);
    window.initPanels({join, new ControlbarPanel(window, core), logo});
    window.show();
    join->button()->click();
    logo->open();
    const QStringList allowed{core.productName(), core.ownName};
    for (const bool connecting : {false, true}) {
        SCOPED_TRACE(connecting ? "connecting" : "entry");
        join->setMode(connecting ? JoinSessionPanel::Connecting : JoinSessionPanel::Entry, true);
        PseudoTranslationScope pseudo;
        EXPECT_EQ(unmarked(&window, allowed), "");
        EXPECT_EQ(balloonTexts(join->entryWidget()), "");
    }
}

// --- In a session: the participant list, tool bar, chat and remote keyboard -------------

struct SessionCase {
    const char* name;
    bool presenter;
    int participants;
    bool switchPending = false;
};

class SessionTranslation : public ::testing::TestWithParam<SessionCase> {
protected:
    void SetUp() override {
        window = std::make_unique<MainWindow>(core, nullptr);
        window->setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
        info = new SessionInformationPanel(*window, core);
        chat = new ChatPanel(*window, core);
        keyboard = new RemoteKeyboardPanel(*window, core);
        toolbar = new SessionToolbarPanel(*window, core);
        window->initPanels({info, chat, keyboard, new ControlbarPanel(*window, core), toolbar});
    }
    FakeSessionCore core;
    std::unique_ptr<MainWindow> window;
    SessionInformationPanel* info = nullptr;
    ChatPanel* chat = nullptr;
    RemoteKeyboardPanel* keyboard = nullptr;
    SessionToolbarPanel* toolbar = nullptr;
};

TEST_P(SessionTranslation, EveryPanelMenuAndBox) {
    const SessionCase c = GetParam();
    const QStringList names{QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")};
    core.presenter = c.presenter;
    core.viewer = !c.presenter;
    core.mode = c.presenter ? 1 : 2;
    core.ownId = c.presenter ? 1 : 2;
    core.password = QStringLiteral("sun42");
    core.login = QStringLiteral("http://velmio.test");
    core.switchPending = c.switchPending;
    for (int i = 0; i < c.participants; ++i)
        core.add(i + 1, names[i], i == 0, i == 0).status = i * 4;
    if (c.participants > 2)
        core.find(c.presenter ? 3 : 2)->hasRemoteControl = true;
    window->show();
    window->panel(ControlbarPanel::Id)->open();
    toolbar->onSessionStateChanged();
    toolbar->open();
    info->setMode(c.presenter ? 0 : 1, true);
    SessionInformationWidget* w = info->infoWidget();
    ASSERT_TRUE(w);
    w->setSessionId(core.sid);
    w->setSessionPassword(core.password);
    info->onSessionStateChanged();
    w->onCheckExpiredTime(280);
    chat->open();
    chat->chatWidget()->appendMessage(QStringLiteral("#0f3d8c"), QStringLiteral("[Ann] "), QStringLiteral("Hello"));
    if (!c.presenter)
        keyboard->onRemoteControlState(QStringLiteral("m"));

    PseudoTranslationScope pseudo;
    QStringList allowed = names;
    allowed << core.productName() << QStringLiteral("sun42") << QStringLiteral("velmio.test");
    EXPECT_EQ(unmarked(window.get(), allowed), "");
    for (const IPanelWidget* panel : std::initializer_list<const IPanelWidget*>{w, keyboard->widget()})
        EXPECT_EQ(balloonTexts(panel), "");
    // The row menu of every row, the invitation menu and both boxes' lists.
    for (int row = 0; row < w->rowCount(); ++row) {
        w->updateRowActions(w->tree()->topLevelItem(row));
        EXPECT_EQ(listed(w->rowMenu(), allowed), "") << "row " << row;
    }
    EXPECT_EQ(listed(w->invitationMenu(), allowed), "");
    w->populateSwitchPresenterCombo();
    w->populateRemoteControlCombo();
    for (QCustomComboBox* box : {w->switchPresenterBox(), w->remoteControlBox()})
        EXPECT_EQ(listed(box->listWidget(), allowed), "");
    if (!c.presenter) { // the keys keep the presenter's system
        const RemoteKeyboardWidget* keys = keyboard->keyboardWidget();
        ASSERT_TRUE(keys);
        EXPECT_EQ(keys->leftButton()->text().toStdString(), "\u27E6Cmd+Q\u27E7");
        EXPECT_EQ(keys->rightButton()->text().toStdString(), "\u27E6Cmd+N\u27E7");
    }
    for (const QAction* mood : w->moodActions())
        EXPECT_TRUE(pseudoTranslated(mood->text())) << mood->text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Roles, SessionTranslation,
                         ::testing::Values(SessionCase{"PresenterAlone", true, 1},
                                           SessionCase{"PresenterWithParticipants", true, 3},
                                           SessionCase{"PresenterSwitching", true, 3, true},
                                           SessionCase{"Viewer", false, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- File transfer with an offer, and the application selection ---------------------------

TEST(PanelTranslationTest, FileTransferAndApplicationSelection) {
    ContentCore core;
    core.addParticipant(1, QStringLiteral("Ann"));
    core.addParticipant(2, QStringLiteral("Bob"));
    core.makeCurtain();
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1000); });
    auto* transfer = new FileTransferPanel(window, core);
    auto* selection = new ApplicationSelectionPanel(window, core);
    window.initPanels({transfer, selection, new ControlbarPanel(window, core)});
    window.show();
    transfer->open();
    selection->open();
    FileTransferWidget* files = transfer->transferWidget();
    ASSERT_TRUE(files);
    files->addFiles({QStringLiteral("/home/ann/report.pdf")});
    files->addTransferRow(2, TransferRoles::Sending);
    files->onSendTotalProgressUpdate(2, 1, QStringLiteral("report.pdf"), 1, 35, 70);
    ApplicationSelectionWidget* apps = selection->selectionWidget();
    ASSERT_TRUE(apps);
    apps->layoutMonitors(2);
    apps->entryAdded(21, QStringLiteral("Text Editor"), QString(), QIcon(), true);

    std::unique_ptr<Array<FileRequestInfo>> offer(offered({{"notes.txt", 999}, {"budget.ods", 48213}}));
    FileTransferRqDialog request;
    request.setRequest(2, QStringLiteral("Bob"), *offer);
    request.setTargetFolder(QStringLiteral("/home/ann/Downloads"));
    request.show();

    PseudoTranslationScope pseudo;
    const QStringList allowed{core.productName(),           QStringLiteral("Ann"),         QStringLiteral("Bob"),
                              QStringLiteral("report.pdf"), QStringLiteral("Text Editor"), QStringLiteral("notes.txt"),
                              QStringLiteral("budget.ods")};
    EXPECT_EQ(unmarked(&window, allowed), "");
    EXPECT_EQ(balloonTexts(files), "");
    EXPECT_EQ(balloonTexts(apps), "");
    EXPECT_EQ(unmarked(&request, allowed), "");
}

// --- The push dialogs, the information pop-up -------------------------------------------

TEST(PanelTranslationTest, PushAndInformationDialogs) {
    FakeSessionCore core;
    core.add(1, QStringLiteral("Ann"), true);
    core.add(2, QStringLiteral("Bob"));
    PushUrlDialog push(nullptr, core);
    push.setRecipients(0);
    push.show();
    UrlPushOpenDialog web;
    web.setProductName(QStringLiteral("Velmio"));
    web.setUrl(QStringLiteral("https://www.velmio.test/agenda"), true);
    web.show();
    UrlPushOpenDialog other;
    other.setProductName(QStringLiteral("Velmio"));
    other.setUrl(QStringLiteral("file:///tmp/agenda.txt"), false);
    other.show();
    InfoDialog box;
    box.show();

    PseudoTranslationScope pseudo;
    const QStringList allowed{QStringLiteral("Velmio"),
                              QStringLiteral("Ann"),
                              QStringLiteral("Bob"),
                              QStringLiteral("https://www.velmio.test/agenda"),
                              QStringLiteral("file:///tmp/agenda.txt"),
                              QStringLiteral("<qt>https://www.velmio.test/agenda</qt>"),
                              QStringLiteral("<qt>file:///tmp/agenda.txt</qt>")};
    for (const QWidget* dialog : std::initializer_list<const QWidget*>{&push, &web, &other, &box})
        EXPECT_EQ(unmarked(dialog, allowed), "") << dialog->metaObject()->className();
}

// --- The start-session page, the scheduler's list and the profile manager -----------------

TEST(PanelTranslationTest, StartPageSchedulerAndProfiles) {
    std::vector<std::unique_ptr<Profile>> profiles;
    for (auto [id, name, standard] : {std::tuple{1, "Standard", true}, std::tuple{2, "Team meeting", false}}) {
        auto p = std::make_unique<Profile>();
        p->setId(id);
        p->setName(QString::fromLatin1(name));
        p->setStandard(standard);
        profiles.push_back(std::move(p));
    }
    auto profileList = [&] {
        QList<Profile*> list;
        for (auto& p : profiles)
            list.append(p.get());
        return list;
    };
    const QDateTime now(QDate(2026, 12, 15), QTime(8, 0));
    XmlNode reply("reply");
    reply.addChild("err_code", "-1");
    XmlNode& list = reply.addChild("list");
    // Today, daily and weekly (shown with their weekday), with and without minutes.
    const struct {
        const char* key;
        const char* start;
        const char* duration;
        const char* recurrence;
    } rows[] = {{"417203551", "20261215090000 GMT+01", "90", "0"},
                {"417203552", "20261201100000 GMT+00", "60", "1"},
                {"417203553", "20261202110000 GMT+00", "45", "2"}};
    for (const auto& r : rows) {
        XmlNode& node = list.addChild("reservation");
        node.addChild("key", r.key);
        node.addChild("start_local_time", r.start);
        node.addChild("topic", qStringToHex(QStringLiteral("Weekly sync")).c_str());
        node.addChild("duration", r.duration);
        node.addChild("recurrence", r.recurrence);
    }

    StartSessionHost host;
    host.profiles = profileList;
    host.defaultProfileId = [] { return 2; };
    host.now = [now] { return now; };
    StartSessionWidget page(host);
    page.todayWidget()->onServerReply(0, reply, nullptr);
    page.show();

    SchedulerSessionsList scheduler;
    scheduler.setNowSource([now] { return now; });
    scheduler.onServerReply(0, reply, nullptr);
    scheduler.show();
    ASSERT_EQ(scheduler.tree()->topLevelItemCount(), 3);

    ProfileManagerHost profileHost;
    profileHost.profiles = profileList;
    profileHost.selectedProfileId = [] { return -1; };
    profileHost.defaultProfileId = [] { return 2; };
    ProfileManagerWidget manager(std::move(profileHost));
    manager.show();

    PseudoTranslationScope pseudo;
    const QStringList allowed{QStringLiteral("Standard"),      QStringLiteral("Team meeting"),
                              QStringLiteral("Weekly sync"),   QStringLiteral("(417-203-551)"),
                              QStringLiteral("(417-203-552)"), QStringLiteral("(417-203-553)")};
    for (const QWidget* w : std::initializer_list<const QWidget*>{&page, &scheduler, &manager})
        EXPECT_EQ(unmarked(w, allowed), "") << w->metaObject()->className();
    // The painted date and time texts of the scheduler's rows follow the language too.
    for (int row = 0; row < scheduler.tree()->topLevelItemCount(); ++row) {
        const QTreeWidgetItem* item = scheduler.tree()->topLevelItem(row);
        EXPECT_TRUE(pseudoTranslated(item->data(0, SchedulerSessionsList::TimeRole).toString())) << row;
        const QString date = item->data(0, SchedulerSessionsList::DateRole).toString();
        EXPECT_TRUE(pseudoTranslated(date)) << date.toStdString();
    }
}

// The English texts stay as the program showed them: counts in their plural forms.
TEST(PanelTranslationTest, CountsKeepTheirEnglishWording) {
    const QDateTime now(QDate(2026, 12, 15), QTime(8, 0));
    SchedulerSessionsList scheduler;
    scheduler.setNowSource([now] { return now; });
    XmlNode reply("reply");
    reply.addChild("err_code", "-1");
    XmlNode& list = reply.addChild("list");
    const struct {
        const char* duration;
        const char* shown;
    } cases[] = {{"60", "10:00 UTC (1 hour)"},
                 {"150", "11:00 UTC (2 hours 30 minutes)"},
                 {"45", "12:00 UTC (45 minutes)"},
                 {"0", "13:00 UTC"}};
    int hour = 10;
    for (const auto& c : cases) {
        XmlNode& node = list.addChild("reservation");
        node.addChild("key", String::formatted("%d", 400000000 + hour).c_str());
        node.addChild("start_local_time", String::formatted("20261215%02d0000 GMT+00", hour++).c_str());
        node.addChild("duration", c.duration);
    }
    scheduler.onServerReply(0, reply, nullptr);
    ASSERT_EQ(scheduler.tree()->topLevelItemCount(), 4);
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(scheduler.tree()->topLevelItem(row)->data(0, SchedulerSessionsList::TimeRole).toString(),
                  QString::fromLatin1(cases[row].shown));

    std::unique_ptr<Array<FileRequestInfo>> offer(offered({{"a.txt", 1}, {"b.txt", 2}}));
    FileTransferRqDialog request;
    request.setRequest(2, QStringLiteral("Bob"), *offer);
    EXPECT_TRUE(request.infoLabel()->text().startsWith(
        QStringLiteral("\u200E\u202ABob\u202C\u200E wants to transfer 2 file(s) to your computer.\n")))
        << request.infoLabel()->text().toStdString();
}

} // namespace
} // namespace velmio::test
