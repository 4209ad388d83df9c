#pragma once
// ProxyInfo: one connection configuration {type, host, port, user, password, domain} and
// whether it was ever set. Types: 0 direct, 1 HTTP CONNECT, 2 SOCKS4, 3 SOCKS5, 4 local HTTP
// tunnel (for HttpClient's own requests: a plain HTTP proxy), 5 automatic. A plain value.

#include "foundation/text/String.h"

namespace velmio {

class ProxyInfo {
public:
    ProxyInfo() = default;
    ProxyInfo(const ProxyInfo&) = default;
    ProxyInfo& operator=(const ProxyInfo&) = default;
    virtual ~ProxyInfo() = default;

    // Stores the six values; the configuration is no longer unset.
    void set(int newType, const char* newHost, int newPort, const char* newUser, const char* newPassword,
             const char* newDomain);
    bool isUnset() const { return unset; }
    // other is not null and all six values are equal (exact, case-sensitive).
    bool equals(const ProxyInfo* other) const;
    bool isSameAddress(const ProxyInfo& other) const { return host == other.host && port == other.port; }
    // Same type, or one of them 1 and the other 4 (both reach an HTTP proxy).
    bool isSameType(const ProxyInfo& other) const;
    bool hasCredentials() const { return !user.isEmpty() && !password.isEmpty(); }

    int type = 0;
    String host;
    int port = 0;
    String user;
    String password;
    String domain;
    bool unset = true;
};

} // namespace velmio
