#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace velmio::bench {

namespace {

int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

ChildProcess::~ChildProcess() { finish(3000); }

bool ChildProcess::start(const std::string& program, const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env) {
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return false;
    }
    pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        for (const auto& [name, value] : env)
            ::setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        std::fprintf(stderr, "e2e_bench: cannot start %s: %s\n", program.c_str(), std::strerror(errno));
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    m_pid = pid;
    m_in = in[1];
    m_out = out[0];
    return true;
}

bool ChildProcess::running() {
    if (m_pid <= 0)
        return false;
    int status;
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        return false;
    }
    return true;
}

bool ChildProcess::readLine(std::string* line, int ms) {
    int64_t deadline = nowMs() + ms;
    for (;;) {
        size_t end = m_buffer.find('\n');
        if (end != std::string::npos) {
            *line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return true;
        }
        if (m_out < 0)
            return false;
        int64_t left = deadline - nowMs();
        if (left <= 0)
            return false;
        pollfd p{m_out, POLLIN, 0};
        int rc = ::poll(&p, 1, static_cast<int>(left));
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc <= 0)
            return false;
        char chunk[4096];
        ssize_t n = ::read(m_out, chunk, sizeof chunk);
        if (n <= 0) {
            ::close(m_out);
            m_out = -1;
            continue;
        }
        m_buffer.append(chunk, static_cast<size_t>(n));
    }
}

std::string ChildProcess::waitFor(const std::string& prefix, int ms) {
    int64_t deadline = nowMs() + ms;
    std::string line;
    for (;;) {
        int64_t left = deadline - nowMs();
        if (left <= 0 || !readLine(&line, static_cast<int>(left)))
            return std::string();
        if (line.compare(0, prefix.size(), prefix) == 0)
            return line;
        std::fprintf(stderr, "  | %s\n", line.c_str());
    }
}

void ChildProcess::writeLine(const std::string& line) {
    if (m_in < 0)
        return;
    std::string text = line + "\n";
    if (::write(m_in, text.data(), text.size()) < 0) {
        // The child is gone; finish() collects it.
    }
}

int ChildProcess::finish(int ms) {
    if (m_in >= 0) {
        ::close(m_in);
        m_in = -1;
    }
    int code = -1;
    if (m_pid > 0) {
        int64_t deadline = nowMs() + ms;
        int status = 0;
        pid_t done = 0;
        while ((done = ::waitpid(m_pid, &status, WNOHANG)) == 0 && nowMs() < deadline)
            ::usleep(20000);
        if (done == 0) {
            ::kill(m_pid, SIGTERM);
            ::usleep(300000);
            if (::waitpid(m_pid, &status, WNOHANG) == 0) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
            }
        }
        if (WIFEXITED(status))
            code = WEXITSTATUS(status);
        m_pid = -1;
    }
    if (m_out >= 0) {
        ::close(m_out);
        m_out = -1;
    }
    return code;
}

double ChildProcess::cpuSeconds() const { return cpuSecondsOf(m_pid); }

double ChildProcess::cpuSecondsOf(int pid) {
    if (pid <= 0)
        return 0;
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name is in parentheses and may hold blanks: fields count from the last ')'.
    size_t close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && (fields >> field); ++i) {
        if (i == 14)
            utime = std::strtoull(field.c_str(), nullptr, 10);
        if (i == 15)
            stime = std::strtoull(field.c_str(), nullptr, 10);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

} // namespace velmio::bench
