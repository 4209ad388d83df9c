#include "app/messages/CompanyLogoMessage.h"

#include "app/messages/ModulePayload.h"
#include "foundation/base/ByteReader.h"

namespace velmio {

QByteArray CompanyLogoMessage::encode() const {
    Array<char> bytes;
    ByteWriter writer(bytes);
    writer.writeU32(static_cast<uint32_t>(width));
    writer.writeU32(static_cast<uint32_t>(height));
    for (uint32_t pixel : pixels)
        writer.writeU32LE(pixel);
    return QByteArray(bytes.data, bytes.count);
}

std::optional<CompanyLogoMessage> CompanyLogoMessage::decode(const char* data, int length) {
    if (length < 8 || !ModulePayload::isAcceptableLength(data, length))
        return std::nullopt;
    try {
        ByteReader reader(data, length);
        uint32_t width = reader.readU32();
        uint32_t height = reader.readU32();
        // Both are below 2^32, so their product fits 64 bits; compare it with the whole
        // pixels that arrived instead of multiplying by four.
        uint64_t count = static_cast<uint64_t>(width) * height;
        if (count > static_cast<uint64_t>(reader.remaining() / 4))
            return std::nullopt;
        CompanyLogoMessage logo;
        logo.width = static_cast<int>(width);
        logo.height = static_cast<int>(height);
        if (count == 0) {
            logo.width = logo.height = 0;
            return logo;
        }
        logo.pixels.resize(static_cast<size_t>(count));
        for (uint32_t& pixel : logo.pixels)
            pixel = reader.readU32LE();
        return logo;
    } catch (const FormatException&) {
        return std::nullopt;
    }
}

} // namespace velmio
