#include "session/wire/PollWakeup.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace velmio {

PollWakeup::PollWakeup() : m_fd(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

PollWakeup::~PollWakeup() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void PollWakeup::notify() {
    if (m_fd < 0)
        return;
    const uint64_t one = 1;
    // A full counter (never in practice) is as readable as any other: EAGAIN is fine.
    while (::write(m_fd, &one, sizeof one) < 0 && errno == EINTR) {
    }
}

void PollWakeup::clear() {
    if (m_fd < 0)
        return;
    uint64_t count;
    while (::read(m_fd, &count, sizeof count) < 0 && errno == EINTR) {
    }
}

} // namespace velmio
