#include "testservice/HttpConnection.h"

#include "foundation/http/HttpResponse.h"
#include "foundation/net/Socket.h"

#include <sys/socket.h>

#include <cerrno>

namespace velmio {

HttpConnection::HttpConnection(int handle, int64_t now, int maxBody)
    : idleDeadline(now + IdleMs), m_handle(handle), m_maxBody(maxBody) {}

HttpConnection::~HttpConnection() {
    closeSocket(m_handle);
}

bool HttpConnection::keepAlive() const {
    String connection = m_request.headers.value("Connection");
    connection.toLower();
    if (connection.indexOf("close") >= 0)
        return false;
    if (m_request.version == "HTTP/1.0")
        return connection.indexOf("keep-alive") >= 0;
    return true;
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
        m_request.feed(buffer, static_cast<int>(n));
        if (m_request.state() < HttpMessage::kBody)
            return NeedMore;
        if (!m_request.hasContentLength()) {
            if (m_request.method == "POST") {
                answerError(411, "Length Required");
                return Malformed;
            }
            return Complete; // no body without a length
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
