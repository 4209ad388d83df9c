#include "app/core/ModuleSenderPolicy.h"

#include "app/core/ControllerEventType.h"
#include "app/core/ParticipantColorMessage.h"
#include "app/core/RemoteControlStateMessage.h"
#include "app/core/ScreenNameMessage.h"
#include "app/core/StatusSignMessage.h"

namespace velmio {

bool ModuleSenderPolicy::isChecked(int eventType) {
    using namespace EventType;
    switch (eventType) {
    case RemoteKey:
    case SessionSettingsReceived:
    case SettingsChange:
    case PresenterAnnounced:
    case DrawingGranted:
    case DrawingRevoked:
    case PointerAck:
    case RemoteControlState:
    case SessionLocked:
    case SessionUnlocked:
    case GroupChatAllowed:
    case GroupChatNotAllowed:
    case UrlPush:
    case StatusSign:
    case OrganizerColor:
    case ScreenName:
    case ParticipantColor:
    case CompanyLogo:
    case WatchAnswer:
    case PresenterRefused:
    case PauseCleared:
    case RemoteControlRefused:
        return true;
    default:
        return false;
    }
}

void ModuleSenderPolicy::subjectOf(ControllerEvent& event, int& aboutId, bool& stop) {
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

bool ModuleSenderPolicy::accepts(int eventType, int sender, const Roles& roles, int aboutId, bool stop) {
    using namespace EventType;
    if (!isChecked(eventType))
        return true;
    if (sender == 0)
        return false;
    const bool fromPresenter = sender == roles.presenterId;
    const bool fromOrganizer = sender == roles.organizerId;
    const bool aboutSender = aboutId != 0 && aboutId == sender;
    switch (eventType) {
    case RemoteKey:
        return roles.isPresenter && roles.remoteControllerId != 0 && sender == roles.remoteControllerId;
    case SessionSettingsReceived:
        return fromOrganizer;
    case SettingsChange:
    case GroupChatAllowed:
    case GroupChatNotAllowed:
    case UrlPush:
        return fromPresenter || fromOrganizer;
    case PresenterAnnounced:
    case DrawingGranted:
    case DrawingRevoked:
    case PointerAck:
        return fromPresenter;
    case RemoteControlState:
        return fromPresenter || (stop && aboutSender);
    case SessionLocked:
    case SessionUnlocked:
    case WatchAnswer:
        return fromPresenter || (roles.acceptedSwitchFrom != 0 && sender == roles.acceptedSwitchFrom);
    case StatusSign:
    case OrganizerColor:
        return aboutSender;
    case ScreenName:
    case ParticipantColor:
        return aboutSender || fromOrganizer;
    case CompanyLogo:
        return fromOrganizer;
    case PresenterRefused:
        return roles.isPresenter && sender == roles.askedToPresent;
    case PauseCleared:
        return roles.isPresenter && sender == roles.askedToWatch;
    case RemoteControlRefused:
        return roles.isPresenter && (sender == roles.askedToPresent || sender == roles.askedToWatch);
    default:
        return true;
    }
}

bool ModuleSenderPolicy::accepts(ControllerEvent& event, const Roles& roles) {
    if (!isChecked(event.type))
        return true;
    int aboutId = 0;
    bool stop = false;
    subjectOf(event, aboutId, stop);
    return accepts(event.type, event.sender, roles, aboutId, stop);
}

} // namespace velmio
