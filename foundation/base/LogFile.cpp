#include "foundation/base/LogFile.h"

#include "foundation/base/Exception.h"
#include "foundation/base/File.h"

#include <cstdio>
#include <new>

namespace velmio {

namespace {

bool sameLocalDay(int64_t a, int64_t b) {
    struct tm ta, tb;
    if (!DateTime(a).localTime(ta) || !DateTime(b).localTime(tb))
        return false;
    return ta.tm_year == tb.tm_year && ta.tm_mon == tb.tm_mon && ta.tm_mday == tb.tm_mday;
}

} // namespace

LogFile::LogFile() {
    std::lock_guard<std::mutex> guard(m_lock);
    computeFileName(now());
}

void LogFile::setFileName(const char* base, bool daily) {
    int64_t time = now();
    std::lock_guard<std::mutex> guard(m_lock);
    m_baseName = base;
    m_daily = daily;
    if (daily)
        computeFileName(time);
}

String LogFile::fileName() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_fileName;
}

void LogFile::computeFileName(int64_t time) {
    m_fileDay.setValue(time);
    // The extension is what follows the last "." of the file's own name (a "." in a folder
    // name does not count); it keeps its ".".
    int slash = m_baseName.lastIndexOf('/');
    int dot = m_baseName.lastIndexOf('.');
    String stem = m_baseName;
    String extension;
    if (dot > slash) {
        stem = m_baseName.substring(0, dot);
        extension = m_baseName.substring(dot);
    }
    struct tm t;
    if (!m_fileDay.localTime(t))
        return;
    m_fileName.format("%s_%02d%02d%02d%s", stem.c_str(), (t.tm_year + 1900) % 100, t.tm_mon + 1, t.tm_mday,
                      extension.c_str());
}

void LogFile::setSizeLimit(int64_t bytes) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_sizeLimit = bytes < 0 ? 0 : bytes;
}

void LogFile::write(const String& line) {
    int64_t time = now();
    std::lock_guard<std::mutex> guard(m_lock);
    try {
        if (m_baseName.isEmpty())
            return;
        if (m_daily && !sameLocalDay(time, m_fileDay.value()))
            computeFileName(time);
        const char* path = m_daily ? m_fileName.c_str() : m_baseName.c_str();
        File file;
        file.open(path, File::AppendFlags);
        if (m_sizeLimit > 0 && file.size() > 0 && file.size() + line.length() > m_sizeLimit) {
            // Full: the file moves aside (an older one there goes) and a fresh one begins.
            file.close();
            const String aside = String(path) + ".1";
            if (::rename(path, aside.c_str()) != 0)
                return; // the line is lost rather than the limit passed
            file.open(path, File::AppendFlags);
        }
        file.write(line.c_str(), line.length());
        file.close();
    } catch (const Exception&) {
        // The line is lost; the program keeps running.
    } catch (const std::bad_alloc&) {
    }
}

} // namespace velmio
