#pragma once
// ConnectionConfigurationList: a fixed list of connection configurations handed out in order.
// A new list holds a direct connection, then the HTTP tunnel without a proxy (type 4 with no
// host): what discovery finds when the user has no proxy.

#include "foundation/base/Array.h"
#include "session/driver/IConnectionConfigurations.h"

namespace velmio {

class ConnectionConfigurationList : public IConnectionConfigurations {
public:
    ConnectionConfigurationList(); // the default list
    // Replaces the list; an empty list hands out nothing.
    void setConfigurations(const Array<ProxyInfo>& configurations);
    void add(int type, const char* host, int port, const char* user, const char* password, const char* domain);

    void setTargetUrl(const char*) override {}
    void setLog(Log*) override {}
    const ProxyInfo* nextConfiguration() override;
    void clear() override { m_cursor = 0; }

private:
    Array<ProxyInfo> m_list;
    int m_cursor = 0;
};

} // namespace velmio
