#include "foundation/net/Socket.h"
#include "foundation/base/Clock.h"
#include "foundation/net/SocketAddress.h"

#include "NetTestSupport.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <sys/socket.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

using namespace velmio;
using velmio::test::countOpenDescriptors;
using velmio::test::kPatience;
using velmio::test::LoopbackListener;
using velmio::test::LoopbackPair;

namespace {

uint32_t ip(const char* dotted) {
    in_addr a{};
    inet_pton(AF_INET, dotted, &a);
    return a.s_addr;
}

// A port that is bound but not listening: connecting to it is refused, and nobody else can
// take it while the holder lives.
struct RefusingPort {
    RefusingPort() {
        holder.create();
        SocketAddress a;
        a.set("127.0.0.1", 0);
        bindSocket(holder.handle, a);
        address = getLocalAddress(holder.handle);
    }
    ~RefusingPort() { holder.close(); }
    Socket holder;
    SocketAddress address;
};

class SocketTest : public velmio::test::ManyDescriptors {};

} // namespace

TEST(SocketAddress, NumericHostsBypassTheResolver) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"10.0.0.1", "10.0.0.1"},
        {"127.0.0.1", "127.0.0.1"},
        {"1..2.3", "1.0.2.3"}, // an empty piece is 0
        {"255.255.255.255", "255.255.255.255"},
        {"localhost", "127.0.0.1"}, // through getaddrinfo and /etc/hosts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(resolveHost(c.text), ip(c.expected));
        EXPECT_EQ(addressToString(resolveHost(c.text)), c.expected);
    }
    EXPECT_THROW(resolveHost(""), UnknownHostException);
    EXPECT_THROW(resolveHost(nullptr), UnknownHostException);
}

TEST(SocketAddress, SetKeepsThePortWhenNegativeAndRefusesPortsAbove65535) {
    SocketAddress a;
    EXPECT_EQ(a.toString(), "0.0.0.0");
    EXPECT_EQ(a.port(), 0);
    a.set(nullptr, 80);
    EXPECT_EQ(a.toString(), "0.0.0.0");
    EXPECT_EQ(a.port(), 80);
    a.set("127.0.0.1", -1);
    EXPECT_EQ(a.toString(), "127.0.0.1");
    EXPECT_EQ(a.port(), 80);
    EXPECT_THROW(a.set("10.1.2.3", 65536), ConnectException);
    EXPECT_EQ(a.toString(), "127.0.0.1");
    EXPECT_EQ(a.port(), 80);
}

TEST_F(SocketTest, SocketsAboveDescriptor1024TransferData) {
    LoopbackPair pair;
    ASSERT_GT(pair.client.handle, 1024);
    ASSERT_GT(pair.server.handle, 1024);
    EXPECT_EQ(sendWithTimeout(pair.client.handle, "hello", 5, 1000), 5);
    char buffer[16];
    int n = receiveWithTimeout(pair.server.handle, buffer, sizeof buffer, 1000);
    ASSERT_GE(n, 1);
    while (n < 5)
        n += receiveWithTimeout(pair.server.handle, buffer + n, sizeof buffer - n, 1000);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    EXPECT_EQ(availableBytes(pair.server.handle), 0);
    setTcpNoDelay(pair.client.handle, true);
    EXPECT_TRUE(getTcpNoDelay(pair.client.handle));
    setTcpNoDelay(pair.client.handle, false);
    EXPECT_FALSE(getTcpNoDelay(pair.client.handle));
}

TEST_F(SocketTest, RefusedConnectIsConnectException) {
    RefusingPort refusing;
    Socket s;
    s.create();
    try {
        connectWithTimeout(s.handle, refusing.address, 1000);
        ADD_FAILURE() << "connect succeeded";
    } catch (const ConnectException& e) {
        EXPECT_EQ(e.errorCode, ECONNREFUSED);
    }
    s.close();
    // Without a deadline, too.
    s.create();
    EXPECT_THROW(connectWithTimeout(s.handle, refusing.address, -1), ConnectException);
    s.close();
}

TEST_F(SocketTest, ConnectTimesOutAgainstAFullBacklogWithinTheDeadline) {
    LoopbackListener listener(0); // never accepts
    std::vector<Socket> clients;
    bool full = false;
    // Fill the accept queue until a connect hangs in its handshake.
    for (int i = 0; i < 16 && !full; ++i) {
        Socket s;
        s.create();
        clients.push_back(s);
        try {
            connectWithTimeout(s.handle, listener.address(), 200);
        } catch (const TimeoutException&) {
            full = true;
        }
    }
    ASSERT_TRUE(full);
    for (int ms : {0, 150, 350}) {
        SCOPED_TRACE(ms);
        Socket s;
        s.create();
        clients.push_back(s);
        int64_t start = currentTimeMillis();
        EXPECT_THROW(connectWithTimeout(s.handle, listener.address(), ms), TimeoutException);
        int64_t elapsed = currentTimeMillis() - start;
        EXPECT_GE(elapsed, ms);
        EXPECT_LT(elapsed, kPatience.count()); // ends at its time-out, not the system's
    }
    for (Socket& s : clients)
        s.close();
}

TEST_F(SocketTest, PeerCloseGivesNoConnectionException) {
    LoopbackPair pair;
    char buffer[8];
    // Idle: ms 0 returns at once, ms 50 after about 50 ms; the probe sees nothing.
    int64_t start = currentTimeMillis();
    EXPECT_EQ(receiveWithTimeout(pair.client.handle, buffer, sizeof buffer, 0), 0);
    EXPECT_LT(currentTimeMillis() - start, kPatience.count()); // 0 is no wait, not for ever
    EXPECT_EQ(receiveWithTimeout(pair.client.handle, buffer, sizeof buffer, 50), 0);
    EXPECT_GE(currentTimeMillis() - start, 50);
    EXPECT_EQ(receiveWithTimeout(pair.client.handle, nullptr, 0, 0), 0);

    pair.server.close();
    EXPECT_THROW(receiveWithTimeout(pair.client.handle, nullptr, 0, 1000), NoConnectionException);
    EXPECT_THROW(receiveWithTimeout(pair.client.handle, buffer, sizeof buffer, 1000), NoConnectionException);
    EXPECT_THROW(receiveWithTimeout(pair.client.handle, buffer, sizeof buffer, -1), NoConnectionException);
}

TEST_F(SocketTest, ProbeReportsUnexpectedDataAsNoConnection) {
    LoopbackPair pair;
    ASSERT_EQ(sendAll(pair.server.handle, "x", 1), 1);
    EXPECT_THROW(receiveWithTimeout(pair.client.handle, nullptr, 0, 1000), NoConnectionException);
}

TEST_F(SocketTest, SendAfterAResetFailsWithoutKillingTheProcess) {
    LoopbackPair pair;
    linger hard{1, 0};
    ASSERT_EQ(setsockopt(pair.server.handle, SOL_SOCKET, SO_LINGER, &hard, sizeof hard), 0);
    ::close(pair.server.handle); // a reset, not a close with FIN
    pair.server.handle = kNoSocket;
    ASSERT_TRUE(waitReadable(pair.client.handle, 1000));
    char block[1024] = {};
    int failures = 0;
    for (int i = 0; i < 3; ++i) {
        try {
            sendAll(pair.client.handle, block, sizeof block);
        } catch (const SocketException& e) {
            ++failures;
            EXPECT_TRUE(e.errorCode == EPIPE || e.errorCode == ECONNRESET) << e.errorCode;
        }
    }
    EXPECT_EQ(failures, 3);
    EXPECT_THROW(sendWithTimeout(pair.client.handle, block, sizeof block, 0), SocketException);
    char buffer[8];
    EXPECT_THROW(receiveWithTimeout(pair.client.handle, buffer, sizeof buffer, 100), SocketException);
}

TEST_F(SocketTest, SendWithTimeoutStopsAtAFullBuffer) {
    // Fixed buffer sizes: the kernel stops tuning them, so "full" stays full.
    LoopbackListener listener;
    int size = 32 * 1024;
    ASSERT_EQ(setsockopt(listener.socket.handle, SOL_SOCKET, SO_RCVBUF, &size, sizeof size), 0);
    Socket client;
    client.create();
    ASSERT_EQ(setsockopt(client.handle, SOL_SOCKET, SO_SNDBUF, &size, sizeof size), 0);
    connectWithTimeout(client.handle, listener.address(), 1000);
    Socket server;
    server.handle = listener.accept();
    ASSERT_TRUE(server.isOpen());
    struct Pair {
        Socket& client;
        Socket& server;
        ~Pair() {
            client.close();
            server.close();
        }
    } pair{client, server};
    std::vector<char> block(64 * 1024, 'x');
    int rounds = 0;
    while (sendWithTimeout(pair.client.handle, block.data(), static_cast<int>(block.size()), 0) > 0)
        ASSERT_LT(++rounds, 4096) << "the send buffer never filled";
    int64_t start = currentTimeMillis();
    EXPECT_EQ(sendWithTimeout(pair.client.handle, block.data(), static_cast<int>(block.size()), 0), 0);
    EXPECT_LT(currentTimeMillis() - start, kPatience.count()); // 0 is no wait, not for ever
    start = currentTimeMillis();
    // The receiver may open its window a little while we wait, but not for the whole block.
    EXPECT_LT(sendWithTimeout(pair.client.handle, block.data(), static_cast<int>(block.size()), 60),
              static_cast<int>(block.size()));
    int64_t elapsed = currentTimeMillis() - start;
    EXPECT_GE(elapsed, 60);
    EXPECT_LT(elapsed, kPatience.count());
}

TEST_F(SocketTest, SendWithoutTimeoutDeliversEverythingToASlowReader) {
    LoopbackPair pair;
    const int total = 4 * 1024 * 1024;
    std::vector<char> data(total);
    for (int i = 0; i < total; ++i)
        data[i] = static_cast<char>(i * 7 + i / 251);
    std::vector<char> received;
    std::thread reader([&] {
        char buffer[65536];
        while (static_cast<int>(received.size()) < total) {
            int n = receiveWithTimeout(pair.server.handle, buffer, sizeof buffer, 5000);
            if (n == 0)
                break;
            received.insert(received.end(), buffer, buffer + n);
        }
    });
    EXPECT_EQ(sendWithTimeout(pair.client.handle, data.data(), total, -1), total);
    reader.join();
    EXPECT_TRUE(received == data);
}

TEST_F(SocketTest, AcceptReturnsNoSocketWhenNothingArrives) {
    LoopbackListener listener;
    int64_t start = currentTimeMillis();
    EXPECT_EQ(acceptWithTimeout(listener.socket.handle, nullptr, 50), kNoSocket);
    EXPECT_GE(currentTimeMillis() - start, 50);
    Socket in;
    listener.socket.timeoutMs = 0;
    EXPECT_FALSE(listener.socket.accept(&in, nullptr));
    EXPECT_FALSE(in.isOpen());

    Socket client;
    client.create();
    connectWithTimeout(client.handle, listener.address(), static_cast<int>(kPatience.count()));
    SocketAddress peer;
    listener.socket.timeoutMs = static_cast<int>(kPatience.count());
    ASSERT_TRUE(listener.socket.accept(&in, &peer));
    EXPECT_EQ(peer.toString(), "127.0.0.1");
    EXPECT_EQ(peer.port(), getLocalAddress(client.handle).port());
    client.close();
    in.close();
}

TEST_F(SocketTest, ClosingNoSocketDoesNothing) {
    EXPECT_EQ(closeSocket(kNoSocket), 0);
    Socket s;
    EXPECT_FALSE(s.isOpen());
    s.close();
    EXPECT_EQ(s.handle, kNoSocket);
    s.create();
    EXPECT_TRUE(s.isOpen());
    s.close();
    EXPECT_EQ(s.handle, kNoSocket);
}

TEST_F(SocketTest, FailedConnectsLeaveNoDescriptorsBehind) {
    RefusingPort refusing;
    LoopbackListener idle;
    int before = countOpenDescriptors();
    for (int i = 0; i < 100; ++i) {
        Socket s;
        s.create();
        EXPECT_THROW(connectWithTimeout(s.handle, refusing.address, 500), ConnectException);
        s.close();
        EXPECT_EQ(acceptWithTimeout(idle.socket.handle, nullptr, 0), kNoSocket);
    }
    EXPECT_EQ(countOpenDescriptors(), before);
}
