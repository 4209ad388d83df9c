#include "session/driver/SessionDispatcher.h"

#include "session/wire/XPacket.h"

#include "session/driver/SessionCommunicator.h"
#include "session/recorder/ISessionRecorder.h"
#include "session/wire/ControlMessage.h"
#include "session/wire/RoutedMessage.h"
#include "session/wire/RoutedXml.h"
#include "session/wire/SessionCodes.h"

namespace velmio {

namespace {

String loggable(const String& text) {
    return text.length() > SessionDispatcher::MaxLoggedText ? text.substring(0, SessionDispatcher::MaxLoggedText)
                                                            : text;
}

} // namespace

void SessionDispatcher::leaveAfterNotice() {
    m_driver.queueControl(ControlMessage::make(ControlCode::REQ_LEAVE_SESSION));
    m_driver.moveState(SessionCommunicator::CS_RELAY, SessionCommunicator::CS_LEAVING_SESSION);
}

void SessionDispatcher::onControlData(SessionMessage& message) {
    const char* data = message.data.data;
    const int length = message.length();
    m_driver.recorder().recordControlData(data, length, 0);
    auto& listener = m_driver.listener();
    switch (message.code()) {
    case ControlCode::REQ_CONTROL_PING:
        if (auto pong = ControlMessage::makePong(data, length)) {
            m_driver.queueControl(std::move(pong));
            message.data.data[0] = static_cast<char>(ControlCode::RESP_CONTROL_PONG);
        }
        break;
    case ControlCode::RESP_CONTROL_PONG:
        if (auto text = ControlMessage::parsePing(data, length))
            m_driver.log("onControlData(): RESP_CONTROL_PONG received: %s", loggable(*text).c_str());
        break;
    case ControlCode::NOTIF_SERVER_CLOSE:
        m_driver.log("onControlData(): NOTIF_SERVER_CLOSE");
        m_driver.closeChannels();
        if (m_driver.moveState(SessionCommunicator::CS_RELAY, SessionCommunicator::CS_IDLE) ||
            m_driver.moveState(SessionCommunicator::CS_LEAVING_SESSION, SessionCommunicator::CS_IDLE))
            listener.onSessionLeft();
        break;
    case ControlCode::NOTIF_SESSION_END:
        m_driver.log("*** onNotificationSessionEnd ***");
        leaveAfterNotice();
        listener.onSessionEnded();
        break;
    case ControlCode::REQ_LOCK_SESSION:
        m_driver.m_locked.store(true);
        break;
    case ControlCode::REQ_UNLOCK_SESSION:
        m_driver.m_locked.store(false);
        break;
    case ControlCode::REQ_DISCONNECT_VIEWER: {
        // Addressed to this viewer; one that names somebody else is not acted on.
        auto id = ControlMessage::parseId(data, length);
        if (id && *id != 0 && *id != m_driver.ownPartyId())
            break;
        m_driver.log("onReqDiconnectViewer");
        listener.onDisconnectedByPresenter();
        leaveAfterNotice();
        break;
    }
    case ControlCode::REQ_ROUTED_MESSAGE:
        onRoutedMessage(message);
        break;
    case ControlCode::NOTIF_VIEWER_JOINED:
    case ControlCode::NOTIF_VIEWER_LEFT:
    case ControlCode::NOTIF_PARTICIPANT_INACTIVE:
    case ControlCode::NOTIF_PARTICIPANT_ACTIVE: {
        auto notice = ControlMessage::parseParticipantNotice(data, length);
        if (!notice)
            break;
        if (notice->code == ControlCode::NOTIF_VIEWER_JOINED) {
            listener.onViewerJoined(notice->name, notice->id, notice->flag(), notice->features.c_str());
            m_driver.recorder().viewerCountChanged(1);
        } else if (notice->code == ControlCode::NOTIF_VIEWER_LEFT) {
            if (auto* files = m_driver.m_fileHandler.load())
                files->onParticipantLeft(notice->id);
            listener.onViewerLeft(notice->name, notice->id, notice->flag());
            m_driver.recorder().viewerCountChanged(-1);
        } else if (notice->code == ControlCode::NOTIF_PARTICIPANT_INACTIVE) {
            listener.onParticipantFlagOff(notice->name, notice->id, notice->flag());
        } else {
            listener.onParticipantFlagOn(notice->name, notice->id, notice->flag(), notice->features.c_str());
        }
        break;
    }
    case ControlCode::NOTIF_ORGANIZER_INFO:
    case ControlCode::NOTIF_PRESENTER_INFO: {
        auto info = ControlMessage::parseRoleInfo(data, length);
        if (!info)
            break;
        if (info->code == ControlCode::NOTIF_ORGANIZER_INFO) {
            m_driver.m_organizerId.store(info->id);
            listener.onOrganizerInfo(info->id, info->flag);
        } else {
            m_driver.m_presenterId.store(info->id);
            listener.onPresenterInfo(info->id, info->flag);
        }
        break;
    }
    case ControlCode::REQ_ORGANIZER_SWITCH:
        m_driver.m_isOrganizer.store(true);
        listener.onBecomeOrganizer();
        break;
    case ControlCode::NOTIF_SESSION_TIME:
        if (auto time = ControlMessage::parseSessionTime(data, length))
            listener.onSessionTimeInfo(time->kind, time->value);
        break;
    case ControlCode::REQ_TAKE_PRESENTER_ROLE:
        listener.onTakePresenterRole();
        break;
    case ControlCode::REQ_PRESENTER_ROLE_RELEASED:
        listener.onPresenterRoleReleased();
        break;
    case ControlCode::REQ_GIVE_PRESENTER_ROLE:
        listener.onGivePresenterRole();
        break;
    case ControlCode::REQ_PRESENTER_ROLE_TAKEN:
        listener.onPresenterRoleTaken();
        break;
    case ControlCode::NOTIF_PRESENTER_SWITCH_ENDED:
        listener.onPresenterSwitchEnded();
        break;
    default:
        break; // the engines' business
    }
}

void SessionDispatcher::onScreenData(SessionMessage& message) {
    // Only a frame's box stream is left for its taker to inflate, and not while it is recorded
    // (the recording holds whole messages).
    if (message.restPending && (!ScreenCode::isFrame(message.code()) || m_driver.recorder().isRecording()))
        if (!message.inflateRest())
            throw XPacket::FormatException();
    const char* data = message.data.data;
    const int length = message.length();
    m_driver.recorder().recordScreenData(data, length, 0);
    switch (message.code()) {
    case ScreenCode::REQ_SCREEN_PING:
        if (auto pong = ControlMessage::makePong(data, length)) {
            if (auto text = ControlMessage::parsePing(data, length))
                m_driver.log("onScreenData(): REQ_SCREEN_PING -> REQ_SCREEN_PONG: %s", loggable(*text).c_str());
            m_driver.queueScreen(std::move(pong));
            message.data.data[0] = static_cast<char>(ScreenCode::RESP_SCREEN_PONG);
        }
        break;
    case ScreenCode::RESP_SCREEN_PONG:
        if (auto text = ControlMessage::parsePing(data, length))
            m_driver.log("onScreenData(): RESP_SCREEN_PONG received: %s", loggable(*text).c_str());
        break;
    default:
        break;
    }
}

void SessionDispatcher::onRoutedMessage(const SessionMessage& message) {
    auto routed = RoutedMessage::parse(message.data.data, message.length());
    if (!routed)
        return;
    auto& listener = m_driver.listener();
    const int sender = routed->senderId;
    const int subtype = routed->subtype;
    const char* payload = routed->payload;
    const int length = routed->payloadLength;
    if (subtype < RoutedSubtype::FirstSessionSubtype) {
        listener.onModuleMessage(sender, subtype, payload, length);
        return;
    }
    switch (subtype) {
    case RoutedSubtype::BECOME_PRESENTER_REQUEST: {
        // Only the presenter asks, and only for itself.
        auto request = RoutedXml::parseBecomePresenterRequest(payload, length);
        const int presenter = m_driver.presenterId();
        if (!request || request->id != sender || (presenter != 0 && presenter != sender)) {
            if (m_logThrottle.allow(m_driver.logger(), sender))
                m_driver.log("onRoutedMessage(): presenter request of %d dropped", sender);
            return;
        }
        m_driver.m_requesterId.store(sender);
        listener.onRequestSwitchProvider(sender, request->name, request->remoteControl);
        break;
    }
    case RoutedSubtype::BECOME_PRESENTER_CANCEL:
        if (m_driver.m_requesterId.load() != sender)
            return;
        m_driver.m_requesterId.store(0);
        listener.onRequestCancelSwitchProvider();
        break;
    case RoutedSubtype::BECOME_PRESENTER_ACCEPTED: {
        int asked = sender;
        if (!m_driver.m_askedPartyId.compare_exchange_strong(asked, 0))
            return;
        listener.onBecomePresenterAccepted();
        break;
    }
    case RoutedSubtype::BECOME_PRESENTER_DECLINED: {
        int asked = sender;
        if (!m_driver.m_askedPartyId.compare_exchange_strong(asked, 0))
            return;
        auto declined = RoutedXml::parseBecomePresenterDeclined(payload, length);
        listener.onBecomePresenterDeclined(declined ? declined->code : 0,
                                           declined ? declined->description.c_str() : "");
        break;
    }
    case RoutedSubtype::FILE_OFFER:
    case RoutedSubtype::FILE_ACCEPTED:
    case RoutedSubtype::FILE_DECLINED:
    case RoutedSubtype::FILE_READY:
    case RoutedSubtype::FILE_INFO:
    case RoutedSubtype::FILE_CHUNK:
    case RoutedSubtype::FILE_END:
    case RoutedSubtype::TRANSFERS_ENDED:
    case RoutedSubtype::FILE_RESUME_REQUEST:
    case RoutedSubtype::FILE_RESUME_RESPONSE:
        if (auto* files = m_driver.m_fileHandler.load())
            files->onFileMessage(sender, subtype, payload, length);
        break;
    default:
        break;
    }
    listener.onRoutedMessage(sender, subtype, payload, length);
}

} // namespace velmio
