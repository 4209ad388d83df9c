#pragma once
// ChildProcess: a program the end-to-end benchmark starts, with its stdin and stdout on
// pipes, and the CPU time it has used so far. Closing stdin asks the benchmark's own roles
// (and the test service, started with --exit-on-stdin-eof) to end; the destructor waits a
// little and then kills what is left.
//
// One thread (the orchestrator's) uses an object.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace velmio::bench {

class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Starts program with args (args[0] is the program's name as it sees it) and extra
    // environment variables. stderr stays the benchmark's. False when it cannot start.
    bool start(const std::string& program, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& env = {});
    int pid() const { return m_pid; }
    bool running();

    // The next line of its stdout (without the newline) within ms; false at the time-out
    // or the end of its output.
    bool readLine(std::string* line, int ms);
    // Reads lines until one starts with prefix; that line, or "" at the time-out.
    std::string waitFor(const std::string& prefix, int ms);
    void writeLine(const std::string& line);
    // Closes its stdin; waits up to ms for it to end; then kills it. Its exit status, or -1.
    int finish(int ms);

    // User and system CPU seconds it has used so far (from /proc).
    double cpuSeconds() const;
    // The same for any process.
    static double cpuSecondsOf(int pid);

private:
    int m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_buffer;
};

} // namespace velmio::bench
