#pragma once
// TcpHttpProxyN: the local HTTP tunnel. A thread that listens on 127.0.0.1 and behaves like
// a small HTTP CONNECT proxy towards the program's own ProxyClient (type 4): a local client
// connects, sends "CONNECT host:port HTTP/1.0" and, once the tunnel service opened a tunnel
// to that destination, the thread relays bytes both ways. Every 50 ms cycle it packs what
// the local clients sent into one POST to the tunnel URL and hands the data of the reply to
// them. The POSTs go out through an HttpClient, directly or through the user's plain HTTP
// proxy with the user's credentials.
//
// Only this program can use it: a random token made for each tunnel must come with every
// CONNECT as its Proxy-Authorization value (authorization()); a connection without it is
// closed unanswered, so another local user cannot borrow the user's proxy credentials.
//
// Threads: the owner (ProxyClient) constructs it, sets the configuration through the
// setters (any time; the tunnel thread applies it at the start of its next cycle), starts it
// once, reads localPort() and authorization(), and deletes it. Everything else runs on the
// tunnel thread. A failed relay POST closes the connections whose data it carried (their
// users reconnect) rather than losing bytes of their streams.
//
// No local client can hold up another: what the service sends waits in the connection's own
// bounded queue and is written only when the socket takes it (between cycles the thread
// waits for sockets to become writable); a client whose queue passes the bound is closed and
// the service told. A CONNECT head must arrive within kHeadTimeoutMs of its first byte. When
// all kMaxConnections slots are taken, a new connection takes the slot of the oldest one
// that has not shown the token yet; connections that have shown it are never pushed out.

#include "foundation/base/Array.h"
#include "foundation/base/Log.h"
#include "foundation/base/Thread.h"
#include "foundation/http/HttpClient.h"
#include "foundation/net/Socket.h"
#include "foundation/net/SocketAddress.h"
#include "foundation/proxy/RelayPacket.h"
#include "foundation/proxy/TunnelConnection.h"
#include "foundation/text/String.h"

#include <atomic>
#include <mutex>

namespace velmio {

class TcpHttpProxyN : public Thread {
public:
    static constexpr int kCycleMs = 50;
    static constexpr int kMaxConnections = 64;
    // A local client whose CONNECT is not complete within this time of its accept is closed;
    // so is one whose output is not out this long after its tunnel closed.
    static constexpr int kRequestTimeoutMs = 10000;
    // A CONNECT head must be complete within this time of its first byte.
    static constexpr int kHeadTimeoutMs = 1000;
    // Bytes from the service waiting for one local client, by default: room for the largest
    // packet a relay sends, and some more.
    static constexpr int64_t kMaxQueuedBytes = 48LL * 1024 * 1024;
    // Connects waiting to be accepted: a table's worth, so that a burst of strangers does not
    // leave our own connect waiting for the system to retry it.
    static constexpr int kListenBacklog = kMaxConnections;

    // Binds the listening socket to 127.0.0.1 on a free port (the port is known from here
    // on). Throws SocketException when it cannot listen, Exception when no random token can
    // be made.
    TcpHttpProxyN();
    // Stops the thread and waits for it, then closes every local connection and the
    // listening socket.
    ~TcpHttpProxyN() override;

    // The user's HTTP proxy; an empty host or port 0 means none. The host is resolved now,
    // on the caller's thread (throws UnknownHostException; the configuration is then kept).
    void setProxyAddress(const char* host, int port);
    void setCredentials(const char* user, const char* password, const char* domain);
    void setTunnelUrl(const char* url);
    // Where lines go; null: the standard output. Not owned; set before start().
    void setLogger(Log* logger) { m_logger = logger; }
    // The bound of each connection's output queue (default kMaxQueuedBytes). Set before
    // start().
    void setQueueLimit(int64_t bytes) { m_queueLimit = bytes; }

    int localPort() const { return localAddress.port(); }
    // The Proxy-Authorization value a local CONNECT must carry.
    String authorization() const { return m_authorization; }

protected:
    void run() override;
    bool isAutoDelete() override { return false; }

private:
    struct Configuration {
        SocketAddress proxyAddress;
        bool hasProxy = false;
        String user;
        String password;
        String domain;
        String tunnelUrl{"http://127.0.0.1/tcp"};
    };

    void applyConfiguration();
    void acceptConnections();
    // When every slot is taken: closes and removes the oldest connection that has not shown
    // the token. False when there is none.
    bool makeRoom();
    void process();
    // Waits until the end of the cycle, writing queued output as the sockets take it.
    void waitForCycleEnd(int64_t end);
    void checkForRequest(TunnelConnection* connection);
    // Queues bytes for a local client and writes what its socket takes now; a client whose
    // queue passes the bound, or that failed, is closed (the service told).
    void deliver(TunnelConnection* connection, const char* data, int length);
    void processWaitingAck(TunnelConnection* connection);
    void doRelay(TunnelConnection* connection);
    void relayQueuedPackets();
    // POSTs body to url: the status of the reply, 0 when no usable reply was read.
    int post(const String& url, const Array<char>& body);
    // Closes every open connection whose tunnel had a packet in a relay that failed.
    void closeAfterFailedRelay(const Array<int>& tunnelIds);
    TunnelConnection* findOpen(int tunnelId);
    void print(const char* text);

    std::atomic<bool> running{true};
    Array<TunnelConnection*> connections;
    Array<RelayPacket*> relayQueue;
    Array<char> openBody;
    Array<char> relayBody;
    Array<char> responseBody;
    Socket serverSocket;
    SocketAddress localAddress;
    HttpClient httpClient;
    String m_tunnelUrl; // the tunnel thread's copy

    std::mutex m_configLock; // guards m_config and m_configChanged
    Configuration m_config;
    bool m_configChanged = true;
    String m_authorization;
    Log* m_logger = nullptr;
    int64_t m_queueLimit = kMaxQueuedBytes;
};

} // namespace velmio
