#include "foundation/proxy/TunnelConnection.h"

#include <memory>

namespace velmio {

TunnelConnection::TunnelConnection(int acceptedHandle, Array<RelayPacket*>* relayQueue, int64_t acceptedTime)
    : acceptedAt(acceptedTime), m_relayQueue(relayQueue) {
    socket.handle = acceptedHandle;
    socket.timeoutMs = 0;
    socket.sendTimeoutMs = -1;
}

TunnelConnection::~TunnelConnection() {
    socket.close();
}

bool TunnelConnection::readRequest() {
    char buffer[kHeadReadSize];
    int n = receiveWithTimeout(socket.handle, buffer, kHeadReadSize, 0);
    if (n > 0)
        parser.feed(buffer, n); // what follows the head is not ours to read yet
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

bool TunnelConnection::send(const char* data, int length, int limitMs) {
    try {
        if (sendWithTimeout(socket.handle, data, length, limitMs) == length)
            return true;
    } catch (const SocketException&) {
    }
    close(state == kOpen);
    return false;
}

void TunnelConnection::close(bool tellService) {
    socket.close();
    if (tellService && state == kOpen) {
        auto packet = std::make_unique<RelayPacket>(tunnelId, 0);
        m_relayQueue->add(packet.get());
        packet.release();
    }
    state = kClosed;
}

} // namespace velmio
