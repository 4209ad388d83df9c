#pragma once
// Starting and stopping the real proxies of the proxy tests: a free loopback port, a check
// that it accepts connections, and a child process that is stopped by the destructor.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace velmio::test {

// The full path of an installed program, or "" when it is missing.
inline std::string findProgram(const std::string& name) {
    std::vector<std::string> folders = {"/usr/sbin", "/usr/bin", "/usr/local/sbin", "/usr/local/bin"};
    if (const char* path = std::getenv("PATH")) {
        std::stringstream in(path);
        for (std::string folder; std::getline(in, folder, ':');)
            folders.push_back(folder);
    }
    for (const std::string& folder : folders) {
        std::string candidate = folder + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

// A port on 127.0.0.1 that nobody listens on right now, taken below the range the system
// hands out for port 0: the test servers that run at the same time bind port 0, so none of
// them can take this port before the proxy binds it. 0 when none was found.
inline int freeLoopbackPort() {
    int low = 32768;
    if (FILE* range = std::fopen("/proc/sys/net/ipv4/ip_local_port_range", "r")) {
        if (std::fscanf(range, "%d", &low) != 1)
            low = 32768;
        std::fclose(range);
    }
    const int first = low > 11024 ? low - 10000 : 1024;
    std::mt19937 random(std::random_device{}());
    for (int attempt = 0; attempt < 500 && first < low; ++attempt) {
        int port = first + static_cast<int>(random() % static_cast<unsigned>(low - first));
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        bool free = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        if (free)
            return port;
    }
    return 0;
}

// True when something accepts connections on 127.0.0.1:port.
inline bool acceptsConnections(int port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

// A child process whose output goes to a file; stopped (SIGTERM, then SIGKILL) by stop()
// or the destructor.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::string& outputFile) {
        m_pid = ::fork();
        if (m_pid > 0)
            ::setpgid(m_pid, m_pid); // also here, so that stop() never races the child
        if (m_pid == 0) {
            ::setpgid(0, 0); // a group of its own, so that its helpers stop with it
            int out = ::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, 1);
            ::dup2(out, 2);
            int in = ::open("/dev/null", O_RDONLY);
            ::dup2(in, 0);
            std::vector<char*> args;
            for (const std::string& a : argv)
                args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
    }
    ~ChildProcess() { stop(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool running() {
        if (m_pid <= 0)
            return false;
        int status;
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return false;
        }
        return true;
    }
    void stop() {
        const pid_t pid = m_pid;
        if (pid <= 0)
            return;
        m_pid = -1;
        // The child leads its own process group (made in the constructor): its helpers
        // are in it too.
        ::kill(-pid, SIGTERM);
        for (int i = 0; i < 300; ++i) {
            int status;
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                ::kill(-pid, SIGKILL); // helpers that outlived it
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::kill(-pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

private:
    pid_t m_pid = -1;
};

} // namespace velmio::test
