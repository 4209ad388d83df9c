#pragma once
// ProviderEventListener: how the presenter engine, and through it the session driver,
// report to the application. Almost every slot only posts a controller event; the module
// messages are sorted by the table of kinds (their payloads decoded first, hostile ones
// dropped), each
// captured frame goes through the frame filter, and the curtain's questions are answered
// directly.
//
// Session slots run on the session driver's thread, the others on the presenter's channel
// threads (addOwnWindow on the GUI thread). Nothing here touches a widget or the tray.

#include "app/core/listeners/PresenterFrameFilter.h"
#include "app/core/listeners/SessionEventListener.h"
#include "engine/presenter/ProviderCommunicator.h"

namespace velmio {

class ProviderEventListener : public SessionEventListener<ProviderCommunicator::EventListener> {
public:
    explicit ProviderEventListener(IListenerHost& host);

    // The presenter's own session slots.
    void onCannotConnect() override { post(EventType::CannotConnect); }
    void onConnectionLost() override { post(EventType::ConnectionLostPresenter); }
    void onParticipantFlagOff(const QString&, int id, bool flag) override {
        post(EventType::ParticipantFlagOff, flag ? 1 : 0, id);
    }
    void onTakePresenterRole() override { post(EventType::PresenterRoleTakenFromMe); }

    // The engine's own slots.
    void onFilterScreen(VideoFrame* frame, Array<Rect>* rectangles) override;
    bool isPointShared(int x, int y) override;
    bool isKeyInputShared() override;
    void addOwnWindow(WindowId window) override;
    void removeOwnWindow(WindowId window) override;
    void onRemoteControlStopped() override { post(EventType::RemoteControlStopped); }
    void onRemoteControlRequested(int viewerId) override { post(EventType::RemoteControlRequested, viewerId); }
    void onClickPointer(int type, ClickPointerEvent* event) override;

protected:
    const char* roleName() const override { return "Presenter"; }
    bool isPresenterRole() const override { return true; }

private:
    PresenterFrameFilter m_filter;
};

} // namespace velmio
