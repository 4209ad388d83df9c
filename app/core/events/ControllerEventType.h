#pragma once
// The event types of the controller's queue: who posts each and what a, b and the payload
// carry. Numbers from 140 up are this program's own (module messages handled on the GUI
// thread, and what the viewer window hands over).
//
// An event made of a module message (ModuleKindTable names the kind and the event) also
// carries its kind, its sender and the payload's size (ControllerEvent::kind, sender, bytes),
// and its payload is the kind's decoded value; "module x" below names the kind.
//
// A type whose line names no poster is posted by the role's application listener from the
// session or engine callback of the same name; a type whose line names nothing it carries
// carries nothing (a, b and sender 0, no payload).

namespace velmio::EventType {

enum : int {
    SessionEnded = 1,      // session ended by the organizer
    SessionCreated = 2,    // a: longest session, b: longest idle time; payload: QString session key
    SessionNotCreated = 3, // a: code; payload: QString error text
    SessionLeft = 4,
    SessionReconnected = 5,
    CannotConnect = 9,
    ConnectionLostPresenter = 10,
    ConnectionLostViewer = 11,
    ParticipantFlagOff = 12, // a: flag, b: participant id
    ParticipantFlagOn = 13,  // a: flag; payload: ParticipantInfo record
    ViewerJoined = 14,       // a: notify flag; payload: ParticipantInfo record
    ViewerLeft = 15,         // a: notify flag, b: participant id
    PresenterInfo = 16,      // a: flag, b: participant id
    PasswordRequired = 17,
    JoinFailed = 18, // a: code; payload: QString error text
    Joined = 19,
    CannotJoin = 20,
    DisconnectedByPresenter = 21,
    SessionReserved = 22, // payload: QByteArray session XML (waiting lounge)
    ConnectCancelled = 23,
    ReconnectFailed = 24,   // a: code; payload: QString error text
    TestingConnection = 25, // a: attempt
    TestingConnectionCompleted = 26,
    TestingConnectionFailed = 27,
    FirstScreenReceived = 28, // the viewer listener, on the first screen update
    SettingsChange = 29,      // module 22; payload: XmlNode (the changed SessionSettings)
    RemoteControlStopped = 30,
    RemoteControlRequested = 31, // a: the viewer asking (the engine's control message, or module 'C')
    BecameOrganizer = 32,
    OrganizerInfo = 33, // a: flag, b: participant id
    PresenterRoleTakenFromMe = 34,
    PresenterRoleGiven = 35,
    PresenterRoleReleased = 36,
    PresenterRoleTaken = 37,
    PresenterSwitchEnded = 38,
    SessionTimeInfo = 39, // a: kind, b: seconds
    ViewerWindowClose = 40,
    RemoteControlGranted = 41,
    RemoteControlRevoked = 42,
    RemoteControlDenied = 43,
    RequestSwitchProvider = 55, // a and sender: who asks, b: remote-control flag
    RequestCancelSwitchProvider = 56,
    BecomePresenterAccepted = 57,
    BecomePresenterDeclined = 58, // a: the refusal's code
    Unhandled60 = 60,             // posted by nobody; a record of it is dropped
    ProxyCredentials = 61,        // the credential exchange; a: serial of the credential request
    ServerError = 70,             // a: error code
    UserCancelledJoin = 92,       // SessionLifecycle, when the user cancels a join
    WatchAnswer = 100,            // module 2 or 3; a: that kind, b: sender id; payload: WatchRequestMessage
    ClickPointer = 105,           // presenter listener; a: event type; payload: ClickPointerPayload
    UrlPush = 106,                // module '<'; payload: QString (the address)
    ScreenName = 108,             // module 'B'; payload: ScreenNameMessage
    StatusSign = 109,             // module 'A'; payload: StatusSignMessage
    ChatLine = 110,               // module '='; payload: ChatLineMessage
    GroupChatAllowed = 111,       // module '>'; payload: NoPayload::Value
    GroupChatNotAllowed = 112,    // module '?'; payload: NoPayload::Value
    RemoteControlState = 114,     // module 'D'; payload: RemoteControlStateMessage
    SessionText = 115,            // module 'E'; payload: QString
    RemoteKey = 116,              // module 'F'; a: key code, b: payload length; payload: KeyCombinationMessage
    SelectionPreview = 117,       // nothing posts it yet; payload: QImage (a scaled preview of what viewers see)
    DrawingGranted = 118,         // module 'G'; payload: NoPayload::Value
    DrawingRevoked = 119,         // module 'H'; payload: NoPayload::Value
    WhiteboardData = 120,         // module 'I'; payload: WhiteboardShapeMessage
    PointerAck = 121,             // module 'J'; payload: NoPayload::Value
    ParticipantColor = 122,       // module 'K'; payload: ParticipantColorMessage
    CompanyLogo = 123,            // module 'L'; payload: CompanyLogoMessage
    WebRequestDone = 124,         // the request worker; b: result; payload: the finished request
    SessionLocked = 125,          // module 'M'; payload: NoPayload::Value
    SessionUnlocked = 126,        // module 'N'; payload: NoPayload::Value
    TerminateRequest = 127,       // the terminate watch (a signal, or a request on the local socket)
    OrganizerColor = 128,         // module 'O'; payload: ParticipantColorMessage

    // This program's own.
    PresenterRefused = 140,        // module 5; a: who refused; payload: NoPayload::Value
    RemoteControlRefused = 141,    // module 6; a: who refused; payload: NoPayload::Value
    PauseCleared = 142,            // module 7; a: the sender; payload: NoPayload::Value
    PresenterAnnounced = 143,      // module 1 on a viewer (the window steps); a: the sender; payload: NoPayload::Value
    FilesDropped = 144,            // the viewer window; payload: QStringList of local paths
    SessionSettingsReceived = 145, // module 21; payload: XmlNode (the SessionSettings)
    FileOffer = 146,               // routed 230; sender: who offers; payload: Array<FileRequestInfo>
};

} // namespace velmio::EventType
