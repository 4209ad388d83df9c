#include "session/driver/SocketAborter.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmio {

SocketAborter::~SocketAborter() { release(); }

bool SocketAborter::watch(int handle) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_duplicate >= 0) {
        ::close(m_duplicate);
        m_duplicate = -1;
    }
    if (handle >= 0)
        m_duplicate = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
    if (!m_aborted.load())
        return true;
    if (m_duplicate >= 0)
        ::shutdown(m_duplicate, SHUT_RDWR);
    return false;
}

void SocketAborter::release() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_duplicate >= 0) {
        ::close(m_duplicate);
        m_duplicate = -1;
    }
}

void SocketAborter::abort() {
    m_aborted.store(true);
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_duplicate >= 0)
        ::shutdown(m_duplicate, SHUT_RDWR);
}

} // namespace velmio
