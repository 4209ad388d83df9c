#include "app/core/messages/ModuleKindTable.h"

#include "app/core/events/ControllerEvent.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/messages/ModulePayloadCodec.h"
#include "app/messages/ChatLineMessage.h"
#include "app/messages/CompanyLogoMessage.h"
#include "app/messages/KeyCombinationMessage.h"
#include "app/messages/ModulePayload.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/ParticipantColorMessage.h"
#include "app/messages/PushedUrl.h"
#include "app/messages/RemoteControlStateMessage.h"
#include "app/messages/ScreenNameMessage.h"
#include "app/messages/StatusSignMessage.h"
#include "app/messages/WatchRequestMessage.h"
#include "app/messages/WhiteboardShapeMessage.h"

#include <algorithm>
#include <vector>

namespace velmio {

namespace {

using M = ModuleSubtype;
using T = ModuleKindTable;
using Rule = ModuleSenderPolicy::Rule;
using F = ControllerEventTable;
using Row = ModuleKindTable::Row;

// What a and b carry.
void senderInA(ControllerEvent& event, int) { event.a = event.sender; }
void kindAndSender(ControllerEvent& event, int) {
    event.a = event.kind;
    event.b = event.sender;
}
void keyCodeAndLength(ControllerEvent& event, int length) {
    if (const KeyCombinationMessage* key = event.payloadAs<KeyCombinationMessage>())
        event.a = key->code;
    event.b = length;
}
void (*const nothing)(ControllerEvent&, int) = nullptr;

// A kind handled on the GUI thread as its event.
template <class Codec>
Row row(ModuleKind<Codec> kind, int maxPayload, Rule sender, int roles, int event, F::Family family,
        void (*numbers)(ControllerEvent&, int)) {
    return Row{kind.code, &ModulePayloadCodec::of<Codec>(), maxPayload, sender, roles, T::AtOnce::No, event, family,
               numbers};
}

// A kind the role's listener handles at once (or, with AtOnce::No, no role handles).
template <class Codec>
Row row(ModuleKind<Codec> kind, int maxPayload, Rule sender, int roles, T::AtOnce step, F::Family family,
        void (*numbers)(ControllerEvent&, int)) {
    return Row{kind.code, &ModulePayloadCodec::of<Codec>(), maxPayload, sender, roles, step, 0, family, numbers};
}

// The largest payload of each kind (what the receiver keeps of it, with room to spare).
constexpr int Small = ModulePayload::SmallLength;
constexpr int Line = ChatLineMessage::MaxPayloadLength;
constexpr int Name = ScreenNameMessage::MaxPayloadLength;
constexpr int Address = PushedUrl::MaxPayloadLength;
constexpr int Document = ModulePayload::DocumentLength;
constexpr int Whole = ModulePayload::MaxLength;

std::vector<Row> makeRows() {
    namespace E = EventType;
    using Now = ModuleKindTable::AtOnce;
    // clang-format off
    return {
        //  kind                          payload   who may send it                   handled by    becomes                     family            a and b
        row(M::PRESENTER_ACTIVE,          Small,    Rule::Presenter,                  T::Viewer,    E::PresenterAnnounced,      F::Participants,  senderInA),
        row(M::WATCH_REQUEST,             Small,    Rule::PresenterOrSwitchRequester, T::Viewer,    E::WatchAnswer,             F::Participants,  kindAndSender),
        row(M::WATCH_AND_CONTROL_REQUEST, Small,    Rule::PresenterOrSwitchRequester, T::Viewer,    E::WatchAnswer,             F::Participants,  kindAndSender),
        row(M::WATCH_ACCEPTED,            Small,    Rule::Anyone,                     T::NoRole,    Now::No,                    F::NoFamily,      nothing),
        row(M::PRESENTER_ROLE_REFUSED,    Small,    Rule::AskedToPresent,             T::Presenter, E::PresenterRefused,        F::Participants,  senderInA),
        row(M::REMOTE_CONTROL_REFUSED,    Small,    Rule::AskedToPresentOrWatch,      T::Presenter, E::RemoteControlRefused,    F::RemoteControl, senderInA),
        row(M::WATCH_ALREADY_CONFIRMED,   Small,    Rule::AskedToWatch,               T::Presenter, E::PauseCleared,            F::Participants,  senderInA),
        row(M::CLIPBOARD,                 Whole,    Rule::ClipboardPeer,              T::BothRoles, Now::TakeClipboard,         F::NoFamily,      nothing),
        row(M::SESSION_SETTINGS,          Document, Rule::Organizer,                  T::BothRoles, E::SessionSettingsReceived, F::Content,       nothing),
        row(M::SETTINGS_CHANGE,           Document, Rule::PresenterOrOrganizer,       T::BothRoles, E::SettingsChange,          F::Content,       nothing),
        row(M::URL_PUSH,                  Address,  Rule::PresenterOrOrganizer,       T::Viewer,    E::UrlPush,                 F::Content,       nothing),
        row(M::CHAT_LINE,                 Line,     Rule::Anyone,                     T::BothRoles, E::ChatLine,                F::Content,       nothing),
        row(M::GROUP_CHAT_ALLOWED,        Small,    Rule::PresenterOrOrganizer,       T::Viewer,    E::GroupChatAllowed,        F::Content,       nothing),
        row(M::GROUP_CHAT_NOT_ALLOWED,    Small,    Rule::PresenterOrOrganizer,       T::Viewer,    E::GroupChatNotAllowed,     F::Content,       nothing),
        row(M::GROUP_CHAT_STATE_ASKED,    Small,    Rule::Anyone,                     T::Presenter, Now::AnswerGroupChat,       F::NoFamily,      nothing),
        row(M::STATUS_SIGN,               Small,    Rule::AboutSelf,                  T::BothRoles, E::StatusSign,              F::Content,       nothing),
        row(M::SCREEN_NAME,               Name,     Rule::AboutSelfOrOrganizer,       T::BothRoles, E::ScreenName,              F::Content,       nothing),
        row(M::REMOTE_CONTROL_REQUESTED,  Small,    Rule::Anyone,                     T::BothRoles, E::RemoteControlRequested,  F::RemoteControl, senderInA),
        row(M::REMOTE_CONTROL_STATE,      Small,    Rule::PresenterOrOwnStop,         T::BothRoles, E::RemoteControlState,      F::RemoteControl, nothing),
        row(M::SESSION_TEXT,              Line,     Rule::Anyone,                     T::BothRoles, E::SessionText,             F::Content,       nothing),
        row(M::KEY_COMBINATION,           Small,    Rule::RemoteController,           T::BothRoles, E::RemoteKey,               F::RemoteControl, keyCodeAndLength),
        row(M::DRAWING_RIGHT_GRANTED,     Small,    Rule::Presenter,                  T::Viewer,    E::DrawingGranted,          F::Content,       nothing),
        row(M::DRAWING_RIGHT_REVOKED,     Small,    Rule::Presenter,                  T::Viewer,    E::DrawingRevoked,          F::Content,       nothing),
        row(M::WHITEBOARD_DATA,           Whole,    Rule::Anyone,                     T::Presenter, E::WhiteboardData,          F::Content,       nothing),
        row(M::POINTER_ACKNOWLEDGED,      Small,    Rule::Presenter,                  T::Viewer,    E::PointerAck,              F::Content,       nothing),
        row(M::PARTICIPANT_COLOR,         Small,    Rule::AboutSelfOrOrganizer,       T::BothRoles, E::ParticipantColor,        F::Content,       nothing),
        row(M::COMPANY_LOGO,              Whole,    Rule::PresenterOrOrganizer,       T::Viewer,    E::CompanyLogo,             F::Content,       nothing),
        row(M::SESSION_LOCKED,            Small,    Rule::PresenterOrSwitchRequester, T::Viewer,    E::SessionLocked,           F::Program,       nothing),
        row(M::SESSION_NOT_LOCKED,        Small,    Rule::PresenterOrSwitchRequester, T::Viewer,    E::SessionUnlocked,         F::Program,       nothing),
        row(M::OWN_COLOR_TO_ORGANIZER,    Small,    Rule::AboutSelf,                  T::BothRoles, E::OrganizerColor,          F::Content,       nothing),
    };
    // clang-format on
}

} // namespace

std::span<const Row> ModuleKindTable::rows() {
    static const std::vector<Row> table = makeRows();
    return table;
}

const Row* ModuleKindTable::find(int code) {
    std::span<const Row> all = rows();
    auto found = std::find_if(all.begin(), all.end(), [code](const Row& row) { return row.code == code; });
    return found == all.end() ? nullptr : &*found;
}

ControllerEventTable::Family ModuleKindTable::familyOfEvent(int eventType) {
    if (eventType == 0)
        return ControllerEventTable::NoFamily;
    for (const Row& row : rows()) {
        if (row.event == eventType)
            return row.family;
    }
    return ControllerEventTable::NoFamily;
}

int ModuleKindTable::kindOfEvent(int eventType, int64_t a) {
    int kind = 0;
    for (const Row& row : rows()) {
        if (eventType == 0 || row.event != eventType)
            continue;
        if (kind != 0 && row.code != a)
            continue; // another kind of the same event: the one a names wins
        kind = row.code;
    }
    return kind;
}

int ModuleKindTable::maxPayload(int code) {
    const Row* row = find(code);
    return row ? row->maxPayload : 0;
}

bool ModuleKindTable::isHandled(int code, bool presenter) {
    const Row* row = find(code);
    return row && row->handledBy(presenter);
}

bool ModuleKindTable::accepts(int code, int sender, const ModuleSenderPolicy::Roles& roles, ModuleSubject about) {
    const Row* row = find(code);
    return row && ModuleSenderPolicy::allows(row->sender, sender, roles, about);
}

} // namespace velmio
