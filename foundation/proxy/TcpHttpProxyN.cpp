#include "foundation/proxy/TcpHttpProxyN.h"

#include "foundation/base/ByteReader.h"
#include "foundation/base/Clock.h"
#include "foundation/text/DecimalParse.h"
#include "foundation/proxy/ProxyAuthentication.h"
#include "foundation/text/StringMap.h"

#include <cstdio>
#include <memory>

namespace velmio {

namespace {

// The decimal tunnel id of an open reply's body, or -1.
int parseTunnelId(const Array<char>& body) {
    String text(body.data, body.count);
    text.trim();
    if (text.length() > 10)
        return -1;
    return static_cast<int>(parseDecimal(text, 0, INT32_MAX).value_or(-1));
}

// Compares two texts in a time that does not depend on where they differ.
bool sameSecret(const String& a, const String& b) {
    if (a.length() != b.length())
        return false;
    unsigned char difference = 0;
    for (int i = 0; i < a.length(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

} // namespace

TcpHttpProxyN::TcpHttpProxyN() {
    m_authorization = String("Tunnel ") + ProxyAuthentication::newCnonce() + ProxyAuthentication::newCnonce();
    httpClient.timeoutSeconds = 30;
    httpClient.keepAliveRequested = true;
    httpClient.setHeader("Pragma", "no-cache");
    httpClient.setHeader("Content-Type", "application/octet-stream");
    serverSocket.create();
    serverSocket.timeoutMs = 0;
    try {
        SocketAddress listen;
        listen.set("127.0.0.1", 0);
        bindSocket(serverSocket.handle, listen);
        listenSocket(serverSocket.handle, 5);
        localAddress = getLocalAddress(serverSocket.handle);
    } catch (...) {
        serverSocket.close();
        throw;
    }
}

TcpHttpProxyN::~TcpHttpProxyN() {
    running = false;
    stop(true);
    for (TunnelConnection* connection : connections)
        delete connection;
    connections.clear();
    for (RelayPacket* packet : relayQueue)
        delete packet;
    relayQueue.clear();
    httpClient.closeConnection();
    serverSocket.close();
}

void TcpHttpProxyN::setProxyAddress(const char* host, int port) {
    SocketAddress address;
    bool hasProxy = host && *host && port > 0;
    if (hasProxy)
        address.set(host, port);
    std::lock_guard<std::mutex> guard(m_configLock);
    m_config.proxyAddress = address;
    m_config.hasProxy = hasProxy;
    m_configChanged = true;
}

void TcpHttpProxyN::setCredentials(const char* user, const char* password, const char* domain) {
    std::lock_guard<std::mutex> guard(m_configLock);
    m_config.user = user;
    m_config.password = password;
    m_config.domain = domain;
    m_configChanged = true;
}

void TcpHttpProxyN::setTunnelUrl(const char* url) {
    std::lock_guard<std::mutex> guard(m_configLock);
    m_config.tunnelUrl = url;
    m_configChanged = true;
}

void TcpHttpProxyN::applyConfiguration() {
    Configuration config;
    {
        std::lock_guard<std::mutex> guard(m_configLock);
        if (!m_configChanged)
            return;
        config = m_config;
        m_configChanged = false;
    }
    m_tunnelUrl = config.tunnelUrl;
    if (config.hasProxy)
        httpClient.setProxy(config.proxyAddress, ProxyClient::kTunnel, config.user.c_str(), config.password.c_str(),
                            config.domain.c_str());
    else
        httpClient.setProxy("", 0, ProxyClient::kDirect, "", "", "");
}

void TcpHttpProxyN::print(const char* text) {
    if (m_logger) {
        String line(text);
        line.trimRight();
        m_logger->log("%s", line.c_str());
        return;
    }
    std::fputs(text, stdout);
    std::fflush(stdout);
}

void TcpHttpProxyN::run() {
    while (running && !stopRequested()) {
        try {
            applyConfiguration();
            acceptConnections();
            process();
        } catch (const Exception&) {
            // Out of memory or a socket that cannot be polled: try again next cycle.
        }
        Thread::sleep(kCycleMs);
    }
}

void TcpHttpProxyN::acceptConnections() {
    for (;;) {
        int handle;
        try {
            handle = acceptWithTimeout(serverSocket.handle, nullptr, 0);
        } catch (const SocketException&) {
            return;
        }
        if (handle < 0)
            return;
        if (connections.count >= kMaxConnections) {
            closeSocket(handle);
            continue;
        }
        auto connection = std::make_unique<TunnelConnection>(handle, &relayQueue, currentTimeMillis());
        connections.add(connection.get());
        connection.release();
    }
}

void TcpHttpProxyN::process() {
    if (connections.isEmpty()) {
        httpClient.closeConnection(); // no idle connection to the service stays open
        return;
    }
    for (int i = 0; i < connections.count; ++i) {
        TunnelConnection* connection = connections[i];
        if (connection->state == TunnelConnection::kReading)
            checkForRequest(connection);
        else if (connection->state == TunnelConnection::kOpen)
            doRelay(connection);
        if (connection->state == TunnelConnection::kWaiting)
            processWaitingAck(connection);
    }
    relayQueuedPackets();
    for (int i = 0; i < connections.count;) {
        if (connections[i]->state != TunnelConnection::kClosed) {
            ++i;
            continue;
        }
        delete connections[i];
        connections[i] = connections[connections.count - 1];
        --connections.count;
    }
}

void TcpHttpProxyN::checkForRequest(TunnelConnection* connection) {
    try {
        if (!connection->readRequest()) {
            if (connection->parser.isRefused() ||
                currentTimeMillis() - connection->acceptedAt > kRequestTimeoutMs)
                throw SocketException(0);
            return;
        }
    } catch (const SocketException&) {
        connection->close(false);
        print("WARNING>SocketException in checkForRequest(), stop the tunnel.\n");
        return;
    }
    String uri = connection->parser.getUri();
    int colon = uri.indexOf(':');
    int64_t port = colon >= 0 ? uri.substring(colon + 1).toInt64() : 0;
    if (connection->parser.getMethod() != "CONNECT" || colon < 0 || port < 0 || port > 65535 ||
        !sameSecret(connection->parser.getAuthorization(), m_authorization)) {
        connection->close(false);
        print("WARNING>SocketException in checkForRequest(), stop the tunnel.\n");
        return;
    }
    connection->destHost = uri.substring(0, colon);
    connection->destPort = static_cast<int>(port);
    connection->state = TunnelConnection::kWaiting;
}

int TcpHttpProxyN::post(const String& url, const Array<char>& body) {
    try {
        httpClient.post(url.c_str(), body, &responseBody);
        return httpClient.response.statusCode;
    } catch (const HttpClient::BadResponseException&) {
        int status = httpClient.response.statusCode;
        return status == 200 ? 0 : status;
    } catch (const Exception&) {
        return 0; // no reply of this request was read (the response may be an older one)
    }
}

void TcpHttpProxyN::processWaitingAck(TunnelConnection* connection) {
    String url(m_tunnelUrl);
    bool hasHost = !connection->destHost.isEmpty();
    if (hasHost)
        url += "?host=" + urlEncode(connection->destHost);
    if (connection->destPort != 0)
        url += String::formatted("%cport=%d", hasHost ? '&' : '?', connection->destPort);
    openBody.clear();
    int status = post(url, openBody);
    int id = status == 200 ? parseTunnelId(responseBody) : -1;
    if (status == 200 && id < 0)
        status = 0; // a reply without a tunnel id opened nothing we can use
    if (status == 200) {
        connection->tunnelId = id;
        connection->state = TunnelConnection::kOpen;
        static const char ok[] = "HTTP/1.0 200 OK\r\n\r\n";
        if (connection->send(ok, static_cast<int>(sizeof ok - 1), kLocalSendTimeoutMs))
            print("INFO>Created tunnel successfully.\n");
        else
            print("WARNING>SocketException in send(), stop the tunnel.\n");
        return;
    }
    String reply = String::formatted("HTTP/1.0 %d Cannot Connect\r\n\r\n", status);
    connection->send(reply.data(), reply.length(), kLocalSendTimeoutMs);
    connection->close(false);
    print("WARNING>Bad response in processWaitingAck, stop the tunnel.\n");
}

void TcpHttpProxyN::doRelay(TunnelConnection* connection) {
    try {
        connection->relay();
    } catch (const SocketException&) {
        print("WARNING>SocketException in doRelay, stop the tunnel.\n");
    }
}

TunnelConnection* TcpHttpProxyN::findOpen(int tunnelId) {
    for (TunnelConnection* connection : connections)
        if (connection->tunnelId == tunnelId)
            return connection->state == TunnelConnection::kOpen ? connection : nullptr;
    return nullptr;
}

void TcpHttpProxyN::closeAfterFailedRelay(const Array<int>& tunnelIds) {
    for (int id : tunnelIds) {
        TunnelConnection* connection = findOpen(id);
        if (connection)
            connection->close(true); // the service hears of it with the next relay that works
    }
}

void TcpHttpProxyN::relayQueuedPackets() {
    relayBody.clear();
    Array<int> tunnelIds;
    // Close packets made below wait for the next relay.
    Array<RelayPacket*> batch;
    batch.append(relayQueue.data, relayQueue.count);
    relayQueue.clear();
    for (RelayPacket* packet : batch) {
        packet->appendTo(relayBody);
        tunnelIds.add(packet->tunnelId);
        delete packet;
    }
    int status = post(m_tunnelUrl, relayBody);
    if (status != 200) {
        print(String::formatted("WARNING>Bad response (%d) in RelayQueue.\n", status).c_str());
        closeAfterFailedRelay(tunnelIds);
        return;
    }
    ByteReader reader(responseBody);
    RelayPacket record;
    try {
        while (RelayPacket::readNext(reader, record)) {
            TunnelConnection* connection = findOpen(record.tunnelId);
            if (!connection)
                continue;
            if (record.data.count > 0 &&
                !connection->send(record.data.data, record.data.count, kLocalSendTimeoutMs)) {
                print("WARNING>SocketException in send(), stop the tunnel.\n");
                continue;
            }
            if (record.flag == 0) {
                connection->close(false);
                print(String::formatted("WARNING>Server reported that Tunnel %d is closed.\n", record.tunnelId).c_str());
            }
        }
    } catch (const FormatException&) {
        // A record runs past the end of the reply: what follows it is lost for someone.
        print("WARNING>Bad response body in RelayQueue.\n");
        closeAfterFailedRelay(tunnelIds);
    }
}

} // namespace velmio
