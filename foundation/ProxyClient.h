#pragma once
// ProxyClient: connects a TCP socket to a destination, directly or through a proxy. After a
// successful connect the socket carries the destination's byte stream as if connected
// directly. Type 0 (direct) is built; the proxy types (1 HTTP CONNECT, 2 SOCKS4, 3 SOCKS5,
// 4 local HTTP tunnel, 5 automatic) are not available yet and fail with ProxyException.
//
// A ProxyClient is used by one thread at a time and is reusable. Owners set user,
// password, domain, tunnelUrl, timeoutMs and listener directly, and read errorText and type.

#include "foundation/Exception.h"
#include "foundation/Socket.h"
#include "foundation/String.h"

#include <cstdint>

namespace velmio {

class ProxyClient {
public:
    // The proxy failed or refused; the words are in errorText.
    class ProxyException : public Exception {};
    // The proxy asks for credentials (subclasses: the scheme it wants).
    class ProxyAuthenticationRequiredException : public ProxyException {};
    class ProxyBasicAuthenticationRequiredException : public ProxyAuthenticationRequiredException {};
    class ProxyDigestAuthenticationRequiredException : public ProxyAuthenticationRequiredException {};
    class ProxyNTLMAuthenticationRequiredException : public ProxyAuthenticationRequiredException {};
    class ProxyUnknownAuthenticationRequiredException : public ProxyAuthenticationRequiredException {};
    // The proxy refused the credentials.
    class ProxyAuthenticationFailedException : public ProxyException {};
    // The proxy could not reach the destination.
    class HostException : public Exception {};

    // Called around the phases of a connect, on the connecting thread.
    class EventListener {
    public:
        virtual ~EventListener() = default;
        virtual void beforeProxyConnect() = 0;
        virtual void afterProxyConnect() = 0;
        virtual void beforeDestinationRequest() = 0;
        virtual void afterDestinationRequest() = 0;
    };
    // The default listener; one shared instance serves every ProxyClient.
    class NullEventListener : public EventListener {
    public:
        void beforeProxyConnect() override {}
        void afterProxyConnect() override {}
        void beforeDestinationRequest() override {}
        void afterDestinationRequest() override {}
        static NullEventListener& instance();
    };

    enum Type { kDirect = 0, kHttpConnect = 1, kSocks4 = 2, kSocks5 = 3, kTunnel = 4, kAutomatic = 5 };

    ProxyClient();
    ProxyClient(const ProxyClient&) = delete;
    ProxyClient& operator=(const ProxyClient&) = delete;
    virtual ~ProxyClient() = default;

    // Connects socket (a new TCP socket is made when it has none) to destHost:destPort within
    // timeoutMs (negative: no limit), by way of the given proxy and type. Returns when
    // connected. Direct connections raise the socket exceptions unchanged (ConnectException,
    // TimeoutException, UnknownHostException, ...); a type outside 0-5, or one not available,
    // raises ProxyException with errorText set. On any failure the socket is closed.
    void connect(Socket* socket, const char* destHost, int destPort, const char* proxyHost, int proxyPort,
                 int type);

    int type = kDirect;
    String proxyHost;
    int proxyPort = 0;
    String user;
    String password;
    String domain;
    String connectAuthorization; // Proxy-Authorization of the last authenticated CONNECT
    String destHost;
    int destPort = 0;
    String errorText;            // words of the last failure; emptied by every connect
    EventListener* listener;     // not owned
    int timeoutMs = 15000;       // for a whole connect
    int64_t deadline = 0;        // currentTimeMillis() + timeoutMs at the start of a connect
    String tunnelUrl;

protected:
    // Milliseconds left until deadline: 0 once it passed, -1 without limit.
    int remainingMs() const;
    // Resolves host, makes a socket when there is none, connects within the remaining time.
    void connectTo(Socket* socket, const char* host, int port);
    void connectDirect(Socket* socket);
};

} // namespace velmio
