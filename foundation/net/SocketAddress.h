#pragma once
// SocketAddress: one IPv4 endpoint (a sockaddr_in). A new address is the any-address 0.0.0.0
// with port 0. A plain value; any thread may use its own copy.

#include "foundation/text/String.h"

#include <cstdint>
#include <netinet/in.h>

namespace velmio {

class SocketAddress {
public:
    SocketAddress();

    // Address = resolveHost(host) (see Socket.h) when host is not null, else the any-address.
    // The port is stored only when port >= 0; a negative port keeps the one there was.
    // Throws UnknownHostException when the name cannot be resolved and ConnectException
    // (EINVAL) for a port above 65535; on a throw the address is unchanged.
    void set(const char* host, int port);

    // Dotted text of the address, without the port.
    String toString() const;

    int port() const { return ntohs(m_address.sin_port); }
    void setPort(int port);                                        // 0-65535
    uint32_t address() const { return m_address.sin_addr.s_addr; } // network byte order
    void setAddress(uint32_t networkOrder) { m_address.sin_addr.s_addr = networkOrder; }

    const sockaddr_in& raw() const { return m_address; }
    sockaddr_in& raw() { return m_address; }

private:
    sockaddr_in m_address;
};

} // namespace velmio
