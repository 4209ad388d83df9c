#include "session/wire/ControlMessage.h"

#include "foundation/base/ByteReader.h"
#include "foundation/text/TextHelpers.h"
#include "session/wire/SessionCodes.h"

#include <ctime>

namespace velmio {

namespace {

bool isPingCode(int code) { return code == ControlCode::REQ_CONTROL_PING || code == ScreenCode::REQ_SCREEN_PING; }

// A reader past the code byte (and checks it when expected >= 0).
template <typename Parse>
auto parseWith(const char* data, int length, Parse parse) -> decltype(parse(std::declval<ByteReader&>())) {
    if (!data || length <= 0)
        return std::nullopt;
    ByteReader reader(data, length);
    try {
        return parse(reader);
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

} // namespace

std::unique_ptr<SessionMessage> ControlMessage::make(int code) {
    return std::make_unique<SessionMessage>(static_cast<uint8_t>(code));
}

std::unique_ptr<SessionMessage> ControlMessage::makeWithId(int code, int participantId) {
    auto message = make(code);
    message->appendString(intToString(participantId));
    return message;
}

std::unique_ptr<SessionMessage> ControlMessage::makePing(int code, const String& timestamp) {
    auto message = make(code);
    message->appendString(timestamp);
    return message;
}

std::unique_ptr<SessionMessage> ControlMessage::makePingNow(int code) {
    return makePing(code, timestampToString(static_cast<int64_t>(std::time(nullptr))));
}

std::unique_ptr<SessionMessage> ControlMessage::makePong(const char* ping, int length) {
    int code = codeOf(ping, length);
    if (!isPingCode(code))
        return nullptr;
    auto message = std::make_unique<SessionMessage>(ping, length);
    message->data.data[0] = static_cast<char>(code + 1);
    return message;
}

std::unique_ptr<SessionMessage> ControlMessage::makeParticipantNotice(int code, int flags, int participantId,
                                                                      const QString& name, const String& features) {
    auto message = make(code);
    message->appendByte(static_cast<uint8_t>(flags));
    message->appendString(intToString(participantId));
    message->appendString(qStringToHex(name));
    if (code == ControlCode::NOTIF_VIEWER_JOINED || code == ControlCode::NOTIF_PARTICIPANT_ACTIVE)
        message->appendString(features);
    return message;
}

std::unique_ptr<SessionMessage> ControlMessage::makeRoleInfo(int code, int flags, int participantId) {
    auto message = make(code);
    message->appendByte(static_cast<uint8_t>(flags));
    message->appendString(intToString(participantId));
    return message;
}

std::unique_ptr<SessionMessage> ControlMessage::makeSessionTime(int flags, int value) {
    auto message = make(ControlCode::NOTIF_SESSION_TIME);
    message->appendByte(static_cast<uint8_t>(flags));
    message->appendString(intToString(value));
    return message;
}

std::unique_ptr<SessionMessage> ControlMessage::makePresenterRoleTaken(bool withByte) {
    auto message = make(ControlCode::REQ_PRESENTER_ROLE_TAKEN);
    if (withByte)
        message->appendByte(1);
    return message;
}

std::optional<ControlMessage::ParticipantNotice> ControlMessage::parseParticipantNotice(const char* data, int length) {
    return parseWith(data, length, [](ByteReader& reader) -> std::optional<ParticipantNotice> {
        ParticipantNotice notice;
        notice.code = reader.readU8();
        if (notice.code < ControlCode::NOTIF_VIEWER_JOINED || notice.code > ControlCode::NOTIF_PARTICIPANT_ACTIVE)
            return std::nullopt;
        notice.flags = reader.readU8();
        notice.id = parseInt(reader.readCString());
        notice.hexName = reader.readCString();
        notice.name = hexToQString(notice.hexName);
        if (notice.code == ControlCode::NOTIF_VIEWER_JOINED || notice.code == ControlCode::NOTIF_PARTICIPANT_ACTIVE)
            notice.features = reader.readCString();
        return notice;
    });
}

std::optional<ControlMessage::RoleInfo> ControlMessage::parseRoleInfo(const char* data, int length) {
    return parseWith(data, length, [](ByteReader& reader) -> std::optional<RoleInfo> {
        RoleInfo info;
        info.code = reader.readU8();
        if (info.code != ControlCode::NOTIF_ORGANIZER_INFO && info.code != ControlCode::NOTIF_PRESENTER_INFO)
            return std::nullopt;
        info.flag = (reader.readU8() & 0x01) != 0;
        info.id = parseInt(reader.readCString());
        return info;
    });
}

std::optional<ControlMessage::SessionTime> ControlMessage::parseSessionTime(const char* data, int length) {
    return parseWith(data, length, [](ByteReader& reader) -> std::optional<SessionTime> {
        if (reader.readU8() != ControlCode::NOTIF_SESSION_TIME)
            return std::nullopt;
        int flags = reader.readU8();
        SessionTime time;
        time.kind = (flags & 0x02) ? 2 : (flags & 0x01);
        time.value = parseInt(reader.readCString());
        return time;
    });
}

std::optional<int> ControlMessage::parseId(const char* data, int length) {
    return parseWith(data, length, [](ByteReader& reader) -> std::optional<int> {
        reader.skip(1);
        return parseInt(reader.readCString());
    });
}

std::optional<String> ControlMessage::parsePing(const char* data, int length) {
    return parseWith(data, length, [](ByteReader& reader) -> std::optional<String> {
        int code = reader.readU8();
        if (!isPingCode(code) && !isPingCode(code - 1))
            return std::nullopt;
        return reader.readCString();
    });
}

} // namespace velmio
