#pragma once
// ViewerEventListener: the viewer engine's counterpart of ProviderEventListener. Session
// slots run on the session driver's thread, the engine's own on the viewer's channel
// threads (the window's on the GUI thread); each posts a controller event, and the module
// messages are decoded and sorted as on the presenter's side. The window steps of module
// message 1 and a dropped file list reach the GUI thread as events of their own.

#include "app/core/listeners/SessionEventListener.h"
#include "engine/viewer/ViewerCommunicator.h"

namespace velmio {

class ViewerEventListener : public SessionEventListener<ViewerCommunicator::IEventListener> {
public:
    explicit ViewerEventListener(IListenerHost& host) : SessionEventListener(host) {}

    // The viewer's own session slots.
    void onSessionJoined() override { post(EventType::Joined); }
    void onJoinFailed(int code, const char* reason) override { postError(EventType::JoinFailed, code, reason); }
    void onCannotJoin() override { post(EventType::CannotJoin); }
    void onPasswordRequired() override { post(EventType::PasswordRequired); }
    void onSessionReserved(const char* sessionXml) override;
    void onConnectionLost() override { post(EventType::ConnectionLostViewer); }
    void onRequestSwitchProvider(int requesterId, const QString&, bool remoteControl) override {
        post(EventType::RequestSwitchProvider, requesterId, remoteControl ? 1 : 0, requesterId);
    }
    void onRequestCancelSwitchProvider() override { post(EventType::RequestCancelSwitchProvider); }
    void onGivePresenterRole() override { post(EventType::PresenterRoleGiven); }

    // The engine's own slots.
    void onScreenReceived(bool first) override;
    void onViewerWindowClose() override { post(EventType::ViewerWindowClose); }
    void onRemoteControlGranted() override { post(EventType::RemoteControlGranted); }
    void onRemoteControlRevoked() override { post(EventType::RemoteControlRevoked); }
    void onRemoteControlDenied() override { post(EventType::RemoteControlDenied); }
    void onControl51(int, int) override {}
    void onControl52(int, int, const String&) override {}
    void onControl54(int) override {}
    void onFileListReceived(const QStringList& files) override;

protected:
    const char* roleName() const override { return "Viewer"; }
    bool isPresenterRole() const override { return false; }
};

} // namespace velmio
