#include "foundation/proxy/TunnelConnection.h"

#include <memory>

namespace velmio {

TunnelConnection::TunnelConnection(int acceptedHandle, Array<RelayPacket*>* relayQueue, int64_t acceptedTime)
    : acceptedAt(acceptedTime), m_relayQueue(relayQueue) {
    socket.handle = acceptedHandle;
    socket.timeoutMs = 0;
    socket.sendTimeoutMs = 0;
}

TunnelConnection::~TunnelConnection() { socket.close(); }

bool TunnelConnection::readRequest(int64_t now) {
    char buffer[kHeadReadSize];
    int n = receiveWithTimeout(socket.handle, buffer, kHeadReadSize, 0);
    if (n > 0) {
        if (firstByteAt == 0)
            firstByteAt = now;
        parser.feed(buffer, n); // what follows the head is not ours to read yet
    }
    return parser.isComplete();
}

void TunnelConnection::relay() {
    if (m_readBuffer.capacity < kReadBufferSize)
        m_readBuffer.setCapacity(kReadBufferSize);
    int n;
    try {
        n = receiveWithTimeout(socket.handle, m_readBuffer.data, kReadBufferSize, 0);
    } catch (const SocketException&) {
        close(true);
        throw;
    }
    auto packet = std::make_unique<RelayPacket>(tunnelId, 1);
    packet->data.append(m_readBuffer.data, n);
    m_relayQueue->add(packet.get());
    packet.release();
}

bool TunnelConnection::queue(const char* data, int length, int64_t limit) {
    if (length <= 0)
        return true;
    if (m_queuedBytes + length > limit)
        return false;
    Array<char> chunk;
    chunk.append(data, length);
    m_output.push_back(std::move(chunk));
    m_queuedBytes += length;
    return true;
}

bool TunnelConnection::flush() {
    try {
        while (!m_output.empty()) {
            Array<char>& front = m_output.front();
            int left = front.count - m_outputOffset;
            int sent = sendWithTimeout(socket.handle, front.data + m_outputOffset, left, 0);
            m_outputOffset += sent;
            m_queuedBytes -= sent;
            if (sent < left)
                return true; // the socket is full: the rest waits until it is writable
            m_output.pop_front();
            m_outputOffset = 0;
        }
    } catch (const SocketException&) {
        return false;
    }
    return true;
}

void TunnelConnection::close(bool tellService) {
    socket.close();
    m_output.clear();
    m_outputOffset = 0;
    m_queuedBytes = 0;
    if (tellService && state == kOpen) {
        auto packet = std::make_unique<RelayPacket>(tunnelId, 0);
        m_relayQueue->add(packet.get());
        packet.release();
    }
    state = kClosed;
}

} // namespace velmio
