#pragma once
// The event types of the controller's queue: who posts each and what a, b and the payload
// carry. Numbers from 140 up are this program's own (module messages handled on the GUI
// thread, and what the viewer window hands over).

namespace velmio::EventType {

enum : int {
    SessionEnded = 1,      // session ended by the organizer
    SessionCreated = 2,    // payload: QString session key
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
    FirstScreenReceived = 28,
    SettingsChange = 29, // payload: QByteArray (module message 22)
    RemoteControlStopped = 30,
    RemoteControlRequested = 31, // a: viewer id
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
    RequestSwitchProvider = 55, // a: sender id, b: remote-control flag
    RequestCancelSwitchProvider = 56,
    BecomePresenterAccepted = 57,
    BecomePresenterDeclined = 58,
    Unhandled60 = 60,      // posted by the presenter listener's slot 46; dropped
    ProxyCredentials = 61, // a: serial of the credential request
    ServerError = 70,      // a: error code
    UserCancelledJoin = 92,
    WatchAnswer = 100,  // a: subtype (2 or 3), b: sender id
    ClickPointer = 105, // a: event type; payload: the click-pointer event
    UrlPush = 106,      // payload: QByteArray
    ScreenName = 108,   // payload: QByteArray
    StatusSign = 109,   // payload: QByteArray
    ChatLine = 110,     // payload: QByteArray
    GroupChatAllowed = 111,
    GroupChatNotAllowed = 112,
    RemoteControlState = 114, // payload: QByteArray
    SessionText = 115,        // payload: QByteArray
    RemoteKey = 116,          // a: key code, b: payload length
    SelectionPreview = 117,   // payload: QImage
    DrawingGranted = 118,
    DrawingRevoked = 119,
    WhiteboardData = 120, // payload: QByteArray
    PointerAck = 121,
    ParticipantColor = 122, // payload: QByteArray
    CompanyLogo = 123,      // payload: QByteArray
    WebRequestDone = 124,   // b: result; payload: the finished request
    SessionLocked = 125,
    SessionUnlocked = 126,
    TerminateRequest = 127,
    OrganizerColor = 128, // payload: QByteArray

    // This program's own.
    PresenterRefused = 140,        // module message 5; sender: who refused
    RemoteControlRefused = 141,    // module message 6
    PauseCleared = 142,            // module message 7
    PresenterAnnounced = 143,      // module message 1 on a viewer: the window steps
    FilesDropped = 144,            // payload: QStringList of local paths
    SessionSettingsReceived = 145, // module message 21; payload: QByteArray XML
    FileOffer = 146,               // routed 230; sender: who offers; payload: Array<FileRequestInfo>
};

} // namespace velmio::EventType
