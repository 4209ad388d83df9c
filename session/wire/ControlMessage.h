#pragma once
// ControlMessage: builders and parsers of the control and screen channel messages whose
// layout the session layer owns (codes in SessionCodes.h).
//
// Layout conventions: byte 0 the code; texts are 8-bit characters and one 0 byte; an id is a
// participant id as decimal text ("0" for none); a hex name is a display name as four
// upper-case hexadecimal digits per UTF-16 unit.
//
// Builders return a new message the caller owns. Parsers read through the bounds-checked
// ByteReader and return nothing for a malformed message (wrong code, too short, a text
// without its 0 byte): the receiver drops it. Parsed results own their data. All functions
// are thread-safe.

#include "foundation/text/String.h"
#include "session/wire/SessionMessage.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace velmio {

class ControlMessage {
public:
    // A message of the code alone (3, 6, 7, 8, 9, 10, 23, 28, 30, 31, 74, 75, 77, 78).
    static std::unique_ptr<SessionMessage> make(int code);
    // The code and an id text (22, 26, 27, 32, 67, 76).
    static std::unique_ptr<SessionMessage> makeWithId(int code, int participantId);
    // A ping (1 or 224) carrying the text timestamp, normally "YYYYMMDDhhmmss".
    static std::unique_ptr<SessionMessage> makePing(int code, const String& timestamp);
    // A ping carrying the local time now.
    static std::unique_ptr<SessionMessage> makePingNow(int code);
    // The answer to a ping (1 gives 2, 224 gives 225): a copy with the answer code. Null when
    // the message is not a ping.
    static std::unique_ptr<SessionMessage> makePong(const char* ping, int length);
    // 60 and 63 carry the features XML; 61 and 62 ignore it.
    static std::unique_ptr<SessionMessage> makeParticipantNotice(int code, int flags, int participantId,
                                                                 const QString& name, const String& features);
    // 64 or 65.
    static std::unique_ptr<SessionMessage> makeRoleInfo(int code, int flags, int participantId);
    // 68.
    static std::unique_ptr<SessionMessage> makeSessionTime(int flags, int value);
    // 77; the presenter engine's form adds one byte 1.
    static std::unique_ptr<SessionMessage> makePresenterRoleTaken(bool withByte);

    // 60-63: byte 1 flags, then id, hex name and (60, 63) the features XML.
    struct ParticipantNotice {
        int code = 0;
        int flags = 0;
        int id = 0;
        String hexName;
        QString name;
        String features; // empty for 61 and 62
        bool flag() const { return (flags & 0x80) != 0; }
    };
    static std::optional<ParticipantNotice> parseParticipantNotice(const char* data, int length);

    // 64 and 65: byte 1 flags (bit 0 passed on), then the id.
    struct RoleInfo {
        int code = 0;
        int id = 0;
        bool flag = false;
    };
    static std::optional<RoleInfo> parseRoleInfo(const char* data, int length);

    // 68: kind 2 when flag bit 1 is set, else bit 0; the value from the decimal text.
    struct SessionTime {
        int kind = 0;
        int value = 0;
    };
    static std::optional<SessionTime> parseSessionTime(const char* data, int length);

    // Any code followed by an id text.
    static std::optional<int> parseId(const char* data, int length);

    // 1, 2, 224, 225: the timestamp text.
    static std::optional<String> parsePing(const char* data, int length);

    // Code of a message, -1 for none.
    static int codeOf(const char* data, int length) { return data && length > 0 ? static_cast<uint8_t>(data[0]) : -1; }
};

} // namespace velmio
