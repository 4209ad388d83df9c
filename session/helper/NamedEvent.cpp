#include "session/helper/NamedEvent.h"

#include "session/helper/HelperObjectNames.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace velmio {

NamedEvent::~NamedEvent() { close(); }

bool NamedEvent::create(const QString& name) {
    close();
    QByteArray posix = HelperObjectNames::posixName(name);
    m_sem = ::sem_open(posix.constData(), O_CREAT, 0600, 0);
    if (m_sem == SEM_FAILED)
        m_sem = ::sem_open(posix.constData(), 0);
    return keepIfTrusted(name);
}

bool NamedEvent::open(const QString& name) {
    close();
    m_sem = ::sem_open(HelperObjectNames::posixName(name).constData(), 0);
    return keepIfTrusted(name);
}

bool NamedEvent::keepIfTrusted(const QString& name) {
    if (m_sem == SEM_FAILED)
        return false;
    // An event somebody else made first under our name is not ours to use. (Checked after
    // the open: /dev/shm is sticky, so a trusted object cannot be swapped meanwhile.)
    struct stat st;
    if (::stat(HelperObjectNames::semaphorePath(name).constData(), &st) != 0 ||
        !HelperObjectNames::isTrustedObject(st)) {
        close();
        return false;
    }
    return true;
}

void NamedEvent::close() {
    if (m_sem != SEM_FAILED)
        ::sem_close(m_sem);
    m_sem = SEM_FAILED;
}

bool NamedEvent::signal() {
    if (m_sem == SEM_FAILED)
        return false;
    // An event is set or not: a second signal before a wait changes nothing. (Two processes
    // signalling at the same instant may leave a count of two; the reset before each request
    // absorbs that.)
    int value = 0;
    if (::sem_getvalue(m_sem, &value) == 0 && value > 0)
        return true;
    return ::sem_post(m_sem) == 0;
}

NamedEvent::WaitResult NamedEvent::wait(int ms) {
    if (m_sem == SEM_FAILED)
        return Failed;
    if (ms < 0) {
        while (::sem_wait(m_sem) != 0) {
            if (errno != EINTR)
                return Failed;
        }
        return Signalled;
    }
    struct timespec deadline;
    ::clock_gettime(CLOCK_MONOTONIC, &deadline);
    deadline.tv_sec += ms / 1000;
    deadline.tv_nsec += static_cast<long>(ms % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_sec += 1;
        deadline.tv_nsec -= 1000000000L;
    }
    while (::sem_clockwait(m_sem, CLOCK_MONOTONIC, &deadline) != 0) {
        if (errno == ETIMEDOUT)
            return TimedOut;
        if (errno != EINTR)
            return Failed;
    }
    return Signalled;
}

void NamedEvent::reset() {
    if (m_sem == SEM_FAILED)
        return;
    while (::sem_trywait(m_sem) == 0) {
    }
}

bool NamedEvent::remove(const QString& name) {
    return ::sem_unlink(HelperObjectNames::posixName(name).constData()) == 0;
}

} // namespace velmio
