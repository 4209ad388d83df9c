// Module messages on a real session: the session driver hands each one straight to the
// application's listener of the role this client plays (the engine attached only takes its
// own steps), so the same message is taken as the presenter's or as the viewer's, and the
// path follows a switch of roles and back.
#include "ControllerTestOptions.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/ScriptedPresenterSession.h"

#include "app/core/controller/Jux.h"
#include "app/core/events/ControllerEvent.h"
#include "app/core/events/ControllerEventType.h"
#include "app/messages/ChatLineMessage.h"
#include "app/messages/ModuleSubtype.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace velmio::test {
namespace {

using M = ModuleSubtype;
namespace E = EventType;

class ControllerModulePath : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(alice.configure(home));
        controller = std::make_unique<TestController>(fakeDesktopOptionsIn(home));
        jux = &controller->jux;
        jux->setEventObserver([this](const ControllerEvent& event) { seen.emplace_back(event.type, event.sender); });
        ASSERT_TRUE(alice.join(*jux));
        own = jux->sessionDriver().ownPartyId();
    }
    void TearDown() override {
        jux->setEventObserver(nullptr);
        controller.reset();
    }

    // Whether the controller handled an event of that type from Alice.
    bool handledFromAlice(int type) const {
        return std::find(seen.begin(), seen.end(), std::pair{type, alice.presenterId()}) != seen.end();
    }
    // Alice asks whether group chat is allowed, then sends "group chat allowed": the answers
    // that reach her before a chat line this client sends once the second was handled. Only
    // a presenter answers the question, at once on the driver's thread; only a viewer takes
    // the switch.
    std::vector<int> askGroupChat() {
        // What this client sent Alice so far (its own group-chat switch after a switch
        // included) is out of the way first.
        jux->participantCommands().sendChatLine(alice.presenterId(), QStringLiteral("before"));
        alice.modulesUntil(M::CHAT_LINE);
        seen.clear();
        alice.sendModule(M::GROUP_CHAT_STATE_ASKED, own);
        alice.sendModule(M::GROUP_CHAT_ALLOWED, own);
        alice.sendModule(M::CHAT_LINE, own, ChatLineMessage{"#102030", "[Alice] ", "marker"}.encode());
        EXPECT_TRUE(waitUntil([&] { return handledFromAlice(E::ChatLine); }));
        jux->participantCommands().sendChatLine(alice.presenterId(), QStringLiteral("done"));
        std::vector<int> answers;
        for (int subtype : alice.modulesUntil(M::CHAT_LINE, &lastChatLine))
            if (subtype == M::GROUP_CHAT_ALLOWED || subtype == M::GROUP_CHAT_NOT_ALLOWED)
                answers.push_back(subtype);
        return answers;
    }
    void handle(int type, int64_t a = 0) {
        ControllerEvent event(type, a);
        jux->dispatch(event);
    }

    TempHome home;
    ScriptedPresenterSession alice;
    std::unique_ptr<TestController> controller;
    Jux* jux = nullptr;
    int own = 0;
    std::vector<std::pair<int, int>> seen;
    QByteArray lastChatLine; // the last chat line askGroupChat saw reach Alice
};

TEST_F(ControllerModulePath, EachRoleTakesItsOwnKindsAndThePathFollowsASwitchAndBack) {
    struct Step {
        const char* name;
        int event; // the switch before the step (0: none)
        int64_t a;
        bool presenter;
    };
    const Step steps[] = {
        {"joined as a viewer", 0, 0, false},
        {"given the presenter role", E::PresenterRoleGiven, 0, true},
        {"a viewer again", E::PresenterRoleTakenFromMe, 1, false},
        {"and the presenter again", E::PresenterRoleGiven, 0, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.event)
            handle(step.event, step.a);
        ASSERT_EQ(step.presenter, jux->isPresenter());
        const std::vector<int> answers = askGroupChat();
        // The chat line reaches either role; the rest depends on the role's listener.
        EXPECT_EQ(step.presenter ? std::vector<int>{M::GROUP_CHAT_ALLOWED} : std::vector<int>{}, answers);
        EXPECT_EQ(!step.presenter, handledFromAlice(E::GroupChatAllowed));
        // The line carries the prefix the chat pane writes for a line to everybody.
        std::optional<ChatLineMessage> line = ChatLineMessage::decode(lastChatLine.constData(), lastChatLine.size());
        ASSERT_TRUE(line);
        EXPECT_EQ(QStringLiteral("[Val] "), line->prefix);
        EXPECT_EQ(QStringLiteral("done"), line->text);
    }
}

} // namespace
} // namespace velmio::test
