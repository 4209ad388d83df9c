#pragma once
// NullSessionCallbacks<Base>: every session callback slot of Base done as nothing. Base is
// SessionCommunicator::CallbackListener or an interface derived from it (an engine's listener
// with slots of its own); the do-nothing listeners derive from NullSessionCallbacks<Base> and
// add only Base's own slots. The two credential slots leave the buffers untouched and answer
// false, which cancels the connection attempt. Any thread.
//
// The header stands alone (SessionCommunicator.h builds its own null listener on it); every
// slot is marked override, so a Base without the session slots does not compile.

#include <QString>

namespace velmio {

template <class Base>
class NullSessionCallbacks : public Base {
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

} // namespace velmio
