#include "foundation/base/File.h"

#include "foundation/base/Exception.h"
#include "foundation/base/FileUtil.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace velmio {

File::File(File&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        try {
            close();
        } catch (const FileCantCloseException&) {
        }
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

File::~File() {
    try {
        close();
    } catch (const FileCantCloseException&) {
    }
}

void File::open(const char* path, int flags) {
    close();
    m_fd = openFile(path, flags);
    if (m_fd == -1) {
        if (flags == WriteFlags)
            throw FileCantCreateException();
        throw FileCantOpenException();
    }
}

int File::read(void* data, int length) {
    if (m_fd == -1 || length < 0)
        throw FileCantReadException();
    char* p = static_cast<char*>(data);
    int done = 0;
    while (done < length) {
        ssize_t n = ::read(m_fd, p + done, static_cast<size_t>(length - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) // failure, or the file ended before length bytes
            throw FileCantReadException();
        done += static_cast<int>(n);
    }
    return length;
}

int File::write(const void* data, int length) {
    if (m_fd == -1 || length < 0)
        throw FileCantWriteException();
    const char* p = static_cast<const char*>(data);
    int done = 0;
    while (done < length) {
        ssize_t n = ::write(m_fd, p + done, static_cast<size_t>(length - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw FileCantWriteException();
        done += static_cast<int>(n);
    }
    return length;
}

int64_t File::size() const {
    struct stat st;
    if (m_fd == -1 || ::fstat(m_fd, &st) != 0)
        throw FileCantReadException();
    return static_cast<int64_t>(st.st_size);
}

void File::close() {
    if (m_fd == -1)
        return;
    int fd = std::exchange(m_fd, -1);
    // Linux releases the descriptor even when close is interrupted; never close it twice.
    if (::close(fd) != 0 && errno != EINTR)
        throw FileCantCloseException();
}

} // namespace velmio
