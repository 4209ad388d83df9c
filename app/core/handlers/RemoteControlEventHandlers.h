#pragma once
// RemoteControlEventHandlers: who controls the presenter's computer. On the presenter: a
// viewer asks (the question goes to the user), control is granted, stopped or denied, and
// the key combinations the controlling viewer sends are carried out on this desktop. On
// every client: who holds control ('D') is shown, and a viewer hears that it was given,
// lost or refused control. The pause of the transmission is here too.
//
// The grant and the stop are the operations the tray will call (startRemoteControl,
// stopRemoteControl): each tells every participant the new state.
//
// Every viewer that asks for control gets an answer: the presenter is asked about one
// requester at a time, the others wait their turn (each viewer once); losing the presenter
// role or the end of control refuses the open question and every waiting request.
//
// GUI thread only. A key combination's keys are held on a timer (KeyCombinationInjector),
// one combination at a time.

#include "app/core/handlers/EventHandlerFamily.h"
#include "app/core/ui/IPrompts.h"

#include <QCoreApplication>

#include <deque>

namespace velmio {

class KeyCombinationInjector;
class ModuleSender;
class ParticipantEventHandlers;
class ParticipantList;
class ProviderCommunicator;
class SessionCommunicator;
class SessionState;
class ViewerCommunicator;
class ViewerDlg;

class RemoteControlEventHandlers : public EventHandlerFamily {
    Q_DECLARE_TR_FUNCTIONS(RemoteControlEventHandlers)

public:
    struct Collaborators {
        const SessionState& state;
        const ParticipantList& participants;
        // Who holds control is kept in the list through its owner.
        ParticipantEventHandlers& participantEvents;
        SessionCommunicator& driver;
        ProviderCommunicator& presenter;
        ViewerCommunicator& viewer;
        ViewerDlg& viewerWindow;
        KeyCombinationInjector& keys;
    };

    RemoteControlEventHandlers(ControllerOutlets& out, Collaborators collaborators)
        : EventHandlerFamily(out), m_c(collaborators) {}
    void handle(ControllerEvent& event) override;

    // Presenter: gives control to the viewer (taking it from whoever had it).
    void startRemoteControl(int viewerId);
    // The presenter takes control back, or a viewer gives it up.
    void stopRemoteControl(int participantId);
    void denyRemoteControl(int viewerId);
    // A viewer asks the presenter for control ('C').
    void requestRemoteControl();
    // Presenter: the open question and every waiting request are refused (the role goes).
    // Call it while the presenter engine is still attached, so the refusals reach the relay.
    void refuseOpenRequests();
    // Presenter: a participant left. Its open question is withdrawn (the next waiting
    // requester is asked) and its waiting request dropped; neither needs an answer.
    void requesterLeft(int participantId);
    // 'D' to one participant; to every participant of the list.
    void sendRemoteControlState(int targetId, int viewerId, bool started);
    void broadcastRemoteControlState(int viewerId, bool started);
    // Pauses or resumes the transmission.
    void onMenuPauseSession();
    // The viewer window's Alt+F4 goes to the presenter as the remote keyboard's code 4
    // (viewers only).
    void sendAltF4ToPresenter();

private:
    // The sender of every module message this family sends.
    ModuleSender messages() const;
    void onRequested(int viewerId);
    // Asks the user about the viewer's request.
    void ask(int viewerId, const QString& name);
    // The next waiting requester still in the session is asked, if any.
    void askNextRequester();
    void onStopped();
    // The participant holds control no more: the list, the panels and every participant hear.
    void releaseControlOf(int participantId);
    void onState(ControllerEvent& event);
    void onKeyCombination(int code, int sender);

    Collaborators m_c;
    // The open question of a viewer asking for control (0: none), whom it is about, and the
    // requesters waiting their turn, oldest first.
    IPrompts::Ticket m_remoteControlQuestion = 0;
    int m_askedRequester = 0;
    std::deque<int> m_waitingRequesters;
};

} // namespace velmio
