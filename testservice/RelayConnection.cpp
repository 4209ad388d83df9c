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
    resizeInput(0);
}

void RelayConnection::resizeInput(int capacity) {
    int64_t before = m_input.capacity;
    m_input.setCapacity(capacity);
    m_budget.used += m_input.capacity - before;
}

int64_t RelayConnection::growthFor(const char* scratch, int count, int maxBody) const {
    const int64_t left = m_input.count - m_inputOffset;
    const int64_t needed = left + count;
    if (needed <= m_input.capacity)
        return 0;
    int64_t room = needed + std::max<int64_t>(ReadChunk, std::min<int64_t>(m_input.capacity, MaxGrowthStep));
    // The packet in progress ends where its header says: no room beyond it.
    bool framed = state == AwaitJoinRequest || state == AwaitJoinDetails || state == Joined;
    if (framed && needed >= XPacket::HeaderLength) {
        char header[XPacket::HeaderLength];
        int fromBuffer = static_cast<int>(std::min<int64_t>(left, XPacket::HeaderLength));
        if (fromBuffer > 0)
            std::memcpy(header, m_input.data + m_inputOffset, static_cast<size_t>(fromBuffer));
        std::memcpy(header + fromBuffer, scratch, static_cast<size_t>(XPacket::HeaderLength - fromBuffer));
        try {
            XPacket::Header parsed = XPacket::checkHeader(header);
            int64_t packet = XPacket::HeaderLength + static_cast<int64_t>(parsed.bodyLength);
            if (parsed.bodyLength > static_cast<uint32_t>(maxBody) || packet <= needed)
                room = needed; // refused when it is cut out, or whole with these bytes
            else
                room = std::min(room, packet);
        } catch (const Exception&) {
            room = needed; // refused when it is cut out
        }
    }
    return room - m_input.capacity;
}

int RelayConnection::readSome(char* scratch) {
    ssize_t n;
    for (;;) {
        n = ::recv(m_handle, scratch, ReadChunk, MSG_DONTWAIT);
        if (n >= 0 || errno != EINTR)
            break;
    }
    if (n == 0)
        return -1;
    if (n < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
    return static_cast<int>(n);
}

void RelayConnection::take(const char* scratch, int count, int maxBody, int64_t now) {
    if (count <= 0)
        return;
    int64_t growth = growthFor(scratch, count, maxBody);
    // What is left of the buffer moves to the front.
    int left = m_input.count - m_inputOffset;
    if (m_inputOffset > 0) {
        if (left > 0)
            std::memmove(m_input.data, m_input.data + m_inputOffset, static_cast<size_t>(left));
        m_input.setCount(left);
        m_inputOffset = 0;
    }
    if (growth > 0)
        resizeInput(static_cast<int>(m_input.capacity + growth));
    if (left == 0)
        m_partialSince = now; // a new packet begins with these bytes
    m_input.append(scratch, count);
}

int RelayConnection::takeByte() {
    if (m_inputOffset >= m_input.count)
        return -1;
    int byte = static_cast<uint8_t>(m_input.data[m_inputOffset++]);
    if (m_inputOffset == m_input.count) {
        m_inputOffset = 0;
        m_partialSince = 0;
        resizeInput(0);
    }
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
    m_partialSince = emptied ? 0 : now; // else the next packet is on its way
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
    if (emptied) {
        m_inputOffset = 0;
        resizeInput(0); // nothing held between packets
    }
    return true;
}

void RelayConnection::send(const char* data, int length) {
    if (state == Closing || state == Dead)
        return;
    m_codec.encode(data, length, &m_packet);
    m_output.push(m_packet.data, m_packet.count);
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
    m_packet.setCount(0);
    if (m_packet.capacity < XPacket::HeaderLength + packetBodyLength)
        m_packet.setCapacity(XPacket::HeaderLength + packetBodyLength);
    ByteWriter writer(m_packet);
    writer.writeU8(XPacket::Magic);
    writer.writeU32(static_cast<uint32_t>(packetBodyLength));
    writer.writeU8(static_cast<uint8_t>(flags));
    writer.writeU16(0);
    writer.writeBytes(packetBody, packetBodyLength);
    m_output.push(m_packet.data, m_packet.count);
}

void RelayConnection::closeAfterFlush(int64_t closeDeadline) {
    if (state == Dead || state == Closing)
        return;
    state = Closing;
    deadline = closeDeadline;
}

void RelayConnection::closeNow() {
    if (m_handle >= 0)
        closeSocket(m_handle);
    m_handle = -1;
    m_output.clear();
    m_inputOffset = 0;
    m_partialSince = 0;
    resizeInput(0);
    state = Dead;
}

} // namespace velmio
