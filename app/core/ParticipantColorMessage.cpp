#include "app/core/ParticipantColorMessage.h"

#include "app/core/ModulePayload.h"
#include "foundation/base/ByteReader.h"

namespace velmio {

QByteArray ParticipantColorMessage::encode() const {
    QColor c = color.isValid() ? color : QColor(0, 0, 0);
    Array<char> bytes;
    ByteWriter writer(bytes);
    writer.writeU32(static_cast<uint32_t>(participantId));
    writer.writeU32(static_cast<uint32_t>(c.red()));
    writer.writeU32(static_cast<uint32_t>(c.green()));
    writer.writeU32(static_cast<uint32_t>(c.blue()));
    writer.writeU32(static_cast<uint32_t>(c.alpha()));
    return QByteArray(bytes.data, bytes.count);
}

std::optional<ParticipantColorMessage> ParticipantColorMessage::decode(const char* data, int length) {
    if (length < Length || !ModulePayload::isAcceptableLength(data, length))
        return std::nullopt;
    ByteReader reader(data, length);
    ParticipantColorMessage message;
    message.participantId = reader.readI32();
    uint32_t rgba[4];
    for (uint32_t& component : rgba) {
        component = reader.readU32();
        if (component > 255)
            return std::nullopt;
    }
    message.color = QColor(static_cast<int>(rgba[0]), static_cast<int>(rgba[1]), static_cast<int>(rgba[2]),
                           static_cast<int>(rgba[3]));
    return message;
}

} // namespace velmio
