// The session's life in the controller: the texts of failures and web-service errors, the
// connection-failure question's proxy rows, the sender check of queued module messages,
// the key combinations, starts and joins only from an idle driver, the reset after a
// session, the start-up join of the file name, pushed web addresses, the company logo's
// size, and the answers about the account's profiles.

#include "ControllerTestOptions.h"
#include "tests/support/ControllerParticipants.h"
#include "tests/support/ControllerRoles.h"
#include "tests/support/CoreDoubles.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/PosixListener.h"
#include "tests/support/QtTestSupport.h"
#include "tests/support/ScriptedPresenterSession.h"

#include "app/core/controller/Jux.h"
#include "app/core/desktop/KeyCombinationInjector.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/handlers/ContentEventHandlers.h"
#include "app/core/handlers/SessionLifecycle.h"
#include "app/core/messages/ModuleEventCheck.h"
#include "app/core/messages/ModuleEventFactory.h"
#include "app/core/messages/ModuleKindTable.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/session/SessionErrorTexts.h"
#include "app/core/settings/ProfileAnswers.h"
#include "app/core/settings/Settings.h"
#include "app/messages/ChatLineMessage.h"
#include "app/messages/CompanyLogoMessage.h"
#include "app/messages/ModuleSenderPolicy.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/ParticipantColorMessage.h"
#include "app/messages/Profile.h"
#include "app/messages/RemoteControlStateMessage.h"
#include "app/messages/ScreenNameMessage.h"
#include "app/messages/StatusSignMessage.h"
#include "foundation/xml/XmlNode.h"
#include "session/worker/CommThread.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QUrl>

namespace velmio::test {
namespace {

namespace E = EventType;

// --- Pure tables ---

TEST(SessionErrorTextsTest, ErrorTextsOfTheServersCodes) {
    const std::pair<int, const char*> table[] = {
        {6, "Authentication failed (incorrect username or password)."},
        {7, "Account disabled."},
        {8, "The maximum number of concurrent sessions has been reached."},
        {9, "Session ID is not available."},
        {52, "The name you have used is too long."},
        {101, "Unsupported protocol version. Please use the latest version."},
        {103, "Session has not yet started."},
        {104, "The maximum number of participants has been reached."},
        {106, "Session has been locked."},
        {107, "Authentication failed (incorrect username or password)."},
        {151, "Velmio is unable to reconnect to the session. Please verify that you are connected to the Internet "
              "and join the meeting again."},
    };
    for (const auto& [code, text] : table)
        EXPECT_EQ(text, SessionErrorTexts::errorText(code, "what the server said").toStdString()) << code;
    EXPECT_EQ("what the server said", SessionErrorTexts::errorText(5, "what the server said").toStdString());
    EXPECT_EQ("", SessionErrorTexts::errorText(0, "").toStdString());

    // The failure notices put the error text on a line of its own.
    EXPECT_EQ("Cannot start session.\nSession ID is not available.",
              SessionErrorTexts::sessionNotCreated("Session ID is not available.").toStdString());
    EXPECT_EQ("Cannot start session.", SessionErrorTexts::sessionNotCreated("").toStdString());
    EXPECT_EQ("Failed to join the session.\nThe maximum number of participants has been reached.",
              SessionErrorTexts::joinFailed(SessionErrorTexts::errorText(104, "")).toStdString());
    EXPECT_EQ("Failed to join the session.", SessionErrorTexts::joinFailed("").toStdString());
}

TEST(SessionErrorTextsTest, ProxyTypesSelectTheirRowAndRowsGiveTheirType) {
    // Rows: No Proxy, HTTP, HTTPS, SOCKS4, SOCKS5.
    const std::pair<int, int> typeToRow[] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 1}, {7, 0}, {-1, 0}};
    for (const auto& [type, row] : typeToRow)
        EXPECT_EQ(row, SessionErrorTexts::rowOfProxyType(type)) << type;
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(row, SessionErrorTexts::rowOfProxyType(SessionErrorTexts::proxyTypeOfRow(row))) << row;
}

TEST(ModuleEventCheckTest, EveryQueuedModuleMessageIsCheckedAsItsSubtype) {
    // What the factory makes of a subtype is checked as that subtype again (here the kinds
    // an empty payload makes; the table's own test makes every kind of a sample payload).
    for (const ModuleKindTable::Row& kind : ModuleKindTable::rows()) {
        if (std::unique_ptr<ControllerEvent> event = ModuleEventFactory::make(9, kind.code, nullptr, 0)) {
            EXPECT_EQ(kind.code, ModuleEventCheck::subtypeOf(*event)) << "event " << kind.event;
        }
    }
    // The events the listeners make of the role messages.
    const std::pair<int, int> listened[] = {{E::PresenterAnnounced, ModuleSubtype::PRESENTER_ACTIVE},
                                            {E::PresenterRefused, ModuleSubtype::PRESENTER_ROLE_REFUSED},
                                            {E::RemoteControlRefused, ModuleSubtype::REMOTE_CONTROL_REFUSED},
                                            {E::PauseCleared, ModuleSubtype::WATCH_ALREADY_CONFIRMED}};
    for (const auto& [type, subtype] : listened) {
        std::unique_ptr<ControllerEvent> event = ModuleEventFactory::make(9, subtype, nullptr, 0);
        ASSERT_NE(nullptr, event) << "event " << type;
        EXPECT_EQ(type, event->type);
        EXPECT_EQ(subtype, ModuleEventCheck::subtypeOf(*event)) << "event " << type;
    }
}

TEST(ModuleEventCheckTest, TheSubjectIsReadFromTheDecodedPayload) {
    int rolesAsked = 0;
    const auto roles = [&rolesAsked] {
        ++rolesAsked;
        return ModuleSenderPolicy::Roles{7, 1, 2, 0, false, 0, 0, 0};
    };
    ControllerEvent stop(E::RemoteControlState, 0, 0, 9);
    RemoteControlStateMessage state;
    state.viewerId = 9;
    stop.carry(state);
    EXPECT_TRUE(ModuleEventCheck::accepts(stop, roles));
    ControllerEvent name(E::ScreenName, 0, 0, 9);
    ScreenNameMessage renamed;
    renamed.participantId = 7;
    name.carry(renamed);
    EXPECT_FALSE(ModuleEventCheck::accepts(name, roles));
    ControllerEvent empty(E::StatusSign, 0, 0, 9); // no payload: about nobody
    EXPECT_FALSE(ModuleEventCheck::accepts(empty, roles));
    // The queue's own events share numbers with module subtypes (1 is also "presenter
    // active"): only events that came from a module message are checked, and the roles
    // are not even gathered for the others.
    ControllerEvent ended(E::SessionEnded, 0, 0, 9);
    const int asked = rolesAsked;
    EXPECT_TRUE(ModuleEventCheck::accepts(ended, roles));
    EXPECT_EQ(asked, rolesAsked);
    ControllerEvent watch(E::WatchAnswer, 3, 9, 9); // a watch-and-control request from anybody
    EXPECT_FALSE(ModuleEventCheck::accepts(watch, roles));
}

TEST(KeyCombinationInjectorTest, KeysGoDownInOrderAreHeldAndComeUpInReverse) {
    RecordingInputInjector input;
    std::vector<int> holds;
    KeyCombinationInjector keys(input, [&](int ms) { holds.push_back(ms); });
    using A = RecordingInputInjector;
    using R = KeyCombinationInjector::Result;
    const std::pair<int, std::vector<uint32_t>> table[] = {
        {0, {0xffe3, 0xffe9, 0xffff}}, // Control_L, Alt_L, Delete
        {1, {0xffe9, 0xff1b}},         // Alt_L, Escape
        {2, {0xffeb, 0x0065}},         // Super_L, e
        {3, {0xffe3, 0xffe1, 0xff1b}}, // Control_L, Shift_L, Escape
        {4, {0xffe9, 0xffc1}},         // Alt_L, F4
    };
    for (const auto& [code, syms] : table) {
        input.actions.clear();
        ASSERT_EQ(R::Pressed, keys.inject(code));
        std::vector<A::Action> expected;
        for (uint32_t key : syms)
            expected.push_back(A::keyAction(key, true));
        EXPECT_EQ(expected, input.actions) << code;
        EXPECT_EQ(R::Busy, keys.inject(code)); // while held: dropped
        EXPECT_EQ(R::Busy, keys.inject((code + 1) % 5));
        EXPECT_EQ(expected, input.actions) << code;
        keys.release(); // the hold is over
        for (auto key = syms.rbegin(); key != syms.rend(); ++key)
            expected.push_back(A::keyAction(*key, false));
        EXPECT_EQ(expected, input.actions) << code;
    }
    input.actions.clear();
    EXPECT_EQ(R::Unknown, keys.inject(5));
    EXPECT_EQ(R::Unknown, keys.inject(-1));
    keys.release();
    EXPECT_TRUE(input.actions.empty());
    EXPECT_EQ(std::vector<int>(5, 100), holds);
    // Keys still held when it goes go up.
    {
        KeyCombinationInjector held(input, [](int) {});
        held.inject(4);
    }
    EXPECT_EQ((std::vector<A::Action>{A::keyAction(0xffe9, true), A::keyAction(0xffc1, true),
                                      A::keyAction(0xffc1, false), A::keyAction(0xffe9, false)}),
              input.actions);
}

TEST(CompanyLogoTest, APictureLargerThanTheLargestLogoIsScaledDownBeforeItIsSent) {
    TempHome home;
    QImage wide(3000, 600, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save(home / "wide.png", "PNG"));
    std::optional<CompanyLogoMessage> logo = ContentEventHandlers::readCompanyLogo(home / "wide.png");
    ASSERT_TRUE(logo);
    EXPECT_EQ(ContentEventHandlers::MaxLogoSide, logo->width);
    EXPECT_EQ(ContentEventHandlers::MaxLogoSide / 5, logo->height);
    EXPECT_EQ(static_cast<size_t>(logo->width * logo->height), logo->pixels.size());
    EXPECT_EQ(0xff0000ffu, logo->pixels[0]);

    QImage small(16, 8, QImage::Format_ARGB32);
    small.fill(Qt::red);
    ASSERT_TRUE(small.save(home / "small.png", "PNG"));
    logo = ContentEventHandlers::readCompanyLogo(home / "small.png");
    ASSERT_TRUE(logo);
    EXPECT_EQ(16, logo->width);
    EXPECT_EQ(8, logo->height);

    EXPECT_FALSE(ContentEventHandlers::readCompanyLogo(home / "missing.png"));
    ASSERT_TRUE(writeBytes(home / "not.png", "no picture"));
    EXPECT_FALSE(ContentEventHandlers::readCompanyLogo(home / "not.png"));
}

// --- The controller ---

class SessionLifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A web service that takes the connection and never answers: a create or join
        // stays in progress for the whole test.
        int port = 0;
        silentService = openLoopbackListener(&port);
        ASSERT_TRUE(QDir().mkpath(home / "data"));
        ASSERT_TRUE(writeBytes(
            home / "data/config.ini",
            QStringLiteral("[General]\nAddressOfWebDb=http://127.0.0.1:%1/db/getServer.aspx\n").arg(port).toUtf8()));
        makeController();
    }
    void TearDown() override {
        controller.reset();
        session.reset();
        ::close(silentService);
    }
    void makeController() {
        Jux::Options options = fakeDesktopOptionsIn(home);
        options.quit = nullptr; // as before: no quit hook
        options.openUrl = [this](const QUrl& url) {
            opened.push_back(url.toString().toStdString());
            return true;
        };
        controller = std::make_unique<TestController>(std::move(options));
        jux = &controller->jux;
        jux->setPrompts(&prompts);
        jux->setUi(&ui);
    }
    // A controller joined as a viewer to a session whose presenter and organizer is a
    // scripted participant: what it sends passes the sender check.
    void joinScriptedSession() {
        jux = nullptr;
        controller.reset();
        session = std::make_unique<ScriptedPresenterSession>();
        ASSERT_TRUE(session->configure(home));
        makeController();
        ASSERT_TRUE(session->join(*jux));
    }

    void dispatch(int type, int64_t a = 0, int64_t b = 0, int sender = 0) {
        ControllerEvent event(type, a, b, sender);
        jux->dispatch(event);
    }
    template <class T>
    void dispatchCarrying(int type, T payload, int64_t a = 0, int sender = 0) {
        ControllerEvent event(type, a, 0, sender);
        event.carry(std::move(payload));
        jux->dispatch(event);
    }
    void giveStandardProfile() {
        auto* profile = new Profile();
        profile->setStandard(true);
        profile->setId(0);
        controller->config.setProfiles({profile});
    }
    // An answer of the web database with that code (and more children).
    static XmlNode answer(const char* code) {
        XmlNode xml("xml");
        xml.addChild("err_code", code);
        return xml;
    }

    TempHome home;
    int silentService = -1;
    ScriptedPrompts prompts;
    RecordingUi ui;
    std::vector<std::string> opened;
    std::unique_ptr<ScriptedPresenterSession> session;
    std::unique_ptr<TestController> controller;
    Jux* jux = nullptr;
};

TEST_F(SessionLifecycleTest, AStartOrJoinIsTakenOnlyFromAnIdleDriver) {
    jux->setUpEngines();
    giveStandardProfile();
    jux->commands().startSession("111222333", QString(), QString(), true);
    EXPECT_EQ(SessionCommunicator::CS_CREATE_SESSION, jux->sessionDriver().sessionState());
    EXPECT_TRUE(jux->isPresenter());
    EXPECT_EQ("111222333", jux->sessionId().toStdString());

    // The driver is busy: a second start and a join change nothing.
    jux->commands().startSession("444555666", QString(), QString(), true);
    jux->commands().joinSession("777888999", QString(), "Anna");
    EXPECT_EQ("111222333", jux->sessionId().toStdString());
    EXPECT_TRUE(jux->isPresenter());
    EXPECT_FALSE(jux->isViewer());
}

// The session password of the settings and the proxy's credentials are kept encrypted; one
// written by hand in plain text is taken as written and from then on kept encrypted.
TEST_F(SessionLifecycleTest, TheSettingsSecretsAreReadInEitherFormAndKeptEncrypted) {
    const SecretSetting* secrets[] = {&Settings::SESSION_PASSWORD, &Settings::WEB_PROXY_USERNAME,
                                      &Settings::WEB_PROXY_PASSWORD, &Settings::WEB_PROXY_DOMAIN};
    for (const SecretSetting* secret : secrets) {
        for (bool encrypted : {true, false}) {
            SCOPED_TRACE(secret->path.text().toStdString() + (encrypted ? " stored encrypted" : " written by hand"));
            controller.reset();
            makeController();
            ConfigurationManager& config = controller->config;
            config.set(Settings::USE_SESSION_PASSWORD, true);
            if (encrypted)
                config.set(*secret, QStringLiteral("open-sesame"));
            else
                config.set(Setting<QString>{secret->path, ""}, QStringLiteral("open-sesame"));
            jux->setUpEngines();
            giveStandardProfile();
            jux->commands().startSession("111222333", QString(), QString(), true);
            if (secret == &Settings::SESSION_PASSWORD) {
                EXPECT_EQ("open-sesame", jux->pendingSessionPassword().toStdString());
            }
            EXPECT_FALSE(fileBytes(config.settingsFilePath()).contains("open-sesame"));
            EXPECT_EQ("open-sesame", config.get(*secret).toStdString());
            config.set(*secret, QString());
        }
    }
}

TEST_F(SessionLifecycleTest, WithoutAnyProfileNothingStarts) {
    jux->commands().startSession("111222333", QString(), QString(), true);
    EXPECT_EQ(SessionCommunicator::CS_IDLE, jux->sessionDriver().sessionState());
    EXPECT_FALSE(jux->isPresenter());
}

TEST_F(SessionLifecycleTest, ClearingTwiceIsHarmlessAndLeavesNoSession) {
    joinParticipant(*jux, participant(12, "Bob"));
    jux->setUpEngines();
    becomePresenter(*jux);
    for (int i = 0; i < 2; ++i)
        jux->commands().clearSession(false, i == 0 ? QString("Session ended.") : QString());
    EXPECT_EQ(0, jux->participantList().count());
    EXPECT_FALSE(jux->isPresenter());
    EXPECT_FALSE(jux->isViewer());
    EXPECT_EQ(0, jux->sessionMode());
    EXPECT_TRUE(ui.has("notice Session ended."));
    EXPECT_TRUE(prompts.open.empty());

    // After a session, and without a timed join, the end notice comes; what follows it
    // runs once it is closed.
    bool after = false;
    jux->commands().clearSession(true, QString(), [&] { after = true; });
    EXPECT_FALSE(after);
    ASSERT_TRUE(prompts.answer(IPrompts::SessionEnd, true));
    EXPECT_TRUE(after);
}

TEST_F(SessionLifecycleTest, FailuresShowTheirTextsAndWebServiceErrorsTheirNotices) {
    dispatchCarrying(E::SessionNotCreated, QString("whatever"), 9);
    EXPECT_TRUE(ui.has("notice Cannot start session.\nSession ID is not available."));
    dispatchCarrying(E::SessionNotCreated, QString(), 99);
    EXPECT_TRUE(ui.has("notice Cannot start session."));
    dispatchCarrying(E::JoinFailed, QString("refused"), 104);
    EXPECT_TRUE(ui.has("notice Failed to join the session.\nThe maximum number of participants has been reached."));

    const std::pair<int, const char*> notices[] = {
        {1, "Incorrect server request."},
        {2, "Unsupported protocol version. Please use the latest version."},
        {3, "Incorrect session ID. Please check and try again."},
        {7, "Account disabled."},
        {8, "The maximum number of concurrent sessions has been reached."},
        {9, "Session ID is not available."},
        {10, "Cannot start a session right now. Please try again later."},
    };
    for (const auto& [code, text] : notices) {
        dispatch(E::ServerError, code);
        EXPECT_TRUE(ui.has(std::string("notice ") + text)) << code;
    }
    size_t before = ui.lines().size();
    dispatch(E::ServerError, 4); // nothing further
    for (size_t i = before; i < ui.lines().size(); ++i)
        EXPECT_NE(0u, ui.lines()[i].rfind("notice", 0)) << ui.lines()[i];
    EXPECT_TRUE(prompts.open.empty());
    dispatch(E::ServerError, 6); // the start with the free account is offered
    EXPECT_TRUE(prompts.oldest(IPrompts::FreeAccount));
}

TEST_F(SessionLifecycleTest, ACancelByTheDriverOffersTheConnectionSettingsAUserCancelDoesNot) {
    controller->config.set(Settings::WEB_PROXY_TYPE, 4);
    dispatch(E::ConnectCancelled);
    EXPECT_TRUE(prompts.oldest(IPrompts::ConnectionFailure));
    prompts.open.clear();

    jux->commands().cancelJoin(); // posts 92; the driver's cancel that follows asks nothing
    dispatch(E::ConnectCancelled);
    EXPECT_FALSE(prompts.oldest(IPrompts::ConnectionFailure));
    dispatch(E::ConnectCancelled); // the flag is back for the next attempt
    EXPECT_TRUE(prompts.oldest(IPrompts::ConnectionFailure));
}

TEST_F(SessionLifecycleTest, AJoinThatEndsTakesItsPasswordQuestionAway) {
    // Open, the question would outlive the join it belongs to, and closing it later would
    // end the program (a cancelled password quits).
    for (int end : {int(E::ConnectCancelled), int(E::JoinFailed)}) {
        SCOPED_TRACE(end);
        dispatch(E::PasswordRequired);
        ASSERT_TRUE(prompts.oldest(IPrompts::SessionPassword));
        dispatch(end);
        EXPECT_FALSE(prompts.oldest(IPrompts::SessionPassword));
        prompts.open.clear();
    }
    EXPECT_FALSE(jux->isQuitting());
}

TEST_F(SessionLifecycleTest, TheFileNameJoinRunsOnceWhenTheAccountDataArrive) {
    jux->setUpEngines();
    jux->joinFromFileName({"/opt/velmio/velmio_123456789_-00416E6E61_secret.bin"});
    ASSERT_TRUE(jux->fileNameJoinPending());
    jux->onAccountDataLoaded();
    EXPECT_FALSE(jux->fileNameJoinPending());
    EXPECT_EQ(SessionCommunicator::CS_JOIN_SESSION, jux->sessionDriver().sessionState());
    EXPECT_TRUE(jux->isViewer());
    jux->commands().leaveSession();
    jux->onAccountDataLoaded(); // a later arrival joins nothing
    EXPECT_FALSE(jux->fileNameJoinPending());
}

// Where a line stands in what the user interface was told (-1: not there).
int indexOf(const std::vector<std::string>& lines, const std::string& line, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i] == line)
            return static_cast<int>(i);
    return -1;
}

TEST_F(SessionLifecycleTest, TheJoinPanelFollowsAJoinFromConnectingToItsEntryFormWithTheReason) {
    jux->setUpEngines();
    jux->commands().joinSession("123456789", QString(), "Anna");
    EXPECT_TRUE(ui.has("join panel connecting shown"));
    dispatch(E::SessionReserved);
    dispatch(E::Joined);
    auto lines = ui.lines();
    EXPECT_LT(indexOf(lines, "awaiting on"), indexOf(lines, "awaiting off", indexOf(lines, "awaiting on")));

    // A refused join: back to the entry form, shown, then the reason in its error line.
    size_t before = ui.lines().size();
    dispatchCarrying(E::JoinFailed, QString("refused"), 104);
    lines = ui.lines();
    const int entry = indexOf(lines, "join panel entry shown", before);
    ASSERT_GE(entry, 0);
    EXPECT_GT(indexOf(lines,
                      "join failed Failed to join the session.\nThe maximum number of participants has been "
                      "reached.",
                      entry),
              entry);

    // An unknown session ID answered by the web service says so in the same line; a
    // presenter's failed start leaves the join panel alone. Each on a controller of its own
    // whose join or start is under way.
    auto underWay = [this](bool presenter) {
        jux = nullptr;
        controller.reset();
        makeController();
        jux->setUpEngines();
        giveStandardProfile();
        if (presenter)
            jux->commands().startSession("111222333", QString(), QString(), true);
        else
            jux->commands().joinSession("123456789", QString(), "Anna");
    };
    underWay(false);
    dispatch(E::ServerError, 3);
    EXPECT_TRUE(ui.has("join failed Incorrect session ID. Please check and try again."));
    underWay(true);
    before = ui.lines().size();
    dispatch(E::ServerError, 8);
    lines = ui.lines();
    EXPECT_EQ(-1, indexOf(lines, "join failed The maximum number of concurrent sessions has been reached.", before));
    EXPECT_EQ(indexOf(lines, "join panel entry closed", before), static_cast<int>(before)) << "prepared, not shown";

    // Closing the connecting form cancels: entry form, panel closed.
    before = ui.lines().size();
    jux->commands().cancelJoin();
    dispatch(E::UserCancelledJoin);
    EXPECT_GE(indexOf(ui.lines(), "join panel entry closed", before), 0);
}

TEST_F(SessionLifecycleTest, TheOrganizersLogoIsKeptPixelForPixelAndTheLogoStripIsTold) {
    // 2 x 1: width and height big-endian, each pixel as B, G, R, A.
    const char bytes[] = {0, 0, 0, 2, 0, 0, 0, 1, 0, 0, '\xff', '\xff', '\xff', 0, 0, '\xff'};
    std::optional<CompanyLogoMessage> logo = CompanyLogoMessage::decode(bytes, sizeof bytes);
    ASSERT_TRUE(logo.has_value());
    joinScriptedSession();
    ControllerEvent event(E::CompanyLogo, 0, 0, session->presenterId()); // the organizer
    event.carry(*logo);
    jux->dispatch(event);
    EXPECT_TRUE(ui.has("presenter logo"));
    const QImage kept = jux->presenterLogo();
    ASSERT_EQ(QSize(2, 1), kept.size());
    EXPECT_EQ(0xffff0000u, kept.pixel(0, 0));
    EXPECT_EQ(0xff0000ffu, kept.pixel(1, 0));
}

TEST_F(SessionLifecycleTest, ATimedJoinLeavesTheJoinPanelAsItIs) {
    controller->config.set(Settings::TIMED_JOIN.time, 1);
    jux->setUpEngines();
    jux->commands().joinSession("123456789", QString(), "Anna");
    EXPECT_EQ(SessionCommunicator::CS_JOIN_SESSION, jux->sessionDriver().sessionState());
    EXPECT_FALSE(ui.has("join panel connecting shown"));
}

TEST_F(SessionLifecycleTest, APushedAddressIsOpenedOnlyAsHttpOrHttpsAfterAYes) {
    const std::pair<const char*, bool> table[] = {
        {"https://example.org/agenda?day=2", true},
        {"http://example.org/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"/home/user/.ssh/id_rsa", false},
        {"ftp://example.org/x", false},
    };
    // The pushes come from the session's presenter, who also organizes it.
    joinScriptedSession();
    auto push = [this](const char* address) {
        ControllerEvent event(E::UrlPush, 0, 0, session->presenterId());
        event.carry(QString(address));
        jux->dispatch(event);
    };
    dispatchCarrying(E::UrlPush, QString("https://example.org/"), 0, 5);
    EXPECT_FALSE(prompts.oldest(IPrompts::Message)); // from a plain participant: dropped
    for (const auto& [address, opens] : table) {
        opened.clear();
        push(address);
        ScriptedPrompts::Question* question = prompts.oldest(IPrompts::Message);
        ASSERT_TRUE(question) << address;
        EXPECT_EQ(address, question->text.toStdString()); // shown as it came
        ASSERT_TRUE(prompts.answer(IPrompts::Message, true));
        EXPECT_EQ(opens ? 1u : 0u, opened.size()) << address;
    }
    opened.clear();
    push("https://example.org/");
    ASSERT_TRUE(prompts.answer(IPrompts::Message, false)); // no
    EXPECT_TRUE(opened.empty());
}

// A chat line reaches the user interface as it came (the panel escapes it); a group-chat
// switch is followed and told to the panel, never passed on.
TEST_F(SessionLifecycleTest, ChatLinesAndGroupChatSwitchesGoToThePanelOnly) {
    struct ChatUi : RecordingUi {
        void chatLine(int sender, const QString& colour, const QString& who, const QString& text) override {
            lines.push_back(std::to_string(sender) + " " + (colour + who + text).toStdString());
        }
        void groupChatChanged(bool allowed) override { lines.push_back(allowed ? "group on" : "group off"); }
        std::vector<std::string> lines;
    } chatUi;
    joinScriptedSession();
    jux->setUi(&chatUi);
    ChatLineMessage line;
    line.colorName = QStringLiteral("#0f0fff");
    line.prefix = QStringLiteral("[<b>Ann</b>] ");
    line.text = QStringLiteral("hi & bye");
    dispatchCarrying(E::ChatLine, line, 0, 9);
    ControllerEvent off(E::GroupChatNotAllowed, 0, 0, session->presenterId());
    jux->dispatch(off);
    EXPECT_FALSE(jux->groupChatAllowed());
    ControllerEvent on(E::GroupChatAllowed, 0, 0, session->presenterId());
    jux->dispatch(on);
    EXPECT_TRUE(jux->groupChatAllowed());
    jux->setUi(&ui);
    EXPECT_EQ(chatUi.lines, (std::vector<std::string>{"9 #0f0fff[<b>Ann</b>] hi & bye", "group off", "group on"}));
}

TEST_F(SessionLifecycleTest, SessionSettingsFromAnyoneButTheOrganizerChangeNothing) {
    jux->setUpEngines();
    becomeViewer(*jux);
    XmlNode settings;
    SessionSettings changed;
    changed.setPictureQuality(0);
    changed.toXml(settings);
    const int before = jux->sessionSettings().pictureQuality();
    ASSERT_NE(0, before);
    dispatchCarrying(E::SessionSettingsReceived, settings, 0, 42); // the organizer is 0 (unknown)
    EXPECT_EQ(before, jux->sessionSettings().pictureQuality());
}

TEST_F(SessionLifecycleTest, ParticipantsJoinWithTheirFlagsAndLeave) {
    ParticipantInfo bob(12, "Bob");
    bob.canPresenter = true;
    dispatchCarrying(E::ViewerJoined, bob, 1);
    ASSERT_TRUE(jux->participantList().find(12));
    EXPECT_TRUE(ui.has("notice \u200E\u202ABob\u202C\u200E\nhas joined the session."));
    dispatchCarrying(E::ViewerJoined, ParticipantInfo(13, ""), 1);
    EXPECT_TRUE(ui.has("notice The participant has joined the session."));
    dispatch(E::ViewerLeft, 1, 12);
    EXPECT_FALSE(jux->participantList().find(12));
    EXPECT_TRUE(ui.has("notice \u200E\u202ABob\u202C\u200E\nhas left the session."));
    dispatch(E::PresenterInfo, 0, 0); // id 0 is ignored
    dispatch(E::OrganizerInfo, 0, 13);
    EXPECT_TRUE(jux->participantList().find(13)->isOrganizer);
}

// --- The answers about the account's profiles ---

TEST_F(SessionLifecycleTest, AnAccountWithoutProfilesGetsALocalStandardProfileThatIsSaved) {
    ConfigurationManager& config = controller->config;
    XmlNode list = answer("-1");
    list.addChild("profiles_list");
    int queued = jux->requestWorker().queuedRequests();
    jux->workerAnswers().onProfilesReply(CommThread::ProfilesLoad, list, 0);
    ASSERT_EQ(1, config.profiles().size());
    EXPECT_TRUE(config.profiles().front()->standard());
    EXPECT_EQ(0, config.profiles().front()->id());
    EXPECT_EQ(queued + 1, jux->requestWorker().queuedRequests()); // its save
    EXPECT_TRUE(config.isAccountDataLoaded());

    // The save answer gives it the server's id and selects it, without a message.
    XmlNode saved = answer("-1");
    saved.addChild("profile").addChild("id", "17");
    jux->workerAnswers().onProfilesReply(CommThread::ProfileSave, saved, 0);
    EXPECT_EQ(17, config.profiles().front()->id());
    EXPECT_EQ(17, config.selectedProfileId());
    EXPECT_TRUE(prompts.open.empty());
}

TEST_F(SessionLifecycleTest, AListPutsTheStandardProfileFirstAndAFailureLeavesTheDataUnloaded) {
    ConfigurationManager& config = controller->config;
    XmlNode list = answer("-1");
    XmlNode& profiles = list.addChild("profiles_list");
    for (auto [id, standard] : {std::pair<const char*, const char*>{"4", "no"}, {"5", "yes"}}) {
        XmlNode& profile = profiles.addChild("profile");
        profile.addChild("id", id);
        profile.addChild("standard", standard);
    }
    jux->workerAnswers().onProfilesReply(CommThread::ProfilesLoad, list, 0);
    ASSERT_EQ(2, config.profiles().size());
    EXPECT_EQ(5, config.profiles().front()->id());
    EXPECT_EQ(Profile::standardProfileName(), config.profiles().front()->name());
    EXPECT_EQ(5, config.selectedProfileId());

    XmlNode failed; // no err_code at all
    jux->workerAnswers().onProfilesReply(CommThread::ProfilesLoad, failed, 0);
    EXPECT_TRUE(config.profiles().isEmpty());
    EXPECT_FALSE(config.isAccountDataLoaded());
}

TEST_F(SessionLifecycleTest, ACancelledFailedSaveRemovesOnlyAProfileNeverStored) {
    ConfigurationManager& config = controller->config;
    auto* stored = new Profile();
    stored->setId(8);
    auto* unsaved = new Profile();
    unsaved->setId(0);
    config.setProfiles({stored, unsaved});

    // Retry queues the save again.
    int queued = jux->requestWorker().queuedRequests();
    jux->workerAnswers().onProfilesReply(CommThread::ProfileSave, answer("2"), 8);
    ASSERT_TRUE(prompts.answer(IPrompts::Message, false, IPrompts::Retry));
    EXPECT_EQ(queued + 1, jux->requestWorker().queuedRequests());

    // Cancel on a stored profile keeps it and reads the list again.
    jux->workerAnswers().onProfilesReply(CommThread::ProfileSave, answer("2"), 8);
    ASSERT_TRUE(prompts.answer(IPrompts::Message, false, IPrompts::Cancel));
    EXPECT_TRUE(config.findProfile(8));
    EXPECT_EQ(queued + 2, jux->requestWorker().queuedRequests());

    // Cancel on one never stored removes it.
    jux->workerAnswers().onProfilesReply(CommThread::ProfileSave, answer("2"), 0);
    ASSERT_TRUE(prompts.answer(IPrompts::Message, false, IPrompts::Cancel));
    EXPECT_FALSE(config.findProfile(0));
    EXPECT_TRUE(config.findProfile(8));
}

TEST_F(SessionLifecycleTest, SavesAndDeletesAreConfirmedOrOfferedAgain) {
    ConfigurationManager& config = controller->config;
    auto* profile = new Profile();
    profile->setId(8);
    config.setProfiles({profile});

    jux->workerAnswers().onProfilesReply(CommThread::ProfileSave, answer("-1"), 8);
    ScriptedPrompts::Question* saved = prompts.oldest(IPrompts::Message);
    ASSERT_TRUE(saved);
    EXPECT_EQ("Profile has been saved successfully.", saved->text.toStdString());
    ASSERT_TRUE(prompts.answer(IPrompts::Message, true, IPrompts::Ok));
    EXPECT_EQ(8, config.selectedProfileId());

    int queued = jux->requestWorker().queuedRequests();
    jux->workerAnswers().onProfilesReply(CommThread::ProfileDelete, answer("1"), 8);
    ScriptedPrompts::Question* failed = prompts.oldest(IPrompts::Message);
    ASSERT_TRUE(failed);
    EXPECT_EQ("Profile could not be deleted from the server.", failed->text.toStdString());
    ASSERT_TRUE(prompts.answer(IPrompts::Message, false, IPrompts::Retry));
    EXPECT_EQ(queued + 1, jux->requestWorker().queuedRequests());
    EXPECT_TRUE(config.findProfile(8));

    jux->workerAnswers().onProfilesReply(CommThread::ProfileDelete, answer("-1"), 8);
    EXPECT_FALSE(config.findProfile(8));
    ScriptedPrompts::Question* deleted = prompts.oldest(IPrompts::Message);
    ASSERT_TRUE(deleted);
    EXPECT_EQ("Profile deleted successfully.", deleted->text.toStdString());
    jux->workerAnswers().onProfilesReply(99, answer("-1"), 8); // other types are ignored
}

} // namespace
} // namespace velmio::test
