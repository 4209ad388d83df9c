#include "app/core/messages/ModuleKindTable.h"

#include "app/core/controller/events/ControllerEvent.h"
#include "app/core/controller/events/ControllerEventType.h"
#include "app/core/messages/ModulePayloadCodec.h"
#include "app/messages/ChatLineMessage.h"
#include "app/messages/CompanyLogoMessage.h"
#include "app/messages/KeyCombinationMessage.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/ParticipantColorMessage.h"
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
Row row(ModuleKind<Codec> kind, Rule sender, int roles, int event, F::Family family,
        void (*numbers)(ControllerEvent&, int)) {
    return Row{kind.code, &ModulePayloadCodec::of<Codec>(), sender, roles, T::AtOnce::No, event, family, numbers};
}

// A kind the role's listener handles at once (or, with AtOnce::No, no role handles).
template <class Codec>
Row row(ModuleKind<Codec> kind, Rule sender, int roles, T::AtOnce step, F::Family family,
        void (*numbers)(ControllerEvent&, int)) {
    return Row{kind.code, &ModulePayloadCodec::of<Codec>(), sender, roles, step, 0, family, numbers};
}

std::vector<Row> makeRows() {
    namespace E = EventType;
    using Now = ModuleKindTable::AtOnce;
    // clang-format off
    return {
        //  kind                          who may send it                   handled by    becomes                     family            a and b
        row(M::PRESENTER_ACTIVE,          Rule::Presenter,                  T::Viewer,    E::PresenterAnnounced,      F::Participants,  senderInA),
        row(M::WATCH_REQUEST,             Rule::PresenterOrSwitchRequester, T::Viewer,    E::WatchAnswer,             F::Participants,  kindAndSender),
        row(M::WATCH_AND_CONTROL_REQUEST, Rule::PresenterOrSwitchRequester, T::Viewer,    E::WatchAnswer,             F::Participants,  kindAndSender),
        row(M::WATCH_ACCEPTED,            Rule::Anyone,                     T::NoRole,    Now::No,                    F::NoFamily,      nothing),
        row(M::PRESENTER_ROLE_REFUSED,    Rule::AskedToPresent,             T::Presenter, E::PresenterRefused,        F::Participants,  senderInA),
        row(M::REMOTE_CONTROL_REFUSED,    Rule::AskedToPresentOrWatch,      T::Presenter, E::RemoteControlRefused,    F::RemoteControl, senderInA),
        row(M::WATCH_ALREADY_CONFIRMED,   Rule::AskedToWatch,               T::Presenter, E::PauseCleared,            F::Participants,  senderInA),
        row(M::CLIPBOARD,                 Rule::ClipboardPeer,              T::BothRoles, Now::TakeClipboard,         F::NoFamily,      nothing),
        row(M::SESSION_SETTINGS,          Rule::Organizer,                  T::BothRoles, E::SessionSettingsReceived, F::Content,       nothing),
        row(M::SETTINGS_CHANGE,           Rule::PresenterOrOrganizer,       T::BothRoles, E::SettingsChange,          F::Content,       nothing),
        row(M::URL_PUSH,                  Rule::PresenterOrOrganizer,       T::Viewer,    E::UrlPush,                 F::Content,       nothing),
        row(M::CHAT_LINE,                 Rule::Anyone,                     T::BothRoles, E::ChatLine,                F::Content,       nothing),
        row(M::GROUP_CHAT_ALLOWED,        Rule::PresenterOrOrganizer,       T::Viewer,    E::GroupChatAllowed,        F::Content,       nothing),
        row(M::GROUP_CHAT_NOT_ALLOWED,    Rule::PresenterOrOrganizer,       T::Viewer,    E::GroupChatNotAllowed,     F::Content,       nothing),
        row(M::GROUP_CHAT_STATE_ASKED,    Rule::Anyone,                     T::Presenter, Now::AnswerGroupChat,       F::NoFamily,      nothing),
        row(M::STATUS_SIGN,               Rule::AboutSelf,                  T::BothRoles, E::StatusSign,              F::Content,       nothing),
        row(M::SCREEN_NAME,               Rule::AboutSelfOrOrganizer,       T::BothRoles, E::ScreenName,              F::Content,       nothing),
        row(M::REMOTE_CONTROL_REQUESTED,  Rule::Anyone,                     T::BothRoles, E::RemoteControlRequested,  F::RemoteControl, senderInA),
        row(M::REMOTE_CONTROL_STATE,      Rule::PresenterOrOwnStop,         T::BothRoles, E::RemoteControlState,      F::RemoteControl, nothing),
        row(M::SESSION_TEXT,              Rule::Anyone,                     T::BothRoles, E::SessionText,             F::Content,       nothing),
        row(M::KEY_COMBINATION,           Rule::RemoteController,           T::BothRoles, E::RemoteKey,               F::RemoteControl, keyCodeAndLength),
        row(M::DRAWING_RIGHT_GRANTED,     Rule::Presenter,                  T::Viewer,    E::DrawingGranted,          F::Content,       nothing),
        row(M::DRAWING_RIGHT_REVOKED,     Rule::Presenter,                  T::Viewer,    E::DrawingRevoked,          F::Content,       nothing),
        row(M::WHITEBOARD_DATA,           Rule::Anyone,                     T::Presenter, E::WhiteboardData,          F::Content,       nothing),
        row(M::POINTER_ACKNOWLEDGED,      Rule::Presenter,                  T::Viewer,    E::PointerAck,              F::Content,       nothing),
        row(M::PARTICIPANT_COLOR,         Rule::AboutSelfOrOrganizer,       T::BothRoles, E::ParticipantColor,        F::Content,       nothing),
        row(M::COMPANY_LOGO,              Rule::PresenterOrOrganizer,       T::Viewer,    E::CompanyLogo,             F::Content,       nothing),
        row(M::SESSION_LOCKED,            Rule::PresenterOrSwitchRequester, T::Viewer,    E::SessionLocked,           F::Program,       nothing),
        row(M::SESSION_NOT_LOCKED,        Rule::PresenterOrSwitchRequester, T::Viewer,    E::SessionUnlocked,         F::Program,       nothing),
        row(M::OWN_COLOR_TO_ORGANIZER,    Rule::AboutSelf,                  T::BothRoles, E::OrganizerColor,          F::Content,       nothing),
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

bool ModuleKindTable::isHandled(int code, bool presenter) {
    const Row* row = find(code);
    return row && row->handledBy(presenter);
}

bool ModuleKindTable::accepts(int code, int sender, const ModuleSenderPolicy::Roles& roles, ModuleSubject about) {
    const Row* row = find(code);
    return row && ModuleSenderPolicy::allows(row->sender, sender, roles, about);
}

} // namespace velmio
