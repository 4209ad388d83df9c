#include "app/core/handlers/RemoteControlEventHandlers.h"

#include "app/core/desktop/KeyCombinationInjector.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/handlers/ParticipantEventHandlers.h"
#include "app/core/messages/ModuleSender.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/session/SessionState.h"
#include "app/core/ui/ControllerOutlets.h"
#include "app/messages/KeyCombinationMessage.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/RemoteControlStateMessage.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerDlg.h"
#include "foundation/text/ForeignText.h"
#include "session/driver/SessionCommunicator.h"

#include <algorithm>

namespace velmio {

ModuleSender RemoteControlEventHandlers::messages() const { return ModuleSender(m_c.driver); }

void RemoteControlEventHandlers::handle(ControllerEvent& event) {
    using namespace EventType;
    switch (event.type) {
    case RemoteControlRequested:
        onRequested(static_cast<int>(event.a));
        return;
    case RemoteControlStopped:
        onStopped();
        return;
    case RemoteControlState:
        onState(event);
        return;
    case RemoteKey:
        onKeyCombination(static_cast<int>(event.a), event.sender);
        return;
    case RemoteControlGranted:
        m_out.ui().notice(tr("You have remote keyboard and mouse control."));
        m_c.viewerWindow.onRemoteControlGranted();
        return;
    case RemoteControlRevoked:
        m_out.ui().notice(tr("Remote keyboard and mouse control has been disabled."));
        m_c.viewerWindow.onRemoteControlRevoked();
        return;
    case RemoteControlDenied:
        m_out.ui().notice(tr("Remote keyboard and mouse control has been denied."));
        return;
    case RemoteControlRefused:
        m_out.ui().notice(tr("The participant refused to give you remote control."));
        return;
    default:
        notHandled(event, "remote control");
        return;
    }
}

void RemoteControlEventHandlers::onRequested(int viewerId) {
    const ParticipantInfo* requester = m_c.participants.find(viewerId);
    if (!requester || !m_c.state.isPresenter())
        return; // unknown requesters are ignored
    if (!m_out.prompts()) {
        denyRemoteControl(viewerId);
        return;
    }
    // A viewer asking again while its request is open gets the one answer to come.
    if (viewerId == m_askedRequester ||
        std::find(m_waitingRequesters.begin(), m_waitingRequesters.end(), viewerId) != m_waitingRequesters.end())
        return;
    if (m_remoteControlQuestion) {
        m_waitingRequesters.push_back(viewerId);
        return;
    }
    ask(viewerId, requester->name);
}

void RemoteControlEventHandlers::ask(int viewerId, const QString& name) {
    m_askedRequester = viewerId;
    m_remoteControlQuestion = m_out.prompts()->askRemoteControl(name, [this, viewerId](bool allow) {
        m_remoteControlQuestion = 0;
        m_askedRequester = 0;
        if (!m_c.state.isPresenter() || !SessionCommunicator::isInSession(m_c.driver.sessionState())) {
            m_waitingRequesters.clear();
            return;
        }
        if (allow && m_c.participants.find(viewerId))
            startRemoteControl(viewerId);
        else
            denyRemoteControl(viewerId);
        askNextRequester();
    });
}

void RemoteControlEventHandlers::askNextRequester() {
    while (!m_waitingRequesters.empty() && !m_remoteControlQuestion) {
        const int next = m_waitingRequesters.front();
        m_waitingRequesters.pop_front();
        // Whoever left meanwhile needs no answer.
        if (const ParticipantInfo* requester = m_c.participants.find(next))
            ask(next, requester->name);
    }
}

void RemoteControlEventHandlers::refuseOpenRequests() {
    if (m_remoteControlQuestion) {
        const IPrompts::Ticket ticket = m_remoteControlQuestion;
        m_remoteControlQuestion = 0;
        if (m_out.prompts())
            m_out.prompts()->withdraw(ticket);
    }
    if (m_askedRequester != 0)
        denyRemoteControl(m_askedRequester);
    m_askedRequester = 0;
    for (int viewerId : m_waitingRequesters)
        denyRemoteControl(viewerId);
    m_waitingRequesters.clear();
}

void RemoteControlEventHandlers::requesterLeft(int participantId) {
    if (participantId == 0)
        return;
    m_waitingRequesters.erase(std::remove(m_waitingRequesters.begin(), m_waitingRequesters.end(), participantId),
                              m_waitingRequesters.end());
    if (participantId != m_askedRequester || !m_remoteControlQuestion)
        return;
    const IPrompts::Ticket ticket = m_remoteControlQuestion;
    m_remoteControlQuestion = 0;
    m_askedRequester = 0;
    if (m_out.prompts())
        m_out.prompts()->withdraw(ticket);
    askNextRequester();
}

void RemoteControlEventHandlers::onStopped() {
    m_out.log("OnRemoteControlStopped");
    // The open question closes as refused, and so do the requests waiting their turn.
    refuseOpenRequests();
    m_out.ui().notice(tr("Remote keyboard and mouse control disabled."));
    m_out.ui().trayChanged();
    // Whoever the list still names as the holder (the engine ended its control: a hotkey,
    // or the holder's departure, told just before it) is told of, once.
    if (const ParticipantInfo* holder = m_c.participants.remoteController())
        releaseControlOf(holder->id);
    m_out.ui().sessionStateChanged();
}

void RemoteControlEventHandlers::onState(ControllerEvent& event) {
    RemoteControlStateMessage* state = event.payloadAs<RemoteControlStateMessage>();
    if (!state)
        return;
    // On a presenter a viewer may only say that it gave control up (the sender check). When
    // it holds control, the engine's grant ends with it: the list never shows less control
    // than the engine grants, and nothing more of that viewer is replayed.
    if (m_c.state.isPresenter() && !state->started && event.sender != 0 && state->viewerId == event.sender &&
        m_c.presenter.endRemoteControlOf(state->viewerId))
        m_out.log("participant %d gave remote control up", event.sender);
    m_c.participantEvents.remoteControlChanged(state->viewerId, state->started);
    m_out.ui().remoteControlChanged(state->viewerId, state->started);
    m_out.ui().sessionStateChanged();
    m_out.ui().remoteControlState(state->viewerId, state->started, state->systemCode);
}

void RemoteControlEventHandlers::onKeyCombination(int code, int sender) {
    // The sender was checked: the viewer holding control of this presenter. Its keys are
    // held on a timer; one that arrives while another combination is held is dropped.
    switch (m_c.keys.inject(code)) {
    case KeyCombinationInjector::Result::Pressed:
        m_out.log("key combination %d from participant %d", code, sender);
        return;
    case KeyCombinationInjector::Result::Busy: // dropped unlogged: a flood would fill the log
    case KeyCombinationInjector::Result::Unknown:
        return;
    }
}

void RemoteControlEventHandlers::startRemoteControl(int viewerId) {
    m_out.log("startRemoteControl, viewer_id: %d", viewerId);
    const ParticipantInfo* viewer = m_c.participants.find(viewerId);
    if (!viewer || !m_c.state.isPresenter())
        return;
    const int previous = m_c.presenter.remoteController();
    m_c.presenter.grantRemoteControl(viewerId);
    m_out.ui().notice(ForeignText::inSentence(
        tr("<viewer_name>\nhas remote control.\nPress Ctrl + F12 to regain keyboard and mouse control."),
        u"<viewer_name>", viewer->name));
    m_c.participantEvents.remoteControlChanged(viewerId, true);
    if (previous != 0 && previous != viewerId)
        releaseControlOf(previous);
    m_out.ui().remoteControlChanged(viewerId, true);
    broadcastRemoteControlState(viewerId, true);
    m_out.ui().trayChanged();
}

void RemoteControlEventHandlers::stopRemoteControl(int participantId) {
    m_out.log("OnStopRemoteControl");
    if (m_c.state.isPresenter())
        m_c.presenter.revokeRemoteControl();
    else
        m_c.viewer.endRemoteControl();
    m_out.ui().notice(tr("Remote keyboard and mouse control disabled."));
    m_out.ui().trayChanged();
    releaseControlOf(participantId);
}

void RemoteControlEventHandlers::releaseControlOf(int participantId) {
    m_c.participantEvents.remoteControlChanged(participantId, false);
    m_out.ui().remoteControlChanged(participantId, false);
    broadcastRemoteControlState(participantId, false);
}

void RemoteControlEventHandlers::denyRemoteControl(int viewerId) {
    m_out.log("denyRemoteControl, viewer_id: %d", viewerId);
    m_c.presenter.denyRemoteControl(viewerId);
}

void RemoteControlEventHandlers::requestRemoteControl() {
    const ParticipantInfo* presenter = m_c.participants.presenter();
    if (!presenter || m_c.state.isPresenter())
        return;
    messages().send(ModuleSubtype::REMOTE_CONTROL_REQUESTED, presenter->id);
}

void RemoteControlEventHandlers::sendRemoteControlState(int targetId, int viewerId, bool started) {
    RemoteControlStateMessage message;
    message.viewerId = viewerId;
    message.started = started;
    messages().send(ModuleSubtype::REMOTE_CONTROL_STATE, targetId, message);
}

void RemoteControlEventHandlers::broadcastRemoteControlState(int viewerId, bool started) {
    const ParticipantList& list = m_c.participants;
    for (int i = 0; i < list.count(); ++i)
        sendRemoteControlState(list.at(i)->id, viewerId, started);
}

void RemoteControlEventHandlers::onMenuPauseSession() {
    m_out.log("OnMenuPauseSession");
    m_c.presenter.setPaused(!m_c.presenter.isPaused());
    m_out.ui().trayChanged();
    m_out.ui().sessionStateChanged();
}

void RemoteControlEventHandlers::sendAltF4ToPresenter() {
    const ParticipantInfo* presenter = m_c.participants.presenter();
    if (!presenter || !m_c.state.isViewer())
        return;
    KeyCombinationMessage message;
    message.code = KeyCombinationMessage::AltF4;
    messages().send(ModuleSubtype::KEY_COMBINATION, presenter->id, message);
}

} // namespace velmio
