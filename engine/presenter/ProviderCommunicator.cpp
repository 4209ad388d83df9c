#include "engine/presenter/ProviderCommunicator.h"

#include "engine/presenter/IPresenterSession.h"
#include "engine/presenter/ProviderCommunicatorNullEventListener.h"
#include "engine/presenter/ViewerClickPointer.h"
#include "foundation/Log.h"
#include "session/ControlMessage.h"
#include "session/SessionCodes.h"

#include <algorithm>
#include <cstdio>

namespace velmio {

ProviderCommunicator::EventListener& ProviderCommunicator::nullListener() {
    static ProviderCommunicatorNullEventListener listener;
    return listener;
}

ProviderCommunicator::ProviderCommunicator(IInputInjector& injector, ICursorSource& cursors,
                                           IHotkeySource& hotkeySource, Log* log)
    : m_log(log),
      m_listener(&nullListener()),
      m_hotkeys(hotkeySource, log),
      m_control(*this, injector, cursors),
      m_screen(*this) {
    for (const auto& hotkey : kHotkeys)
        m_hotkeys.addHotkey(hotkey[0], hotkey[1]);
    m_control.setLog(log);
    m_screen.setLog(log);
}

ProviderCommunicator::~ProviderCommunicator() {
    m_hotkeys.stop();
    stopThreads();
}

void ProviderCommunicator::logLine(const char* fmt, ...) {
    if (!m_log || !m_log->isEnabled())
        return;
    char line[1024];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(line, sizeof line, fmt, args);
    va_end(args);
    m_log->log("PRESENTER: %s", line);
}

void ProviderCommunicator::setPollInterval(int ms) {
    m_control.setPollInterval(ms);
    m_screen.setPollInterval(ms);
}

void ProviderCommunicator::setRelayTimeout(int ms) {
    m_control.setRelayTimeout(ms);
    m_screen.setRelayTimeout(ms);
}

void ProviderCommunicator::startThreads() {
    m_control.start();
    m_screen.start();
}

void ProviderCommunicator::stopThreads() {
    m_control.stop(true);
    m_screen.stop(true);
}

void ProviderCommunicator::setListener(EventListener* listener) {
    m_listener.store(listener ? listener : &nullListener());
}

void ProviderCommunicator::setScreenProducer(IScreenProducer* producer) { m_screen.setScreenProducer(producer); }

IScreenProducer* ProviderCommunicator::screenProducer() const { return m_screen.screenProducer(); }

bool ProviderCommunicator::attachSession(IPresenterSession* session) {
    logLine("attachSession");
    m_session.store(session);
    if (session)
        session->setCallbackListener(this);
    bool control = m_control.startRelay();
    bool screen = m_screen.startRelay();
    return control && screen;
}

bool ProviderCommunicator::detachSession() {
    logLine("detachSession");
    bool control = m_control.stopRelay(true);
    bool screen = m_screen.stopRelay(true);
    return control && screen;
}

void ProviderCommunicator::sendControlMessage(std::unique_ptr<SessionMessage> message) {
    if (IPresenterSession* session = m_session.load())
        session->sendControlMessage(std::move(message));
}

void ProviderCommunicator::grantRemoteControl(int viewerId) { m_control.grantRemoteControl(viewerId); }

void ProviderCommunicator::revokeRemoteControl() { m_control.revokeRemoteControl(); }

void ProviderCommunicator::denyRemoteControl(int viewerId) {
    sendControlMessage(ControlMessage::makeWithId(ControlCode::REMOTE_CONTROL_DENIED, viewerId));
}

int ProviderCommunicator::remoteController() const { return m_control.controller(); }

void ProviderCommunicator::sendModuleMessage(int subtype, const Array<int>& targetIds, const char* data,
                                             int length) {
    if (IPresenterSession* session = m_session.load())
        session->sendRoutedMessage(subtype, targetIds, data, length);
}

void ProviderCommunicator::forceFullScreen() { m_screen.forceFullScreen(); }

void ProviderCommunicator::setInstantScreen(bool on) { m_screen.setInstantScreen(on); }

void ProviderCommunicator::setZoomPercent(int percent) {
    percent = std::clamp(percent, 1, 100);
    if (m_zoom.exchange(percent) != percent)
        m_screen.forceFullScreen();
}

void ProviderCommunicator::setPaused(bool paused) {
    if (paused && !m_paused.load())
        m_control.savePointerPosition();
    m_paused.store(paused);
}

void ProviderCommunicator::setPauseText(const QString& text) {
    std::lock_guard<std::mutex> guard(m_textLock);
    m_pauseText = text;
}

QString ProviderCommunicator::pauseText() const {
    std::lock_guard<std::mutex> guard(m_textLock);
    return m_pauseText;
}

void ProviderCommunicator::handleClickPointerEvent(int type, ClickPointerEvent* event) {
    if (!event)
        return;
    if (type == ClickPointerEvent::Show) {
        m_control.clicks().showPointer(event->x, event->y, event->viewerId, event->name);
    } else if (type == ClickPointerEvent::Remove && event->pointer) {
        event->pointer->hide();
        delete event->pointer;
    }
    delete event;
}

void ProviderCommunicator::onHotkey(int modifiers, int key) {
    bool ours = std::any_of(std::begin(kHotkeys), std::end(kHotkeys),
                            [&](const int* hotkey) { return hotkey[0] == modifiers && hotkey[1] == key; });
    if (!ours)
        return;
    if (m_control.revokeRemoteControl())
        listener().onRemoteControlStopped();
}

// --- Session callbacks: forwarded, some with more work -------------------------------------

void ProviderCommunicator::onSessionCreated(const QString& sessionKey, int maxSessionTime, int maxSessionIdleTime) {
    listener().onSessionCreated(sessionKey, maxSessionTime, maxSessionIdleTime);
}
void ProviderCommunicator::onSessionNotCreated(int code, const char* text) { listener().onSessionNotCreated(code, text); }
void ProviderCommunicator::onSessionJoined() { listener().onSessionJoined(); }
void ProviderCommunicator::onJoinFailed(int code, const char* reason) { listener().onJoinFailed(code, reason); }
void ProviderCommunicator::onConnectCancelled() { listener().onConnectCancelled(); }
void ProviderCommunicator::onCannotConnect() { listener().onCannotConnect(); }
void ProviderCommunicator::onCannotJoin() { listener().onCannotJoin(); }
void ProviderCommunicator::onTestingConnection(int attempt) { listener().onTestingConnection(attempt); }
void ProviderCommunicator::onTestingConnectionCompleted() { listener().onTestingConnectionCompleted(); }
void ProviderCommunicator::onTestingConnectionFailed() { listener().onTestingConnectionFailed(); }
void ProviderCommunicator::onServerError(int errorCode) { listener().onServerError(errorCode); }
bool ProviderCommunicator::onProxyAuthenticationRequired(const char* proxyHost, int port, int proxyType, char* user,
                                                         int userSize, char* password, int passwordSize) {
    return listener().onProxyAuthenticationRequired(proxyHost, port, proxyType, user, userSize, password,
                                                    passwordSize);
}
bool ProviderCommunicator::onProxyNtlmAuthenticationRequired(const char* proxyHost, int port, int proxyType,
                                                             char* user, int userSize, char* password,
                                                             int passwordSize, char* domain, int domainSize) {
    return listener().onProxyNtlmAuthenticationRequired(proxyHost, port, proxyType, user, userSize, password,
                                                        passwordSize, domain, domainSize);
}
void ProviderCommunicator::onProxyUnknownAuthentication(const char* proxyHost, int port, int proxyType) {
    listener().onProxyUnknownAuthentication(proxyHost, port, proxyType);
}
void ProviderCommunicator::onPasswordRequired() { listener().onPasswordRequired(); }
void ProviderCommunicator::onSessionReserved(const char* sessionXml) { listener().onSessionReserved(sessionXml); }

void ProviderCommunicator::onConnectionLost() {
    listener().onConnectionLost();
    // The viewers may have lost part of a frame: the first update after the reconnection
    // is a full screen.
    m_screen.forceFullScreen();
}

void ProviderCommunicator::onSessionReconnected() { listener().onSessionReconnected(); }
void ProviderCommunicator::onSessionReconnectFailed(int code, const char* text) {
    listener().onSessionReconnectFailed(code, text);
}
void ProviderCommunicator::onDisconnectedByPresenter() { listener().onDisconnectedByPresenter(); }

void ProviderCommunicator::onSessionLeft() {
    m_control.stopRelay(false);
    m_screen.stopRelay(true);
    listener().onSessionLeft();
}

void ProviderCommunicator::onSessionEnded() {
    m_control.requestKeyRelease();
    listener().onSessionEnded();
}

void ProviderCommunicator::onRoutedMessage(int senderId, int subtype, const char* payload, int length) {
    m_control.onCursorRequest(senderId, subtype, payload, length);
    listener().onRoutedMessage(senderId, subtype, payload, length);
}

void ProviderCommunicator::onModuleMessage(int senderId, int subtype, const char* payload, int length) {
    listener().onModuleMessage(senderId, subtype, payload, length);
}
void ProviderCommunicator::onViewerJoined(const QString& name, int id, bool flag, const char* featuresXml) {
    listener().onViewerJoined(name, id, flag, featuresXml);
}

void ProviderCommunicator::onViewerLeft(const QString& name, int id, bool flag) {
    m_control.clicks().removeViewerPointers(id);
    // A viewer that leaves while holding control gives it up.
    bool heldControl = m_control.endRemoteControlOf(id);
    listener().onViewerLeft(name, id, flag);
    if (heldControl)
        listener().onRemoteControlStopped();
}

void ProviderCommunicator::onParticipantFlagOff(const QString& name, int id, bool flag) {
    listener().onParticipantFlagOff(name, id, flag);
}
void ProviderCommunicator::onParticipantFlagOn(const QString& name, int id, bool flag, const char* featuresXml) {
    listener().onParticipantFlagOn(name, id, flag, featuresXml);
}
void ProviderCommunicator::onOrganizerInfo(int id, bool flag) { listener().onOrganizerInfo(id, flag); }
void ProviderCommunicator::onPresenterInfo(int id, bool flag) { listener().onPresenterInfo(id, flag); }
void ProviderCommunicator::onSessionTimeInfo(int kind, int value) { listener().onSessionTimeInfo(kind, value); }
void ProviderCommunicator::onBecomeOrganizer() { listener().onBecomeOrganizer(); }

void ProviderCommunicator::onRequestSwitchProvider(int requesterId, const QString& requesterName,
                                                   bool remoteControl) {
    if (IPresenterSession* session = m_session.load())
        session->sendBecomePresenterDenied(kAlreadyPresenterCode, "Already presenter");
    listener().onRequestSwitchProvider(requesterId, requesterName, remoteControl);
}

void ProviderCommunicator::onRequestCancelSwitchProvider() { listener().onRequestCancelSwitchProvider(); }
void ProviderCommunicator::onBecomePresenterAccepted() { listener().onBecomePresenterAccepted(); }
void ProviderCommunicator::onBecomePresenterDeclined(int code, const char* description) {
    listener().onBecomePresenterDeclined(code, description);
}
void ProviderCommunicator::onTakePresenterRole() { listener().onTakePresenterRole(); }

void ProviderCommunicator::onGivePresenterRole() {
    sendControlMessage(ControlMessage::makePresenterRoleTaken(true));
    listener().onGivePresenterRole();
}

void ProviderCommunicator::onPresenterRoleReleased() { listener().onPresenterRoleReleased(); }
void ProviderCommunicator::onPresenterRoleTaken() { listener().onPresenterRoleTaken(); }
void ProviderCommunicator::onPresenterSwitchEnded() { listener().onPresenterSwitchEnded(); }

} // namespace velmio
