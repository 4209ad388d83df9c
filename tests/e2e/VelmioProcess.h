#pragma once
// The velmio program as a child process for end-to-end tests: a private home folder and
// runtime folder, the settings the test writes before the start, its standard error in a
// file, and its end awaited with a deadline. (A private X server: XvfbProcess.)

#include "XvfbProcess.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace velmio::test {

// Starts a program with the current environment changed by `changes` (an empty value
// removes the variable), standard output and error into the given file.
inline pid_t spawnWith(const std::vector<std::string>& args, const std::map<std::string, std::string>& changes,
                       const std::string& outputFile, std::vector<int> keepFds = {}) {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        size_t equals = entry.find('=');
        if (equals != std::string::npos)
            env[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    for (const auto& [name, value] : changes) {
        if (value.empty())
            env.erase(name);
        else
            env[name] = value;
    }
    std::vector<std::string> entries;
    for (const auto& [name, value] : env)
        entries.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : entries)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> argsCopy = args;
    std::vector<char*> argv;
    for (std::string& a : argsCopy)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    for (int fd : keepFds)
        posix_spawn_file_actions_adddup2(&actions, fd, fd);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits up to ms for the child; its exit status (-1 when it did not end, -2 when it was
// killed by a signal).
inline int waitExit(pid_t pid, int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int status = 0;
        pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
        if (std::chrono::steady_clock::now() > until)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

class VelmioProcess {
public:
    VelmioProcess() {
        QDir().mkpath(dataFolder());
        QDir().mkpath(runtimeFolder());
        ::chmod(runtimeFolder().toLocal8Bit().constData(), 0700);
    }
    ~VelmioProcess() {
        if (m_pid > 0 && m_status == -1 && waitForExit(0) == -1) {
            ::kill(m_pid, SIGKILL);
            waitForExit(10000);
        }
    }
    VelmioProcess(const VelmioProcess&) = delete;
    VelmioProcess& operator=(const VelmioProcess&) = delete;

    QString home() const { return m_home.path(); }
    QString dataFolder() const { return home() + "/.local/share/Velmio4/Viewer"; }
    QString runtimeFolder() const { return home() + "/run"; }
    QString socketPath() const { return runtimeFolder() + "/velmio/terminate"; }
    QString logFile() const { return home() + "/velmio.out"; }

    // config.ini before the start: top-level keys (AddressOfWebDb, ...).
    void writeConfig(const QString& text) { writeFile(dataFolder() + "/config.ini", text.toUtf8()); }
    void writeConnections(const QString& lines) { writeFile(dataFolder() + "/connections.ini", lines.toUtf8()); }

    // display empty: offscreen without any X display; otherwise xcb on that display.
    bool start(const std::vector<std::string>& arguments, const std::string& display = std::string()) {
        std::vector<std::string> args = {VELMIO_PROGRAM};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::map<std::string, std::string> env = {
            {"HOME", home().toStdString()},
            {"XDG_RUNTIME_DIR", runtimeFolder().toStdString()},
            {"XDG_DATA_HOME", ""},
            {"XDG_CONFIG_HOME", ""},
            {"XDG_CACHE_HOME", ""},
            {"http_proxy", ""},
            {"https_proxy", ""},
            {"all_proxy", ""},
            {"HTTP_PROXY", ""},
            {"HTTPS_PROXY", ""},
            {"ALL_PROXY", ""},
            {"QT_QPA_PLATFORM", display.empty() ? "offscreen" : "xcb"},
            {"DISPLAY", display},
            // No desktop session bus here: without this, libdbus (under Qt's X11
            // platform) tries to start one and leaks what it allocated for that.
            {"DBUS_SESSION_BUS_ADDRESS", "disabled:"},
        };
        m_pid = spawnWith(args, env, logFile().toStdString());
        return m_pid > 0;
    }

    // Waits until the terminate socket exists (the program is up and watching).
    bool waitUntilWatching(int ms = 20000) {
        auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            if (listening())
                return true;
            if (waitForExit(0) != -1)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    // Whether the program listens on its socket: the file appears when the socket is bound,
    // a moment before it listens, so the kernel's socket table is read for the listening flag.
    bool listening() const {
        QFile table(QStringLiteral("/proc/net/unix"));
        if (!table.open(QIODevice::ReadOnly))
            return false;
        const QByteArray path = socketPath().toLocal8Bit();
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() >= 8 && fields[7] == path && fields[3] == "00010000")
                return true;
        }
        return false;
    }

    bool connectToSocket() {
        int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QByteArray path = socketPath().toLocal8Bit();
        std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
        bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return connected;
    }

    void signal(int number) { ::kill(m_pid, number); }
    pid_t pid() const { return m_pid; }
    // The exit status within ms (-1: still running). The child is reaped once.
    int waitForExit(int ms) {
        if (m_status == -1)
            m_status = waitExit(m_pid, ms);
        return m_status;
    }
    std::string output() const {
        QFile file(logFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    }

private:
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QTemporaryDir m_home;
    pid_t m_pid = -1;
    int m_status = -1; // -1 while running
};

} // namespace velmio::test
