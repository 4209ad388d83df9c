#include "session/driver/SessionCommunicator.h"

#include "session/driver/SessionCallbackForwarder.h"

#include "foundation/base/Clock.h"
#include "foundation/base/Log.h"
#include "foundation/base/SecureWipe.h"
#include "foundation/net/Socket.h"
#include "foundation/text/TextHelpers.h"
#include "session/driver/SessionDispatcher.h"
#include "session/driver/SessionExceptions.h"
#include "session/driver/SessionWebService.h"
#include "session/recorder/NullSessionRecorder.h"
#include "session/wire/ControlMessage.h"
#include "session/wire/RoutedMessage.h"
#include "session/wire/RoutedXml.h"
#include "session/wire/SessionCodes.h"
#include "session/wire/SocketGroup.h"

#include <algorithm>

namespace velmio {

namespace {

QString normalizedKey(const QString& key) { return removeDashes(key.trimmed()); }

} // namespace

// Every callback: the engine's steps first, then the application's listener.
class SessionCommunicator::Callbacks final : public SessionCallbackForwarder {
public:
    explicit Callbacks(const SessionCommunicator& driver) : m_driver(driver) {}

protected:
    CallbackListener& forwardTarget() const override { return *m_driver.m_listener.load(); }
    CallbackListener* leadingTarget() const override { return m_driver.m_engineListener.load(); }

private:
    const SessionCommunicator& m_driver;
};

SessionCommunicator::SessionCommunicator()
    : m_listener(&nullListener()), m_callbacks(std::make_unique<Callbacks>(*this)),
      m_recorder(&NullSessionRecorder::instance()), m_info(std::make_unique<SessionServerInfo>()),
      m_dispatcher(std::make_unique<SessionDispatcher>(*this)) {
    setName("session");
    m_control.setWakeup(&m_relayWakeup);
    m_screen.setWakeup(&m_relayWakeup);
    m_screen.setReceiveLimit(ScreenReceiveBytes);
    m_screen.setInflateLater(ScreenInflateLaterFrom);
    m_web = std::make_unique<SessionWebService>([this]() -> CallbackListener& { return listener(); },
                                                [this] { return cancelRequested(); }, &m_aborter);
}

SessionCommunicator::~SessionCommunicator() {
    stop(true);
    closeChannels();
}

void SessionCommunicator::onStopRequested() {
    m_aborter.abort();
    wake();
}

// --- Settings ---

void SessionCommunicator::setCallbackListener(CallbackListener* newListener) {
    m_listener.store(newListener ? newListener : &nullListener());
}

void SessionCommunicator::setEngineListener(CallbackListener* engine) { m_engineListener.store(engine); }

SessionCommunicator::CallbackListener& SessionCommunicator::listener() const { return *m_callbacks; }

void SessionCommunicator::setFileTransferHandler(FileTransferHandler* handler) { m_fileHandler.store(handler); }

void SessionCommunicator::setRecorder(ISessionRecorder* newRecorder) {
    m_recorder.store(newRecorder ? newRecorder : &NullSessionRecorder::instance());
}

void SessionCommunicator::setLog(Log* sink) { log.setSink(sink); }

void SessionCommunicator::setModulePayloadLimit(RoutedMessageBound::PayloadLimit limit) {
    m_routedBound = std::make_unique<RoutedMessageBound>(std::move(limit));
    m_control.setMessageBound(m_routedBound.get());
}

void SessionCommunicator::setApplicationId(const char* applicationId) {
    std::lock_guard<std::mutex> lock(m_paramsLock);
    m_params.applicationId = applicationId;
}

void SessionCommunicator::setShowParticipants(bool show) {
    std::lock_guard<std::mutex> lock(m_paramsLock);
    m_params.showParticipants = show;
}

void SessionCommunicator::setScreenName(const QString& name) {
    std::lock_guard<std::mutex> lock(m_paramsLock);
    m_params.screenName = name;
}

void SessionCommunicator::setSessionPassword(const QString& password) {
    std::lock_guard<std::mutex> lock(m_paramsLock);
    m_params.sessionPassword = password;
}

void SessionCommunicator::supplySessionPassword(const QString& password) {
    setSessionPassword(password);
    m_passwordSupplied.store(true);
    wake();
}

void SessionCommunicator::setScreenSize(int width, int height) {
    std::lock_guard<std::mutex> lock(m_paramsLock);
    m_params.screenWidth = width;
    m_params.screenHeight = height;
}

void SessionCommunicator::setTunnelUrl(const char* url) {
    std::lock_guard<std::mutex> lock(m_paramsLock);
    m_params.tunnelUrl = url ? url : "";
}

void SessionCommunicator::addServerUrl(const char* url) {
    std::lock_guard<std::mutex> lock(m_paramsLock);
    if (url && *url)
        m_serverUrls.add(String(url));
    m_configurationsChanged = true;
}

void SessionCommunicator::clearServerUrls() {
    std::lock_guard<std::mutex> lock(m_paramsLock);
    m_serverUrls.setCount(0);
    m_configurationsChanged = true;
}

ProxyInfo SessionCommunicator::connectedConfiguration() const {
    std::lock_guard<std::mutex> lock(m_paramsLock);
    return m_connectedProxy;
}

void SessionCommunicator::setProxyInfo(const char* host, int port, int type, const char* user, const char* password,
                                       const char* domain) {
    std::lock_guard<std::mutex> lock(m_paramsLock);
    m_givenProxy.set(type, host, port, user, password, domain);
    m_configurationsChanged = true;
}

void SessionCommunicator::setConnectionConfigurations(IConnectionConfigurations* configurations) {
    std::lock_guard<std::mutex> lock(m_paramsLock);
    m_configurations = configurations;
    m_configurationsChanged = true;
}

void SessionCommunicator::setIdleTimes(int pingMs, int idleMs) {
    m_pingMs.store(std::max(0, pingMs));
    m_idleMs.store(std::max(0, idleMs));
}

void SessionCommunicator::setWebTimeoutSeconds(int seconds) { m_webTimeoutSeconds.store(std::max(1, seconds)); }

void SessionCommunicator::setReservedRetryMs(int ms) { m_reservedRetryMs.store(std::max(0, ms)); }

QString SessionCommunicator::screenName() const {
    std::lock_guard<std::mutex> lock(m_paramsLock);
    return m_params.screenName;
}

QString SessionCommunicator::sessionKey() const {
    std::lock_guard<std::mutex> lock(m_paramsLock);
    return m_params.sessionKey;
}

// --- Session requests (GUI thread) ---

void SessionCommunicator::resetShared() {
    m_locked.store(false);
    m_ownPartyId.store(0);
    m_isOrganizer.store(false);
    m_presenterId.store(0);
    m_organizerId.store(0);
    m_sessionId.store(0);
    m_passwordSupplied.store(false);
    m_askedPartyId.store(0);
    m_requesterId.store(0);
}

void SessionCommunicator::publishRequest(int state) {
    // Under the lock the driver takes a request up with (beginHandling). Whatever exchange is
    // running belongs to the request before: the abort breaks it off after the serial that
    // tells its handler it was superseded, and before the driver can take up the new request,
    // whose first exchange clears the abort. An abort that came after that would break off
    // the new request's own exchange, reported as a cancelled connection nobody asked for.
    ++m_requestSerial;
    m_state.store(state);
    m_aborter.abort();
}

void SessionCommunicator::createSession(const QString& user, const QString& passwordHash, const QString& sessionKey,
                                        const QString& sessionPassword, bool strictKey) {
    log("createSession");
    resetShared();
    m_isOrganizer.store(true);
    {
        std::lock_guard<std::mutex> lock(m_paramsLock);
        m_params.userName = user;
        m_params.passwordHash = passwordHash;
        m_params.sessionKey = normalizedKey(sessionKey);
        m_params.sessionPassword = sessionPassword;
        m_params.strictKey = strictKey;
        publishRequest(CS_CREATE_SESSION);
    }
    wake();
}

void SessionCommunicator::joinSession(const QString& sessionKey, const QString& sessionPassword,
                                      const QString& screenName) {
    log("joinSession");
    resetShared();
    m_joinProxyFailure.store(NoProxyFailure);
    {
        std::lock_guard<std::mutex> lock(m_paramsLock);
        m_params.userName = QString();
        m_params.passwordHash = QString();
        m_params.sessionKey = normalizedKey(sessionKey);
        m_params.sessionPassword = sessionPassword;
        m_params.screenName = screenName;
        m_params.strictKey = false;
        publishRequest(CS_JOIN_SESSION);
    }
    wake();
}

void SessionCommunicator::leaveSession() {
    for (;;) {
        int state = m_state.load();
        if (state >= CS_CREATE_SESSION && state <= CS_RECONNECT_SESSION) {
            queueControl(ControlMessage::make(ControlCode::REQ_LEAVE_SESSION));
            if (!m_state.compare_exchange_strong(state, CS_CANCEL_CONNECT))
                continue;
            log("leaveSession(): cancel connect");
            m_aborter.abort();
            wake();
            return;
        }
        if (state == CS_RELAY) {
            if (!sendLeaveSession())
                continue; // the state changed meanwhile
            return;
        }
        return;
    }
}

// --- Senders (any thread) ---

void SessionCommunicator::queueControl(std::unique_ptr<SessionMessage> message) {
    if (!message)
        return;
    recorder().recordControlData(message->data.data, message->length(), 0);
    m_control.send(std::move(message));
}

void SessionCommunicator::queueScreen(std::unique_ptr<SessionMessage> message) {
    if (!message)
        return;
    recorder().recordScreenData(message->data.data, message->length(), 0);
    m_screen.send(std::move(message));
}

void SessionCommunicator::closeSession() {
    log("closeSession");
    queueControl(ControlMessage::make(ControlCode::REQ_CLOSE_SESSION));
}

bool SessionCommunicator::sendLeaveSession() {
    log("sendLeaveSession");
    // The state says leaving before the request can go out: the relay answers it by closing
    // the connections, and a close seen while the state still says relay would be taken for
    // a lost connection (a re-join instead of the end of the session).
    if (!moveState(CS_RELAY, CS_LEAVING_SESSION))
        return false;
    queueControl(ControlMessage::make(ControlCode::REQ_LEAVE_SESSION));
    return true;
}

void SessionCommunicator::disconnectViewer(int viewerId) {
    log("disconnectViewer, viewer_id: %d", viewerId);
    queueControl(ControlMessage::makeWithId(ControlCode::REQ_DISCONNECT_VIEWER, viewerId));
}

void SessionCommunicator::lockSession() {
    queueControl(ControlMessage::make(ControlCode::REQ_LOCK_SESSION));
    m_locked.store(true);
}

void SessionCommunicator::unlockSession() {
    queueControl(ControlMessage::make(ControlCode::REQ_UNLOCK_SESSION));
    m_locked.store(false);
}

void SessionCommunicator::sendOrganizerSwitch(int participantId) {
    queueControl(ControlMessage::makeWithId(ControlCode::REQ_ORGANIZER_SWITCH, participantId));
}

void SessionCommunicator::sendTakePresenterRole() {
    queueControl(ControlMessage::make(ControlCode::REQ_TAKE_PRESENTER_ROLE));
}

void SessionCommunicator::sendPresenterRoleReleased() {
    queueControl(ControlMessage::make(ControlCode::REQ_PRESENTER_ROLE_RELEASED));
}

void SessionCommunicator::sendGivePresenterRole(int participantId) {
    queueControl(ControlMessage::makeWithId(ControlCode::REQ_GIVE_PRESENTER_ROLE, participantId));
}

void SessionCommunicator::sendPresenterRoleTaken() { queueControl(ControlMessage::makePresenterRoleTaken(false)); }

void SessionCommunicator::sendRoutedMessage(int subtype, int targetId, const char* payload, int length) {
    queueControl(RoutedMessage::build(subtype, ownPartyId(), targetId, payload, length));
}

void SessionCommunicator::sendBecomePresenterRequest(int targetId, bool remoteControl) {
    log("sendBecomePresenterRequest, viewer_id: %d", targetId);
    m_askedPartyId.store(targetId);
    queueControl(RoutedXml::makeBecomePresenterRequest(ownPartyId(), targetId, screenName(), remoteControl));
}

void SessionCommunicator::cancelBecomePresenterRequest() {
    log("cancelBecomePresenterRequest");
    int asked = m_askedPartyId.exchange(0);
    if (asked != 0)
        queueControl(RoutedMessage::build(RoutedSubtype::BECOME_PRESENTER_CANCEL, ownPartyId(), asked, nullptr, 0));
}

void SessionCommunicator::sendBecomePresenterOK() {
    int requester = m_requesterId.exchange(0);
    if (requester == 0)
        return;
    log("sendBecomePresenterOK to %d", requester);
    queueControl(RoutedMessage::build(RoutedSubtype::BECOME_PRESENTER_ACCEPTED, ownPartyId(), requester, nullptr, 0));
}

void SessionCommunicator::sendBecomePresenterDenied(int code, const char* description) {
    int requester = m_requesterId.exchange(0);
    if (requester == 0)
        return;
    log("sendBecomePresenterDenied to %d", requester);
    queueControl(RoutedXml::makeBecomePresenterDeclined(ownPartyId(), requester, code, String(description)));
}

// --- The engines' side ---

int SessionCommunicator::receiveControlMessage(Array<char>* out) {
    auto message = m_control.takeReceived();
    if (!message || !out)
        return 0;
    // Not copied: the caller takes the message's storage, and the storage it held goes back
    // to the channel for a later message.
    std::swap(*out, message->data);
    m_control.reuse(std::move(message));
    return out->count;
}

int SessionCommunicator::receiveScreenMessage(Array<char>* out) {
    bool whole = true;
    if (receiveScreenHead(out, &whole) <= 0)
        return 0;
    if (!whole && !finishScreenMessage(out))
        return 0;
    return out->count;
}

int SessionCommunicator::receiveScreenHead(Array<char>* out, bool* whole) {
    *whole = true;
    m_screenRest.reset();
    auto message = m_screen.takeReceived();
    if (!message || !out)
        return 0;
    if (!message->restPending) {
        *out = std::move(message->data); // a frame's part is not copied
        return out->count;
    }
    // The first bytes only; out keeps its storage for the rest.
    out->setCount(0);
    out->append(message->data);
    *whole = false;
    m_screenRest = std::move(message);
    return out->count;
}

bool SessionCommunicator::finishScreenMessage(Array<char>* out) {
    std::unique_ptr<SessionMessage> message = std::move(m_screenRest);
    if (!message || !out)
        return false;
    if (message->inflateRestInto(out))
        return true;
    log("receiveScreenMessage(): a screen message of %d compressed bytes does not inflate: dropped",
        message->compressed.count);
    return false;
}

// --- The driver thread ---

bool SessionCommunicator::moveState(int from, int to) { return m_state.compare_exchange_strong(from, to); }

void SessionCommunicator::waitStep(int ms) {
    if (stopRequested())
        return;
    m_wake.wait(std::clamp(ms, 0, WaitStepMs));
}

bool SessionCommunicator::superseded() const { return m_requestSerial.load() != m_handlingSerial; }

bool SessionCommunicator::cancelRequested() const {
    return stopRequested() || m_state.load() != m_handling || superseded();
}

void SessionCommunicator::closeChannels() {
    m_control.close();
    m_screen.close();
    m_connector.closeChannels();
}

void SessionCommunicator::beginHandling(int state, bool newSession) {
    m_handling = state;
    Log* sink = logger();
    {
        std::lock_guard<std::mutex> lock(m_paramsLock); // after the request's publishRequest
        m_handlingSerial = m_requestSerial.load();
        m_session = m_params;
        if (m_configurationsChanged) {
            m_web = std::make_unique<SessionWebService>([this]() -> CallbackListener& { return listener(); },
                                                        [this] { return cancelRequested(); }, &m_aborter);
            for (const String& url : m_serverUrls)
                m_web->addServerUrl(url.c_str());
            m_web->setProxyInfo(m_givenProxy.host.c_str(), m_givenProxy.port, m_givenProxy.type,
                                m_givenProxy.user.c_str(), m_givenProxy.password.c_str(), m_givenProxy.domain.c_str());
            m_web->setConfigurations(m_configurations);
            m_configurationsChanged = false;
        }
    }
    m_web->setLog(sink);
    m_web->setTimeoutSeconds(m_webTimeoutSeconds.load());
    if (newSession) {
        closeChannels();
        *m_info = SessionServerInfo();
        m_web->startConnectionProcess();
    }
}

void SessionCommunicator::run() {
    socketStartup();
    while (!stopRequested()) {
        const int state = m_state.load();
        try {
            switch (state) {
            case CS_IDLE:
                waitStep(WaitStepMs);
                break;
            case CS_CREATE_SESSION:
                onCreateSession();
                break;
            case CS_JOIN_SESSION:
                onJoinSession();
                break;
            case CS_RECONNECT_SESSION:
                onReconnectSession();
                break;
            case CS_CANCEL_CONNECT:
                closeChannels();
                if (moveState(CS_CANCEL_CONNECT, CS_IDLE))
                    listener().onConnectCancelled();
                break;
            case CS_RELAY:
            case CS_LEAVING_SESSION:
                doRelay();
                break;
            default:
                moveState(state, CS_IDLE);
                break;
            }
        } catch (const Exception&) {
            log("SessionCommunicator::run(): Exception");
            closeChannels();
            moveState(state, CS_IDLE);
        } catch (...) {
            log("SessionCommunicator::run(): Unknown C Exception");
            closeChannels();
            moveState(state, CS_IDLE);
        }
    }
    log("SessionCommunicator::run(): End thread");
    closeChannels();
    m_state.store(CS_IDLE);
    socketCleanup();
}

void SessionCommunicator::prepareServerAddress(int attempt) {
    SessionWebService::Request request;
    request.create = m_handling == CS_CREATE_SESSION;
    request.applicationId = m_session.applicationId;
    request.userName = m_session.userName;
    request.passwordHash = m_session.passwordHash;
    request.sessionKey = m_session.sessionKey;
    request.sessionPassword = m_session.sessionPassword;
    request.screenName = m_session.screenName;
    request.group = m_session.group;
    request.strictKey = m_session.strictKey;
    request.showParticipants = m_session.showParticipants;
    request.screenWidth = m_session.screenWidth;
    request.screenHeight = m_session.screenHeight;
    if (m_handling != CS_CREATE_SESSION && m_handling != CS_JOIN_SESSION) {
        log("prepareServerAddress(): Invalid state: %d", m_handling);
        moveState(m_handling, CS_IDLE);
        return;
    }
    m_web->prepareServerAddress(attempt, request, *m_info);
    m_sessionId.store(m_info->sessionId);
    if (!m_info->sessionKey.isEmpty()) {
        m_session.sessionKey = m_info->sessionKey;
        std::lock_guard<std::mutex> lock(m_paramsLock);
        if (!superseded())
            m_params.sessionKey = m_info->sessionKey;
    }
    if (m_handling == CS_JOIN_SESSION) {
        log("Session Server Info: %s:%d %s %s", m_info->host.c_str(), m_info->port, m_info->tunnelUrl.c_str(),
            m_info->passwordProtected ? "password protected" : "");
        if (m_info->passwordProtected && m_session.sessionPassword.isEmpty())
            waitForPassword();
    }
    if (cancelRequested()) {
        log("checkCancelConnect(): throw CancelConnectProcessException");
        throw CancelConnectProcessException();
    }
}

void SessionCommunicator::waitForPassword() {
    listener().onPasswordRequired();
    while (!m_passwordSupplied.load() && !cancelRequested())
        waitStep(WaitStepMs);
    {
        std::lock_guard<std::mutex> lock(m_paramsLock);
        m_session.sessionPassword = m_params.sessionPassword;
    }
    if (!m_passwordSupplied.load() || m_session.sessionPassword.isEmpty()) {
        log("Session Password was not supplied.");
        throw CancelConnectProcessException();
    }
    log("User supplied password: %s", "***");
}

void SessionCommunicator::connectToServer(bool reconnecting) {
    m_connector.setLog(logger());
    m_connector.setPartyId(ownPartyId());
    m_connector.setSession(m_session.sessionKey, m_session.sessionPassword, m_session.screenName);
    m_connector.setInvisible(false);
    m_connector.setApplicationId(m_session.applicationId);
    if (cancelRequested()) {
        log("checkCancelConnect(): throw CancelConnectProcessException");
        throw CancelConnectProcessException();
    }
    const ProxyInfo& proxy = m_web->currentProxy();
    log("Try connect to: %s:%d via %s:%d %d [%s:%s/%s]", m_info->host.c_str(), m_info->port, proxy.host.c_str(),
        proxy.port, proxy.type, maskedSecret(proxy.user), maskedSecret(proxy.password), maskedSecret(proxy.domain));

    // A re-join brings back whichever channel is down (after a failure: both).
    const bool joinControl = !reconnecting || !m_control.isAttached();
    const bool joinScreen = !reconnecting || !m_screen.isAttached();
    m_connector.setEstablishmentSeconds(m_info->establishmentSeconds);
    m_connector.setConnection(proxy);
    String configuredTunnel;
    {
        std::lock_guard<std::mutex> lock(m_paramsLock);
        configuredTunnel = m_params.tunnelUrl;
    }
    m_connector.setTunnelUrl(m_info->tunnelUrl.isEmpty() ? configuredTunnel : m_info->tunnelUrl);
    m_connector.setAborter(&m_aborter);
    try {
        m_connector.join(m_info->host.c_str(), m_info->port, m_info->sessionId, reconnecting, joinControl, joinScreen);
    } catch (const ServerConnector::JoinFailedException& e) {
        m_connector.closeChannels();
        log("connectToServer(): NOT CONNECTED: ServerConnector::JoinFailedException: %d:%s", e.code, e.text.c_str());
        throw;
    } catch (const CancelConnectProcessException&) {
        m_connector.closeChannels();
        log("connectToServer(): NOT CONNECTED: CancelConnectProcessException");
        throw;
    } catch (const Exception&) {
        m_connector.closeChannels();
        log("connectToServer(): NOT CONNECTED: Exception. Try next connection configuration");
        throw;
    }
    {
        std::lock_guard<std::mutex> lock(m_paramsLock);
        m_connectedProxy = proxy;
    }
    listener().onTestingConnectionCompleted();
    m_ownPartyId.store(m_connector.partyId());
    m_control.setLog(logger());
    m_screen.setLog(logger());
    if (m_routedBound) {
        m_routedBound->setLog(logger());
        if (!reconnecting)
            m_routedBound->forgetSenders();
    }
    if (joinControl)
        m_control.attachSocket(m_connector.takeSocket(ServerConnector::ControlChannel),
                               m_connector.key(ServerConnector::ControlChannel), reconnecting);
    if (joinScreen)
        m_screen.attachSocket(m_connector.takeSocket(ServerConnector::ScreenChannel),
                              m_connector.key(ServerConnector::ScreenChannel), reconnecting);
    if (superseded() || stopRequested() || !moveState(m_handling, CS_RELAY)) {
        log("checkCancelConnect(): throw CancelConnectProcessException");
        throw CancelConnectProcessException();
    }
    log("connectToServer(): CONNECTED");
}

void SessionCommunicator::clearCreatedSession() {
    SessionWebService::Request request;
    request.create = true;
    request.applicationId = m_session.applicationId;
    request.userName = m_session.userName;
    request.passwordHash = m_session.passwordHash;
    // The cancel that led here must not break off the clear; a stop still does.
    m_aborter.reset();
    if (stopRequested())
        return;
    m_web->clearCreatedSession(request, m_info->sessionId);
}

void SessionCommunicator::onCreateSession() {
    log("onCreateSession()");
    beginHandling(CS_CREATE_SESSION, true);
    int attempt = 0;
    for (; attempt < CreateAttempts && m_state.load() == CS_CREATE_SESSION && !superseded() && !stopRequested();
         ++attempt) {
        try {
            m_aborter.reset();
            prepareServerAddress(attempt);
            connectToServer(false);
            log("Session CREATED.");
            queueControl(ControlMessage::make(ControlCode::REQ_SESSION_CREATED));
            listener().onSessionCreated(m_session.sessionKey, m_info->maxSessionTime, m_info->maxSessionIdleTime);
            return;
        } catch (const ServerConnector::JoinFailedException& e) {
            log("onCreateSession(): ServerConnector::JoinFailedException: %d:%s", e.code, e.text.c_str());
        } catch (const CancelConnectProcessException&) {
            closeChannels();
            if (superseded() || stopRequested())
                return;
            if (m_state.load() == CS_CREATE_SESSION)
                moveState(CS_CREATE_SESSION, CS_CANCEL_CONNECT);
            clearCreatedSession();
            return;
        } catch (const DistributedServersException&) {
            closeChannels();
            moveState(CS_CREATE_SESSION, CS_IDLE);
            return;
        } catch (const Exception&) {
            log("onCreateSession(): Exception");
        }
        closeChannels();
    }
    closeChannels();
    if (superseded() || stopRequested())
        return;
    if (moveState(CS_CREATE_SESSION, CS_IDLE) || moveState(CS_CANCEL_CONNECT, CS_IDLE)) {
        listener().onCannotConnect();
        log("NOT CONNECTED: Tryed to connect %d times", attempt);
    }
}

namespace {

// What a failed relay connection says about the proxy it went through.
int proxyFailureOf(const Exception& e) {
    if (dynamic_cast<const ProxyClient::ProxyUnreachableException*>(&e))
        return SessionCommunicator::ProxyUnreachable;
    if (dynamic_cast<const ProxyClient::ProxyException*>(&e))
        return SessionCommunicator::ProxyRefused;
    return SessionCommunicator::NoProxyFailure;
}

} // namespace

void SessionCommunicator::onJoinSession() {
    beginHandling(CS_JOIN_SESSION, true);
    m_passwordSupplied.store(false);
    for (;;) {
        try {
            m_aborter.reset();
            prepareServerAddress(0);
            connectToServer(false);
            log("onJoinSession(): CONNECTED");
            listener().onSessionJoined();
            return;
        } catch (const ServerConnector::JoinFailedException& e) {
            log("onJoinSession(): ServerConnector::JoinFailedException: %d:%s", e.code, e.text.c_str());
            closeChannels();
            if (!superseded() && moveState(CS_JOIN_SESSION, CS_IDLE))
                listener().onJoinFailed(e.code, e.text.c_str());
            return;
        } catch (const CancelConnectProcessException&) {
            closeChannels();
            if (!superseded() && !stopRequested())
                moveState(CS_JOIN_SESSION, CS_CANCEL_CONNECT);
            return;
        } catch (const CancelJoinException&) {
            // Reserved: the presenter has not started yet; ask again after a while.
            const int64_t until = currentTimeMillis() + m_reservedRetryMs.load();
            while (!cancelRequested() && currentTimeMillis() < until)
                waitStep(static_cast<int>(until - currentTimeMillis()));
            if (cancelRequested())
                return;
        } catch (const DistributedServersException&) {
            closeChannels();
            moveState(CS_JOIN_SESSION, CS_IDLE);
            return;
        } catch (const Exception& e) {
            log("onJoinSession(): NOT CONNECTED: Exception");
            closeChannels();
            if (superseded() || stopRequested())
                return;
            m_joinProxyFailure.store(proxyFailureOf(e));
            listener().onCannotJoin();
            throw Exception();
        }
    }
}

void SessionCommunicator::onReconnectSession() {
    beginHandling(CS_RECONNECT_SESSION, false);
    const int seconds = m_info->maxReconnectSeconds;
    const int intervalMs = seconds <= 0 ? 10000 : std::clamp(seconds / 10, 1, 10) * 1000;
    log("onReconnectSession(): Trying to reconnect for %d seconds every %d millis", seconds, intervalMs);
    const int64_t end = currentTimeMillis() + static_cast<int64_t>(seconds) * 1000;
    while (m_state.load() == CS_RECONNECT_SESSION && !superseded() && !stopRequested()) {
        if (seconds > 0 && currentTimeMillis() > end) {
            log("onReconnectSession(): Max reconnect time expired: %d", seconds);
            closeChannels();
            if (moveState(CS_RECONNECT_SESSION, CS_IDLE))
                listener().onSessionReconnectFailed(ReconnectFailedCode, "Max reconnects reached");
            return;
        }
        try {
            m_aborter.reset();
            connectToServer(true);
            log("Session RECONNECTED.");
            if (auto* files = m_fileHandler.load())
                files->onReconnected();
            listener().onSessionReconnected();
            return;
        } catch (const ServerConnector::JoinFailedException& e) {
            log("onReconnectSession(): ServerConnector::JoinFailedException: %d:%s", e.code, e.text.c_str());
        } catch (const CancelConnectProcessException&) {
            closeChannels();
            if (superseded() || stopRequested())
                return;
            moveState(CS_RECONNECT_SESSION, CS_CANCEL_CONNECT);
            listener().onSessionLeft();
            return;
        } catch (const Exception&) {
            log("onReconnectSession(): Exception");
        }
        const int64_t retry = currentTimeMillis() + intervalMs;
        while (m_state.load() == CS_RECONNECT_SESSION && !superseded() && !stopRequested() &&
               currentTimeMillis() < retry)
            waitStep(static_cast<int>(retry - currentTimeMillis()));
        if (m_state.load() != CS_RECONNECT_SESSION) {
            if (!superseded() && !stopRequested())
                listener().onSessionLeft();
            return;
        }
    }
}

void SessionCommunicator::armIdleTimers() {
    const int idle = m_idleMs.load();
    if (idle <= 0) {
        m_idleDeadline = 0;
        m_pingTime = 0;
        return;
    }
    const int64_t now = currentTimeMillis();
    m_idleDeadline = now + idle;
    m_pingTime = now + m_pingMs.load();
}

void SessionCommunicator::checkExpireTime() {
    const int64_t now = currentTimeMillis();
    if (m_pingTime != 0 && now > m_pingTime) {
        log("checkExpireTime(): Idle time is GOING TO expire. Send PING to force receive some data.");
        queueControl(ControlMessage::makePingNow(ControlCode::REQ_CONTROL_PING));
        queueScreen(ControlMessage::makePingNow(ScreenCode::REQ_SCREEN_PING));
        m_pingTime = m_idleDeadline + 1;
    }
    if (m_idleDeadline != 0 && now > m_idleDeadline) {
        log("checkExpireTime(): Idle time EXPIRED. Disconnect and try to reconnect.");
        throw IdleException();
    }
    // A packet in progress that stopped coming is silence as well, however busy the other
    // channel is (its whole packets arm the timers above).
    const int idle = m_idleMs.load();
    if (idle <= 0)
        return;
    for (SessionChannel* channel : {&m_control, &m_screen}) {
        int64_t at = channel->partialBytesAt();
        if (at != 0 && channel == &m_screen)
            at = std::max(at, m_screenHeldAt);
        if (at != 0 && now - at > idle) {
            log("checkExpireTime(): A packet on the %s channel stopped coming. Disconnect and try to reconnect.",
                channel == &m_control ? "control" : "screen");
            throw IdleException();
        }
    }
}

void SessionCommunicator::handOverControl(std::unique_ptr<SessionMessage> message) {
    // Routed messages are handled in full by the dispatcher; no engine thread reads them, and
    // queued for one they would only pile up behind the codes it acts on (a participant's
    // flood of chat lines held up a request for control for seconds, and its memory). Its
    // storage takes the next message read.
    if (message->code() == ControlCode::REQ_ROUTED_MESSAGE) {
        m_control.reuse(std::move(message));
        return;
    }
    m_control.queueReceived(std::move(message));
}

void SessionCommunicator::relayPass(SocketGroup& group) {
    const int controlHandle = m_control.socketHandle();
    const int screenHandle = m_screen.socketHandle();
    // Output waiting (queued by any thread, or a packet half sent): wake as soon as the
    // socket takes it; otherwise wait for input, a message queued meanwhile (the wakeup) or
    // the time-out.
    group.setWriteWanted(controlHandle, m_control.unsentBytes() > 0 || m_control.sendQueueLength() > 0);
    group.setWriteWanted(screenHandle, m_screen.unsentBytes() > 0 || m_screen.sendQueueLength() > 0);
    // Screen data the engine has not taken yet is bounded: while it holds its limit the
    // screen socket is left unread (TCP and the relay hold the sender back), the control
    // channel goes on, and the engine's take that makes room wakes the select.
    const bool screenFull = m_screen.isReceiveFull();
    group.setReadWanted(screenHandle, !screenFull);
    group.select();
    // Taken before the flush below: whatever is queued after this wakes the next select.
    if (group.isReadable(m_relayWakeup.handle()))
        m_relayWakeup.clear();
    if (group.isReadable(controlHandle)) {
        if (auto message = m_control.readMessage()) {
            m_dispatcher->onControlData(*message);
            handOverControl(std::move(message));
            armIdleTimers();
        }
    }
    // A control message may have ended the session (server close, leave).
    if (!isInSession(m_state.load()) || !m_control.isAttached())
        return;
    // Unread on purpose, the screen connection is not silent.
    if (screenFull) {
        armIdleTimers();
        m_screenHeldAt = currentTimeMillis();
    }
    // Readable while unwanted: its end or an error, which the read reports.
    if (group.isReadable(screenHandle)) {
        if (auto message = m_screen.readMessage()) {
            m_dispatcher->onScreenData(*message);
            m_screen.queueReceived(std::move(message));
            armIdleTimers();
        }
    }
    m_control.flush();
    m_screen.flush();
    checkExpireTime();
}

void SessionCommunicator::drainAfterFailure() {
    const int64_t deadline = currentTimeMillis() + FailureGraceMs;
    bool controlOpen = m_control.isAttached();
    bool screenOpen = m_screen.isAttached();
    while ((controlOpen || screenOpen) && m_state.load() == CS_RELAY) {
        const int64_t left = deadline - currentTimeMillis();
        if (left <= 0)
            return;
        SocketGroup group;
        if (controlOpen)
            group.add(m_control.socketHandle());
        if (screenOpen) {
            group.add(m_screen.socketHandle());
            group.setReadWanted(m_screen.socketHandle(), !m_screen.isReceiveFull());
        }
        group.setTimeout(static_cast<int>(left));
        try {
            if (group.select() == 0)
                return;
        } catch (const Exception&) {
            return;
        }
        if (controlOpen && group.isReadable(m_control.socketHandle())) {
            try {
                if (auto message = m_control.readMessage()) {
                    m_dispatcher->onControlData(*message);
                    handOverControl(std::move(message));
                }
            } catch (const Exception&) {
                controlOpen = false;
            }
        }
        if (m_state.load() != CS_RELAY || !m_screen.isAttached())
            return;
        if (screenOpen && group.isReadable(m_screen.socketHandle())) {
            try {
                if (auto message = m_screen.readMessage()) {
                    m_dispatcher->onScreenData(*message);
                    m_screen.queueReceived(std::move(message));
                }
            } catch (const Exception&) {
                screenOpen = false;
            }
        }
    }
}

void SessionCommunicator::doRelay() {
    m_handling = m_state.load();
    SocketGroup group;
    group.add(m_control.socketHandle());
    group.add(m_screen.socketHandle());
    group.add(m_relayWakeup.handle()); // ignored when the descriptor could not be made
    group.setTimeout(m_relayWaitMs.load());
    armIdleTimers();
    bool idle = false;
    try {
        if (!m_control.isAttached() || !m_screen.isAttached())
            throw NoConnectionException(0);
        while (isInSession(m_state.load()) && !stopRequested()) {
            relayPass(group);
            if (!m_control.isAttached() || !m_screen.isAttached())
                break; // closed by a control message
        }
        return;
    } catch (const IdleException&) {
        idle = true;
        log("doRelay(): Exception");
    } catch (const Exception&) {
        log("doRelay(): Exception");
    }
    // A relay that ends a participant (server close, session end) sends the notice on the
    // control channel and closes both connections: the other connection's end may be seen
    // first. What still arrives within a short grace is acted on before the loss counts.
    if (!idle && m_state.load() == CS_RELAY)
        drainAfterFailure();
    const int state = m_state.load();
    switch (state) {
    case CS_IDLE:
        log("doRelay(): Exception - CS_IDLE state");
        break;
    case CS_RELAY:
        log("doRelay(): Exception - CS_RELAY state");
        // Both channels go and both are joined again: one half of a participant on the relay
        // is no participant.
        closeChannels();
        if (moveState(CS_RELAY, CS_RECONNECT_SESSION))
            listener().onConnectionLost();
        break;
    case CS_LEAVING_SESSION:
        log("doRelay(): Exception - CS_LEAVING_SESSION state");
        closeChannels();
        if (moveState(CS_LEAVING_SESSION, CS_IDLE))
            listener().onSessionLeft();
        break;
    default:
        log("doRelay(): Exception - %d state", state);
        break;
    }
}

} // namespace velmio
