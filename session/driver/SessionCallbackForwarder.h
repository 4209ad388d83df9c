#pragma once
// SessionCallbackForwarder: a session callback listener that passes every slot on, arguments
// unchanged, first to the listener leadingTarget() names, when there is one, then to the one
// forwardTarget() names (for the credential slots, the second's answer and what it wrote into
// the buffers come back). The session driver hands its callbacks out through one: first to
// the attached engine's own session steps, then to the application's listener.
//
// Threads: each slot runs on the caller's thread (the session driver's) and asks each target
// once, then calls it on that same thread; a target that may change meanwhile is read from an
// atomic by the implementations of leadingTarget() and forwardTarget().

#include "session/driver/SessionCommunicator.h"

#include <QString>

namespace velmio {

class SessionCallbackForwarder : public SessionCommunicator::CallbackListener {
public:
    void onSessionCreated(const QString& sessionKey, int maxSessionTime, int maxSessionIdleTime) override;
    void onSessionNotCreated(int code, const char* text) override;
    void onSessionJoined() override;
    void onJoinFailed(int code, const char* reason) override;
    void onConnectCancelled() override;
    void onCannotConnect() override;
    void onCannotJoin() override;
    void onTestingConnection(int attempt) override;
    void onTestingConnectionCompleted() override;
    void onTestingConnectionFailed() override;
    void onServerError(int errorCode) override;
    bool onProxyAuthenticationRequired(const char* proxyHost, int port, int proxyType, char* user, int userSize,
                                       char* password, int passwordSize) override;
    bool onProxyNtlmAuthenticationRequired(const char* proxyHost, int port, int proxyType, char* user, int userSize,
                                           char* password, int passwordSize, char* domain, int domainSize) override;
    void onProxyUnknownAuthentication(const char* proxyHost, int port, int proxyType) override;
    void onPasswordRequired() override;
    void onSessionReserved(const char* sessionXml) override;
    void onConnectionLost() override;
    void onSessionReconnected() override;
    void onSessionReconnectFailed(int code, const char* text) override;
    void onDisconnectedByPresenter() override;
    void onSessionLeft() override;
    void onSessionEnded() override;
    void onRoutedMessage(int senderId, int subtype, const char* payload, int length) override;
    void onModuleMessage(int senderId, int subtype, const char* payload, int length) override;
    void onViewerJoined(const QString& name, int id, bool flag, const char* featuresXml) override;
    void onViewerLeft(const QString& name, int id, bool flag) override;
    void onParticipantFlagOff(const QString& name, int id, bool flag) override;
    void onParticipantFlagOn(const QString& name, int id, bool flag, const char* featuresXml) override;
    void onOrganizerInfo(int id, bool flag) override;
    void onPresenterInfo(int id, bool flag) override;
    void onSessionTimeInfo(int kind, int value) override;
    void onBecomeOrganizer() override;
    void onRequestSwitchProvider(int requesterId, const QString& requesterName, bool remoteControl) override;
    void onRequestCancelSwitchProvider() override;
    void onBecomePresenterAccepted() override;
    void onBecomePresenterDeclined(int code, const char* description) override;
    void onTakePresenterRole() override;
    void onGivePresenterRole() override;
    void onPresenterRoleReleased() override;
    void onPresenterRoleTaken() override;
    void onPresenterSwitchEnded() override;

protected:
    // The listener the slots are passed on to; never this object itself. Not owned.
    virtual SessionCommunicator::CallbackListener& forwardTarget() const = 0;
    // The listener that hears each slot before forwardTarget() (null: none). Not owned.
    virtual SessionCommunicator::CallbackListener* leadingTarget() const { return nullptr; }

private:
    // The slot called on the leading target, when there is one, then on forwardTarget();
    // the second's answer is returned.
    template <class Result, class... Parameters, class... Arguments>
    Result pass(Result (SessionCommunicator::CallbackListener::*slot)(Parameters...), Arguments&&... arguments) const {
        if (SessionCommunicator::CallbackListener* first = leadingTarget())
            (first->*slot)(arguments...);
        return (forwardTarget().*slot)(arguments...);
    }
};

} // namespace velmio
