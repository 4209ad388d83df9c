#include "foundation/proxy/InternetSettings.h"

#include "foundation/text/DecimalParse.h"
#include "foundation/text/HexText.h"

#include <cstdlib>

namespace velmio {

namespace {

// A decimal port 1-65535, or -1.
int parsePort(const String& text) {
    if (text.length() > 5)
        return -1;
    return static_cast<int>(parseDecimal(text, 1, 65535).value_or(-1));
}

bool isSocks(const String& scheme) { return scheme.startsWith("socks"); }

String variable(const InternetSettings::Environment& environment, const char* lower, const char* upper) {
    String value = environment(lower);
    value.trim();
    if (value.isEmpty()) {
        value = environment(upper);
        value.trim();
    }
    return value;
}

} // namespace

InternetSettings::Environment InternetSettings::processEnvironment() {
    return [](const char* name) {
        const char* value = std::getenv(name);
        return String(value ? value : "");
    };
}

bool InternetSettings::read() { return read(processEnvironment()); }

bool InternetSettings::read(const Environment& environment) {
    http.clear();
    https.clear();
    ftp.clear();
    gopher.clear();
    socks.clear();
    singleProxy = false;
    struct Source {
        const char* lower;
        const char* upper;
        Proxy* httpTarget;
    } sources[] = {
        {"http_proxy", "HTTP_PROXY", &http},
        {"https_proxy", "HTTPS_PROXY", &https},
        {"all_proxy", "ALL_PROXY", nullptr},
    };
    for (const Source& source : sources) {
        String scheme;
        Proxy proxy;
        if (!parseProxyUrl(variable(environment, source.lower, source.upper), scheme, proxy))
            continue;
        if (isSocks(scheme)) {
            if (socks.isEmpty())
                socks = proxy;
        } else if (source.httpTarget) {
            *source.httpTarget = proxy;
        } else {
            // all_proxy with an HTTP proxy stands in for the protocols not named on their own.
            if (http.isEmpty())
                http = proxy;
            if (https.isEmpty())
                https = proxy;
        }
    }
    proxyEnable = !http.isEmpty() || !https.isEmpty() || !socks.isEmpty();
    return true;
}

bool InternetSettings::parseProxyUrl(const String& value, String& scheme, Proxy& out) {
    out.clear();
    String rest(value);
    rest.trim();
    if (rest.isEmpty())
        return false;
    scheme = "http";
    int separator = rest.indexOf("://");
    if (separator >= 0) {
        scheme = rest.substring(0, separator);
        scheme.toLower();
        rest = rest.substring(separator + 3);
    }
    if (scheme != "http" && scheme != "socks" && scheme != "socks4" && scheme != "socks4a" && scheme != "socks5" &&
        scheme != "socks5h")
        return false; // https:// would need TLS to the proxy
    int end = rest.indexOfAny("/?#");
    if (end >= 0)
        rest = rest.substring(0, end);
    int at = rest.lastIndexOf('@');
    if (at >= 0) {
        String credentials = rest.substring(0, at);
        rest = rest.substring(at + 1);
        int colon = credentials.indexOf(':');
        out.user = percentDecode(colon < 0 ? credentials : credentials.substring(0, colon), false);
        if (colon >= 0)
            out.password = percentDecode(credentials.substring(colon + 1), false);
    }
    if (rest.isEmpty() || rest[0] == '[')
        return false; // IPv6 literals are not reachable by this program
    int colon = rest.indexOf(':');
    out.host = colon < 0 ? rest : rest.substring(0, colon);
    out.port = colon < 0 ? (isSocks(scheme) ? 1080 : 80) : parsePort(rest.substring(colon + 1));
    if (out.host.isEmpty() || out.port <= 0) {
        out.clear();
        return false;
    }
    return true;
}

void InternetSettings::parseHostPort(const String& text, Proxy& out) {
    int colon = text.indexOf(':');
    if (colon < 0) {
        out.host = text;
        return;
    }
    out.host = text.substring(0, colon);
    int64_t port = text.substring(colon + 1).toInt64();
    out.port = port > 0 && port <= 65535 ? static_cast<int>(port) : 0;
}

void InternetSettings::readEntry(const String& text, const char* protocol, Proxy& out) {
    out.clear();
    if (text.isEmpty())
        return;
    if (text.indexOf('=') < 0) {
        parseHostPort(text, out);
        return;
    }
    String key = String(protocol) + "=";
    int at = text.indexOf(key.c_str());
    if (at < 0)
        return;
    int start = at + key.length();
    int end = text.indexOfAny(" ;,\t", start);
    parseHostPort(text.substring(start, end < 0 ? -1 : end - start), out);
}

void InternetSettings::parseProxyServer(const String& text) {
    singleProxy = text.indexOf('=') < 0;
    if (singleProxy) {
        readEntry(String("http=") + text, "http", http);
        https = http;
        ftp = http;
        gopher = http;
        socks.clear();
        return;
    }
    readEntry(text, "http", http);
    readEntry(text, "https", https);
    readEntry(text, "ftp", ftp);
    readEntry(text, "gopher", gopher);
    readEntry(text, "socks", socks);
}

} // namespace velmio
