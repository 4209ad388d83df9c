#pragma once
// The subtypes of module messages: the routed messages below 224 that participants send
// each other (chat, names, colours, remote control, the whiteboard, session settings...),
// and which role handles which. Anything a role does not handle is logged and dropped.
//
// Constants and pure functions; any thread.

namespace velmio {

struct ModuleSubtype {
    enum : int {
        PRESENTER_ACTIVE = 1,          // presenter to viewer, no payload used
        WATCH_REQUEST = 2,             // presenter to viewer, XML with optional "screen_colors"
        WATCH_AND_CONTROL_REQUEST = 3, // as 2
        WATCH_ACCEPTED = 4,            // viewer to the sender of 2 or 3, empty
        PRESENTER_ROLE_REFUSED = 5,    // to the presenter, empty
        REMOTE_CONTROL_REFUSED = 6,    // to the presenter, empty
        WATCH_ALREADY_CONFIRMED = 7,   // viewer to the sender of 2 or 3, empty
        CLIPBOARD = 20,                // hex text of the clipboard text
        SESSION_SETTINGS = 21,         // compact XML of SessionSettings
        SETTINGS_CHANGE = 22,          // compact XML
        URL_PUSH = 60,                 // '<': hex text of the address
        CHAT_LINE = 61,                // '=': ChatLineMessage
        GROUP_CHAT_ALLOWED = 62,       // '>': empty
        GROUP_CHAT_NOT_ALLOWED = 63,   // '?': empty
        GROUP_CHAT_STATE_ASKED = 64,   // '@': empty, to the presenter
        STATUS_SIGN = 65,              // 'A': StatusSignMessage
        SCREEN_NAME = 66,              // 'B': ScreenNameMessage
        REMOTE_CONTROL_REQUESTED = 67, // 'C': empty, viewer to presenter
        REMOTE_CONTROL_STATE = 68,     // 'D': RemoteControlStateMessage
        SESSION_TEXT = 69,             // 'E': wide text
        KEY_COMBINATION = 70,          // 'F': KeyCombinationMessage
        DRAWING_RIGHT_GRANTED = 71,    // 'G': empty
        DRAWING_RIGHT_REVOKED = 72,    // 'H': empty
        WHITEBOARD_DATA = 73,          // 'I': WhiteboardShapeMessage
        POINTER_ACKNOWLEDGED = 74,     // 'J': empty
        PARTICIPANT_COLOR = 75,        // 'K': ParticipantColorMessage
        COMPANY_LOGO = 76,             // 'L': CompanyLogoMessage
        SESSION_LOCKED = 77,           // 'M': empty
        SESSION_NOT_LOCKED = 78,       // 'N': empty
        OWN_COLOR_TO_ORGANIZER = 79,   // 'O': ParticipantColorMessage
    };

    // Whether a client in that role acts on the subtype.
    static bool isHandledByPresenter(int subtype);
    static bool isHandledByViewer(int subtype);
    static bool isHandled(int subtype, bool presenter) {
        return presenter ? isHandledByPresenter(subtype) : isHandledByViewer(subtype);
    }
};

} // namespace velmio
