// The tray's remote-control entries over the real controller, down to the bytes the session
// driver queues: a grant to a second viewer stops the first holder and starts the second for
// every participant ('D'), choosing the holder takes control back, and an organizer who is
// not presenting asks the presenter with an empty 'C'. Lock and pause chosen in the tray
// show on the session tool bar; entries whose panel the program lacks are not offered.

#include "ProgramTestApplication.h"

#include "tests/support/ControllerParticipants.h"
#include "tests/support/ControllerRoles.h"
#include "tests/support/CoreDoubles.h"
#include "tests/support/QtTestSupport.h"

#include "app/core/controller/Application.h"
#include "app/core/controller/Jux.h"
#include "app/core/events/ControllerEvent.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/handlers/ParticipantEventHandlers.h"
#include "app/core/handlers/RemoteControlEventHandlers.h"
#include "app/core/session/ParticipantList.h"
#include "app/main/ProgramWindow.h"
#include "app/panels/ParticipantMenus.h"
#include "app/panels/SessionInformationPanel.h"
#include "app/panels/SessionInformationWidget.h"
#include "app/panels/SessionToolbarPanel.h"
#include "app/panels/SessionToolbarWidget.h"
#include "app/tray/JUXTray.h"
#include "app/tray/PopupFrame.h"
#include "app/tray/TrayManager.h"
#include "app/widgets/QCustomComboBox.h"
#include "foundation/text/ForeignText.h"
#include "session/recorder/NullSessionRecorder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolBar>

#include <mutex>
#include <string>
#include <vector>

namespace velmio::test {
namespace {

// Keeps every control message the driver is asked to send (it offers each to the recorder
// before queuing it; without a relay the queue drops them).
class SentMessages : public NullSessionRecorder {
public:
    bool recordControlData(const char* data, int length, int) override {
        std::lock_guard<std::mutex> lock(m_lock);
        m_sent.emplace_back(data, static_cast<size_t>(length));
        return true;
    }
    std::vector<std::string> take() {
        std::lock_guard<std::mutex> lock(m_lock);
        return std::exchange(m_sent, {});
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_sent;
};

// A routed message as it leaves: code 40, the subtype, the sender and each target as
// decimal text ending in a zero, a zero after the targets, then the payload.
std::string routed(char subtype, int sender, int target, const std::string& payload) {
    std::string out{'\x28', subtype};
    out += std::to_string(sender) + '\0' + std::to_string(target) + '\0' + '\0';
    return out + payload;
}

// Wide text: UTF-16 little-endian units and a 16-bit zero.
std::string wide(const std::string& ascii) {
    std::string out;
    for (char c : ascii)
        out += std::string{c, '\0'};
    return out + std::string(2, '\0');
}

std::string hex(const std::vector<std::string>& messages) {
    std::string out;
    static const char digits[] = "0123456789abcdef";
    for (const std::string& m : messages) {
        for (unsigned char c : m)
            out += std::string{digits[c >> 4], digits[c & 15]};
        out += '\n';
    }
    return out;
}

class ProgramTrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = std::make_unique<ProgramWindow>(programApplication(), nullptr);
        jux().setPrompts(&prompts);
        jux().recordMessagesTo(&sent);
        // This presenter Pat (1) and the viewers Ann (2) and Bob (3). Without a relay the driver
        // knows no own id: the sender field reads 0.
        for (auto [id, name, presenter] : {std::tuple{1, "Pat", true}, {2, "Ann", false}, {3, "Bob", false}}) {
            ParticipantInfo p = participant(id, name, presenter);
            p.canRemoteControl = true;
            joinParticipant(jux(), p);
        }
    }
    void TearDown() override {
        jux().recordMessagesTo(nullptr);
        if (const int holder = jux().presenterEngine().remoteController()) {
            if (!jux().isPresenter())
                becomePresenter(jux()); // the presenter takes control back
            jux().commands().stopRemoteControl(holder);
        }
        leaveRoles(jux());
        prompts.withdrawAll();
        jux().setPrompts(nullptr);
        window.reset();
    }
    Jux& jux() { return programApplication().controller(); }
    // Chooses the participant's entry in a give-control menu freshly filled, as the tray's is.
    void chooseGiveControl(int id) {
        QMenu menu;
        participantMenus().fillRemoteControlMenu(menu);
        for (QAction* a : menu.actions())
            if (a->property(ParticipantMenus::IdProperty).toInt() == id && a->isEnabled()) {
                a->trigger();
                return;
            }
        ADD_FAILURE() << "no enabled entry for " << id;
    }
    ParticipantMenus& participantMenus() {
        auto* info = static_cast<SessionInformationPanel*>(window->window().panel(SessionInformationPanel::Id));
        return info->participantMenus();
    }
    bool holds(int id) { return jux().participantList().find(id)->hasRemoteControl; }
    // The newest notice (those before it may still stand above it).
    std::string lastNotice() const { return window->tray().popup().latestNotice().toStdString(); }

    ScriptedPrompts prompts;
    SentMessages sent;
    std::unique_ptr<ProgramWindow> window;
};

TEST_F(ProgramTrayTest, GrantingASecondViewerStopsTheFirstForEveryoneThenStartsTheSecond) {
    becomePresenter(jux());
    sent.take(); // what the new presenter tells everybody
    window->tray().startRemoteControl(2);
    EXPECT_EQ(hex({routed('D', 0, 1, wide("2;start;w")), routed('D', 0, 2, wide("2;start;w")),
                   routed('D', 0, 3, wide("2;start;w"))}),
              hex(sent.take()));
    EXPECT_EQ(2, jux().presenterEngine().remoteController());

    chooseGiveControl(3);
    EXPECT_EQ(hex({routed('D', 0, 1, wide("2;stop;w")), routed('D', 0, 2, wide("2;stop;w")),
                   routed('D', 0, 3, wide("2;stop;w")), routed('D', 0, 1, wide("3;start;w")),
                   routed('D', 0, 2, wide("3;start;w")), routed('D', 0, 3, wide("3;start;w"))}),
              hex(sent.take()));
    EXPECT_FALSE(holds(2));
    EXPECT_TRUE(holds(3));
    EXPECT_EQ(3, jux().presenterEngine().remoteController());
    EXPECT_EQ((ForeignText::embedded(QStringLiteral("Bob")) +
               "\nhas remote control.\nPress Ctrl + F12 to regain keyboard and mouse control.")
                  .toStdString(),
              lastNotice());

    // The holder's entry takes control back.
    chooseGiveControl(3);
    EXPECT_EQ(hex({routed('D', 0, 1, wide("3;stop;w")), routed('D', 0, 2, wide("3;stop;w")),
                   routed('D', 0, 3, wide("3;stop;w"))}),
              hex(sent.take()));
    EXPECT_FALSE(holds(3));
    EXPECT_EQ(0, jux().presenterEngine().remoteController());
    EXPECT_EQ("Remote keyboard and mouse control disabled.", lastNotice());
}

TEST_F(ProgramTrayTest, TheRequestOfAnOrganizerWhoIsNotPresentingIsAnEmptyC) {
    becomeViewer(jux());
    jux().commands().requestRemoteControl();
    EXPECT_EQ(hex({routed('C', 0, 1, "")}), hex(sent.take()));
    // No presenter in the list: nothing goes.
    announcePresenter(jux(), 99);
    jux().commands().requestRemoteControl();
    EXPECT_TRUE(sent.take().empty());
}

TEST_F(ProgramTrayTest, TheSessionToolBarFollowsLockAndPauseChosenInTheTray) {
    becomePresenter(jux());
    auto* bar = static_cast<SessionToolbarPanel*>(window->window().panel(SessionToolbarPanel::Id));
    ASSERT_TRUE(bar && bar->toolbarWidget());
    auto tip = [bar](int number) {
        QAction* a = bar->toolbarWidget()->findAction(number);
        return a ? a->toolTip().toStdString() : std::string("(none)");
    };
    EXPECT_EQ("Lock", tip(SessionToolbarPanel::Lock));
    EXPECT_EQ("Pause", tip(SessionToolbarPanel::Pause));
    // Changes that come together reach the panels together, within a refresh's interval.
    window->tray().onMenuLockSession();
    window->tray().onMenuPauseSession();
    EXPECT_TRUE(waitUntil([&] { return tip(SessionToolbarPanel::Lock) == "Unlock"; }));
    EXPECT_TRUE(waitUntil([&] { return tip(SessionToolbarPanel::Pause) == "Continue"; }));
    window->tray().onMenuLockSession();
    window->tray().onMenuPauseSession();
    EXPECT_TRUE(waitUntil([&] { return tip(SessionToolbarPanel::Lock) == "Lock"; }));
    EXPECT_TRUE(waitUntil([&] { return tip(SessionToolbarPanel::Pause) == "Pause"; }));
}

TEST_F(ProgramTrayTest, WhileAPresenterIsAwaitedTheControlBarStaysOff) {
    QToolBar* bar = window->window().toolbar();
    ASSERT_TRUE(bar);
    auto enabled = [bar] {
        int on = 0;
        for (QAction* a : bar->actions())
            on += a->isEnabled() ? 1 : 0;
        return on;
    };
    ASSERT_GT(enabled(), 0);
    jux().ui().awaitingPresenterChanged(true);
    EXPECT_EQ(0, enabled());
    // A rebuilt bar and a busy popup coming and going leave it off.
    jux().ui().sessionStateChanged();
    window->busyPopup().beginBusy(QStringLiteral("Please wait"));
    QApplication::processEvents();
    window->busyPopup().endBusy();
    QApplication::processEvents();
    EXPECT_EQ(0, enabled());
    jux().ui().awaitingPresenterChanged(false);
    EXPECT_EQ(static_cast<int>(bar->actions().size()), enabled());
}

// The program builds no account-information and no scheduler panel: their entries would act
// on nothing, so neither the idle menu nor the presenter's offers them.
TEST_F(ProgramTrayTest, EntriesWhosePanelTheProgramLacksAreNotOffered) {
    auto shown = [](const QMenu* menu) {
        QStringList out;
        for (const QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator())
                out << a->text();
        return out.join(u'|').toStdString();
    };
    ASSERT_FALSE(jux().isPresenter() || jux().isViewer());
    window->tray().customizeMenu();
    EXPECT_EQ("Panel|Join Session|Settings|Exit", shown(window->tray().idleMenu()));
    becomePresenter(jux());
    window->tray().customizeMenu();
    const std::string presenter = shown(window->tray().presenterMenu());
    EXPECT_EQ(std::string::npos, presenter.find("Scheduler")) << presenter;
    EXPECT_NE(std::string::npos, presenter.find("End Session")) << presenter;
}

TEST_F(ProgramTrayTest, TheParticipantListFollowsTheTrayTickAndTheSwitchOutcome) {
    becomePresenter(jux());
    auto* info = static_cast<SessionInformationPanel*>(window->window().panel(SessionInformationPanel::Id));
    info->createWidget(window->window().centralWidget());
    SessionInformationWidget* widget = info->infoWidget();
    ASSERT_TRUE(widget);
    // The time left from the tray's second tick.
    emit window->tray().trayIcon()->checkExpiredTime(125);
    EXPECT_FALSE(widget->timeLeftLabel()->isHidden());
    EXPECT_EQ("00:02:05", widget->timeLeftLabel()->text().toStdString());

    // A declined switch names the presenter again; the end of a session empties the box.
    widget->switchPresenterBox()->setText(QStringLiteral("Ann"));
    jux().commands().requestPresenterSwitch(2);
    ControllerEvent declined(EventType::BecomePresenterDeclined);
    jux().dispatch(declined);
    EXPECT_EQ(ForeignText::embedded("Pat"), widget->switchPresenterBox()->shownText());
    jux().commands().clearSession(false, QString());
    EXPECT_EQ("", widget->switchPresenterBox()->shownText().toStdString());
}

} // namespace
} // namespace velmio::test
