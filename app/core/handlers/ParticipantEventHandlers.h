#pragma once
// ParticipantEventHandlers: what happens to the people of a session: a participant joins
// or leaves, the presenter or the organizer changes, the presenter role goes from one
// participant to another (both ends of the exchange), the session is reserved or ends, the
// session's own notices (a refused switch, a cleared pause, an announced presenter, a watch
// request). They keep the participant list and the role flags right, send the module
// messages that bring a newcomer up to date, and move the engines when the role changes.
//
// A newcomer that finds the list full (ParticipantList::kMaxParticipants) is not kept and
// costs nothing more: no record, no panel or tray work, nothing sent to it.
//
// The family owns the participant list: the only writable instance is its member, read by
// everyone through participants() and changed only through the transitions below. The
// role flags and the rest of the session's state are the session's life's (SessionLifecycle),
// changed through its transitions.
//
// Operations for the panels and the tray: ask a participant to present, withdraw that,
// hand over the organizer role, lock or unlock the session, disconnect a viewer, put the
// own participant into the list.
//
// GUI thread only. The become-presenter question goes through the prompts; its answer is
// dropped when the session ended meanwhile.

#include "app/core/handlers/EventHandlerFamily.h"
#include "app/core/session/ParticipantList.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

namespace velmio {

class AeroManager;
class ApplicationSettings;
class ContentEventHandlers;
class CurtainManager;
class DesktopMonitor;
class DriverPresenterSession;
class DriverViewerSession;
class IControllerLoop;
class ModuleSender;
class PresenterSwitch;
class ProviderCommunicator;
class RemoteControlEventHandlers;
class SessionColours;
class SessionCommunicator;
class SessionEventHandlers;
class SessionInfo;
class SessionLifecycle;
class SessionState;
class ViewerCommunicator;
class ViewerDlg;

class ParticipantEventHandlers : public EventHandlerFamily {
    Q_DECLARE_TR_FUNCTIONS(ParticipantEventHandlers)

public:
    struct Collaborators {
        IControllerLoop& loop;
        const SessionState& state;
        PresenterSwitch& presenterSwitch;
        SessionColours& colours;
        SessionInfo& sessionInfo;
        AeroManager& aero;
        ApplicationSettings& applicationSettings;
        CurtainManager& curtain;
        DesktopMonitor& desktop;
        SessionCommunicator& driver;
        ProviderCommunicator& presenter;
        ViewerCommunicator& viewer;
        DriverPresenterSession& presenterLink;
        DriverViewerSession& viewerLink;
        ViewerDlg& viewerWindow;
        SessionLifecycle& lifecycle;
        SessionEventHandlers& sessionEvents;
        RemoteControlEventHandlers& remoteControl;
        ContentEventHandlers& content;
    };

    ParticipantEventHandlers(ControllerOutlets& out, Collaborators collaborators)
        : EventHandlerFamily(out), m_c(collaborators) {}
    void handle(ControllerEvent& event) override;

    // --- The participant list: read by everyone, written only through what follows ---
    const ParticipantList& participants() const { return m_list; }

    // The session is over: nobody is asked to present and every record goes (the panels
    // are refreshed by the caller); the next session's organizer notice shows again.
    void sessionCleared();
    // A viewer's first picture: the own participant is put into the list when missing
    // (the driver's screen name, the colour the session gives its id).
    void ensureOwnViewer();
    // A participant's screen name changed (unknown ids: nothing); the panels are told.
    void renamed(int id, const QString& name);
    void statusChanged(int id, int status);
    void colourChanged(int id, const QColor& colour);
    // Whether the participant holds remote control of the presenter.
    void remoteControlChanged(int id, bool holds);

    void requestPresenterSwitch(int viewerId);
    void cancelPresenterSwitch();
    // Nobody is being asked to present any more (the relay is not told).
    void forgetSwitchTarget();
    void switchOrganizer(int participantId);
    void toggleSessionLock();
    void disconnectViewer(int viewerId);
    // The own participant's record (made with a colour of its own when missing).
    void ensureOwnParticipant();

private:
    // The sender of every module message this family sends.
    ModuleSender messages() const;
    void onViewerJoined(ControllerEvent& event);
    void onViewerLeft(bool notify, int id);
    void onPresenterInfo(bool notify, int id);
    // A role went to id: a newcomer the full list turned away is let in for it.
    void admitTurnedAway(int id);
    void onSessionEnded();
    void onSessionReserved(ControllerEvent& event);
    void onBecomePresenterAccepted();
    void onBecomePresenterDeclined();
    // This presenter becomes a viewer; report: tell the relay the role is released.
    void becomeViewer(bool report);
    // This viewer becomes the presenter.
    void becomePresenter();
    void onSwitchRequest(int requesterId, bool withRemoteControl);
    void answerSwitchRequest(int requesterId, bool withRemoteControl, bool accepted);
    void onWatchRequest(int subtype, int senderId);
    void showAwaitingPresenter();

    Collaborators m_c;
    ParticipantList m_list;
    // This session's "You are the new session organizer." was shown.
    bool m_organizerAnnounced = false;
    bool m_fullLogged = false; // a newcomer found the list full (logged once a session)
};

} // namespace velmio
