#include "foundation/http/HttpClient.h"
#include "foundation/base/Clock.h"
#include "foundation/http/CookieJar.h"
#include "foundation/proxy/ProxyClient.h"
#include "foundation/proxy/ProxyInfo.h"
#include "foundation/text/StringMap.h"

#include "NetTestSupport.h"
#include "tests/support/ScriptedHttpServer.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmio;
using velmio::test::httpReply;
using velmio::test::ScriptedHttpServer;
using velmio::test::ScriptedReply;
using velmio::test::ServedRequest;

namespace {

std::string text(const Array<char>& bytes) { return std::string(bytes.data ? bytes.data : "", bytes.count); }

ScriptedReply ok(const std::string& body, const std::string& headers = "") {
    return {httpReply("200 OK", headers, body)};
}

class HttpClientTest : public velmio::test::ManyDescriptors {
protected:
    HttpClient client;
    Array<char> body;
};

} // namespace

TEST(HttpClientParts, UrlEncodeAndQueries) {
    EXPECT_EQ(urlEncode("a b&c"), "a+b%26c");
    EXPECT_EQ(urlEncode("Az09._-~/\xff"), "Az09._%2D%7E%2F%FF");
    StringMap params;
    params["sid"] = "123";
    params["name"] = "J\xc3\xbcrgen M";
    params["sid"] = "456";
    EXPECT_EQ(params.count(), 2);
    EXPECT_EQ(params.toQuery(), "sid=456&name=J%C3%BCrgen+M");
    EXPECT_EQ(StringMap().toQuery(), "");
}

TEST(HttpClientParts, CookiesStayWithTheirHostAndParentDomains) {
    CookieJar jar;
    EXPECT_TRUE(jar.storeOne("lang=de; path=/app", "Www.Example.com", 80));
    EXPECT_TRUE(jar.storeOne("sid=1; Domain=.example.com; Secure; HttpOnly; Max-Age=60", "www.example.com", 80));
    EXPECT_TRUE(jar.storeOne("own=1; domain=www.example.com", "www.example.com", 80));
    EXPECT_FALSE(jar.storeOne("evil=1; domain=other.com", "www.example.com", 80));
    EXPECT_FALSE(jar.storeOne("evil=1; domain=ample.com", "www.example.com", 80)); // not a label boundary
    EXPECT_FALSE(jar.storeOne("evil=1; domain=com", "www.example.com", 80));       // a single label
    EXPECT_FALSE(jar.storeOne("evil=1; domain=0.0.1", "10.0.0.1", 80));            // part of an address
    EXPECT_TRUE(jar.storeOne("ip=1; domain=10.0.0.1", "10.0.0.1", 80));
    EXPECT_TRUE(jar.storeOne("port=1", "www.example.com", 8080));

    EXPECT_EQ(jar.cookieText("http://www.example.com/app/x"), "lang=de;sid=1;own=1");
    EXPECT_EQ(jar.cookieText("http://www.example.com/other"), "sid=1;own=1");
    EXPECT_EQ(jar.cookieText("http://mail.example.com/"), "sid=1");
    EXPECT_EQ(jar.cookieText("http://badexample.com/app"), "");
    EXPECT_EQ(jar.cookieText("http://example.com.evil.net/app"), "");
    EXPECT_EQ(jar.cookieText("http://www.example.com:8080/"), "sid=1;own=1;port=1");
    EXPECT_EQ(jar.cookieText("http://10.0.0.1/"), "ip=1");

    // A later value for the same name (any case) replaces the earlier one; the name stays.
    EXPECT_TRUE(jar.storeOne("LANG=fr; path=/App", "www.example.com", 80));
    EXPECT_EQ(jar.cookieText("http://www.example.com/app/x"), "lang=fr;sid=1;own=1");
}

TEST(HttpClientParts, ProxyInfoComparisons) {
    ProxyInfo a;
    EXPECT_TRUE(a.isUnset());
    a.set(1, "proxy", 3128, "u", "p", "");
    EXPECT_FALSE(a.isUnset());
    ProxyInfo copy(a);
    EXPECT_FALSE(copy.isUnset());
    EXPECT_TRUE(a.equals(&copy));
    EXPECT_FALSE(a.equals(nullptr));
    EXPECT_TRUE(a.hasCredentials());
    ProxyInfo b;
    b.set(4, "proxy", 3128, "", "", "");
    EXPECT_TRUE(a.isSameType(b));
    EXPECT_TRUE(a.isSameAddress(b));
    EXPECT_FALSE(b.hasCredentials());
    ProxyInfo socks4, socks5;
    socks4.type = 2;
    socks5.type = 3;
    EXPECT_FALSE(socks4.isSameType(socks5));
}

TEST_F(HttpClientTest, KeepAliveReusesOneConnection) {
    ScriptedHttpServer server([](const ServedRequest& r, int) { return ok("body of " + r.requestLine()); });
    client.get(server.url("/a").c_str(), &body);
    EXPECT_EQ(text(body), "body of GET /a HTTP/1.1");
    client.get(server.url("/b?x=1").c_str(), &body);
    EXPECT_EQ(text(body), "body of GET /b?x=1 HTTP/1.1");
    EXPECT_EQ(server.connections(), 1);
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].header("Host"), "127.0.0.1:" + std::to_string(server.port()));
    EXPECT_EQ(requests[0].header("Connection"), "Keep-Alive");
    EXPECT_EQ(requests[0].header("Proxy-Connection"), "<none>");
}

TEST_F(HttpClientTest, ConnectionCloseAndHttp10MakeNewConnections) {
    ScriptedHttpServer server([](const ServedRequest&, int index) {
        if (index == 0)
            return ScriptedReply{httpReply("200 OK", "Connection: close\r\n", "one"), true};
        return ScriptedReply{"HTTP/1.0 200 OK\r\nContent-Length: 3\r\n\r\ntwo"}; // kept open, but 1.0
    });
    client.get(server.url("/").c_str(), &body);
    EXPECT_EQ(text(body), "one");
    EXPECT_FALSE(client.connection.isOpen());
    client.get(server.url("/").c_str(), &body);
    EXPECT_EQ(text(body), "two");
    EXPECT_FALSE(client.connection.isOpen());
    client.get(server.url("/").c_str(), &body);
    EXPECT_EQ(server.connections(), 3);
}

TEST_F(HttpClientTest, IdleProbeNoticesAConnectionTheServerClosed) {
    ScriptedHttpServer server([](const ServedRequest&, int index) {
        ScriptedReply reply = ok("reply " + std::to_string(index));
        reply.close = index == 0; // closed without saying so
        return reply;
    });
    client.get(server.url("/").c_str(), &body);
    ASSERT_TRUE(client.connection.isOpen());
    // Let the server's close reach us before the next request.
    ASSERT_TRUE(waitReadable(client.connection.handle, 2000));
    client.get(server.url("/").c_str(), &body);
    EXPECT_EQ(text(body), "reply 1");
    EXPECT_EQ(server.connections(), 2);

    // Bytes nobody asked for also make the connection unusable.
    ScriptedHttpServer chatty([](const ServedRequest&, int index) {
        return ScriptedReply{httpReply("200 OK", "", "x") + (index == 0 ? "garbage" : "")};
    });
    client.get(chatty.url("/").c_str(), &body);
    if (client.connection.isOpen()) { // the extra bytes may have come with the reply
        ASSERT_TRUE(waitReadable(client.connection.handle, 2000));
    }
    client.get(chatty.url("/").c_str(), &body);
    EXPECT_EQ(text(body), "x");
    EXPECT_EQ(chatty.connections(), 2);
}

TEST_F(HttpClientTest, AKeptConnectionClosedUnderTheRequestIsTriedOnceMoreOnANewOne) {
    // The server closes the kept connection on reading the second request, as a proxy does
    // whose close crossed our request on the wire.
    ScriptedHttpServer server([](const ServedRequest&, int index) {
        if (index == 1)
            return ScriptedReply{"", true};
        return ok("reply " + std::to_string(index));
    });
    client.get(server.url("/").c_str(), &body);
    ASSERT_TRUE(client.connection.isOpen());
    client.get(server.url("/").c_str(), &body);
    EXPECT_EQ(text(body), "reply 2");
    EXPECT_EQ(server.connections(), 2);

    // A new connection that ends without an answer is a failure, sent once only.
    ScriptedHttpServer silent([](const ServedRequest&, int) { return ScriptedReply{"", true}; });
    EXPECT_ANY_THROW(client.get(silent.url("/").c_str(), &body));
    EXPECT_EQ(silent.requests().size(), 1u);
}

TEST_F(HttpClientTest, BodyWithoutLengthEndsWithTheConnection) {
    std::string big(300000, 'z');
    ScriptedHttpServer server([&](const ServedRequest&, int) {
        return ScriptedReply{"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n" + big, true};
    });
    client.get(server.url("/").c_str(), &body);
    EXPECT_EQ(text(body), big);
    EXPECT_FALSE(client.connection.isOpen());
}

TEST_F(HttpClientTest, BrokenResponsesAreFailures) {
    struct Case {
        const char* name;
        std::string reply;
        bool malformed; // HttpException rather than a plain failure
    } cases[] = {
        {"short body", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello", false},
        {"nothing", "", false},
        {"head cut off", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n", false},
        {"header without colon", "HTTP/1.1 200 OK\r\nBroken header\r\n\r\nbody", true},
        {"folded header", "HTTP/1.1 200 OK\r\nX-A: 1\r\n continued\r\nContent-Length: 0\r\n\r\n", true},
        {"status line without code", "HTTP/1.1\r\n\r\n", true},
        {"negative length", "HTTP/1.1 200 OK\r\nContent-Length: -5\r\n\r\nhello", true},
        {"length beyond 32 bits", "HTTP/1.1 200 OK\r\nContent-Length: 4294967301\r\n\r\nhello", true},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", true},
        {"line over 1000", "HTTP/1.1 200 OK\r\nX-Long: " + std::string(1000, 'a') + "\r\n\r\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedHttpServer server([&](const ServedRequest&, int) { return ScriptedReply{c.reply, true}; });
        bool malformed = false;
        try {
            client.get(server.url("/").c_str(), &body);
            ADD_FAILURE() << "answered: " << text(body);
        } catch (const HttpException&) {
            malformed = true;
        } catch (const TimeoutException&) {
            ADD_FAILURE() << "timed out instead of failing";
        } catch (const HttpClient::BadResponseException&) {
            ADD_FAILURE() << "treated as a status";
        } catch (const Exception&) {
        } catch (...) {
            ADD_FAILURE() << "an exception outside the library's tree";
        }
        EXPECT_EQ(malformed, c.malformed);
        EXPECT_FALSE(client.connection.isOpen());
    }
    // The client is still usable afterwards.
    ScriptedHttpServer good([](const ServedRequest&, int) { return ok("fine"); });
    client.get(good.url("/").c_str(), &body);
    EXPECT_EQ(text(body), "fine");
}

TEST_F(HttpClientTest, StatusCodesOtherThan200AreFailures) {
    ScriptedHttpServer server([](const ServedRequest& r, int) {
        std::string line = r.requestLine();
        if (line.find("/auth") != std::string::npos)
            return ScriptedReply{httpReply("401 Unauthorized", "WWW-Authenticate: Basic realm=\"x\"\r\n", "")};
        if (line.find("/proxy") != std::string::npos)
            return ScriptedReply{httpReply("407 Proxy Authentication Required",
                                           "Proxy-Authenticate: Negotiate\r\nProxy-Authenticate: Basic realm=\"p\"\r\n",
                                           "")};
        if (line.find("/empty") != std::string::npos)
            return ScriptedReply{"HTTP/1.1 204 No Content\r\n\r\n"};
        return ScriptedReply{httpReply("404 Not Found", "", "missing")};
    });
    EXPECT_THROW(client.get(server.url("/auth").c_str(), &body), HttpClient::AuthenticationRequiredException);
    try {
        client.get(server.url("/nothing").c_str(), &body);
        ADD_FAILURE();
    } catch (const HttpClient::AuthenticationRequiredException&) {
        ADD_FAILURE() << "a 404 is not a 401";
    } catch (const HttpClient::BadResponseException&) {
        EXPECT_EQ(client.response.statusCode, 404);
        EXPECT_EQ(text(body), "missing");
    }
    EXPECT_THROW(client.get(server.url("/proxy").c_str(), &body),
                 ProxyClient::ProxyBasicAuthenticationRequiredException);
    // A 204 has no body, so waiting for the end of the connection would only time out.
    client.timeoutSeconds = 60;
    EXPECT_THROW(client.get(server.url("/empty").c_str(), &body), HttpClient::BadResponseException);
    EXPECT_EQ(server.connections(), 1); // every reply kept the connection
}

TEST_F(HttpClientTest, RedirectsAreFollowedWithinLimits) {
    ScriptedHttpServer server([](const ServedRequest& r, int) {
        std::string line = r.requestLine();
        auto redirect = [](const std::string& location) {
            return ScriptedReply{httpReply("302 Found", "Location: " + location + "\r\n", "")};
        };
        if (line.find(" /start ") != std::string::npos)
            return redirect("/x/y");
        if (line.find(" /a/b?q=1 ") != std::string::npos)
            return redirect("z");
        if (line.find(" /secure ") != std::string::npos)
            return redirect("https://127.0.0.1/");
        if (line.find(" /loop") != std::string::npos)
            return redirect("/loop");
        if (line.find(" /nowhere ") != std::string::npos)
            return ScriptedReply{httpReply("301 Moved", "", "")};
        if (line.find(" /query ") != std::string::npos)
            return redirect("/target?next=http://elsewhere/");
        return ok("at " + line);
    });
    client.get(server.url("/start").c_str(), &body);
    EXPECT_EQ(text(body), "at GET /x/y HTTP/1.1");
    client.get(server.url("/a/b?q=1").c_str(), &body);
    EXPECT_EQ(text(body), "at GET /a/z HTTP/1.1");
    client.get(server.url("/query").c_str(), &body);
    EXPECT_EQ(text(body), "at GET /target?next=http://elsewhere/ HTTP/1.1");
    EXPECT_EQ(server.connections(), 1);

    EXPECT_THROW(client.get(server.url("/secure").c_str(), &body), HttpClient::BadResponseException);
    EXPECT_EQ(client.response.statusCode, 302);
    EXPECT_THROW(client.get(server.url("/nowhere").c_str(), &body), HttpClient::BadResponseException);
    size_t before = server.requests().size();
    EXPECT_THROW(client.get(server.url("/loop").c_str(), &body), HttpClient::BadResponseException);
    EXPECT_EQ(server.requests().size() - before, 1u + HttpClient::kMaxRedirects);
    client.followRedirects = false;
    EXPECT_THROW(client.get(server.url("/start").c_str(), &body), HttpClient::BadResponseException);
    EXPECT_EQ(client.response.headers.value("Location"), "/x/y");
}

TEST_F(HttpClientTest, CookiesGoBackToTheirPath) {
    ScriptedHttpServer server([](const ServedRequest& r, int index) {
        std::string echo = r.header("Cookie");
        if (index == 0)
            return ok(echo, "Set-Cookie: lang=de; path=/app\r\nSet-Cookie: evil=1; domain=example.com\r\n");
        if (index == 2)
            return ok(echo, "Set-Cookie: LANG=fr\r\nSet-Cookie: LANG=fr; path=/app\r\n");
        return ok(echo);
    });
    client.cookiesEnabled = true;
    client.get(server.url("/app/login").c_str(), &body);
    EXPECT_EQ(text(body), "<none>");
    client.get(server.url("/app/page").c_str(), &body);
    EXPECT_EQ(text(body), "lang=de");
    client.get(server.url("/other").c_str(), &body);
    EXPECT_EQ(text(body), "<none>");
    client.get(server.url("/app/page").c_str(), &body);
    EXPECT_EQ(text(body), "lang=fr;LANG=fr");

    HttpClient plain; // cookies are off unless asked for
    plain.get(server.url("/app/x").c_str(), &body);
    EXPECT_EQ(text(body), "<none>");
}

TEST_F(HttpClientTest, ADripFeedTimesOutAtTheRequestDeadline) {
    ScriptedHttpServer server([](const ServedRequest&, int) {
        return ScriptedReply{"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", false, 1000};
    });
    client.timeoutSeconds = 1;
    int64_t start = currentTimeMillis();
    EXPECT_THROW(client.get(server.url("/").c_str(), &body), TimeoutException);
    int64_t elapsed = currentTimeMillis() - start;
    EXPECT_GE(elapsed, 1000);
    EXPECT_LT(elapsed, velmio::test::kPatience.count()); // the reply would take 45 s
    EXPECT_FALSE(client.connection.isOpen());
}

TEST_F(HttpClientTest, PostSendsTheBodyAndParamsAreEncoded) {
    ScriptedHttpServer server([](const ServedRequest& r, int) { return ok(r.requestLine() + "|" + r.body); });
    Array<char> data;
    data.append("<xml a=\"1\"/>", 12);
    client.setHeader("X-Client", "velmio");
    client.setHeader("X-Gone", "1");
    client.setHeader("X-Gone", "");
    client.post(server.url("/db").c_str(), data, &body);
    EXPECT_EQ(text(body), "POST /db HTTP/1.1|<xml a=\"1\"/>");
    StringMap params;
    params["q"] = "a b&c";
    client.getWithParams(server.url("/find").c_str(), params, &body);
    EXPECT_EQ(text(body), "GET /find?q=a+b%26c HTTP/1.1|");
    auto requests = server.requests();
    EXPECT_EQ(requests[0].header("Content-Length"), "12");
    EXPECT_EQ(requests[0].header("X-Client"), "velmio");
    EXPECT_EQ(requests[1].header("X-Gone"), "<none>");
}

TEST_F(HttpClientTest, PlainHttpProxyGetsAbsoluteFormRequests) {
    ScriptedHttpServer proxyServer([](const ServedRequest& r, int) { return ok(r.requestLine()); });
    client.setProxy("127.0.0.1", proxyServer.port(), ProxyClient::kTunnel, "", "", "");
    // The names are never resolved: the proxy gets the whole URL.
    client.get("http://service.invalid:8080/db/x?y=1", &body);
    EXPECT_EQ(text(body), "GET http://service.invalid:8080/db/x?y=1 HTTP/1.1");
    client.get("http://other.invalid/", &body);
    EXPECT_EQ(text(body), "GET http://other.invalid/ HTTP/1.1");
    EXPECT_EQ(proxyServer.connections(), 1);
    auto requests = proxyServer.requests();
    EXPECT_EQ(requests[0].header("Proxy-Connection"), "Keep-Alive");
    EXPECT_EQ(requests[0].header("Host"), "service.invalid:8080");
    // A changed configuration drops the connection.
    client.setProxy("127.0.0.1", proxyServer.port(), ProxyClient::kTunnel, "user", "", "");
    EXPECT_FALSE(client.connection.isOpen());
}

TEST_F(HttpClientTest, OpenStreamLeavesTheBodyToTheCaller) {
    std::string payload(25000, 'p');
    ScriptedHttpServer server([&](const ServedRequest&, int) {
        return ScriptedReply{httpReply("200 OK", "Connection: close\r\n", payload)};
    });
    InputStream* stream = client.openStream(server.url("/file").c_str());
    std::string got;
    char buffer[4096];
    int n;
    while ((n = stream->read(buffer, sizeof buffer, 1000)) > 0)
        got.append(buffer, n);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(got, payload);
    EXPECT_FALSE(client.connection.isOpen()); // closed as the last byte was delivered
}

TEST_F(HttpClientTest, FailedRequestsLeaveNoDescriptorsBehind) {
    Socket holder; // bound, not listening: connects are refused
    holder.create();
    SocketAddress any;
    any.set("127.0.0.1", 0);
    bindSocket(holder.handle, any);
    std::string url = "http://127.0.0.1:" + std::to_string(getLocalAddress(holder.handle).port()) + "/";
    ProxyClient direct;
    int before = velmio::test::countOpenDescriptors();
    for (int i = 0; i < 100; ++i) {
        EXPECT_THROW(client.get(url.c_str(), &body), ConnectException);
        Socket s;
        EXPECT_THROW(direct.connect(&s, "127.0.0.1", getLocalAddress(holder.handle).port(), "", 0, 0),
                     ConnectException);
        EXPECT_FALSE(s.isOpen());
    }
    EXPECT_EQ(velmio::test::countOpenDescriptors(), before);
    Socket s;
    EXPECT_THROW(direct.connect(&s, "127.0.0.1", 1, "", 0, 9), ProxyClient::ProxyException);
    EXPECT_EQ(direct.errorText, "Failed: Unknown proxy type #9");
    holder.close();
}
