#include "session/wire/XPacketZipAes.h"

#include "foundation/base/ByteReader.h"

namespace velmio {

void XPacketZipAes::encodeCompressed(const char* data, int length, int mode, int compression, const char* body,
                                     int bodyLength, Array<char>* out) {
    if (!data || length <= 0 || plainPrefix() != 0 || filter() != &m_zipAes || mode != m_zipAes.mode() ||
        (compression && (!body || bodyLength <= 0 || bodyLength >= length))) {
        encode(data, length, out);
        return;
    }
    out->setCount(0);
    if (length > MaxMessageLength)
        throw FormatException();
    const char* plain = compression ? body : data;
    int plainLength = compression ? bodyLength : length;
    int flags = m_zipAes.encrypt(plain, plainLength, compression, &m_encrypted);
    const char* packetBody = flags ? m_encrypted.data : data;
    int packetBodyLength = flags ? m_encrypted.count : length;
    if (out->capacity < HeaderLength + packetBodyLength)
        out->setCapacity(HeaderLength + packetBodyLength);
    ByteWriter writer(*out);
    writer.writeU8(Magic);
    writer.writeU32(static_cast<uint32_t>(packetBodyLength));
    writer.writeU8(static_cast<uint8_t>(flags));
    writer.writeU16(0);
    writer.writeBytes(packetBody, packetBodyLength);
}

} // namespace velmio
