#include "app/messages/ParticipantColorMessage.h"

#include "app/messages/ColorBytes.h"
#include "app/messages/ModulePayload.h"
#include "foundation/base/ByteReader.h"

namespace velmio {

QByteArray ParticipantColorMessage::encode() const {
    Array<char> bytes;
    ByteWriter writer(bytes);
    writer.writeU32(static_cast<uint32_t>(participantId));
    ColorBytes::write(writer, color);
    return QByteArray(bytes.data, bytes.count);
}

std::optional<ParticipantColorMessage> ParticipantColorMessage::decode(const char* data, int length) {
    if (length < Length || !ModulePayload::isAcceptableLength(data, length))
        return std::nullopt;
    ByteReader reader(data, length);
    ParticipantColorMessage message;
    message.participantId = reader.readI32();
    auto color = ColorBytes::readStrict(reader);
    if (!color)
        return std::nullopt;
    message.color = *color;
    return message;
}

} // namespace velmio
