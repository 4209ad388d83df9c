#pragma once
// HttpClient: HTTP/1.1 GET and POST for the program's web services, on the caller's thread.
//
// It keeps one connection alive between requests (probing it before reuse), connects
// directly or through the embedded ProxyClient, sends absolute-form requests to a plain HTTP
// proxy (proxy type 4 here), keeps a cookie jar, follows 301-303 redirects (at most
// kMaxRedirects, http only) and reads bodies delimited by Content-Length or by the end of
// the connection. Chunked transfer coding is not supported (such a response is refused).
// One deadline, timeoutSeconds from the start, bounds each whole request: connecting,
// sending, the head and the body.
//
// What a request throws (after any failure the client is reusable):
// - TimeoutException when the deadline passes;
// - the SocketException family from a direct connection (ConnectException,
//   UnknownHostException, ...), ProxyClient::ProxyException and its subclasses from proxy
//   connections and proxy authentication;
// - HttpException for a malformed response head (including a line over 1000 bytes, a bad
//   Content-Length, a chunked body);
// - a plain Exception for a response that breaks off (before the head is complete, or before
//   the body reaches its Content-Length) or whose body exceeds maxBodySize;
// - AuthenticationRequiredException for 401, BadResponseException for every other status
//   than 200, and for a redirect that is not followed (followRedirects off, no or a non-http
//   Location, more than kMaxRedirects in a row).
// A 407 is answered with the proxy credentials of the embedded ProxyClient (Basic, Digest or
// NTLM, the scheme of the first Proxy-Authenticate header that names one of them) and the
// request is sent again; missing or refused credentials raise the scheme's
// ProxyClient::Proxy...AuthenticationRequiredException, a scheme we cannot answer
// ProxyUnknownAuthenticationRequiredException, a broken NTLM exchange
// ProxyAuthenticationFailedException.
// The response of the last exchange stays readable in `response`.
//
// An HttpClient is used by one thread at a time.

#include "foundation/base/Array.h"
#include "foundation/base/Exception.h"
#include "foundation/http/CookieJar.h"
#include "foundation/http/HttpHeaders.h"
#include "foundation/http/HttpInputStream.h"
#include "foundation/http/HttpRequest.h"
#include "foundation/http/HttpResponse.h"
#include "foundation/net/BufferedInputStream.h"
#include "foundation/net/Socket.h"
#include "foundation/net/SocketAddress.h"
#include "foundation/net/SocketInputStream.h"
#include "foundation/proxy/ProxyClient.h"
#include "foundation/text/StringMap.h"

#include <cstdint>

namespace velmio {

class HttpClient {
public:
    // The server answered with a status the request cannot use.
    class BadResponseException : public Exception {};
    // The server answered 401.
    class AuthenticationRequiredException : public BadResponseException {};
    // Internal: the request has to be sent again with proxy credentials.
    class ReprocessRequestProxyAuthentication : public Exception {};

    static constexpr int kMaxRedirects = 10;
    static constexpr int kLineSizeLimit = 1000;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // GET; the whole body is written into body (owned by the caller).
    void get(const char* url, Array<char>* body);
    // GET of url + "?" + params.toQuery().
    void getWithParams(const char* url, const StringMap& params, Array<char>* body);
    // POST of data (with its Content-Length); the whole response body into body.
    void post(const char* url, const Array<char>& data, Array<char>* body);
    // GET whose body is left to the caller: the returned stream (owned by the client, valid
    // until the next request) delivers it and gives -1 after the last byte of a known length;
    // a body without Content-Length ends with the connection (seen as IOException).
    InputStream* openStream(const char* url);

    // A header for all later requests (found by name in any case, or added); an empty or
    // null value removes it; an empty name is ignored.
    void setHeader(const char* name, const char* value);
    // Changes the proxy configuration; when any of the six values differs, the remembered
    // proxy authorizations are forgotten and the connection is closed.
    void setProxy(const char* host, int port, int type, const char* user, const char* password, const char* domain);
    void setProxy(const SocketAddress& address, int type, const char* user, const char* password, const char* domain);
    void closeConnection();

    int timeoutSeconds = 60; // per request; negative: no limit
    bool keepAliveRequested = true;
    bool followRedirects = true;
    bool cookiesEnabled = false;
    int maxBodySize = 64 * 1024 * 1024; // for bodies read into memory

    ProxyClient proxy;
    // What the next request sends before the proxy asks, after an authorization led to a
    // 200: Basic, or Digest with the next nonce count. Not NTLM: it authenticated the
    // connection it ran on (requests on it need no header), a new connection runs its own.
    ProxyAuthentication::Remembered savedProxyAuthorization;
    int authStage = 0;     // proxy authentication tried for the current request
    HttpRequest request;   // the last request sent
    HttpResponse response; // the last response read
    CookieJar cookies;
    HttpHeaders extraHeaders;
    Socket connection; // the kept-alive connection
    String connectedHost;
    int connectedPort = 0;

private:
    void run(const char* method, const char* url, const Array<char>* data, Array<char>* body, bool stream);
    // Sends the prepared request and reads responses until one ends the request.
    void execute();
    void prepare(const char* method, const char* url);
    // The remembered proxy authorization for the prepared request (its body set).
    void applySavedProxyAuthorization();
    void setCookieHeader();
    void sendRequest();
    void connect();
    void sendBytes();
    void readResponse();
    void readBody();
    // True when the request is done; false when it must be sent again (redirect, proxy
    // credentials). Throws for every status that ends the request with a failure.
    bool evaluate();
    void followRedirect();
    // A 407: raises ReprocessRequestProxyAuthentication with the request carrying new
    // credentials, or the ProxyClient exception of the scheme (missing or refused
    // credentials, unknown scheme, a broken NTLM exchange). Returns only inside the nested
    // NTLM exchange.
    void handleProxyAuthentication();
    void authenticateBasic();
    void authenticateDigest(const String& challenge);
    void authenticateNtlm();
    int remainingMs() const;
    bool viaHttpProxy() const { return proxy.type == ProxyClient::kTunnel; }

    int64_t m_deadline = 0;                                 // currentTimeMillis()
    int m_redirects = 0;                                    // redirects followed for the current request
    int m_nesting = 0;                                      // depth of the NTLM exchange running inside the 407 handler
    ProxyAuthentication::DigestChallenge m_digestChallenge; // the one the current request answered
    bool m_streamMode = false;
    bool m_bodyEndedByClose = false;
    // The request went out on a connection kept from an earlier one. Such a connection may
    // have been closed by the server while the request was on its way: when it ends before
    // any status line, the request is sent once more on a new connection.
    bool m_reusedConnection = false;
    struct StaleConnection {};
    Array<char>* m_bodyTarget = nullptr;
    Array<char> m_requestBytes{1000};
    SocketInputStream m_socketStream;
    BufferedInputStream m_bufferedStream;
    HttpInputStream m_bodyStream;
};

} // namespace velmio
