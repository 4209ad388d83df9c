#pragma once
// InternetSettings: the proxies the desktop user has configured. On Linux they are the
// environment variables every network tool reads: http_proxy, https_proxy and all_proxy
// (lower case first, then upper case), each "[scheme://][user[:password]@]host[:port][/]"
// with the schemes http, socks4, socks4a, socks5 and socks5h. The ProxyServer text form
// ("host:port" for every protocol, or "http=h1:80;https=h2:443;socks=h3:1080") is parsed by
// parseProxyServer, a plain function of its text.
//
// A plain value used by one thread at a time.

#include "foundation/text/String.h"

#include <functional>

namespace velmio {

class InternetSettings {
public:
    class Proxy {
    public:
        virtual ~Proxy() = default;
        // Empty when the host is empty or the port is 0.
        bool isEmpty() const { return host.isEmpty() || port == 0; }
        void clear() {
            host = String();
            port = 0;
            user = String();
            password = String();
        }

        String host{"0.0.0.0"};
        int port = 0;
        String user; // from a proxy URL's user part (percent-decoded)
        String password;
    };

    // The value of an environment variable, empty when unset. Tests pass their own.
    using Environment = std::function<String(const char* name)>;
    static Environment processEnvironment();

    virtual ~InternetSettings() = default;

    // Reads the proxy variables of the process environment; returns true.
    bool read();
    bool read(const Environment& environment);

    // Parses a ProxyServer text: without '=' it names one proxy for http, https, ftp and
    // gopher (socks stays empty); otherwise each protocol's "name=host[:port]" is read.
    void parseProxyServer(const String& text);
    // One protocol's entry of a ProxyServer text.
    static void readEntry(const String& text, const char* protocol, Proxy& out);
    // "host[:port]": without ':' the port is 0.
    static void parseHostPort(const String& text, Proxy& out);
    // A proxy URL of the environment. False for an empty value, an unknown scheme or an
    // unusable address; scheme gets the lower-cased scheme ("http" when none is written).
    static bool parseProxyUrl(const String& value, String& scheme, Proxy& out);

    bool proxyEnable = false;
    bool singleProxy = false;
    Proxy http;
    Proxy https;
    Proxy ftp;
    Proxy gopher;
    Proxy socks;
};

} // namespace velmio
