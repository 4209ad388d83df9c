#pragma once
// HttpConnection: one connection to the web port of the test service: the bytes received and
// not yet parsed, the request being parsed, and the answers waiting to go out. Requests are
// taken one after the other; bytes that follow a complete request (pipelining) are kept as
// the start of the next one. The connection stays open for the next request unless the
// client asked to close it. A request whose head or body breaks the limits is answered with
// an HTTP error and the connection closed.
//
// A request must arrive whole within the request time of its first byte; between requests
// the connection may idle for IdleMs. While more than MaxPendingOutput bytes of answers wait
// for a client that does not read them, nothing more is read or parsed.
//
// Used by the service thread only. The destructor closes the socket.

#include "foundation/http/HttpRequest.h"
#include "testservice/OutputQueue.h"

#include <cstdint>

namespace velmio {

class HttpConnection {
public:
    enum Result {
        NeedMore,  // the request is not complete yet
        Complete,  // request() holds a whole request
        Malformed, // answered with 400, 411 or 413; close after the answer
        Closed,    // the peer closed the connection or it failed
    };
    static constexpr int IdleMs = 60 * 1000;
    static constexpr int MaxPendingOutput = 1024 * 1024;

    HttpConnection(int handle, int64_t now, int maxBody, int requestTimeoutMs);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    int handle() const { return m_handle; }
    // Reads what the socket has and parses it.
    Result receive(int64_t now);
    // Parses what was received and not parsed yet (without reading), e.g. the next of
    // several requests that came in one write.
    Result parse(int64_t now);
    bool hasUnparsedInput() const { return m_input.count > 0; }
    HttpRequest& request() { return m_request; }
    // Whether the client wants the connection kept after this request.
    bool keepAlive() const;
    // Ready for the next request.
    void next();
    // False while the client leaves too many answers unread.
    bool wantsInput() const { return m_output.pendingBytes() <= MaxPendingOutput; }
    // True once a request has been under way for longer than the request time.
    bool requestExpired(int64_t now) const { return m_requestDeadline != 0 && now >= m_requestDeadline; }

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
    int m_requestTimeoutMs;
    int64_t m_requestDeadline = 0; // 0: no request under way
    Array<char> m_input;           // received, not parsed yet
    HttpRequest m_request;
    OutputQueue m_output;
};

} // namespace velmio
