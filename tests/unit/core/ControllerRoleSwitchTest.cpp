// The controller's handlers of a presenter switch and of the session's end, down to what the
// session driver is asked to send: the role and the session mode move together, group chat
// opens for everybody under a new presenter, an accepted switch closes the whiteboard and
// hands the lock state over, a viewer answers a watch request, the session's end shows the
// main window and silences leaves until the next session, the tray's Join Session forgets
// only a presenter role, a participant's record follows its notices and renames, an
// organizer who started with start mode 1 or 2 asks the first newcomer that may present to
// take the role, the presenter brings newcomers its logo, and every request for remote
// control is answered across a switch.
#include "ControllerTestOptions.h"
#include "tests/support/ControllerParticipants.h"
#include "tests/support/ControllerRoles.h"
#include "tests/support/CoreDoubles.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/PosixListener.h"
#include "tests/support/ScriptedPresenterSession.h"

#include "app/core/controller/Jux.h"
#include "app/core/events/ControllerEvent.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/handlers/ParticipantEventHandlers.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/session/SessionState.h"
#include "app/core/settings/Settings.h"
#include "app/core/ui/IWhiteboardPanel.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/Profile.h"
#include "session/recorder/NullSessionRecorder.h"
#include "session/recorder/SessionRecorder.h"
#include "session/wire/SessionCodes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmio::test {
namespace {

namespace E = EventType;

// Every control message the driver is asked to send (offered to the recorder before it is
// queued; without a relay the queue drops it).
class SentMessages : public NullSessionRecorder {
public:
    bool recordControlData(const char* data, int length, int) override {
        std::lock_guard<std::mutex> lock(m_lock);
        m_sent.emplace_back(data, static_cast<size_t>(length));
        return true;
    }
    // The routed messages of that subtype, as "<subtype>><target>" (code 40, subtype, sender,
    // target, each id as decimal text ending in a zero).
    std::vector<std::string> routed(int subtype) {
        std::lock_guard<std::mutex> lock(m_lock);
        std::vector<std::string> out;
        for (const std::string& m : m_sent) {
            if (m.size() < 3 || m[0] != '\x28' || static_cast<uint8_t>(m[1]) != subtype)
                continue;
            const size_t sender = m.find('\0', 2);
            const size_t target = m.find('\0', sender + 1);
            out.push_back(std::to_string(subtype) + ">" + m.substr(sender + 1, target - sender - 1));
        }
        return out;
    }
    // The payloads of the routed messages of that subtype to that target.
    std::vector<std::string> payloads(int subtype, int target) {
        std::lock_guard<std::mutex> lock(m_lock);
        std::vector<std::string> out;
        const std::string to = std::to_string(target);
        for (const std::string& m : m_sent) {
            if (m.size() < 3 || m[0] != '\x28' || static_cast<uint8_t>(m[1]) != subtype)
                continue;
            const size_t sender = m.find('\0', 2);
            const size_t targetEnd = m.find('\0', sender + 1);
            if (m.substr(sender + 1, targetEnd - sender - 1) == to)
                out.push_back(m.substr(targetEnd + 2)); // after the zero that ends the targets
        }
        return out;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_sent.clear();
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_sent;
};

// The session's recorder, which the engines offer each message they send first: keeps the
// participants the presenter engine told that their request for remote control is refused.
class RefusalsHeard : public SessionRecorder {
public:
    bool recordControlData(const char* data, int length, int value) override {
        if (length > 1 && static_cast<uint8_t>(data[0]) == ControlCode::REMOTE_CONTROL_DENIED) {
            std::lock_guard<std::mutex> lock(m_lock);
            m_refused.push_back(std::atoi(std::string(data + 1, static_cast<size_t>(length - 1)).c_str()));
        }
        return SessionRecorder::recordControlData(data, length, value);
    }
    std::vector<int> take() {
        std::lock_guard<std::mutex> lock(m_lock);
        return std::exchange(m_refused, {});
    }

private:
    std::mutex m_lock;
    std::vector<int> m_refused;
};

class WindowUi : public RecordingUi {
public:
    void groupChatChanged(bool allowed) override { add(allowed ? "group chat on" : "group chat off"); }
    void showHiddenMainWindow() override { add("show window"); }
    void restoreMinimizedMainWindow() override { add("restore window"); }
    void participantRenamed(int id, const QString& name) override {
        add("renamed " + std::to_string(id) + " " + name.toStdString());
    }
};

class SwitchPanel : public IWhiteboardPanel {
public:
    bool onGrant(int) override { return true; }
    bool onRevoke(int) override { return true; }
    bool onWhiteboardData(int, const WhiteboardShapeMessage&) override { return true; }
    bool onPointerAck(int) override { return true; }
    void clearDrawingRight() override { calls.push_back("clear"); }
    void closeForPresenterSwitch() override { calls.push_back("close"); }
    std::vector<std::string> calls;
};

class ControllerRoleSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        controller = std::make_unique<TestController>(fakeDesktopOptionsIn(home));
        jux = &controller->jux;
        jux->setPrompts(&prompts);
        jux->setUi(&ui);
        jux->setUpEngines();
        jux->recordMessagesTo(&sent);
        jux->setWhiteboardPanelLookup([this]() -> IWhiteboardPanel* { return &panel; });
        // The presenter Pat (1) and the viewer Ann (2); this client's own id is 0 (no relay).
        for (auto [id, name, presenter] : {std::tuple{1, "Pat", true}, {2, "Ann", false}})
            joinParticipant(*jux, participant(id, name, presenter));
    }
    void TearDown() override {
        jux->setWhiteboardPanelLookup(nullptr);
        jux->recordMessagesTo(nullptr);
        controller.reset();
    }
    void handle(int type, int64_t a = 0, int64_t b = 0) {
        ControllerEvent event(type, a, b);
        jux->dispatch(event);
    }
    // A company logo of 4 x 2 pixels in the settings (a presenter sends it to newcomers).
    bool setCompanyLogo() {
        const QString file = home / QStringLiteral("logo.png");
        QImage logo(4, 2, QImage::Format_ARGB32);
        logo.fill(qRgb(1, 2, 3));
        if (!logo.save(file, "PNG"))
            return false;
        controller->config.set(Settings::PFN_COMPANY_LOGO, file);
        return true;
    }

    TempHome home;
    ScriptedPrompts prompts;
    WindowUi ui;
    SentMessages sent;
    SwitchPanel panel;
    std::unique_ptr<TestController> controller;
    Jux* jux = nullptr;
};

// Each side of a switch: the role and the session mode move together, and group chat is
// open again, told to everybody by the new presenter.
TEST_F(ControllerRoleSwitchTest, TheSessionModeFollowsTheRoleAndGroupChatOpens) {
    struct Case {
        const char* name;
        int event;
        int64_t a;
        bool presenter;
        int mode;
        std::vector<std::string> groupChatSent;
    };
    const Case cases[] = {
        {"this viewer becomes the presenter", E::PresenterRoleGiven, 0, true, 1, {"62>1", "62>2"}},
        {"this presenter becomes a viewer", E::PresenterRoleTakenFromMe, 1, false, 2, {}},
        {"and the presenter again", E::PresenterRoleGiven, 0, true, 1, {"62>1", "62>2"}},
    };
    becomeViewer(*jux);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jux->participantCommands().allowGroupChat(false); // restricted by the former presenter
        sent.clear();
        handle(c.event, c.a);
        EXPECT_EQ(c.presenter, jux->isPresenter());
        EXPECT_EQ(!c.presenter, jux->isViewer());
        EXPECT_EQ(c.mode, jux->sessionMode());
        EXPECT_TRUE(jux->groupChatAllowed());
        EXPECT_EQ("group chat on", ui.lines().back());
        EXPECT_EQ(c.groupChatSent, sent.routed(ModuleSubtype::GROUP_CHAT_ALLOWED));
    }
}

// The presenter's side of an accepted switch: the whiteboard closes, group chat opens and the
// target learns whether the session is locked.
TEST_F(ControllerRoleSwitchTest, AnAcceptedSwitchClosesTheWhiteboardAndHandsTheLockOver) {
    becomePresenter(*jux);
    jux->participantCommands().allowGroupChat(false);
    jux->commands().requestPresenterSwitch(2);
    handle(E::BecomePresenterAccepted);
    EXPECT_EQ(std::vector<std::string>{"close"}, panel.calls);
    EXPECT_TRUE(jux->groupChatAllowed());
    EXPECT_EQ(std::vector<std::string>{"78>2"}, sent.routed(ModuleSubtype::SESSION_NOT_LOCKED));
}

// The viewer holding control leaves: the engine has ended its control and says so just
// before the session tells of the departure. Everybody hears once that control stopped.
TEST_F(ControllerRoleSwitchTest, TheHolderOfControlLeavingIsToldOfOnce) {
    becomePresenter(*jux);
    jux->commands().grantRemoteControl(2);
    ASSERT_NE(nullptr, jux->participantList().remoteController());
    sent.clear();
    handle(E::RemoteControlStopped);
    handle(E::ViewerLeft, 1, 2);
    const std::vector<std::string> lines = ui.lines();
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), "notice Remote keyboard and mouse control disabled."));
    EXPECT_EQ(nullptr, jux->participantList().remoteController());
    EXPECT_EQ((std::vector<std::string>{"68>1", "68>2"}), sent.routed(ModuleSubtype::REMOTE_CONTROL_STATE));
}

// A viewer that has accepted no switch answers a watch request of the presenter with 4;
// other subtypes get no answer, and a request from anybody else is dropped by the dispatch.
TEST(ControllerWatchRequest, AViewerAnswersThePresentersWatchRequest) {
    ScriptedPresenterSession session;
    TempHome home;
    ASSERT_TRUE(session.configure(home));
    ScriptedPrompts prompts;
    RecordingUi ui;
    SentMessages sent;
    TestController t(fakeDesktopOptionsIn(home));
    Jux& jux = t.jux;
    jux.setPrompts(&prompts);
    jux.setUi(&ui);
    ASSERT_TRUE(session.join(jux)); // a viewer from here on
    jux.recordMessagesTo(&sent);
    const int presenter = session.presenterId();
    const std::pair<int, int> requests[] = {{ModuleSubtype::WATCH_REQUEST, presenter},
                                            {ModuleSubtype::WATCH_AND_CONTROL_REQUEST, presenter},
                                            {5, presenter},
                                            {ModuleSubtype::WATCH_REQUEST, 7}};
    for (const auto& [subtype, sender] : requests) {
        ControllerEvent request(E::WatchAnswer, subtype, sender, sender);
        jux.dispatch(request);
    }
    const std::string answer = "4>" + std::to_string(presenter);
    EXPECT_EQ((std::vector<std::string>{answer, answer}), sent.routed(ModuleSubtype::WATCH_ACCEPTED));
    EXPECT_TRUE(sent.routed(ModuleSubtype::WATCH_ALREADY_CONFIRMED).empty());
    jux.recordMessagesTo(nullptr);
}

// The presenter sends its company logo to each newcomer, once: not again when a reconnected
// participant's notice comes a second time, and not at all while this client views.
TEST_F(ControllerRoleSwitchTest, ThePresenterSendsItsLogoToEachNewcomerOnce) {
    ASSERT_TRUE(setCompanyLogo());
    ASSERT_FALSE(jux->sessionDriver().isOrganizer());
    becomePresenter(*jux);
    joinParticipant(*jux, participant(4, "Cy"));
    joinParticipant(*jux, participant(4, "Cy")); // the notice again, after a reconnect
    EXPECT_EQ(std::vector<std::string>{"76>4"}, sent.routed(ModuleSubtype::COMPANY_LOGO));
    sent.clear();
    becomeViewer(*jux);
    joinParticipant(*jux, participant(5, "Dee"));
    EXPECT_TRUE(sent.routed(ModuleSubtype::COMPANY_LOGO).empty());
}

// A newcomer that finds the participant list full is not kept and costs nothing more: no
// record, nothing for the panels or the tray, nothing sent to it (a presenter sends each
// newcomer its logo).
TEST_F(ControllerRoleSwitchTest, ANewcomerBeyondTheListsBoundIsDroppedAndSentNothing) {
    ASSERT_TRUE(setCompanyLogo());
    becomePresenter(*jux);
    for (int id = 3; jux->participantList().count() < ParticipantList::kMaxParticipants; ++id)
        joinParticipant(*jux, participant(id, "Guest"));
    EXPECT_FALSE(sent.routed(ModuleSubtype::COMPANY_LOGO).empty());
    sent.clear();
    const size_t notices = ui.lines().size();
    joinParticipant(*jux, participant(99999, "Late"));
    EXPECT_EQ(ParticipantList::kMaxParticipants, jux->participantList().count());
    EXPECT_EQ(nullptr, jux->participantList().find(99999));
    EXPECT_TRUE(sent.routed(ModuleSubtype::COMPANY_LOGO).empty());
    EXPECT_EQ(notices, ui.lines().size());
}

// The list is full when a real newcomer joins; then the roles go to newcomers it turned
// away. Each is let in with its name, in place of the latest participant that holds no
// role: the presenter's name is in the list and the viewer window's title, the organizer
// is named too, and the list stays at its bound.
TEST_F(ControllerRoleSwitchTest, ARoleGoesToANewcomerTheFullListTurnedAway) {
    becomeViewer(*jux);
    for (int id = 3; jux->participantList().count() < ParticipantList::kMaxParticipants; ++id)
        joinParticipant(*jux, participant(id, "Guest"));
    joinParticipant(*jux, participant(99999, "Late"));
    joinParticipant(*jux, participant(99998, "Later"));
    const ParticipantList& list = jux->participantList();
    ASSERT_EQ(nullptr, list.find(99999));
    const int lastGuest = list.at(list.count() - 1)->id;

    announcePresenter(*jux, 99999);
    ASSERT_NE(nullptr, list.presenter());
    EXPECT_EQ(99999, list.presenter()->id);
    EXPECT_EQ(QStringLiteral("Late"), list.presenter()->name);
    EXPECT_TRUE(jux->viewerWindow().windowTitle().contains(QStringLiteral("Late")));
    EXPECT_EQ(nullptr, list.find(lastGuest)) << "the latest participant without a role makes room";

    ControllerEvent organizer(E::OrganizerInfo, 0, 99998);
    jux->dispatch(organizer);
    const ParticipantInfo* named = list.find(99998);
    ASSERT_NE(nullptr, named);
    EXPECT_TRUE(named->isOrganizer);
    EXPECT_EQ(QStringLiteral("Later"), named->name);
    EXPECT_EQ(ParticipantList::kMaxParticipants, list.count());
}

// Two viewers ask this presenter for remote control: the user is asked about each in turn.
// The presenter role goes while a question is open: the question is withdrawn and each
// requester hears a refusal; presenting again, a new request is asked at once. A requester
// who leaves takes its question (or its place in the queue) along.
TEST(ControllerRemoteControlRequests, EveryRequestIsAnsweredAcrossASwitch) {
    ScriptedPresenterSession session;
    TempHome home;
    ASSERT_TRUE(session.configure(home));
    ScriptedPrompts prompts;
    RecordingUi ui;
    RefusalsHeard refusals;
    Jux::Options options = fakeDesktopOptionsIn(home);
    options.recorder = &refusals;
    TestController t(std::move(options));
    Jux& jux = t.jux;
    jux.setPrompts(&prompts);
    jux.setUi(&ui);
    ASSERT_TRUE(session.join(jux));
    becomeViewer(jux);
    for (auto [id, name] : {std::pair{2, "Ann"}, {3, "Bob"}})
        joinParticipant(jux, participant(id, name));
    auto handle = [&jux](int type, int64_t a = 0) {
        ControllerEvent event(type, a, 0);
        jux.dispatch(event);
    };
    auto asked = [&prompts]() -> std::vector<std::string> {
        std::vector<std::string> names;
        for (const auto& [ticket, question] : prompts.open)
            if (question.kind == IPrompts::RemoteControl)
                names.push_back(question.text.toStdString());
        return names;
    };
    handle(E::PresenterRoleGiven);
    ASSERT_TRUE(jux.isPresenter());

    handle(E::RemoteControlRequested, 2);
    handle(E::RemoteControlRequested, 3);
    handle(E::RemoteControlRequested, 3); // asking twice waits for the one answer
    EXPECT_EQ(std::vector<std::string>{"Ann"}, asked());
    ASSERT_TRUE(prompts.answer(IPrompts::RemoteControl, false));
    EXPECT_EQ(std::vector<int>{2}, refusals.take());
    EXPECT_EQ(std::vector<std::string>{"Bob"}, asked()) << "the second requester is asked in turn";

    // Ann asks again while Bob's question is open; then Ann is asked to present and accepts.
    handle(E::RemoteControlRequested, 2);
    EXPECT_TRUE(refusals.take().empty());
    jux.commands().requestPresenterSwitch(2);
    handle(E::BecomePresenterAccepted);
    EXPECT_TRUE(asked().empty()) << "the question outlived the presenter role";
    EXPECT_EQ((std::vector<int>{3, 2}), refusals.take());
    handle(E::PresenterRoleTakenFromMe, 1);
    EXPECT_FALSE(jux.isPresenter());

    // Presenting again: requests are asked as before.
    handle(E::PresenterRoleGiven);
    ASSERT_TRUE(jux.isPresenter());
    handle(E::RemoteControlRequested, 3);
    EXPECT_EQ(std::vector<std::string>{"Bob"}, asked());
    EXPECT_TRUE(refusals.take().empty());

    // Ann waits behind Bob; Bob leaves while asked: his question goes and Ann is asked.
    handle(E::RemoteControlRequested, 2);
    auto leaves = [&jux](int id) {
        ControllerEvent left(E::ViewerLeft, 1, id);
        jux.dispatch(left);
    };
    leaves(3);
    EXPECT_EQ(std::vector<std::string>{"Ann"}, asked()) << "the question about Bob outlived him";
    leaves(2);
    EXPECT_TRUE(asked().empty());
    EXPECT_TRUE(refusals.take().empty()) << "nobody is left to hear a refusal";
    // A waiting requester who leaves is not asked about later.
    for (auto [id, name] : {std::pair{5, "Dee"}, {6, "Eve"}})
        joinParticipant(jux, participant(id, name));
    handle(E::RemoteControlRequested, 5);
    handle(E::RemoteControlRequested, 6);
    leaves(6);
    ASSERT_TRUE(prompts.answer(IPrompts::RemoteControl, false));
    EXPECT_TRUE(asked().empty()) << "Eve left before her turn";
    EXPECT_EQ(std::vector<int>{5}, refusals.take());
}

// The session's end: its status text, and a hidden main window shown again.
TEST_F(ControllerRoleSwitchTest, TheSessionsEndShowsTheMainWindow) {
    handle(E::SessionEnded);
    EXPECT_EQ("Session ended.", jux->statusText().toStdString());
    EXPECT_TRUE(ui.has("show window"));
}

// Once the organizer ended the session, nobody's leaving is told (the end is); the next start
// or join resets that with the rest of the session.
TEST_F(ControllerRoleSwitchTest, AfterTheSessionsEndLeavesAreToldOnlyInTheNextSession) {
    handle(E::SessionEnded);
    handle(E::ViewerLeft, 1, 2);
    EXPECT_FALSE(jux->participantList().find(2));
    EXPECT_FALSE(ui.has("notice \u200E\u202AAnn\u202C\u200E\nhas left the session."));

    jux->commands().startSession("111222333", QString(), QString(), true); // no profile: the reset only
    EXPECT_EQ(0, jux->participantList().count());
    EXPECT_TRUE(jux->statusText().isEmpty());
    joinParticipant(*jux, participant(3, "Bob"));
    handle(E::ViewerLeft, 1, 3);
    EXPECT_TRUE(ui.has("notice \u200E\u202ABob\u202C\u200E\nhas left the session."));
}

// The tray's Join Session forgets a presenter role (of a session that is not running); a
// viewer's role stays.
TEST_F(ControllerRoleSwitchTest, JoinSessionFromTheTrayForgetsOnlyAPresenterRole) {
    becomePresenter(*jux);
    jux->commands().forgetPresenterRole();
    EXPECT_FALSE(jux->isPresenter());
    EXPECT_FALSE(jux->isViewer());
    becomeViewer(*jux);
    jux->commands().forgetPresenterRole();
    EXPECT_FALSE(jux->isPresenter());
    EXPECT_TRUE(jux->isViewer());
}

// The controller lends the session's state and the participant list out read only: their
// owners (the session's life, the participant family) alone change them.
static_assert(std::is_same_v<decltype(std::declval<const Jux&>().state()), const SessionState&>);
static_assert(std::is_same_v<decltype(std::declval<const Jux&>().participantList()), const ParticipantList&>);

// A participant's record follows the relay's notices and the user's renames: connected goes
// off and on, a second join notice keeps the place and the presenter flag and takes the new
// name, a rename reaches the list, the panels and every participant, and leaving removes it.
TEST_F(ControllerRoleSwitchTest, AParticipantsRecordFollowsItsNoticesAndRenames) {
    const ParticipantList& list = jux->participantList();
    handle(E::ParticipantFlagOff, 0, 2);
    EXPECT_FALSE(list.find(2)->connected);
    ControllerEvent on(E::ParticipantFlagOn);
    on.carry(participant(2, "Ann"));
    jux->dispatch(on);
    EXPECT_TRUE(list.find(2)->connected);

    joinParticipant(*jux, participant(1, "Patricia")); // Pat's notice again, after a reconnect
    int index = -1;
    ASSERT_TRUE(list.find(1, &index));
    EXPECT_EQ(0, index);
    EXPECT_EQ("Patricia", list.find(1)->name.toStdString());
    EXPECT_TRUE(list.find(1)->isPresenter);
    EXPECT_TRUE(list.find(1)->rejoined);
    EXPECT_EQ(2, list.count());

    jux->participantCommands().renameParticipant(2, QStringLiteral("Anne"));
    EXPECT_EQ("Anne", list.find(2)->name.toStdString());
    EXPECT_TRUE(ui.has("renamed 2 Anne"));
    EXPECT_EQ((std::vector<std::string>{"66>1", "66>2"}), sent.routed(ModuleSubtype::SCREEN_NAME));

    handle(E::ViewerLeft, 1, 2);
    EXPECT_FALSE(list.find(2));
    EXPECT_EQ(1, list.count());
    EXPECT_TRUE(ui.has("notice \u200E\u202AAnne\u202C\u200E\nhas left the session."));
}

// An organizer who started with start mode 1 or 2 hands the presenter role to the first
// newcomer that may present (with remote control in mode 2), and to nobody else; start mode 0
// asks nobody.
TEST(ControllerAutomaticHandOver, TheFirstNewcomerThatMayPresentIsAskedOnce) {
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        TempHome home;
        // A web service that takes the connection and never answers: the start stays under
        // way, with this client as the organizer.
        int port = 0;
        const int silent = openLoopbackListener(&port);
        ASSERT_TRUE(QDir().mkpath(home / "data"));
        ASSERT_TRUE(writeBytes(
            home / "data/config.ini",
            QStringLiteral("[General]\nAddressOfWebDb=http://127.0.0.1:%1/db/getServer.aspx\n").arg(port).toUtf8()));
        ScriptedPrompts prompts;
        RecordingUi ui;
        SentMessages sent;
        {
            TestController t(fakeDesktopOptionsIn(home));
            Jux& jux = t.jux;
            jux.setPrompts(&prompts);
            jux.setUi(&ui);
            jux.setUpEngines();
            jux.recordMessagesTo(&sent);
            auto* profile = new Profile();
            profile->setStandard(true);
            profile->setId(0);
            profile->setInitialViewingDirection(mode);
            t.config.setProfiles({profile});
            jux.commands().startSession("111222333", QString(), QString(), true);
            ASSERT_TRUE(jux.sessionDriver().isOrganizer());

            struct Newcomer {
                int id;
                const char* name;
                bool mayPresent;
            };
            for (Newcomer n : {Newcomer{12, "Bob", false}, Newcomer{13, "Cy", true}, Newcomer{14, "Dee", true}}) {
                ParticipantInfo info(n.id, QString::fromLatin1(n.name));
                info.canPresenter = n.mayPresent;
                ControllerEvent joined(EventType::ViewerJoined, 0, 0);
                joined.carry(info);
                jux.dispatch(joined);
            }
            const std::vector<std::string> asked = sent.routed(RoutedSubtype::BECOME_PRESENTER_REQUEST);
            if (mode == 0) {
                EXPECT_TRUE(asked.empty());
            } else {
                EXPECT_EQ(std::vector<std::string>{"226>13"}, asked);
                const std::vector<std::string> request = sent.payloads(RoutedSubtype::BECOME_PRESENTER_REQUEST, 13);
                ASSERT_EQ(1u, request.size());
                EXPECT_NE(std::string::npos,
                          request[0].find(mode == 2 ? "remote_control=\"yes\"" : "remote_control=\"no\""))
                    << request[0];
            }
            jux.recordMessagesTo(nullptr);
        }
        ::close(silent);
    }
}

} // namespace
} // namespace velmio::test
