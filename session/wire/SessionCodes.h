#pragma once
// The codes of the relay protocol: byte 0 of every message on the control and screen
// channels, and byte 1 (the subtype) of routed messages. The same number may mean different
// things in the three tables.

namespace velmio {

// Control channel. C: this client sends; R: this client receives.
struct ControlCode {
    enum : int {
        REQ_CONTROL_PING = 1,              // C, R: text, local time as 14 digits
        RESP_CONTROL_PONG = 2,             // C, R: the ping's payload
        REQ_SESSION_CREATED = 3,           // C
        REQ_LEAVE_SESSION = 6,             // C
        NOTIF_SERVER_CLOSE = 7,            // R
        REQ_CLOSE_SESSION = 8,             // C
        NOTIF_SESSION_END = 9,             // R
        REQ_MOUSE_INFO = 10,               // viewer to presenter
        MOUSE_INFO = 11,                   // presenter to viewer
        REMOTE_CONTROL_GRANTED = 22,       // presenter to viewers: id of the viewer
        REMOTE_CONTROL_REVOKED = 23,       // presenter to viewers
        INPUT_EVENT_BATCH = 24,            // viewer to presenter
        INPUT_BATCH_ACKNOWLEDGED = 25,     // presenter to viewer: one byte 1
        REMOTE_CONTROL_REQUESTED = 26,     // viewer to presenter: id of the viewer
        REMOTE_CONTROL_DENIED = 27,        // presenter to viewer: id of the viewer
        REMOTE_CONTROL_GIVEN_UP = 28,      // viewer to presenter
        REQ_LOCK_SESSION = 30,             // C, R
        REQ_UNLOCK_SESSION = 31,           // C, R
        REQ_DISCONNECT_VIEWER = 32,        // C, R: id of the viewer
        REQ_ROUTED_MESSAGE = 40,           // C, R: see RoutedMessage
        NOTIF_VIEWER_JOINED = 60,          // R: flags; id, hex name, features XML
        NOTIF_VIEWER_LEFT = 61,            // R: flags; id, hex name
        NOTIF_PARTICIPANT_INACTIVE = 62,   // R: flags; id, hex name
        NOTIF_PARTICIPANT_ACTIVE = 63,     // R: flags; id, hex name, features XML
        NOTIF_ORGANIZER_INFO = 64,         // R: flags; id
        NOTIF_PRESENTER_INFO = 65,         // R: flags; id
        CLICK_POINTER = 66,                // viewer to presenter: x, y, id, hex name
        REQ_ORGANIZER_SWITCH = 67,         // C, R: id of the new organizer
        NOTIF_SESSION_TIME = 68,           // R: flags; decimal value
        REQ_TAKE_PRESENTER_ROLE = 74,      // C, R
        REQ_PRESENTER_ROLE_RELEASED = 75,  // C, R
        REQ_GIVE_PRESENTER_ROLE = 76,      // C, R: id of the participant who takes over
        REQ_PRESENTER_ROLE_TAKEN = 77,     // C, R: none, or one byte 1
        NOTIF_PRESENTER_SWITCH_ENDED = 78, // R
        LOCAL_CHANNEL_RECONNECTED = 0xDF,  // local only: queued after a re-join
    };
};

// Screen channel.
struct ScreenCode {
    enum : int {
        REQ_SCREEN_PING = 224,    // C, R: text, local time as 14 digits
        RESP_SCREEN_PONG = 225,   // C, R: the ping's payload
        REQ_FULL_SCREEN = 226,    // viewer to presenter: request id
        REQ_SCREEN_UPDATE = 227,  // viewer to presenter: request id
        SCREEN_SIZE = 233,        // presenter to viewer
        FRAME_FIRST_PART = 234,   // presenter to viewer: box stream, frame continues
        FRAME_WHOLE = 235,        // presenter to viewer: box stream, a whole frame
        FRAME_NEXT_PART = 236,    // presenter to viewer: box stream, frame continues
        FRAME_LAST_PART = 237,    // presenter to viewer: box stream, last part of a frame
        SCREEN_UNAVAILABLE = 238, // presenter to viewer
        LOCAL_CHANNEL_RECONNECTED = 0xDF,
    };
    // A message of a frame's box stream (234 to 237).
    static constexpr bool isFrame(int code) { return code >= FRAME_FIRST_PART && code <= FRAME_LAST_PART; }
};

// Subtypes of routed messages (control code 40). Below FirstSessionSubtype: module messages.
struct RoutedSubtype {
    enum : int {
        FirstSessionSubtype = 224,
        CURSOR_HANDLE = 224,             // viewer to presenter
        CURSOR_SHAPE = 225,              // presenter to viewer
        BECOME_PRESENTER_REQUEST = 226,  // presenter to viewer: XML "sender", "remote_control"
        BECOME_PRESENTER_CANCEL = 227,   // presenter to viewer: empty
        BECOME_PRESENTER_ACCEPTED = 228, // viewer to presenter: empty
        BECOME_PRESENTER_DECLINED = 229, // viewer to presenter: XML "reason"
        FILE_OFFER = 230,                // sender to receiver: XML "files"
        FILE_ACCEPTED = 231,             // receiver to sender: XML, one per file
        FILE_DECLINED = 232,             // receiver to sender: XML, one per file
        FILE_READY = 233,                // receiver to sender: empty
        FILE_INFO = 234,                 // sender to receiver
        FILE_CHUNK = 235,                // sender to receiver
        FILE_END = 236,                  // sender to receiver: empty
        TRANSFERS_ENDED = 237,           // either: XML "type" SENDING or RECEIVING
        FILE_RESUME_REQUEST = 238,       // sender to receiver: empty
        FILE_RESUME_RESPONSE = 239,      // receiver to sender
    };
};

} // namespace velmio
