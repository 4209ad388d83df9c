// End to end: a presenter and a viewer, each a session driver with a recording listener, in
// this process, against the local test service (a child process on 127.0.0.1). In order:
// create and join (plain and encrypted web service, with and without a session password),
// routed messages both ways, ping and pong, idle expiry and a killed socket (both channels
// come back under the old party id), reconnect expiry, server close, session end, leave,
// lock and the refused join, a wrong password, and a silent web service that times out and
// does not hold up quitting. Last, a create whose first relay cannot be reached goes on
// through GET_ANOTHER_SERVER.

#include "E2eSession.h"
#include "TestServiceProcess.h"

#include "tests/support/PosixListener.h"
#include "tests/support/RecordingListener.h"
#include "tests/support/RecordingLog.h"

#include "foundation/base/Clock.h"
#include "foundation/net/Socket.h"
#include "foundation/net/SocketAddress.h"
#include "foundation/text/TextHelpers.h"
#include "session/driver/ConnectionConfigurationList.h"
#include "session/driver/SessionCommunicator.h"
#include "session/wire/SessionCodes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

using namespace velmio;
using namespace velmio::test;

namespace {

// One client: a session driver with its listener and log.
struct DriverParticipant {
    explicit DriverParticipant(const std::string& webUrl, int pingMs = SessionCommunicator::DefaultPingMs,
                               int idleMs = SessionCommunicator::DefaultIdleMs) {
        driver.setLog(&log);
        driver.setCallbackListener(&listener);
        driver.setApplicationId("Velmio");
        driver.addServerUrl(webUrl.c_str());
        driver.setWebTimeoutSeconds(5);
        driver.setIdleTimes(pingMs, idleMs);
        // A fixed walk (direct, then the tunnel): the proxies of the machine's environment
        // must not take part.
        driver.setConnectionConfigurations(&configurations);
        driver.start();
    }
    ~DriverParticipant() { driver.stop(true); }

    bool waitState(int state) {
        return waitUntil([&] { return driver.sessionState() == state; });
    }
    // Takes messages off a channel's queue (as an engine would) until one with the code.
    bool engineReceives(bool screen, int code, std::string* out = nullptr) {
        int64_t until = currentTimeMillis() + kPatience.count();
        Array<char> message;
        while (currentTimeMillis() < until) {
            int n = screen ? driver.receiveScreenMessage(&message) : driver.receiveControlMessage(&message);
            if (n > 0 && static_cast<uint8_t>(message.data[0]) == code) {
                if (out)
                    *out = std::string(message.data, static_cast<size_t>(n));
                return true;
            }
        }
        return false;
    }
    std::string id() const { return std::to_string(driver.ownPartyId()); }

    RecordingListener listener;
    RecordingLog log;
    ConnectionConfigurationList configurations;
    SessionCommunicator driver;
};

class E2e : public ::testing::Test {
protected:
    void SetUp() override {
        service = std::make_unique<TestServiceProcess>(
            std::vector<std::string>{"--account", std::string(kAccount) + ":" + kPasswordHash, "--max-reconnect-time",
                                     "3", "--end-grace-ms", "500"});
        ASSERT_TRUE(service->isUp()) << "velmio-testservice did not start";
    }

    // The program's own ping and idle times unless a test is about them: a short idle time
    // is a clock the test does not hold, and a machine busy for that long would make a
    // participant count its connection lost in the middle of a test about something else.
    std::unique_ptr<DriverParticipant> participant(int pingMs = SessionCommunicator::DefaultPingMs,
                                                   int idleMs = SessionCommunicator::DefaultIdleMs) {
        return std::make_unique<DriverParticipant>(service->webUrl(), pingMs, idleMs);
    }

    // The presenter creates a session; the viewer joins it; both see each other.
    void createAndJoin(DriverParticipant& presenter, DriverParticipant& viewer, const char* password = "") {
        presenter.driver.setScreenName("Ann");
        presenter.driver.createSession(kAccount, kPasswordHash, "", password, false);
        ASSERT_TRUE(presenter.listener.waitFor("onSessionCreated")) << presenter.listener.joined();
        ASSERT_TRUE(presenter.waitState(SessionCommunicator::CS_RELAY));
        viewer.driver.joinSession(presenter.driver.sessionKey(), password, "Bob");
        ASSERT_TRUE(viewer.listener.waitFor("onSessionJoined")) << viewer.listener.joined();
        ASSERT_TRUE(viewer.waitState(SessionCommunicator::CS_RELAY));
        ASSERT_TRUE(presenter.listener.waitFor("onViewerJoined:Bob," + viewer.id() + ",1"))
            << presenter.listener.joined();
        ASSERT_TRUE(viewer.listener.waitFor("onPresenterInfo:" + presenter.id()));
    }

    // The status line of a participant ("party ID ..."), empty when the service has none.
    std::string partyStatus(const std::string& id) {
        std::string status = service->command("status");
        size_t at = status.find("party " + id + " ");
        return at == std::string::npos ? std::string() : status.substr(at, status.find('\n', at) - at);
    }

    std::unique_ptr<TestServiceProcess> service;
};

} // namespace

TEST_F(E2e, CreateAndJoinInPlainAndEncryptedModeWithAndWithoutPassword) {
    struct Case {
        bool encrypted;
        const char* password;
    } cases[] = {{false, ""}, {false, "Secret77"}, {true, ""}, {true, "Secret77"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.encrypted ? "encrypted" : "plain") + (*c.password ? ", password" : ""));
        service->expectOk(c.encrypted ? "encrypted on" : "encrypted off");
        auto presenter = participant();
        auto viewer = participant();
        presenter->driver.createSession(kAccount, kPasswordHash, "", c.password, false);
        ASSERT_TRUE(presenter->listener.waitFor("onSessionCreated")) << presenter->listener.joined();
        EXPECT_TRUE(presenter->driver.isOrganizer());
        // The viewer does not know the password yet: the service says it is needed.
        viewer->driver.joinSession(presenter->driver.sessionKey(), "", "Bob");
        if (*c.password) {
            ASSERT_TRUE(viewer->listener.waitFor("onPasswordRequired")) << viewer->listener.joined();
            viewer->driver.supplySessionPassword(c.password);
        }
        ASSERT_TRUE(viewer->listener.waitFor("onSessionJoined")) << viewer->listener.joined();
        EXPECT_EQ(*c.password ? 1 : 0, viewer->listener.count("onPasswordRequired"));
        ASSERT_TRUE(presenter->listener.waitFor("onViewerJoined:Bob," + viewer->id() + ",1"));
        ASSERT_TRUE(viewer->listener.waitFor("onPresenterInfo:" + presenter->id()));
        EXPECT_TRUE(viewer->listener.waitFor("onOrganizerInfo:" + presenter->id()));
        EXPECT_NE(presenter->driver.ownPartyId(), viewer->driver.ownPartyId());
        for (DriverParticipant* p : {presenter.get(), viewer.get()}) {
            EXPECT_FALSE(p->log.contains("Secret77"));
            EXPECT_FALSE(p->log.contains(qStringToHex("Secret77").c_str()));
            EXPECT_FALSE(p->log.contains(kPasswordHash));
        }
        presenter->driver.leaveSession();
        ASSERT_TRUE(viewer->listener.waitFor("onSessionEnded"));
    }
}

TEST_F(E2e, RoutedMessagesBothWays) {
    auto presenter = participant();
    auto viewer = participant();
    createAndJoin(*presenter, *viewer);
    const int presenterId = presenter->driver.ownPartyId();
    const int viewerId = viewer->driver.ownPartyId();

    presenter->driver.sendRoutedMessage(200, viewerId, "hello", 5);
    ASSERT_TRUE(viewer->listener.waitFor("onModuleMessage:" + std::to_string(presenterId) + ",200,hello"));
    viewer->driver.sendRoutedMessage(201, presenterId, "back", 4);
    ASSERT_TRUE(presenter->listener.waitFor("onModuleMessage:" + std::to_string(viewerId) + ",201,back"));

    // The presenter asks the viewer to take over; the viewer accepts.
    presenter->driver.sendBecomePresenterRequest(viewerId, true);
    ASSERT_TRUE(viewer->listener.waitFor("onRequestSwitchProvider:" + std::to_string(presenterId) + ",Ann,1"))
        << viewer->listener.joined();
    ASSERT_TRUE(viewer->listener.waitFor("onRoutedMessage:" + std::to_string(presenterId) + ",226,"));
    EXPECT_LT(viewer->listener.indexOf("onRequestSwitchProvider"), viewer->listener.indexOf("onRoutedMessage"));
    EXPECT_EQ(presenterId, viewer->driver.requesterId());
    viewer->driver.sendBecomePresenterOK();
    ASSERT_TRUE(presenter->listener.waitFor("onBecomePresenterAccepted"));
    EXPECT_EQ(0, presenter->driver.askedPartyId());
}

TEST_F(E2e, PingsAreAnsweredAndKeepTheConnection) {
    auto presenter = participant(200, 3000);
    auto viewer = participant(200, 3000);
    createAndJoin(*presenter, *viewer);
    // Nothing else moves: each side pings after 200 ms of silence and the relay answers.
    EXPECT_TRUE(viewer->engineReceives(false, ControlCode::RESP_CONTROL_PONG));
    EXPECT_TRUE(viewer->engineReceives(true, ScreenCode::RESP_SCREEN_PONG));
    for (DriverParticipant* p : {presenter.get(), viewer.get()}) {
        EXPECT_TRUE(waitUntil([&] {
            return p->log.contains("RESP_CONTROL_PONG received") && p->log.contains("RESP_SCREEN_PONG received");
        }));
    }
    // A while of nothing but pings loses no connection.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (DriverParticipant* p : {presenter.get(), viewer.get()})
        EXPECT_EQ(0, p->listener.count("onConnectionLost"));
}

TEST_F(E2e, IdleExpiryRejoinsBothChannelsUnderTheOldPartyId) {
    auto presenter = participant();
    auto viewer = participant(200, 1000);
    createAndJoin(*presenter, *viewer);
    const std::string id = viewer->id();
    service->expectOk("mute " + id + " on"); // pings go unanswered from now on
    ASSERT_TRUE(viewer->listener.waitFor("onConnectionLost")) << viewer->listener.joined();
    ASSERT_TRUE(viewer->listener.waitFor("onSessionReconnected")) << viewer->listener.joined();
    EXPECT_EQ(id, viewer->id());
    EXPECT_TRUE(viewer->log.contains("checkExpireTime(): Idle time EXPIRED"));
    // Both channels came back: each queues the local re-join notice for its engine.
    EXPECT_TRUE(viewer->engineReceives(false, ControlCode::LOCAL_CHANNEL_RECONNECTED));
    EXPECT_TRUE(viewer->engineReceives(true, ScreenCode::LOCAL_CHANNEL_RECONNECTED));
    std::string status = partyStatus(id);
    EXPECT_NE(std::string::npos, status.find("control=up")) << status;
    EXPECT_NE(std::string::npos, status.find("screen=up")) << status;
    EXPECT_EQ(0, presenter->listener.count("onViewerLeft"));
    // The re-joined viewer is still reachable.
    presenter->driver.sendRoutedMessage(200, viewer->driver.ownPartyId(), "again", 5);
    EXPECT_TRUE(viewer->listener.waitFor("onModuleMessage:" + presenter->id() + ",200,again"));
}

TEST_F(E2e, ClosingOneRelaySocketRejoinsBothChannels) {
    auto presenter = participant();
    auto viewer = participant();
    createAndJoin(*presenter, *viewer);
    const std::string id = viewer->id();
    service->expectOk("kill " + id + " screen");
    ASSERT_TRUE(viewer->listener.waitFor("onConnectionLost")) << viewer->listener.joined();
    ASSERT_TRUE(viewer->listener.waitFor("onSessionReconnected")) << viewer->listener.joined();
    EXPECT_EQ(id, viewer->id());
    EXPECT_TRUE(viewer->engineReceives(false, ControlCode::LOCAL_CHANNEL_RECONNECTED));
    EXPECT_TRUE(viewer->engineReceives(true, ScreenCode::LOCAL_CHANNEL_RECONNECTED));
    std::string status = partyStatus(id);
    EXPECT_NE(std::string::npos, status.find("control=up")) << status;
    EXPECT_NE(std::string::npos, status.find("screen=up")) << status;
}

TEST_F(E2e, ReconnectExpiryGivesItsCallback) {
    auto presenter = participant();
    auto viewer = participant();
    createAndJoin(*presenter, *viewer);
    service->expectOk("refuse 999:closed for the test");
    service->expectOk("kill " + viewer->id() + " both");
    ASSERT_TRUE(viewer->listener.waitFor("onConnectionLost"));
    // The web service gave 3 seconds to come back.
    ASSERT_TRUE(viewer->listener.waitFor("onSessionReconnectFailed:151,Max reconnects reached"))
        << viewer->listener.joined();
    EXPECT_TRUE(viewer->waitState(SessionCommunicator::CS_IDLE));
    EXPECT_TRUE(viewer->log.contains("JoinFailedException: 999:closed for the test"));
    service->expectOk("refuse off");
}

TEST_F(E2e, ServerCloseEndsTheParticipant) {
    auto presenter = participant();
    auto viewer = participant();
    createAndJoin(*presenter, *viewer);
    service->expectOk("close " + viewer->id());
    ASSERT_TRUE(viewer->listener.waitFor("onSessionLeft")) << viewer->listener.joined();
    EXPECT_TRUE(viewer->waitState(SessionCommunicator::CS_IDLE));
    EXPECT_EQ(0, viewer->listener.count("onConnectionLost"));
    EXPECT_TRUE(presenter->listener.waitFor("onViewerLeft:Bob," + viewer->id()));
}

TEST_F(E2e, SessionEndReachesTheViewerWhoLeaves) {
    auto presenter = participant();
    auto viewer = participant();
    createAndJoin(*presenter, *viewer);
    presenter->driver.closeSession(); // 8; the relay tells the others with 9
    ASSERT_TRUE(viewer->listener.waitFor("onSessionEnded")) << viewer->listener.joined();
    ASSERT_TRUE(viewer->listener.waitFor("onSessionLeft")) << viewer->listener.joined();
    EXPECT_LT(viewer->listener.indexOf("onSessionEnded"), viewer->listener.indexOf("onSessionLeft"));
    EXPECT_TRUE(viewer->waitState(SessionCommunicator::CS_IDLE));
    presenter->driver.leaveSession();
    ASSERT_TRUE(presenter->listener.waitFor("onSessionLeft")) << presenter->listener.joined();
    EXPECT_TRUE(presenter->waitState(SessionCommunicator::CS_IDLE));
}

TEST_F(E2e, LeaveEndsWhenTheRelayCloses) {
    auto presenter = participant();
    auto viewer = participant();
    createAndJoin(*presenter, *viewer);
    viewer->driver.leaveSession();
    EXPECT_EQ(SessionCommunicator::CS_LEAVING_SESSION, viewer->driver.sessionState());
    ASSERT_TRUE(viewer->listener.waitFor("onSessionLeft")) << viewer->listener.joined();
    EXPECT_TRUE(viewer->waitState(SessionCommunicator::CS_IDLE));
    EXPECT_TRUE(presenter->listener.waitFor("onViewerLeft:Bob," + viewer->id()));
    EXPECT_EQ(SessionCommunicator::CS_RELAY, presenter->driver.sessionState());
}

TEST_F(E2e, LockedSessionRefusesAJoin) {
    auto presenter = participant();
    auto viewer = participant();
    createAndJoin(*presenter, *viewer);
    presenter->driver.lockSession();
    EXPECT_TRUE(presenter->driver.isLocked());
    EXPECT_TRUE(viewer->engineReceives(false, ControlCode::REQ_LOCK_SESSION));
    EXPECT_TRUE(viewer->driver.isLocked());

    auto late = participant();
    late->driver.joinSession(presenter->driver.sessionKey(), "", "Cy");
    ASSERT_TRUE(late->listener.waitFor("onJoinFailed:106,")) << late->listener.joined();
    EXPECT_TRUE(late->waitState(SessionCommunicator::CS_IDLE));

    presenter->driver.unlockSession();
    EXPECT_TRUE(viewer->engineReceives(false, ControlCode::REQ_UNLOCK_SESSION));
    late->driver.joinSession(presenter->driver.sessionKey(), "", "Cy");
    EXPECT_TRUE(late->listener.waitFor("onSessionJoined")) << late->listener.joined();
}

TEST_F(E2e, WrongPasswordIsRefused) {
    auto presenter = participant();
    auto viewer = participant();
    presenter->driver.createSession(kAccount, kPasswordHash, "", "Secret77", false);
    ASSERT_TRUE(presenter->listener.waitFor("onSessionCreated"));
    viewer->driver.joinSession(presenter->driver.sessionKey(), "Guess42", "Bob");
    ASSERT_TRUE(viewer->listener.waitFor("onJoinFailed:107,")) << viewer->listener.joined();
    EXPECT_TRUE(viewer->waitState(SessionCommunicator::CS_IDLE));
    EXPECT_FALSE(viewer->log.contains("Guess42"));
}

TEST_F(E2e, SilentWebServiceTimesOutAndQuittingDoesNotHang) {
    service->expectOk("silence on");
    {
        auto viewer = participant();
        viewer->driver.setWebTimeoutSeconds(1);
        viewer->driver.joinSession("123456789", "", "Bob");
        // Every configuration times out, then there is no address left.
        ASSERT_TRUE(viewer->listener.waitFor("onTestingConnectionFailed")) << viewer->listener.joined();
        ASSERT_TRUE(viewer->listener.waitFor("onConnectCancelled")) << viewer->listener.joined();
        EXPECT_TRUE(viewer->waitState(SessionCommunicator::CS_IDLE));
    }
    auto viewer = participant();
    viewer->driver.setWebTimeoutSeconds(60);
    viewer->driver.joinSession("123456789", "", "Bob");
    EXPECT_TRUE(waitUntil([&] { return viewer->driver.sessionState() == SessionCommunicator::CS_JOIN_SESSION; }));
    int64_t start = currentTimeMillis();
    viewer->driver.stop(true);
    EXPECT_LT(currentTimeMillis() - start, kPatience.count()); // not at the 60 s time-out
    service->expectOk("silence off");
}

TEST(E2eCreate, UnreachableRelayIsRetriedThroughAnotherServer) {
    // CREATE_SESSION names a relay where nothing listens; GET_ANOTHER_SERVER names the real one.
    const int closed = closedLoopbackPort();
    TestServiceProcess service({"--account", std::string(kAccount) + ":" + kPasswordHash, "--create-server",
                                "127.0.0.1:" + std::to_string(closed)});
    ASSERT_TRUE(service.isUp());
    DriverParticipant presenter(service.webUrl());
    presenter.driver.createSession(kAccount, kPasswordHash, "", "", false);
    ASSERT_TRUE(presenter.listener.waitFor("onSessionCreated")) << presenter.listener.joined();
    EXPECT_TRUE(presenter.log.contains("Get Session Server address retry: 1 from"));
    EXPECT_TRUE(presenter.log.contains("onCreateSession(): Exception"));
    EXPECT_EQ(0, presenter.listener.count("onCannotConnect"));
}
