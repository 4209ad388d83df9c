#include "testservice/OutputQueue.h"

#include <sys/socket.h>

#include <cerrno>

namespace velmio {

void OutputQueue::push(Array<char>&& bytes) {
    if (bytes.count <= 0)
        return;
    m_pending += bytes.count;
    m_chunks.push_back(std::move(bytes));
}

void OutputQueue::push(const char* data, int length) {
    if (!data || length <= 0)
        return;
    Array<char> copy;
    copy.append(data, length);
    push(std::move(copy));
}

bool OutputQueue::flush(int handle) {
    while (!m_chunks.empty()) {
        Array<char>& front = m_chunks.front();
        ssize_t n = ::send(handle, front.data + m_offset, static_cast<size_t>(front.count - m_offset),
                           MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno == EAGAIN || errno == EWOULDBLOCK;
        }
        m_offset += static_cast<int>(n);
        m_pending -= n;
        if (m_offset < front.count)
            return true; // the socket is full; wait for the next writable poll
        if (front.capacity <= MaxSpareBytes && front.capacity > m_spare.capacity)
            m_spare = std::move(front);
        m_chunks.pop_front();
        m_offset = 0;
    }
    return true;
}

Array<char> OutputQueue::takeSpare() {
    Array<char> spare = std::move(m_spare);
    spare.setCount(0);
    return spare;
}

void OutputQueue::clear() {
    m_spare = Array<char>();
    m_chunks.clear();
    m_offset = 0;
    m_pending = 0;
}

} // namespace velmio
