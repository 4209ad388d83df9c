#pragma once
// ProgramProcess: one run of a program under test (velmio or velmio-scripted) as a child
// process with its own environment: commands go to its standard input, every line of its
// standard output is kept (a reader thread collects them) so that a test can wait for a
// line and check the order of lines; standard error goes to a file. The destructor kills
// what still runs.

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace velmio::test {

class ProgramProcess {
public:
    // env: NAME=VALUE entries that replace or add to this process's environment.
    ProgramProcess(const std::string& path, const std::vector<std::string>& args, const std::vector<std::string>& env,
                   const std::string& stderrFile) {
        // A command written after the program ended must not end the test.
        ::signal(SIGPIPE, SIG_IGN);
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<std::string> argStrings = {path};
        argStrings.insert(argStrings.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : argStrings)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envStrings = mergedEnvironment(env);
        std::vector<char*> envp;
        for (std::string& e : envStrings)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        if (posix_spawn(&m_pid, path.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(in[0]);
        ::close(out[1]);
        m_in = in[1];
        m_out = out[0];
        m_reader = std::thread([this] { readLines(); });
    }
    ~ProgramProcess() {
        if (m_in >= 0)
            ::close(m_in);
        if (m_pid > 0 && !m_exited) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        if (m_reader.joinable())
            m_reader.join();
        if (m_out >= 0)
            ::close(m_out);
    }
    ProgramProcess(const ProgramProcess&) = delete;
    ProgramProcess& operator=(const ProgramProcess&) = delete;

    bool isStarted() const { return m_pid > 0; }
    pid_t pid() const { return m_pid; }

    void send(const std::string& line) {
        std::string text = line + "\n";
        if (m_in >= 0 && ::write(m_in, text.data(), text.size()) < 0)
            return;
    }

    std::vector<std::string> lines() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }

    // The index of the first line at or after `from` that matches, waiting up to ms for it;
    // -1 when none came.
    int waitFor(const std::function<bool(const std::string&)>& match, int ms, int from = 0) {
        std::unique_lock<std::mutex> lock(m_mutex);
        int found = -1;
        m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] {
            for (size_t i = static_cast<size_t>(from); i < m_lines.size(); ++i)
                if (match(m_lines[i])) {
                    found = static_cast<int>(i);
                    return true;
                }
            return m_closed;
        });
        if (found < 0)
            for (size_t i = static_cast<size_t>(from); i < m_lines.size(); ++i)
                if (match(m_lines[i]))
                    return static_cast<int>(i);
        return found;
    }
    // A line that begins with prefix.
    int waitForPrefix(const std::string& prefix, int ms, int from = 0) {
        return waitFor([&](const std::string& line) { return line.rfind(prefix, 0) == 0; }, ms, from);
    }
    // The index of the first line that begins with prefix, or -1 (no wait).
    int indexOf(const std::string& prefix, int from = 0) { return waitForPrefix(prefix, 0, from); }

    // Waits up to ms for the process to end; its exit status (-1: still running or killed
    // by a signal).
    int waitExit(int ms) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (m_pid > 0 && !m_exited) {
            int status = 0;
            if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
                m_exited = true;
                m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
                break;
            }
            if (std::chrono::steady_clock::now() > until)
                return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return m_status;
    }
    // Waits for the process to end, however long that takes: how long a sanitizer program
    // needs to end (its leak check among it) is the machine's load, not the program's
    // fault. One that never ends is stopped by the test's own time limit.
    int waitEnd() {
        while (m_pid > 0 && !m_exited) {
            int status = 0;
            pid_t done = ::waitpid(m_pid, &status, 0);
            if (done < 0 && errno == EINTR)
                continue;
            m_exited = true;
            m_status = done == m_pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return m_status;
    }
    void signal(int number) {
        if (m_pid > 0 && !m_exited)
            ::kill(m_pid, number);
    }

private:
    static std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides) {
        std::vector<std::string> result = overrides;
        for (char** entry = environ; *entry; ++entry) {
            std::string text = *entry;
            std::string name = text.substr(0, text.find('='));
            bool replaced = false;
            for (const std::string& o : overrides)
                if (o.substr(0, o.find('=')) == name)
                    replaced = true;
            if (!replaced)
                result.push_back(text);
        }
        return result;
    }

    void readLines() {
        std::string buffer;
        char chunk[4096];
        for (;;) {
            ssize_t n = ::read(m_out, chunk, sizeof chunk);
            if (n <= 0)
                break;
            buffer.append(chunk, static_cast<size_t>(n));
            std::lock_guard<std::mutex> lock(m_mutex);
            for (size_t end = buffer.find('\n'); end != std::string::npos; end = buffer.find('\n')) {
                m_lines.push_back(buffer.substr(0, end));
                buffer.erase(0, end + 1);
            }
            m_changed.notify_all();
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        m_changed.notify_all();
    }

    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    bool m_exited = false;
    int m_status = -1;
    std::thread m_reader;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_lines;
    bool m_closed = false;
};

} // namespace velmio::test
