#include "session/driver/SessionCallbackForwarder.h"

namespace velmio {

void SessionCallbackForwarder::onSessionCreated(const QString& sessionKey, int maxSessionTime, int maxSessionIdleTime) {
    forwardTarget().onSessionCreated(sessionKey, maxSessionTime, maxSessionIdleTime);
}
void SessionCallbackForwarder::onSessionNotCreated(int code, const char* text) {
    forwardTarget().onSessionNotCreated(code, text);
}
void SessionCallbackForwarder::onSessionJoined() { forwardTarget().onSessionJoined(); }
void SessionCallbackForwarder::onJoinFailed(int code, const char* reason) {
    forwardTarget().onJoinFailed(code, reason);
}
void SessionCallbackForwarder::onConnectCancelled() { forwardTarget().onConnectCancelled(); }
void SessionCallbackForwarder::onCannotConnect() { forwardTarget().onCannotConnect(); }
void SessionCallbackForwarder::onCannotJoin() { forwardTarget().onCannotJoin(); }
void SessionCallbackForwarder::onTestingConnection(int attempt) { forwardTarget().onTestingConnection(attempt); }
void SessionCallbackForwarder::onTestingConnectionCompleted() { forwardTarget().onTestingConnectionCompleted(); }
void SessionCallbackForwarder::onTestingConnectionFailed() { forwardTarget().onTestingConnectionFailed(); }
void SessionCallbackForwarder::onServerError(int errorCode) { forwardTarget().onServerError(errorCode); }
bool SessionCallbackForwarder::onProxyAuthenticationRequired(const char* proxyHost, int port, int proxyType, char* user,
                                                             int userSize, char* password, int passwordSize) {
    return forwardTarget().onProxyAuthenticationRequired(proxyHost, port, proxyType, user, userSize, password,
                                                         passwordSize);
}
bool SessionCallbackForwarder::onProxyNtlmAuthenticationRequired(const char* proxyHost, int port, int proxyType,
                                                                 char* user, int userSize, char* password,
                                                                 int passwordSize, char* domain, int domainSize) {
    return forwardTarget().onProxyNtlmAuthenticationRequired(proxyHost, port, proxyType, user, userSize, password,
                                                             passwordSize, domain, domainSize);
}
void SessionCallbackForwarder::onProxyUnknownAuthentication(const char* proxyHost, int port, int proxyType) {
    forwardTarget().onProxyUnknownAuthentication(proxyHost, port, proxyType);
}
void SessionCallbackForwarder::onPasswordRequired() { forwardTarget().onPasswordRequired(); }
void SessionCallbackForwarder::onSessionReserved(const char* sessionXml) {
    forwardTarget().onSessionReserved(sessionXml);
}
void SessionCallbackForwarder::onConnectionLost() { forwardTarget().onConnectionLost(); }
void SessionCallbackForwarder::onSessionReconnected() { forwardTarget().onSessionReconnected(); }
void SessionCallbackForwarder::onSessionReconnectFailed(int code, const char* text) {
    forwardTarget().onSessionReconnectFailed(code, text);
}
void SessionCallbackForwarder::onDisconnectedByPresenter() { forwardTarget().onDisconnectedByPresenter(); }
void SessionCallbackForwarder::onSessionLeft() { forwardTarget().onSessionLeft(); }
void SessionCallbackForwarder::onSessionEnded() { forwardTarget().onSessionEnded(); }
void SessionCallbackForwarder::onRoutedMessage(int senderId, int subtype, const char* payload, int length) {
    forwardTarget().onRoutedMessage(senderId, subtype, payload, length);
}
void SessionCallbackForwarder::onModuleMessage(int senderId, int subtype, const char* payload, int length) {
    forwardTarget().onModuleMessage(senderId, subtype, payload, length);
}
void SessionCallbackForwarder::onViewerJoined(const QString& name, int id, bool flag, const char* featuresXml) {
    forwardTarget().onViewerJoined(name, id, flag, featuresXml);
}
void SessionCallbackForwarder::onViewerLeft(const QString& name, int id, bool flag) {
    forwardTarget().onViewerLeft(name, id, flag);
}
void SessionCallbackForwarder::onParticipantFlagOff(const QString& name, int id, bool flag) {
    forwardTarget().onParticipantFlagOff(name, id, flag);
}
void SessionCallbackForwarder::onParticipantFlagOn(const QString& name, int id, bool flag, const char* featuresXml) {
    forwardTarget().onParticipantFlagOn(name, id, flag, featuresXml);
}
void SessionCallbackForwarder::onOrganizerInfo(int id, bool flag) { forwardTarget().onOrganizerInfo(id, flag); }
void SessionCallbackForwarder::onPresenterInfo(int id, bool flag) { forwardTarget().onPresenterInfo(id, flag); }
void SessionCallbackForwarder::onSessionTimeInfo(int kind, int value) {
    forwardTarget().onSessionTimeInfo(kind, value);
}
void SessionCallbackForwarder::onBecomeOrganizer() { forwardTarget().onBecomeOrganizer(); }
void SessionCallbackForwarder::onRequestSwitchProvider(int requesterId, const QString& requesterName,
                                                       bool remoteControl) {
    forwardTarget().onRequestSwitchProvider(requesterId, requesterName, remoteControl);
}
void SessionCallbackForwarder::onRequestCancelSwitchProvider() { forwardTarget().onRequestCancelSwitchProvider(); }
void SessionCallbackForwarder::onBecomePresenterAccepted() { forwardTarget().onBecomePresenterAccepted(); }
void SessionCallbackForwarder::onBecomePresenterDeclined(int code, const char* description) {
    forwardTarget().onBecomePresenterDeclined(code, description);
}
void SessionCallbackForwarder::onTakePresenterRole() { forwardTarget().onTakePresenterRole(); }
void SessionCallbackForwarder::onGivePresenterRole() { forwardTarget().onGivePresenterRole(); }
void SessionCallbackForwarder::onPresenterRoleReleased() { forwardTarget().onPresenterRoleReleased(); }
void SessionCallbackForwarder::onPresenterRoleTaken() { forwardTarget().onPresenterRoleTaken(); }
void SessionCallbackForwarder::onPresenterSwitchEnded() { forwardTarget().onPresenterSwitchEnded(); }

} // namespace velmio
