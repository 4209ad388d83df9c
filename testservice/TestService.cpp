#include "testservice/TestService.h"

#include "foundation/base/Clock.h"
#include "foundation/http/HttpResponse.h"
#include "foundation/net/Socket.h"
#include "foundation/net/SocketAddress.h"
#include "testservice/FileService.h"
#include "testservice/HttpConnection.h"
#include "testservice/QueryString.h"
#include "testservice/ServiceLog.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace velmio {

namespace {

constexpr int MaxAcceptsPerPass = 64;
constexpr int MaxHttpConnections = 1024;
constexpr int MaxCommandLine = 4096;

void writeAll(int fd, const String& text) {
    const char* p = text.c_str();
    int left = text.length();
    while (left > 0) {
        ssize_t n = ::write(fd, p, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        p += n;
        left -= static_cast<int>(n);
    }
}

} // namespace

TestService::TestService(const TestServiceOptions& options)
    : m_options(options), m_web(options, m_sessions), m_relay(options, m_sessions),
      m_files(std::make_unique<FileService>(options.filesFolder)),
      m_commands(m_relay, m_web, [this] { m_stopRequested.store(true); }) {
    if (options.verbose || !options.logFile.isEmpty()) {
        m_log = std::make_unique<ServiceLog>(options.logFile);
        m_web.setLog(m_log.get());
        m_relay.setLog(m_log.get());
        m_files->setLog(m_log.get());
    }
    m_web.setClearHandler([this](int sessionId) { m_relay.clearSession(sessionId); });
}

TestService::~TestService() {
    m_http.clear();
    m_relay.connections().clear();
    if (m_webListener >= 0)
        closeSocket(m_webListener);
    if (m_relayListener >= 0)
        closeSocket(m_relayListener);
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

int TestService::listen(int port) {
    int handle = createSocket(true);
    int on = 1;
    ::setsockopt(handle, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    try {
        SocketAddress address;
        address.set("127.0.0.1", port);
        bindSocket(handle, address);
        listenSocket(handle, 128);
    } catch (...) {
        closeSocket(handle);
        throw;
    }
    return handle;
}

void TestService::bind() {
    if (m_wakeFd < 0) {
        m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (m_wakeFd < 0)
            throw SocketException(errno);
    }
    m_webListener = listen(m_options.webPort);
    m_relayListener = listen(m_options.relayPort);
    m_webPort = getLocalAddress(m_webListener).port();
    m_relayPort = getLocalAddress(m_relayListener).port();
    m_web.setRelay(m_options.relayHost, m_relayPort);
}

String TestService::portsLine() const { return String::formatted("web=%d relay=%d", m_webPort, m_relayPort); }

void TestService::wake() {
    uint64_t one = 1;
    if (m_wakeFd >= 0)
        (void)!::write(m_wakeFd, &one, sizeof one);
}

void TestService::stop() {
    m_stopRequested.store(true);
    wake();
}

String TestService::command(const String& line) {
    if (m_running.load() && std::this_thread::get_id() == m_loopThread.load())
        return m_commands.run(line, currentTimeMillis());
    Pending pending;
    pending.line = line;
    std::unique_lock<std::mutex> guard(m_commandLock);
    if (m_finished.load())
        return "error: not running\n";
    m_pending.push_back(&pending);
    guard.unlock();
    wake();
    guard.lock();
    bool answered = m_commandDone.wait_for(guard, std::chrono::milliseconds(CommandWaitMs),
                                           [&] { return pending.done; });
    if (!answered) {
        for (auto it = m_pending.begin(); it != m_pending.end(); ++it)
            if (*it == &pending) {
                m_pending.erase(it);
                break;
            }
        return "error: no answer\n";
    }
    return pending.answer;
}

void TestService::runPendingCommands(int64_t now) {
    std::unique_lock<std::mutex> guard(m_commandLock);
    while (!m_pending.empty()) {
        Pending* pending = m_pending.front();
        m_pending.pop_front();
        guard.unlock();
        String answer = m_commands.run(pending->line, now);
        guard.lock();
        pending->answer = answer;
        pending->done = true;
    }
    guard.unlock();
    m_commandDone.notify_all();
}

void TestService::acceptAll(int listener, bool relay, int64_t now) {
    for (int i = 0; i < MaxAcceptsPerPass; ++i) {
        int handle;
        try {
            handle = acceptWithTimeout(listener, nullptr, 0);
        } catch (const SocketException&) {
            return; // out of descriptors or the like: try again next pass
        }
        if (handle < 0)
            return;
        if (relay) {
            m_relay.adopt(handle, now);
        } else if (static_cast<int>(m_http.size()) >= MaxHttpConnections) {
            closeSocket(handle);
        } else {
            m_http.push_back(
                std::make_unique<HttpConnection>(handle, now, WebService::MaxBodyBytes, m_options.requestTimeoutMs));
        }
    }
}

void TestService::answerHttp(HttpConnection& connection, int64_t now) {
    HttpRequest& request = connection.request();
    String path, query;
    QueryString::split(request.path, path, query);
    HttpResponse response;
    response.version = "HTTP/1.1";
    if (path == AdminPath) {
        String answer = m_commands.run(QueryString::value(query, "cmd"), now);
        response.statusCode = 200;
        response.reason = "OK";
        response.headers.set("Content-Type", "text/plain");
        response.setBody(answer.c_str(), answer.length());
    } else if (path == WebService::Path) {
        if (m_web.isSilent()) {
            connection.silenced = true; // read, never answered
            m_web.countSilenced();
            return;
        }
        m_web.handle(request, response, now);
    } else if (m_files->isEnabled()) {
        m_files->answer(connection, path, query);
        return;
    } else {
        response.statusCode = 404;
        response.reason = "Not Found";
        response.headers.set("Content-Type", "text/plain");
        response.setBody("Not Found\r\n", 11);
    }
    bool keep = connection.keepAlive();
    response.headers.set("Connection", keep ? "keep-alive" : "close");
    Array<char> bytes;
    try {
        response.serialize(&bytes);
    } catch (const Exception&) {
        connection.answerError(500, "Internal Server Error");
        return;
    }
    connection.output().push(std::move(bytes));
    if (!keep)
        connection.closing = true;
    connection.next();
}

void TestService::serveHttp(HttpConnection& connection, bool readSocket, int64_t now) {
    HttpConnection::Result result = readSocket ? connection.receive(now) : connection.parse(now);
    for (;;) {
        if (result == HttpConnection::Closed) {
            connection.dead = true;
            return;
        }
        if (result != HttpConnection::Complete)
            return;
        answerHttp(connection, now);
        // Requests that came in the same write are answered now, as far as the client reads.
        if (connection.closing || connection.silenced || !connection.wantsInput() || !connection.hasUnparsedInput())
            return;
        result = connection.parse(now);
    }
}

void TestService::sweepHttp(int64_t now) {
    for (auto& connection : m_http) {
        if (connection->dead)
            continue;
        bool waiting = !connection->silenced && !connection->closing;
        if (!connection->flush()) {
            connection->dead = true;
        } else if (connection->closing && connection->output().isEmpty()) {
            connection->dead = true;
        } else if (waiting && connection->requestExpired(now)) {
            connection->answerError(408, "Request Timeout");
            if (m_log)
                m_log->log("WEB: a request did not arrive whole in time; connection closed");
        } else if (!connection->silenced && now >= connection->idleDeadline) {
            connection->dead = true;
        } else if (waiting && connection->wantsInput() && connection->hasUnparsedInput()) {
            serveHttp(*connection, false, now); // the client read its answers: the next request
        }
    }
    std::erase_if(m_http, [](const std::unique_ptr<HttpConnection>& c) { return c->dead; });
}

void TestService::readCommandInput(int64_t now) {
    char buffer[4096];
    ssize_t n = ::read(m_inputFd, buffer, sizeof buffer);
    if (n < 0) {
        if (errno == EAGAIN || errno == EINTR)
            return;
        n = 0;
    }
    if (n == 0) {
        m_inputFd = -1; // the input ended
        if (m_options.exitOnStdinEof)
            m_stopRequested.store(true);
        return;
    }
    for (ssize_t i = 0; i < n; ++i) {
        char c = buffer[i];
        if (c != '\n') {
            if (m_inputLine.length() < MaxCommandLine)
                m_inputLine.append(c);
            continue;
        }
        String answer = m_commands.run(m_inputLine, now);
        m_inputLine = String();
        if (m_answerFd >= 0)
            writeAll(m_answerFd, answer);
    }
}

void TestService::run() {
    m_loopThread.store(std::this_thread::get_id());
    m_running.store(true);
    std::vector<pollfd> fds;
    std::vector<HttpConnection*> httpPolled;
    std::vector<RelayConnection*> relayPolled;
    while (!m_stopRequested.load()) {
        fds.clear();
        httpPolled.clear();
        relayPolled.clear();
        fds.push_back({m_wakeFd, POLLIN, 0});
        fds.push_back({m_webListener, POLLIN, 0});
        fds.push_back({m_relayListener, POLLIN, 0});
        fds.push_back({m_inputFd, static_cast<short>(m_inputFd >= 0 ? POLLIN : 0), 0});
        fds.push_back({m_stopFd, static_cast<short>(m_stopFd >= 0 ? POLLIN : 0), 0});
        for (auto& connection : m_http) {
            short events = connection->wantsInput() ? POLLIN : 0;
            if (!connection->output().isEmpty())
                events |= POLLOUT;
            fds.push_back({connection->handle(), events, 0});
            httpPolled.push_back(connection.get());
        }
        // Packets left in a connection's buffer for a later pass are handled without waiting.
        int wait = PollMs;
        const int64_t before = currentTimeMillis();
        for (auto& connection : m_relay.connections()) {
            if (connection->state == RelayConnection::Dead)
                continue;
            short events = m_relay.wantsInput(*connection, before) ? POLLIN : 0;
            if (connection->hasOutput())
                events |= POLLOUT;
            if (m_relay.hasPendingWork(*connection, before))
                wait = 0;
            fds.push_back({connection->handle(), events, 0});
            relayPolled.push_back(connection.get());
        }
        int ready = ::poll(fds.data(), fds.size(), wait);
        int64_t now = currentTimeMillis();
        if (ready < 0 && errno != EINTR)
            break;

        if (fds[0].revents) {
            uint64_t count;
            (void)!::read(m_wakeFd, &count, sizeof count);
        }
        runPendingCommands(now);
        if (fds[1].revents & POLLIN)
            acceptAll(m_webListener, false, now);
        if (fds[2].revents & POLLIN)
            acceptAll(m_relayListener, true, now);
        if (m_inputFd >= 0 && fds[3].revents)
            readCommandInput(now);
        if (m_stopFd >= 0 && fds[4].revents) {
            char drained[256];
            (void)!::read(m_stopFd, drained, sizeof drained);
            m_stopRequested.store(true);
            break;
        }

        size_t index = 5;
        for (HttpConnection* connection : httpPolled) {
            short revents = fds[index++].revents;
            if (revents & (POLLIN | POLLHUP | POLLERR))
                serveHttp(*connection, true, now);
        }
        for (RelayConnection* connection : relayPolled) {
            short revents = fds[index++].revents;
            if (revents & (POLLIN | POLLHUP | POLLERR))
                m_relay.onReadable(*connection, now);
            else if (m_relay.hasPendingWork(*connection, now))
                m_relay.onPending(*connection, now);
        }
        // Whatever this pass queued goes out now, as far as the sockets take it.
        for (auto& connection : m_relay.connections())
            if (connection->hasOutput() || connection->state == RelayConnection::Closing)
                m_relay.onWritable(*connection, now);
        sweepHttp(now);
        m_relay.tick(now);
    }
    {
        std::lock_guard<std::mutex> guard(m_commandLock);
        m_finished.store(true);
        m_running.store(false);
        for (Pending* pending : m_pending) {
            pending->answer = "error: not running\n";
            pending->done = true;
        }
        m_pending.clear();
    }
    m_commandDone.notify_all();
}

} // namespace velmio
