#include "foundation/http/HttpResponse.h"

#include "foundation/base/Exception.h"

namespace velmio {

void HttpResponse::parseStartLine() {
    if (m_parseState == kStartLine)
        throw HttpException();
    int space = startLine.indexOf(' ');
    if (space < 0)
        throw HttpException();
    version = startLine.substring(0, space);
    String rest = startLine.substring(space + 1);
    rest.trim();
    int end = rest.indexOf(' ');
    String code = end < 0 ? rest : rest.substring(0, end);
    int value = 0;
    for (int i = 0; i < code.length(); ++i) {
        char c = code[i];
        if (c < '0' || c > '9' || i >= 3) {
            value = 0;
            break;
        }
        value = value * 10 + (c - '0');
    }
    statusCode = value;
    reason = end < 0 ? String() : rest.substring(end + 1);
    reason.trim();
}

void HttpResponse::buildStartLine() {
    startLine = version;
    startLine.append(' ');
    startLine.append(String::formatted("%d", statusCode));
    startLine.append(' ');
    startLine.append(reason);
}

void HttpResponse::reset() {
    version = String();
    reason = String();
    statusCode = 0;
    HttpMessage::reset();
}

} // namespace velmio
