#include "app/core/RemoteControlEventHandlers.h"

#include "app/core/ControllerEventType.h"
#include "app/core/Jux.h"
#include "app/core/ParticipantList.h"
#include "app/core/SessionErrorTexts.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/RemoteControlStateMessage.h"

#include <QCursor>

namespace velmio {

namespace {} // namespace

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
        // The sender was checked: the viewer holding control of this presenter.
        m_jux.log("key combination %d from participant %d", static_cast<int>(event.a), event.sender);
        m_jux.keyCombinations().inject(static_cast<int>(event.a));
        return;
    case RemoteControlGranted:
        m_jux.ui().notice(tr("You have remote keyboard and mouse control."));
        m_jux.m_viewerWindow.onRemoteControlGranted();
        return;
    case RemoteControlRevoked:
        m_jux.ui().notice(tr("Remote keyboard and mouse control has been disabled."));
        m_jux.m_viewerWindow.onRemoteControlRevoked();
        return;
    case RemoteControlDenied:
        m_jux.ui().notice(tr("Remote keyboard and mouse control has been denied."));
        return;
    case RemoteControlRefused:
        m_jux.ui().notice(tr("The participant refused to give you remote control."));
        return;
    default:
        notHandled(event, "remote control");
        return;
    }
}

void RemoteControlEventHandlers::onRequested(int viewerId) {
    ParticipantInfo* requester = ParticipantList::instance().find(viewerId);
    if (!requester || !m_jux.isPresenter())
        return; // unknown requesters are ignored
    if (!m_jux.m_prompts) {
        denyRemoteControl(viewerId);
        return;
    }
    if (m_jux.m_remoteControlQuestion)
        return; // one question at a time; the open one decides
    Jux* jux = &m_jux;
    m_jux.m_remoteControlQuestion = m_jux.m_prompts->askRemoteControl(requester->name, [this, jux,
                                                                                        viewerId](bool allow) {
        jux->m_remoteControlQuestion = 0;
        if (!jux->isPresenter() || !SessionCommunicator::isInSession(jux->m_driver.sessionState()))
            return;
        if (allow && ParticipantList::instance().find(viewerId))
            startRemoteControl(viewerId);
        else
            denyRemoteControl(viewerId);
    });
}

void RemoteControlEventHandlers::onStopped() {
    m_jux.log("OnRemoteControlStopped");
    if (m_jux.m_remoteControlQuestion) {
        IPrompts::Ticket ticket = m_jux.m_remoteControlQuestion;
        m_jux.m_remoteControlQuestion = 0;
        if (m_jux.m_prompts)
            m_jux.m_prompts->withdraw(ticket);
    }
    m_jux.ui().notice(tr("Remote keyboard and mouse control disabled."));
    m_jux.ui().trayChanged();
    if (ParticipantInfo* holder = ParticipantList::instance().remoteController())
        stopRemoteControl(holder->id);
    m_jux.ui().sessionStateChanged();
}

void RemoteControlEventHandlers::onState(ControllerEvent& event) {
    RemoteControlStateMessage* state = event.payloadAs<RemoteControlStateMessage>();
    if (!state)
        return;
    ParticipantList::instance().setRemoteControl(state->viewerId, state->started);
    m_jux.ui().remoteControlChanged(state->viewerId, state->started);
    m_jux.ui().sessionStateChanged();
    m_jux.ui().remoteControlState(state->viewerId, state->started, state->systemCode);
}

void RemoteControlEventHandlers::startRemoteControl(int viewerId) {
    m_jux.log("startRemoteControl, viewer_id: %d", viewerId);
    ParticipantList& list = ParticipantList::instance();
    ParticipantInfo* viewer = list.find(viewerId);
    if (!viewer || !m_jux.isPresenter())
        return;
    const int previous = m_jux.m_presenter.remoteController();
    m_jux.m_presenter.grantRemoteControl(viewerId);
    QString notice = tr("<viewer_name>\nhas remote control.\nPress Ctrl + F12 to regain keyboard and mouse control.");
    notice.replace(QStringLiteral("<viewer_name>"), viewer->name);
    m_jux.ui().notice(notice);
    list.setRemoteControl(viewerId, true);
    if (previous != 0 && previous != viewerId) {
        list.setRemoteControl(previous, false);
        broadcastRemoteControlState(previous, false);
        m_jux.ui().remoteControlChanged(previous, false);
    }
    m_jux.ui().remoteControlChanged(viewerId, true);
    broadcastRemoteControlState(viewerId, true);
    m_jux.ui().trayChanged();
}

void RemoteControlEventHandlers::stopRemoteControl(int participantId) {
    m_jux.log("OnStopRemoteControl");
    if (m_jux.isPresenter())
        m_jux.m_presenter.revokeRemoteControl();
    else
        m_jux.m_viewer.endRemoteControl();
    m_jux.ui().notice(tr("Remote keyboard and mouse control disabled."));
    m_jux.ui().trayChanged();
    ParticipantList::instance().setRemoteControl(participantId, false);
    m_jux.ui().remoteControlChanged(participantId, false);
    broadcastRemoteControlState(participantId, false);
}

void RemoteControlEventHandlers::denyRemoteControl(int viewerId) {
    m_jux.log("denyRemoteControl, viewer_id: %d", viewerId);
    m_jux.m_presenter.denyRemoteControl(viewerId);
}

void RemoteControlEventHandlers::requestRemoteControl() {
    ParticipantInfo* presenter = ParticipantList::instance().presenter();
    if (!presenter || m_jux.isPresenter())
        return;
    m_jux.sendRoutedMessage(ModuleSubtype::REMOTE_CONTROL_REQUESTED, presenter->id, nullptr, 0);
}

void RemoteControlEventHandlers::sendRemoteControlState(int targetId, int viewerId, bool started) {
    RemoteControlStateMessage message;
    message.viewerId = viewerId;
    message.started = started;
    QByteArray payload = message.encode();
    m_jux.sendRoutedMessage(ModuleSubtype::REMOTE_CONTROL_STATE, targetId, payload.constData(),
                            static_cast<int>(payload.size()));
}

void RemoteControlEventHandlers::broadcastRemoteControlState(int viewerId, bool started) {
    ParticipantList& list = ParticipantList::instance();
    for (int i = 0; i < list.count(); ++i)
        sendRemoteControlState(list.at(i)->id, viewerId, started);
}

void RemoteControlEventHandlers::onMenuPauseSession() {
    m_jux.log("OnMenuPauseSession");
    const bool pause = !m_jux.m_presenter.isPaused();
    if (pause)
        m_jux.m_pauseCursor = QCursor::pos();
    m_jux.m_presenter.setPaused(pause);
    m_jux.ui().trayChanged();
    m_jux.ui().sessionStateChanged();
}

void RemoteControlEventHandlers::setPauseText(const QString& text) { m_jux.m_presenter.setPauseText(text); }

} // namespace velmio
