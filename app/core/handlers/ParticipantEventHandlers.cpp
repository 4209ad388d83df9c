#include "app/core/handlers/ParticipantEventHandlers.h"

#include "app/core/curtain/CurtainChoiceStore.h"
#include "app/core/desktop/AeroManager.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/events/IControllerLoop.h"
#include "app/core/handlers/ContentEventHandlers.h"
#include "app/core/handlers/RemoteControlEventHandlers.h"
#include "app/core/handlers/SessionEventHandlers.h"
#include "app/core/handlers/SessionLifecycle.h"
#include "app/core/messages/ModuleSender.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/session/PresenterSwitch.h"
#include "app/core/session/SessionColours.h"
#include "app/core/session/SessionState.h"
#include "app/core/settings/ApplicationSettings.h"
#include "app/core/ui/ControllerOutlets.h"
#include "app/core/ui/IWhiteboardPanel.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/WatchRequestMessage.h"
#include "engine/presenter/DesktopMonitor.h"
#include "engine/presenter/DriverPresenterSession.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/viewer/DriverViewerSession.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerDlg.h"
#include "foundation/text/ForeignText.h"
#include "session/driver/SessionCommunicator.h"

namespace velmio {

ModuleSender ParticipantEventHandlers::messages() const { return ModuleSender(m_c.driver); }

void ParticipantEventHandlers::handle(ControllerEvent& event) {
    using namespace EventType;
    ParticipantList& list = m_list;
    const int id = static_cast<int>(event.b);
    switch (event.type) {
    case SessionEnded:
        onSessionEnded();
        return;
    case ParticipantFlagOff:
        list.setConnected(id, false);
        return;
    case ParticipantFlagOn:
        if (ParticipantInfo* record = event.payloadAs<ParticipantInfo>())
            list.setConnected(record->id, true);
        return;
    case ViewerJoined:
        onViewerJoined(event);
        return;
    case ViewerLeft:
        onViewerLeft(event.a != 0, id);
        return;
    case PresenterInfo:
        onPresenterInfo(event.a != 0, id);
        return;
    case SessionReserved:
        onSessionReserved(event);
        return;
    case BecameOrganizer:
        m_out.log("OnBecomeOrganizer");
        // A viewer hears of the role twice (the session driver and the viewer's control
        // channel both read the relay's message): the user is told once a session. The
        // second copy may come after the session ended with the old organizer's leaving:
        // without a role there is no session to organise, and nothing is told.
        if (!m_organizerAnnounced && (m_c.state.isViewer() || m_c.state.isPresenter())) {
            m_out.ui().notice(tr("You are the new session organizer."));
            m_organizerAnnounced = true;
        }
        return;
    case OrganizerInfo:
        m_out.log("OnOrganizerInfo, id: %d", id);
        if (id == 0)
            return;
        list.setOrganizer(id, m_c.driver.ownPartyId());
        m_out.ui().sessionStateChanged();
        return;
    case PresenterRoleTakenFromMe:
        becomeViewer(event.a == 0);
        return;
    case PresenterRoleGiven:
        becomePresenter();
        return;
    case PresenterRoleReleased: {
        ParticipantInfo target = list.switchTarget();
        if (target.id != 0)
            m_c.driver.sendGivePresenterRole(target.id);
        m_out.ui().trayChanged();
        return;
    }
    case PresenterRoleTaken:
        list.setSwitchTarget(ParticipantInfo());
        m_out.ui().trayChanged();
        m_c.lifecycle.presenterHandedOver();
        return;
    case PresenterSwitchEnded:
        list.setSwitchTarget(ParticipantInfo());
        m_out.ui().trayChanged();
        return;
    case RequestSwitchProvider:
        onSwitchRequest(static_cast<int>(event.a), event.b != 0);
        return;
    case RequestCancelSwitchProvider:
        m_out.log("OnRequestCancelSwitchProvider");
        if (IPrompts::Ticket ticket = m_c.presenterSwitch.takeQuestion()) {
            if (m_out.prompts())
                m_out.prompts()->withdraw(ticket);
            // Closed as refused.
            m_c.driver.sendBecomePresenterDenied(2, "Deny");
        }
        return;
    case BecomePresenterAccepted:
        onBecomePresenterAccepted();
        return;
    case BecomePresenterDeclined:
        onBecomePresenterDeclined();
        return;
    case WatchAnswer:
        if (const WatchRequestMessage* request = event.payloadAs<WatchRequestMessage>();
            request && request->screenColors)
            m_c.content.setSessionPictureQuality(*request->screenColors);
        onWatchRequest(static_cast<int>(event.a), static_cast<int>(event.b));
        return;
    case PresenterRefused:
        // From the participant asked to present (checked): the request is over.
        list.setSwitchTarget(ParticipantInfo());
        m_c.presenter.setPaused(false);
        disconnectViewer(event.sender);
        m_out.ui().notice(tr("The participant refused to become the presenter."));
        m_out.ui().trayChanged();
        return;
    case PauseCleared:
        m_c.presenter.setPaused(false);
        m_out.ui().trayChanged();
        return;
    case PresenterAnnounced: {
        const int sender = event.sender;
        m_c.loop.postEvent(EventType::PresenterInfo, 1, list.find(sender) ? sender : 0);
        ViewerDlg& window = m_c.viewerWindow;
        window.leaveFullScreen();
        window.raise();
        window.activateWindow();
        return;
    }
    default:
        notHandled(event, "participants");
        return;
    }
}

void ParticipantEventHandlers::ensureOwnParticipant() {
    SessionCommunicator& driver = m_c.driver;
    const int ownId = driver.ownPartyId();
    if (ownId == 0)
        return;
    ParticipantList& list = m_list;
    if (list.find(ownId)) {
        list.setRoleFlags(ownId, m_c.state.isPresenter(), driver.isOrganizer());
        m_out.ui().sessionStateChanged();
        return;
    }
    auto* own = new ParticipantInfo(ownId, m_c.state.screenName());
    own->isPresenter = m_c.state.isPresenter();
    own->isOrganizer = driver.isOrganizer();
    own->color = m_c.colours.current().assignColor(ownId);
    own->connected = true;
    list.add(own);
    m_out.ui().participantAdded(ownId);
}

void ParticipantEventHandlers::onViewerJoined(ControllerEvent& event) {
    ParticipantInfo* incoming = event.payloadAs<ParticipantInfo>();
    if (!incoming || incoming->id == 0)
        return;
    ParticipantList& list = m_list;
    SessionCommunicator& driver = m_c.driver;
    const int count = list.count();
    const int ownId = driver.ownPartyId();
    auto* record = new ParticipantInfo(*incoming);
    if (const ParticipantInfo* known = list.find(record->id); known && !record->color.isValid())
        record->color = known->color; // a second notice keeps what the first one brought
    const bool known = list.find(record->id) != nullptr;
    const ParticipantInfo* joined = list.join(record, &m_c.sessionInfo);
    if (!joined) {
        // The list is full: the newcomer is not kept, and nothing is sent to it.
        if (!m_fullLogged)
            m_out.log("OnViewerJoined: the participant list holds %d; id %d and later newcomers are not kept", count,
                      incoming->id);
        m_fullLogged = true;
        return;
    }
    const int id = joined->id;
    // The presenter and organizer notices may have come before this participant's (the
    // organizer's even made a nameless record of it).
    list.setRoleFlags(id, driver.presenterId() != 0 ? id == driver.presenterId() : joined->isPresenter,
                      driver.organizerId() != 0 ? id == driver.organizerId() : joined->isOrganizer);
    if (!known)
        m_out.ui().participantAdded(id);
    // The relay tells a newcomer about itself too; nothing is sent to oneself.
    const bool isSelf = id == ownId;
    ContentEventHandlers& content = m_c.content;
    if (driver.isOrganizer()) {
        list.setColor(id, m_c.colours.current().assignColor(id));
        m_out.ui().sessionStateChanged();
        if (!isSelf)
            content.sendColor(id, id, joined->color);
    }
    if (!isSelf) {
        const int organizerId = driver.organizerId();
        if (organizerId != 0 && id != organizerId)
            content.sendColor(id, ownId, m_c.colours.current().getColor(ownId));
        if (const ParticipantInfo* own = list.find(ownId)) {
            content.sendStatusChange(id, ownId, own->status, false);
            content.sendParticipantName(id, ownId, m_c.state.screenName(), false);
        }
        if (int holder = m_c.presenter.remoteController(); holder != 0 && m_c.state.isPresenter())
            m_c.remoteControl.sendRemoteControlState(id, holder, true);
    }
    m_c.curtain.updateViewerCount(list.viewerCount());
    m_out.log("OnViewerJoined, viewer_id: %d, viewers count: %d", id, count);
    m_out.ui().trayChanged();
    if (event.a != 0) {
        m_out.ui().notice(joined->name.isEmpty() ? tr("The participant has joined the session.")
                                                 : ForeignText::inSentence(tr("<viewer_name>\nhas joined the session."),
                                                                           u"<viewer_name>", joined->name));
    }
    if (!isSelf && m_c.state.startMode() != 0 && driver.isOrganizer() && list.switchTarget().id == 0 &&
        joined->canPresenter) {
        list.setSwitchTarget(id, joined->name);
        driver.sendBecomePresenterRequest(id, m_c.state.startMode() == 2);
        m_out.ui().trayChanged();
    }
    if (!isSelf && driver.isOrganizer())
        content.sendSessionSettings(id);
    // The presenter's company logo goes to each newcomer once (not again after a reconnect).
    if (!isSelf && m_c.state.isPresenter() && !joined->rejoined)
        content.sendCompanyLogo(id);
}

void ParticipantEventHandlers::onViewerLeft(bool notify, int id) {
    m_out.log("OnViewerLeft, viewer_id: %d", id);
    ParticipantList& list = m_list;
    const ParticipantInfo* record = list.find(id);
    bool wasPresenter = false;
    if (record) {
        wasPresenter = record->isPresenter;
        if (notify && !m_c.state.sessionEnded())
            m_out.ui().notice(
                ForeignText::inSentence(tr("<viewer_name>\nhas left the session."), u"<viewer_name>", record->name));
    }
    if (m_c.state.isPresenter() && m_c.presenter.remoteController() == id) {
        m_c.presenter.revokeRemoteControl();
        m_out.ui().trayChanged();
    }
    // A question about a participant who is gone asks nothing any more.
    m_c.remoteControl.requesterLeft(id);
    if (record) {
        m_out.ui().participantRemoved(id);
        list.leave(id, &m_c.sessionInfo);
    }
    m_c.curtain.updateViewerCount(list.viewerCount());
    m_out.ui().trayChanged();
    // The organizer alone again: the next viewer sees the welcome image too.
    if (m_c.driver.isOrganizer() && list.count() == 1)
        m_c.lifecycle.startWelcomeImage();
    if (wasPresenter)
        m_c.lifecycle.endSession();
}

// A role for a participant the list does not hold lets it in only where the full list can have
// turned it away; an id no announcement named while there was room stays unknown.
void ParticipantEventHandlers::admitTurnedAway(int id) {
    if (m_list.isFull() || m_list.isTurnedAway(id))
        m_list.admitForRole(id, m_c.driver.ownPartyId());
}

void ParticipantEventHandlers::onPresenterInfo(bool notify, int id) {
    m_out.log("OnPresenterInfo: id: %d", id);
    if (id == 0)
        return;
    ParticipantList& list = m_list;
    admitTurnedAway(id);
    list.setPresenter(id);
    m_out.ui().sessionStateChanged();
    if (m_c.state.isPresenter() && id != m_c.driver.ownPartyId())
        becomeViewer(false);
    m_out.ui().trayChanged();
    const ParticipantInfo* presenter = list.find(id);
    if (m_c.lifecycle.presenterAnnounced() && list.count() > 1 && presenter) {
        m_out.ui().notice(ForeignText::inSentence(notify ? tr("<presenter_name>\nis now the presenter")
                                                         : tr("<presenter_name>\nis the presenter"),
                                                  u"<presenter_name>", presenter->name));
    }
    m_c.sessionEvents.updateViewerTitle();
    m_c.sessionEvents.showRemoteScreenUnavailableText();
    if (m_c.lifecycle.awaitPresenter(false))
        m_out.ui().sessionStateChanged();
    m_out.ui().awaitingPresenterChanged(false);
    if (notify) {
        if (const ParticipantInfo* holder = list.remoteController())
            list.setRemoteControl(holder->id, false);
    }
    m_out.ui().trayChanged();
}

void ParticipantEventHandlers::onSessionEnded() {
    m_out.log("OnSessionEnded");
    m_c.lifecycle.ended(tr("Session ended."));
    m_c.aero.restoreState();
    m_out.ui().showHiddenMainWindow();
    m_out.ui().sessionStateChanged();
}

void ParticipantEventHandlers::showAwaitingPresenter() {
    m_c.lifecycle.awaitPresenter(true);
    m_out.ui().awaitingPresenterChanged(true);
    m_out.ui().sessionStateChanged();
    m_out.ui().trayChanged();
}

void ParticipantEventHandlers::onSessionReserved(ControllerEvent& event) {
    m_out.log("OnSessionReserved");
    showAwaitingPresenter();
    const QByteArray* xml = event.payloadAs<QByteArray>();
    if (xml && m_out.dialogHooks().sessionReserved)
        m_out.dialogHooks().sessionReserved(*xml);
}

// --- The presenter switch, presenter side ---

void ParticipantEventHandlers::requestPresenterSwitch(int viewerId) {
    ParticipantList& list = m_list;
    const ParticipantInfo* viewer = list.find(viewerId);
    if (!viewer || !m_c.state.isPresenter())
        return;
    list.setSwitchTarget(viewer->id, viewer->name);
    m_c.driver.sendBecomePresenterRequest(viewerId, false);
    m_out.ui().trayChanged();
}

void ParticipantEventHandlers::cancelPresenterSwitch() {
    m_c.driver.cancelBecomePresenterRequest();
    m_list.setSwitchTarget(ParticipantInfo());
    m_out.ui().trayChanged();
    m_out.ui().sessionStateChanged();
}

void ParticipantEventHandlers::forgetSwitchTarget() { m_list.setSwitchTarget(ParticipantInfo()); }

// --- The list's transitions for the other families ---

void ParticipantEventHandlers::sessionCleared() {
    m_organizerAnnounced = false;
    m_list.setSwitchTarget(ParticipantInfo());
    m_list.clear();
    m_fullLogged = false;
}

void ParticipantEventHandlers::ensureOwnViewer() {
    const int ownId = m_c.driver.ownPartyId();
    if (ownId == 0 || m_list.find(ownId))
        return;
    auto* own = new ParticipantInfo(ownId, m_c.driver.screenName());
    own->color = m_c.colours.current().getColor(ownId);
    own->connected = true;
    m_list.add(own);
}

void ParticipantEventHandlers::renamed(int id, const QString& name) {
    if (!m_list.find(id))
        return;
    m_list.setName(id, name);
    m_out.ui().participantRenamed(id, name);
}

void ParticipantEventHandlers::statusChanged(int id, int status) { m_list.setStatus(id, status); }

void ParticipantEventHandlers::colourChanged(int id, const QColor& colour) { m_list.setColor(id, colour); }

void ParticipantEventHandlers::remoteControlChanged(int id, bool holds) {
    if (holds)
        admitTurnedAway(id);
    m_list.setRemoteControl(id, holds);
}

void ParticipantEventHandlers::onBecomePresenterAccepted() {
    m_out.log("OnBecomePresenterAccepted");
    if (IWhiteboardPanel* whiteboard = m_out.whiteboardPanel())
        whiteboard->closeForPresenterSwitch();
    m_c.lifecycle.groupChatSwitched(true);
    m_out.ui().groupChatChanged(true);
    // The role goes: viewers still asking for control hear no now, while this client may
    // still answer them.
    m_c.remoteControl.refuseOpenRequests();
    if (int holder = m_c.presenter.remoteController())
        m_c.remoteControl.stopRemoteControl(holder);
    SessionCommunicator& driver = m_c.driver;
    driver.sendTakePresenterRole();
    m_c.desktop.stopCaptureTimer();
    const int target = m_list.switchTarget().id;
    if (target != 0)
        messages().send(driver.isLocked() ? ModuleSubtype::SESSION_LOCKED : ModuleSubtype::SESSION_NOT_LOCKED, target);
}

void ParticipantEventHandlers::onBecomePresenterDeclined() {
    m_out.log("OnBecomePresenterDeclined");
    ParticipantList& list = m_list;
    QString text = ForeignText::inSentence(tr("<screen_name> refused to become the presenter."), u"<screen_name>",
                                           list.switchTarget().name);
    list.setSwitchTarget(ParticipantInfo());
    m_out.ui().switchBoxesReset(false);
    m_out.ui().trayChanged();
    m_out.ui().notice(text);
}

void ParticipantEventHandlers::becomeViewer(bool report) {
    if (m_c.loop.isQuitting())
        return;
    m_out.log("becoming a viewer");
    // Requests for control of this presenter end with the role (mostly refused at the
    // accepted switch already).
    m_c.remoteControl.refuseOpenRequests();
    m_c.lifecycle.roleSwitched(false); // viewing from now on
    m_c.desktop.stopCaptureTimer();
    m_c.lifecycle.detachPresenter();
    m_c.viewer.attachSession(&m_c.viewerLink);
    if (report)
        m_c.driver.sendPresenterRoleReleased();
    m_out.ui().trayChanged();
    m_c.aero.restoreState();
    // Whatever the former presenter restricted, the new one decides now.
    m_c.lifecycle.groupChatSwitched(true);
    m_out.ui().sessionStateChanged();
    m_out.ui().groupChatChanged(true);
}

// --- The presenter switch, viewer side ---

void ParticipantEventHandlers::onSwitchRequest(int requesterId, bool withRemoteControl) {
    m_out.log("OnRequestSwitchProvider");
    if (!m_out.prompts()) {
        answerSwitchRequest(requesterId, withRemoteControl, false);
        return;
    }
    if (IPrompts::Ticket open = m_c.presenterSwitch.takeQuestion())
        m_out.prompts()->withdraw(open);
    const IPrompts::Ticket ticket = m_out.prompts()->askBecomePresenter(
        withRemoteControl, [this, requesterId, withRemoteControl](bool accepted) {
            m_c.presenterSwitch.setQuestion(0);
            if (!SessionCommunicator::isInSession(m_c.driver.sessionState()))
                return;
            answerSwitchRequest(requesterId, withRemoteControl, accepted);
        });
    m_c.presenterSwitch.setQuestion(ticket);
}

void ParticipantEventHandlers::answerSwitchRequest(int requesterId, bool withRemoteControl, bool accepted) {
    SessionCommunicator& driver = m_c.driver;
    if (!accepted) {
        driver.sendBecomePresenterDenied(2, "Deny");
        if (!m_list.presenter())
            showAwaitingPresenter();
        return;
    }
    m_c.presenterSwitch.accept(requesterId, withRemoteControl, driver.isOrganizer());
    driver.sendBecomePresenterOK();
    if (IWhiteboardPanel* whiteboard = m_out.whiteboardPanel())
        whiteboard->closeForPresenterSwitch();
}

void ParticipantEventHandlers::becomePresenter() {
    if (m_c.loop.isQuitting())
        return;
    m_out.log("becoming the presenter");
    // Presenting from now on: the panels, the tool bar and the whiteboard follow the mode.
    m_c.lifecycle.roleSwitched(true);
    m_c.desktop.startCaptureTimer();
    m_c.lifecycle.detachViewer();
    m_c.presenter.attachSession(&m_c.presenterLink);
    m_c.viewerWindow.hide();
    m_c.driver.sendPresenterRoleTaken();
    ensureOwnParticipant();
    const int grantee = m_c.presenterSwitch.takeGrantee();
    if (grantee != 0 && m_list.find(grantee))
        m_c.remoteControl.startRemoteControl(grantee);
    m_out.ui().trayChanged();
    m_c.aero.setCompositionEnabled(!m_c.applicationSettings.disableAeroEffect());
    m_out.ui().sessionStateChanged();
    // Group chat starts open under the new presenter: everybody hears it, and viewers the
    // former presenter had restricted may write to all again.
    m_c.lifecycle.groupChatSwitched(true);
    m_out.ui().groupChatChanged(true);
    ParticipantList& list = m_list;
    const int ownId = m_c.driver.ownPartyId();
    for (int i = 0; i < list.count(); ++i) {
        const int id = list.at(i)->id;
        if (id != 0 && id != ownId)
            messages().send(ModuleSubtype::GROUP_CHAT_ALLOWED, id);
    }
}

void ParticipantEventHandlers::onWatchRequest(int subtype, int senderId) {
    m_out.log("OnWatchOrWatchControl");
    if (subtype != ModuleSubtype::WATCH_REQUEST && subtype != ModuleSubtype::WATCH_AND_CONTROL_REQUEST)
        return;
    // The answers carry nothing: they go through the driver, which sends empty messages
    // (the viewer engine's routed send drops them).
    if (m_c.presenterSwitch.acceptedMode() != 0) {
        m_out.log("OnWatchOrWatchControl::MM_RESP_WATCH_CONTROL_ALREADY_CONFIRMED");
        messages().send(ModuleSubtype::WATCH_ALREADY_CONFIRMED, senderId);
        ViewerDlg& window = m_c.viewerWindow;
        window.leaveFullScreen();
        window.raise();
        window.activateWindow();
        return;
    }
    m_out.log("OnWatchOrWatchControl::MM_RESP_WATCH_CONTROL_OK");
    messages().send(ModuleSubtype::WATCH_ACCEPTED, senderId);
}

// --- Operations ---

void ParticipantEventHandlers::switchOrganizer(int participantId) { m_c.driver.sendOrganizerSwitch(participantId); }

void ParticipantEventHandlers::toggleSessionLock() {
    SessionCommunicator& driver = m_c.driver;
    if (driver.isLocked())
        driver.unlockSession();
    else
        driver.lockSession();
    m_out.ui().sessionStateChanged();
}

void ParticipantEventHandlers::disconnectViewer(int viewerId) {
    m_out.log("disconnectViewer: %d", viewerId);
    m_c.driver.disconnectViewer(viewerId);
    m_out.ui().trayChanged();
}

} // namespace velmio
