#include "session/wire/RoutedMessage.h"

#include "foundation/base/ByteReader.h"
#include "session/wire/SessionCodes.h"

namespace velmio {

std::unique_ptr<SessionMessage> RoutedMessage::build(int subtype, int senderId, int targetId, const char* payload,
                                                     int length) {
    Array<int> targets;
    targets.add(targetId);
    return build(subtype, senderId, targets, payload, length);
}

std::unique_ptr<SessionMessage> RoutedMessage::build(int subtype, int senderId, const Array<int>& targetIds,
                                                     const char* payload, int length) {
    auto message = std::make_unique<SessionMessage>(static_cast<uint8_t>(ControlCode::REQ_ROUTED_MESSAGE));
    message->appendByte(static_cast<uint8_t>(subtype));
    message->appendString(intToString(senderId));
    for (int target : targetIds)
        message->appendString(intToString(target));
    message->appendByte(0);
    if (payload && length > 0)
        message->appendBytes(payload, length);
    return message;
}

std::optional<RoutedMessage> RoutedMessage::parse(const char* data, int length) {
    if (!data || length <= 0)
        return std::nullopt;
    ByteReader reader(data, length);
    try {
        if (reader.readU8() != ControlCode::REQ_ROUTED_MESSAGE)
            return std::nullopt;
        RoutedMessage routed;
        routed.subtype = reader.readU8();
        routed.senderId = parseInt(reader.readCString());
        for (;;) {
            String target = reader.readCString();
            if (target.isEmpty())
                break;
            routed.targets.add(parseInt(target));
        }
        routed.payloadOffset = reader.position();
        routed.payloadLength = reader.remaining();
        routed.payload = routed.payloadLength > 0 ? data + routed.payloadOffset : nullptr;
        return routed;
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

} // namespace velmio
