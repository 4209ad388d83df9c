#pragma once
// ISessionCommands: what the user interface (panels, tray, menus) asks of the running
// session's participants, remote control and viewer window. The controller's handler
// families implement it; callers see nothing else of them.
//
// GUI thread only. Nothing throws.

namespace velmio {

class ISessionCommands {
public:
    virtual ~ISessionCommands() = default;

    // The presenter asks a viewer to take the presenter role, or withdraws that.
    virtual void requestPresenterSwitch(int viewerId) = 0;
    virtual void cancelPresenterSwitch() = 0;
    // Nobody is being asked to present any more (the relay is not told).
    virtual void forgetSwitchTarget() = 0;
    virtual void disconnectViewer(int viewerId) = 0;
    virtual void toggleSessionLock() = 0;

    // Pauses or resumes the transmission.
    virtual void togglePause() = 0;
    virtual void grantRemoteControl(int viewerId) = 0;
    virtual void stopRemoteControl(int participantId) = 0;
    // A viewer asks the presenter for remote control.
    virtual void requestRemoteControl() = 0;

    // The viewer window's title and its text for an unavailable screen, in the current language.
    virtual void updateViewerTitle() = 0;
    virtual void showRemoteScreenUnavailableText() = 0;
};

} // namespace velmio
