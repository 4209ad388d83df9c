#pragma once
// TunnelConnection: one local client of the HTTP tunnel (TcpHttpProxyN). Owned and used by
// the tunnel thread only.
//
// States: 1 reading the CONNECT request, 2 request read (waiting for the service to open the
// tunnel), 3 open (relaying), 4 closed (removed at the end of the cycle).

#include "foundation/base/Array.h"
#include "foundation/proxy/HttpReq.h"
#include "foundation/proxy/RelayPacket.h"
#include "foundation/net/Socket.h"
#include "foundation/text/String.h"

#include <cstdint>

namespace velmio {

class TunnelConnection {
public:
    enum State { kReading = 1, kWaiting = 2, kOpen = 3, kClosed = 4 };
    static constexpr int kReadBufferSize = 102400;
    static constexpr int kHeadReadSize = 300;

    // Takes over the accepted socket; relayQueue (not owned) is where packets go.
    TunnelConnection(int acceptedHandle, Array<RelayPacket*>* relayQueue, int64_t acceptedAt);
    ~TunnelConnection(); // closes the socket
    TunnelConnection(const TunnelConnection&) = delete;
    TunnelConnection& operator=(const TunnelConnection&) = delete;

    // State 1: reads what has arrived of the request (never waits). True once the request is
    // complete; false while it is not. Throws SocketException when the client closed or
    // failed, and leaves the parser refused for a request too large.
    bool readRequest();
    // State 3: reads what the client sent (never waits) and queues it as one packet, empty
    // when nothing came. A closed or failed client: the connection closes and a close
    // packet is queued.
    void relay();
    // Sends bytes to the client within limitMs; a client that fails, or does not take them
    // in time, closes the connection (with a close packet when a tunnel was open). False
    // then.
    bool send(const char* data, int length, int limitMs);
    // Closes the socket and moves to state 4; with tellService, queues a close packet for
    // the open tunnel.
    void close(bool tellService);

    int tunnelId = 0;
    String destHost;
    int destPort = 0;
    int state = kReading;
    int64_t acceptedAt; // currentTimeMillis() of the accept
    HttpReq parser;
    Socket socket;

private:
    Array<char> m_readBuffer;
    Array<RelayPacket*>* m_relayQueue;
};

} // namespace velmio
