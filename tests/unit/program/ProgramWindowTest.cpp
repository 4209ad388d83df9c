// The running program's window and the controller's notices: a renamed participant is
// renamed in the file-transfer panel, files dropped on the viewer window join its file list,
// a preview event reaches the application selection, the controller's operation and the
// tray's Back Monitor entry show the presenter's preview window (fed by the curtain while
// shown) and the end of the session or of the presenter role hides it, the sign-up form is
// offered after a session, closing the main window closes the waiting lounge (leaving the
// join), the participant list opens for a viewer and for a new presenter, a join costs the
// panels the same whatever the number of participants, and panels 6 and 10 do not exist.

#include "ProgramTestApplication.h"

#include "tests/support/ControllerParticipants.h"
#include "tests/support/ControllerRoles.h"
#include "tests/support/CoreDoubles.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/WaitUntil.h"

#include "app/core/controller/Application.h"
#include "app/core/curtain/ICurtain.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/handlers/ContentEventHandlers.h"
#include "app/core/handlers/ParticipantEventHandlers.h"
#include "app/core/session/ParticipantList.h"
#include "app/dialogs/AccountRegistrationDialog.h"
#include "app/dialogs/WaitingLoungeDialog.h"
#include "app/main/ProgramWindow.h"
#include "app/messages/ScreenNameMessage.h"
#include "app/panels/ApplicationSelectionPanel.h"
#include "app/panels/ApplicationSelectionWidget.h"
#include "app/panels/BackMonitorDialog.h"
#include "app/panels/FileTransferPanel.h"
#include "app/panels/FileTransferWidget.h"
#include "app/panels/MainWindow.h"
#include "app/panels/SessionInformationPanel.h"
#include "app/panels/SessionInformationWidget.h"
#include "app/panels/SessionToolbarPanel.h"
#include "app/panels/SessionToolbarWidget.h"
#include "app/tray/TrayManager.h"
#include "foundation/pixels/VideoFrame.h"
#include "foundation/xml/XmlNode.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QToolBar>
#include <QTreeWidget>

#include <vector>

namespace velmio::test {
namespace {

namespace E = EventType;

template <class T>
T* topLevel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<T*>(w))
            return found;
    return nullptr;
}

class ProgramWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<ProgramWindow>(programApplication(), nullptr);
        jux().setPrompts(&prompts);
    }
    void TearDown() override {
        leaveRoles(jux());
        prompts.withdrawAll();
        jux().setPrompts(nullptr);
        jux().setEventObserver({});
        window.reset();
    }
    Jux& jux() { return programApplication().controller(); }
    FileTransferWidget* transfers() {
        auto* panel = static_cast<FileTransferPanel*>(window->window().panel(FileTransferPanel::Id));
        return panel ? panel->transferWidget() : nullptr;
    }
    void dispatchCarrying(int type, auto payload, int sender = 0) {
        ControllerEvent event(type, 0, 0, sender);
        event.carry(std::move(payload));
        jux().dispatch(event);
    }

    ScriptedPrompts prompts;
    std::unique_ptr<ProgramWindow> window;
};

TEST_F(ProgramWindowTest, ARenameReachesTheFileTransferRowsOfThatParticipantOnly) {
    for (int id : {12, 13}) {
        ParticipantInfo p = participant(id, "Bob"); // two people of one name
        p.canFileTransfer = true;
        joinParticipant(jux(), p);
    }
    FileTransferWidget* widget = transfers();
    ASSERT_TRUE(widget);
    ASSERT_EQ(2, widget->recipientsTree()->topLevelItemCount());
    widget->onSendTransferStarted(13);
    ASSERT_EQ(1, widget->transfersTree()->topLevelItemCount());

    ScreenNameMessage renamed;
    renamed.participantId = 13;
    renamed.name = QStringLiteral("Robert");
    dispatchCarrying(E::ScreenName, renamed, 13);
    EXPECT_EQ("\u200E\u202ABob\u202C\u200E", widget->recipientsTree()->topLevelItem(0)->text(0).toStdString());
    EXPECT_EQ("\u200E\u202ARobert\u202C\u200E", widget->recipientsTree()->topLevelItem(1)->text(0).toStdString());
    EXPECT_EQ("\u200E\u202ARobert\u202C\u200E", widget->transfersTree()->topLevelItem(0)->text(0).toStdString());
}

TEST_F(ProgramWindowTest, FilesDroppedOnTheViewerWindowJoinTheFileListOnce) {
    TempHome files;
    ASSERT_TRUE(writeBytes(files / "a.txt", "a"));
    ASSERT_TRUE(writeBytes(files / "b.txt", "b"));
    FileTransferWidget* widget = transfers();
    ASSERT_TRUE(widget);
    const int before = widget->filesTree()->topLevelItemCount();
    dispatchCarrying(E::FilesDropped, QStringList{files / "a.txt", files / "b.txt"});
    dispatchCarrying(E::FilesDropped, QStringList{files / "a.txt"}); // already listed
    EXPECT_EQ(before + 2, widget->filesTree()->topLevelItemCount());
    // The panel was not opened for it.
    EXPECT_FALSE(window->window().panel(FileTransferPanel::Id)->isOpen());
}

TEST_F(ProgramWindowTest, APreviewEventReachesTheApplicationSelection) {
    auto* panel = static_cast<ApplicationSelectionPanel*>(window->window().panel(ApplicationSelectionPanel::Id));
    ASSERT_TRUE(panel);
    dispatchCarrying(E::SelectionPreview, QImage(230, 140, QImage::Format_RGB32)); // no widget yet: nothing
    panel->createWidget(window->window().centralWidget());
    ApplicationSelectionWidget* widget = panel->selectionWidget();
    ASSERT_TRUE(widget);
    QImage picture(230, 150, QImage::Format_RGB32);
    picture.fill(Qt::red);
    dispatchCarrying(E::SelectionPreview, picture);
    EXPECT_EQ(150, widget->previewHeight());
    EXPECT_EQ(QSize(230, 150), widget->preview()->pixmap().size());
}

TEST_F(ProgramWindowTest, TheTrayOperationShowsThePreviewWindowForThePresenterUntilTheRoleEnds) {
    auto* preview = topLevel<BackMonitorDialog>();
    ASSERT_TRUE(preview);
    EXPECT_FALSE(preview->QWidget::isVisible());
    jux().toggleBackMonitor(); // not presenting
    EXPECT_FALSE(preview->QWidget::isVisible());

    becomePresenter(jux());
    jux().toggleBackMonitor();
    EXPECT_TRUE(preview->QWidget::isVisible());
    EXPECT_TRUE(jux().isBackMonitorVisible());
    EXPECT_TRUE(preview->isVisible()); // a curtain listener that takes previews
    jux().toggleBackMonitor();
    EXPECT_FALSE(preview->QWidget::isVisible());
    EXPECT_FALSE(preview->isVisible());

    // Becoming a viewer hides it, and so does the end of the session.
    jux().toggleBackMonitor();
    ASSERT_TRUE(preview->QWidget::isVisible());
    becomeViewer(jux());
    EXPECT_FALSE(preview->QWidget::isVisible());
    becomePresenter(jux());
    jux().toggleBackMonitor();
    ASSERT_TRUE(preview->QWidget::isVisible());
    jux().commands().clearSession(false, QString());
    EXPECT_FALSE(preview->QWidget::isVisible());

    // The tray's entry, the one a user has, goes the same way: shown, the window is a
    // curtain listener and the pictures the curtain hands on reach it.
    becomePresenter(jux());
    QAction* entry = nullptr;
    for (QAction* action : window->tray().presenterMenu()->actions())
        if (action->text() == QStringLiteral("Back Monitor"))
            entry = action;
    ASSERT_TRUE(entry);
    entry->trigger();
    ASSERT_TRUE(preview->QWidget::isVisible());
    EXPECT_TRUE(jux().isBackMonitorVisible());
    VideoFrame frame;
    frame.setSize(1024, 768);
    std::fill(frame.pixels.data, frame.pixels.data + 1024 * 768, 0xff3366cc);
    // What the presenter's frame filter hands on (on the GUI thread: straight to the listeners).
    dynamic_cast<ICurtain&>(jux().curtain()).previewFrame(frame);
    ASSERT_TRUE(waitUntil([&] {
        const QImage shown = preview->image();
        return !shown.isNull() && shown.pixel(5, 5) == qRgb(0x33, 0x66, 0xcc);
    })) << "the preview window did not get the picture";
    EXPECT_EQ(QSize(preview->width() - 2, preview->height() - 2), preview->image().size());
    entry->trigger();
    EXPECT_FALSE(preview->QWidget::isVisible());
    EXPECT_FALSE(jux().isBackMonitorVisible());
}

TEST_F(ProgramWindowTest, SignUpIsOfferedThroughTheFormWithItsQuitFlag) {
    auto* form = topLevel<AccountRegistrationDialog>();
    ASSERT_TRUE(form);
    ASSERT_TRUE(jux().isDefaultAccount());
    EXPECT_TRUE(jux().offerSignUp(true));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->quitAfter());
    EXPECT_TRUE(jux().offerSignUp(false)); // a later offer keeps the pending quit
    EXPECT_TRUE(form->quitAfter());
    form->setQuitAfter(false); // this process goes on
    form->hide();
}

TEST_F(ProgramWindowTest, ClosingTheMainWindowClosesTheLoungeWhichLeavesTheJoin) {
    auto* lounge = topLevel<WaitingLoungeDialog>();
    ASSERT_TRUE(lounge);
    std::vector<int> events;
    jux().setEventObserver([&events](const ControllerEvent& event) { events.push_back(event.type); });
    jux().dialogHooks().sessionReserved(QByteArray("<session><key>123456789</key></session>"));
    ASSERT_TRUE(lounge->isVisible());

    window->window().close();
    EXPECT_FALSE(lounge->isVisible());
    EXPECT_TRUE(
        waitUntil([&] { return std::find(events.begin(), events.end(), int(E::UserCancelledJoin)) != events.end(); }));
    // The window itself stays: outside a session it asks whether to exit.
    EXPECT_EQ(1u, prompts.open.size());

    // Without a lounge the close only asks.
    prompts.withdrawAll();
    events.clear();
    window->window().close();
    settle(std::chrono::milliseconds(200)); // no event marks a cancel that does not come
    EXPECT_TRUE(std::find(events.begin(), events.end(), int(E::UserCancelledJoin)) == events.end());
}

// Leaving brings a minimised main window back; the end of the session shows a hidden one, so
// that the questions and notices that follow have their window.
TEST_F(ProgramWindowTest, LeavingRestoresAMinimisedWindowAndTheSessionEndShowsAHiddenOne) {
    MainWindow& main = window->window();
    main.show();
    main.showMinimized();
    ASSERT_TRUE(waitUntil([&] { return main.isMinimized(); }));
    becomeViewer(jux());
    jux().commands().leaveSession();
    EXPECT_TRUE(waitUntil([&] { return !main.isMinimized(); }));
    EXPECT_TRUE(main.isVisible());

    main.hide();
    ControllerEvent ended(E::SessionEnded);
    jux().dispatch(ended);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(main.isMinimized());
    main.hide();
}

// When the presenter role moves, the session tool bar is rebuilt for the new role and stays
// open; a language change renews its tooltips and the viewer window's title.
TEST_F(ProgramWindowTest, TheToolBarFollowsTheRoleAndALanguageChangeRenewsItsTextsAndTheViewerTitle) {
    auto* bar = static_cast<SessionToolbarPanel*>(window->window().panel(SessionToolbarPanel::Id));
    ASSERT_TRUE(bar);
    auto tips = [bar] {
        QStringList out;
        if (bar->toolbarWidget())
            for (QAction* a : bar->toolbarWidget()->findChildren<QToolBar*>().value(0)->actions())
                out << a->toolTip();
        return out.join(QLatin1Char('|')).toStdString();
    };
    struct Step {
        bool presenter;
        int mode;
        const char* first;
    };
    for (Step step : {Step{true, 1, "Pause"}, Step{false, 2, "Zoom On"}, Step{true, 1, "Pause"}}) {
        SCOPED_TRACE(step.mode);
        if (step.presenter)
            becomePresenter(jux());
        else
            becomeViewer(jux());
        EXPECT_TRUE(bar->isOpen());
        EXPECT_EQ(step.mode, bar->mode());
        EXPECT_EQ(0u, tips().rfind(step.first, 0)) << tips();
    }

    // A language change: the tool bar's tooltips and a viewer's window title are written again.
    becomeViewer(jux());
    QAction* zoom = bar->toolbarWidget()->findAction(SessionToolbarPanel::Zoom);
    ASSERT_TRUE(zoom);
    zoom->setToolTip(QStringLiteral("stale"));
    // A stale title, written on the window itself (the controller lends it out only to read).
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top == &jux().viewerWindow())
            top->setWindowTitle(QStringLiteral("stale"));
    ASSERT_EQ(jux().viewerWindow().windowTitle(), QStringLiteral("stale"));
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(&window->window(), &change);
    EXPECT_TRUE(bar->isOpen());
    EXPECT_EQ(0u, tips().rfind("Zoom On", 0)) << tips();
    EXPECT_EQ(0u, jux().viewerWindow().windowTitle().toStdString().rfind("Velmio - ", 0))
        << jux().viewerWindow().windowTitle().toStdString();
}

// The participant list opens with a viewer's first screen (session mode 2), and for a viewer
// who becomes the presenter, then with the session's ID line.
TEST_F(ProgramWindowTest, TheParticipantListOpensForAViewerAndForANewPresenter) {
    auto* info = static_cast<SessionInformationPanel*>(window->window().panel(SessionInformationPanel::Id));
    ASSERT_TRUE(info);
    ASSERT_FALSE(info->isOpen());
    becomeViewer(jux());
    EXPECT_TRUE(info->isOpen());
    info->close(); // the viewer closes it

    becomePresenter(jux());
    EXPECT_TRUE(info->isOpen());
    ASSERT_TRUE(info->infoWidget());
    EXPECT_FALSE(info->infoWidget()->sessionIdLabel()->isHidden());
    EXPECT_FALSE(info->infoWidget()->sessionCaption()->isHidden());
}

// A relay announces participant after participant to a viewer: each join costs the panels
// and the tray the same whatever the number of participants already there (the participant
// records copied out of the controller for them). The boxes that list everybody follow once
// the joins are handled.
TEST_F(ProgramWindowTest, AJoinCostsTheSameWhateverTheNumberOfParticipants) {
    const JuxPanelCore& core = window->panelCore();
    auto* info = static_cast<SessionInformationPanel*>(window->window().panel(SessionInformationPanel::Id));
    becomeViewer(jux());
    joinParticipant(jux(), participant(1, "Pat", true));
    std::vector<long long> copied;
    for (int id = 100; id < 160; ++id) {
        const long long before = core.recordsCopied();
        joinParticipant(jux(), participant(id, "Viewer"));
        copied.push_back(core.recordsCopied() - before);
    }
    EXPECT_EQ(copied[10], copied.back());
    ASSERT_TRUE(info->infoWidget());
    EXPECT_EQ(61, info->infoWidget()->rowCount());
    EXPECT_TRUE(waitUntil([&] { return !info->infoWidget()->boxesStale(); }));
}

// This configuration has no start-session panel (6) and no scheduler panel (10): the
// look-ups give null and the controller's calls that name them change nothing.
TEST_F(ProgramWindowTest, PanelsSixAndTenAreNotInTheProgram) {
    EXPECT_EQ(nullptr, jux().panel(panelNumber(PanelId::StartSession)));
    EXPECT_EQ(nullptr, jux().panel(panelNumber(PanelId::Scheduler)));
    EXPECT_EQ(nullptr, window->window().panel(PanelId::StartSession));
    EXPECT_EQ(nullptr, window->window().panel(PanelId::Scheduler));
    const int panels = static_cast<int>(window->window().panels().size());
    XmlNode reply("xml");
    reply.addChild("err_code", "0");
    jux().workerAnswers().onReservationsReply(0, reply, 0);
    jux().workerAnswers().onReservationsFailed(1, reply, 0, 5);
    EXPECT_EQ(panels, static_cast<int>(window->window().panels().size()));
    for (Panel* panel : window->window().panels())
        EXPECT_FALSE(panel->isOpen()) << panel->id();
    EXPECT_TRUE(prompts.open.empty());
}

} // namespace
} // namespace velmio::test
