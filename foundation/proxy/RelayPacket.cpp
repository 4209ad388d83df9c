#include "foundation/proxy/RelayPacket.h"

#include <climits>

namespace velmio {

void RelayPacket::appendTo(Array<char>& body) const {
    ByteWriter writer(body);
    writer.writeU8(static_cast<uint8_t>(flag));
    writer.writeU32(static_cast<uint32_t>(tunnelId));
    writer.writeU32(static_cast<uint32_t>(data.count));
    writer.writeBytes(data.data, data.count);
}

bool RelayPacket::readNext(ByteReader& reader, RelayPacket& out) {
    if (reader.atEnd())
        return false;
    out.flag = reader.readU8();
    out.tunnelId = static_cast<int>(reader.readU32());
    uint32_t length = reader.readU32();
    if (length > static_cast<uint32_t>(INT_MAX))
        throw FormatException();
    reader.readBytes(out.data, static_cast<int>(length));
    return true;
}

} // namespace velmio
