#include "session/helper/InterProcessCommunicator.h"

#include "session/helper/HelperObjectNames.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmio {

InterProcessCommunicator::~InterProcessCommunicator() { close(); }

bool InterProcessCommunicator::open(const QString& name, int capacity) {
    close();
    m_name = name;
    if (capacity < -1)
        capacity = DefaultCapacity;
    int fd = ::shm_open(HelperObjectNames::posixName(name).constData(), O_RDWR | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && HelperObjectNames::isTrustedObject(st) && map(fd, capacity);
    ::close(fd);
    return ok;
}

bool InterProcessCommunicator::create(const QString& name, int size) {
    close();
    m_name = name;
    if (size <= 0)
        return false;
    QByteArray posix = HelperObjectNames::posixName(name);
    ::shm_unlink(posix.constData());
    int fd = ::shm_open(posix.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    bool ok = ::ftruncate(fd, size) == 0 && map(fd, size);
    ::close(fd);
    if (!ok)
        ::shm_unlink(posix.constData());
    return ok;
}

bool InterProcessCommunicator::map(int fd, int capacity) {
    struct stat st;
    if (::fstat(fd, &st) != 0 || st.st_size <= 0)
        return false;
    // More than INT_MAX bytes are never needed; the view stays addressable with an int.
    size_t size = static_cast<size_t>(st.st_size < INT_MAX ? st.st_size : INT_MAX);
    void* view = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (view == MAP_FAILED)
        return false;
    m_view = static_cast<unsigned char*>(view);
    m_mappedSize = size;
    m_capacity = capacity < 0 || static_cast<size_t>(capacity) > size ? static_cast<int>(size) : capacity;
    return true;
}

void InterProcessCommunicator::close() {
    if (m_view)
        ::munmap(m_view, m_mappedSize);
    m_view = nullptr;
    m_mappedSize = 0;
    m_capacity = 0;
}

bool InterProcessCommunicator::remove(const QString& name) {
    return ::shm_unlink(HelperObjectNames::posixName(name).constData()) == 0;
}

} // namespace velmio
