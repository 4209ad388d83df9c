#pragma once
// ProxyClient: connects a TCP socket to a destination, directly or through a proxy. After a
// successful connect the socket carries the destination's byte stream as if connected
// directly (whatever a proxy sent after its answer is left unread in the socket).
//
// Types: 0 direct; 1 HTTP proxy with CONNECT (answering a 407 with Basic, Digest or NTLM);
// 2 SOCKS4, with the 4a form for names we cannot resolve; 3 SOCKS5 with user name and
// password; 4 the local HTTP tunnel (TcpHttpProxyN), through the configured HTTP proxy if
// any; 5 automatic: 1, then 3, then 2, then 4 when a tunnel URL is known.
//
// A ProxyClient is used by one thread at a time and is reusable. Owners set user,
// password, domain, tunnelUrl, timeoutMs and listener directly, and read errorText and type.
// Nothing here writes a password anywhere but to the proxy that asked for it.

#include "foundation/base/Exception.h"
#include "foundation/http/HttpResponse.h"
#include "foundation/net/Socket.h"
#include "foundation/proxy/ProxyAuthentication.h"
#include "foundation/text/String.h"

#include <cstdint>
#include <memory>

namespace velmio {

class TcpHttpProxyN;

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
    // The proxy itself could not be reached (no connection to its address and port).
    class ProxyUnreachableException : public ProxyException {};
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
    // The default listener; one shared instance serves every ProxyClient and lives until the
    // process ends (it outlasts the static objects, so a thread may use it while they go).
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
    // Stops and deletes the tunnel thread, if one was started.
    virtual ~ProxyClient();

    // Connects socket (a new TCP socket is made when it has none) to destHost:destPort within
    // timeoutMs (negative: no limit; automatic mode gives each attempt that time), by way of
    // the given proxy and type. Returns when connected. On any failure the socket is closed,
    // errorText says what went wrong (empty for direct connections and for missing
    // credentials) and one of these is raised:
    // - direct: the socket exceptions unchanged (ConnectException, TimeoutException,
    //   UnknownHostException, ...);
    // - ProxyException when the proxy failed or refused (also for a type outside 0-5), its
    //   subclass ProxyUnreachableException when no connection to the proxy could be made;
    // - HostException when the proxy could not reach the destination;
    // - ProxyBasic/Digest/NTLM/UnknownAuthenticationRequiredException when an HTTP proxy
    //   wants credentials we lack or refused ours, ProxyAuthenticationRequiredException when
    //   a SOCKS5 proxy does, ProxyAuthenticationFailedException for a broken NTLM exchange.
    void connect(Socket* socket, const char* destHost, int destPort, const char* proxyHost, int proxyPort, int type);

    int type = kDirect;
    String proxyHost;
    int proxyPort = 0;
    String user;
    String password;
    String domain;
    // What the next CONNECT sends before it is asked (Basic, or Digest with the next nonce
    // count); never an NTLM answer: every connection through an NTLM proxy runs its own
    // handshake. Owners that change the credentials or the proxy clear it.
    ProxyAuthentication::Remembered connectAuthorization;
    String destHost;
    int destPort = 0;
    String errorText;        // words of the last failure; emptied by every connect
    EventListener* listener; // not owned
    int timeoutMs = 15000;   // for a whole connect
    int64_t deadline = 0;    // currentTimeMillis() + timeoutMs at the start of a connect
    String tunnelUrl;

protected:
    // The address of a destination host for SOCKS4 (network order); throws
    // UnknownHostException when the name cannot be resolved here. Tests override it.
    virtual uint32_t resolveName(const char* name);

private:
    // Stores the configuration of one attempt, renews the deadline, connects.
    void connectOnce(Socket* socket, int attemptType);
    // Milliseconds left until deadline: 0 once it passed, -1 without limit.
    int remainingMs() const;
    // Resolves host, makes a socket when there is none, connects within the remaining time.
    void connectTo(Socket* socket, const char* host, int port);
    void connectDirect(Socket* socket);
    void connectHttp(Socket* socket, const String& httpProxyHost, int httpProxyPort, const String& authorization);
    void connectSocks4(Socket* socket);
    void connectSocks5(Socket* socket);
    void connectTunnel(Socket* socket);
    void connectAutomatic(Socket* socket);

    // The HTTP CONNECT steps; failures become ProxyException with the step's text.
    void openHttpProxy(Socket* socket, const String& host, int port);
    // An empty authorization sends what connectAuthorization remembers, if anything.
    // keepAlive adds "Proxy-Connection: Keep-Alive" (the NTLM exchange needs the connection).
    void sendConnect(Socket* socket, const String& authorization, bool keepAlive = false);
    void readConnectResponse(Socket* socket);
    // One more CONNECT after a 407: on the same connection when the 407 told us it stays
    // open (its body is read off first), else on a new one; a kept connection that turns
    // out closed is replaced once.
    void connectAgain(Socket* socket, const String& host, int port, const String& authorization, bool keepAlive);
    bool readOffBody(Socket* socket);
    void authenticateConnect(Socket* socket, const String& host, int port);
    void connectBasic(Socket* socket, const String& host, int port);
    void connectDigest(Socket* socket, const String& host, int port, const String& challenge);
    void connectNtlm(Socket* socket, const String& host, int port);

    // SOCKS: exactly n bytes within the remaining time (TimeoutException otherwise).
    void receiveExactly(Socket* socket, unsigned char* out, int n);
    void sendAllBytes(Socket* socket, const Array<char>& bytes);

    HttpResponse m_response;                 // the proxy's answer to the last CONNECT
    std::unique_ptr<TcpHttpProxyN> m_tunnel; // made by the first type-4 connect
};

} // namespace velmio
