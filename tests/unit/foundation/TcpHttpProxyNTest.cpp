#include "foundation/proxy/TcpHttpProxyN.h"
#include "foundation/base/ByteReader.h"
#include "foundation/base/Clock.h"
#include "foundation/proxy/HttpReq.h"
#include "foundation/proxy/ProxyClient.h"
#include "foundation/proxy/RelayPacket.h"

#include "NetTestSupport.h"
#include "tests/support/ScriptedHttpServer.h"
#include "tests/support/Tricklers.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>

using namespace velmio;
using velmio::test::httpReply;
using velmio::test::ScriptedHttpServer;
using velmio::test::ScriptedReply;
using velmio::test::ServedRequest;
using velmio::test::Tricklers;

namespace {

std::string record(int flag, int id, const std::string& data) {
    Array<char> out;
    RelayPacket packet(id, flag);
    packet.data.append(data.data(), static_cast<int>(data.size()));
    packet.appendTo(out);
    return std::string(out.data, out.count);
}

// A tunnel service: opens tunnels with ids 17, 18, ... and echoes every byte back on the
// tunnel it came from. Modes let a test break it; floodLeft bytes go to tunnel floodId, at
// most 1 MiB a reply, until that tunnel is closed.
class FakeTunnelService {
public:
    enum Mode { kEcho, kRefuseOpen, kFailRelay, kCloseTunnels, kBrokenRecords };

    FakeTunnelService() : server([this](const ServedRequest& r, int) { return answer(r); }) {}

    std::string url() const { return server.url("/tcp"); }
    int requests() const { return static_cast<int>(server.requests().size()); }
    std::vector<std::string> closed() {
        std::lock_guard<std::mutex> lock(mutex);
        return closedIds;
    }
    std::string firstOpenLine() {
        for (const ServedRequest& r : server.requests())
            if (r.requestLine().find('?') != std::string::npos)
                return r.requestLine();
        return "";
    }

    std::atomic<int> mode{kEcho};
    std::atomic<int> floodId{0};
    std::atomic<int64_t> floodLeft{0};
    ScriptedHttpServer server;

private:
    ScriptedReply answer(const ServedRequest& r) {
        if (r.requestLine().find("/tcp?") != std::string::npos) {
            if (mode == kRefuseOpen)
                return {httpReply("503 Service Unavailable", "", "")};
            return {httpReply("200 OK", "", std::to_string(nextId++))};
        }
        if (mode == kFailRelay)
            return {httpReply("503 Service Unavailable", "", "")};
        std::string out;
        ByteReader reader(r.body.data(), static_cast<int>(r.body.size()));
        RelayPacket packet;
        while (RelayPacket::readNext(reader, packet)) {
            if (packet.flag == 0) {
                std::lock_guard<std::mutex> lock(mutex);
                closedIds.push_back(std::to_string(packet.tunnelId));
                if (packet.tunnelId == floodId)
                    floodLeft = 0;
                continue;
            }
            if (mode == kCloseTunnels)
                out += record(0, packet.tunnelId, "");
            else if (packet.data.count > 0)
                out += record(1, packet.tunnelId, std::string(packet.data.data, packet.data.count));
        }
        if (floodLeft > 0) {
            int64_t chunk = std::min<int64_t>(floodLeft, 1 << 20);
            out += record(1, floodId, std::string(static_cast<size_t>(chunk), 'f'));
            floodLeft -= chunk;
        }
        if (mode == kBrokenRecords)
            out += record(1, 17, "abc").substr(0, 10);
        return {httpReply("200 OK", "", out)};
    }

    int nextId = 17;
    std::mutex mutex;
    std::vector<std::string> closedIds;
};

// A raw local client of the tunnel; receiveBuffer > 0 makes its receive buffer that small.
struct LocalClient {
    explicit LocalClient(int port, int receiveBuffer = 0) {
        socket.create();
        if (receiveBuffer > 0)
            ::setsockopt(socket.handle, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        SocketAddress address;
        address.set("127.0.0.1", port);
        connectWithTimeout(socket.handle, address, 2000);
    }
    ~LocalClient() { socket.close(); }
    void send(const std::string& text) {
        sendWithTimeout(socket.handle, text.data(), static_cast<int>(text.size()), -1);
    }
    // What arrives within ms, up to n bytes; stops early when the tunnel closes.
    std::string read(size_t n, int ms = static_cast<int>(velmio::test::kPatience.count())) {
        std::string out;
        int64_t end = currentTimeMillis() + ms;
        char buffer[65536];
        while (out.size() < n && currentTimeMillis() < end) {
            try {
                int got = receiveWithTimeout(socket.handle, buffer,
                                             static_cast<int>(std::min(sizeof buffer, n - out.size())),
                                             static_cast<int>(end - currentTimeMillis()));
                if (got <= 0)
                    break;
                out.append(buffer, got);
            } catch (const SocketException&) {
                closed = true;
                break;
            }
        }
        return out;
    }
    // True when the tunnel closes the connection within ms.
    bool closedWithin(int ms = static_cast<int>(velmio::test::kPatience.count())) {
        int64_t end = currentTimeMillis() + ms;
        while (!closed && currentTimeMillis() < end)
            read(1 << 20, static_cast<int>(end - currentTimeMillis()));
        return closed;
    }
    Socket socket;
    bool closed = false;
};

class TunnelTest : public velmio::test::ManyDescriptors {
protected:
    void startTunnel(int64_t queueLimit = TcpHttpProxyN::kMaxQueuedBytes) {
        tunnel = std::make_unique<TcpHttpProxyN>();
        tunnel->setTunnelUrl(service.url().c_str());
        tunnel->setQueueLimit(queueLimit);
        tunnel->setLogger(&quiet);
        tunnel->start();
    }
    // A local client with an open tunnel (the next id of the service).
    std::unique_ptr<LocalClient> openTunnel(int receiveBuffer = 0) {
        auto local = std::make_unique<LocalClient>(tunnel->localPort(), receiveBuffer);
        local->send(connectLine("relay:443"));
        EXPECT_EQ(local->read(19), "HTTP/1.0 200 OK\r\n\r\n");
        return local;
    }
    // Milliseconds of one echo through the tunnel; -1 when the echo did not come whole.
    static int64_t roundTrip(LocalClient& local) {
        const std::string text = "nineteen bytes, ok.";
        int64_t start = currentTimeMillis();
        local.send(text);
        return local.read(text.size(), 30000) == text ? currentTimeMillis() - start : -1;
    }
    std::string connectLine(const std::string& target) {
        return "CONNECT " + target + " HTTP/1.0\r\nProxy-Authorization: " + tunnel->authorization().c_str() +
               "\r\n\r\n";
    }

    struct QuietLog : Log {
        void write(const String&) override {}
    } quiet;
    FakeTunnelService service;
    std::unique_ptr<TcpHttpProxyN> tunnel;
};

} // namespace

TEST(TunnelParts, RequestHeadsAreFoundAndBounded) {
    HttpReq split;
    EXPECT_EQ(split.feed("CONNECT relay:443 HTTP/1.0\r\n", 28), 28);
    EXPECT_FALSE(split.isComplete());
    EXPECT_EQ(split.feed("Proxy-Authorization: T x\r\n\r\nextra", 33), 28); // the extra bytes are not taken
    EXPECT_TRUE(split.isComplete());
    EXPECT_EQ(split.getMethod(), "CONNECT");
    EXPECT_EQ(split.getUri(), "relay:443");
    EXPECT_EQ(split.getAuthorization(), "T x");

    HttpReq bare;
    bare.feed("CONNECT a:1 HTTP/1.0\n\n", 22);
    EXPECT_TRUE(bare.isComplete());

    HttpReq withBody;
    withBody.feed("POST /x HTTP/1.0\r\nContent-Length: 3\r\n\r\n", 39);
    EXPECT_EQ(withBody.state(), HttpReq::kBody);
    EXPECT_EQ(withBody.feed("abcdef", 6), 3);
    EXPECT_TRUE(withBody.isComplete());

    HttpReq flood;
    std::string line(1000, 'x');
    for (int i = 0; i < 9 && !flood.isRefused(); ++i)
        flood.feed(line.data(), static_cast<int>(line.size()));
    EXPECT_TRUE(flood.isRefused());
    HttpReq huge;
    huge.feed("POST / HTTP/1.0\r\nContent-Length: 99999999\r\n\r\n", 45);
    EXPECT_TRUE(huge.isRefused());
}

TEST(TunnelParts, RecordsAreReadWithinTheBody) {
    std::string body = record(1, 17, "abc") + record(0, 18, "");
    ByteReader reader(body.data(), static_cast<int>(body.size()));
    RelayPacket packet;
    ASSERT_TRUE(RelayPacket::readNext(reader, packet));
    EXPECT_EQ(packet.tunnelId, 17);
    EXPECT_EQ(std::string(packet.data.data, packet.data.count), "abc");
    ASSERT_TRUE(RelayPacket::readNext(reader, packet));
    EXPECT_EQ(packet.flag, 0);
    EXPECT_EQ(packet.data.count, 0);
    EXPECT_FALSE(RelayPacket::readNext(reader, packet));
    EXPECT_EQ(body.substr(0, 9), std::string("\x01\0\0\0\x11\0\0\0\x03", 9));

    for (std::string bad : {body.substr(0, 11), body.substr(0, 5), std::string("\x01\0\0\0\x11\xff\xff\xff\xff", 9)}) {
        ByteReader broken(bad.data(), static_cast<int>(bad.size()));
        EXPECT_THROW(while (RelayPacket::readNext(broken, packet)){}, FormatException);
    }
}

TEST_F(TunnelTest, OneMebibyteEchoesIntactThroughProxyClient) {
    ProxyClient client;
    client.tunnelUrl = service.url().c_str();
    Socket socket;
    client.connect(&socket, "relay-1.test", 443, "", 0, ProxyClient::kTunnel);
    EXPECT_EQ(client.type, ProxyClient::kTunnel);
    EXPECT_EQ(service.firstOpenLine(), "POST /tcp?host=relay%2D1.test&port=443 HTTP/1.1");

    std::string payload(1 << 20, '\0');
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>((i * 7919) >> 3);
    std::thread writer([&] { sendWithTimeout(socket.handle, payload.data(), static_cast<int>(payload.size()), -1); });
    std::string echoed;
    char buffer[65536];
    int64_t end = currentTimeMillis() + velmio::test::kPatience.count();
    while (echoed.size() < payload.size() && currentTimeMillis() < end) {
        int n = receiveWithTimeout(socket.handle, buffer, sizeof buffer, 1000);
        echoed.append(buffer, n);
    }
    writer.join();
    EXPECT_EQ(echoed.size(), payload.size());
    EXPECT_TRUE(echoed == payload);

    // Closing our side tells the service.
    socket.close();
    EXPECT_TRUE(velmio::test::waitUntil([&] { return service.closed() == std::vector<std::string>{"17"}; }));
}

TEST_F(TunnelTest, LocalClientsGetHttpRepliesAndStrangersNothing) {
    startTunnel();
    {
        LocalClient local(tunnel->localPort());
        std::string request = connectLine("relay:443");
        local.send(request.substr(0, request.size() - 2));           // the blank line comes later
        std::this_thread::sleep_for(std::chrono::milliseconds(120)); // the pause before the blank line
        local.send("\r\n");
        EXPECT_EQ(local.read(19), "HTTP/1.0 200 OK\r\n\r\n");
        local.send("ping");
        EXPECT_EQ(local.read(4), "ping");
    }
    {
        LocalClient stranger(tunnel->localPort()); // no token
        stranger.send("CONNECT relay:443 HTTP/1.0\r\n\r\n");
        EXPECT_TRUE(stranger.closedWithin());
        EXPECT_EQ(stranger.read(1, 100), "");
        LocalClient wrong(tunnel->localPort());
        wrong.send("CONNECT relay:443 HTTP/1.0\r\nProxy-Authorization: Tunnel 0000\r\n\r\n");
        EXPECT_TRUE(wrong.closedWithin());
        LocalClient get(tunnel->localPort());
        get.send("GET / HTTP/1.0\r\nProxy-Authorization: " + std::string(tunnel->authorization().c_str()) + "\r\n\r\n");
        EXPECT_TRUE(get.closedWithin());
    }
    service.mode = FakeTunnelService::kRefuseOpen;
    {
        LocalClient refused(tunnel->localPort());
        refused.send(connectLine("relay:443"));
        EXPECT_EQ(refused.read(100), "HTTP/1.0 503 Cannot Connect\r\n\r\n");
        EXPECT_TRUE(refused.closed || refused.closedWithin());
    }
    // With no local connections the thread makes no requests: once the last connection's
    // are done, the count stays still.
    EXPECT_TRUE(velmio::test::waitUntil([&] {
        int before = service.requests();
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // a stretch of stillness
        return service.requests() == before;
    }));
}

TEST_F(TunnelTest, FailedOrBrokenRelaysCloseTheConnectionsInsteadOfLosingData) {
    startTunnel();
    for (int mode :
         {FakeTunnelService::kFailRelay, FakeTunnelService::kBrokenRecords, FakeTunnelService::kCloseTunnels}) {
        SCOPED_TRACE(mode);
        service.mode = FakeTunnelService::kEcho;
        LocalClient local(tunnel->localPort());
        local.send(connectLine("relay:443"));
        ASSERT_EQ(local.read(19), "HTTP/1.0 200 OK\r\n\r\n");
        service.mode = mode;
        local.send("data that must not vanish");
        EXPECT_TRUE(local.closedWithin());
    }
}

TEST_F(TunnelTest, AStalledReaderHoldsUpNobodyAndIsClosedPastItsBound) {
    startTunnel(16 << 20);
    // A local reader with a 4 KiB receive buffer that never reads, while the service floods it.
    std::unique_ptr<LocalClient> stalled = openTunnel(4096);
    std::unique_ptr<LocalClient> other = openTunnel();
    service.floodId = 17;
    service.floodLeft = 8 << 20; // more than the sockets hold, less than the bound
    ASSERT_TRUE(velmio::test::waitUntil([&] { return service.floodLeft == 0; })) << "the relay stopped";
    for (int i = 0; i < 3; ++i) {
        int64_t ms = roundTrip(*other);
        EXPECT_GE(ms, 0);
        EXPECT_LT(ms, 5000); // a held-up tunnel thread would take its send time-out (30 s)
    }
    EXPECT_TRUE(service.closed().empty());

    // Past the bound the stalled connection is closed and the service hears of it; the
    // other one goes on.
    service.floodLeft = 32 << 20;
    EXPECT_TRUE(velmio::test::waitUntil([&] { return service.closed() == std::vector<std::string>{"17"}; }));
    EXPECT_TRUE(stalled->closedWithin(5000));
    int64_t ms = roundTrip(*other);
    EXPECT_GE(ms, 0);
    EXPECT_LT(ms, 5000);
}

TEST_F(TunnelTest, TricklingStrangersCannotHoldTheSlots) {
    startTunnel();
    {
        // 64 strangers send a CONNECT a byte at a time and come back whenever they are closed.
        Tricklers strangers(tunnel->localPort(), TcpHttpProxyN::kMaxConnections, "CONNECT relay:443 HTTP/1.0\r\n");
        ASSERT_TRUE(velmio::test::waitUntil([&] { return strangers.connected() == TcpHttpProxyN::kMaxConnections; }));
        for (int i = 0; i < 3; ++i) {
            std::unique_ptr<LocalClient> local = openTunnel();
            EXPECT_GE(roundTrip(*local), 0);
        }
        // Each stranger is closed about a second after its first byte, not after ten.
        EXPECT_TRUE(
            velmio::test::waitUntil([&] { return strangers.closedByServer() >= TcpHttpProxyN::kMaxConnections; },
                                    std::chrono::milliseconds(6000)))
            << strangers.closedByServer();
    }
    // Connections that showed the token are never pushed out: with every slot taken by open
    // tunnels, a newcomer is refused and they all go on.
    std::vector<std::unique_ptr<LocalClient>> open;
    for (int i = 0; i < TcpHttpProxyN::kMaxConnections; ++i)
        open.push_back(openTunnel());
    LocalClient late(tunnel->localPort());
    late.send(connectLine("relay:443"));
    EXPECT_TRUE(late.closedWithin(3000));
    EXPECT_GE(roundTrip(*open.front()), 0);
    EXPECT_GE(roundTrip(*open.back()), 0);
}

TEST_F(TunnelTest, ConnectTargetsAreReadStrictly) {
    startTunnel();
    const std::string bad[] = {"a:",
                               ":443",
                               "a:1:2",
                               "a:18446744073709551617",
                               std::string("a\0b:443", 7),
                               "a\x01:443",
                               "a\x7f:443",
                               "a:0",
                               "a:65536",
                               "a:+443",
                               "a:-1",
                               "a:44x",
                               "a:0x1bb",
                               "a"};
    for (const std::string& target : bad) {
        SCOPED_TRACE(target);
        LocalClient local(tunnel->localPort());
        local.send(connectLine(target));
        EXPECT_TRUE(local.closedWithin(3000));
        EXPECT_EQ(local.read(1, 100), "");
    }
    EXPECT_EQ(service.firstOpenLine(), ""); // none of them reached the service
    LocalClient good(tunnel->localPort());
    good.send(connectLine("relay:65535"));
    EXPECT_EQ(good.read(19), "HTTP/1.0 200 OK\r\n\r\n");
    EXPECT_EQ(service.firstOpenLine(), "POST /tcp?host=relay&port=65535 HTTP/1.1");
}
