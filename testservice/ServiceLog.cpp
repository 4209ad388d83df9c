#include "testservice/ServiceLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace velmio {

ServiceLog::ServiceLog(const String& path) {
    if (!path.isEmpty()) {
        // Readable by its owner only, like the client's logs.
        int fd;
        do {
            fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        } while (fd < 0 && errno == EINTR);
        if (fd >= 0) {
            m_file = ::fdopen(fd, "a");
            if (!m_file)
                ::close(fd);
        }
        m_own = m_file != nullptr;
    }
    if (!m_file)
        m_file = stderr;
}

ServiceLog::~ServiceLog() {
    if (m_own)
        std::fclose(m_file);
}

void ServiceLog::write(const String& line) {
    std::lock_guard<std::mutex> guard(m_lock);
    std::fwrite(line.c_str(), 1, static_cast<size_t>(line.length()), m_file);
    std::fflush(m_file);
}

} // namespace velmio
