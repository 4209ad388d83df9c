#include "app/core/messages/ModuleEventCheck.h"

#include "app/core/controller/events/ControllerEventType.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/ParticipantColorMessage.h"
#include "app/messages/RemoteControlStateMessage.h"
#include "app/messages/ScreenNameMessage.h"
#include "app/messages/StatusSignMessage.h"

namespace velmio {

int ModuleEventCheck::subtypeOf(const ControllerEvent& event) {
    using M = ModuleSubtype;
    using namespace EventType;
    switch (event.type) {
    case RemoteKey:
        return M::KEY_COMBINATION;
    case SessionSettingsReceived:
        return M::SESSION_SETTINGS;
    case SettingsChange:
        return M::SETTINGS_CHANGE;
    case PresenterAnnounced:
        return M::PRESENTER_ACTIVE;
    case DrawingGranted:
        return M::DRAWING_RIGHT_GRANTED;
    case DrawingRevoked:
        return M::DRAWING_RIGHT_REVOKED;
    case PointerAck:
        return M::POINTER_ACKNOWLEDGED;
    case RemoteControlState:
        return M::REMOTE_CONTROL_STATE;
    case SessionLocked:
        return M::SESSION_LOCKED;
    case SessionUnlocked:
        return M::SESSION_NOT_LOCKED;
    case GroupChatAllowed:
        return M::GROUP_CHAT_ALLOWED;
    case GroupChatNotAllowed:
        return M::GROUP_CHAT_NOT_ALLOWED;
    case UrlPush:
        return M::URL_PUSH;
    case StatusSign:
        return M::STATUS_SIGN;
    case OrganizerColor:
        return M::OWN_COLOR_TO_ORGANIZER;
    case ScreenName:
        return M::SCREEN_NAME;
    case ParticipantColor:
        return M::PARTICIPANT_COLOR;
    case CompanyLogo:
        return M::COMPANY_LOGO;
    case WatchAnswer:
        return event.a == M::WATCH_AND_CONTROL_REQUEST ? M::WATCH_AND_CONTROL_REQUEST : M::WATCH_REQUEST;
    case PresenterRefused:
        return M::PRESENTER_ROLE_REFUSED;
    case PauseCleared:
        return M::WATCH_ALREADY_CONFIRMED;
    case RemoteControlRefused:
        return M::REMOTE_CONTROL_REFUSED;
    case RemoteControlRequested:
        return M::REMOTE_CONTROL_REQUESTED;
    case ChatLine:
        return M::CHAT_LINE;
    case SessionText:
        return M::SESSION_TEXT;
    case WhiteboardData:
        return M::WHITEBOARD_DATA;
    default:
        return 0;
    }
}

void ModuleEventCheck::subjectOf(ControllerEvent& event, int& aboutId, bool& stop) {
    aboutId = 0;
    stop = false;
    switch (event.type) {
    case EventType::RemoteControlState:
        if (auto* state = event.payloadAs<RemoteControlStateMessage>()) {
            aboutId = state->viewerId;
            stop = !state->started;
        }
        return;
    case EventType::StatusSign:
        if (auto* status = event.payloadAs<StatusSignMessage>())
            aboutId = status->participantId;
        return;
    case EventType::ScreenName:
        if (auto* name = event.payloadAs<ScreenNameMessage>())
            aboutId = name->participantId;
        return;
    case EventType::ParticipantColor:
    case EventType::OrganizerColor:
        if (auto* colour = event.payloadAs<ParticipantColorMessage>())
            aboutId = colour->participantId;
        return;
    default:
        return;
    }
}

bool ModuleEventCheck::accepts(ControllerEvent& event, const std::function<ModuleSenderPolicy::Roles()>& roles) {
    const int subtype = subtypeOf(event);
    // Kinds any participant may send (or events an engine made, without a sender) pass;
    // kinds the table does not name never became events (the listeners refuse them).
    if (subtype == 0 || !ModuleSenderPolicy::isChecked(subtype))
        return true;
    int aboutId = 0;
    bool stop = false;
    subjectOf(event, aboutId, stop);
    return ModuleSenderPolicy::accepts(subtype, event.sender, roles(), aboutId, stop);
}

} // namespace velmio
