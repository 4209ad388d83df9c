#include "foundation/proxy/ProxyClient.h"
#include "foundation/proxy/ProxyAuthentication.h"
#include "foundation/proxy/SocksProtocol.h"

#include "FakeProxy.h"
#include "NetTestSupport.h"
#include "NtlmTestSupport.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

using namespace velmio;
using velmio::test::bytes;
using velmio::test::FakeProxy;
using velmio::test::LoopbackListener;
using velmio::test::NtlmMessage;
using velmio::test::ProxyPeer;

namespace {

// Resolves only the names of the test, so that no lookup leaves the machine.
class TestProxyClient : public ProxyClient {
protected:
    uint32_t resolveName(const char* name) override {
        if (std::string(name) == "relay.test")
            return htonl(0x0a000102); // 10.0.1.2
        if (std::string(name).find_first_not_of("0123456789.") == std::string::npos)
            return resolveHost(name);
        throw UnknownHostException(0);
    }
};

std::string readClient(Socket& socket, size_t n) {
    std::string out;
    char buffer[4096];
    while (out.size() < n) {
        int got = receiveWithTimeout(socket.handle, buffer, static_cast<int>(std::min(sizeof buffer, n - out.size())),
                                     3000);
        if (got <= 0)
            break;
        out.append(buffer, got);
    }
    return out;
}

void writeClient(Socket& socket, const std::string& text) {
    sendWithTimeout(socket.handle, text.data(), static_cast<int>(text.size()), -1);
}

class ProxyClientTest : public velmio::test::ManyDescriptors {
protected:
    // Connects through the fake proxy: true when it fails with an E.
    template <typename E>
    bool connectThrows(int type, const char* dest = "127.0.0.1", int port = 8443) {
        try {
            client.connect(&socket, dest, port, "127.0.0.1", proxyPort, type);
        } catch (const E&) {
            return true;
        } catch (const Exception&) {
        }
        return false;
    }
    TestProxyClient client;
    Socket socket;
    int proxyPort = 0;

    void TearDown() override { socket.close(); }
};

// A SOCKS5 reply with the given code and address part.
std::string socks5Reply(int code, const std::string& address) {
    return bytes({5, code, 0}) + address + bytes({0x1f, 0x90});
}

} // namespace

TEST(SocksProtocolParts, RequestsAreByteExactAndLongNamesAreRefused) {
    Array<char> out;
    String error;
    SocksProtocol::socks4Request(out, htonl(0x7f000001), 8443, "joe", nullptr, error);
    EXPECT_EQ(std::string(out.data, out.count), bytes({4, 1, 0x20, 0xfb, 127, 0, 0, 1, 'j', 'o', 'e', 0}));
    String host("relay.test");
    SocksProtocol::socks4Request(out, htonl(0xff), 443, "", &host, error);
    EXPECT_EQ(std::string(out.data, out.count), bytes({4, 1, 1, 0xbb, 0, 0, 0, 0xff, 0}) + "relay.test" + '\0');

    String longHost(std::string(256, 'h').c_str());
    EXPECT_THROW(SocksProtocol::socks4Request(out, htonl(0xff), 443, "", &longHost, error),
                 ProxyClient::ProxyException);
    EXPECT_THROW(SocksProtocol::socks5Connect(out, longHost, 443, error), ProxyClient::ProxyException);
    String maxHost(std::string(255, 'h').c_str());
    SocksProtocol::socks5Connect(out, maxHost, 443, error);
    EXPECT_EQ(out.count, 4 + 1 + 255 + 2);
    EXPECT_EQ(static_cast<unsigned char>(out[4]), 255);

    String longName(std::string(256, 'u').c_str());
    EXPECT_THROW(SocksProtocol::socks5Login(out, longName, "p", error), ProxyClient::ProxyException);
    EXPECT_THROW(SocksProtocol::socks5Login(out, "u", longName, error), ProxyClient::ProxyException);
    EXPECT_EQ(error, "Failed: The user name or password is longer than 255 bytes.");
    SocksProtocol::socks5Login(out, "al", "pw!", error);
    EXPECT_EQ(std::string(out.data, out.count), bytes({1, 2, 'a', 'l', 3, 'p', 'w', '!'}));
}

TEST_F(ProxyClientTest, Socks4ConnectsAndCarriesBytesBothWays) {
    FakeProxy proxy([](ProxyPeer& peer, int) {
        if (peer.read(12) != bytes({4, 1, 0x20, 0xfb, 127, 0, 0, 1, 'j', 'o', 'e', 0}))
            return;
        // The reply and the destination's first bytes in one segment.
        peer.write(bytes({0, 90, 0, 0, 0, 0, 0, 0}) + "hello");
        peer.write(peer.read(4) == "ping" ? "pong" : "????");
    });
    proxyPort = proxy.port();
    client.user = "joe";
    client.connect(&socket, "127.0.0.1", 8443, "127.0.0.1", proxyPort, ProxyClient::kSocks4);
    EXPECT_EQ(readClient(socket, 5), "hello");
    writeClient(socket, "ping");
    EXPECT_EQ(readClient(socket, 4), "pong");
    EXPECT_EQ(client.errorText, "");
}

TEST_F(ProxyClientTest, Socks4aSendsNamesItCannotResolveAndReportsReplyCodes) {
    struct Case {
        int version, code;
        bool host;
        const char* text;
    } cases[] = {
        {0, 91, false, "Failed: Reply code: 91 - Request REJECTED or FAILED"},
        {0, 92, true, "Failed: Reply code: 92 - Request REJECTED - SOCKS server can't connect to Identd on the client"},
        {4, 90, false, "Failed: The proxy server replyed with incorrect SOCKS version: 4"},
    };
    for (const Case& c : cases) {
        FakeProxy proxy([&](ProxyPeer& peer, int) {
            proxy.note(peer.read(9 + 12 + 1, 1000));
            peer.write(bytes({c.version, c.code, 0, 0, 0, 0, 0, 0}));
        });
        proxyPort = proxy.port();
        bool hostFailure = connectThrows<ProxyClient::HostException>(ProxyClient::kSocks4, "unknown.test", 443);
        EXPECT_EQ(hostFailure, c.host);
        EXPECT_EQ(client.errorText, c.text);
        EXPECT_FALSE(socket.isOpen());
        EXPECT_EQ(proxy.notes().at(0), bytes({4, 1, 1, 0xbb, 0, 0, 0, 0xff, 0}) + "unknown.test" + '\0');
    }
    // A name too long for the 4a form is refused before anything goes out.
    FakeProxy silent([&](ProxyPeer& peer, int) { silent.note(peer.closedByClient() ? "closed" : "data"); });
    proxyPort = silent.port();
    std::string longName(300, 'n');
    EXPECT_TRUE(connectThrows<ProxyClient::ProxyException>(ProxyClient::kSocks4, longName.c_str()));
    EXPECT_EQ(client.errorText, "Failed: The host name is too long for SOCKS4a.");
}

TEST_F(ProxyClientTest, Socks5RepliesOfEveryAddressType) {
    struct Case {
        std::string reply;
        int outcome; // 0 connected, 1 ProxyException, 2 HostException
        const char* text;
    } cases[] = {
        {socks5Reply(0, bytes({1, 10, 0, 0, 1})), 0, ""},
        {socks5Reply(0, bytes({3, 5}) + "relay"), 0, ""},
        {socks5Reply(0, bytes({4}) + std::string(16, '\0')), 1, "Failed: Unsupported address type - IP v.6"},
        {socks5Reply(0, bytes({3, 0})), 1, "Failed: Proxy returned an invalid host name length"},
        {socks5Reply(0, bytes({7, 1, 2, 3, 4})), 1, "Failed: Unsupported address type #7"},
        {socks5Reply(5, bytes({1, 0, 0, 0, 0})), 1, "Failed: Reply code: 5 - Connection Refused"},
        {socks5Reply(4, bytes({1, 0, 0, 0, 0})), 2, "Failed: Reply code: 4 - Host Unreachable"},
        {bytes({4, 0, 0, 1, 0, 0, 0, 0, 0, 0}), 1, "Failed: The proxy server replyed with incorrect SOCKS version: 4"},
        {bytes({5, 0, 0, 1, 0}), 2, "Failed: Socket exception."}, // cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FakeProxy proxy([&](ProxyPeer& peer, int) {
            if (peer.read(3) != bytes({5, 1, 0}))
                return;
            peer.write(bytes({5, 0}));
            if (peer.read(4 + 1 + 10 + 2) != bytes({5, 1, 0, 3, 10}) + "relay.test" + bytes({0x01, 0xbb}))
                return;
            peer.write(c.reply + (c.outcome == 0 ? "first" : ""));
        });
        proxyPort = proxy.port();
        try {
            client.connect(&socket, "relay.test", 443, "127.0.0.1", proxyPort, ProxyClient::kSocks5);
            EXPECT_EQ(c.outcome, 0);
            EXPECT_EQ(readClient(socket, 5), "first"); // nothing of the stream was taken
        } catch (const ProxyClient::ProxyException&) {
            EXPECT_EQ(c.outcome, 1);
        } catch (const ProxyClient::HostException&) {
            EXPECT_EQ(c.outcome, 2);
        }
        EXPECT_EQ(client.errorText, c.text);
        socket.close();
    }
}

TEST_F(ProxyClientTest, Socks5UserNameAndPassword) {
    enum Mode { kAccept, kRefuse, kNoMethod };
    std::atomic<Mode> mode{kAccept}; // written here, read on the fake proxy's thread
    FakeProxy proxy([&](ProxyPeer& peer, int) {
        std::string greeting = peer.read(peer.read(2) == bytes({5, 2}) ? 2 : 1);
        if (mode == kNoMethod) {
            peer.write(bytes({5, 0xff}));
            return;
        }
        if (greeting != bytes({0, 2})) {
            peer.write(bytes({5, 2})); // wants a login from a client that offered none
            return;
        }
        peer.write(bytes({5, 2}));
        if (peer.read(1 + 1 + 5 + 1 + 6) != bytes({1, 5}) + "alice" + bytes({6}) + "secret")
            return;
        peer.write(bytes({1, mode == kRefuse ? 1 : 0}));
        if (mode == kAccept && peer.read(4 + 1 + 9 + 2).size() == 16)
            peer.write(socks5Reply(0, bytes({1, 127, 0, 0, 1})));
    });
    proxyPort = proxy.port();
    client.user = "alice";
    client.password = "secret";
    client.connect(&socket, "127.0.0.1", 8080, "127.0.0.1", proxyPort, ProxyClient::kSocks5);
    socket.close();

    mode = kRefuse;
    EXPECT_TRUE(connectThrows<ProxyClient::ProxyException>(ProxyClient::kSocks5));
    EXPECT_EQ(client.errorText, "Invalid Username/Password authentication.");

    mode = kNoMethod;
    EXPECT_TRUE(connectThrows<ProxyClient::ProxyException>(ProxyClient::kSocks5));
    EXPECT_FALSE(connectThrows<ProxyClient::ProxyAuthenticationRequiredException>(ProxyClient::kSocks5));
    EXPECT_EQ(client.errorText, "Proxy server responded with: No acceptable authentication methods.");
    client.user = "";
    EXPECT_TRUE(connectThrows<ProxyClient::ProxyAuthenticationRequiredException>(ProxyClient::kSocks5));
    EXPECT_EQ(client.errorText, "Proxy server requires authentication.");

    mode = kAccept; // the proxy asks for a login we cannot give
    EXPECT_TRUE(connectThrows<ProxyClient::ProxyAuthenticationRequiredException>(ProxyClient::kSocks5));

    // Credentials too long for their length byte are refused, never cut.
    client.user = "alice";
    client.password = std::string(256, 'p').c_str();
    EXPECT_TRUE(connectThrows<ProxyClient::ProxyException>(ProxyClient::kSocks5));
    EXPECT_EQ(client.errorText, "Failed: The user name or password is longer than 255 bytes.");
}

TEST_F(ProxyClientTest, ConnectKeepsTheDestinationsFirstBytesAndMapsRefusals) {
    FakeProxy proxy([&](ProxyPeer& peer, int) {
        std::string head = peer.readHead();
        proxy.note(head);
        if (head.find("blocked") != std::string::npos) {
            peer.write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n");
            return;
        }
        peer.write("HTTP/1.0 200 Connection established\r\nX-Via: fake\r\n\r\nSSH-2.0-first-bytes\r\n");
        peer.write(peer.read(4) == "ping" ? "pong" : "????");
    });
    proxyPort = proxy.port();
    client.connect(&socket, "relay.test", 443, "127.0.0.1", proxyPort, ProxyClient::kHttpConnect);
    EXPECT_EQ(proxy.notes().at(0), "CONNECT relay.test:443 HTTP/1.0\r\n\r\n");
    EXPECT_EQ(readClient(socket, 21), "SSH-2.0-first-bytes\r\n");
    writeClient(socket, "ping");
    EXPECT_EQ(readClient(socket, 4), "pong");
    socket.close();

    EXPECT_TRUE(connectThrows<ProxyClient::HostException>(ProxyClient::kHttpConnect, "blocked.test"));
    EXPECT_EQ(client.errorText, "Bad HTTP Proxy response code: 403");

    LoopbackListener closed; // bound and listening, but we close it first
    proxyPort = closed.port();
    closed.socket.close();
    EXPECT_TRUE(connectThrows<ProxyClient::ProxyUnreachableException>(ProxyClient::kHttpConnect));
    EXPECT_EQ(client.errorText, "Cannot connect HTTPS Proxy");
    // A proxy that answers but refuses is not unreachable.
    proxyPort = proxy.port();
    client.user = "";
    EXPECT_FALSE(connectThrows<ProxyClient::ProxyUnreachableException>(ProxyClient::kHttpConnect, "blocked.test"));
}

TEST_F(ProxyClientTest, ConnectAuthenticatesWithBasicAndRemembersIt) {
    const std::string expected = "Proxy-Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n";
    FakeProxy proxy([&](ProxyPeer& peer, int) {
        std::string head = peer.readHead();
        proxy.note(head);
        if (head.find(expected) == std::string::npos) {
            peer.write("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Negotiate\r\n"
                       "Proxy-Authenticate: Basic realm=\"x\"\r\nConnection: close\r\nContent-Length: 4\r\n\r\ndeny");
            return;
        }
        peer.write("HTTP/1.0 200 OK\r\n\r\n");
    });
    proxyPort = proxy.port();
    client.user = "Aladdin";
    client.password = "open sesame";
    client.connect(&socket, "relay.test", 443, "127.0.0.1", proxyPort, ProxyClient::kHttpConnect);
    socket.close();
    client.connect(&socket, "relay.test", 443, "127.0.0.1", proxyPort, ProxyClient::kHttpConnect);
    auto notes = proxy.notes();
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[1], "CONNECT relay.test:443 HTTP/1.0\r\n" + expected + "\r\n");
    EXPECT_EQ(notes[2], notes[1]); // the next connect goes with the remembered authorization
    EXPECT_EQ(client.connectAuthorization.scheme(), ProxyAuthentication::kBasic);
    socket.close();

    client.connectAuthorization.clear();
    client.password = "wrong";
    EXPECT_TRUE(connectThrows<ProxyClient::ProxyBasicAuthenticationRequiredException>(ProxyClient::kHttpConnect));
    EXPECT_EQ(client.errorText, "Basic HTTP Proxy Authentication response code: 407");
    client.user = "";
    EXPECT_TRUE(connectThrows<ProxyClient::ProxyBasicAuthenticationRequiredException>(ProxyClient::kHttpConnect));
}

TEST_F(ProxyClientTest, ConnectDigestReusesAKeptConnectionAndReopensAClosedOne) {
    for (bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "closed");
        FakeProxy proxy([&](ProxyPeer& peer, int) {
            for (std::string head; !(head = peer.readHead()).empty();) {
                proxy.note(head);
                if (head.find("Proxy-Authorization: Digest ") != std::string::npos) {
                    peer.write("HTTP/1.0 200 OK\r\n\r\nstream");
                    return;
                }
                // Negotiate first: the Digest challenge is the one answered.
                peer.write(std::string("HTTP/1.1 407 Proxy Authentication Required\r\n") +
                           "Proxy-Authenticate: Negotiate\r\n" +
                           "Proxy-Authenticate: Digest realm=\"r\", nonce=\"abc\", qop=\"auth\"\r\n" +
                           (keep ? "Proxy-Connection: keep-alive\r\n" : "Connection: close\r\n") +
                           "Content-Length: 17\r\n\r\n<html>deny</html>");
                if (!keep)
                    return;
            }
        });
        proxyPort = proxy.port();
        client.user = "bob";
        client.password = "pw";
        client.connectAuthorization.clear();
        client.connect(&socket, "relay.test", 443, "127.0.0.1", proxyPort, ProxyClient::kHttpConnect);
        EXPECT_EQ(readClient(socket, 6), "stream");
        EXPECT_EQ(proxy.connections(), keep ? 1 : 2);
        auto notes = proxy.notes();
        ASSERT_EQ(notes.size(), 2u);
        // The kept connection had the 407's body read off: the second head parsed cleanly.
        EXPECT_EQ(notes[1].rfind("CONNECT relay.test:443 HTTP/1.0\r\n", 0), 0u);
        size_t at = notes[1].find("Proxy-Authorization: ");
        ASSERT_NE(at, std::string::npos);
        std::string value = notes[1].substr(at + 21, notes[1].find("\r\n", at) - at - 21);
        EXPECT_EQ(value.rfind("Digest username=\"bob\", realm=\"r\", nonce=\"abc\", uri=\"/\", qop=\"auth\", "
                              "nc=00000001, cnonce=\"",
                              0),
                  0u)
            << value;
        EXPECT_EQ(value.substr(value.size() - 11), ", opaque=\"\"") << value;
        socket.close();

        // The next connect answers the same challenge at once, with the next nonce count and
        // a cnonce of its own.
        client.connect(&socket, "relay.test", 443, "127.0.0.1", proxyPort, ProxyClient::kHttpConnect);
        EXPECT_EQ(readClient(socket, 6), "stream");
        notes = proxy.notes();
        ASSERT_EQ(notes.size(), 3u);
        at = notes[2].find("Proxy-Authorization: ");
        ASSERT_NE(at, std::string::npos);
        std::string again = notes[2].substr(at + 21, notes[2].find("\r\n", at) - at - 21);
        EXPECT_NE(again.find("nonce=\"abc\", uri=\"/\", qop=\"auth\", nc=00000002, cnonce=\""), std::string::npos)
            << again;
        auto cnonceOf = [](const std::string& v) {
            size_t c = v.find("cnonce=\"") + 8;
            return v.substr(c, v.find('"', c) - c);
        };
        EXPECT_NE(cnonceOf(again), cnonceOf(value));
        socket.close();
    }

    // A challenge without qop has no nonce count: its answer is not sent again.
    ProxyAuthentication::Remembered remembered;
    ProxyAuthentication::DigestChallenge plain;
    plain.nonce = "abc";
    remembered.rememberDigest(plain);
    EXPECT_TRUE(remembered.isEmpty());
}

TEST_F(ProxyClientTest, ConnectNtlmAnswersTheChallengeOnTheSameConnection) {
    const std::string type2 = velmio::test::fixedType2();
    // Like a real NTLM proxy: a type-3 message answers the challenge this connection got, and
    // nothing else (one carried over from another connection is refused).
    FakeProxy proxy([&](ProxyPeer& peer, int index) {
        bool challenged = false;
        for (std::string head; !(head = peer.readHead()).empty();) {
            size_t at = head.find("Proxy-Authorization: NTLM ");
            if (at == std::string::npos) {
                proxy.note(std::to_string(index) + ":none");
                peer.write("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: NTLM\r\n"
                           "Content-Length: 0\r\n\r\n");
                return;
            }
            NtlmMessage m(head.substr(at + 26, head.find("\r\n", at) - at - 26));
            proxy.note(std::to_string(index) + ":" + std::to_string(m.type()));
            if (m.type() == 1) {
                // The connection is asked to stay: NTLM authenticates it, not one request.
                proxy.note(m.field(16) + "/" + m.field(24) +
                           (head.find("\r\nProxy-Connection: Keep-Alive\r\n") != std::string::npos ? " kept" : ""));
                peer.write("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Connection: keep-alive\r\n"
                           "Proxy-Authenticate: NTLM " +
                           type2 + "\r\nContent-Length: 5\r\n\r\ndeny!");
                challenged = true;
                continue;
            }
            if (!challenged) {
                peer.write("HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: NTLM\r\n"
                           "Connection: close\r\nContent-Length: 0\r\n\r\n");
                return;
            }
            proxy.note(m.unicodeField(36));
            peer.write("HTTP/1.0 200 Connection established\r\n\r\n");
            return;
        }
    });
    proxyPort = proxy.port();
    client.user = "alice";
    client.password = "Pa55word";
    client.domain = "corp";
    client.connect(&socket, "relay.test", 443, "127.0.0.1", proxyPort, ProxyClient::kHttpConnect);
    auto notes = proxy.notes();
    ASSERT_EQ(notes.size(), 5u);
    EXPECT_EQ(notes[0], "0:none");
    EXPECT_EQ(notes[1], "1:1");
    EXPECT_EQ(notes[2], "CORP/CORP kept");
    EXPECT_EQ(notes[3], "1:3");
    EXPECT_EQ(notes[4], "alice");
    EXPECT_TRUE(client.connectAuthorization.isEmpty());

    // A second connection (a session's screen connection after its control connection) runs
    // a handshake of its own; the first one's answer is never sent again.
    Socket second;
    client.connect(&second, "relay.test", 443, "127.0.0.1", proxyPort, ProxyClient::kHttpConnect);
    notes = proxy.notes();
    ASSERT_EQ(notes.size(), 10u);
    EXPECT_EQ(notes[5], "2:none");
    EXPECT_EQ(notes[6], "3:1");
    EXPECT_EQ(notes[8], "3:3");
    EXPECT_EQ(notes[9], "alice");
    second.close();
}

TEST_F(ProxyClientTest, AutomaticModeEndsOnTheTypeThatWorks) {
    // A SOCKS5-only proxy: the CONNECT attempt is dropped, SOCKS5 goes through.
    FakeProxy socks5([](ProxyPeer& peer, int) {
        if (peer.read(3, 1000) != bytes({5, 1, 0}))
            return;
        peer.write(bytes({5, 0}));
        peer.read(4 + 1 + 10 + 2);
        peer.write(socks5Reply(0, bytes({1, 127, 0, 0, 1})));
    });
    proxyPort = socks5.port();
    client.connect(&socket, "relay.test", 443, "127.0.0.1", proxyPort, ProxyClient::kAutomatic);
    EXPECT_EQ(client.type, ProxyClient::kSocks5);
    EXPECT_EQ(socks5.connections(), 2);
    socket.close();

    // A SOCKS4-only proxy comes after HTTP and SOCKS5 have failed.
    FakeProxy socks4([](ProxyPeer& peer, int) {
        if (peer.read(1, 1000) != bytes({4}))
            return;
        peer.read(8 + 1 + 11, 1000);
        peer.write(bytes({0, 90, 0, 0, 0, 0, 0, 0}));
    });
    proxyPort = socks4.port();
    client.connect(&socket, "relay.test", 443, "127.0.0.1", proxyPort, ProxyClient::kAutomatic);
    EXPECT_EQ(client.type, ProxyClient::kSocks4);
    EXPECT_EQ(socks4.connections(), 3);
    socket.close();

    // Nothing answers and there is no tunnel to try.
    LoopbackListener closed;
    proxyPort = closed.port();
    closed.socket.close();
    EXPECT_TRUE(connectThrows<ProxyClient::ProxyException>(ProxyClient::kAutomatic));
    EXPECT_EQ(client.errorText, "Unknown proxy type");
    EXPECT_FALSE(socket.isOpen());
}

namespace {

// 0 while the process runs, 1 once exit() tore the static objects down, 2 when the thread's
// connect is over.
std::atomic<int> g_exitStage{0};

// Registered before the default listener exists, so it runs after that is destroyed: the
// thread connects then, as a session's driver may while the program exits on its own.
void connectWhileExiting() {
    g_exitStage.store(1);
    velmio::test::waitUntil([] { return g_exitStage.load() == 2; });
}

} // namespace

TEST(ProxyClientExit, AConnectWhileTheProcessExitsFindsItsDefaultListener) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit(connectWhileExiting);
            int port = 0;
            {
                LoopbackListener closed;
                port = closed.port();
            }
            std::atomic<bool> made{false};
            std::thread([port, &made] {
                ProxyClient client; // the default listener is made here
                made.store(true);
                velmio::test::waitUntil([] { return g_exitStage.load() != 0; });
                Socket socket;
                try {
                    client.connect(&socket, "127.0.0.1", port, "", 0, ProxyClient::kDirect);
                } catch (const Exception&) {
                }
                g_exitStage.store(2);
            }).detach();
            velmio::test::waitUntil([&made] { return made.load(); });
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
