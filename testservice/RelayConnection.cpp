#include "testservice/RelayConnection.h"

#include "foundation/base/ByteReader.h"
#include "foundation/net/Socket.h"
#include "testservice/SharedMessage.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velmio {

RelayConnection::RelayConnection(int handle, int64_t now, InputBudget& budget) : m_budget(budget), m_handle(handle) {
    (void)now;
    m_codec.zipAes().setAesEnabled(false);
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

int64_t RelayConnection::announcedPacket(int maxBody) const {
    if (state != AwaitJoinRequest && state != AwaitJoinDetails && state != Joined)
        return 0;
    if (m_input.count - m_inputOffset < XPacket::HeaderLength)
        return 0;
    try {
        XPacket::Header header = XPacket::checkHeader(m_input.data + m_inputOffset);
        if (header.bodyLength > static_cast<uint32_t>(maxBody))
            return 0; // refused when it is cut out
        return XPacket::HeaderLength + static_cast<int64_t>(header.bodyLength);
    } catch (const Exception&) {
        return 0;
    }
}

RelayConnection::ReceiveResult RelayConnection::receive(char* scratch, int maxBody) {
    ssize_t n;
    for (;;) {
        n = ::recv(m_handle, scratch, ReadChunk, MSG_DONTWAIT);
        if (n >= 0 || errno != EINTR)
            break;
    }
    if (n == 0)
        return PeerClosed;
    if (n < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK ? Received : PeerClosed;

    // What is left of the buffer moves to the front.
    int left = m_input.count - m_inputOffset;
    if (m_inputOffset > 0) {
        if (left > 0)
            std::memmove(m_input.data, m_input.data + m_inputOffset, static_cast<size_t>(left));
        m_input.setCount(left);
        m_inputOffset = 0;
    }
    int64_t needed = static_cast<int64_t>(left) + n;
    if (needed > m_input.capacity) {
        // Room for the whole packet when its header says how long it is, else for what came
        // (at least twice the old room, so that a packet of unknown length does not copy
        // itself over and over).
        int64_t room = std::max(needed, announcedPacket(maxBody));
        if (room == needed)
            room = std::max(needed, std::min<int64_t>(2 * m_input.capacity, needed + ReadChunk));
        if (m_budget.used - m_input.capacity + room > m_budget.limit)
            return OverBudget;
        resizeInput(static_cast<int>(room));
    }
    m_input.append(scratch, static_cast<int>(n));
    if (announcedPacket(maxBody) > m_input.capacity) {
        // The header arrived with this read: make room for the rest now, or not at all.
        int64_t room = announcedPacket(maxBody);
        if (m_budget.used - m_input.capacity + room > m_budget.limit)
            return OverBudget;
        resizeInput(static_cast<int>(room));
    }
    return Received;
}

int RelayConnection::takeByte() {
    if (m_inputOffset >= m_input.count)
        return -1;
    return static_cast<uint8_t>(m_input.data[m_inputOffset++]);
}

bool RelayConnection::nextMessage(Array<char>& out, int maxBody) {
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
    m_codec.decode(start, total, &out);
    if (m_inputOffset == m_input.count) {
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
    if (length <= 0 || m_codec.plainPrefix() != 0 || length > XPacket::MaxMessageLength ||
        m_codec.filter() != &m_codec.zipAes()) {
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
    resizeInput(0);
    state = Dead;
}

} // namespace velmio
