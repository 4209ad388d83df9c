#include "foundation/proxy/HttpReq.h"

#include "foundation/text/DecimalParse.h"

#include <cstring>

namespace velmio {

namespace {

// Index just past the head's terminator in data[0, count), or -1.
int headEnd(const char* data, int count) {
    for (int i = 0; i + 3 < count; ++i)
        if (data[i] == '\r' && data[i + 1] == '\n' && data[i + 2] == '\r' && data[i + 3] == '\n')
            return i + 4;
    for (int i = 0; i + 1 < count; ++i)
        if (data[i] == '\n' && data[i + 1] == '\n')
            return i + 2;
    return -1;
}

// A decimal number of at most 9 digits, or -1.
int parseCount(const String& text) {
    if (text.length() > 9)
        return -1;
    return static_cast<int>(parseDecimal(text, 0, 999999999).value_or(-1));
}

} // namespace

int HttpReq::feed(const char* data, int length) {
    if (!data || length <= 0)
        return 0;
    if (m_state == kHead) {
        int before = buffer.count;
        buffer.append(data, length);
        int end = headEnd(buffer.data, buffer.count);
        if (end < 0) {
            if (buffer.count > kMaxHeadSize) {
                m_state = kRefused;
                buffer.setCapacity(0);
            }
            return length;
        }
        if (end > kMaxHeadSize) {
            m_state = kRefused;
            buffer.setCapacity(0);
            return end - before;
        }
        parseHead(buffer.data, end);
        buffer.clear();
        if (m_state == kHead)
            m_state = m_contentLength == 0 ? kComplete : kBody;
        return end - before;
    }
    if (m_state == kBody) {
        int take = m_contentLength - m_bodyBytesRead;
        if (take > length)
            take = length;
        buffer.append(data, take);
        m_bodyBytesRead += take;
        if (m_bodyBytesRead >= m_contentLength)
            m_state = kComplete;
        return take;
    }
    return 0;
}

void HttpReq::parseHead(const char* head, int length) {
    Array<String> lines;
    String(head, length).split('\n', lines, true);
    if (lines.isEmpty())
        return;
    Array<String> parts;
    lines[0].split(' ', parts, true);
    if (parts.count != 3)
        return;
    method = parts[0];
    uri = parts[1];
    for (int i = 1; i < lines.count; ++i) {
        int colon = lines[i].indexOf(':');
        if (colon < 0)
            continue;
        String name = lines[i].substring(0, colon);
        String value = lines[i].substring(colon + 1);
        name.trim().toLower();
        value.trim();
        if (name == "content-length") {
            m_contentLength = parseCount(value);
            if (m_contentLength < 0 || m_contentLength > kMaxBodySize) {
                m_contentLength = 0;
                m_state = kRefused;
            }
        } else if (name == "proxy-authorization") {
            authorization = value;
        }
    }
}

} // namespace velmio
