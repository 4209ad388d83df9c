#include "session/wire/XPacketFilterZipAes.h"

#include "session/wire/PacketCompression.h"

#include <algorithm>

namespace velmio {

namespace {

// zlib level of a mode, or 1000 for "not zlib".
int zlibLevel(int mode) {
    switch (mode) {
    case XPacketFilterZipAes::ModeZlibStored:
        return 0;
    case XPacketFilterZipAes::ModeZlibFast:
        return 1;
    case XPacketFilterZipAes::ModeZlibBest:
        return 9;
    case XPacketFilterZipAes::ModeZlibDefault:
        return kZlibDefaultLevel;
    default:
        return 1000;
    }
}

} // namespace

void XPacketFilterZipAes::setKey(const char* key, int length) {
    m_aes.makeKey(reinterpret_cast<const uint8_t*>(key), length, 16);
}

int XPacketFilterZipAes::compress(int mode, const char* data, int length, Array<char>* out) {
    if (!data || length <= 0)
        return 0;
    int level = zlibLevel(mode);
    if (level != 1000) {
        if (zlibCompressBuffer(data, length, out, level) && out->count < length)
            return XPacket::FlagZlib;
    } else if (mode == ModeLzo) {
        if (lzoCompressBuffer(data, length, out) && out->count < length)
            return XPacket::FlagLzo;
    }
    return 0;
}

int XPacketFilterZipAes::encrypt(const char* plain, int plainLength, int compression, Array<char>* out) {
    out->setCount(0);
    if (!plain || plainLength <= 0)
        return 0;
    if (!(m_aesEnabled && m_aes.hasKey())) {
        if (compression)
            out->append(plain, plainLength);
        return compression; // 0: the packet carries the data as it is
    }
    m_aes.encrypt(plain, plainLength, out);
    int padding = out->count - plainLength;
    return XPacket::FlagAes | compression | padding;
}

int XPacketFilterZipAes::encode(const char* data, int length, Array<char>* out) {
    out->setCount(0);
    if (!data || length <= 0)
        return 0;
    int compression = compress(m_mode, data, length, &m_scratch);
    if (compression)
        return encrypt(m_scratch.data, m_scratch.count, compression, out);
    return encrypt(data, length, 0, out);
}

void XPacketFilterZipAes::setMaxOutput(int bytes) { m_maxOutput = std::clamp(bytes, 1, kMaxDecompressedLength); }

bool XPacketFilterZipAes::decrypt(const char* data, int length, uint8_t flags, Array<char>* out) {
    out->setCount(0);
    if (length < 0 || (!data && length > 0))
        return false;
    const int padding = flags & XPacket::PaddingMask;
    if (padding > 15)
        return false;
    if (!(flags & XPacket::FlagAes)) {
        if (padding)
            return false;
        out->append(data, length);
        return true;
    }
    if (!m_aes.hasKey() || length % 16 != 0 || padding > length)
        return false;
    try {
        m_aes.decrypt(data, length, out);
    } catch (const velmio::FormatException&) {
        out->setCount(0);
        return false;
    }
    out->setCount(length - padding);
    return true;
}

bool XPacketFilterZipAes::decodesLater(uint8_t flags) const {
    return (flags & XPacket::FlagZlib) != 0 && (flags & XPacket::FlagLzo) == 0;
}

bool XPacketFilterZipAes::decodeHead(const char* data, int length, uint8_t flags, int headBytes, Array<char>* out,
                                     Array<char>* rest) {
    out->setCount(0);
    if (!decodesLater(flags) || !decrypt(data, length, flags, rest))
        return false;
    if (!zlibInflateHead(rest->data, rest->count, out, headBytes)) {
        rest->setCount(0);
        return false;
    }
    return true;
}

bool XPacketFilterZipAes::decode(const char* data, int length, Array<char>* out, uint8_t flags) {
    out->setCount(0);
    if (length < 0 || (!data && length > 0))
        return false;
    const bool zlib = (flags & XPacket::FlagZlib) != 0;
    const bool lzo = (flags & XPacket::FlagLzo) != 0;
    if (zlib && lzo)
        return false;
    if (!zlib && !lzo)
        return decrypt(data, length, flags, out);

    const char* plain = data;
    int plainLength = length;
    if (flags & XPacket::FlagAes) {
        if (!decrypt(data, length, flags, &m_scratch))
            return false;
        plain = m_scratch.data;
        plainLength = m_scratch.count;
    } else if (flags & XPacket::PaddingMask) {
        return false; // padding without AES
    }
    const bool unpacked = zlib ? zlibUncompressBuffer(plain, plainLength, out, m_maxOutput)
                               : lzoUncompressBuffer(plain, plainLength, out, m_maxOutput);
    if (unpacked)
        m_inflated += out->count;
    return unpacked;
}

} // namespace velmio
