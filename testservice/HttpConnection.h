#pragma once
// HttpConnection: one connection to the web port of the test service: the request being
// parsed, and the answers waiting to go out. One request at a time (no pipelining); the
// connection stays open for the next one unless the client asked to close it. A request
// whose head or body breaks the limits is answered with an HTTP error and the connection
// closed.
//
// Used by the service thread only. The destructor closes the socket.

#include "foundation/http/HttpRequest.h"
#include "testservice/OutputQueue.h"

#include <cstdint>

namespace velmio {

class HttpConnection {
public:
    enum Result {
        NeedMore,     // the request is not complete yet
        Complete,     // request() holds a whole request
        Malformed,    // answered with 400, 411 or 413; close after the answer
        Closed,       // the peer closed the connection or it failed
    };
    static constexpr int IdleMs = 60 * 1000;

    HttpConnection(int handle, int64_t now, int maxBody);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    int handle() const { return m_handle; }
    // Reads what the socket has and parses it.
    Result receive(int64_t now);
    HttpRequest& request() { return m_request; }
    // Whether the client wants the connection kept after this request.
    bool keepAlive() const;
    // Ready for the next request.
    void next() { m_request.reset(); }

    OutputQueue& output() { return m_output; }
    bool flush() { return m_output.flush(m_handle); }

    // Answers with this status and a short text, then closes.
    void answerError(int status, const char* reason);

    bool closing = false;  // close once the output is out
    bool silenced = false; // a request was swallowed: never answer, only wait for the close
    bool dead = false;
    int64_t idleDeadline = 0;

private:
    int m_handle;
    int m_maxBody;
    HttpRequest m_request;
    OutputQueue m_output;
};

} // namespace velmio
