#include "app/core/controller/events/ControllerEventTable.h"

#include "app/core/controller/events/ControllerEventType.h"

namespace velmio {

ControllerEventTable::Family ControllerEventTable::familyOf(int type) {
    using namespace EventType;
    switch (type) {
    case SessionCreated:
    case SessionNotCreated:
    case SessionLeft:
    case SessionReconnected:
    case CannotConnect:
    case ConnectionLostPresenter:
    case ConnectionLostViewer:
    case PasswordRequired:
    case JoinFailed:
    case Joined:
    case CannotJoin:
    case DisconnectedByPresenter:
    case ConnectCancelled:
    case ReconnectFailed:
    case TestingConnection:
    case TestingConnectionCompleted:
    case TestingConnectionFailed:
    case FirstScreenReceived:
    case ViewerWindowClose:
    case ServerError:
    case UserCancelledJoin:
        return Session;
    case SessionEnded:
    case ParticipantFlagOff:
    case ParticipantFlagOn:
    case ViewerJoined:
    case ViewerLeft:
    case PresenterInfo:
    case SessionReserved:
    case BecameOrganizer:
    case OrganizerInfo:
    case PresenterRoleTakenFromMe:
    case PresenterRoleGiven:
    case PresenterRoleReleased:
    case PresenterRoleTaken:
    case PresenterSwitchEnded:
    case RequestSwitchProvider:
    case RequestCancelSwitchProvider:
    case BecomePresenterAccepted:
    case BecomePresenterDeclined:
    case WatchAnswer:
    case PresenterRefused:
    case PauseCleared:
    case PresenterAnnounced:
        return Participants;
    case RemoteControlStopped:
    case RemoteControlRequested:
    case RemoteControlGranted:
    case RemoteControlRevoked:
    case RemoteControlDenied:
    case RemoteControlState:
    case RemoteKey:
    case RemoteControlRefused:
        return RemoteControl;
    case SettingsChange:
    case ProxyCredentials:
    case UrlPush:
    case ScreenName:
    case StatusSign:
    case ChatLine:
    case GroupChatAllowed:
    case GroupChatNotAllowed:
    case SessionText:
    case SelectionPreview:
    case DrawingGranted:
    case DrawingRevoked:
    case WhiteboardData:
    case PointerAck:
    case ParticipantColor:
    case CompanyLogo:
    case OrganizerColor:
    case FilesDropped:
    case SessionSettingsReceived:
    case FileOffer:
        return Content;
    case SessionTimeInfo:
    case ClickPointer:
    case WebRequestDone:
    case SessionLocked:
    case SessionUnlocked:
    case TerminateRequest:
        return Program;
    default:
        return NoFamily;
    }
}

} // namespace velmio
