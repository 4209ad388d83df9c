#pragma once
// A session log that keeps its lines for the test to read.

#include "foundation/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace velmio::test {

class RecordingLog : public Log {
public:
    RecordingLog() { setTimestamps(false); }
    void write(const String& line) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.emplace_back(line.c_str(), static_cast<size_t>(line.length()));
    }
    std::vector<std::string> lines() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    std::string text() const {
        std::string all;
        for (const std::string& line : lines())
            all += line;
        return all;
    }
    bool contains(const std::string& piece) const { return text().find(piece) != std::string::npos; }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

} // namespace velmio::test
