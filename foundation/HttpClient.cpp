#include "foundation/HttpClient.h"

#include "foundation/Clock.h"
#include "foundation/NameValueList.h"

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

// Whether the comma-separated tokens of a Connection header contain token.
bool hasToken(const String& header, const char* token) {
    Array<String> tokens;
    header.split(',', tokens, true);
    for (const String& t : tokens)
        if (namesEqual(t.c_str(), token))
            return true;
    return false;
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

void HttpClient::closeConnection() {
    connection.close();
}

int HttpClient::remainingMs() const {
    if (timeoutSeconds < 0)
        return -1;
    int64_t left = m_deadline - currentTimeMillis();
    if (left <= 0)
        return 0;
    return left > INT_MAX ? INT_MAX : static_cast<int>(left);
}

void HttpClient::get(const char* url, Array<char>* body) {
    run("GET", url, nullptr, body, false);
}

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
    proxy.connectAuthorization = String();
    savedProxyAuthorization = String();
    closeConnection();
}

void HttpClient::setProxy(const SocketAddress& address, int type, const char* user, const char* password,
                          const char* domain) {
    setProxy(address.toString().c_str(), address.port(), type, user, password, domain);
}

void HttpClient::run(const char* method, const char* url, const Array<char>* data, Array<char>* body,
                     bool stream) {
    // The previous stream's body is abandoned; its connection is judged by the probe.
    m_bodyStream.close();
    m_bodyStream.remaining = 0;
    m_streamMode = stream;
    m_bodyTarget = body;
    prepare(method, url);
    if (data)
        request.setBody(data->data, data->count);
    int redirects = 0;
    for (;;) {
        sendRequest();
        readResponse();
        try {
            if (evaluate(redirects))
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
    if (!savedProxyAuthorization.isEmpty()) {
        request.setHeader("Proxy-Authorization", savedProxyAuthorization.c_str());
        savedProxyAuthorization = String();
    }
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
    if (!connection.isOpen())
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
            connectWithTimeout(connection.handle, address, remainingMs());
        } catch (const TimeoutException&) {
            closeConnection();
            throw;
        } catch (const SocketException&) {
            closeConnection();
            proxy.errorText = "Cannot connect HTTP Proxy";
            throw ProxyClient::ProxyException();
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
        if (m_streamMode)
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

bool HttpClient::evaluate(int& redirects) {
    bool keepAlive = response.version == "HTTP/1.1";
    String header = response.headers.value("Connection");
    if (hasToken(header, "keep-alive"))
        keepAlive = true;
    if (hasToken(header, "close"))
        keepAlive = false;
    if (viaHttpProxy()) {
        header = response.headers.value("Proxy-Connection");
        if (hasToken(header, "keep-alive"))
            keepAlive = true;
        if (hasToken(header, "close"))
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
        savedProxyAuthorization = request.headers.value("Proxy-Authorization");
        return true;
    }
    if (!keepAlive)
        closeConnection();
    switch (status) {
    case 301:
    case 302:
    case 303:
        followRedirect(redirects);
        return false;
    case 401:
        throw AuthenticationRequiredException();
    case 407:
        handleProxyAuthentication();
        return true;
    default:
        throw BadResponseException();
    }
}

void HttpClient::followRedirect(int& redirects) {
    String location = response.headers.value("Location");
    location.trim();
    if (!followRedirects || location.isEmpty() || ++redirects > kMaxRedirects)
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
    // Proxy credentials are not handled yet: report the scheme the proxy wants.
    for (int i = response.headers.find("Proxy-Authenticate"); i >= 0;
         i = response.headers.find("Proxy-Authenticate", i + 1)) {
        const String& value = response.headers[i].value;
        if (startsWithNoCase(value, "ntlm"))
            throw ProxyClient::ProxyNTLMAuthenticationRequiredException();
        if (startsWithNoCase(value, "basic"))
            throw ProxyClient::ProxyBasicAuthenticationRequiredException();
        if (startsWithNoCase(value, "digest"))
            throw ProxyClient::ProxyDigestAuthenticationRequiredException();
    }
    throw ProxyClient::ProxyUnknownAuthenticationRequiredException();
}

} // namespace velmio
