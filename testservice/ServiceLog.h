#pragma once
// ServiceLog: the test service's log sink: finished lines to stderr or appended to a file.
// Lines carry no keys and no passwords (the service never formats them into a line). Any
// thread may write.

#include "foundation/base/Log.h"
#include "foundation/text/String.h"

#include <cstdio>
#include <mutex>

namespace velmio {

class ServiceLog : public Log {
public:
    // path empty: stderr. A new file is made readable and writable by its owner only. A file
    // that cannot be opened falls back to stderr.
    explicit ServiceLog(const String& path);
    ~ServiceLog() override;

    void write(const String& line) override;

private:
    std::mutex m_lock;
    FILE* m_file = nullptr;
    bool m_own = false;
};

} // namespace velmio
