#include "foundation/http/HttpRequest.h"

#include "foundation/base/Exception.h"
#include "foundation/text/DecimalParse.h"
#include "foundation/text/NameValueList.h"

namespace velmio {

namespace {

int parsePort(const String& text) {
    String digits(text);
    digits.trim();
    if (digits.isEmpty())
        return 0;
    std::optional<int64_t> port = parseDecimal(digits, 0, 65535);
    if (!port)
        throw HttpException();
    return static_cast<int>(*port);
}

} // namespace

void HttpRequest::setHostPort(const String& text) {
    int colon = text.indexOf(':');
    if (colon < 0) {
        host = text;
        return;
    }
    int newPort = parsePort(text.substring(colon + 1));
    host = text.substring(0, colon);
    port = newPort;
}

void HttpRequest::setUrl(const char* url) {
    String text(url);
    text.trim();
    scheme = String();
    host = String();
    path = String();
    port = 80;
    int separator = text.indexOf("://");
    if (separator < 0) {
        absoluteForm = false;
        path = text;
    } else {
        scheme = text.substring(0, separator);
        String rest = text.substring(separator + 3);
        int slash = rest.indexOf('/');
        if (slash >= 0) {
            setHostPort(rest.substring(0, slash));
            path = rest.substring(slash);
        } else {
            setHostPort(rest);
            path = "/";
        }
        absoluteForm = true;
    }
    if (scheme.isEmpty())
        scheme = "http";
    if (path.isEmpty())
        path = "/";
}

String HttpRequest::getUrl() const {
    String url(scheme);
    url.append("://");
    url.append(host);
    if (port != 80 && port != 0) {
        url.append(':');
        url.append(String::formatted("%d", port));
    }
    url.append(path);
    return url;
}

String HttpRequest::getHost() {
    if (host.isEmpty()) {
        if (const HttpHeaders::Header* header = headers.get("Host"))
            setHostPort(header->value);
    }
    return host;
}

void HttpRequest::setHeader(const char* name, const char* value) {
    HttpMessage::setHeader(name, value);
    if (namesEqual(name, "host"))
        setHostPort(String(value));
}

void HttpRequest::onHeadersComplete() {
    if (const HttpHeaders::Header* header = headers.get("Host"))
        setHostPort(header->value);
}

void HttpRequest::parseStartLine() {
    if (m_parseState == kStartLine)
        throw HttpException();
    String line(startLine);
    line.trim();
    int space = line.indexOf(' ');
    if (space < 0)
        throw HttpException();
    String newMethod = line.substring(0, space);
    newMethod.trim();
    String rest = line.substring(space + 1);
    rest.trim();
    space = rest.indexOf(' ');
    if (space < 0)
        throw HttpException();
    String target = rest.substring(0, space);
    String newVersion = rest.substring(space + 1);
    newVersion.trim();
    method = newMethod;
    version = newVersion;
    if (method == "CONNECT") {
        int separator = target.indexOf("://");
        if (separator >= 0)
            target = target.substring(separator + 3);
        scheme = String();
        path = String();
        port = 80;
        setHostPort(target);
    } else {
        setUrl(target.c_str());
    }
    absoluteForm = !host.isEmpty();
}

void HttpRequest::buildStartLine() {
    String hostText(host);
    if (port != 80) {
        hostText.append(':');
        hostText.append(String::formatted("%d", port));
    }
    if (!hostText.isEmpty())
        headers.set("Host", hostText.c_str());
    startLine = method;
    startLine.append(' ');
    startLine.append(absoluteForm ? getUrl() : path);
    startLine.append(' ');
    startLine.append(version);
}

} // namespace velmio
