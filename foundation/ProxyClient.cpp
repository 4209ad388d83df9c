#include "foundation/ProxyClient.h"

#include "foundation/Clock.h"
#include "foundation/SocketAddress.h"

namespace velmio {

ProxyClient::NullEventListener& ProxyClient::NullEventListener::instance() {
    static NullEventListener shared;
    return shared;
}

ProxyClient::ProxyClient() : listener(&NullEventListener::instance()) {}

int ProxyClient::remainingMs() const {
    if (timeoutMs < 0)
        return -1;
    int64_t left = deadline - currentTimeMillis();
    return left <= 0 ? 0 : static_cast<int>(left);
}

void ProxyClient::connectTo(Socket* socket, const char* host, int port) {
    SocketAddress address;
    address.set(host, port);
    if (!socket->isOpen())
        socket->create();
    connectWithTimeout(socket->handle, address, remainingMs());
}

void ProxyClient::connectDirect(Socket* socket) {
    listener->beforeProxyConnect();
    listener->afterProxyConnect();
    listener->beforeDestinationRequest();
    connectTo(socket, destHost.c_str(), destPort);
    listener->afterDestinationRequest();
}

void ProxyClient::connect(Socket* socket, const char* newDestHost, int newDestPort, const char* newProxyHost,
                          int newProxyPort, int newType) {
    errorText = String();
    deadline = currentTimeMillis() + (timeoutMs < 0 ? 0 : timeoutMs);
    proxyHost = newProxyHost;
    proxyPort = newProxyPort;
    type = newType;
    destHost = newDestHost;
    destPort = newDestPort;
    try {
        switch (type) {
        case kDirect:
            connectDirect(socket);
            return;
        case kHttpConnect:
        case kSocks4:
        case kSocks5:
        case kTunnel:
        case kAutomatic:
            errorText.format("Failed: Proxy type #%d is not available", type);
            throw ProxyException();
        default:
            errorText.format("Failed: Unknown proxy type #%d", type);
            throw ProxyException();
        }
    } catch (...) {
        socket->close();
        throw;
    }
}

} // namespace velmio
