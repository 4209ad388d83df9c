#pragma once
// XServerProcess: a private X server for one test, started with -displayfd (so no display
// number is guessed) and stopped by the destructor. XvfbProcess (tests/e2e) and XvncProcess
// start their servers through it.
//
// The test's thread; nothing is thrown: isUp() tells whether the server came up.

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace velmio::test {

class XServerProcess {
public:
    // program (looked up in PATH) with its arguments; "-displayfd 3" is added in front of
    // them. The server's own output goes to /dev/null.
    XServerProcess(const std::string& program, std::vector<std::string> arguments) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0)
            return;
        // Only the server gets the write end (as its descriptor 3): no program another
        // thread starts meanwhile holds it, so the pipe ends when the server does.
        int writeEnd = ::fcntl(fds[1], F_DUPFD_CLOEXEC, 10);
        ::close(fds[1]);
        std::vector<std::string> args = {program, "-displayfd", "3"};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, writeEnd, 3);
        if (posix_spawnp(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(writeEnd);
        // Until the server writes its display number, or the pipe ends because the server
        // did: a server that starts slowly on a busy machine is waited for, never timed out.
        std::string number;
        while (m_pid > 0) {
            char c;
            ssize_t n = ::read(fds[0], &c, 1);
            if (n < 0 && errno == EINTR)
                continue;
            if (n != 1 || c == '\n')
                break;
            number += c;
        }
        ::close(fds[0]);
        if (!number.empty())
            m_name = ":" + number;
    }
    // Asks the server to end; one that has not ended within 5 s is killed.
    ~XServerProcess() {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGTERM);
        for (int waited = 0; waited < 5000; waited += 10) {
            if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid)
                return;
            ::usleep(10000);
        }
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    XServerProcess(const XServerProcess&) = delete;
    XServerProcess& operator=(const XServerProcess&) = delete;

    bool isUp() const { return !m_name.empty(); }
    const std::string& name() const { return m_name; }

private:
    pid_t m_pid = -1;
    std::string m_name;
};

} // namespace velmio::test
