#pragma once
// HttpReq: the incremental parser of the request a local client sends to the HTTP tunnel
// (TcpHttpProxyN): a request line, headers, and a body when a Content-Length says so. Only
// the method, the URI, the Content-Length and the Proxy-Authorization value are kept.
//
// The head may be at most kMaxHeadSize bytes and a body at most kMaxBodySize; larger ones
// put the parser in kRefused. Used by the tunnel thread only.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"

namespace velmio {

class HttpReq {
public:
    enum State { kHead = 0, kBody = 1, kComplete = 2, kRefused = 3 };
    static constexpr int kMaxHeadSize = 8192;
    static constexpr int kMaxBodySize = 8192;

    HttpReq() = default;
    virtual ~HttpReq() = default;

    // Takes bytes and returns how many of them it took. The head ends at the first CR LF CR
    // LF received so far, or, when there is none, at the first LF LF; bytes of the same call
    // after that end are not taken (nor are any once the request is complete or refused).
    int feed(const char* data, int length);

    int state() const { return m_state; }
    bool isComplete() const { return m_state == kComplete; }
    bool isRefused() const { return m_state == kRefused; }
    String getMethod() const { return method; }
    String getUri() const { return uri; }
    String getAuthorization() const { return authorization; }
    int contentLength() const { return m_contentLength; }

private:
    void parseHead(const char* head, int length);

    int m_state = kHead;
    Array<char> buffer;
    String method;
    String uri;
    String authorization;
    int m_contentLength = 0;
    int m_bodyBytesRead = 0;
};

} // namespace velmio
