#include "session/wire/SessionChannel.h"

#include "foundation/base/Log.h"
#include "session/wire/PollWakeup.h"

namespace velmio {

namespace {

// What a received message holds in memory: its storage, not only what it says it carries.
long long heldBytes(const SessionMessage& message) {
    return static_cast<long long>(message.data.capacity) + message.compressed.capacity;
}

} // namespace

SessionChannel::SessionChannel() { m_codec.setTimeout(0); }

SessionChannel::~SessionChannel() { close(); }

void SessionChannel::send(std::unique_ptr<SessionMessage> message) {
    if (!message || message->isEmpty())
        return;
    bool first;
    {
        MutexLocker lock(m_sendLock);
        m_sendList.push_back(std::move(message));
        first = m_sendList.size() == 1;
    }
    // Only the first message needs the notice: flush() takes messages until the queue is
    // empty (or the socket is full, and then the driver waits for the socket instead), so
    // a message queued behind others goes out with them.
    if (first)
        if (PollWakeup* wakeup = m_wakeup.load())
            wakeup->notify();
}

std::unique_ptr<SessionMessage> SessionChannel::takeReceived(int waitMs) {
    std::unique_ptr<SessionMessage> message;
    bool reopened = false;
    {
        MonitorLocker lock(m_receiveMonitor);
        if (m_receiveList.empty() && waitMs != 0)
            m_receiveMonitor.wait(waitMs);
        if (m_receiveList.empty())
            return nullptr;
        message = std::move(m_receiveList.front());
        m_receiveList.pop_front();
        const long long limit = m_receiveLimit.load();
        const bool wasFull = limit > 0 && m_receiveBytes >= limit;
        m_receiveBytes -= heldBytes(*message);
        reopened = wasFull && m_receiveBytes < limit;
    }
    // The driver left the socket unread while the queue was full: it reads again now.
    if (reopened)
        if (PollWakeup* wakeup = m_wakeup.load())
            wakeup->notify();
    return message;
}

void SessionChannel::queueReceived(std::unique_ptr<SessionMessage> message) {
    if (!message)
        return;
    MonitorLocker lock(m_receiveMonitor);
    m_receiveBytes += heldBytes(*message);
    m_receiveList.push_back(std::move(message));
    m_receiveMonitor.notify();
}

bool SessionChannel::isReceiveFull() {
    const long long limit = m_receiveLimit.load();
    if (limit <= 0)
        return false;
    MonitorLocker lock(m_receiveMonitor);
    return m_receiveBytes >= limit;
}

long long SessionChannel::receivedBytes() {
    MonitorLocker lock(m_receiveMonitor);
    return m_receiveBytes;
}

int SessionChannel::receivedCount() {
    MonitorLocker lock(m_receiveMonitor);
    return static_cast<int>(m_receiveList.size());
}

std::unique_ptr<SessionMessage> SessionChannel::readMessage() {
    if (!m_pendingRead) {
        MonitorLocker lock(m_receiveMonitor);
        m_pendingRead = std::move(m_spare);
    }
    if (!m_pendingRead)
        m_pendingRead = std::make_unique<SessionMessage>();
    try {
        SessionMessage& message = *m_pendingRead;
        if (m_lateFrom > 0)
            message.restPending = m_codec.readLate(&message.data, &message.compressed, m_lateFrom, LateHeadBytes);
        else
            m_codec.read(&message.data);
        message.restLimit = message.restPending ? m_codec.zipAes().maxOutput() : 0;
    } catch (const TimeoutException&) {
        return nullptr; // the partial packet stays in the codec
    } catch (const XPacket::BeyondBoundException&) {
        return nullptr; // consumed, told to the bound; the storage is kept for the next read
    }
    if (m_pendingRead->isEmpty()) {
        log("readMessage(): empty message dropped");
        return nullptr;
    }
    return std::move(m_pendingRead);
}

void SessionChannel::reuse(std::unique_ptr<SessionMessage> message) {
    if (!message)
        return;
    message->data.setCount(0);
    message->compressed.setCapacity(0);
    message->compressedMode = -1;
    message->compressionFlag = 0;
    message->restPending = false;
    message->restLimit = 0;
    MonitorLocker lock(m_receiveMonitor);
    if (!m_spare || m_spare->data.capacity < message->data.capacity)
        m_spare = std::move(message);
}

void SessionChannel::sendBuffer() {
    int remaining = m_outPacket.count - m_outOffset;
    if (remaining > 0)
        m_outOffset += sendWithTimeout(m_socket.handle, m_outPacket.data + m_outOffset, remaining, 0);
    else
        log("sendBuffer(): dataSize <= 0: %d", remaining);
    if (m_outOffset >= m_outPacket.count) {
        m_outPacket.setCount(0);
        m_outOffset = 0;
    }
}

bool SessionChannel::flush() {
    if (!m_socket.isOpen())
        return false;
    if (unsentBytes() > 0) {
        sendBuffer();
        if (unsentBytes() > 0)
            return true;
    }
    for (;;) {
        std::unique_ptr<SessionMessage> message;
        {
            // Held only to take the message: producers never wait for an encode.
            MutexLocker lock(m_sendLock);
            if (m_sendList.empty())
                return false;
            message = std::move(m_sendList.front());
            m_sendList.pop_front();
        }
        try {
            if (message->compressedMode >= 0)
                m_codec.encodeCompressed(message->data.data, message->data.count, message->compressedMode,
                                         message->compressionFlag, message->compressed.data, message->compressed.count,
                                         &m_outPacket);
            else
                m_codec.encode(message->data.data, message->data.count, &m_outPacket);
        } catch (const XPacket::FormatException&) {
            log("flush(): message %d of %d bytes dropped: too long for a packet", message->code(), message->length());
            continue;
        }
        m_outOffset = 0;
        message.reset();
        sendBuffer();
        if (unsentBytes() > 0)
            return true;
    }
}

void SessionChannel::attachSocket(int handle, const Array<char>& key, bool reconnected) {
    if (m_socket.isOpen() && m_socket.handle != handle)
        m_socket.close();
    m_socket.handle = handle;
    try {
        setTcpNoDelay(handle, true);
    } catch (const SocketException& e) {
        log("attachSocket(): TCP_NODELAY not set: %d", e.errorCode);
    }
    m_outPacket.setCount(0);
    m_outOffset = 0;
    m_codec.setSocket(handle);
    m_codec.setTimeout(0);
    m_codec.setPlainPrefix(0);
    try {
        m_codec.zipAes().setKey(key.data, key.count);
    } catch (...) {
        log("attachSocket(): unusable key of %d bytes", key.count);
        close();
        throw;
    }
    m_codec.zipAes().setAesEnabled(true);
    m_codec.zipAes().setMode(XPacketFilterZipAes::ModeZlibDefault);
    if (reconnected)
        queueReceived(std::make_unique<SessionMessage>(LocalReconnectedCode));
}

void SessionChannel::close() {
    m_socket.close();
    m_codec.setSocket(kNoSocket);
    {
        MutexLocker lock(m_sendLock);
        m_sendList.clear();
        m_outPacket.setCount(0);
        m_outOffset = 0;
    }
    MonitorLocker lock(m_receiveMonitor);
    m_pendingRead.reset();
    m_spare.reset();
    m_receiveList.clear();
    m_receiveBytes = 0;
}

int SessionChannel::sendQueueLength() {
    MutexLocker lock(m_sendLock);
    return static_cast<int>(m_sendList.size());
}

int SessionChannel::receiveQueueLength() {
    MonitorLocker lock(m_receiveMonitor);
    return static_cast<int>(m_receiveList.size());
}

} // namespace velmio
