#pragma once
// A small HTTP server for the client tests, on 127.0.0.1 with a port chosen by the system.
// One thread serves every connection; it records each request and answers with what the
// test's script returns. Plain POSIX calls, so the library under test is not its own judge.

#include "tests/support/PosixListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmio::test {

struct ServedRequest {
    std::string head; // request line and headers, without the blank line
    std::string body;
    int connection = 0; // 1 for the first connection accepted, and so on

    std::string requestLine() const { return head.substr(0, head.find("\r\n")); }
    // Value of the first header of that name (any case); "<none>" when missing.
    std::string header(const std::string& name) const {
        size_t pos = head.find("\r\n");
        while (pos != std::string::npos && pos + 2 < head.size()) {
            size_t start = pos + 2;
            size_t end = head.find("\r\n", start);
            std::string line = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
            size_t colon = line.find(':');
            if (colon != std::string::npos && strcasecmp(line.substr(0, colon).c_str(), name.c_str()) == 0) {
                size_t v = line.find_first_not_of(' ', colon + 1);
                return v == std::string::npos ? std::string() : line.substr(v);
            }
            pos = end;
        }
        return "<none>";
    }
};

struct ScriptedReply {
    std::string bytes;
    bool close = false; // close the connection after writing
    int dripMs = 0;     // write one byte, then wait this long, and so on
};

class ScriptedHttpServer {
public:
    using Script = std::function<ScriptedReply(const ServedRequest& request, int index)>;

    explicit ScriptedHttpServer(Script script) : m_script(std::move(script)) {
        m_listener = openLoopbackListener(&m_port);
        m_thread = std::thread([this] { loop(); });
    }

    ~ScriptedHttpServer() {
        m_stop = true;
        m_thread.join();
        ::close(m_listener);
    }

    int port() const { return m_port; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }
    int connections() const { return m_connections; }
    int closedByServer() const { return m_closedByServer; }
    std::vector<ServedRequest> requests() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_requests;
    }

private:
    struct Connection {
        int fd;
        int id;
        std::string in;
    };

    // A whole request at the start of in: moves it out and returns true.
    static bool takeRequest(std::string& in, ServedRequest& out) {
        size_t end = in.find("\r\n\r\n");
        if (end == std::string::npos)
            return false;
        out.head = in.substr(0, end);
        size_t length = 0;
        std::string cl = out.header("Content-Length");
        if (cl != "<none>")
            length = std::stoul(cl);
        if (in.size() < end + 4 + length)
            return false;
        out.body = in.substr(end + 4, length);
        in.erase(0, end + 4 + length);
        return true;
    }

    void write(int fd, const ScriptedReply& reply) {
        if (reply.dripMs <= 0) {
            size_t sent = 0;
            while (sent < reply.bytes.size() && !m_stop) {
                ssize_t n = ::send(fd, reply.bytes.data() + sent, reply.bytes.size() - sent, MSG_NOSIGNAL);
                if (n <= 0)
                    return;
                sent += static_cast<size_t>(n);
            }
            return;
        }
        for (char c : reply.bytes) {
            if (::send(fd, &c, 1, MSG_NOSIGNAL) != 1)
                return;
            for (int waited = 0; waited < reply.dripMs && !m_stop; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10)); // the drip's pace
            if (m_stop)
                return;
        }
    }

    void loop() {
        std::vector<Connection> open;
        while (!m_stop) {
            std::vector<pollfd> fds;
            fds.push_back({m_listener, POLLIN, 0});
            for (const Connection& c : open)
                fds.push_back({c.fd, POLLIN, 0});
            if (::poll(fds.data(), fds.size(), 10) <= 0)
                continue;
            if (fds[0].revents & POLLIN) {
                int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0) {
                    timeval limit{2, 0};
                    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
                    open.push_back({fd, ++m_connections, {}});
                }
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!fds[i].revents)
                    continue;
                Connection& c = open[i - 1];
                char buffer[65536];
                ssize_t n = ::recv(c.fd, buffer, sizeof buffer, 0);
                if (n <= 0) {
                    ::close(c.fd);
                    c.fd = -1;
                    continue;
                }
                c.in.append(buffer, static_cast<size_t>(n));
                ServedRequest request;
                while (c.fd >= 0 && takeRequest(c.in, request)) {
                    request.connection = c.id;
                    int index;
                    {
                        std::lock_guard<std::mutex> lock(m_mutex);
                        index = static_cast<int>(m_requests.size());
                        m_requests.push_back(request);
                    }
                    ScriptedReply reply = m_script(request, index);
                    write(c.fd, reply);
                    if (reply.close) {
                        ::close(c.fd);
                        c.fd = -1;
                        ++m_closedByServer;
                    }
                }
            }
            std::vector<Connection> still;
            for (Connection& c : open)
                if (c.fd >= 0)
                    still.push_back(std::move(c));
            open.swap(still);
        }
        for (Connection& c : open)
            ::close(c.fd);
    }

    Script m_script;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_connections{0};
    std::atomic<int> m_closedByServer{0};
    mutable std::mutex m_mutex;
    std::vector<ServedRequest> m_requests;
    std::thread m_thread;
};

// "HTTP/1.1 <status>" with the given headers and a Content-Length for body.
inline std::string httpReply(const std::string& status, const std::string& headers, const std::string& body) {
    return "HTTP/1.1 " + status + "\r\n" + headers + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
           body;
}

} // namespace velmio::test
