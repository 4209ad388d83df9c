#include "app/messages/KeyCombinationMessage.h"

#include "app/messages/ModulePayload.h"
#include "foundation/base/ByteReader.h"

namespace velmio {

QByteArray KeyCombinationMessage::encode() const {
    Array<char> bytes;
    ByteWriter(bytes).writeU32(static_cast<uint32_t>(code));
    return QByteArray(bytes.data, bytes.count);
}

std::optional<KeyCombinationMessage> KeyCombinationMessage::decode(const char* data, int length) {
    if (length < 4 || !ModulePayload::isAcceptableLength(data, length))
        return std::nullopt;
    ByteReader reader(data, length);
    uint32_t code = reader.readU32();
    if (code > AltF4)
        return std::nullopt;
    KeyCombinationMessage message;
    message.code = static_cast<int>(code);
    return message;
}

} // namespace velmio
