#pragma once
// HttpRequest: an HTTP request: request line, URL parts, Host handling and the CONNECT form.
// absoluteForm makes the request line carry the full URL (as a request to a plain HTTP proxy
// does) instead of the path. Used by one thread at a time.

#include "foundation/http/HttpMessage.h"

namespace velmio {

class HttpRequest : public HttpMessage {
public:
    void setMethod(const char* text) { method = text; } // null: empty
    void setVersion(const char* text) { version = text; }
    // Splits an absolute URL ("scheme://host[:port]/path") or takes a path; see the .cpp.
    // Throws HttpException for a port that is not a number from 0 to 65535.
    void setUrl(const char* url);
    // host = text; with a ':' the part before it is the host and the number after it the port
    // (empty: 0). Throws HttpException for a port that is not a number from 0 to 65535.
    void setHostPort(const String& text);
    // scheme://host[:port]path; the port is written unless it is 80 or 0.
    String getUrl() const;
    // The host, taken from the Host header first when it is not known yet.
    String getHost();

    void setHeader(const char* name, const char* value) override; // "Host" also sets host and port
    void onHeadersComplete() override;
    void parseStartLine() override;
    void buildStartLine() override;

    String method;
    String scheme;
    String host;
    int port = 80;
    String path;
    String version;
    bool absoluteForm = false;
};

} // namespace velmio
