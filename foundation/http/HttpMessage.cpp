#include "foundation/http/HttpMessage.h"

#include "foundation/base/Clock.h"
#include "foundation/base/Exception.h"
#include "foundation/net/InputStream.h"
#include "foundation/text/DecimalParse.h"
#include "foundation/text/NameValueList.h"

#include <cerrno>
#include <climits>
#include <cstring>

namespace velmio {

namespace {

// A Content-Length value: decimal digits only, 0 to INT_MAX.
int parseContentLength(const String& text) {
    String value(text);
    value.trim();
    std::optional<int64_t> n = parseDecimal(value, 0, INT_MAX);
    if (!n)
        throw HttpException();
    return static_cast<int>(*n);
}

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

void appendGrowing(Array<char>& to, const char* data, int length) {
    int64_t total = static_cast<int64_t>(to.count) + length;
    if (total > to.capacity) {
        int64_t want = 2 * total;
        to.setCapacity(want > INT_MAX ? INT_MAX : static_cast<int>(want));
    }
    to.append(data, length);
}

void checkLineText(const String& text) {
    for (int i = 0; i < text.length(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n' || c == 0)
            throw HttpException();
    }
}

} // namespace

HttpMessage::HttpMessage() : body(1000), m_raw(1000) {}

void HttpMessage::setHeader(const char* name, const char* value) { headers.add(name, value); }

void HttpMessage::reset() {
    startLine = String();
    headers.clear();
    body.clear();
    m_raw.clear();
    m_parsePosition = 0;
    m_scanPosition = 0;
    m_parseState = kStartLine;
    m_contentLength = -1;
}

bool HttpMessage::hasContentLength() const { return headers.has("Content-Length"); }

int HttpMessage::getContentLength() const {
    const HttpHeaders::Header* header = headers.get("Content-Length");
    return header ? parseContentLength(header->value) : 0;
}

int HttpMessage::extractLine(String& line) {
    int start = m_scanPosition > m_parsePosition ? m_scanPosition : m_parsePosition;
    for (int i = start; i < m_raw.count - 1; ++i) {
        char c = m_raw[i];
        if (!isLineBreak(c))
            continue;
        char next = m_raw[i + 1];
        int end = i + ((isLineBreak(next) && next != c) ? 2 : 1);
        line.assign(m_raw.data + m_parsePosition, i - m_parsePosition);
        line.trim();
        return end;
    }
    // The bytes scanned hold no line end; the next feed goes on from the last byte.
    m_scanPosition = m_raw.count > 0 ? m_raw.count - 1 : 0;
    return -1;
}

void HttpMessage::takeHeaderLine(const String& line) {
    int colon = line.indexOf(':');
    if (colon < 0)
        throw HttpException();
    String name = line.substring(0, colon);
    String value = line.substring(colon + 1);
    name.trim();
    value.trim();
    if (name.isEmpty())
        throw HttpException();
    if (namesEqual(name.c_str(), "Content-Length")) {
        int length = parseContentLength(value);
        if (m_contentLength >= 0 && length != m_contentLength)
            throw HttpException(); // two different lengths: no way to know where the body ends
        m_contentLength = length;
    }
    setHeader(name.c_str(), value.c_str());
}

int HttpMessage::feed(const char* data, int length) {
    if (!data || length <= 0)
        return 0;
    if (m_parseState == kBody) {
        int before = body.count;
        appendBody(data, length);
        return body.count - before;
    }
    if (m_parseState != kStartLine && m_parseState != kHeaders)
        return 0; // complete: whatever follows is not part of this message
    appendGrowing(m_raw, data, length);
    String line;
    for (;;) {
        int end = extractLine(line);
        if (end < 0)
            break;
        m_parsePosition = end;
        if (m_parsePosition > kMaxHeadSize)
            throw HttpException();
        if (m_parseState == kStartLine) {
            startLine = line;
            m_parseState = kHeaders;
            parseStartLine();
        } else if (line.isEmpty()) {
            onHeadersComplete();
            m_parseState = kBody;
            appendBody(m_raw.data + m_parsePosition, m_raw.count - m_parsePosition);
            // Earlier calls left no bytes behind, so what is left over is this call's.
            return length - (m_raw.count - m_parsePosition);
        } else {
            takeHeaderLine(line);
        }
    }
    // A line this long without its end can only make the head too large.
    if (m_raw.count - m_parsePosition > kMaxHeadSize + 2)
        throw HttpException();
    return length;
}

void HttpMessage::appendBody(const char* data, int length) {
    if (m_contentLength >= 0) {
        int room = m_contentLength - body.count;
        if (length > room)
            length = room;
    }
    if (data && length > 0) {
        appendGrowing(body, data, length);
        m_parsePosition += length;
    }
    if (m_contentLength >= 0 && body.count >= m_contentLength) {
        body.count = m_contentLength;
        m_parseState = kComplete;
    }
}

void HttpMessage::readHead(InputStream* stream) {
    const int64_t deadline = timeoutMs >= 0 ? currentTimeMillis() + timeoutMs : -1;
    while (m_parseState < kBody) {
        const int streamTimeout = stream->timeoutMs;
        if (deadline >= 0) {
            int64_t left = deadline - currentTimeMillis();
            if (left < 0)
                throw TimeoutException(ETIMEDOUT);
            // A line never waits past the head's own deadline.
            if (streamTimeout < 0 || streamTimeout > left)
                stream->timeoutMs = static_cast<int>(left);
        }
        String line;
        bool ended;
        try {
            line = stream->readLine();
            ended = stream->lineEndedStream();
        } catch (const TimeoutException&) {
            stream->timeoutMs = streamTimeout;
            continue;
        } catch (...) {
            stream->timeoutMs = streamTimeout;
            throw;
        }
        stream->timeoutMs = streamTimeout;
        if (ended)
            throw IOException(); // the connection ended inside the head
        line.trim();
        line.append("\r\n");
        feed(line.data(), line.length());
    }
}

String HttpMessage::headText() {
    buildStartLine();
    checkLineText(startLine);
    for (int i = 0; i < headers.count(); ++i) {
        checkLineText(headers[i].name);
        checkLineText(headers[i].value);
    }
    String text(startLine);
    text.append("\r\n");
    text.append(headers.toString());
    text.append("\r\n");
    return text;
}

void HttpMessage::serialize(Array<char>* out) {
    String head = headText();
    out->clear();
    out->append(head.c_str(), head.length());
    out->append(body.data, body.count);
}

void HttpMessage::setBody(const char* data, int length) {
    body.clear();
    if (data && length > 0)
        body.append(data, length);
    headers.set("Content-Length", String::formatted("%d", body.count).c_str());
}

} // namespace velmio
