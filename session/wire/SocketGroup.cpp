#include "session/wire/SocketGroup.h"

#include "foundation/base/Clock.h"
#include "foundation/base/Exception.h"

#include <poll.h>

#include <cerrno>

namespace velmio {

bool SocketGroup::add(int handle) {
    if (handle < 0 || m_sockets.count >= MaxSockets)
        return false;
    for (int s : m_sockets)
        if (s == handle)
            return false;
    m_sockets.add(handle);
    m_ready.add(0);
    m_wantWrite.add(0);
    m_wantRead.add(1);
    return true;
}

void SocketGroup::setWriteWanted(int handle, bool wanted) {
    for (int i = 0; i < m_sockets.count; ++i)
        if (m_sockets[i] == handle)
            m_wantWrite[i] = wanted ? 1 : 0;
}

void SocketGroup::setReadWanted(int handle, bool wanted) {
    for (int i = 0; i < m_sockets.count; ++i)
        if (m_sockets[i] == handle)
            m_wantRead[i] = wanted ? 1 : 0;
}

int SocketGroup::select() {
    pollfd entries[MaxSockets];
    int n = m_sockets.count;
    for (int i = 0; i < n; ++i) {
        const short events = static_cast<short>((m_wantRead[i] ? POLLIN : 0) | (m_wantWrite[i] ? POLLOUT : 0));
        entries[i] = pollfd{m_sockets[i], events, 0};
        m_ready[i] = 0;
    }
    int64_t deadline = m_timeoutMs < 0 ? -1 : currentTimeMillis() + m_timeoutMs;
    int rc;
    for (;;) {
        int wait = -1;
        if (deadline >= 0) {
            int64_t left = deadline - currentTimeMillis();
            wait = left > 0 ? static_cast<int>(left) : 0;
        }
        rc = ::poll(entries, static_cast<nfds_t>(n), wait);
        if (rc >= 0)
            break;
        if (errno != EINTR)
            throw SocketException(errno);
    }
    int ready = 0;
    for (int i = 0; i < n; ++i) {
        if (entries[i].revents & POLLNVAL)
            throw SocketException(EBADF);
        if (entries[i].revents & (POLLIN | POLLHUP | POLLERR))
            m_ready[i] |= 1;
        if (m_wantWrite[i] && (entries[i].revents & POLLOUT))
            m_ready[i] |= 2;
        if (m_ready[i])
            ++ready;
    }
    return ready;
}

bool SocketGroup::isReadable(int handle) const {
    for (int i = 0; i < m_sockets.count; ++i)
        if (m_sockets[i] == handle)
            return (m_ready[i] & 1) != 0;
    return false;
}

bool SocketGroup::isWritable(int handle) const {
    for (int i = 0; i < m_sockets.count; ++i)
        if (m_sockets[i] == handle)
            return (m_ready[i] & 2) != 0;
    return false;
}

} // namespace velmio
