#include "session/wire/XPacket.h"

#include "foundation/base/ByteReader.h"
#include "foundation/base/Clock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velmio {

XPacket::XPacket() { m_received.setCapacity(HeaderLength); }

void XPacket::IMessageBound::takeHead(const char* before, int beforeLength, const char* rest, int restLength,
                                      Array<char>* head) {
    head->setCount(0);
    const int first = std::min(std::max(beforeLength, 0), HeadLength);
    if (first > 0)
        head->append(before, first);
    const int second = std::min(std::max(restLength, 0), HeadLength - first);
    if (second > 0)
        head->append(rest, second);
}

XPacket::Decoded XPacket::IFilter::decodeBounded(const char* data, int length, Array<char>* out, uint8_t flags,
                                                 IMessageBound& bound, const char* before, int beforeLength,
                                                 Array<char>* head) {
    if (!decode(data, length, out, flags))
        return Decoded::Failed;
    IMessageBound::takeHead(before, beforeLength, out->data, out->count, head);
    if (static_cast<int64_t>(beforeLength) + out->count > bound.maxLength(head->data, head->count)) {
        out->setCount(0);
        return Decoded::BeyondBound;
    }
    return Decoded::Whole;
}

XPacket::~XPacket() = default;

void XPacket::setSocket(int handle) {
    m_socket = handle;
    discardPartial();
}

void XPacket::encode(const char* data, int length, Array<char>* out) {
    out->setCount(0);
    if (!data || length <= 0)
        return;
    if (length > MaxMessageLength)
        throw FormatException();

    uint8_t flags = 0;
    if (m_filter && m_plainPrefix < length && m_plainPrefix <= MaxPlainPrefix)
        flags = static_cast<uint8_t>(m_filter->encode(data + m_plainPrefix, length - m_plainPrefix, &m_filterOutput));
    int bodyLength = flags ? m_plainPrefix + m_filterOutput.count : length;
    if (out->capacity < HeaderLength + bodyLength)
        out->setCapacity(HeaderLength + bodyLength);

    ByteWriter writer(*out);
    writer.writeU8(Magic);
    writer.writeU32(static_cast<uint32_t>(bodyLength));
    writer.writeU8(flags);
    writer.writeU16(static_cast<uint16_t>(m_plainPrefix < MaxPlainPrefix ? m_plainPrefix : MaxPlainPrefix));
    if (flags) {
        writer.writeBytes(data, m_plainPrefix);
        writer.writeBytes(m_filterOutput.data, m_filterOutput.count);
    } else {
        writer.writeBytes(data, length);
    }
}

void XPacket::write(const char* data, int length) {
    if (m_socket < 0)
        throw SocketException(EBADF);
    encode(data, length, &m_packet);
    sendAll(m_socket, m_packet.data, m_packet.count);
}

XPacket::Header XPacket::checkHeader(const char* header) {
    ByteReader reader(header, HeaderLength);
    if (reader.readU8() != Magic)
        throw FormatException();
    Header h;
    h.bodyLength = reader.readU32();
    h.flags = reader.readU8();
    h.plainPrefix = reader.readU16();
    if (h.bodyLength > static_cast<uint32_t>(MaxBodyLength))
        throw FormatException();
    if (h.flags == 0)
        return h; // the body is the message; the prefix field means nothing
    int padding = h.flags & PaddingMask;
    bool aes = (h.flags & FlagAes) != 0;
    if ((h.flags & (FlagZlib | FlagLzo)) == (FlagZlib | FlagLzo) || padding > 15 || (padding && !aes))
        throw FormatException();
    if (h.plainPrefix > h.bodyLength)
        throw FormatException();
    if (aes && (h.bodyLength - h.plainPrefix) % 16 != 0)
        throw FormatException();
    return h;
}

void XPacket::refuse(Array<char>* out) {
    out->setCount(0);
    m_bound->onDropped(m_head.data, m_head.count, m_bound->maxLength(m_head.data, m_head.count));
    throw BeyondBoundException();
}

void XPacket::unfilter(const Header& header, const char* body, Array<char>* out) {
    int bodyLength = static_cast<int>(header.bodyLength);
    if (header.flags == 0) {
        if (m_bound) {
            IMessageBound::takeHead(body, bodyLength, nullptr, 0, &m_head);
            if (bodyLength > m_bound->maxLength(m_head.data, m_head.count))
                refuse(out);
        }
        out->append(body, bodyLength);
        return;
    }
    if (!m_filter)
        throw FormatException();
    int prefix = header.plainPrefix;
    int filtered = bodyLength - prefix;
    // The message without its plain prefix into target: whole, or dropped beyond its bound.
    auto unfilterRest = [&](Array<char>* target) {
        if (!m_bound) {
            if (!m_filter->decode(body + prefix, filtered, target, header.flags))
                throw FormatException();
            return;
        }
        switch (
            m_filter->decodeBounded(body + prefix, filtered, target, header.flags, *m_bound, body, prefix, &m_head)) {
        case Decoded::Whole:
            return;
        case Decoded::BeyondBound:
            refuse(out);
            return;
        case Decoded::Failed:
            throw FormatException();
        }
    };
    if (prefix == 0) {
        unfilterRest(out);
    } else {
        unfilterRest(&m_decoded);
        if (out->capacity < prefix + m_decoded.count)
            out->setCapacity(prefix + m_decoded.count);
        out->append(body, prefix);
        out->append(m_decoded);
    }
    if (out->count - prefix > MaxBodyLength) {
        out->setCount(0);
        throw FormatException();
    }
}

void XPacket::decode(const char* packet, int length, Array<char>* out) {
    out->setCount(0);
    if (!packet || length < HeaderLength)
        throw FormatException();
    Header header = checkHeader(packet);
    if (static_cast<int64_t>(length) != HeaderLength + static_cast<int64_t>(header.bodyLength))
        throw FormatException();
    unfilter(header, packet + HeaderLength, out);
}

int XPacket::receiveSome(char* buffer, int size) {
    for (;;) {
        int wait = -1;
        if (m_timeoutMs >= 0) {
            int64_t left = m_deadline - currentTimeMillis();
            wait = left > 0 ? static_cast<int>(left) : 0;
        }
        int n = receiveWithTimeout(m_socket, buffer, size, wait);
        if (n > 0)
            return n;
        if (m_timeoutMs >= 0 && currentTimeMillis() >= m_deadline)
            throw TimeoutException(ETIMEDOUT);
    }
}

uint8_t XPacket::readByte() {
    m_deadline = currentTimeMillis() + (m_timeoutMs > 0 ? m_timeoutMs : 0);
    if (m_socket < 0)
        throw SocketException(EBADF);
    char byte = 0;
    receiveSome(&byte, 1);
    return static_cast<uint8_t>(byte);
}

void XPacket::readHeader() {
    // Only the missing header bytes are asked for, so nothing of the body is taken early.
    while (m_received.count < HeaderLength) {
        int n = receiveSome(m_received.data + m_received.count, HeaderLength - m_received.count);
        m_received.setCount(m_received.count + n);
        m_bodyReceived = 0;
        m_partialBytesAt = currentTimeMillis();
    }
    try {
        m_rx = checkHeader(m_received.data);
        m_received.setCount(HeaderLength + static_cast<int>(m_rx.bodyLength));
    } catch (...) {
        discardPartial();
        throw;
    }
    m_headerComplete = true;
}

void XPacket::read(Array<char>* out) { readLate(out, nullptr, 0, 0); }

bool XPacket::readLate(Array<char>* out, Array<char>* rest, int fromBytes, int headBytes) {
    m_deadline = currentTimeMillis() + (m_timeoutMs > 0 ? m_timeoutMs : 0);
    if (m_socket < 0)
        throw SocketException(EBADF);
    out->setCount(0);
    if (!m_headerComplete)
        readHeader();
    int bodyLength = static_cast<int>(m_rx.bodyLength);
    while (m_bodyReceived < bodyLength) {
        char* at = m_received.data + HeaderLength + m_bodyReceived;
        m_bodyReceived += receiveSome(at, bodyLength - m_bodyReceived);
        m_partialBytesAt = currentTimeMillis();
    }
    // The packet is consumed whether or not it decodes.
    struct Consume {
        XPacket* packet;
        ~Consume() { packet->discardPartial(); }
    } consume{this};
    const char* body = m_received.data + HeaderLength;
    if (rest && fromBytes > 0 && headBytes > 0 && m_filter && m_rx.flags != 0 && m_rx.plainPrefix == 0 &&
        bodyLength >= fromBytes && m_filter->decodesLater(m_rx.flags)) {
        if (!m_filter->decodeHead(body, bodyLength, m_rx.flags, headBytes, out, rest)) {
            out->setCount(0);
            throw FormatException();
        }
        return true;
    }
    unfilter(m_rx, body, out);
    return false;
}

void XPacket::discardPartial() {
    m_received.setCount(0);
    m_bodyReceived = 0;
    m_headerComplete = false;
    m_partialBytesAt = 0;
}

} // namespace velmio
