#include "foundation/proxy/TcpHttpProxyN.h"

#include "foundation/base/ByteReader.h"
#include "foundation/base/Clock.h"
#include "foundation/proxy/ProxyAuthentication.h"
#include "foundation/text/DecimalParse.h"
#include "foundation/text/StringMap.h"

#include <poll.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <vector>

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

// The destination of a CONNECT request, "host:port": a host that is not empty and holds no
// control characters, and a port of decimal digits only, from 1 to 65535. False for
// anything else.
bool parseTarget(const String& uri, String& host, int& port) {
    int colon = uri.indexOf(':');
    if (colon <= 0)
        return false;
    for (int i = 0; i < colon; ++i) {
        unsigned char c = static_cast<unsigned char>(uri[i]);
        if (c < 0x20 || c == 0x7f)
            return false;
    }
    String digits = uri.substring(colon + 1);
    std::optional<int64_t> value = parseDecimal(digits, 1, 65535);
    if (!value)
        return false;
    host = uri.substring(0, colon);
    port = static_cast<int>(*value);
    return true;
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
        listenSocket(serverSocket.handle, kListenBacklog);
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
            waitForCycleEnd(currentTimeMillis() + kCycleMs);
        } catch (const Exception&) {
            // Out of memory or a socket that cannot be polled: try again next cycle.
            Thread::sleep(kCycleMs);
        }
    }
}

void TcpHttpProxyN::acceptConnections() {
    // At most one table's worth per cycle, so that a flood of connects cannot hold the
    // thread here.
    for (int accepted = 0; accepted < kMaxConnections; ++accepted) {
        int handle;
        try {
            handle = acceptWithTimeout(serverSocket.handle, nullptr, 0);
        } catch (const SocketException&) {
            return;
        }
        if (handle < 0)
            return;
        auto connection = std::make_unique<TunnelConnection>(handle, &relayQueue, currentTimeMillis());
        // Our own clients send the request as soon as they are connected: what is there
        // already shows whether this one has the token before room is made for it.
        checkForRequest(connection.get());
        if (connection->state == TunnelConnection::kClosed)
            continue;
        if (connections.count >= kMaxConnections && !makeRoom()) {
            print("WARNING>Too many local connections, one refused.\n");
            continue; // the new connection is closed with it
        }
        connections.add(connection.get());
        connection.release();
    }
}

bool TcpHttpProxyN::makeRoom() {
    int oldest = -1;
    for (int i = 0; i < connections.count; ++i) {
        TunnelConnection* candidate = connections[i];
        if (candidate->state != TunnelConnection::kReading)
            continue;
        if (oldest < 0 || candidate->acceptedAt < connections[oldest]->acceptedAt)
            oldest = i;
    }
    if (oldest < 0)
        return false;
    delete connections[oldest];
    connections[oldest] = connections[connections.count - 1];
    --connections.count;
    print("WARNING>Too many local connections, the oldest without a request closed.\n");
    return true;
}

void TcpHttpProxyN::waitForCycleEnd(int64_t end) {
    std::vector<pollfd> polled;
    std::vector<TunnelConnection*> owners;
    for (;;) {
        int64_t left = end - currentTimeMillis();
        if (left <= 0 || !running || stopRequested())
            return;
        polled.clear();
        owners.clear();
        for (TunnelConnection* connection : connections) {
            if (connection->state == TunnelConnection::kClosed || !connection->hasOutput())
                continue;
            polled.push_back({connection->socket.handle, POLLOUT, 0});
            owners.push_back(connection);
        }
        if (polled.empty()) {
            Thread::sleep(static_cast<int>(left));
            return;
        }
        int ready = ::poll(polled.data(), polled.size(), static_cast<int>(left));
        if (ready < 0 && errno != EINTR)
            throw SocketException(errno);
        if (ready <= 0)
            continue;
        for (size_t i = 0; i < polled.size(); ++i) {
            if (polled[i].revents == 0)
                continue;
            TunnelConnection* connection = owners[i];
            if (!connection->flush()) {
                connection->close(connection->state == TunnelConnection::kOpen);
                print("WARNING>SocketException in send(), stop the tunnel.\n");
            }
        }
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
    int64_t now = currentTimeMillis();
    for (TunnelConnection* connection : connections) {
        // A tunnel the service closed, or a refused request, ends once its last bytes are out.
        if (connection->state == TunnelConnection::kClosing &&
            (!connection->hasOutput() || now >= connection->closeDeadline))
            connection->close(false);
    }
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
    int64_t now = currentTimeMillis();
    try {
        if (!connection->readRequest(now)) {
            bool late = now - connection->acceptedAt > kRequestTimeoutMs ||
                        (connection->firstByteAt != 0 && now - connection->firstByteAt > kHeadTimeoutMs);
            if (connection->parser.isRefused() || late)
                throw SocketException(0);
            return;
        }
    } catch (const SocketException&) {
        connection->close(false);
        print("WARNING>SocketException in checkForRequest(), stop the tunnel.\n");
        return;
    }
    String host;
    int port = 0;
    if (connection->parser.getMethod() != "CONNECT" || !parseTarget(connection->parser.getUri(), host, port) ||
        !sameSecret(connection->parser.getAuthorization(), m_authorization)) {
        connection->close(false);
        print("WARNING>SocketException in checkForRequest(), stop the tunnel.\n");
        return;
    }
    connection->destHost = host;
    connection->destPort = port;
    connection->state = TunnelConnection::kWaiting;
}

void TcpHttpProxyN::deliver(TunnelConnection* connection, const char* data, int length) {
    bool queued;
    try {
        queued = connection->queue(data, length, m_queueLimit);
    } catch (const MemoryException&) {
        queued = false;
    }
    if (!queued) {
        connection->close(true);
        print("WARNING>Local client does not take its data, stop the tunnel.\n");
        return;
    }
    if (!connection->flush()) {
        connection->close(true);
        print("WARNING>SocketException in send(), stop the tunnel.\n");
    }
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
        deliver(connection, ok, static_cast<int>(sizeof ok - 1));
        if (connection->state == TunnelConnection::kOpen)
            print("INFO>Created tunnel successfully.\n");
        return;
    }
    String reply = String::formatted("HTTP/1.0 %d Cannot Connect\r\n\r\n", status);
    if (connection->queue(reply.data(), reply.length(), m_queueLimit) && connection->flush())
        connection->closeAfterOutput(currentTimeMillis() + kRequestTimeoutMs);
    else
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
            if (record.data.count > 0) {
                deliver(connection, record.data.data, record.data.count);
                if (connection->state != TunnelConnection::kOpen)
                    continue;
            }
            if (record.flag == 0) {
                // What was delivered still goes out; then the socket closes.
                connection->closeAfterOutput(currentTimeMillis() + kRequestTimeoutMs);
                print(
                    String::formatted("WARNING>Server reported that Tunnel %d is closed.\n", record.tunnelId).c_str());
            }
        }
    } catch (const FormatException&) {
        // A record runs past the end of the reply: what follows it is lost for someone.
        print("WARNING>Bad response body in RelayQueue.\n");
        closeAfterFailedRelay(tunnelIds);
    }
}

} // namespace velmio
