#pragma once
// LogFile: a Log that appends each line to a file, opening and closing the file per line,
// and starts a new file every day ("<stem>_YYMMDD<extension>"). A file is kept below a size
// limit: a line that would take it past the limit first moves it aside to "<file>.1"
// (replacing the one moved before) and starts the file afresh, so one file name never holds
// more than twice the limit on disk.
//
// Any thread may log through one LogFile. Each line is written whole by a single append
// write, so lines of several threads (and of several processes sharing the file) never
// mix; they appear in the order in which the writers got the lock. A line that cannot be
// written (missing folder, read-only file, disk full) is dropped silently.

#include "foundation/base/DateTime.h"
#include "foundation/base/Log.h"
#include "foundation/text/String.h"

#include <mutex>

namespace velmio {

class LogFile : public Log {
public:
    LogFile(); // no base name: lines are accepted and nothing is written

    // base: a path such as "<folder>/Viewer.log"; empty or null writes nothing. With daily,
    // lines go to "<folder>/Viewer_YYMMDD.log" of the day they are written; otherwise to
    // base itself. Any thread.
    void setFileName(const char* base, bool daily);

    // The size limit of one file in bytes (DefaultSizeLimit unless set; 0: none). Any thread.
    void setSizeLimit(int64_t bytes);
    static constexpr int64_t DefaultSizeLimit = 8 * 1024 * 1024;

    void write(const String& line) override;

    // The current day's file name as last computed (copy for the caller). Any thread.
    String fileName() const;

private:
    void computeFileName(int64_t now); // under m_lock

    mutable std::mutex m_lock;
    String m_baseName;
    bool m_daily = true;
    String m_fileName;
    DateTime m_fileDay;
    int64_t m_sizeLimit = DefaultSizeLimit;
};

} // namespace velmio
