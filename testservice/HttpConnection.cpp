#include "testservice/HttpConnection.h"

#include "foundation/http/HttpResponse.h"
#include "foundation/net/Socket.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace velmio {

HttpConnection::HttpConnection(int handle, int64_t now, int maxBody, int requestTimeoutMs)
    : idleDeadline(now + IdleMs), m_handle(handle), m_maxBody(maxBody), m_requestTimeoutMs(requestTimeoutMs) {}

HttpConnection::~HttpConnection() { closeSocket(m_handle); }

bool HttpConnection::keepAlive() const {
    String connection = m_request.headers.value("Connection");
    connection.toLower();
    if (connection.indexOf("close") >= 0)
        return false;
    if (m_request.version == "HTTP/1.0")
        return connection.indexOf("keep-alive") >= 0;
    return true;
}

void HttpConnection::next() {
    m_request.reset();
    m_requestDeadline = 0;
}

void HttpConnection::answerError(int status, const char* reason) {
    HttpResponse response;
    response.version = "HTTP/1.1";
    response.statusCode = status;
    response.reason = reason;
    response.headers.set("Connection", "close");
    response.headers.set("Content-Type", "text/plain");
    String text = String(reason) + "\r\n";
    response.setBody(text.c_str(), text.length());
    Array<char> bytes;
    response.serialize(&bytes);
    m_output.push(std::move(bytes));
    closing = true;
    m_input.clear();
    m_requestDeadline = 0;
}

HttpConnection::Result HttpConnection::receive(int64_t now) {
    char buffer[16 * 1024];
    ssize_t n;
    for (;;) {
        n = ::recv(m_handle, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n >= 0 || errno != EINTR)
            break;
    }
    if (n == 0)
        return Closed;
    if (n < 0)
        return errno == EAGAIN || errno == EWOULDBLOCK ? NeedMore : Closed;
    idleDeadline = now + IdleMs;
    if (silenced || closing)
        return NeedMore; // read and forgotten
    try {
        m_input.append(buffer, static_cast<int>(n));
    } catch (const Exception&) {
        answerError(500, "Internal Server Error");
        return Malformed;
    }
    return parse(now);
}

HttpConnection::Result HttpConnection::parse(int64_t now) {
    if (silenced || closing || m_input.count == 0)
        return NeedMore;
    if (m_requestDeadline == 0)
        m_requestDeadline = now + m_requestTimeoutMs; // the first byte of a request
    try {
        int taken = m_request.feed(m_input.data, m_input.count);
        std::memmove(m_input.data, m_input.data + taken, static_cast<size_t>(m_input.count - taken));
        m_input.count -= taken;
        if (m_request.state() < HttpMessage::kBody)
            return NeedMore;
        if (!m_request.hasContentLength()) {
            if (m_request.method == "POST") {
                answerError(411, "Length Required");
                return Malformed;
            }
            // A request without a length has no body: what the parser took as one is the
            // start of the next request.
            Array<char> rest;
            rest.append(m_request.body.data, m_request.body.count);
            rest.append(m_input.data, m_input.count);
            m_input = std::move(rest);
            m_request.body.clear();
            return Complete;
        }
        if (m_request.getContentLength() > m_maxBody) {
            answerError(413, "Payload Too Large");
            return Malformed;
        }
        return m_request.isComplete() ? Complete : NeedMore;
    } catch (const Exception&) {
        answerError(400, "Bad Request");
        return Malformed;
    }
}

} // namespace velmio
