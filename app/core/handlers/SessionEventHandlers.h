#pragma once
// SessionEventHandlers: the events about the life of the session itself: created, not
// created, joined, first screen, connection tests, connection lost and regained, the
// session password, failures, cancels, the viewer window's close button, web-service
// errors and leaving. They move the session's state through the session's life's
// transitions (SessionLifecycle owns it), tell the user interface (notices, tray, session state), show the viewer
// window with the first picture, ask through the prompts, and in three cases end the program: a cancelled session
// password, a reconnection that ran out, and the end of every session.
//
// GUI thread only. A prompt's answer re-checks the session before it acts.

#include "app/core/handlers/EventHandlerFamily.h"
#include "app/core/ui/IPrompts.h"

#include <QCoreApplication>

#include <QImage>
#include <QString>

namespace velmio {

class AeroManager;
class ApplicationSettings;
class ConfigurationManager;
class CurtainChoiceStore;
class CurtainManager;
class DesktopMonitor;
class IControllerLoop;
class ParticipantEventHandlers;
class ParticipantList;
class RecordingCommands;
class SessionCommunicator;
class SessionLifecycle;
class SessionState;
class TimedSessions;
class ViewerDlg;
class WhiteboardImage;

class SessionEventHandlers : public EventHandlerFamily {
    Q_DECLARE_TR_FUNCTIONS(SessionEventHandlers)

public:
    struct Collaborators {
        IControllerLoop& loop;
        const SessionState& state;
        TimedSessions& timed;
        const ParticipantList& participants;
        ConfigurationManager& config;
        AeroManager& aero;
        ApplicationSettings& applicationSettings;
        CurtainManager& curtain;
        CurtainChoiceStore& curtainChoices;
        DesktopMonitor& desktop;
        SessionCommunicator& driver;
        ViewerDlg& viewerWindow;
        WhiteboardImage& whiteboardLayer;
        RecordingCommands& recording;
        SessionLifecycle& lifecycle;
        ParticipantEventHandlers& participantHandlers;
    };

    SessionEventHandlers(ControllerOutlets& out, Collaborators collaborators)
        : EventHandlerFamily(out), m_c(collaborators) {}
    void handle(ControllerEvent& event) override;

    // Offers the connection-failure question (the proxy settings as stored); OK stores the
    // user's values and marks the proxy settings changed for the next attempt.
    // The connection settings offered after a failed connection; failure: why it failed on
    // the proxy, when it did (IPrompts::ProxyFailure).
    void showConnectionFailureDialog(int failure = IPrompts::ProxyFailureNotKnown);
    // The viewer window's unavailable-screen message, in the current language.
    void showRemoteScreenUnavailableText();
    // The viewer window's title and full-screen header: the product, the presenter's name
    // and the session id in groups of three.
    void updateViewerTitle();
    // The viewer window's disconnection indication (the tray's) and scaling (the tool bar's).
    void setViewerDimmed(bool dimmed);
    void placeOverViewerWindow(QWidget* overlay);
    void setViewerBlinkCounter(int counter);
    void setViewerStretched(bool stretched);
    // The viewer window as it is drawn now.
    QImage viewerWindowPicture();

private:
    void onSessionCreated(ControllerEvent& event);
    void onSessionNotCreated(ControllerEvent& event);
    void onSessionLeft();
    void onPasswordRequired();
    void onJoinFailed(ControllerEvent& event);
    void onJoined();
    void onJoinCancelled();
    void onCannotJoin();
    void onReconnectFailed(ControllerEvent& event);
    void onFirstScreenReceived();
    void onViewerWindowClose();
    void onServerError(int code);
    void onConnectionLost(bool presenter);
    // Ends the program once the current handler has returned.
    void quitSoon();
    // The code and text a failure event carries become the error text.
    void takeServerError(ControllerEvent& event);
    // The session password's question goes with the join it belongs to.
    void withdrawPasswordQuestion();

    Collaborators m_c;
    IPrompts::Ticket m_passwordQuestion = 0; // open while the user is asked for the password
};

} // namespace velmio
