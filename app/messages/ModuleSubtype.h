#pragma once
// ModuleSubtype: the kinds of module messages, the routed messages below 224 that
// participants send each other (chat, names, colours, remote control, the whiteboard,
// session settings...): each is its code on the wire tied to the codec of its payload
// (ModuleKind), and converts to the code where a number is wanted. Who may send each kind,
// which role handles it and what it becomes is the table of the application
// (ModuleKindTable); a kind that table does not name is refused.
//
// Constants; any thread.

#include "app/messages/HexTextPayload.h"
#include "app/messages/ModuleKind.h"
#include "app/messages/NoPayload.h"
#include "app/messages/WideText.h"
#include "app/messages/XmlPayload.h"

namespace velmio {

struct ChatLineMessage;
struct CompanyLogoMessage;
struct KeyCombinationMessage;
struct ParticipantColorMessage;
struct RemoteControlStateMessage;
struct ScreenNameMessage;
struct StatusSignMessage;
struct WatchRequestMessage;
struct WhiteboardShapeMessage;

struct ModuleSubtype {
    template <class Codec>
    using Kind = ModuleKind<Codec>;

    static constexpr Kind<NoPayload> PRESENTER_ACTIVE{1};                      // presenter to viewer, no payload used
    static constexpr Kind<WatchRequestMessage> WATCH_REQUEST{2};               // presenter to viewer
    static constexpr Kind<WatchRequestMessage> WATCH_AND_CONTROL_REQUEST{3};   // as 2
    static constexpr Kind<NoPayload> WATCH_ACCEPTED{4};                        // viewer to the sender of 2 or 3
    static constexpr Kind<NoPayload> PRESENTER_ROLE_REFUSED{5};                // to the presenter
    static constexpr Kind<NoPayload> REMOTE_CONTROL_REFUSED{6};                // to the presenter
    static constexpr Kind<NoPayload> WATCH_ALREADY_CONFIRMED{7};               // viewer to the sender of 2 or 3
    static constexpr Kind<HexTextPayload> CLIPBOARD{20};                       // the clipboard's text
    static constexpr Kind<XmlPayload> SESSION_SETTINGS{21};                    // SessionSettings as XML
    static constexpr Kind<XmlPayload> SETTINGS_CHANGE{22};                     // changed SessionSettings
    static constexpr Kind<HexTextPayload> URL_PUSH{60};                        // '<': the address
    static constexpr Kind<ChatLineMessage> CHAT_LINE{61};                      // '='
    static constexpr Kind<NoPayload> GROUP_CHAT_ALLOWED{62};                   // '>'
    static constexpr Kind<NoPayload> GROUP_CHAT_NOT_ALLOWED{63};               // '?'
    static constexpr Kind<NoPayload> GROUP_CHAT_STATE_ASKED{64};               // '@', to the presenter
    static constexpr Kind<StatusSignMessage> STATUS_SIGN{65};                  // 'A'
    static constexpr Kind<ScreenNameMessage> SCREEN_NAME{66};                  // 'B'
    static constexpr Kind<NoPayload> REMOTE_CONTROL_REQUESTED{67};             // 'C', viewer to presenter
    static constexpr Kind<RemoteControlStateMessage> REMOTE_CONTROL_STATE{68}; // 'D'
    static constexpr Kind<WideText> SESSION_TEXT{69};                          // 'E'
    static constexpr Kind<KeyCombinationMessage> KEY_COMBINATION{70};          // 'F'
    static constexpr Kind<NoPayload> DRAWING_RIGHT_GRANTED{71};                // 'G'
    static constexpr Kind<NoPayload> DRAWING_RIGHT_REVOKED{72};                // 'H'
    static constexpr Kind<WhiteboardShapeMessage> WHITEBOARD_DATA{73};         // 'I'
    static constexpr Kind<NoPayload> POINTER_ACKNOWLEDGED{74};                 // 'J'
    static constexpr Kind<ParticipantColorMessage> PARTICIPANT_COLOR{75};      // 'K'
    static constexpr Kind<CompanyLogoMessage> COMPANY_LOGO{76};                // 'L'
    static constexpr Kind<NoPayload> SESSION_LOCKED{77};                       // 'M'
    static constexpr Kind<NoPayload> SESSION_NOT_LOCKED{78};                   // 'N'
    static constexpr Kind<ParticipantColorMessage> OWN_COLOR_TO_ORGANIZER{79}; // 'O', to the organizer
};

} // namespace velmio
