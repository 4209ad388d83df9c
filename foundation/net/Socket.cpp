#include "foundation/net/Socket.h"

#include "foundation/base/Clock.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmio {

namespace {

// Longest single wait of a connect: the pending error is re-read at least this often.
constexpr int kConnectSliceMs = 100;

// Milliseconds left until deadline (never negative); deadline < 0 means no limit (-1).
int remainingUntil(int64_t deadline) {
    if (deadline < 0)
        return -1;
    int64_t left = deadline - currentTimeMillis();
    if (left <= 0)
        return 0;
    return left > INT32_MAX ? INT32_MAX : static_cast<int>(left);
}

int64_t deadlineFor(int ms) { return ms < 0 ? -1 : currentTimeMillis() + ms; }

// Polls one descriptor for events within ms (negative: no limit). Returns the events seen,
// 0 when the time passed. Interrupted waits resume with the time that is left.
short pollOne(int handle, short events, int ms) {
    if (handle < 0)
        throw SocketException(EBADF); // poll() would skip it and just wait
    int64_t deadline = deadlineFor(ms);
    for (;;) {
        pollfd entry{};
        entry.fd = handle;
        entry.events = events;
        int wait = remainingUntil(deadline);
        int rc = ::poll(&entry, 1, wait);
        if (rc > 0) {
            if (entry.revents & POLLNVAL)
                throw SocketException(EBADF);
            return entry.revents;
        }
        if (rc == 0)
            return 0;
        if (errno != EINTR)
            throw SocketException(errno);
        if (deadline >= 0 && remainingUntil(deadline) == 0)
            return 0;
    }
}

[[noreturn]] void throwConnectError(int code) {
    switch (code) {
    case EADDRINUSE:
        throw BindException(code);
    case EADDRNOTAVAIL:
    case ECONNREFUSED:
        throw ConnectException(code);
    case ETIMEDOUT:
    case EHOSTUNREACH:
    case ENETUNREACH:
        throw NoRouteToHostException(code);
    default:
        throw SocketException(code);
    }
}

[[noreturn]] void throwSendError(int code) {
    if (code == ETIMEDOUT || code == EHOSTUNREACH || code == ENETUNREACH)
        throw NoRouteToHostException(code);
    throw SocketException(code);
}

// One send of up to length bytes: the count sent, 0 when the socket takes nothing now.
int sendSome(int handle, const char* data, int length) {
    ssize_t n = ::send(handle, data, static_cast<size_t>(length), MSG_NOSIGNAL);
    if (n >= 0)
        return static_cast<int>(n);
    int code = errno;
    if (code == EAGAIN || code == EWOULDBLOCK || code == EINTR)
        return 0;
    throwSendError(code);
}

// A numeric dotted quad: true and the address in network order, or false.
bool parseDottedQuad(const char* name, uint32_t& out) {
    unsigned char bytes[4] = {0, 0, 0, 0};
    int piece = 0;
    int digits = 0;
    int value = 0;
    for (const char* p = name;; ++p) {
        char c = *p;
        if (c == '.' || c == 0) {
            if (piece > 3 || value > 255)
                return false;
            bytes[piece++] = static_cast<unsigned char>(value);
            if (c == 0)
                break;
            digits = 0;
            value = 0;
        } else if (c >= '0' && c <= '9') {
            if (++digits > 3)
                return false;
            value = value * 10 + (c - '0');
        } else {
            return false;
        }
    }
    if (piece != 4)
        return false;
    std::memcpy(&out, bytes, 4);
    return true;
}

} // namespace

int Socket::create() {
    handle = createSocket(true);
    return handle;
}

void Socket::close() {
    closeSocket(handle);
    handle = kNoSocket;
}

bool Socket::accept(Socket* out, SocketAddress* peer) {
    try {
        int accepted = acceptWithTimeout(handle, peer, timeoutMs);
        if (accepted < 0)
            return false;
        out->handle = accepted;
        return true;
    } catch (const SocketException&) {
        return false;
    }
}

int Socket::send(const char* data, int length) { return sendWithTimeout(handle, data, length, sendTimeoutMs); }

void socketStartup() {}

void socketCleanup() {}

int getLastSocketError() { return errno; }

int createSocket(bool stream) {
    int type = (stream ? SOCK_STREAM : SOCK_DGRAM) | SOCK_NONBLOCK | SOCK_CLOEXEC;
    int handle = ::socket(AF_INET, type, 0);
    if (handle < 0)
        throw SocketException(errno);
    return handle;
}

int closeSocket(int handle) {
    if (handle < 0)
        return 0;
    ::shutdown(handle, SHUT_RDWR);
    return ::close(handle);
}

void bindSocket(int handle, const SocketAddress& address) {
    const sockaddr_in& raw = address.raw();
    if (::bind(handle, reinterpret_cast<const sockaddr*>(&raw), sizeof raw) == 0)
        return;
    int code = errno;
    if (code == EADDRINUSE || code == EADDRNOTAVAIL)
        throw BindException(code);
    throw SocketException(code);
}

void listenSocket(int handle, int backlog) {
    if (::listen(handle, backlog) == 0)
        return;
    int code = errno;
    if (code == EADDRINUSE)
        throw BindException(code);
    throw SocketException(code);
}

SocketAddress getLocalAddress(int handle) {
    SocketAddress address;
    sockaddr_in raw{};
    socklen_t length = sizeof raw;
    if (::getsockname(handle, reinterpret_cast<sockaddr*>(&raw), &length) == 0 && raw.sin_family == AF_INET)
        address.raw() = raw;
    return address;
}

int getSocketError(int handle) {
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(handle, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        throw SocketException(errno);
    return error;
}

int availableBytes(int handle) {
    int count = 0;
    if (::ioctl(handle, FIONREAD, &count) != 0)
        throw SocketException(errno);
    return count;
}

bool getTcpNoDelay(int handle) {
    int on = 0;
    socklen_t length = sizeof on;
    if (::getsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &on, &length) != 0)
        throw SocketException(errno);
    return on != 0;
}

void setTcpNoDelay(int handle, bool on) {
    int value = on ? 1 : 0;
    if (::setsockopt(handle, IPPROTO_TCP, TCP_NODELAY, &value, sizeof value) != 0)
        throw SocketException(errno);
}

bool waitReadable(int handle, int ms) { return pollOne(handle, POLLIN, ms) != 0; }

uint32_t resolveHost(const char* name) {
    if (!name)
        throw UnknownHostException(EAI_NONAME);
    uint32_t address = 0;
    if (parseDottedQuad(name, address))
        return address;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* result = nullptr;
    int rc = ::getaddrinfo(name, nullptr, &hints, &result);
    if (rc != 0 || !result) {
        int code = rc == EAI_SYSTEM ? errno : rc;
        if (result)
            ::freeaddrinfo(result);
        throw UnknownHostException(code);
    }
    address = reinterpret_cast<const sockaddr_in*>(result->ai_addr)->sin_addr.s_addr;
    ::freeaddrinfo(result);
    return address;
}

String addressToString(uint32_t networkOrder) {
    const unsigned char* b = reinterpret_cast<const unsigned char*>(&networkOrder);
    char text[16];
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
    return String(text);
}

void connectWithTimeout(int handle, const SocketAddress& address, int ms) {
    int64_t deadline = deadlineFor(ms);
    const sockaddr_in& raw = address.raw();
    if (::connect(handle, reinterpret_cast<const sockaddr*>(&raw), sizeof raw) == 0)
        return;
    int code = errno;
    // An interrupted connect goes on in the background, like one in progress.
    if (code != EINPROGRESS && code != EINTR && code != EALREADY)
        throwConnectError(code);
    for (;;) {
        int slice = kConnectSliceMs;
        int remaining = remainingUntil(deadline);
        if (remaining >= 0 && remaining < slice)
            slice = remaining;
        short events = pollOne(handle, POLLOUT, slice);
        // A refused connect also polls writable: the pending error tells them apart.
        int pending = getSocketError(handle);
        if (pending != 0)
            throwConnectError(pending);
        if (events & POLLOUT) {
            sockaddr_in peer{};
            socklen_t length = sizeof peer;
            if (::getpeername(handle, reinterpret_cast<sockaddr*>(&peer), &length) == 0)
                return;
            throw ConnectException(errno == ENOTCONN ? ECONNREFUSED : errno);
        }
        if (events & (POLLERR | POLLHUP))
            throw ConnectException(ECONNREFUSED);
        if (deadline >= 0 && remainingUntil(deadline) == 0)
            throw TimeoutException(ETIMEDOUT);
    }
}

int acceptWithTimeout(int handle, SocketAddress* peer, int ms) {
    if (!waitReadable(handle, ms))
        return kNoSocket;
    sockaddr_in raw{};
    socklen_t length = sizeof raw;
    int accepted = ::accept4(handle, reinterpret_cast<sockaddr*>(&raw), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (accepted < 0) {
        int code = errno;
        // The connection went away between the wait and the accept.
        if (code == EAGAIN || code == EWOULDBLOCK || code == ECONNABORTED || code == EINTR)
            return kNoSocket;
        throw SocketException(code);
    }
    if (peer)
        peer->raw() = raw;
    return accepted;
}

int receiveWithTimeout(int handle, char* buffer, int size, int ms) {
    int64_t deadline = deadlineFor(ms);
    for (;;) {
        if (!waitReadable(handle, remainingUntil(deadline)))
            return 0;
        if (size <= 0)
            throw NoConnectionException(0);
        ssize_t n = ::recv(handle, buffer, static_cast<size_t>(size), 0);
        if (n > 0)
            return static_cast<int>(n);
        if (n == 0)
            throw NoConnectionException(0);
        int code = errno;
        if (code == EAGAIN || code == EWOULDBLOCK || code == EINTR) {
            if (deadline >= 0 && remainingUntil(deadline) == 0)
                return 0;
            continue;
        }
        if (code == ETIMEDOUT)
            throw NoRouteToHostException(code);
        throw SocketException(code);
    }
}

int sendAll(int handle, const char* data, int length) {
    if (length <= 0)
        return 0;
    int sent = 0;
    while (sent < length) {
        pollOne(handle, POLLOUT, -1);
        sent += sendSome(handle, data + sent, length - sent);
    }
    return sent;
}

int sendWithTimeout(int handle, const char* data, int length, int ms) {
    if (ms < 0)
        return sendAll(handle, data, length);
    if (length <= 0)
        return 0;
    int64_t deadline = currentTimeMillis() + ms;
    int sent = 0;
    while (sent < length) {
        int64_t left = deadline - currentTimeMillis();
        if (left < 0)
            break;
        if (pollOne(handle, POLLOUT, static_cast<int>(left)) == 0)
            break;
        int n = sendSome(handle, data + sent, length - sent);
        sent += n;
        if (n == 0 && left == 0)
            break; // nothing taken and no time left to wait
    }
    return sent;
}

} // namespace velmio
