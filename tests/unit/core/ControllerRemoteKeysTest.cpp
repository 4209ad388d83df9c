// The presenter's controller and the viewer holding its control: the key combinations that
// viewer sends are held on a timer, one at a time, and a 'D' in which that viewer says it
// stopped ends the engine's grant too, so nothing more of it is carried out.
#include "ControllerTestOptions.h"
#include "tests/support/ControllerParticipants.h"
#include "tests/support/ControllerRoles.h"
#include "tests/support/CoreDoubles.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/WaitUntil.h"

#include "app/core/controller/Jux.h"
#include "app/core/messages/ModuleEventFactory.h"
#include "app/core/session/ParticipantList.h"
#include "app/messages/KeyCombinationMessage.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/RemoteControlStateMessage.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "platform/fake/RecordingInputInjector.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace velmio::test {
namespace {

using KeyAction = RecordingInputInjector::Action;

class ControllerRemoteKeys : public ::testing::Test {
protected:
    void SetUp() override {
        Jux::Options options = fakeDesktopOptionsIn(home);
        options.keyInjector = [this](Log*) {
            auto made = std::make_unique<RecordingInputInjector>();
            keys = made.get();
            return made;
        };
        controller = std::make_unique<TestController>(std::move(options));
        jux = &controller->jux;
        jux->setPrompts(&prompts);
        jux->setUi(&ui);
        jux->setUpEngines();
        // The presenter Pat (1), the viewers Ann (2) and Bob (3).
        for (auto [id, name, presenter] : {std::tuple{1, "Pat", true}, {2, "Ann", false}, {3, "Bob", false}})
            joinParticipant(*jux, participant(id, name, presenter));
        becomePresenter(*jux);
        jux->commands().grantRemoteControl(2);
    }
    void TearDown() override { controller.reset(); }

    // A module message as the presenter's listener hands it to the controller.
    void receive(int sender, int subtype, const QByteArray& payload) {
        std::unique_ptr<ControllerEvent> event = ModuleEventFactory::make(sender, subtype, payload.constData(),
                                                                          static_cast<int>(payload.size()));
        ASSERT_TRUE(event);
        jux->dispatch(*event);
    }
    void keyCombination(int sender, int code) {
        KeyCombinationMessage message;
        message.code = code;
        receive(sender, ModuleSubtype::KEY_COMBINATION, message.encode());
    }
    void stopSaid(int sender, int about) {
        RemoteControlStateMessage message;
        message.viewerId = about;
        message.started = false;
        receive(sender, ModuleSubtype::REMOTE_CONTROL_STATE, message.encode());
    }
    int listedHolder() const {
        const ParticipantInfo* holder = jux->participantList().remoteController();
        return holder ? holder->id : 0;
    }

    TempHome home;
    ScriptedPrompts prompts;
    RecordingUi ui;
    std::unique_ptr<TestController> controller;
    Jux* jux = nullptr;
    RecordingInputInjector* keys = nullptr;
};

// Win+E from the holder: its keys go down and the handler returns at once; the keys come up
// when the hold's timer fires. Repeats while it is held are dropped, not queued.
TEST_F(ControllerRemoteKeys, ACombinationIsHeldOnATimerAndRepeatsWhileHeldAreDropped) {
    ASSERT_EQ(2, jux->presenterEngine().remoteController());
    const uint32_t super = 0xffeb, e = 0x0065;
    const std::vector<KeyAction> down = {RecordingInputInjector::keyAction(super, true),
                                         RecordingInputInjector::keyAction(e, true)};
    std::vector<KeyAction> whole = down;
    whole.push_back(RecordingInputInjector::keyAction(e, false));
    whole.push_back(RecordingInputInjector::keyAction(super, false));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        keys->actions.clear();
        keyCombination(2, KeyCombinationMessage::WinE);
        EXPECT_EQ(down, keys->actions); // held, not yet let go
        for (int repeat = 0; repeat < 50; ++repeat)
            keyCombination(2, KeyCombinationMessage::WinE);
        keyCombination(2, KeyCombinationMessage::AltF4);
        EXPECT_EQ(down, keys->actions);
        ASSERT_TRUE(waitUntil([&] { return keys->actions.size() >= whole.size(); }));
        EXPECT_EQ(whole, keys->actions);
    }
}

// A 'D' stop: from the holder about itself it ends the engine's grant with the list's mark,
// so its next key combination is refused; about another participant it changes nothing.
TEST_F(ControllerRemoteKeys, AStopFromTheHolderEndsTheGrantInTheEngineToo) {
    struct Case {
        const char* name;
        int sender;
        int about;
        int holderAfter; // in the engine and in the list alike
    };
    const Case cases[] = {
        {"another viewer about the holder", 3, 2, 2},
        {"the holder about itself", 2, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stopSaid(c.sender, c.about);
        EXPECT_EQ(c.holderAfter, jux->presenterEngine().remoteController());
        EXPECT_EQ(c.holderAfter, listedHolder());
        keys->actions.clear();
        keyCombination(2, KeyCombinationMessage::WinE);
        EXPECT_EQ(c.holderAfter != 0, !keys->actions.empty());
        ASSERT_TRUE(waitUntil([&] { return keys->actions.size() != 2; })); // the hold, if any, ends
    }
}

} // namespace
} // namespace velmio::test
