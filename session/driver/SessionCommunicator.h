#pragma once
// SessionCommunicator: the session driver. One worker thread, started once at program start
// and stopped at program end, that owns everything a participant needs to be in a session:
// it asks the session web service for a relay server (SessionWebService), connects and joins
// the two relay channels (ServerConnector), runs the relay loop that moves packets between
// the sockets and the channel queues, answers pings, watches for silence, reconnects after a
// connection loss, acts on the session-control codes (SessionDispatcher) and reports
// everything through its listener (CallbackListener, below): the application's listener,
// told each callback after the attached engine's own session steps (the engine listener).
//
// Threads:
// - The driver thread (named "session") alone touches the relay sockets, the connector, the web-service client
//   and the timers. It never blocks without a deadline: the relay loop waits at most 30 ms
//   when nothing is to be sent; a message queued on either channel, a stop or a state change
//   ends that wait at once (a wakeup descriptor in its poll set), and while output is
//   pending it waits only for the socket to take more. Every other wait is cut
//   into steps of at most 300 ms that end early on a state change or a stop, and every
//   network exchange has a deadline on the monotonic clock. stop() aborts a web-service
//   request or relay join in progress, so a silent server never holds up quitting.
// - The controller (GUI thread) and the engines call the operations below from any thread.
//   The session state and the flags the controller reads are atomic; the session's texts
//   and settings are kept under a lock. Senders only build a message and queue it.
// - Callbacks run on the driver thread, one at a time, in the order of the events.
//
// Log lines are formatted once and handed to the session log as finished text; they never
// carry a password or a key.

#include "foundation/base/Array.h"
#include "foundation/base/PrefixedLog.h"
#include "foundation/base/Thread.h"
#include "foundation/base/ThreadEvent.h"
#include "foundation/proxy/ProxyInfo.h"
#include "foundation/text/String.h"
#include "session/driver/NullSessionCallbacks.h"
#include "session/driver/ServerConnector.h"
#include "session/driver/SocketAborter.h"
#include "session/wire/IRoutedSender.h"
#include "session/wire/PollWakeup.h"
#include "session/wire/RoutedMessageBound.h"
#include "session/wire/SessionChannel.h"

#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace velmio {

class IConnectionConfigurations;
class ISessionRecorder;
class Log;
class SessionDispatcher;
class SessionWebService;
struct SessionServerInfo;

class SessionCommunicator : public Thread, public IRoutedSender {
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

    // Timing.
    static constexpr int WaitStepMs = 300;        // longest step of every wait outside the relay loop
    static constexpr int RelaySelectMs = 30;      // wait of the relay loop when nothing is pending
    static constexpr int DefaultIdleMs = 30000;   // silence before the connection counts as lost
    static constexpr int DefaultPingMs = 10000;   // silence before a ping is sent
    static constexpr int ReservedRetryMs = 10000; // a viewer's wait before asking again for a reserved session
    static constexpr int FailureGraceMs = 150;    // after a relay error: what still arrives is acted on
    // Screen messages the engine has not taken yet, in bytes held: a few frames. Beyond it the
    // screen connection is left unread until the engine catches up.
    static constexpr long long ScreenReceiveBytes = 4LL * 1024 * 1024;
    // Screen packets whose zlib body is this long or longer reach the screen thread with their
    // rest still compressed (receiveScreenHead).
    static constexpr int ScreenInflateLaterFrom = 16 * 1024;
    static constexpr int CreateAttempts = 4;
    static constexpr int ReconnectFailedCode = 151;

    class CallbackListener;
    class NullCallbackListener;
    class FileTransferHandler;

    // The shared do-nothing listener, the default until an engine attaches. Never destroyed
    // before the program ends; any thread may use it.
    static CallbackListener& nullListener();

    SessionCommunicator();
    // Stops the thread (stop(true)) and closes everything.
    ~SessionCommunicator() override;

    // Thread::stop (any thread) also breaks off a web-service request or relay join in
    // progress (onStopRequested).

    // --- The controller (GUI thread) ---
    // A new session as presenter: resets the session, stores the arguments (the key trimmed
    // and without "-"), becomes organizer, state CS_CREATE_SESSION.
    void createSession(const QString& user, const QString& passwordHash, const QString& sessionKey,
                       const QString& sessionPassword, bool strictKey);
    // Joins a session as viewer: resets, stores, state CS_JOIN_SESSION.
    void joinSession(const QString& sessionKey, const QString& sessionPassword, const QString& screenName);
    // While connecting (states 2-4): queues control 6 and cancels (state 5), breaking off the
    // exchange in progress. In relay: queues control 6 (state 6). Otherwise nothing.
    void leaveSession();
    // The answer to callback 15: stores the password, then marks it supplied.
    void supplySessionPassword(const QString& password);

    // The application's listener of the role being played: every callback reaches it. Null:
    // the null listener; not owned.
    void setCallbackListener(CallbackListener* listener);
    // The attached engine's session steps: told each callback just before the application's
    // listener (null: none); not owned. Set by the engine's attach, cleared by its detach.
    void setEngineListener(CallbackListener* listener);
    void setFileTransferHandler(FileTransferHandler* handler); // null: none; not owned
    void setRecorder(ISessionRecorder* recorder);              // null: the null recorder; not owned
    // The largest payload of each module kind (routed subtypes below 224) that the control
    // channel reads: a longer one is dropped before more of it is inflated, and logged once
    // per sender and session (RoutedMessageBound). Unset: only the packet's limit. Set
    // before the driver thread runs.
    void setModulePayloadLimit(RoutedMessageBound::PayloadLimit limit);
    // Module messages dropped beyond their bound so far (any thread; tests).
    long long droppedBeyondBound() const { return m_routedBound ? m_routedBound->dropped() : 0; }
    void setLog(Log* log); // null: no logging; not owned
    void setApplicationId(const char* applicationId);
    void setShowParticipants(bool show);
    void setScreenName(const QString& name);
    void setSessionPassword(const QString& password);
    void setPasswordSupplied(bool supplied) { m_passwordSupplied.store(supplied); }
    void setScreenSize(int width, int height);
    // The local HTTP tunnel's address to use when the web service names none (empty: none).
    void setTunnelUrl(const char* url);
    // The web service's addresses (primary, then mirror) and the connection configuration;
    // they take effect at the next create or join.
    void addServerUrl(const char* url);
    // Forgets the addresses given so far (the controller gives them afresh before each
    // create or join).
    void clearServerUrls();
    void setProxyInfo(const char* host, int port, int type, const char* user, const char* password, const char* domain);
    // Further configurations to try (not owned; null: what proxy discovery finds).
    void setConnectionConfigurations(IConnectionConfigurations* configurations);
    // Silence before a ping and before the connection counts as lost, in ms (idle 0: never).
    // A packet that has begun and then receives nothing for idleMs is silence too, whatever
    // arrives on the other channel.
    void setIdleTimes(int pingMs, int idleMs);
    // Time-out of each web-service exchange, in seconds (at least 1).
    void setWebTimeoutSeconds(int seconds);
    // Wait of a viewer before asking again for a reserved session, in ms.
    void setReservedRetryMs(int ms);
    // Longest wait of the relay loop when nothing is to be sent, in ms (RelaySelectMs by
    // default; tests lengthen it to show that queued output does not wait for it).
    void setRelayWaitMs(int ms) { m_relayWaitMs.store(ms < 0 ? 0 : ms); }

    // --- State the controller reads (any thread) ---
    int sessionState() const { return m_state.load(); }
    // Why the last join ended with onCannotJoin, when its relay connection failed on the
    // proxy: the proxy refused (its credentials or the connection) or could not be reached.
    // Set before that callback, cleared by joinSession.
    enum JoinProxyFailure : int { NoProxyFailure = 0, ProxyRefused = 1, ProxyUnreachable = 2 };
    int joinProxyFailure() const { return m_joinProxyFailure.load(); }
    // The connection configuration of the last successful relay join (its credentials as
    // the user gave them); unset before the first.
    ProxyInfo connectedConfiguration() const;
    bool isLocked() const { return m_locked.load(); }
    // The locked flag as the organizer's module messages report it (the controller).
    void setLockedFlag(bool locked) { m_locked.store(locked); }
    int ownPartyId() const { return m_ownPartyId.load(); }
    bool isOrganizer() const { return m_isOrganizer.load(); }
    int presenterId() const { return m_presenterId.load(); }
    int organizerId() const { return m_organizerId.load(); }
    int sessionId() const { return m_sessionId.load(); }
    // The participant this presenter asked to take over (routed 226), 0 when none.
    int askedPartyId() const { return m_askedPartyId.load(); }
    // The presenter whose request (routed 226) this viewer received, 0 when none.
    int requesterId() const { return m_requesterId.load(); }
    QString screenName() const;
    QString sessionKey() const;

    // --- Senders (any thread): build the message, offer it to the recorder, queue it on the
    // control channel. Messages queued while no channel is connected are dropped. ---
    void closeSession();                           // 8
    bool sendLeaveSession();                       // 6 after the state became leaving; false outside relay
    void disconnectViewer(int viewerId);           // 32 + id
    void lockSession();                            // 30, locked
    void unlockSession();                          // 31, unlocked
    void sendOrganizerSwitch(int participantId);   // 67 + id
    void sendTakePresenterRole();                  // 74
    void sendPresenterRoleReleased();              // 75
    void sendGivePresenterRole(int participantId); // 76 + id
    void sendPresenterRoleTaken();                 // 77
    // 40: a routed message to one participant; a null payload or length 0 sends none.
    void sendRoutedMessage(int subtype, int targetId, const char* payload, int length) override;
    // Routed 226 to target; the target is remembered as asked.
    void sendBecomePresenterRequest(int targetId, bool remoteControl);
    // Routed 227 to the participant asked, who is then forgotten; nothing when none.
    void cancelBecomePresenterRequest();
    // Routed 228 / 229 to the remembered requester, who is then forgotten; nothing when none.
    void sendBecomePresenterOK();
    void sendBecomePresenterDenied(int code, const char* description);

    // --- The engines' channel threads ---
    // The next received message of the channel (waiting up to 100 ms): into out, its length
    // returned; 0 when none. Routed messages (code 40) are not among the control
    // channel's: the driver hands them to its listener and file transfer alone. Neither is
    // copied: out takes the message's storage; a control message's channel takes the storage
    // out held for a later message (storage goes round instead of being allocated per
    // message).
    int receiveControlMessage(Array<char>* out);
    // A screen message whose rest was left compressed comes whole: it is inflated here (one
    // that does not inflate is logged and dropped, and 0 returned).
    int receiveScreenMessage(Array<char>* out);
    // The next screen message in two steps, for a taker that acts on a message's first bytes
    // before the rest is inflated (the viewer asks for the next frame when the last part of
    // one arrived): out gets the message and *whole is true, or, for a frame's box stream
    // whose rest is still compressed, out gets its first bytes (code and request id) and
    // *whole is false; finishScreenMessage then makes out the whole message (false, out
    // empty, when it does not inflate: the message is lost). Screen thread only.
    int receiveScreenHead(Array<char>* out, bool* whole);
    bool finishScreenMessage(Array<char>* out);
    // The screen messages received and not yet taken. Any thread.
    int screenMessagesWaiting() { return m_screen.receivedCount(); }
    // The channels themselves, for engines that queue their own messages (SessionChannel::send
    // is safe from any thread; the rest belongs to the driver thread).
    SessionChannel& control() { return m_control; }
    SessionChannel& screen() { return m_screen; }

protected:
    void run() override;
    void onStopRequested() override;
    bool isAutoDelete() override { return false; }

private:
    friend class SessionDispatcher;

    // The session's texts and settings as one create or join asked for them.
    struct Params {
        QString userName;
        QString passwordHash;
        QString sessionKey;
        QString sessionPassword;
        QString screenName;
        QString group;
        bool strictKey = false;
        bool showParticipants = true;
        String applicationId;
        int screenWidth = 0;
        int screenHeight = 0;
        String tunnelUrl; // the configured tunnel; the web service's own address wins
    };

    PrefixedLog log;
    // The engine's steps, then the application's listener (Callbacks).
    CallbackListener& listener() const;
    ISessionRecorder& recorder() const { return *m_recorder.load(); }
    Log* logger() const { return log.sink(); }

    // State changes of the driver: from the state being handled only, so a change the
    // controller made meanwhile is never overwritten. False when the state was not from.
    bool moveState(int from, int to);
    void resetShared();
    // m_paramsLock held: the new request's serial and state, and the old request's abort.
    void publishRequest(int state);
    void wake() {
        m_wake.set();
        m_relayWakeup.notify();
    }
    // Waits up to ms (at most one step), ending early on a wake-up.
    void waitStep(int ms);
    // True when the handler must end: stop, a cancel, or a new create or join.
    bool cancelRequested() const;
    bool superseded() const;
    void beginHandling(int state, bool newSession);
    void closeChannels();
    void queueControl(std::unique_ptr<SessionMessage> message);
    void queueScreen(std::unique_ptr<SessionMessage> message);

    void onCreateSession();
    void onJoinSession();
    void onReconnectSession();
    void doRelay();
    void drainAfterFailure();
    void relayPass(class SocketGroup& group);
    // After the dispatcher: a control message onto the queue the engines read, unless it is
    // one no engine acts on.
    void handOverControl(std::unique_ptr<SessionMessage> message);
    void armIdleTimers();
    void checkExpireTime();
    void prepareServerAddress(int attempt);
    void waitForPassword();
    void connectToServer(bool reconnecting);
    void clearCreatedSession();

    // Shared with other threads.
    std::atomic<int> m_state{CS_IDLE};
    std::atomic<bool> m_locked{false};
    std::atomic<int> m_ownPartyId{0};
    std::atomic<bool> m_isOrganizer{false};
    std::atomic<int> m_presenterId{0};
    std::atomic<int> m_organizerId{0};
    std::atomic<int> m_sessionId{0};
    std::atomic<bool> m_passwordSupplied{false};
    std::atomic<int> m_joinProxyFailure{NoProxyFailure};
    std::atomic<int> m_askedPartyId{0};
    std::atomic<int> m_requesterId{0};
    std::atomic<unsigned> m_requestSerial{0};
    class Callbacks;
    std::atomic<CallbackListener*> m_listener;
    std::atomic<CallbackListener*> m_engineListener{nullptr};
    std::unique_ptr<Callbacks> m_callbacks;
    std::atomic<ISessionRecorder*> m_recorder;
    std::atomic<FileTransferHandler*> m_fileHandler{nullptr};
    std::atomic<int> m_pingMs{DefaultPingMs};
    std::atomic<int> m_idleMs{DefaultIdleMs};
    std::atomic<int> m_webTimeoutSeconds{30};
    std::atomic<int> m_reservedRetryMs{ReservedRetryMs};
    std::atomic<int> m_relayWaitMs{RelaySelectMs};
    mutable std::mutex m_paramsLock; // guards everything up to m_configurationsChanged
    Params m_params;
    Array<String> m_serverUrls;
    ProxyInfo m_givenProxy;
    ProxyInfo m_connectedProxy;
    IConnectionConfigurations* m_configurations = nullptr;
    bool m_configurationsChanged = true;
    ThreadEvent m_wake;
    PollWakeup m_relayWakeup; // polled by the relay loop; notified by sends, stop, state changes
    SocketAborter m_aborter;
    SessionChannel m_control;
    SessionChannel m_screen;
    std::unique_ptr<RoutedMessageBound> m_routedBound; // the control channel's; null: none

    // The driver thread's own.
    Params m_session; // the copy the handler in progress works with
    int m_handling = CS_IDLE;
    unsigned m_handlingSerial = 0;
    std::unique_ptr<SessionWebService> m_web;
    std::unique_ptr<SessionServerInfo> m_info;
    std::unique_ptr<SessionDispatcher> m_dispatcher;
    std::unique_ptr<SessionMessage> m_screenRest; // screen thread: receiveScreenHead's message
    ServerConnector m_connector;
    int64_t m_idleDeadline = 0; // currentTimeMillis(); 0: not armed
    int64_t m_pingTime = 0;
    // The last pass that left the screen socket unread on purpose (its half packet waited
    // for the engine, not for the relay); 0: none.
    int64_t m_screenHeldAt = 0;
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
    virtual bool onProxyAuthenticationRequired(const char* proxyHost, int port, int proxyType, char* user, int userSize,
                                               char* password, int passwordSize) = 0;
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
class SessionCommunicator::NullCallbackListener : public NullSessionCallbacks<SessionCommunicator::CallbackListener> {};

// The file-transfer side of the driver: what the driver hands to the file managers. Called on
// the driver thread; implementations queue their work and return.
class SessionCommunicator::FileTransferHandler {
public:
    virtual ~FileTransferHandler() = default;
    // A routed message of subtype 230-239 from senderId (payload valid during the call).
    virtual void onFileMessage(int senderId, int subtype, const char* payload, int length) = 0;
    // Control 61: the participant left; its transfers end.
    virtual void onParticipantLeft(int participantId) = 0;
    // The relay connection is back after a reconnection.
    virtual void onReconnected() = 0;
};

inline SessionCommunicator::CallbackListener& SessionCommunicator::nullListener() {
    static NullCallbackListener listener;
    return listener;
}

} // namespace velmio
