// The HTTP client and the proxy client against real proxies started on 127.0.0.1: squid with
// Basic and with Digest authentication, tinyproxy, and microsocks (SOCKS5 with user name and
// password). Each test fetches a page from a loopback server through its proxy and carries
// bytes both ways through a raw tunnel to a loopback echo server.

#include "foundation/http/HttpClient.h"
#include "foundation/proxy/ProxyClient.h"

#include "tests/support/PosixListener.h"
#include "tests/support/ProxyProcess.h"
#include "tests/support/ScriptedHttpServer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace velmio;
using velmio::test::ChildProcess;
using velmio::test::openLoopbackListener;
using velmio::test::TempFolder;

namespace {

const char kPage[] = "<html>a page behind a real proxy</html>";

// Echoes every byte on every connection; one thread per connection.
class EchoServer {
public:
    EchoServer() {
        m_listener = openLoopbackListener(&port);
        m_thread = std::thread([this] {
            while (!m_stop) {
                pollfd p{m_listener, POLLIN, 0};
                if (::poll(&p, 1, 10) <= 0)
                    continue;
                int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd >= 0)
                    m_workers.emplace_back([this, fd] { echo(fd); });
            }
        });
    }
    ~EchoServer() {
        m_stop = true;
        m_thread.join();
        for (std::thread& t : m_workers)
            t.join();
        ::close(m_listener);
    }
    int port = 0;

private:
    void echo(int fd) {
        char buffer[65536];
        while (!m_stop) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0)
                continue;
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0 || ::send(fd, buffer, static_cast<size_t>(n), MSG_NOSIGNAL) != n)
                break;
        }
        ::close(fd);
    }
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::vector<std::thread> m_workers;
};

// One proxy per suite: its program, started once in SetUpTestSuite.
struct RealProxy {
    std::unique_ptr<TempFolder> folder;
    std::unique_ptr<ChildProcess> process;
    int port = 0;
    std::string failure; // why it could not start ("" when it runs)
    bool missing = false;
};

std::unique_ptr<RealProxy> startProxy(const std::string& program, const std::vector<std::string>& arguments,
                                      const std::function<void(TempFolder&, int)>& configure) {
    auto proxy = std::make_unique<RealProxy>();
    std::string path = velmio::test::findProgram(program);
    if (path.empty()) {
        proxy->missing = true;
        return proxy;
    }
    proxy->folder = std::make_unique<TempFolder>(TempFolder::AnyUser);
    proxy->port = velmio::test::freeLoopbackPort();
    configure(*proxy->folder, proxy->port);
    std::vector<std::string> argv{path};
    for (const std::string& a : arguments) {
        std::string arg = a;
        size_t at;
        while ((at = arg.find("@DIR@")) != std::string::npos)
            arg.replace(at, 5, proxy->folder->path());
        while ((at = arg.find("@PORT@")) != std::string::npos)
            arg.replace(at, 6, std::to_string(proxy->port));
        argv.push_back(arg);
    }
    proxy->process = std::make_unique<ChildProcess>(argv, *proxy->folder / "output.log");
    // Up once it takes connections on its port; a proxy that cannot start ends.
    bool up = velmio::test::waitUntil(
                  [&] { return !proxy->process->running() || velmio::test::acceptsConnections(proxy->port); }) &&
              proxy->process->running();
    if (!up)
        proxy->failure = program + " did not start: " + proxy->folder->read("output.log") +
                         proxy->folder->read("cache.log");
    return proxy;
}

// The squid configuration with the given authentication lines.
std::string squidConfig(const TempFolder& folder, int port, const std::string& authentication) {
    return "http_port 127.0.0.1:" + std::to_string(port) + "\n" + "pid_filename " + (folder / "squid.pid") + "\n" +
           "cache_log " + (folder / "cache.log") + "\n" + "coredump_dir " + folder.path() + "\n" +
           "access_log none\ncache_store_log none\ncache deny all\ncache_mem 8 MB\n"
           "visible_hostname velmio-test\n"
           "dns_nameservers 127.0.0.1\n" // nothing leaves the machine
           "pinger_enable off\nnetdb_filename none\nicp_port 0\nhtcp_port 0\n"
           "shutdown_lifetime 0 seconds\n" +
           authentication +
           "acl authed proxy_auth REQUIRED\n"
           "http_access allow authed\n"
           "http_access deny all\n";
}

std::string text(const Array<char>& bytes) { return std::string(bytes.data ? bytes.data : "", bytes.count); }

// Serves kPage to every GET.
velmio::test::ScriptedHttpServer& origin() {
    static velmio::test::ScriptedHttpServer server([](const velmio::test::ServedRequest&, int) {
        return velmio::test::ScriptedReply{velmio::test::httpReply("200 OK", "Content-Type: text/html\r\n", kPage)};
    });
    return server;
}

EchoServer& echo() {
    static EchoServer server;
    return server;
}

// Skips the test when the proxy program is missing; fails it when the proxy would not start.
#define REQUIRE_PROXY(program)                                                                                         \
    if (proxy->missing)                                                                                                \
        GTEST_SKIP() << "the program " program " is not installed (scripts/deps installs it)";                         \
    ASSERT_EQ(proxy->failure, "")

class RealProxyTest : public ::testing::Test {
protected:
    // The HTTP client fetches the page through the proxy.
    static void fetchPage(int port, int type, const char* user, const char* password) {
        HttpClient client;
        client.timeoutSeconds = 20;
        client.setProxy("127.0.0.1", port, type, user, password, "");
        Array<char> body;
        client.get(origin().url("/page").c_str(), &body);
        EXPECT_EQ(text(body), kPage);
        // A second request goes with the authorization that worked.
        client.get(origin().url("/page?again=1").c_str(), &body);
        EXPECT_EQ(text(body), kPage);
    }

    // A raw tunnel to the echo server carries bytes both ways.
    static void echoThroughTunnel(int port, int type, const char* user, const char* password) {
        ProxyClient proxy;
        proxy.user = user;
        proxy.password = password;
        Socket socket;
        proxy.connect(&socket, "127.0.0.1", echo().port, "127.0.0.1", port, type);
        echoOn(socket);
    }

    // Two tunnels one after the other through one proxy client, the first still open while
    // the second is made, as a session's two relay connections go: the second connect goes
    // with what the first one learnt.
    static void echoTwiceThroughOneClient(int port, const char* user, const char* password) {
        ProxyClient proxy;
        proxy.user = user;
        proxy.password = password;
        Socket first;
        Socket second;
        proxy.connect(&first, "127.0.0.1", echo().port, "127.0.0.1", port, ProxyClient::kHttpConnect);
        proxy.connect(&second, "127.0.0.1", echo().port, "127.0.0.1", port, ProxyClient::kHttpConnect);
        echoOn(second);
        echoOn(first);
    }

    static void echoOn(Socket& socket) {
        std::string message(100000, 'x');
        for (size_t i = 0; i < message.size(); ++i)
            message[i] = static_cast<char>('a' + i % 26);
        std::thread writer(
            [&] { sendWithTimeout(socket.handle, message.data(), static_cast<int>(message.size()), 5000); });
        std::string back;
        char buffer[65536];
        try {
            while (back.size() < message.size()) {
                int n = receiveWithTimeout(socket.handle, buffer, sizeof buffer, 5000);
                if (n == 0)
                    break;
                back.append(buffer, n);
            }
        } catch (const SocketException&) {
        }
        writer.join();
        socket.close();
        EXPECT_TRUE(back == message) << back.size() << " of " << message.size() << " bytes came back";
    }
};

// Every squid gets its own service name: squid names its shared-memory segments after it, so
// two squids started at the same moment under the default name collide ("File exists").
const std::vector<std::string> kSquidArguments{"-N", "-n", "velmio@PORT@", "-f", "@DIR@/squid.conf"};

class SquidBasic : public RealProxyTest {
protected:
    static void SetUpTestSuite() {
        proxy = startProxy("squid", kSquidArguments, [](TempFolder& folder, int port) {
            folder.write("passwd", "Aladdin:$1$velmio$qlE41UH5WW4tik7tRTnID/\n"); // "open sesame"
            folder.write("squid.conf",
                         squidConfig(folder, port,
                                     "auth_param basic program /usr/lib/squid/basic_ncsa_auth " + (folder / "passwd") +
                                         "\nauth_param basic children 2\nauth_param basic realm velmio\n"
                                         "auth_param basic casesensitive on\n"));
        });
    }
    static void TearDownTestSuite() { proxy.reset(); }
    static std::unique_ptr<RealProxy> proxy;
};
std::unique_ptr<RealProxy> SquidBasic::proxy;

class SquidDigest : public RealProxyTest {
protected:
    static void SetUpTestSuite() {
        proxy = startProxy("squid", kSquidArguments, [](TempFolder& folder, int port) {
            folder.write("digest", "Mufasa:Circle Of Life\n");
            folder.write("squid.conf",
                         squidConfig(folder, port,
                                     "auth_param digest program /usr/lib/squid/digest_file_auth " +
                                         (folder / "digest") +
                                         "\nauth_param digest children 2\nauth_param digest realm velmio\n"));
        });
    }
    static void TearDownTestSuite() { proxy.reset(); }
    static std::unique_ptr<RealProxy> proxy;
};
std::unique_ptr<RealProxy> SquidDigest::proxy;

class SquidNtlm : public RealProxyTest {
protected:
    static void SetUpTestSuite() {
        // ntlm_fake_auth accepts every user: the test checks our side of the exchange.
        proxy = startProxy("squid", kSquidArguments, [](TempFolder& folder, int port) {
            folder.write("squid.conf", squidConfig(folder, port,
                                                   "auth_param ntlm program /usr/lib/squid/ntlm_fake_auth\n"
                                                   "auth_param ntlm children 2\n"));
        });
    }
    static void TearDownTestSuite() { proxy.reset(); }
    static std::unique_ptr<RealProxy> proxy;
};
std::unique_ptr<RealProxy> SquidNtlm::proxy;

class Tinyproxy : public RealProxyTest {
protected:
    static void SetUpTestSuite() {
        proxy = startProxy("tinyproxy", {"-d", "-c", "@DIR@/tinyproxy.conf"}, [](TempFolder& folder, int port) {
            folder.write("tinyproxy.conf", "Port " + std::to_string(port) +
                                               "\nListen 127.0.0.1\nTimeout 60\nMaxClients 20\n"
                                               "Allow 127.0.0.1\nLogLevel Error\n");
        });
    }
    static void TearDownTestSuite() { proxy.reset(); }
    static std::unique_ptr<RealProxy> proxy;
};
std::unique_ptr<RealProxy> Tinyproxy::proxy;

class Microsocks : public RealProxyTest {
protected:
    static void SetUpTestSuite() {
        proxy = startProxy("microsocks", {"-i", "127.0.0.1", "-p", "@PORT@", "-u", "alice", "-P", "s3cret"},
                           [](TempFolder&, int) {});
    }
    static void TearDownTestSuite() { proxy.reset(); }
    static std::unique_ptr<RealProxy> proxy;
};
std::unique_ptr<RealProxy> Microsocks::proxy;

} // namespace

TEST_F(SquidBasic, PlainRequestsAndConnectAuthenticateWithBasic) {
    REQUIRE_PROXY("squid");
    fetchPage(proxy->port, ProxyClient::kTunnel, "Aladdin", "open sesame");
    echoThroughTunnel(proxy->port, ProxyClient::kHttpConnect, "Aladdin", "open sesame");
    echoTwiceThroughOneClient(proxy->port, "Aladdin", "open sesame");

    HttpClient refused;
    refused.setProxy("127.0.0.1", proxy->port, ProxyClient::kTunnel, "Aladdin", "wrong", "");
    Array<char> body;
    EXPECT_THROW(refused.get(origin().url("/page").c_str(), &body),
                 ProxyClient::ProxyBasicAuthenticationRequiredException);
    ProxyClient connect;
    connect.user = "Aladdin";
    connect.password = "wrong";
    Socket socket;
    EXPECT_THROW(connect.connect(&socket, "127.0.0.1", echo().port, "127.0.0.1", proxy->port,
                                 ProxyClient::kHttpConnect),
                 ProxyClient::ProxyBasicAuthenticationRequiredException);
    EXPECT_EQ(connect.errorText, "Basic HTTP Proxy Authentication response code: 407");
}

TEST_F(SquidDigest, PlainRequestsAndConnectAuthenticateWithDigest) {
    REQUIRE_PROXY("squid");
    fetchPage(proxy->port, ProxyClient::kTunnel, "Mufasa", "Circle Of Life");
    echoThroughTunnel(proxy->port, ProxyClient::kHttpConnect, "Mufasa", "Circle Of Life");
    echoTwiceThroughOneClient(proxy->port, "Mufasa", "Circle Of Life");

    HttpClient refused;
    refused.setProxy("127.0.0.1", proxy->port, ProxyClient::kTunnel, "Mufasa", "wrong", "");
    Array<char> body;
    EXPECT_THROW(refused.get(origin().url("/page").c_str(), &body),
                 ProxyClient::ProxyDigestAuthenticationRequiredException);
}

TEST_F(SquidNtlm, PlainRequestsAndConnectAuthenticateWithNtlm) {
    REQUIRE_PROXY("squid");
    fetchPage(proxy->port, ProxyClient::kTunnel, "alice", "Pa55word");
    echoThroughTunnel(proxy->port, ProxyClient::kHttpConnect, "alice", "Pa55word");
    echoTwiceThroughOneClient(proxy->port, "alice", "Pa55word");
}

TEST_F(Tinyproxy, PlainRequestsAndConnect) {
    REQUIRE_PROXY("tinyproxy");
    fetchPage(proxy->port, ProxyClient::kTunnel, "", "");
    fetchPage(proxy->port, ProxyClient::kHttpConnect, "", ""); // the HTTP client inside a CONNECT tunnel
    echoThroughTunnel(proxy->port, ProxyClient::kHttpConnect, "", "");
    echoThroughTunnel(proxy->port, ProxyClient::kAutomatic, "", "");
}

TEST_F(Microsocks, Socks5WithUserNameAndPassword) {
    REQUIRE_PROXY("microsocks");
    fetchPage(proxy->port, ProxyClient::kSocks5, "alice", "s3cret");
    echoThroughTunnel(proxy->port, ProxyClient::kSocks5, "alice", "s3cret");

    ProxyClient client;
    Socket socket;
    client.user = "alice";
    client.password = "wrong";
    EXPECT_THROW(client.connect(&socket, "127.0.0.1", echo().port, "127.0.0.1", proxy->port, ProxyClient::kSocks5),
                 ProxyClient::ProxyException);
    EXPECT_EQ(client.errorText, "Invalid Username/Password authentication.");
    client.user = "";
    EXPECT_THROW(client.connect(&socket, "127.0.0.1", echo().port, "127.0.0.1", proxy->port, ProxyClient::kSocks5),
                 ProxyClient::ProxyAuthenticationRequiredException);
}
