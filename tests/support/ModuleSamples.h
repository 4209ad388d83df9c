#pragma once
// A payload of each module message kind as a peer sends it: valid, and byte for byte what its
// codec makes of the value it decodes to (empty for the kinds without a payload and for
// codes no kind has).

#include "app/messages/ChatLineMessage.h"
#include "app/messages/CompanyLogoMessage.h"
#include "app/messages/HexTextPayload.h"
#include "app/messages/KeyCombinationMessage.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/ParticipantColorMessage.h"
#include "app/messages/RemoteControlStateMessage.h"
#include "app/messages/ScreenNameMessage.h"
#include "app/messages/StatusSignMessage.h"
#include "app/messages/WatchRequestMessage.h"
#include "app/messages/WhiteboardShapeMessage.h"
#include "app/messages/WideText.h"
#include "app/messages/XmlPayload.h"

#include <QByteArray>

namespace velmio::test {

inline QByteArray moduleSample(int code) {
    using M = ModuleSubtype;
    switch (code) {
    case M::WATCH_REQUEST:
    case M::WATCH_AND_CONTROL_REQUEST:
        return WatchRequestMessage{1}.encode();
    case M::CLIPBOARD:
        return HexTextPayload::encode(QStringLiteral("clip \u00e9"));
    case M::SESSION_SETTINGS:
    case M::SETTINGS_CHANGE: {
        XmlNode settings("SessionSettings");
        settings.addChild("picture_quality", "2");
        return XmlPayload::encode(settings);
    }
    case M::URL_PUSH:
        return HexTextPayload::encode(QStringLiteral("https://example.org/a?b=c"));
    case M::CHAT_LINE:
        return ChatLineMessage{"#12ab34", "[Ann @Bob] ", "hello ] @ there"}.encode();
    case M::STATUS_SIGN:
        return StatusSignMessage{17, 3, true}.encode();
    case M::SCREEN_NAME:
        return ScreenNameMessage{17, true, QStringLiteral("Ann")}.encode();
    case M::REMOTE_CONTROL_STATE: {
        RemoteControlStateMessage state;
        state.viewerId = 17;
        state.started = true;
        return state.encode();
    }
    case M::SESSION_TEXT:
        return WideText::encode(QStringLiteral("the session's text"));
    case M::KEY_COMBINATION:
        return KeyCombinationMessage{KeyCombinationMessage::AltF4}.encode();
    case M::WHITEBOARD_DATA: {
        WhiteboardShapeMessage line;
        line.type = WhiteboardShapeMessage::Line;
        line.x1 = -5, line.y1 = 6, line.x2 = 70, line.y2 = 80;
        line.penWidth = 3;
        line.color = QColor(1, 2, 3, 4);
        return line.encode();
    }
    case M::PARTICIPANT_COLOR:
    case M::OWN_COLOR_TO_ORGANIZER:
        return ParticipantColorMessage{17, QColor(10, 20, 30, 40)}.encode();
    case M::COMPANY_LOGO:
        return CompanyLogoMessage{2, 1, {0xFF00FF00u, 0x80112233u}}.encode();
    default:
        return QByteArray();
    }
}

} // namespace velmio::test
