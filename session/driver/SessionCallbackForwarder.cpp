#include "session/driver/SessionCallbackForwarder.h"

namespace velmio {

using ForwardedListener = SessionCommunicator::CallbackListener;

void SessionCallbackForwarder::onSessionCreated(const QString& sessionKey, int maxSessionTime, int maxSessionIdleTime) {
    pass(&ForwardedListener::onSessionCreated, sessionKey, maxSessionTime, maxSessionIdleTime);
}
void SessionCallbackForwarder::onSessionNotCreated(int code, const char* text) {
    pass(&ForwardedListener::onSessionNotCreated, code, text);
}
void SessionCallbackForwarder::onSessionJoined() { pass(&ForwardedListener::onSessionJoined); }
void SessionCallbackForwarder::onJoinFailed(int code, const char* reason) {
    pass(&ForwardedListener::onJoinFailed, code, reason);
}
void SessionCallbackForwarder::onConnectCancelled() { pass(&ForwardedListener::onConnectCancelled); }
void SessionCallbackForwarder::onCannotConnect() { pass(&ForwardedListener::onCannotConnect); }
void SessionCallbackForwarder::onCannotJoin() { pass(&ForwardedListener::onCannotJoin); }
void SessionCallbackForwarder::onTestingConnection(int attempt) {
    pass(&ForwardedListener::onTestingConnection, attempt);
}
void SessionCallbackForwarder::onTestingConnectionCompleted() {
    pass(&ForwardedListener::onTestingConnectionCompleted);
}
void SessionCallbackForwarder::onTestingConnectionFailed() { pass(&ForwardedListener::onTestingConnectionFailed); }
void SessionCallbackForwarder::onServerError(int errorCode) { pass(&ForwardedListener::onServerError, errorCode); }
bool SessionCallbackForwarder::onProxyAuthenticationRequired(const char* proxyHost, int port, int proxyType, char* user,
                                                             int userSize, char* password, int passwordSize) {
    return pass(&ForwardedListener::onProxyAuthenticationRequired, proxyHost, port, proxyType, user, userSize, password,
                passwordSize);
}
bool SessionCallbackForwarder::onProxyNtlmAuthenticationRequired(const char* proxyHost, int port, int proxyType,
                                                                 char* user, int userSize, char* password,
                                                                 int passwordSize, char* domain, int domainSize) {
    return pass(&ForwardedListener::onProxyNtlmAuthenticationRequired, proxyHost, port, proxyType, user, userSize,
                password, passwordSize, domain, domainSize);
}
void SessionCallbackForwarder::onProxyUnknownAuthentication(const char* proxyHost, int port, int proxyType) {
    pass(&ForwardedListener::onProxyUnknownAuthentication, proxyHost, port, proxyType);
}
void SessionCallbackForwarder::onPasswordRequired() { pass(&ForwardedListener::onPasswordRequired); }
void SessionCallbackForwarder::onSessionReserved(const char* sessionXml) {
    pass(&ForwardedListener::onSessionReserved, sessionXml);
}
void SessionCallbackForwarder::onConnectionLost() { pass(&ForwardedListener::onConnectionLost); }
void SessionCallbackForwarder::onSessionReconnected() { pass(&ForwardedListener::onSessionReconnected); }
void SessionCallbackForwarder::onSessionReconnectFailed(int code, const char* text) {
    pass(&ForwardedListener::onSessionReconnectFailed, code, text);
}
void SessionCallbackForwarder::onDisconnectedByPresenter() { pass(&ForwardedListener::onDisconnectedByPresenter); }
void SessionCallbackForwarder::onSessionLeft() { pass(&ForwardedListener::onSessionLeft); }
void SessionCallbackForwarder::onSessionEnded() { pass(&ForwardedListener::onSessionEnded); }
void SessionCallbackForwarder::onRoutedMessage(int senderId, int subtype, const char* payload, int length) {
    pass(&ForwardedListener::onRoutedMessage, senderId, subtype, payload, length);
}
void SessionCallbackForwarder::onModuleMessage(int senderId, int subtype, const char* payload, int length) {
    pass(&ForwardedListener::onModuleMessage, senderId, subtype, payload, length);
}
void SessionCallbackForwarder::onViewerJoined(const QString& name, int id, bool flag, const char* featuresXml) {
    pass(&ForwardedListener::onViewerJoined, name, id, flag, featuresXml);
}
void SessionCallbackForwarder::onViewerLeft(const QString& name, int id, bool flag) {
    pass(&ForwardedListener::onViewerLeft, name, id, flag);
}
void SessionCallbackForwarder::onParticipantFlagOff(const QString& name, int id, bool flag) {
    pass(&ForwardedListener::onParticipantFlagOff, name, id, flag);
}
void SessionCallbackForwarder::onParticipantFlagOn(const QString& name, int id, bool flag, const char* featuresXml) {
    pass(&ForwardedListener::onParticipantFlagOn, name, id, flag, featuresXml);
}
void SessionCallbackForwarder::onOrganizerInfo(int id, bool flag) {
    pass(&ForwardedListener::onOrganizerInfo, id, flag);
}
void SessionCallbackForwarder::onPresenterInfo(int id, bool flag) {
    pass(&ForwardedListener::onPresenterInfo, id, flag);
}
void SessionCallbackForwarder::onSessionTimeInfo(int kind, int value) {
    pass(&ForwardedListener::onSessionTimeInfo, kind, value);
}
void SessionCallbackForwarder::onBecomeOrganizer() { pass(&ForwardedListener::onBecomeOrganizer); }
void SessionCallbackForwarder::onRequestSwitchProvider(int requesterId, const QString& requesterName,
                                                       bool remoteControl) {
    pass(&ForwardedListener::onRequestSwitchProvider, requesterId, requesterName, remoteControl);
}
void SessionCallbackForwarder::onRequestCancelSwitchProvider() {
    pass(&ForwardedListener::onRequestCancelSwitchProvider);
}
void SessionCallbackForwarder::onBecomePresenterAccepted() { pass(&ForwardedListener::onBecomePresenterAccepted); }
void SessionCallbackForwarder::onBecomePresenterDeclined(int code, const char* description) {
    pass(&ForwardedListener::onBecomePresenterDeclined, code, description);
}
void SessionCallbackForwarder::onTakePresenterRole() { pass(&ForwardedListener::onTakePresenterRole); }
void SessionCallbackForwarder::onGivePresenterRole() { pass(&ForwardedListener::onGivePresenterRole); }
void SessionCallbackForwarder::onPresenterRoleReleased() { pass(&ForwardedListener::onPresenterRoleReleased); }
void SessionCallbackForwarder::onPresenterRoleTaken() { pass(&ForwardedListener::onPresenterRoleTaken); }
void SessionCallbackForwarder::onPresenterSwitchEnded() { pass(&ForwardedListener::onPresenterSwitchEnded); }

} // namespace velmio
