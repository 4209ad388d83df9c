// What the controller hands to the user interface besides the session state: a renamed
// participant, files dropped on the viewer window, the application selection's preview,
// the presenter's preview window, and the sign-up offer at the end of a session (for users
// without an account of their own; the program ends through it or at once).

#include "ControllerTestOptions.h"
#include "tests/support/ControllerParticipants.h"
#include "tests/support/ControllerRoles.h"
#include "tests/support/CoreDoubles.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/QtTestSupport.h"

#include "app/core/controller/Jux.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/handlers/ContentEventHandlers.h"
#include "app/core/handlers/SessionEventHandlers.h"
#include "app/core/session/ParticipantList.h"
#include "app/messages/ScreenNameMessage.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QStringList>
#include <algorithm>

namespace velmio::test {
namespace {

namespace E = EventType;

class NoticeUi : public RecordingUi {
public:
    void participantRenamed(int id, const QString& name) override {
        add("renamed " + std::to_string(id) + " " + name.toStdString());
    }
    void filesDropped(const QStringList& paths) override { add("files " + paths.join(',').toStdString()); }
    void selectionPreview(const QImage& image) override {
        add("preview " + std::to_string(image.width()) + "x" + std::to_string(image.height()));
    }
    void setBackMonitorVisible(bool visible) override {
        backMonitor = visible;
        add(visible ? "back monitor shown" : "back monitor hidden");
    }
    bool isBackMonitorVisible() const override { return backMonitor; }

    bool backMonitor = false;
};

class ControllerUiNoticesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Jux::Options options = fakeDesktopOptionsIn(home);
        controller = std::make_unique<TestController>(std::move(options));
        jux = &controller->jux;
        jux->setPrompts(&prompts);
        jux->setUi(&ui);
    }
    void TearDown() override { controller.reset(); }
    template <class T>
    void handleCarrying(int type, T payload, int sender = 0) {
        ControllerEvent event(type, 0, 0, sender);
        event.carry(std::move(payload));
        jux->dispatch(event);
    }
    // Counts the sign-up offers (and whether each was to end the program).
    void takeSignUpOffers() {
        Jux::DialogHooks hooks;
        hooks.signUpOffer = [this](bool quitAfter) {
            offers.push_back(quitAfter);
            return true;
        };
        jux->setDialogHooks(std::move(hooks));
    }
    void giveOwnAccount() {
        controller->config.setAccountUserName(QStringLiteral("ann@example.org"));
        controller->config.setAccountPassword(QStringLiteral("secret"));
        jux->loadAccount();
    }

    TempHome home;
    ScriptedPrompts prompts;
    NoticeUi ui;
    std::vector<bool> offers;
    std::unique_ptr<TestController> controller;
    Jux* jux = nullptr;
};

TEST_F(ControllerUiNoticesTest, RenamesDropsAndPreviewsReachTheUserInterface) {
    joinParticipant(*jux, participant(12, "Bob"));
    ScreenNameMessage renamed;
    renamed.participantId = 12;
    renamed.name = QStringLiteral("Robert");
    handleCarrying(E::ScreenName, renamed, 12);
    EXPECT_EQ("Robert", jux->participantList().find(12)->name.toStdString());
    EXPECT_TRUE(ui.has("renamed 12 Robert"));
    // Someone not in the list renames nobody.
    renamed.participantId = 77;
    handleCarrying(E::ScreenName, renamed, 77);
    EXPECT_FALSE(ui.has("renamed 77 Robert"));

    handleCarrying(E::FilesDropped, QStringList{"/tmp/a.txt", "/tmp/b.txt"});
    EXPECT_TRUE(ui.has("files /tmp/a.txt,/tmp/b.txt"));
    QImage picture(230, 129, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    handleCarrying(E::SelectionPreview, picture);
    EXPECT_TRUE(ui.has("preview 230x129"));

    // Empty payloads reach nobody.
    const size_t before = ui.lines().size();
    handleCarrying(E::FilesDropped, QStringList());
    handleCarrying(E::SelectionPreview, QImage());
    EXPECT_EQ(before, ui.lines().size());
}

TEST_F(ControllerUiNoticesTest, ThePreviewWindowShowsOnlyForThePresenterAndGoesWithTheSession) {
    jux->toggleBackMonitor(); // no session: nothing to preview
    EXPECT_FALSE(jux->isBackMonitorVisible());
    jux->setUpEngines();
    becomePresenter(*jux);
    jux->toggleBackMonitor();
    EXPECT_TRUE(jux->isBackMonitorVisible());
    jux->toggleBackMonitor();
    EXPECT_FALSE(jux->isBackMonitorVisible());
    jux->hideBackMonitor(); // hidden already: no second notice
    const std::vector<std::string> lines = ui.lines();
    EXPECT_EQ(1, std::count(lines.begin(), lines.end(), std::string("back monitor hidden")));

    jux->toggleBackMonitor();
    ASSERT_TRUE(jux->isBackMonitorVisible());
    jux->commands().clearSession(false, QString());
    EXPECT_FALSE(jux->isBackMonitorVisible());
}

// The session-left path: the form is offered to end the program, or the program ends at once.
TEST_F(ControllerUiNoticesTest, LeavingOffersSignUpToEndTheProgramOnlyWithoutAnOwnAccount) {
    struct Case {
        const char* name;
        bool hook;
        bool ownAccount;
        std::vector<bool> offers;
        bool quits;
    };
    const std::vector<Case> cases = {
        {"no account: offered, the form ends the program", true, false, {true}, false},
        {"no form in this program: ends at once", false, false, {}, true},
        {"own account: not offered, ends at once", true, true, {}, true}, // last: it stays in the home
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        offers.clear();
        SetUp();
        if (c.hook)
            takeSignUpOffers();
        if (c.ownAccount)
            giveOwnAccount();
        jux->setUpEngines();
        becomePresenter(*jux);
        ControllerEvent left(E::SessionLeft);
        jux->dispatch(left);
        EXPECT_EQ(c.offers, offers);
        if (c.quits)
            EXPECT_TRUE(waitUntil([this] { return jux->isQuitting(); }));
        else {
            settle(std::chrono::milliseconds(200)); // no event marks a quit that does not come
            EXPECT_FALSE(jux->isQuitting());
        }
    }
}

// A viewer (not the organizer) whose session ended with a reason sees the end notice, then
// the form, which then also ends the program.
TEST_F(ControllerUiNoticesTest, AViewerIsOfferedSignUpAfterTheEndNotice) {
    takeSignUpOffers();
    jux->setUpEngines();
    becomeViewer(*jux);
    ControllerEvent disconnected(E::DisconnectedByPresenter);
    jux->dispatch(disconnected); // the reason shown again at the end
    ASSERT_FALSE(jux->statusText().isEmpty());
    ControllerEvent left(E::SessionLeft);
    jux->dispatch(left);
    EXPECT_TRUE(offers.empty()); // the notice first
    ASSERT_TRUE(prompts.answer(IPrompts::SessionEnd, true));
    EXPECT_EQ((std::vector<bool>{false, true}), offers);
    settle(std::chrono::milliseconds(200)); // no event marks a quit that does not come
    EXPECT_FALSE(jux->isQuitting());
}

// A viewer handed the organizer role hears of it from the session driver and from the
// viewer's control channel: the user is told once, and again in a later session; a copy
// that comes after the session ended (the old organizer's leaving ended it) tells nothing.
TEST_F(ControllerUiNoticesTest, TheNewOrganizerIsToldOnceASession) {
    jux->setUpEngines();
    becomeViewer(*jux);
    auto notices = [this] {
        const std::vector<std::string> lines = ui.lines();
        return std::count(lines.begin(), lines.end(), std::string("notice You are the new session organizer."));
    };
    for (int session = 1; session <= 2; ++session) {
        SCOPED_TRACE(session);
        for (int heard = 0; heard < 2; ++heard) {
            ControllerEvent organizer(E::BecameOrganizer);
            jux->dispatch(organizer);
        }
        EXPECT_EQ(session, notices());
        jux->commands().clearSession(false, QString());
        ControllerEvent late(E::BecameOrganizer);
        jux->dispatch(late);
        EXPECT_EQ(session, notices());
        becomeViewer(*jux);
    }
}

} // namespace
} // namespace velmio::test
