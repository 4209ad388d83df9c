#pragma once
// A byte-exact fake proxy for the proxy tests: listens on 127.0.0.1, and runs the test's
// script for every connection it accepts, each on its own thread, with plain POSIX calls (so
// the library under test is not its own judge). Scripts read exactly what the client must
// send and write what the proxy answers.

#include "tests/support/PosixListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace velmio::test {

class ProxyPeer {
public:
    explicit ProxyPeer(int fd) : m_fd(fd) {}

    // Up to n bytes as they come (waiting at most ms for each); shorter at the end of the
    // stream or on time-out.
    std::string read(size_t n, int ms = 3000) {
        std::string out;
        while (out.size() < n) {
            pollfd p{m_fd, POLLIN, 0};
            if (::poll(&p, 1, ms) <= 0)
                break;
            char buffer[65536];
            size_t want = n - out.size() < sizeof buffer ? n - out.size() : sizeof buffer;
            ssize_t got = ::recv(m_fd, buffer, want, 0);
            if (got <= 0)
                break;
            out.append(buffer, static_cast<size_t>(got));
        }
        return out;
    }
    // Bytes up to and including the first "\r\n\r\n" (or what came before the end).
    std::string readHead(int ms = 3000) {
        std::string out;
        while (out.find("\r\n\r\n") == std::string::npos) {
            std::string one = read(1, ms);
            if (one.empty())
                break;
            out += one;
        }
        return out;
    }
    void write(const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            ssize_t n = ::send(m_fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<size_t>(n);
        }
    }
    // True when the client closed its side within ms (nothing more arrives).
    bool closedByClient(int ms = 3000) {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0)
            return false;
        char c;
        return ::recv(m_fd, &c, 1, 0) <= 0;
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

class FakeProxy {
public:
    // index: 0 for the first connection accepted, and so on.
    using Script = std::function<void(ProxyPeer& peer, int index)>;

    explicit FakeProxy(Script script) : m_script(std::move(script)) {
        m_listener = openLoopbackListener(&m_port);
        m_acceptor = std::thread([this] { acceptLoop(); });
    }
    ~FakeProxy() {
        m_stop = true;
        m_acceptor.join();
        for (std::thread& t : m_workers)
            t.join();
        ::close(m_listener);
    }
    int port() const { return m_port; }
    int connections() const { return m_count; }
    // Words a script records for the test to check afterwards.
    void note(const std::string& text) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_notes.push_back(text);
    }
    std::vector<std::string> notes() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_notes;
    }

private:
    void acceptLoop() {
        while (!m_stop) {
            pollfd p{m_listener, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0)
                continue;
            int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0)
                continue;
            int index = m_count++;
            m_workers.emplace_back([this, fd, index] {
                ProxyPeer peer(fd);
                m_script(peer, index);
                ::close(fd);
            });
        }
    }

    Script m_script;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_count{0};
    std::thread m_acceptor;
    std::vector<std::thread> m_workers;
    std::mutex m_mutex;
    std::vector<std::string> m_notes;
};

inline std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

} // namespace velmio::test
