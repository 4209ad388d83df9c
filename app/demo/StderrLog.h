#pragma once
// StderrLog: a Log that writes each line to standard error (the demo programs' --verbose).

#include "foundation/base/Log.h"

#include <cstdio>

namespace velmio {

class StderrLog : public Log {
public:
    StderrLog() { setTimestamps(false); }
    void write(const String& line) override {
        std::fwrite(line.c_str(), 1, static_cast<size_t>(line.length()), stderr);
        std::fflush(stderr);
    }
};

} // namespace velmio
