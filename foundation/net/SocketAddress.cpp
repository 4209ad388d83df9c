#include "foundation/net/SocketAddress.h"

#include "foundation/net/Socket.h"

#include <cerrno>
#include <cstring>

namespace velmio {

SocketAddress::SocketAddress() {
    std::memset(&m_address, 0, sizeof m_address);
    m_address.sin_family = AF_INET;
}

void SocketAddress::setPort(int port) {
    if (port < 0 || port > 65535)
        throw ConnectException(EINVAL);
    m_address.sin_port = htons(static_cast<uint16_t>(port));
}

void SocketAddress::set(const char* host, int port) {
    if (port > 65535)
        throw ConnectException(EINVAL);
    uint32_t address = host ? resolveHost(host) : htonl(INADDR_ANY);
    m_address.sin_addr.s_addr = address;
    if (port >= 0)
        m_address.sin_port = htons(static_cast<uint16_t>(port));
}

String SocketAddress::toString() const { return addressToString(m_address.sin_addr.s_addr); }

} // namespace velmio
