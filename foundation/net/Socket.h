#pragma once
// The socket layer: non-blocking IPv4 TCP sockets over POSIX, every wait a poll() with a
// time-out in milliseconds, every failure an exception of the SocketException family
// (foundation/Exception.h) carrying the errno value of that failure.
//
// Handles are plain file descriptors in an int; kNoSocket (-1) means "no socket" throughout.
// Every socket the library makes is non-blocking and close-on-exec. Sends never raise SIGPIPE.
// In every operation that takes ms, a negative value waits without limit. Waiting on
// kNoSocket raises SocketException (EBADF).
//
// The functions are thread-safe in themselves; a handle is used by one thread at a time by
// convention of its owner.

#include "foundation/base/Exception.h"
#include "foundation/net/SocketAddress.h"
#include "foundation/text/String.h"

#include <cstdint>

namespace velmio {

constexpr int kNoSocket = -1;

// Socket: a handle with the two time-outs its owners use. Either closed (kNoSocket) or one
// open descriptor. A plain value: the destructor does not close the handle; the owner closes
// it with close(). Copies share the descriptor.
class Socket {
public:
    int handle = kNoSocket;
    int timeoutMs = 1000;   // the wait of accept() and of the owner's reads
    int sendTimeoutMs = -1; // the time-out send() passes to sendWithTimeout; -1: send everything

    bool isOpen() const { return handle >= 0; }

    // Opens a TCP socket (the previous handle is not closed) and returns it. Throws
    // SocketException.
    int create();
    // Closes the handle (if any) and forgets it. Never throws.
    void close();
    // Waits timeoutMs for a connection. True: out holds the new handle (the caller owns it)
    // and peer (when not null) its address. False when nothing arrived or accepting failed.
    bool accept(Socket* out, SocketAddress* peer);
    // sendWithTimeout(handle, data, length, sendTimeoutMs).
    int send(const char* data, int length);
};

// Kept for threads that bracket their networking with them; nothing to start on POSIX.
void socketStartup();
void socketCleanup();
// errno of the calling thread.
int getLastSocketError();

// New non-blocking socket: TCP when stream is true, else UDP. Throws SocketException.
int createSocket(bool stream);
// Shuts the connection down both ways and closes the descriptor. Negative handles are
// ignored (result 0). Never throws; returns close()'s result.
int closeSocket(int handle);
// Throws BindException for EADDRINUSE and EADDRNOTAVAIL, else SocketException.
void bindSocket(int handle, const SocketAddress& address);
// Throws BindException for EADDRINUSE, else SocketException.
void listenSocket(int handle, int backlog);
// The bound address; the empty address when it cannot be read.
SocketAddress getLocalAddress(int handle);
// The pending error (SO_ERROR), which reading clears. Throws SocketException.
int getSocketError(int handle);
// Bytes readable without waiting. Throws SocketException.
int availableBytes(int handle);
bool getTcpNoDelay(int handle);
void setTcpNoDelay(int handle, bool on);
// True when the socket is readable (data, end of stream or an error waiting) within ms.
// Throws SocketException when poll fails.
bool waitReadable(int handle, int ms = -1);

// IPv4 address in network byte order. A dotted quad of four decimal pieces (at most three
// digits each, an empty piece counts as 0, each at most 255) is taken as it is; anything else
// goes to getaddrinfo. Throws UnknownHostException (errorCode: the getaddrinfo result) when
// the name cannot be resolved.
uint32_t resolveHost(const char* name);
// "a.b.c.d" of an address in network byte order.
String addressToString(uint32_t networkOrder);

// Connects within ms (negative: no limit). Throws ConnectException when the connection is
// refused or the address is not available, BindException for EADDRINUSE,
// NoRouteToHostException when the host or network is unreachable or the system timed out,
// TimeoutException (ETIMEDOUT) when ms passed, SocketException for anything else. The
// handle stays open on failure; its owner closes it.
void connectWithTimeout(int handle, const SocketAddress& address, int ms);
// New connection within ms, or kNoSocket when nothing arrived. The caller owns the new
// handle; peer (may be null) gets its address. Throws SocketException.
int acceptWithTimeout(int handle, SocketAddress* peer, int ms);
// Bytes received (at least 1), or 0 when ms passed with nothing to read. Throws
// NoConnectionException when the peer closed the connection, NoRouteToHostException on
// ETIMEDOUT, SocketException otherwise (a reset is ECONNRESET).
// size 0 is a probe of an idle connection: 0 when nothing is readable within ms, and
// NoConnectionException when it is readable (closed by the peer, or unexpected data).
int receiveWithTimeout(int handle, char* buffer, int size, int ms);
// Sends all length bytes, waiting as long as it takes; returns length (0 for length <= 0).
// Throws NoRouteToHostException on ETIMEDOUT, EHOSTUNREACH and ENETUNREACH,
// SocketException otherwise (EPIPE or ECONNRESET when the peer is gone).
int sendAll(int handle, const char* data, int length);
// Sends what the socket takes within ms and returns the count (may be fewer than length;
// 0 on a full buffer with ms 0). A negative ms is sendAll. Throws like sendAll.
int sendWithTimeout(int handle, const char* data, int length, int ms);

} // namespace velmio
