#include "session/driver/ConnectionConfigurationList.h"

#include "foundation/proxy/ProxyClient.h"

namespace velmio {

ConnectionConfigurationList::ConnectionConfigurationList() {
    add(ProxyClient::kDirect, "", 0, "", "", "");
    add(ProxyClient::kTunnel, "", 0, "", "", "");
}

void ConnectionConfigurationList::setConfigurations(const Array<ProxyInfo>& configurations) {
    m_list = configurations;
    m_cursor = 0;
}

void ConnectionConfigurationList::add(int type, const char* host, int port, const char* user, const char* password,
                                      const char* domain) {
    ProxyInfo info;
    info.set(type, host, port, user, password, domain);
    m_list.add(info);
}

const ProxyInfo* ConnectionConfigurationList::nextConfiguration() {
    if (m_cursor >= m_list.count)
        return nullptr;
    return &m_list[m_cursor++];
}

} // namespace velmio
