#include "foundation/http/HttpClient.h"

#include "foundation/base/Clock.h"
#include "foundation/proxy/NTLMAuthRequest.h"
#include "foundation/proxy/NTLMAuthResponse.h"
#include "foundation/proxy/ProxyAuthentication.h"
#include "foundation/text/NameValueList.h"

#include <cerrno>
#include <climits>
#include <strings.h>

namespace velmio {

namespace {

// Largest capacity reserved ahead of a body of known length; more grows as bytes arrive,
// so a false Content-Length cannot make us allocate what never comes.
constexpr int kMaxReserve = 4 * 1024 * 1024;
constexpr int kUnknownLengthBlock = 10000;

bool startsWithNoCase(const String& text, const char* prefix) {
    size_t n = strlen(prefix);
    return static_cast<size_t>(text.length()) >= n && strncasecmp(text.c_str(), prefix, n) == 0;
}

void reserveFor(Array<char>& target, int64_t needed) {
    if (needed <= target.capacity)
        return;
    int64_t want = static_cast<int64_t>(target.capacity) * 2;
    if (want < needed)
        want = needed;
    if (want > INT_MAX)
        want = INT_MAX;
    target.setCapacity(static_cast<int>(want));
}

} // namespace

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    m_bodyStream.close();
    closeConnection();
}

void HttpClient::closeConnection() { connection.close(); }

int HttpClient::remainingMs() const {
    if (timeoutSeconds < 0)
        return -1;
    int64_t left = m_deadline - currentTimeMillis();
    if (left <= 0)
        return 0;
    return left > INT_MAX ? INT_MAX : static_cast<int>(left);
}

void HttpClient::get(const char* url, Array<char>* body) { run("GET", url, nullptr, body, false); }

void HttpClient::getWithParams(const char* url, const StringMap& params, Array<char>* body) {
    String full(url);
    full.append('?');
    full.append(params.toQuery());
    run("GET", full.c_str(), nullptr, body, false);
}

void HttpClient::post(const char* url, const Array<char>& data, Array<char>* body) {
    run("POST", url, &data, body, false);
}

InputStream* HttpClient::openStream(const char* url) {
    run("GET", url, nullptr, nullptr, true);
    return &m_bodyStream;
}

void HttpClient::setHeader(const char* name, const char* value) {
    if (!name || !*name)
        return;
    if (!value || !*value) {
        while (extraHeaders.remove(name)) {
        }
        return;
    }
    extraHeaders.set(name, value);
}

void HttpClient::setProxy(const char* host, int port, int type, const char* user, const char* password,
                          const char* domain) {
    if (proxy.proxyHost == (host ? host : "") && proxy.proxyPort == port && proxy.type == type &&
        proxy.user == (user ? user : "") && proxy.password == (password ? password : "") &&
        proxy.domain == (domain ? domain : ""))
        return;
    proxy.proxyHost = host;
    proxy.proxyPort = port;
    proxy.type = type;
    proxy.user = user;
    proxy.password = password;
    proxy.domain = domain;
    proxy.connectAuthorization.clear();
    savedProxyAuthorization.clear();
    closeConnection();
}

void HttpClient::setProxy(const SocketAddress& address, int type, const char* user, const char* password,
                          const char* domain) {
    setProxy(address.toString().c_str(), address.port(), type, user, password, domain);
}

void HttpClient::run(const char* method, const char* url, const Array<char>* data, Array<char>* body, bool stream) {
    // The previous stream's body is abandoned; its connection is judged by the probe.
    m_bodyStream.close();
    m_bodyStream.remaining = 0;
    m_streamMode = stream;
    m_bodyTarget = body;
    prepare(method, url);
    if (data)
        request.setBody(data->data, data->count);
    applySavedProxyAuthorization();
    m_redirects = 0;
    m_nesting = 0;
    execute();
}

void HttpClient::execute() {
    for (;;) {
        sendRequest();
        try {
            readResponse();
        } catch (const StaleConnection&) {
            continue; // the next round connects anew, so this happens at most once in a row
        }
        try {
            if (evaluate())
                return;
        } catch (const ReprocessRequestProxyAuthentication&) {
            // the request now carries proxy credentials: send it again
        }
    }
}

void HttpClient::prepare(const char* method, const char* url) {
    request.reset();
    authStage = 0;
    request.setMethod(method);
    request.setUrl(url);
    request.setVersion("HTTP/1.1");
    request.absoluteForm = viaHttpProxy();
    setCookieHeader();
    for (int i = 0; i < extraHeaders.count(); ++i)
        request.setHeader(extraHeaders[i].name.c_str(), extraHeaders[i].value.c_str());
    if (keepAliveRequested) {
        request.setHeader("Connection", "Keep-Alive");
        if (viaHttpProxy())
            request.setHeader("Proxy-Connection", "Keep-Alive");
    }
    m_deadline = currentTimeMillis() + (timeoutSeconds < 0 ? 0 : static_cast<int64_t>(timeoutSeconds) * 1000);
}

void HttpClient::applySavedProxyAuthorization() {
    if (!viaHttpProxy())
        return;
    String value = savedProxyAuthorization.next(proxy.user, proxy.password, request.method, request.path,
                                                request.body.data, request.body.count, true);
    if (!value.isEmpty())
        request.setHeader("Proxy-Authorization", value.c_str());
}

void HttpClient::setCookieHeader() {
    while (request.headers.remove("Cookie")) {
    }
    if (!cookiesEnabled)
        return;
    String text = cookies.cookieText(request.getUrl());
    if (!text.isEmpty())
        request.setHeader("Cookie", text.c_str());
}

void HttpClient::sendRequest() {
    m_reusedConnection = false;
    if (connection.isOpen()) {
        bool alive = true;
        try {
            receiveWithTimeout(connection.handle, nullptr, 0, 0);
        } catch (const Exception&) {
            alive = false; // closed by the server, or bytes nobody asked for
        }
        if (!alive || (!viaHttpProxy() && (request.getHost() != connectedHost || request.port != connectedPort)))
            closeConnection();
    }
    if (connection.isOpen())
        m_reusedConnection = true;
    else
        connect();
    m_socketStream.setSocket(connection);
    m_bufferedStream.setSource(&m_socketStream);
    m_bufferedStream.setLineSizeLimit(kLineSizeLimit);
    m_bodyStream.setSource(&m_bufferedStream);
    m_bodyStream.timeoutMs = -1;
    request.serialize(&m_requestBytes);
    try {
        sendBytes();
    } catch (const TimeoutException&) {
        closeConnection();
        throw;
    } catch (const SocketException&) {
        // A kept-alive connection may have died unseen: one fresh attempt.
        m_reusedConnection = false;
        connect();
        m_socketStream.setSocket(connection);
        try {
            sendBytes();
        } catch (const Exception&) {
            closeConnection();
            throw;
        }
    }
}

void HttpClient::sendBytes() {
    int total = m_requestBytes.count;
    int sent = sendWithTimeout(connection.handle, m_requestBytes.data, total, remainingMs());
    if (sent < total)
        throw TimeoutException(ETIMEDOUT);
}

void HttpClient::connect() {
    closeConnection();
    connectedHost = String();
    connectedPort = 0;
    String host;
    int port;
    if (viaHttpProxy()) {
        host = proxy.proxyHost;
        port = proxy.proxyPort;
        if (host.isEmpty() || port == 0) {
            host = request.getHost();
            port = request.port;
        }
        try {
            SocketAddress address;
            address.set(host.c_str(), port);
            connection.create();
            // The proxy's listener sees this connection as it sees those ProxyClient opens
            // (an abort watch among them, which may throw).
            proxy.listener->beforeProxyConnect();
            connectWithTimeout(connection.handle, address, remainingMs());
            proxy.listener->afterProxyConnect();
        } catch (const TimeoutException&) {
            closeConnection();
            throw;
        } catch (const SocketException&) {
            closeConnection();
            proxy.errorText = "Cannot connect HTTP Proxy";
            throw ProxyClient::ProxyUnreachableException();
        } catch (...) {
            closeConnection();
            throw;
        }
    } else {
        host = request.getHost();
        port = request.port;
        connection.create();
        proxy.timeoutMs = remainingMs();
        // The proxy client closes the socket when it fails.
        proxy.connect(&connection, host.c_str(), port, proxy.proxyHost.c_str(), proxy.proxyPort, proxy.type);
    }
    connectedHost = host;
    connectedPort = port;
}

void HttpClient::readResponse() {
    response.reset();
    m_bodyEndedByClose = false;
    int remaining = remainingMs();
    m_bufferedStream.timeoutMs = remaining;
    response.timeoutMs = remaining;
    try {
        response.readHead(&m_bufferedStream);
        String coding = response.headers.value("Transfer-Encoding");
        coding.trim();
        if (!coding.isEmpty() && !namesEqual(coding.c_str(), "identity"))
            throw HttpException(); // chunked bodies cannot be delimited here
        int status = response.statusCode;
        bool noBody = (status >= 100 && status < 200) || status == 204 || status == 304;
        m_bodyStream.remaining = noBody ? 0 : (response.hasContentLength() ? response.getContentLength() : -1);
        // A 407 is answered on the same connection, so its body is read off even when the
        // caller wanted the body as a stream.
        if (m_streamMode && status != 407)
            return;
        readBody();
    } catch (const TimeoutException&) {
        closeConnection();
        throw;
    } catch (const HttpException&) {
        closeConnection();
        throw;
    } catch (const InputStream::LineSizeLimitExceeded&) {
        closeConnection();
        throw HttpException();
    } catch (const MemoryException&) {
        closeConnection();
        throw;
    } catch (const Exception&) {
        closeConnection();
        if (m_reusedConnection && response.statusCode == 0)
            throw StaleConnection();
        throw Exception();
    }
}

void HttpClient::readBody() {
    Array<char> scratch;
    Array<char>& target = m_bodyTarget ? *m_bodyTarget : scratch;
    target.clear();
    const int length = m_bodyStream.remaining; // -1: until the connection ends
    if (length > maxBodySize)
        throw Exception();
    if (length > 0)
        reserveFor(target, length < kMaxReserve ? length : kMaxReserve);

    // What came with the head first.
    int buffered = m_bufferedStream.end - m_bufferedStream.position;
    if (length >= 0 && buffered > length)
        buffered = length;
    if (buffered > 0) {
        reserveFor(target, static_cast<int64_t>(target.count) + buffered);
        target.append(m_bufferedStream.buffer.data + m_bufferedStream.position, buffered);
        m_bufferedStream.position += buffered;
    }
    while (length < 0 || target.count < length) {
        int want = length >= 0 ? length - target.count : kUnknownLengthBlock;
        reserveFor(target, static_cast<int64_t>(target.count) + want);
        int n;
        try {
            n = receiveWithTimeout(connection.handle, target.data + target.count, want, remainingMs());
        } catch (const NoConnectionException&) {
            if (length >= 0)
                throw; // shorter than its Content-Length
            m_bodyEndedByClose = true;
            closeConnection();
            break;
        }
        if (n == 0)
            throw TimeoutException(ETIMEDOUT);
        target.count += n;
        if (length < 0 && target.count > maxBodySize)
            throw Exception();
    }
    m_bodyStream.remaining = 0;
}

bool HttpClient::evaluate() {
    bool keepAlive = response.version == "HTTP/1.1";
    if (response.headers.hasToken("Connection", "keep-alive"))
        keepAlive = true;
    if (response.headers.hasToken("Connection", "close"))
        keepAlive = false;
    if (viaHttpProxy()) {
        if (response.headers.hasToken("Proxy-Connection", "keep-alive"))
            keepAlive = true;
        if (response.headers.hasToken("Proxy-Connection", "close"))
            keepAlive = false;
    }
    // Bytes beyond the response mean the server and we disagree about where it ended.
    if (m_bodyEndedByClose || (!m_streamMode && m_bufferedStream.position < m_bufferedStream.end))
        keepAlive = false;
    m_bodyStream.setConnection(keepAlive, &connection);
    if (!keepAlive && !m_streamMode)
        closeConnection();
    if (cookiesEnabled)
        cookies.store(response.headers, request.getHost(), request.port);

    int status = response.statusCode;
    if (status == 200) {
        // What went through this time is what goes with the next request.
        if (authStage == 1)
            savedProxyAuthorization.rememberBasic();
        else if (authStage == 2)
            savedProxyAuthorization.rememberDigest(m_digestChallenge);
        else if (authStage == 3)
            savedProxyAuthorization.clear();
        return true;
    }
    if (!keepAlive)
        closeConnection();
    switch (status) {
    case 301:
    case 302:
    case 303:
        followRedirect();
        return false;
    case 401:
        throw AuthenticationRequiredException();
    case 407:
        handleProxyAuthentication();
        // Returned without a new authorization: the NTLM exchange that runs nested inside
        // the handler has its type-2 challenge in hand. At the outer level it means the
        // proxy refused the NTLM credentials; the caller learns it instead of a 407 "success".
        if (m_nesting == 0)
            throw ProxyClient::ProxyNTLMAuthenticationRequiredException();
        return true;
    default:
        throw BadResponseException();
    }
}

void HttpClient::followRedirect() {
    String location = response.headers.value("Location");
    location.trim();
    if (!followRedirects || location.isEmpty() || ++m_redirects > kMaxRedirects)
        throw BadResponseException();
    if (!startsWithNoCase(location, "http://")) {
        if (location.indexOf("://") >= 0 && location.indexOf("://") < location.indexOfAny("/?#"))
            throw BadResponseException(); // https or another scheme: not ours to follow
        if (location[0] != '/') {
            String directory(request.path);
            int cut = directory.indexOfAny("?#");
            if (cut >= 0)
                directory = directory.substring(0, cut);
            directory = directory.substring(0, directory.lastIndexOf('/') + 1);
            if (directory.isEmpty())
                directory = "/";
            location = directory + location;
        }
        String absolute("http://");
        absolute.append(request.getHost());
        if (request.port != 80)
            absolute.append(String::formatted(":%d", request.port));
        absolute.append(location);
        location = absolute;
    }
    request.setUrl(location.c_str());
    request.absoluteForm = viaHttpProxy();
    setCookieHeader();
    for (int i = extraHeaders.find("Cookie"); i >= 0; i = extraHeaders.find("Cookie", i + 1))
        request.setHeader(extraHeaders[i].name.c_str(), extraHeaders[i].value.c_str());
}

void HttpClient::handleProxyAuthentication() {
    // Inside the NTLM exchange a 407 is the type-2 answer (or a refusal): the handler below
    // reads it. Choosing a scheme again here would start a second exchange within the first.
    if (m_nesting > 0)
        return;
    m_deadline = currentTimeMillis() + (timeoutSeconds < 0 ? 0 : static_cast<int64_t>(timeoutSeconds) * 1000);
    String challenge;
    switch (ProxyAuthentication::selectScheme(response.headers, &challenge)) {
    case ProxyAuthentication::kBasic:
        authenticateBasic();
        break;
    case ProxyAuthentication::kDigest:
        authenticateDigest(challenge);
        break;
    case ProxyAuthentication::kNtlm:
        authenticateNtlm();
        return;
    default:
        break;
    }
    throw ProxyClient::ProxyUnknownAuthenticationRequiredException();
}

void HttpClient::authenticateBasic() {
    if (authStage == 1)
        throw ProxyClient::ProxyBasicAuthenticationRequiredException(); // refused
    authStage = 1;
    if (proxy.user.isEmpty())
        throw ProxyClient::ProxyBasicAuthenticationRequiredException();
    request.headers.set("Proxy-Authorization", ProxyAuthentication::basic(proxy.user, proxy.password).c_str());
    throw ReprocessRequestProxyAuthentication();
}

void HttpClient::authenticateDigest(const String& challenge) {
    if (authStage == 2)
        throw ProxyClient::ProxyDigestAuthenticationRequiredException(); // refused
    authStage = 2;
    if (proxy.user.isEmpty())
        throw ProxyClient::ProxyDigestAuthenticationRequiredException();
    ProxyAuthentication::DigestChallenge parameters = ProxyAuthentication::parseDigest(challenge, true);
    m_digestChallenge = parameters;
    String value = ProxyAuthentication::digest(parameters, proxy.user, proxy.password, request.method, request.path,
                                               request.body.data, request.body.count, ProxyAuthentication::newCnonce(),
                                               true);
    request.headers.set("Proxy-Authorization", value.c_str());
    throw ReprocessRequestProxyAuthentication();
}

void HttpClient::authenticateNtlm() {
    if (authStage == 3)
        return; // the type-3 message was refused: evaluate() reports it
    authStage = 3;
    if (proxy.user.isEmpty())
        throw ProxyClient::ProxyNTLMAuthenticationRequiredException();
    String domain = proxy.domain.isEmpty() ? proxy.user : proxy.domain;
    request.headers.set("Proxy-Connection", "Keep-Alive");
    request.headers.set("Connection", "Keep-Alive");
    NTLMAuthRequest negotiate;
    negotiate.build(domain, domain);
    request.headers.set("Proxy-Authorization", (String("NTLM ") + negotiate.toBase64()).c_str());
    ++m_nesting;
    try {
        execute();
    } catch (...) {
        --m_nesting;
        throw;
    }
    --m_nesting;
    if (response.statusCode != 407)
        throw ProxyClient::ProxyAuthenticationFailedException();
    String challenge;
    if (!ProxyAuthentication::findChallenge(response.headers, ProxyAuthentication::kNtlm, &challenge))
        throw ProxyClient::ProxyAuthenticationFailedException();
    String token = ProxyAuthentication::secondPiece(challenge);
    NTLMAuthResponse answer;
    if (token.isEmpty() || !answer.setChallenge(token))
        throw ProxyClient::ProxyAuthenticationFailedException();
    answer.build(proxy.user, proxy.password);
    request.headers.set("Proxy-Authorization", (String("NTLM ") + answer.toBase64()).c_str());
    throw ReprocessRequestProxyAuthentication();
}

} // namespace velmio
