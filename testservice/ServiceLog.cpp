#include "testservice/ServiceLog.h"

namespace velmio {

ServiceLog::ServiceLog(const String& path) {
    if (!path.isEmpty()) {
        m_file = std::fopen(path.c_str(), "a");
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
