#pragma once
// A listening TCP socket on 127.0.0.1 with a port chosen by the system, and a port where
// nothing listens, made with plain POSIX calls for the test servers that must not rely on
// the library under test.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace velmio::test {

// The listening descriptor (the caller closes it); its port goes to *port.
inline int openLoopbackListener(int* port, int backlog = 16) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd, backlog);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    return fd;
}

// A port on 127.0.0.1 where nothing listens (one the system just handed out and took back).
inline int closedLoopbackPort() {
    int port = 0;
    ::close(openLoopbackListener(&port));
    return port;
}

} // namespace velmio::test
