#include "app/core/messages/ModuleEventFactory.h"

#include "app/core/controller/events/ControllerEventType.h"
#include "app/messages/ChatLineMessage.h"
#include "app/messages/CompanyLogoMessage.h"
#include "app/messages/HexTextPayload.h"
#include "app/messages/KeyCombinationMessage.h"
#include "app/messages/ModulePayload.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/ParticipantColorMessage.h"
#include "app/messages/RemoteControlStateMessage.h"
#include "app/messages/ScreenNameMessage.h"
#include "app/messages/StatusSignMessage.h"
#include "app/messages/WhiteboardShapeMessage.h"
#include "app/messages/WideText.h"
#include "app/messages/XmlPayload.h"

#include <QByteArray>

namespace velmio {

namespace {

using M = ModuleSubtype;

std::unique_ptr<ControllerEvent> event(int type, int sender, int64_t a = 0, int64_t b = 0) {
    return std::make_unique<ControllerEvent>(type, a, b, sender);
}

// An event carrying the decoded value, or null when it did not decode.
template <class T>
std::unique_ptr<ControllerEvent> carrying(int type, int sender, std::optional<T> decoded) {
    if (!decoded)
        return nullptr;
    auto made = event(type, sender);
    made->carry(std::move(*decoded));
    return made;
}

std::unique_ptr<ControllerEvent> carryingXml(int type, int sender, const char* data, int length) {
    XmlNode tree;
    if (!XmlPayload::decode(data, length, tree))
        return nullptr;
    auto made = event(type, sender);
    made->carry(std::move(tree));
    return made;
}

} // namespace

int ModuleEventFactory::eventTypeOf(int subtype) {
    switch (subtype) {
    case M::SESSION_SETTINGS:
        return EventType::SessionSettingsReceived;
    case M::SETTINGS_CHANGE:
        return EventType::SettingsChange;
    case M::URL_PUSH:
        return EventType::UrlPush;
    case M::CHAT_LINE:
        return EventType::ChatLine;
    case M::GROUP_CHAT_ALLOWED:
        return EventType::GroupChatAllowed;
    case M::GROUP_CHAT_NOT_ALLOWED:
        return EventType::GroupChatNotAllowed;
    case M::STATUS_SIGN:
        return EventType::StatusSign;
    case M::SCREEN_NAME:
        return EventType::ScreenName;
    case M::REMOTE_CONTROL_REQUESTED:
        return EventType::RemoteControlRequested;
    case M::REMOTE_CONTROL_STATE:
        return EventType::RemoteControlState;
    case M::SESSION_TEXT:
        return EventType::SessionText;
    case M::KEY_COMBINATION:
        return EventType::RemoteKey;
    case M::DRAWING_RIGHT_GRANTED:
        return EventType::DrawingGranted;
    case M::DRAWING_RIGHT_REVOKED:
        return EventType::DrawingRevoked;
    case M::WHITEBOARD_DATA:
        return EventType::WhiteboardData;
    case M::POINTER_ACKNOWLEDGED:
        return EventType::PointerAck;
    case M::PARTICIPANT_COLOR:
        return EventType::ParticipantColor;
    case M::COMPANY_LOGO:
        return EventType::CompanyLogo;
    case M::SESSION_LOCKED:
        return EventType::SessionLocked;
    case M::SESSION_NOT_LOCKED:
        return EventType::SessionUnlocked;
    case M::OWN_COLOR_TO_ORGANIZER:
        return EventType::OrganizerColor;
    default:
        return 0;
    }
}

std::unique_ptr<ControllerEvent> ModuleEventFactory::make(int sender, int subtype, const char* data, int length) {
    std::unique_ptr<ControllerEvent> made = decode(sender, subtype, data, length);
    if (made)
        made->bytes = length;
    return made;
}

std::unique_ptr<ControllerEvent> ModuleEventFactory::decode(int sender, int subtype, const char* data, int length) {
    if (!ModulePayload::isAcceptableLength(data, length))
        return nullptr;
    const int type = eventTypeOf(subtype);
    switch (subtype) {
    case M::SESSION_SETTINGS:
    case M::SETTINGS_CHANGE:
        return carryingXml(type, sender, data, length);
    case M::URL_PUSH:
        return carrying(type, sender, HexTextPayload::decode(data, length));
    case M::CHAT_LINE:
        return carrying(type, sender, ChatLineMessage::decode(data, length));
    case M::STATUS_SIGN:
        return carrying(type, sender, StatusSignMessage::decode(data, length));
    case M::SCREEN_NAME:
        return carrying(type, sender, ScreenNameMessage::decode(data, length));
    case M::REMOTE_CONTROL_REQUESTED:
        return event(type, sender, sender);
    case M::REMOTE_CONTROL_STATE:
        return carrying(type, sender, RemoteControlStateMessage::decode(data, length));
    case M::SESSION_TEXT:
        return carrying(type, sender, WideText::decode(data, length));
    case M::KEY_COMBINATION: {
        std::optional<KeyCombinationMessage> key = KeyCombinationMessage::decode(data, length);
        if (!key)
            return nullptr;
        return event(type, sender, key->code, length);
    }
    case M::WHITEBOARD_DATA: {
        // Checked whole here; the whiteboard reads the shape from the bytes.
        if (!WhiteboardShapeMessage::decode(data, length))
            return nullptr;
        auto made = event(type, sender, 0, length);
        made->carry(QByteArray(data, length));
        return made;
    }
    case M::PARTICIPANT_COLOR:
    case M::OWN_COLOR_TO_ORGANIZER:
        return carrying(type, sender, ParticipantColorMessage::decode(data, length));
    case M::COMPANY_LOGO:
        return carrying(type, sender, CompanyLogoMessage::decode(data, length));
    case M::GROUP_CHAT_ALLOWED:
    case M::GROUP_CHAT_NOT_ALLOWED:
    case M::DRAWING_RIGHT_GRANTED:
    case M::DRAWING_RIGHT_REVOKED:
    case M::POINTER_ACKNOWLEDGED:
    case M::SESSION_LOCKED:
    case M::SESSION_NOT_LOCKED:
        return event(type, sender);
    default:
        return nullptr;
    }
}

} // namespace velmio
