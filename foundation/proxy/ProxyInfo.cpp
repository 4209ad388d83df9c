#include "foundation/proxy/ProxyInfo.h"

namespace velmio {

void ProxyInfo::set(int newType, const char* newHost, int newPort, const char* newUser, const char* newPassword,
                    const char* newDomain) {
    type = newType;
    host = newHost;
    port = newPort;
    user = newUser;
    password = newPassword;
    domain = newDomain;
    unset = false;
}

bool ProxyInfo::equals(const ProxyInfo* other) const {
    return other && type == other->type && host == other->host && port == other->port && user == other->user &&
           password == other->password && domain == other->domain;
}

bool ProxyInfo::isSameType(const ProxyInfo& other) const {
    if (type == other.type)
        return true;
    return (type == 1 && other.type == 4) || (type == 4 && other.type == 1);
}

} // namespace velmio
