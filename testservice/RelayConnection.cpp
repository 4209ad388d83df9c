#include "testservice/RelayConnection.h"

#include "foundation/base/ByteReader.h"
#include "foundation/net/Socket.h"
#include "session/wire/PacketCompression.h"
#include "testservice/SharedMessage.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velmio {

RelayConnection::RelayConnection(int handle, int64_t now, InputBudget& budget) : m_budget(budget), m_handle(handle) {
    (void)now;
    m_codec.zipAes().setAesEnabled(false);
    m_codec.zipAes().setMaxOutput(MaxJoinMessage);
    m_codec.setPlainPrefix(0);
}

RelayConnection::~RelayConnection() {
    if (m_handle >= 0)
        closeSocket(m_handle);
    m_budget.used -= m_output.spareBytes();
    resizeInput(0);
}

void RelayConnection::resizeInput(int capacity) {
    int64_t before = m_input.capacity;
    m_input.setCapacity(capacity);
    m_budget.used += m_input.capacity - before;
}

void RelayConnection::compactInput() {
    if (m_inputOffset == 0)
        return;
    const int left = m_input.count - m_inputOffset;
    if (left > 0)
        std::memmove(m_input.data, m_input.data + m_inputOffset, static_cast<size_t>(left));
    m_input.setCount(left);
    m_inputOffset = 0;
}

void RelayConnection::inputEmptied() {
    m_inputOffset = 0;
    m_input.setCount(0);
    m_partialSince = 0;
    m_progressAt = 0;
    m_progressMark = 0;
    if (m_input.capacity > KeptInputBytes)
        resizeInput(0); // larger than what is worth keeping between packets
}

void RelayConnection::releaseKept() {
    m_budget.used -= m_output.spareBytes();
    m_output.dropSpare();
    if (heldBytes() == 0 && m_input.capacity > 0) {
        m_inputOffset = 0;
        resizeInput(0);
    }
}

Array<char> RelayConnection::takeSpare() {
    m_budget.used -= m_output.spareBytes();
    return m_output.takeSpare();
}

bool RelayConnection::flush() {
    const int64_t before = m_output.spareBytes();
    const bool ok = m_output.flush(m_handle);
    m_budget.used += m_output.spareBytes() - before;
    if (m_output.spareBytes() > before && m_budget.used > m_budget.limit) {
        m_budget.used -= m_output.spareBytes(); // no room to keep it
        m_output.dropSpare();
    }
    return ok;
}

int64_t RelayConnection::growthForRead(int maxBody) {
    compactInput();
    const int64_t held = m_input.count;
    if (held < m_input.capacity)
        return 0;
    int64_t target = held + std::max<int64_t>(ReadChunk, std::min<int64_t>(held, MaxGrowthStep));
    if (state == AwaitMagic) {
        target = held + 1; // the one byte; the join request comes with the next read
    } else if (state == AwaitJoinRequest || state == AwaitJoinDetails || state == Joined) {
        // The packet in progress ends where its header says: no room beyond it.
        char header[XPacket::HeaderLength];
        int have = static_cast<int>(std::min<int64_t>(held, XPacket::HeaderLength));
        if (have > 0)
            std::memcpy(header, m_input.data, static_cast<size_t>(have));
        if (have < XPacket::HeaderLength) {
            ssize_t peeked;
            for (;;) {
                peeked = ::recv(m_handle, header + have, static_cast<size_t>(XPacket::HeaderLength - have),
                                MSG_PEEK | MSG_DONTWAIT);
                if (peeked >= 0 || errno != EINTR)
                    break;
            }
            if (peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                return -1;
            if (peeked < 0)
                peeked = 0;
            if (have + peeked < XPacket::HeaderLength)
                return std::max<int64_t>(1, peeked); // room for the part of the header there is
        }
        try {
            XPacket::Header parsed = XPacket::checkHeader(header);
            const int64_t packet = XPacket::HeaderLength + static_cast<int64_t>(parsed.bodyLength);
            if (parsed.bodyLength > static_cast<uint32_t>(maxBody))
                target = XPacket::HeaderLength; // refused once the header is in
            else
                target = std::min(target, packet);
        } catch (const Exception&) {
            target = XPacket::HeaderLength; // refused once the header is in
        }
    }
    // Small packets that come together (input batches, pings) are read together.
    if (state != AwaitMagic)
        target = std::max<int64_t>(target, MinInputBytes);
    return std::max<int64_t>(target, held + 1) - m_input.capacity;
}

void RelayConnection::grow(int64_t growth) {
    if (growth > 0)
        resizeInput(static_cast<int>(m_input.capacity + growth));
}

int RelayConnection::receive(int64_t now) {
    compactInput();
    const int room = std::min(ReadChunk, m_input.capacity - m_input.count);
    if (room <= 0)
        return 0;
    ssize_t n;
    for (;;) {
        n = ::recv(m_handle, m_input.data + m_input.count, static_cast<size_t>(room), MSG_DONTWAIT);
        if (n >= 0 || errno != EINTR)
            break;
    }
    if (n == 0)
        return -1;
    if (n < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    if (m_input.count == 0) {
        m_partialSince = m_progressAt = now; // a new packet begins with these bytes
        m_progressMark = 0;
    }
    m_input.setCount(m_input.count + static_cast<int>(n));
    if (m_input.count - m_progressMark >= ProgressBytes) {
        m_progressAt = now;
        m_progressMark = m_input.count;
    }
    return static_cast<int>(n);
}

bool RelayConnection::peerGone() const {
    char byte;
    ssize_t n;
    for (;;) {
        n = ::recv(m_handle, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (n >= 0 || errno != EINTR)
            break;
    }
    return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
}

int RelayConnection::takeByte() {
    if (m_inputOffset >= m_input.count)
        return -1;
    int byte = static_cast<uint8_t>(m_input.data[m_inputOffset++]);
    if (m_inputOffset == m_input.count)
        inputEmptied();
    return byte;
}

bool RelayConnection::hasWholePacket() const {
    const int available = m_input.count - m_inputOffset;
    if (available < XPacket::HeaderLength || state == AwaitMagic)
        return false;
    ByteReader reader(m_input.data + m_inputOffset + 1, 4);
    return static_cast<int64_t>(available) >= XPacket::HeaderLength + static_cast<int64_t>(reader.readU32());
}

bool RelayConnection::nextMessage(Array<char>& out, int maxBody, int64_t now, Received* received, CodeRoutes byCode,
                                  Array<char>* stream) {
    int available = m_input.count - m_inputOffset;
    if (available < XPacket::HeaderLength)
        return false;
    const char* start = m_input.data + m_inputOffset;
    XPacket::Header header = XPacket::checkHeader(start);
    if (header.bodyLength > static_cast<uint32_t>(maxBody))
        throw XPacket::FormatException();
    int total = XPacket::HeaderLength + static_cast<int>(header.bodyLength);
    if (available < total)
        return false;
    m_inputOffset += total; // consumed whether it decodes or not
    const bool emptied = m_inputOffset == m_input.count;
    if (!emptied) { // the next packet is on its way
        m_partialSince = m_progressAt = now;
        m_progressMark = m_input.count - m_inputOffset;
    }
    Received made;
    bool decoded = false;
    // A zlib body passed on as it arrived: only its first byte (the code) is inflated here.
    XPacketFilterZipAes& filter = m_codec.zipAes();
    if (byCode && stream && state == Joined && (header.flags & XPacket::FlagZlib) && header.plainPrefix == 0 &&
        m_codec.filter() == &filter) {
        const char* body = start + XPacket::HeaderLength;
        const int length = static_cast<int>(header.bodyLength);
        if (!filter.decrypt(body, length, header.flags, stream) ||
            !zlibInflateHead(stream->data, stream->count, &out, 1))
            throw XPacket::FormatException();
        decoded = true;
        if (out.count > 0 && byCode(channelType, static_cast<uint8_t>(out[0]))) {
            made.streamed = true;
            made.inflated = out.count;
        } else {
            // The owner needs all of it.
            if (!zlibUncompressBuffer(*stream, &out, filter.maxOutput()))
                throw XPacket::FormatException();
            made.inflated = out.count;
        }
    }
    if (!decoded) {
        const int64_t before = filter.inflatedBytes();
        m_codec.decode(start, total, &out);
        made.inflated = filter.inflatedBytes() - before;
    }
    if (received)
        *received = made;
    if (emptied)
        inputEmptied(); // the storage stays for the next packet
    return true;
}

bool RelayConnection::peekHead(Array<char>& out, int headBytes) {
    out.setCount(0);
    if (state != Joined || !hasWholePacket())
        return false;
    const char* start = m_input.data + m_inputOffset;
    XPacket::Header header;
    try {
        header = XPacket::checkHeader(start);
    } catch (const XPacket::FormatException&) {
        return false;
    }
    XPacketFilterZipAes& filter = m_codec.zipAes();
    if (header.plainPrefix != 0 || m_codec.filter() != &filter)
        return false;
    // Enough of the body for headBytes of message (a deflate or LZO block does not grow
    // much), whole blocks of the cipher: each decrypts on its own.
    constexpr int PeekBodyBytes = 4096;
    int length = static_cast<int>(header.bodyLength);
    uint8_t flags = header.flags;
    if (length > std::max(PeekBodyBytes, 4 * headBytes)) {
        length = std::max(PeekBodyBytes, 4 * headBytes) & ~15;
        flags &= static_cast<uint8_t>(~XPacket::PaddingMask); // the padding is in the last block
    }
    const char* body = start + XPacket::HeaderLength;
    if (!filter.decrypt(body, length, flags, &m_peeked) || m_peeked.count == 0)
        return false;
    const bool zlib = (flags & XPacket::FlagZlib) != 0;
    const bool lzo = (flags & XPacket::FlagLzo) != 0;
    if (zlib && lzo)
        return false;
    if (zlib)
        return zlibInflateHead(m_peeked.data, m_peeked.count, &out, headBytes);
    if (lzo)
        return lzoDecompressHead(m_peeked.data, m_peeked.count, &out, headBytes);
    out.append(m_peeked.data, std::min(m_peeked.count, headBytes));
    return true;
}

void RelayConnection::send(const char* data, int length) {
    if (state == Closing || state == Dead)
        return;
    Array<char> packet = takeSpare();
    m_codec.encode(data, length, &packet);
    m_output.push(std::move(packet));
}

void RelayConnection::send(SharedMessage& message) {
    if (state == Closing || state == Dead)
        return;
    const int length = message.length();
    const bool streamed = message.isStreamed();
    if (!streamed && (length <= 0 || m_codec.plainPrefix() != 0 || length > XPacket::MaxMessageLength ||
                      m_codec.filter() != &m_codec.zipAes())) {
        send(message.data(), length); // not the relay's usual framing: the codec's own way
        return;
    }
    const char* body;
    int bodyLength;
    int compression = message.compressed(m_codec.zipAes().mode(), &body, &bodyLength);
    int flags = m_codec.zipAes().encrypt(body, bodyLength, compression, &m_filtered);
    // The packet as XPacket::encode lays it out with no plain prefix.
    const char* packetBody = flags ? m_filtered.data : message.data();
    int packetBodyLength = flags ? m_filtered.count : length;
    if (packetBodyLength > XPacket::MaxBodyLength)
        return; // nobody could read it
    Array<char> packet = takeSpare();
    if (packet.capacity < XPacket::HeaderLength + packetBodyLength)
        packet.setCapacity(XPacket::HeaderLength + packetBodyLength);
    ByteWriter writer(packet);
    writer.writeU8(XPacket::Magic);
    writer.writeU32(static_cast<uint32_t>(packetBodyLength));
    writer.writeU8(static_cast<uint8_t>(flags));
    writer.writeU16(0);
    writer.writeBytes(packetBody, packetBodyLength);
    m_output.push(std::move(packet));
}

void RelayConnection::closeAfterFlush(int64_t closeDeadline) {
    if (state == Dead || state == Closing)
        return;
    state = Closing;
    deadline = closeDeadline;
    // Nothing more is read: what the input holds is of no use.
    m_inputOffset = 0;
    m_partialSince = m_progressAt = 0;
    resizeInput(0);
}

void RelayConnection::closeNow() {
    if (m_handle >= 0)
        closeSocket(m_handle);
    m_handle = -1;
    m_budget.used -= m_output.spareBytes();
    m_output.clear();
    m_inputOffset = 0;
    m_partialSince = m_progressAt = 0;
    resizeInput(0);
    state = Dead;
}

} // namespace velmio
