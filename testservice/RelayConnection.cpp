#include "testservice/RelayConnection.h"

#include "foundation/net/Socket.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace velmio {

RelayConnection::RelayConnection(int handle, int64_t now) : m_handle(handle) {
    (void)now;
    m_codec.zipAes().setAesEnabled(false);
    m_codec.setPlainPrefix(0);
}

RelayConnection::~RelayConnection() {
    if (m_handle >= 0)
        closeSocket(m_handle);
}

bool RelayConnection::receive() {
    // What is left of the buffer moves to the front; a buffer grown for a big packet is let go
    // once it is empty.
    int left = m_input.count - m_inputOffset;
    if (m_inputOffset > 0) {
        if (left > 0)
            std::memmove(m_input.data, m_input.data + m_inputOffset, static_cast<size_t>(left));
        m_input.setCount(left);
        m_inputOffset = 0;
    }
    if (left == 0 && m_input.capacity > 4 * ReadChunk)
        m_input.setCapacity(0);
    int needed = m_input.count + ReadChunk;
    if (m_input.capacity < needed)
        m_input.setCapacity(needed > m_input.capacity * 2 ? needed : m_input.capacity * 2);
    for (;;) {
        ssize_t n = ::recv(m_handle, m_input.data + m_input.count, ReadChunk, MSG_DONTWAIT);
        if (n > 0) {
            m_input.count += static_cast<int>(n);
            return true;
        }
        if (n == 0)
            return false;
        if (errno == EINTR)
            continue;
        return errno == EAGAIN || errno == EWOULDBLOCK;
    }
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
    return true;
}

void RelayConnection::send(const char* data, int length) {
    if (state == Closing || state == Dead)
        return;
    m_codec.encode(data, length, &m_packet);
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
    state = Dead;
}

} // namespace velmio
