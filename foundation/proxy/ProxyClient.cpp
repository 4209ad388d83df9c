#include "foundation/proxy/ProxyClient.h"

#include "foundation/base/Clock.h"
#include "foundation/net/SocketAddress.h"
#include "foundation/net/SocketInputStream.h"
#include "foundation/proxy/NTLMAuthRequest.h"
#include "foundation/proxy/NTLMAuthResponse.h"
#include "foundation/proxy/ProxyAuthentication.h"
#include "foundation/proxy/SocksProtocol.h"
#include "foundation/proxy/TcpHttpProxyN.h"

#include <cerrno>
#include <climits>

namespace velmio {

namespace {

// A proxy's status line or header line longer than this is not an answer to a CONNECT.
constexpr int kConnectLineLimit = 8192;
// A 407 body larger than this is not read off: the connection is replaced instead.
constexpr int kMaxDrainedBody = 64 * 1024;
constexpr int kHeadReadTimeoutMs = 200;

bool isSuccess(int status) { return status >= 200 && status <= 299; }

// Runs one step of a SOCKS exchange: a timeout or socket failure in it becomes Failure
// (ProxyException: the proxy failed us; HostException: the destination could not be had),
// with errorText saying which ("Failed: Timeout expired" + where + ".").
template <class Failure, class Step>
void socksStep(String& errorText, const char* where, Step&& step) {
    try {
        step();
    } catch (const TimeoutException&) {
        errorText.format("Failed: Timeout expired%s.", where);
        throw Failure();
    } catch (const SocketException&) {
        errorText.format("Failed: Socket exception%s.", where);
        throw Failure();
    }
}

// Text that goes into a request line or header must not break it.
bool fitsOnALine(const String& text) {
    for (int i = 0; i < text.length(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n' || c == 0)
            return false;
    }
    return true;
}

} // namespace

// Never destroyed: when the process exits without stopping its threads first (the X server
// went away, say), a thread still connecting may call it while static objects are torn down.
ProxyClient::NullEventListener& ProxyClient::NullEventListener::instance() {
    static NullEventListener* const shared = new NullEventListener();
    return *shared;
}

ProxyClient::ProxyClient() : listener(&NullEventListener::instance()) {}

ProxyClient::~ProxyClient() = default;

int ProxyClient::remainingMs() const {
    if (timeoutMs < 0)
        return -1;
    int64_t left = deadline - currentTimeMillis();
    if (left <= 0)
        return 0;
    return left > INT_MAX ? INT_MAX : static_cast<int>(left);
}

uint32_t ProxyClient::resolveName(const char* name) { return resolveHost(name); }

void ProxyClient::connectTo(Socket* socket, const char* host, int port) {
    SocketAddress address;
    address.set(host, port);
    if (!socket->isOpen())
        socket->create();
    connectWithTimeout(socket->handle, address, remainingMs());
}

void ProxyClient::connect(Socket* socket, const char* newDestHost, int newDestPort, const char* newProxyHost,
                          int newProxyPort, int newType) {
    proxyHost = newProxyHost;
    proxyPort = newProxyPort;
    destHost = newDestHost;
    destPort = newDestPort;
    if (newType == kAutomatic) {
        type = kAutomatic;
        errorText = String();
        connectAutomatic(socket);
        return;
    }
    connectOnce(socket, newType);
}

void ProxyClient::connectOnce(Socket* socket, int attemptType) {
    errorText = String();
    deadline = currentTimeMillis() + (timeoutMs < 0 ? 0 : timeoutMs);
    type = attemptType;
    try {
        switch (attemptType) {
        case kDirect:
            connectDirect(socket);
            return;
        case kHttpConnect:
            connectHttp(socket, proxyHost, proxyPort, String());
            return;
        case kSocks4:
            connectSocks4(socket);
            return;
        case kSocks5:
            connectSocks5(socket);
            return;
        case kTunnel:
            connectTunnel(socket);
            return;
        default:
            errorText.format("Failed: Unknown proxy type #%d", attemptType);
            throw ProxyException();
        }
    } catch (...) {
        socket->close();
        throw;
    }
}

void ProxyClient::connectDirect(Socket* socket) {
    listener->beforeProxyConnect();
    listener->afterProxyConnect();
    listener->beforeDestinationRequest();
    connectTo(socket, destHost.c_str(), destPort);
    listener->afterDestinationRequest();
}

// ---- HTTP CONNECT ----

void ProxyClient::openHttpProxy(Socket* socket, const String& host, int port) {
    try {
        socket->close();
        connectTo(socket, host.c_str(), port);
    } catch (const ProxyException&) {
        throw;
    } catch (const Exception&) {
        errorText = "Cannot connect HTTPS Proxy";
        throw ProxyUnreachableException();
    }
}

void ProxyClient::sendConnect(Socket* socket, const String& authorization, bool keepAlive) {
    const String value = authorization.isEmpty()
                             ? connectAuthorization.next(user, password, "CONNECT", "/", nullptr, 0, false)
                             : authorization;
    if (!fitsOnALine(destHost) || !fitsOnALine(value)) {
        errorText = "Exception while sending HTTPS Proxy request";
        throw ProxyException();
    }
    String text = String::formatted("CONNECT %s:%d HTTP/1.0\r\n", destHost.c_str(), destPort);
    if (!value.isEmpty()) {
        text.append("Proxy-Authorization: ");
        text.append(value);
        text.append("\r\n");
    }
    if (keepAlive)
        text.append("Proxy-Connection: Keep-Alive\r\n");
    text.append("\r\n");
    try {
        int sent = sendWithTimeout(socket->handle, text.data(), text.length(), remainingMs());
        if (sent < text.length())
            throw TimeoutException(ETIMEDOUT);
    } catch (const Exception&) {
        errorText = "Exception while sending HTTPS Proxy request";
        throw ProxyException();
    }
}

void ProxyClient::readConnectResponse(Socket* socket) {
    try {
        m_response.reset();
        m_response.timeoutMs = remainingMs();
        // Byte by byte, so nothing of the destination's stream behind the head is taken.
        SocketInputStream stream(*socket);
        stream.timeoutMs = kHeadReadTimeoutMs;
        stream.setLineSizeLimit(kConnectLineLimit);
        m_response.readHead(&stream);
    } catch (const Exception&) {
        errorText = "Exception while reading HTTPS Proxy response";
        throw ProxyException();
    }
}

void ProxyClient::connectHttp(Socket* socket, const String& httpProxyHost, int httpProxyPort,
                              const String& authorization) {
    listener->beforeProxyConnect();
    openHttpProxy(socket, httpProxyHost, httpProxyPort);
    listener->afterProxyConnect();

    listener->beforeDestinationRequest();
    sendConnect(socket, authorization);
    readConnectResponse(socket);
    int status = m_response.statusCode;
    if (status == 407) {
        authenticateConnect(socket, httpProxyHost, httpProxyPort);
    } else if (!isSuccess(status)) {
        errorText.format("Bad HTTP Proxy response code: %d", status);
        throw HostException();
    }
    listener->afterDestinationRequest();
}

bool ProxyClient::readOffBody(Socket* socket) {
    // Our CONNECT is HTTP/1.0: the proxy keeps the connection only when it says so.
    const HttpHeaders& headers = m_response.headers;
    bool keepAlive = headers.hasToken("Connection", "keep-alive") || headers.hasToken("Proxy-Connection", "keep-alive");
    if (headers.hasToken("Connection", "close") || headers.hasToken("Proxy-Connection", "close") ||
        !m_response.hasContentLength() || headers.has("Transfer-Encoding"))
        keepAlive = false;
    if (!keepAlive)
        return false;
    int length;
    try {
        length = m_response.getContentLength();
    } catch (const HttpException&) {
        return false;
    }
    if (length > kMaxDrainedBody)
        return false;
    char buffer[4096];
    try {
        while (length > 0) {
            int want = length < static_cast<int>(sizeof buffer) ? length : static_cast<int>(sizeof buffer);
            int n = receiveWithTimeout(socket->handle, buffer, want, remainingMs());
            if (n == 0)
                return false;
            length -= n;
        }
    } catch (const Exception&) {
        return false;
    }
    return true;
}

void ProxyClient::connectAgain(Socket* socket, const String& host, int port, const String& authorization,
                               bool keepAlive) {
    bool kept = readOffBody(socket);
    if (!kept)
        openHttpProxy(socket, host, port);
    try {
        sendConnect(socket, authorization, keepAlive);
        readConnectResponse(socket);
    } catch (const ProxyException&) {
        if (!kept || remainingMs() == 0)
            throw;
        // The proxy closed the kept connection after all: once more on a new one.
        openHttpProxy(socket, host, port);
        sendConnect(socket, authorization, keepAlive);
        readConnectResponse(socket);
    }
}

void ProxyClient::authenticateConnect(Socket* socket, const String& host, int port) {
    String challenge;
    switch (ProxyAuthentication::selectScheme(m_response.headers, &challenge)) {
    case ProxyAuthentication::kBasic:
        connectBasic(socket, host, port);
        return;
    case ProxyAuthentication::kDigest:
        connectDigest(socket, host, port, challenge);
        return;
    case ProxyAuthentication::kNtlm:
        connectNtlm(socket, host, port);
        return;
    default:
        throw ProxyUnknownAuthenticationRequiredException();
    }
}

void ProxyClient::connectBasic(Socket* socket, const String& host, int port) {
    if (user.isEmpty())
        throw ProxyBasicAuthenticationRequiredException();
    String value = ProxyAuthentication::basic(user, password);
    openHttpProxy(socket, host, port);
    sendConnect(socket, value);
    readConnectResponse(socket);
    int status = m_response.statusCode;
    if (!isSuccess(status)) {
        errorText.format("Basic HTTP Proxy Authentication response code: %d", status);
        if (status == 407)
            throw ProxyBasicAuthenticationRequiredException(); // refused: ask for others
        throw ProxyException();
    }
    connectAuthorization.rememberBasic();
}

void ProxyClient::connectDigest(Socket* socket, const String& host, int port, const String& challenge) {
    if (user.isEmpty())
        throw ProxyDigestAuthenticationRequiredException();
    ProxyAuthentication::DigestChallenge parameters = ProxyAuthentication::parseDigest(challenge, false);
    String value = ProxyAuthentication::digest(parameters, user, password, "CONNECT", "/", nullptr, 0,
                                               ProxyAuthentication::newCnonce(), false);
    connectAgain(socket, host, port, value, false);
    int status = m_response.statusCode;
    if (!isSuccess(status)) {
        errorText.format("Digest HTTP Proxy Authentication response code: %d", status);
        if (status == 407)
            throw ProxyDigestAuthenticationRequiredException();
        throw ProxyException();
    }
    connectAuthorization.rememberDigest(parameters);
}

void ProxyClient::connectNtlm(Socket* socket, const String& host, int port) {
    if (user.isEmpty())
        throw ProxyNTLMAuthenticationRequiredException();
    const String& ntlmDomain = domain.isEmpty() ? user : domain;
    NTLMAuthRequest negotiate;
    negotiate.build(ntlmDomain, ntlmDomain);
    openHttpProxy(socket, host, port);
    // NTLM authenticates a connection, not a request: without asking for the connection to
    // stay, an HTTP/1.0 CONNECT gets no challenge from a proxy that honours that.
    sendConnect(socket, String("NTLM ") + negotiate.toBase64(), true);
    readConnectResponse(socket);
    if (m_response.statusCode != 407)
        throw ProxyAuthenticationFailedException();
    String challenge;
    if (!ProxyAuthentication::findChallenge(m_response.headers, ProxyAuthentication::kNtlm, &challenge))
        throw ProxyAuthenticationFailedException();
    String token = ProxyAuthentication::secondPiece(challenge);
    NTLMAuthResponse answer;
    if (token.isEmpty() || !answer.setChallenge(token))
        throw ProxyAuthenticationFailedException();
    answer.build(user, password);
    String value = String("NTLM ") + answer.toBase64();
    connectAgain(socket, host, port, value, true);
    int status = m_response.statusCode;
    if (!isSuccess(status)) {
        errorText.format("NTLM HTTP Proxy Authentication code: %d", status);
        if (status == 407)
            throw ProxyNTLMAuthenticationRequiredException();
        throw ProxyException();
    }
    // The answer was good for this connection's challenge only: nothing to carry over.
    connectAuthorization.clear();
}

// ---- SOCKS ----

void ProxyClient::receiveExactly(Socket* socket, unsigned char* out, int n) {
    int got = 0;
    while (got < n) {
        int r = receiveWithTimeout(socket->handle, reinterpret_cast<char*>(out) + got, n - got, remainingMs());
        if (r == 0) // the SOCKS step around every call words the failure
            throw TimeoutException(ETIMEDOUT);
        got += r;
    }
}

void ProxyClient::sendAllBytes(Socket* socket, const Array<char>& bytes) {
    int sent = sendWithTimeout(socket->handle, bytes.data, bytes.count, remainingMs());
    if (sent < bytes.count)
        throw TimeoutException(ETIMEDOUT);
}

void ProxyClient::connectSocks4(Socket* socket) {
    socksStep<ProxyUnreachableException>(errorText, " while connecting to proxy", [&] {
        listener->beforeProxyConnect();
        connectTo(socket, proxyHost.c_str(), proxyPort);
        listener->afterProxyConnect();
    });
    socksStep<HostException>(errorText, "", [&] {
        listener->beforeDestinationRequest();
        Array<char> request;
        try {
            uint32_t address = resolveName(destHost.c_str());
            SocksProtocol::socks4Request(request, address, destPort, user, nullptr, errorText);
        } catch (const UnknownHostException&) {
            uint32_t marker = htonl(SocksProtocol::kSocks4aAddress);
            SocksProtocol::socks4Request(request, marker, destPort, user, &destHost, errorText);
        }
        sendAllBytes(socket, request);
        unsigned char reply[SocksProtocol::kSocks4ReplySize];
        receiveExactly(socket, reply, SocksProtocol::kSocks4ReplySize);
        SocksProtocol::checkSocks4Reply(reply, errorText);
        listener->afterDestinationRequest();
    });
}

void ProxyClient::connectSocks5(Socket* socket) {
    const bool withUser = !user.isEmpty();
    socksStep<ProxyUnreachableException>(errorText, "", [&] {
        listener->beforeProxyConnect();
        connectTo(socket, proxyHost.c_str(), proxyPort);
        listener->afterProxyConnect();
    });
    socksStep<ProxyException>(errorText, "", [&] {
        Array<char> bytes;
        SocksProtocol::socks5Greeting(bytes, withUser);
        sendAllBytes(socket, bytes);
        unsigned char reply[2];
        receiveExactly(socket, reply, 2);
        if (SocksProtocol::checkSocks5Method(reply, withUser, errorText) == 2) {
            SocksProtocol::socks5Login(bytes, user, password, errorText);
            sendAllBytes(socket, bytes);
            receiveExactly(socket, reply, 2);
            SocksProtocol::checkSocks5Login(reply, errorText);
        }
    });
    socksStep<HostException>(errorText, "", [&] {
        listener->beforeDestinationRequest();
        Array<char> request;
        SocksProtocol::socks5Connect(request, destHost, destPort, errorText);
        sendAllBytes(socket, request);
        // version, code, reserved, type, then as much address as the type says, then port
        unsigned char reply[4 + 1 + SocksProtocol::kMaxNameLength + 2];
        int count = 0;
        for (int missing; (missing = SocksProtocol::socks5ReplyMissing(reply, count, errorText)) > 0;) {
            receiveExactly(socket, reply + count, missing);
            count += missing;
        }
        SocksProtocol::checkSocks5Reply(reply, count, errorText);
        listener->afterDestinationRequest();
    });
}

// ---- local HTTP tunnel and automatic mode ----

void ProxyClient::connectTunnel(Socket* socket) {
    try {
        if (!m_tunnel) {
            auto tunnel = std::make_unique<TcpHttpProxyN>();
            tunnel->setProxyAddress(proxyHost.c_str(), proxyPort);
            tunnel->setCredentials(user.c_str(), password.c_str(), domain.c_str());
            tunnel->setTunnelUrl(tunnelUrl.c_str());
            tunnel->start();
            m_tunnel = std::move(tunnel);
        } else {
            m_tunnel->setProxyAddress(proxyHost.c_str(), proxyPort);
            m_tunnel->setCredentials(user.c_str(), password.c_str(), domain.c_str());
            m_tunnel->setTunnelUrl(tunnelUrl.c_str());
        }
    } catch (const UnknownHostException&) {
        errorText = "Cannot connect HTTP Proxy";
        throw ProxyUnreachableException();
    } catch (const Exception&) {
        errorText = "Failed: Cannot start the local HTTP tunnel.";
        throw ProxyException();
    }
    // A fresh connect to the tunnel. The configuration (type 4 through proxyHost) stays
    // as it is: it is what the caller remembers as the one that worked.
    errorText = String();
    deadline = currentTimeMillis() + (timeoutMs < 0 ? 0 : timeoutMs);
    connectHttp(socket, "127.0.0.1", m_tunnel->localPort(), m_tunnel->authorization());
}

void ProxyClient::connectAutomatic(Socket* socket) {
    static const int kOrder[] = {kHttpConnect, kSocks5, kSocks4};
    for (int attempt : kOrder) {
        try {
            connectOnce(socket, attempt);
            return;
        } catch (const Exception&) {
            socket->close();
        }
    }
    if (!tunnelUrl.isEmpty()) {
        try {
            connectOnce(socket, kTunnel);
            return;
        } catch (const Exception&) {
            socket->close();
        }
    }
    errorText = "Unknown proxy type";
    throw ProxyException();
}

} // namespace velmio
