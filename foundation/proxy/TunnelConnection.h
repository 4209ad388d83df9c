#pragma once
// TunnelConnection: one local client of the HTTP tunnel (TcpHttpProxyN). Owned and used by
// the tunnel thread only.
//
// States: 1 reading the CONNECT request, 2 request read (waiting for the service to open the
// tunnel), 3 open (relaying), 4 closed (removed at the end of the cycle), 5 closing (the
// service closed the tunnel or refused it: what is queued still goes out, then state 4).
//
// What goes to the client waits in the connection's own output queue and is written only
// as far as the socket takes it without waiting, so a client that stops reading holds up
// nobody but itself. The queue is bounded: queueing beyond the bound fails and the owner
// closes the connection.

#include "foundation/base/Array.h"
#include "foundation/net/Socket.h"
#include "foundation/proxy/HttpReq.h"
#include "foundation/proxy/RelayPacket.h"
#include "foundation/text/String.h"

#include <cstdint>
#include <deque>

namespace velmio {

class TunnelConnection {
public:
    enum State { kReading = 1, kWaiting = 2, kOpen = 3, kClosed = 4, kClosing = 5 };
    static constexpr int kReadBufferSize = 102400;
    static constexpr int kHeadReadSize = 300;

    // Takes over the accepted socket; relayQueue (not owned) is where packets go.
    TunnelConnection(int acceptedHandle, Array<RelayPacket*>* relayQueue, int64_t acceptedAt);
    ~TunnelConnection(); // closes the socket
    TunnelConnection(const TunnelConnection&) = delete;
    TunnelConnection& operator=(const TunnelConnection&) = delete;

    // State 1: reads what has arrived of the request (never waits). True once the request is
    // complete; false while it is not. The first byte's time is kept in firstByteAt. Throws
    // SocketException when the client closed or failed, and leaves the parser refused for a
    // request too large.
    bool readRequest(int64_t now);
    // State 3: reads what the client sent (never waits) and queues it as one packet, empty
    // when nothing came. A closed or failed client: the connection closes, a close packet is
    // queued and the SocketException is passed on.
    void relay();
    // Appends bytes to the output queue. False, with nothing queued, when the queue would
    // then hold more than limit bytes. Throws MemoryException.
    bool queue(const char* data, int length, int64_t limit);
    // Writes what the socket takes now, never waiting. False when the client failed or went
    // away; the caller closes the connection then.
    bool flush();
    bool hasOutput() const { return m_queuedBytes > 0; }
    int64_t queuedBytes() const { return m_queuedBytes; }
    // Closes the socket, drops the output and moves to state 4; with tellService, queues a
    // close packet for the open tunnel.
    void close(bool tellService);
    // Moves to state 5: nothing more is read; the owner closes the connection once the
    // output is out or at deadline (currentTimeMillis()).
    void closeAfterOutput(int64_t deadline) {
        state = kClosing;
        closeDeadline = deadline;
    }
    // True once the CONNECT carried the right token (the tunnel is being opened or open).
    bool isAuthenticated() const { return state == kWaiting || state == kOpen; }

    int tunnelId = 0;
    String destHost;
    int destPort = 0;
    int state = kReading;
    int64_t acceptedAt;        // currentTimeMillis() of the accept
    int64_t firstByteAt = 0;   // currentTimeMillis() of the request's first byte; 0: none yet
    int64_t closeDeadline = 0; // state 5: when the socket closes even with output left
    HttpReq parser;
    Socket socket;

private:
    Array<char> m_readBuffer;
    Array<RelayPacket*>* m_relayQueue;
    std::deque<Array<char>> m_output;
    int m_outputOffset = 0; // bytes of the first chunk already written
    int64_t m_queuedBytes = 0;
};

} // namespace velmio
