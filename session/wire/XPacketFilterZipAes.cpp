#include "session/wire/XPacketFilterZipAes.h"

#include "session/wire/PacketCompression.h"

#include <algorithm>

namespace velmio {

namespace {

// The most output an LZO head is given room for: a message that begins with a longer run of
// literals is read without a head (its bound then knows nothing of it).
constexpr int LzoHeadRoom = 64 * 1024;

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

XPacket::Decoded XPacketFilterZipAes::decodeBounded(const char* data, int length, Array<char>* out, uint8_t flags,
                                                    XPacket::IMessageBound& bound, const char* before, int beforeLength,
                                                    Array<char>* head) {
    using Decoded = XPacket::Decoded;
    out->setCount(0);
    const bool zlib = (flags & XPacket::FlagZlib) != 0;
    const bool lzo = (flags & XPacket::FlagLzo) != 0;
    if (!zlib && !lzo)
        return XPacket::IFilter::decodeBounded(data, length, out, flags, bound, before, beforeLength, head);
    if (length < 0 || (!data && length > 0) || (zlib && lzo))
        return Decoded::Failed;
    const char* plain = data;
    int plainLength = length;
    if (flags & XPacket::FlagAes) {
        if (!decrypt(data, length, flags, &m_scratch))
            return Decoded::Failed;
        plain = m_scratch.data;
        plainLength = m_scratch.count;
    } else if (flags & XPacket::PaddingMask) {
        return Decoded::Failed; // padding without AES
    }
    // The first bytes alone: their cost follows the input and the head's length.
    const int headRoom = XPacket::IMessageBound::HeadLength -
                         std::min(std::max(beforeLength, 0), XPacket::IMessageBound::HeadLength);
    m_head.setCount(0);
    if (headRoom > 0) {
        const bool read = zlib ? zlibInflateHead(plain, plainLength, &m_head, headRoom)
                               // LZO may stop short of the room (a copy that does not fit is not
                               // made): room for the input's size keeps a head made of literals.
                               : lzoDecompressHead(plain, plainLength, &m_head,
                                                   std::min(m_maxOutput,
                                                            std::max(headRoom, std::min(plainLength, LzoHeadRoom))));
        if (!read)
            return Decoded::Failed;
        addInflated(m_head.count);
        m_head.setCount(std::min(m_head.count, headRoom));
    }
    XPacket::IMessageBound::takeHead(before, beforeLength, m_head.data, m_head.count, head);
    const int64_t bounded = static_cast<int64_t>(bound.maxLength(head->data, head->count)) - beforeLength;
    const int limit = static_cast<int>(std::clamp<int64_t>(bounded, 0, m_maxOutput));
    if (limit == 0)
        return Decoded::BeyondBound; // a compressed message is never empty
    const Decompressed made = zlib ? zlibDecompress(plain, plainLength, out, limit)
                                   : lzoDecompress(plain, plainLength, out, limit);
    if (made == Decompressed::Whole) {
        addInflated(out->count);
        return Decoded::Whole;
    }
    out->setCount(0);
    if (made == Decompressed::Damaged)
        return Decoded::Failed;
    addInflated(limit); // what was inflated before the bound stopped it
    // Beyond the filter's own bound the packet is refused as before.
    return limit < m_maxOutput ? Decoded::BeyondBound : Decoded::Failed;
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
        addInflated(out->count);
    return unpacked;
}

} // namespace velmio
