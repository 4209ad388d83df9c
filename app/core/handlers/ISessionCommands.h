#pragma once
// ISessionCommands: what the user interface (panels, tray, menus) asks of the session's
// life, the running session's participants, remote control and viewer window. The
// controller's handler families implement it; callers see nothing else of them.
//
// GUI thread only. Nothing throws.

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace velmio {

class PresenterFeatures;
class ViewerFeatures;

class ISessionCommands {
public:
    virtual ~ISessionCommands() = default;

    // Starts a session as its creator with the selected, default or first standard profile.
    virtual void startSession(const QString& key, const QString& password, const QString& screenName,
                              bool strictKey) = 0;
    // The tray's start: the first standard profile (true) or the selected one.
    virtual void quickStartSession(bool standardProfile) = 0;
    virtual void joinSession(const QString& sessionId, const QString& password, const QString& screenName) = 0;
    // The join panel was closed while connecting: no connection-failure question follows.
    virtual void cancelJoin() = 0;
    // Leaves; the organizer in a session is asked first.
    virtual void leaveSession() = 0;
    // The organizer ends the session for everybody; anyone else leaves.
    virtual void endSession() = 0;
    // The reset after a session: message (when not empty) becomes a notice; then runs once
    // the session-end notice (afterSession) is closed, or at once.
    virtual void clearSession(bool afterSession, const QString& message, std::function<void()> then = {}) = 0;
    // The timed start and join; now: seconds since 1970.
    virtual void checkAutoSession(int64_t now) = 0;
    // The tray's Join Session: a presenter role of a session that is not running is
    // forgotten (a viewer's stays).
    virtual void forgetPresenterRole() = 0;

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
    // The tray's disconnection indication: the window dimmed, and the counter of its blink.
    virtual void setViewerDimmed(bool dimmed) = 0;
    // Makes overlay a child laid over the viewer window (the viewer's whiteboard surface).
    virtual void placeOverViewerWindow(QWidget* overlay) = 0;
    virtual void setViewerBlinkCounter(int counter) = 0;
    // The remote screen scaled to the window (true) or shown at its size.
    virtual void setViewerStretched(bool stretched) = 0;
    // The viewer window as it is drawn now (the whiteboard's picture on a viewer).
    virtual QImage viewerWindowPicture() = 0;

    // The in-session settings page's edits of the session settings (the page sends them on).
    // The picture quality is the presenter's frames' at once; instant build-up reaches the
    // presenter engine at once.
    virtual void setSessionPictureQuality(int quality) = 0;
    virtual void setInstantScreenBuildup(bool on) = 0;
    virtual void setSessionFeatures(const PresenterFeatures& presenter, const ViewerFeatures& viewer) = 0;
};

} // namespace velmio
