// The controller's handlers of a presenter switch and of the session's end, down to what the
// session driver is asked to send: the role and the session mode move together, group chat
// opens for everybody under a new presenter, an accepted switch closes the whiteboard and
// hands the lock state over, a viewer answers a watch request, and the session's end shows
// the main window.
#include "ControllerTestOptions.h"
#include "CoreDoubles.h"
#include "CoreTestSupport.h"

#include "app/core/ControllerEvent.h"
#include "app/core/ControllerEventType.h"
#include "app/core/IWhiteboardPanel.h"
#include "app/core/Jux.h"
#include "app/core/ModuleSubtype.h"
#include "app/core/ParticipantEventHandlers.h"
#include "app/core/ParticipantList.h"
#include "session/recorder/NullSessionRecorder.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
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
    void clear() {
        std::lock_guard<std::mutex> lock(m_lock);
        m_sent.clear();
    }

private:
    std::mutex m_lock;
    std::vector<std::string> m_sent;
};

class WindowUi : public RecordingUi {
public:
    void groupChatChanged(bool allowed) override { add(allowed ? "group chat on" : "group chat off"); }
    void showHiddenMainWindow() override { add("show window"); }
    void restoreMinimizedMainWindow() override { add("restore window"); }
};

class SwitchPanel : public IWhiteboardPanel {
public:
    bool onGrant(int) override { return true; }
    bool onRevoke(int) override { return true; }
    bool onWhiteboardData(int, const char*, int) override { return true; }
    bool onPointerAck(int) override { return true; }
    void clearDrawingRight() override { calls.push_back("clear"); }
    void closeForPresenterSwitch() override { calls.push_back("close"); }
    std::vector<std::string> calls;
};

class ControllerRoleSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        jux = std::make_unique<Jux>(fakeDesktopOptionsIn(home));
        jux->setPrompts(&prompts);
        jux->setUi(&ui);
        jux->setUpEngines();
        jux->sessionDriver().setRecorder(&sent);
        jux->setWhiteboardPanelLookup([this]() -> IWhiteboardPanel* { return &panel; });
        // The presenter Pat (1) and the viewer Ann (2); this client's own id is 0 (no relay).
        for (auto [id, name, presenter] : {std::tuple{1, "Pat", true}, {2, "Ann", false}}) {
            auto* p = new ParticipantInfo(id, QString::fromLatin1(name));
            p->isPresenter = presenter;
            p->connected = true;
            ParticipantList::instance().add(p);
        }
    }
    void TearDown() override {
        jux->setWhiteboardPanelLookup(nullptr);
        jux->sessionDriver().setRecorder(nullptr);
        jux.reset();
        ParticipantList::instance().clear();
    }
    void handle(int type, int64_t a = 0, int64_t b = 0) {
        ControllerEvent event(type, a, b);
        jux->participants().handle(event);
    }

    TempHome home;
    ScriptedPrompts prompts;
    WindowUi ui;
    SentMessages sent;
    SwitchPanel panel;
    std::unique_ptr<Jux> jux;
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
    jux->setRoles(false, true);
    jux->setSessionMode(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jux->setGroupChatAllowed(false); // restricted by the former presenter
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
    jux->setRoles(true, false);
    jux->setSessionMode(1);
    jux->setGroupChatAllowed(false);
    ParticipantList::instance().setSwitchTarget(2, QStringLiteral("Ann"));
    handle(E::BecomePresenterAccepted);
    EXPECT_EQ(std::vector<std::string>{"close"}, panel.calls);
    EXPECT_TRUE(jux->groupChatAllowed());
    EXPECT_EQ(std::vector<std::string>{"78>2"}, sent.routed(ModuleSubtype::SESSION_NOT_LOCKED));
}

// A viewer that has accepted no switch answers a watch request with 4; other subtypes get
// no answer.
TEST_F(ControllerRoleSwitchTest, AViewerAnswersAWatchRequest) {
    jux->setRoles(false, true);
    handle(E::WatchAnswer, ModuleSubtype::WATCH_REQUEST, 1);
    handle(E::WatchAnswer, ModuleSubtype::WATCH_AND_CONTROL_REQUEST, 2);
    handle(E::WatchAnswer, 5, 1);
    EXPECT_EQ((std::vector<std::string>{"4>1", "4>2"}), sent.routed(ModuleSubtype::WATCH_ACCEPTED));
    EXPECT_TRUE(sent.routed(ModuleSubtype::WATCH_ALREADY_CONFIRMED).empty());
}

// The session's end: its status text, and a hidden main window shown again.
TEST_F(ControllerRoleSwitchTest, TheSessionsEndShowsTheMainWindow) {
    handle(E::SessionEnded);
    EXPECT_EQ("Session ended.", jux->statusText().toStdString());
    EXPECT_TRUE(ui.has("show window"));
}

} // namespace
} // namespace velmio::test
