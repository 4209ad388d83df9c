#pragma once
// ProviderCommunicatorNullEventListener: the presenter engine's default listener. Every
// slot does nothing, except: the proxy-credential questions answer false, isPointShared
// and isKeyInputShared answer true, and onClickPointer disposes of what it is given (the
// event at once, a pointer window through deleteLater, so from any thread). One shared
// instance (ProviderCommunicator::nullListener) serves every engine; any thread.

#include "engine/presenter/ProviderCommunicator.h"

namespace velmio {

class ProviderCommunicatorNullEventListener : public ProviderCommunicator::EventListener {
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

    void onFilterScreen(VideoFrame*, Array<Rect>*) override {}
    bool isPointShared(int, int) override { return true; }
    bool isKeyInputShared() override { return true; }
    void addOwnWindow(WindowId) override {}
    void removeOwnWindow(WindowId) override {}
    void onRemoteControlStopped() override {}
    void onRemoteControlRequested(int) override {}
    void onClickPointer(int type, ClickPointerEvent* event) override;
};

} // namespace velmio
