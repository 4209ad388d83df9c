#pragma once
// HttpInputStream: limits another stream to one HTTP body. remaining is the count of body
// bytes still to deliver (-1: unknown, the body ends where the connection ends; 0: done); the
// owner writes it. When the body is finished and the connection is not kept alive, the
// stream closes the connection's socket.

#include "foundation/net/InputStream.h"
#include "foundation/net/Socket.h"

namespace velmio {

class HttpInputStream : public InputStream {
public:
    HttpInputStream() = default;
    ~HttpInputStream() override;

    void setSource(InputStream* newSource) { source = newSource; } // not owned
    // connection is not owned; it is closed at the end of the body when keepAlive is false.
    void setConnection(bool keepAliveAfterBody, Socket* bodyConnection) {
        keepAlive = keepAliveAfterBody;
        connection = bodyConnection;
    }

    using InputStream::read;
    // -1 once the body is complete. Throws TimeoutException when ms passes, IOException when
    // the source breaks, and IOException when the source ends before a known length was
    // delivered. With an unknown length the end of the connection is the end of the body.
    int read(char* buffer, int length, int ms) override;
    int read(int ms) override;
    // Never more than remaining. Throws IOException.
    int64_t available() override;
    // Finishes a complete or unknown-length body (closing a connection that is not kept
    // alive) and forgets the source. A body not read to its end leaves the connection open.
    void close() override;

    InputStream* source = nullptr;
    int remaining = 0;
    bool keepAlive = true;
    Socket* connection = nullptr;

private:
    void finish();
    // Runs a source read, mapping its failures as described above; -1 at the end.
    template <typename Read>
    int readFromSource(Read readOnce);
};

} // namespace velmio
