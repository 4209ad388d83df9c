#pragma once
// Hostile local peers for the server tests: connections to 127.0.0.1 that send a request one
// byte at a time and never finish it. Each sends the bytes of its text, then a filler byte,
// forever, one byte every period; a connection the server closes is counted and opened
// again at once, as a peer that wants to hold the server's slots would. Plain POSIX calls on
// their own thread, so the library under test is not its own judge.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace velmio::test {

class Tricklers {
public:
    Tricklers(int port, int count, std::string text, int periodMs = 100)
        : m_port(port), m_text(std::move(text)), m_periodMs(periodMs), m_slots(static_cast<size_t>(count)) {
        m_thread = std::thread([this] { loop(); });
    }
    ~Tricklers() {
        m_stop = true;
        m_thread.join();
        for (Slot& slot : m_slots)
            if (slot.fd >= 0)
                ::close(slot.fd);
    }
    Tricklers(const Tricklers&) = delete;
    Tricklers& operator=(const Tricklers&) = delete;

    // Connections the server closed so far.
    int closedByServer() const { return m_closed; }
    // Connections open now.
    int connected() const { return m_connected; }

private:
    struct Slot {
        int fd = -1;
        size_t sent = 0;
    };

    int connectOne() {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        timeval limit{0, 300 * 1000}; // a connect into a full backlog gives up and tries later
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(m_port));
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // True while the server keeps the connection; what it sends is read and dropped.
    static bool stillOpen(int fd) {
        char buffer[4096];
        for (;;) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n > 0)
                continue;
            if (n == 0)
                return false;
            return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        }
    }

    void loop() {
        while (!m_stop) {
            int connected = 0;
            for (Slot& slot : m_slots) {
                if (m_stop)
                    break;
                if (slot.fd >= 0 && !stillOpen(slot.fd)) {
                    ::close(slot.fd);
                    slot.fd = -1;
                    ++m_closed;
                }
                if (slot.fd < 0) {
                    slot.fd = connectOne();
                    slot.sent = 0;
                    if (slot.fd < 0)
                        continue;
                }
                char next = slot.sent < m_text.size() ? m_text[slot.sent] : 'a';
                if (::send(slot.fd, &next, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1)
                    ++slot.sent;
                ++connected;
            }
            m_connected = connected;
            for (int waited = 0; waited < m_periodMs && !m_stop; waited += 10)
                std::this_thread::sleep_for(std::chrono::milliseconds(10)); // the trickle's pace
        }
    }

    int m_port;
    std::string m_text;
    int m_periodMs;
    std::vector<Slot> m_slots;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_closed{0};
    std::atomic<int> m_connected{0};
    std::thread m_thread;
};

} // namespace velmio::test
