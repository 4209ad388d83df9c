#include "app/core/controller/StopperThread.h"

#include "foundation/base/Log.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace velmio {

namespace {

// The write end of the signal pipe of the StopperThread that installed the handlers.
std::atomic<int> g_signalWrite{-1};
struct sigaction g_oldTerm;
struct sigaction g_oldInt;

extern "C" void onTerminateSignal(int) {
    int saved = errno;
    int fd = g_signalWrite.load();
    if (fd >= 0) {
        char byte = 1;
        ssize_t ignored = ::write(fd, &byte, 1);
        (void)ignored;
    }
    errno = saved;
}

bool makePipe(int fds[2]) { return ::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0; }

void closeFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void drain(int fd) {
    char buffer[64];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
}

} // namespace

StopperThread::StopperThread(std::function<void()> onRequest, Log* log)
    : m_onRequest(std::move(onRequest)), m_log(log) {}

StopperThread::~StopperThread() {
    stop(true);
    restoreSignals();
    closeFd(m_listenFd);
    if (m_listening)
        ::unlink(QFile::encodeName(m_socketPath).constData());
    closeFd(m_lockFd);
    closeFd(m_signalPipe[0]);
    closeFd(m_signalPipe[1]);
    closeFd(m_wakePipe[0]);
    closeFd(m_wakePipe[1]);
}

QString StopperThread::defaultFolder() {
    QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/'))
        return QFile::decodeName(runtime) + QStringLiteral("/velmio");
    return QStringLiteral("/tmp/velmio-%1").arg(::getuid());
}

void StopperThread::log(const char* fmt, ...) {
    if (!m_log)
        return;
    va_list args;
    va_start(args, fmt);
    m_log->vlogPrefixed("StopperThread> ", fmt, args);
    va_end(args);
}

bool StopperThread::prepareFolder(const QString& folder) {
    QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        log("cannot make the runtime folder (%s)", std::strerror(errno));
        return false;
    }
    struct stat info;
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        log("the runtime folder is not this user's own folder; the terminate socket is not opened");
        return false;
    }
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0) {
        log("the runtime folder is open to others and cannot be closed; the terminate socket is not opened");
        return false;
    }
    return true;
}

void StopperThread::openSocket() {
    QString folder = m_folder.isEmpty() ? defaultFolder() : m_folder;
    if (!prepareFolder(folder))
        return;
    QByteArray lockPath = QFile::encodeName(folder + QStringLiteral("/terminate.lock"));
    m_lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockFd < 0 || ::flock(m_lockFd, LOCK_EX | LOCK_NB) != 0) {
        log("another instance owns the terminate socket; only signals end this one");
        closeFd(m_lockFd);
        return;
    }
    m_socketPath = folder + QStringLiteral("/terminate");
    QByteArray socketPath = QFile::encodeName(m_socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.size() >= static_cast<int>(sizeof address.sun_path)) {
        log("the terminate socket's path is too long");
        return;
    }
    std::memcpy(address.sun_path, socketPath.constData(), static_cast<size_t>(socketPath.size()));
    ::unlink(socketPath.constData()); // a socket left by an instance that ended without tidying up
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    mode_t old = ::umask(0177);
    bool bound = m_listenFd >= 0 && ::bind(m_listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::umask(old);
    if (!bound || ::listen(m_listenFd, 8) != 0) {
        log("cannot open the terminate socket (%s)", std::strerror(errno));
        closeFd(m_listenFd);
        return;
    }
    m_listening = true;
    log("terminate socket ready");
}

void StopperThread::installSignals() {
    int expected = -1;
    if (!g_signalWrite.compare_exchange_strong(expected, m_signalPipe[1])) {
        log("another watcher handles the signals");
        return;
    }
    struct sigaction action {};
    action.sa_handler = onTerminateSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &g_oldTerm);
    ::sigaction(SIGINT, &action, &g_oldInt);
    m_signalsInstalled = true;
}

void StopperThread::restoreSignals() {
    if (!m_signalsInstalled)
        return;
    ::sigaction(SIGTERM, &g_oldTerm, nullptr);
    ::sigaction(SIGINT, &g_oldInt, nullptr);
    g_signalWrite.store(-1);
    m_signalsInstalled = false;
}

void StopperThread::createEvent() {
    m_posted.store(false);
    if (m_wakePipe[0] < 0 && !makePipe(m_wakePipe))
        log("cannot make the wake-up pipe");
    if (m_signalPipe[0] < 0) {
        if (makePipe(m_signalPipe))
            installSignals();
        else
            log("cannot make the signal pipe; signals end the program without the ordered shut-down");
    }
    if (m_listenFd < 0 && m_lockFd < 0)
        openSocket();
}

void StopperThread::setState(int state) {
    m_state.store(state);
    if (m_wakePipe[1] >= 0) {
        char byte = 1;
        ssize_t ignored = ::write(m_wakePipe[1], &byte, 1);
        (void)ignored;
    }
}

void StopperThread::stop(bool wait) {
    setState(Stop);
    if (wait && isRunning() && QThread::currentThread() != this) {
        while (!QThread::wait(20)) {
        }
    }
    // Also when another thread waited for the end already (the exit thread does).
    if (wait)
        (void)m_runEnded.load(std::memory_order_acquire);
}

void StopperThread::report() {
    bool expected = false;
    if (m_posted.compare_exchange_strong(expected, true)) {
        log("terminate request");
        if (m_onRequest)
            m_onRequest();
    }
}

void StopperThread::acceptOne() {
    int peer = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (peer < 0)
        return;
    ucred credentials{};
    socklen_t length = sizeof credentials;
    bool sameUser = ::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 &&
                    credentials.uid == ::getuid();
    ::close(peer);
    if (sameUser)
        report();
    else
        log("a terminate request from another user was ignored");
}

void StopperThread::run() {
    while (m_state.load() != Stop) {
        if (m_state.load() == Idle) {
            pollfd wake{m_wakePipe[0], POLLIN, 0};
            if (m_wakePipe[0] >= 0 && ::poll(&wake, 1, 20) > 0)
                drain(m_wakePipe[0]);
            else if (m_wakePipe[0] < 0)
                QThread::msleep(20);
            continue;
        }
        pollfd fds[3] = {{m_wakePipe[0], POLLIN, 0}, {m_signalPipe[0], POLLIN, 0}, {m_listenFd, POLLIN, 0}};
        int ready = ::poll(fds, 3, 300);
        if (ready <= 0)
            continue;
        if (fds[0].revents & POLLIN)
            drain(m_wakePipe[0]);
        if (fds[1].revents & POLLIN) {
            drain(m_signalPipe[0]);
            report();
        }
        if (fds[2].revents & POLLIN)
            acceptOne();
    }
    m_runEnded.store(true, std::memory_order_release);
}

} // namespace velmio
