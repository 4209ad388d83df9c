#include "app/core/ParticipantEventHandlers.h"

#include "app/core/ContentEventHandlers.h"
#include "app/core/ControllerEventType.h"
#include "app/core/IWhiteboardPanel.h"
#include "app/core/Jux.h"
#include "app/core/ParticipantList.h"
#include "app/core/RemoteControlEventHandlers.h"
#include "app/core/SessionErrorTexts.h"
#include "app/core/SessionEventHandlers.h"
#include "app/core/SessionLifecycle.h"
#include "app/messages/ModuleSubtype.h"

namespace velmio {

namespace {

QString withName(QString result, const char* token, const QString& name) {
    result.replace(QString::fromLatin1(token), name);
    return result;
}

} // namespace

void ParticipantEventHandlers::handle(ControllerEvent& event) {
    using namespace EventType;
    ParticipantList& list = ParticipantList::instance();
    const int id = static_cast<int>(event.b);
    switch (event.type) {
    case SessionEnded:
        onSessionEnded();
        return;
    case ParticipantFlagOff:
        if (ParticipantInfo* participant = list.find(id))
            participant->connected = false;
        return;
    case ParticipantFlagOn:
        if (ParticipantInfo* record = event.payloadAs<ParticipantInfo>())
            if (ParticipantInfo* participant = list.find(record->id))
                participant->connected = true;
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
        m_jux.log("OnBecomeOrganizer");
        m_jux.ui().notice(tr("You are the new session organizer."));
        return;
    case OrganizerInfo:
        m_jux.log("OnOrganizerInfo, id: %d", id);
        if (id == 0)
            return;
        list.setOrganizer(id);
        m_jux.ui().sessionStateChanged();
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
            m_jux.m_driver.sendGivePresenterRole(target.id);
        m_jux.ui().trayChanged();
        return;
    }
    case PresenterRoleTaken:
        list.setSwitchTarget(ParticipantInfo());
        m_jux.ui().trayChanged();
        m_jux.m_startMode = 0;
        return;
    case PresenterSwitchEnded:
        list.setSwitchTarget(ParticipantInfo());
        m_jux.ui().trayChanged();
        return;
    case RequestSwitchProvider:
        onSwitchRequest(static_cast<int>(event.a), event.b != 0);
        return;
    case RequestCancelSwitchProvider:
        m_jux.log("OnRequestCancelSwitchProvider");
        if (m_jux.m_switchQuestion) {
            IPrompts::Ticket ticket = m_jux.m_switchQuestion;
            m_jux.m_switchQuestion = 0;
            if (m_jux.m_prompts)
                m_jux.m_prompts->withdraw(ticket);
            // Closed as refused.
            m_jux.m_driver.sendBecomePresenterDenied(2, "Deny");
        }
        return;
    case BecomePresenterAccepted:
        onBecomePresenterAccepted();
        return;
    case BecomePresenterDeclined:
        onBecomePresenterDeclined();
        return;
    case WatchAnswer:
        if (const int* colours = event.payloadAs<int>())
            m_jux.setColourMode(*colours);
        onWatchRequest(static_cast<int>(event.a), static_cast<int>(event.b));
        return;
    case PresenterRefused:
        // From the participant asked to present (checked): the request is over.
        list.setSwitchTarget(ParticipantInfo());
        m_jux.m_presenter.setPaused(false);
        disconnectViewer(event.sender);
        m_jux.ui().notice(tr("The participant refused to become the presenter."));
        m_jux.ui().trayChanged();
        return;
    case PauseCleared:
        m_jux.m_presenter.setPaused(false);
        m_jux.ui().trayChanged();
        return;
    case PresenterAnnounced: {
        const int sender = event.sender;
        m_jux.postEvent(EventType::PresenterInfo, 1, list.find(sender) ? sender : 0);
        ViewerDlg& window = m_jux.m_viewerWindow;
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
    SessionCommunicator& driver = m_jux.m_driver;
    const int ownId = driver.ownPartyId();
    if (ownId == 0)
        return;
    ParticipantList& list = ParticipantList::instance();
    if (ParticipantInfo* own = list.find(ownId)) {
        own->isPresenter = m_jux.isPresenter();
        own->isOrganizer = driver.isOrganizer();
        m_jux.ui().sessionStateChanged();
        return;
    }
    auto* own = new ParticipantInfo(ownId, m_jux.m_screenName);
    own->isPresenter = m_jux.isPresenter();
    own->isOrganizer = driver.isOrganizer();
    own->color = m_jux.m_colors->assignColor(ownId);
    own->connected = true;
    list.add(own);
    m_jux.ui().participantAdded(ownId);
}

void ParticipantEventHandlers::onViewerJoined(ControllerEvent& event) {
    ParticipantInfo* incoming = event.payloadAs<ParticipantInfo>();
    if (!incoming || incoming->id == 0)
        return;
    ParticipantList& list = ParticipantList::instance();
    SessionCommunicator& driver = m_jux.m_driver;
    const int count = list.count();
    const int ownId = driver.ownPartyId();
    auto* record = new ParticipantInfo(*incoming);
    if (ParticipantInfo* known = list.find(record->id); known && !record->color.isValid())
        record->color = known->color; // a second notice keeps what the first one brought
    const bool known = list.find(record->id) != nullptr;
    ParticipantInfo* joined = list.join(record, &m_jux.m_sessionInfo);
    if (!joined)
        return;
    const int id = joined->id;
    // The presenter and organizer notices may have come before this participant's (the
    // organizer's even made a nameless record of it).
    if (driver.presenterId() != 0)
        joined->isPresenter = id == driver.presenterId();
    if (driver.organizerId() != 0)
        joined->isOrganizer = id == driver.organizerId();
    if (!known)
        m_jux.ui().participantAdded(id);
    // The relay tells a newcomer about itself too; nothing is sent to oneself.
    const bool isSelf = id == ownId;
    ContentEventHandlers& content = m_jux.content();
    if (driver.isOrganizer()) {
        joined->color = m_jux.m_colors->assignColor(id);
        m_jux.ui().sessionStateChanged();
        if (!isSelf)
            content.sendColor(id, id, joined->color);
    }
    if (!isSelf) {
        const int organizerId = driver.organizerId();
        if (organizerId != 0 && id != organizerId)
            content.sendColor(id, ownId, m_jux.m_colors->getColor(ownId));
        if (ParticipantInfo* own = list.find(ownId)) {
            content.sendStatusChange(id, ownId, own->status, false);
            content.sendParticipantName(id, ownId, m_jux.m_screenName, false);
        }
        if (int holder = m_jux.m_presenter.remoteController(); holder != 0 && m_jux.isPresenter())
            m_jux.remoteControl().sendRemoteControlState(id, holder, true);
    }
    m_jux.curtainManager().updateViewerCount(list.viewerCount());
    m_jux.log("OnViewerJoined, viewer_id: %d, viewers count: %d", id, count);
    m_jux.ui().trayChanged();
    if (event.a != 0) {
        m_jux.ui().notice(joined->name.isEmpty()
                              ? tr("The participant has joined the session.")
                              : withName(tr("<viewer_name>\nhas joined the session."), "<viewer_name>", joined->name));
    }
    if (!isSelf && m_jux.m_startMode != 0 && driver.isOrganizer() && list.switchTarget().id == 0 &&
        joined->canPresenter) {
        list.setSwitchTarget(id, joined->name);
        driver.sendBecomePresenterRequest(id, m_jux.m_startMode == 2);
        m_jux.ui().trayChanged();
    }
    if (!isSelf && driver.isOrganizer()) {
        content.sendSessionSettings(id);
        if (!joined->rejoined)
            content.sendCompanyLogo(id);
    }
}

void ParticipantEventHandlers::onViewerLeft(bool notify, int id) {
    m_jux.log("OnViewerLeft, viewer_id: %d", id);
    ParticipantList& list = ParticipantList::instance();
    ParticipantInfo* record = list.find(id);
    bool wasPresenter = false;
    if (record) {
        wasPresenter = record->isPresenter;
        if (notify && !m_jux.m_sessionEnded)
            m_jux.ui().notice(withName(tr("<viewer_name>\nhas left the session."), "<viewer_name>", record->name));
    }
    if (m_jux.isPresenter() && m_jux.m_presenter.remoteController() == id) {
        m_jux.m_presenter.revokeRemoteControl();
        m_jux.ui().trayChanged();
    }
    if (record) {
        m_jux.ui().participantRemoved(id);
        list.leave(id, &m_jux.m_sessionInfo);
    }
    m_jux.curtainManager().updateViewerCount(list.viewerCount());
    m_jux.ui().trayChanged();
    // The organizer alone again: the next viewer sees the welcome image too.
    if (m_jux.m_driver.isOrganizer() && list.count() == 1)
        m_jux.startWelcomeImage();
    if (wasPresenter)
        m_jux.sessions().endSession();
}

void ParticipantEventHandlers::onPresenterInfo(bool notify, int id) {
    m_jux.log("OnPresenterInfo: id: %d", id);
    if (id == 0)
        return;
    ParticipantList& list = ParticipantList::instance();
    list.setPresenter(id);
    m_jux.ui().sessionStateChanged();
    if (m_jux.isPresenter() && id != m_jux.m_driver.ownPartyId())
        becomeViewer(false);
    m_jux.ui().trayChanged();
    ParticipantInfo* presenter = list.find(id);
    if (m_jux.m_presenterKnown && list.count() > 1 && presenter) {
        m_jux.ui().notice(
            withName(notify ? tr("<presenter_name>\nis now the presenter") : tr("<presenter_name>\nis the presenter"),
                     "<presenter_name>", presenter->name));
    }
    m_jux.m_presenterKnown = true;
    m_jux.sessionEvents().updateViewerTitle();
    m_jux.sessionEvents().showRemoteScreenUnavailableText();
    if (m_jux.m_awaitingPresenter) {
        m_jux.m_awaitingPresenter = false;
        m_jux.ui().sessionStateChanged();
    }
    m_jux.ui().awaitingPresenterChanged(false);
    if (notify) {
        if (ParticipantInfo* holder = list.remoteController())
            holder->hasRemoteControl = false;
    }
    m_jux.ui().trayChanged();
}

void ParticipantEventHandlers::onSessionEnded() {
    m_jux.log("OnSessionEnded");
    m_jux.m_statusText = tr("Session ended.");
    m_jux.m_sessionEnded = true;
    m_jux.m_aero.restoreState();
    m_jux.ui().showHiddenMainWindow();
    m_jux.ui().sessionStateChanged();
}

void ParticipantEventHandlers::showAwaitingPresenter() {
    m_jux.m_awaitingPresenter = true;
    m_jux.ui().awaitingPresenterChanged(true);
    m_jux.ui().sessionStateChanged();
    m_jux.ui().trayChanged();
}

void ParticipantEventHandlers::onSessionReserved(ControllerEvent& event) {
    m_jux.log("OnSessionReserved");
    showAwaitingPresenter();
    const QByteArray* xml = event.payloadAs<QByteArray>();
    if (xml && m_jux.dialogHooks().sessionReserved)
        m_jux.dialogHooks().sessionReserved(*xml);
}

// --- The presenter switch, presenter side ---

void ParticipantEventHandlers::requestPresenterSwitch(int viewerId) {
    ParticipantList& list = ParticipantList::instance();
    ParticipantInfo* viewer = list.find(viewerId);
    if (!viewer || !m_jux.isPresenter())
        return;
    list.setSwitchTarget(viewer->id, viewer->name);
    m_jux.m_driver.sendBecomePresenterRequest(viewerId, false);
    m_jux.ui().trayChanged();
}

void ParticipantEventHandlers::cancelPresenterSwitch() {
    m_jux.m_driver.cancelBecomePresenterRequest();
    ParticipantList::instance().setSwitchTarget(ParticipantInfo());
    m_jux.ui().trayChanged();
    m_jux.ui().sessionStateChanged();
}

void ParticipantEventHandlers::onBecomePresenterAccepted() {
    m_jux.log("OnBecomePresenterAccepted");
    if (IWhiteboardPanel* whiteboard = m_jux.whiteboardPanel())
        whiteboard->closeForPresenterSwitch();
    m_jux.m_groupChatAllowed.store(true);
    m_jux.ui().groupChatChanged(true);
    if (int holder = m_jux.m_presenter.remoteController())
        m_jux.remoteControl().stopRemoteControl(holder);
    SessionCommunicator& driver = m_jux.m_driver;
    driver.sendTakePresenterRole();
    m_jux.m_desktop.stopCaptureTimer();
    const int target = ParticipantList::instance().switchTarget().id;
    if (target != 0)
        m_jux.sendRoutedMessage(driver.isLocked() ? ModuleSubtype::SESSION_LOCKED : ModuleSubtype::SESSION_NOT_LOCKED,
                                target, nullptr, 0);
}

void ParticipantEventHandlers::onBecomePresenterDeclined() {
    m_jux.log("OnBecomePresenterDeclined");
    ParticipantList& list = ParticipantList::instance();
    QString text = withName(tr("<screen_name> refused to become the presenter."), "<screen_name>",
                            list.switchTarget().name);
    list.setSwitchTarget(ParticipantInfo());
    m_jux.ui().switchBoxesReset(false);
    m_jux.ui().trayChanged();
    m_jux.ui().notice(text);
}

void ParticipantEventHandlers::becomeViewer(bool report) {
    if (m_jux.isQuitting())
        return;
    m_jux.log("becoming a viewer");
    m_jux.setRoles(false, true);
    // Viewing from now on: everything that asks whether this client presents follows.
    m_jux.setSessionMode(2);
    m_jux.m_desktop.stopCaptureTimer();
    m_jux.detachPresenter();
    m_jux.m_viewer.attachSession(&m_jux.m_viewerLink);
    if (report)
        m_jux.m_driver.sendPresenterRoleReleased();
    m_jux.ui().trayChanged();
    m_jux.m_aero.restoreState();
    // Whatever the former presenter restricted, the new one decides now.
    m_jux.m_groupChatAllowed.store(true);
    m_jux.ui().sessionStateChanged();
    m_jux.ui().groupChatChanged(true);
}

// --- The presenter switch, viewer side ---

void ParticipantEventHandlers::onSwitchRequest(int requesterId, bool withRemoteControl) {
    m_jux.log("OnRequestSwitchProvider");
    if (!m_jux.m_prompts) {
        answerSwitchRequest(requesterId, withRemoteControl, false);
        return;
    }
    if (m_jux.m_switchQuestion)
        m_jux.m_prompts->withdraw(m_jux.m_switchQuestion);
    Jux* jux = &m_jux;
    m_jux.m_switchQuestion = m_jux.m_prompts->askBecomePresenter(withRemoteControl, [this, jux, requesterId,
                                                                                     withRemoteControl](bool accepted) {
        jux->m_switchQuestion = 0;
        if (!SessionCommunicator::isInSession(jux->m_driver.sessionState()))
            return;
        answerSwitchRequest(requesterId, withRemoteControl, accepted);
    });
}

void ParticipantEventHandlers::answerSwitchRequest(int requesterId, bool withRemoteControl, bool accepted) {
    SessionCommunicator& driver = m_jux.m_driver;
    if (!accepted) {
        driver.sendBecomePresenterDenied(2, "Deny");
        if (!ParticipantList::instance().presenter())
            showAwaitingPresenter();
        return;
    }
    if (!driver.isOrganizer() && m_jux.m_acceptedSwitchMode == 0)
        m_jux.m_acceptedSwitchMode = withRemoteControl ? 2 : 1;
    m_jux.m_acceptedSwitchFrom = requesterId;
    if (withRemoteControl)
        m_jux.m_remoteControlGrantee = requesterId;
    driver.sendBecomePresenterOK();
    if (IWhiteboardPanel* whiteboard = m_jux.whiteboardPanel())
        whiteboard->closeForPresenterSwitch();
}

void ParticipantEventHandlers::becomePresenter() {
    if (m_jux.isQuitting())
        return;
    m_jux.log("becoming the presenter");
    m_jux.setRoles(true, false);
    // Presenting from now on: the panels, the tool bar and the whiteboard follow the mode.
    m_jux.setSessionMode(1);
    m_jux.m_desktop.startCaptureTimer();
    m_jux.detachViewer();
    m_jux.m_presenter.attachSession(&m_jux.m_presenterLink);
    m_jux.m_viewerWindow.hide();
    m_jux.m_driver.sendPresenterRoleTaken();
    ensureOwnParticipant();
    const int grantee = m_jux.m_remoteControlGrantee;
    m_jux.m_remoteControlGrantee = 0;
    if (grantee != 0 && ParticipantList::instance().find(grantee))
        m_jux.remoteControl().startRemoteControl(grantee);
    m_jux.ui().trayChanged();
    m_jux.m_aero.setCompositionEnabled(!m_jux.m_applicationSettings.disableAeroEffect());
    m_jux.m_settingsRefresh = true;
    m_jux.ui().sessionStateChanged();
    // Group chat starts open under the new presenter: everybody hears it, and viewers the
    // former presenter had restricted may write to all again.
    m_jux.m_groupChatAllowed.store(true);
    m_jux.ui().groupChatChanged(true);
    ParticipantList& list = ParticipantList::instance();
    const int ownId = m_jux.m_driver.ownPartyId();
    for (int i = 0; i < list.count(); ++i) {
        const int id = list.at(i)->id;
        if (id != 0 && id != ownId)
            m_jux.sendRoutedMessage(ModuleSubtype::GROUP_CHAT_ALLOWED, id, nullptr, 0);
    }
}

void ParticipantEventHandlers::onWatchRequest(int subtype, int senderId) {
    m_jux.log("OnWatchOrWatchControl");
    if (subtype != ModuleSubtype::WATCH_REQUEST && subtype != ModuleSubtype::WATCH_AND_CONTROL_REQUEST)
        return;
    // The answers carry nothing: they go through the driver, which sends empty messages
    // (the viewer engine's routed send drops them).
    if (m_jux.m_acceptedSwitchMode != 0) {
        m_jux.log("OnWatchOrWatchControl::MM_RESP_WATCH_CONTROL_ALREADY_CONFIRMED");
        m_jux.sendRoutedMessage(ModuleSubtype::WATCH_ALREADY_CONFIRMED, senderId, nullptr, 0);
        ViewerDlg& window = m_jux.m_viewerWindow;
        window.leaveFullScreen();
        window.raise();
        window.activateWindow();
        return;
    }
    m_jux.log("OnWatchOrWatchControl::MM_RESP_WATCH_CONTROL_OK");
    m_jux.sendRoutedMessage(ModuleSubtype::WATCH_ACCEPTED, senderId, nullptr, 0);
}

// --- Operations ---

void ParticipantEventHandlers::switchOrganizer(int participantId) { m_jux.m_driver.sendOrganizerSwitch(participantId); }

void ParticipantEventHandlers::toggleSessionLock() {
    SessionCommunicator& driver = m_jux.m_driver;
    if (driver.isLocked())
        driver.unlockSession();
    else
        driver.lockSession();
    m_jux.ui().sessionStateChanged();
}

void ParticipantEventHandlers::disconnectViewer(int viewerId) {
    m_jux.log("disconnectViewer: %d", viewerId);
    m_jux.m_driver.disconnectViewer(viewerId);
    m_jux.ui().trayChanged();
}

} // namespace velmio
