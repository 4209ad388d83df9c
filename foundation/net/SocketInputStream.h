#pragma once
// SocketInputStream: reads from a socket handle. It never closes the socket: the socket
// belongs to its Socket owner, and close() and the destructor only forget the handle.

#include "foundation/net/InputStream.h"
#include "foundation/net/Socket.h"

namespace velmio {

class SocketInputStream : public InputStream {
public:
    SocketInputStream() = default;
    explicit SocketInputStream(const Socket& socket) : socketHandle(socket.handle) {}
    ~SocketInputStream() override { socketHandle = kNoSocket; }

    // Copies the handle of socket (kNoSocket: none) and forgets any interrupted line.
    void setSocket(const Socket& socket) {
        socketHandle = socket.handle;
        lineBuffer = String();
    }

    using InputStream::read;
    // Never returns -1: nothing within ms raises TimeoutException, a closed or broken
    // connection (or no socket) IOException.
    int read(char* buffer, int length, int ms) override;
    // As above, except that a connection closed by the peer gives -1.
    int read(int ms) override;
    // Throws IOException.
    int64_t available() override;
    void close() override { socketHandle = kNoSocket; }

    int socketHandle = kNoSocket;
};

} // namespace velmio
