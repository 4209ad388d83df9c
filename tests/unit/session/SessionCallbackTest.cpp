// The do-nothing session listener and the forwarding one.

#include "tests/support/RecordingListener.h"

#include "session/driver/SessionCallbackForwarder.h"
#include "session/driver/SessionCommunicator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace velmio;

namespace {

TEST(SessionCommunicator, NullListenerIgnoresEverySlotAndLeavesCredentialsEmpty) {
    SessionCommunicator::CallbackListener& listener = SessionCommunicator::nullListener();
    EXPECT_EQ(&listener, &SessionCommunicator::nullListener());
    char user[SessionCommunicator::CredentialBufferSize] = "";
    char password[SessionCommunicator::CredentialBufferSize] = "";
    char domain[SessionCommunicator::CredentialBufferSize] = "";
    EXPECT_FALSE(
        listener.onProxyAuthenticationRequired("proxy", 8080, 1, user, sizeof user, password, sizeof password));
    EXPECT_FALSE(listener.onProxyNtlmAuthenticationRequired("proxy", 8080, 1, user, sizeof user, password,
                                                            sizeof password, domain, sizeof domain));
    EXPECT_EQ(0u, std::strlen(user)); // an empty user cancels the attempt
    listener.onRoutedMessage(1, 226, nullptr, 0);
    listener.onViewerJoined(QString("v"), 3, true, "<xml/>");

    EXPECT_TRUE(SessionCommunicator::isInSession(SessionCommunicator::CS_RELAY));
    EXPECT_TRUE(SessionCommunicator::isInSession(SessionCommunicator::CS_LEAVING_SESSION));
    EXPECT_FALSE(SessionCommunicator::isInSession(SessionCommunicator::CS_RECONNECT_SESSION));
    for (int s = 2; s <= 5; ++s)
        EXPECT_TRUE(SessionCommunicator::isConnecting(s));
    EXPECT_FALSE(SessionCommunicator::isConnecting(SessionCommunicator::CS_IDLE));
}

// Forwards to whatever target points at when the slot is called, after leading when set.
class SwitchableForwarder : public SessionCallbackForwarder {
public:
    SessionCommunicator::CallbackListener* target = &SessionCommunicator::nullListener();
    SessionCommunicator::CallbackListener* leading = nullptr;

protected:
    SessionCommunicator::CallbackListener& forwardTarget() const override { return *target; }
    SessionCommunicator::CallbackListener* leadingTarget() const override { return leading; }
};

TEST(SessionCallbackForwarder, PassesEverySlotOnWithItsArgumentsAndTheCredentialAnswers) {
    test::RecordingListener recorder;
    recorder.proxyUser = "alice";
    recorder.proxyPassword = "secret";
    SwitchableForwarder forwarder;
    forwarder.target = &recorder;
    SessionCommunicator::CallbackListener& listener = forwarder;

    char user[16] = "";
    char password[16] = "";
    char domain[16] = "";
    listener.onSessionCreated(QString("k1"), 60, 30);
    listener.onSessionNotCreated(4, "no");
    listener.onSessionJoined();
    listener.onJoinFailed(5, "full");
    listener.onConnectCancelled();
    listener.onCannotConnect();
    listener.onCannotJoin();
    listener.onTestingConnection(2);
    listener.onTestingConnectionCompleted();
    listener.onTestingConnectionFailed();
    listener.onServerError(6);
    EXPECT_TRUE(listener.onProxyAuthenticationRequired("proxy", 8080, 1, user, sizeof user, password, sizeof password));
    EXPECT_STREQ("alice", user);
    EXPECT_STREQ("secret", password);
    std::memset(user, 0, sizeof user);
    EXPECT_TRUE(listener.onProxyNtlmAuthenticationRequired("proxy", 8080, 1, user, sizeof user, password,
                                                           sizeof password, domain, sizeof domain));
    EXPECT_STREQ("alice", user);
    listener.onProxyUnknownAuthentication("proxy", 8080, 1);
    listener.onPasswordRequired();
    listener.onSessionReserved("<s/>");
    listener.onConnectionLost();
    listener.onSessionReconnected();
    listener.onSessionReconnectFailed(151, "max");
    listener.onDisconnectedByPresenter();
    listener.onSessionLeft();
    listener.onSessionEnded();
    listener.onRoutedMessage(7, 226, "ab", 2);
    listener.onModuleMessage(8, 12, "cd", 2);
    listener.onViewerJoined(QString("v"), 9, true, "<f/>");
    listener.onViewerLeft(QString("v"), 10, false);
    listener.onParticipantFlagOff(QString("p"), 11, false);
    listener.onParticipantFlagOn(QString("p"), 12, true, "<f/>");
    listener.onOrganizerInfo(13, true);
    listener.onPresenterInfo(14, true);
    listener.onSessionTimeInfo(1, 15);
    listener.onBecomeOrganizer();
    listener.onRequestSwitchProvider(16, QString("r"), true);
    listener.onRequestCancelSwitchProvider();
    listener.onBecomePresenterAccepted();
    listener.onBecomePresenterDeclined(1, "busy");
    listener.onTakePresenterRole();
    listener.onGivePresenterRole();
    listener.onPresenterRoleReleased();
    listener.onPresenterRoleTaken();
    listener.onPresenterSwitchEnded();

    const std::vector<std::string> expected = {
        "onSessionCreated:k1,60,30",
        "onSessionNotCreated:4",
        "onSessionJoined",
        "onJoinFailed:5,full",
        "onConnectCancelled",
        "onCannotConnect",
        "onCannotJoin",
        "onTestingConnection:2",
        "onTestingConnectionCompleted",
        "onTestingConnectionFailed",
        "onServerError:6",
        "onProxyAuthenticationRequired",
        "onProxyNtlmAuthenticationRequired",
        "onProxyUnknownAuthentication",
        "onPasswordRequired",
        "onSessionReserved:<s/>",
        "onConnectionLost",
        "onSessionReconnected",
        "onSessionReconnectFailed:151,max",
        "onDisconnectedByPresenter",
        "onSessionLeft",
        "onSessionEnded",
        "onRoutedMessage:7,226,ab",
        "onModuleMessage:8,12,cd",
        "onViewerJoined:v,9,1",
        "onViewerLeft:v,10",
        "onParticipantFlagOff:11",
        "onParticipantFlagOn:12",
        "onOrganizerInfo:13",
        "onPresenterInfo:14",
        "onSessionTimeInfo:1,15",
        "onBecomeOrganizer",
        "onRequestSwitchProvider:16,r,1",
        "onRequestCancelSwitchProvider",
        "onBecomePresenterAccepted",
        "onBecomePresenterDeclined:1,busy",
        "onTakePresenterRole",
        "onGivePresenterRole",
        "onPresenterRoleReleased",
        "onPresenterRoleTaken",
        "onPresenterSwitchEnded",
    };
    EXPECT_EQ(expected, recorder.events());

    // The target is asked at each call: after a switch the next slot goes to the new one.
    forwarder.target = &SessionCommunicator::nullListener();
    user[0] = '\0';
    EXPECT_FALSE(
        listener.onProxyAuthenticationRequired("proxy", 8080, 1, user, sizeof user, password, sizeof password));
    listener.onSessionEnded();
    EXPECT_EQ(expected.size(), recorder.events().size());
    EXPECT_STREQ("", user);
}

// As the session driver hands its callbacks out: the engine's steps hear each slot first,
// then the application's listener, whose credential answer is the one that counts.
TEST(SessionCallbackForwarder, TheLeadingTargetHearsEachSlotFirstAndTheSecondAnswers) {
    struct Order : SessionCommunicator::NullCallbackListener {
        Order(std::vector<std::string>& log, const char* who) : calls(log), name(who) {}
        void onSessionLeft() override { calls.push_back(name); }
        std::vector<std::string>& calls;
        const char* name;
    };
    std::vector<std::string> calls;
    Order engine(calls, "engine");
    test::RecordingListener application;
    application.proxyUser = "bob";
    SwitchableForwarder forwarder;
    forwarder.leading = &engine;
    forwarder.target = &application;
    SessionCommunicator::CallbackListener& listener = forwarder;
    listener.onSessionLeft();
    calls.push_back(application.events().back());
    EXPECT_EQ((std::vector<std::string>{"engine", "onSessionLeft"}), calls);

    char user[16] = "";
    char password[16] = "";
    EXPECT_TRUE(listener.onProxyAuthenticationRequired("proxy", 8080, 1, user, sizeof user, password, sizeof password));
    EXPECT_STREQ("bob", user);
}

} // namespace
