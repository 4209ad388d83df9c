#pragma once
// SessionCommunicator: the session driver. For now this header holds what other code needs
// of it before the driver itself exists: the session states and the callback interface
// (CallbackListener) with its do-nothing default.
//
// CallbackListener is the one interface through which the driver reports a session:
// progress of creating or joining, failures, proxy and password prompts, participants,
// roles, routed and module messages. The driver holds one listener, not owned, set by the
// engine that attaches to it. Every slot is called on the driver thread, one at a time, in
// the order of the events; implementations must not block for long, except the two proxy
// credential slots, which wait for the user's answer. An implementation that needs the user
// interface posts an event to the GUI thread. Pointers passed to a slot are valid only during
// the call.

#include <QString>

namespace velmio {

class SessionCommunicator {
public:
    // Session states. "In a session" means CS_RELAY or CS_LEAVING_SESSION; "connecting"
    // means CS_CREATE_SESSION to CS_CANCEL_CONNECT.
    enum State : int {
        CS_IDLE = 0,
        CS_RELAY = 1,
        CS_CREATE_SESSION = 2,
        CS_JOIN_SESSION = 3,
        CS_RECONNECT_SESSION = 4,
        CS_CANCEL_CONNECT = 5,
        CS_LEAVING_SESSION = 6,
    };
    static bool isInSession(int state) { return state == CS_RELAY || state == CS_LEAVING_SESSION; }
    static bool isConnecting(int state) { return state >= CS_CREATE_SESSION && state <= CS_CANCEL_CONNECT; }

    // Size of each credential buffer the proxy slots fill.
    static constexpr int CredentialBufferSize = 512;

    class CallbackListener;
    class NullCallbackListener;

    // The shared do-nothing listener, the default until an engine attaches. Never destroyed
    // before the program ends; any thread may use it.
    static CallbackListener& nullListener();
};

class SessionCommunicator::CallbackListener {
public:
    virtual ~CallbackListener() = default;

    // Create: relay joined and the creation announced.
    virtual void onSessionCreated(const QString& sessionKey, int maxSessionTime, int maxSessionIdleTime) = 0;
    // Never called by the driver.
    virtual void onSessionNotCreated(int code, const char* text) = 0;
    // Join: relay joined.
    virtual void onSessionJoined() = 0;
    // The relay or the web service refused the join.
    virtual void onJoinFailed(int code, const char* reason) = 0;
    // After a cancel: both channels closed, state idle.
    virtual void onConnectCancelled() = 0;
    // Create failed after all attempts.
    virtual void onCannotConnect() = 0;
    // Join failed with another error.
    virtual void onCannotJoin() = 0;
    // The next connection configuration is about to be tried.
    virtual void onTestingConnection(int attempt) = 0;
    // A web-service reply carried "err_code"; again after the relay join.
    virtual void onTestingConnectionCompleted() = 0;
    // No server address is left.
    virtual void onTestingConnectionFailed() = 0;
    // The web service answered with an error (6 when the reply had no "err_code").
    virtual void onServerError(int errorCode) = 0;
    // The proxy asks for Basic or Digest credentials: the listener fills user and password
    // (buffers of userSize and passwordSize bytes, NUL-terminated). An empty user name
    // cancels the connection attempt; the result is ignored.
    virtual bool onProxyAuthenticationRequired(const char* proxyHost, int port, int proxyType, char* user,
                                               int userSize, char* password, int passwordSize) = 0;
    // As above for NTLM, with the domain too.
    virtual bool onProxyNtlmAuthenticationRequired(const char* proxyHost, int port, int proxyType, char* user,
                                                   int userSize, char* password, int passwordSize, char* domain,
                                                   int domainSize) = 0;
    // The proxy asks for a scheme the client does not support.
    virtual void onProxyUnknownAuthentication(const char* proxyHost, int port, int proxyType) = 0;
    // Join: the session wants a password and none was given.
    virtual void onPasswordRequired() = 0;
    // Join: the session exists but its presenter has not started it.
    virtual void onSessionReserved(const char* sessionXml) = 0;
    // The relay connection failed while in a session.
    virtual void onConnectionLost() = 0;
    virtual void onSessionReconnected() = 0;
    // Reconnection time exhausted (151, "Max reconnects reached").
    virtual void onSessionReconnectFailed(int code, const char* text) = 0;
    // Control 32 received.
    virtual void onDisconnectedByPresenter() = 0;
    // Control 7; the relay connection ended while leaving; a cancel during reconnection.
    virtual void onSessionLeft() = 0;
    // Control 9 received.
    virtual void onSessionEnded() = 0;
    // Every routed message with a subtype of 224 or more, after the driver's own handling.
    virtual void onRoutedMessage(int senderId, int subtype, const char* payload, int length) = 0;
    // Routed subtypes below 224.
    virtual void onModuleMessage(int senderId, int subtype, const char* payload, int length) = 0;
    // Control 60.
    virtual void onViewerJoined(const QString& name, int id, bool flag, const char* featuresXml) = 0;
    // Control 61.
    virtual void onViewerLeft(const QString& name, int id, bool flag) = 0;
    // Control 62.
    virtual void onParticipantFlagOff(const QString& name, int id, bool flag) = 0;
    // Control 63.
    virtual void onParticipantFlagOn(const QString& name, int id, bool flag, const char* featuresXml) = 0;
    // Control 64.
    virtual void onOrganizerInfo(int id, bool flag) = 0;
    // Control 65.
    virtual void onPresenterInfo(int id, bool flag) = 0;
    // Control 68: kind 0, 1 or 2.
    virtual void onSessionTimeInfo(int kind, int value) = 0;
    // Control 67 received.
    virtual void onBecomeOrganizer() = 0;
    // Routed 226 received.
    virtual void onRequestSwitchProvider(int requesterId, const QString& requesterName, bool remoteControl) = 0;
    // Routed 227 received.
    virtual void onRequestCancelSwitchProvider() = 0;
    // Routed 228 received.
    virtual void onBecomePresenterAccepted() = 0;
    // Routed 229 received.
    virtual void onBecomePresenterDeclined(int code, const char* description) = 0;
    // Control 74 received.
    virtual void onTakePresenterRole() = 0;
    // Control 76 received.
    virtual void onGivePresenterRole() = 0;
    // Control 75 received.
    virtual void onPresenterRoleReleased() = 0;
    // Control 77 received.
    virtual void onPresenterRoleTaken() = 0;
    // Control 78 received.
    virtual void onPresenterSwitchEnded() = 0;
};

// Does nothing; the two credential slots leave the buffers untouched and answer false.
class SessionCommunicator::NullCallbackListener : public SessionCommunicator::CallbackListener {
public:
    void onSessionCreated(const QString&, int, int) override {}
    void onSessionNotCreated(int, const char*) override {}
    void onSessionJoined() override {}
    void onJoinFailed(int, const char*) override {}
    void onConnectCancelled() override {}
    void onCannotConnect() override {}
    void onCannotJoin() override {}
    void onTestingConnection(int) override {}
    void onTestingConnectionCompleted() override {}
    void onTestingConnectionFailed() override {}
    void onServerError(int) override {}
    bool onProxyAuthenticationRequired(const char*, int, int, char*, int, char*, int) override { return false; }
    bool onProxyNtlmAuthenticationRequired(const char*, int, int, char*, int, char*, int, char*, int) override {
        return false;
    }
    void onProxyUnknownAuthentication(const char*, int, int) override {}
    void onPasswordRequired() override {}
    void onSessionReserved(const char*) override {}
    void onConnectionLost() override {}
    void onSessionReconnected() override {}
    void onSessionReconnectFailed(int, const char*) override {}
    void onDisconnectedByPresenter() override {}
    void onSessionLeft() override {}
    void onSessionEnded() override {}
    void onRoutedMessage(int, int, const char*, int) override {}
    void onModuleMessage(int, int, const char*, int) override {}
    void onViewerJoined(const QString&, int, bool, const char*) override {}
    void onViewerLeft(const QString&, int, bool) override {}
    void onParticipantFlagOff(const QString&, int, bool) override {}
    void onParticipantFlagOn(const QString&, int, bool, const char*) override {}
    void onOrganizerInfo(int, bool) override {}
    void onPresenterInfo(int, bool) override {}
    void onSessionTimeInfo(int, int) override {}
    void onBecomeOrganizer() override {}
    void onRequestSwitchProvider(int, const QString&, bool) override {}
    void onRequestCancelSwitchProvider() override {}
    void onBecomePresenterAccepted() override {}
    void onBecomePresenterDeclined(int, const char*) override {}
    void onTakePresenterRole() override {}
    void onGivePresenterRole() override {}
    void onPresenterRoleReleased() override {}
    void onPresenterRoleTaken() override {}
    void onPresenterSwitchEnded() override {}
};

inline SessionCommunicator::CallbackListener& SessionCommunicator::nullListener() {
    static NullCallbackListener listener;
    return listener;
}

} // namespace velmio
