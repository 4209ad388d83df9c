#include "foundation/base/Clock.h"
#include "foundation/http/HttpHeaders.h"
#include "foundation/http/HttpRequest.h"
#include "foundation/http/HttpResponse.h"
#include "foundation/net/SocketInputStream.h"
#include "foundation/text/NameValueList.h"

#include "NetTestSupport.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using namespace velmio;

namespace {

std::string messageStr(const String& s) { return std::string(s.c_str(), s.length()); }

// Everything a parse produced, as one comparable text; "error" when it threw.
std::string outcome(HttpMessage& message, const std::string& input, const std::vector<size_t>& cuts) {
    message.reset();
    try {
        size_t from = 0;
        for (size_t cut : cuts) {
            message.feed(input.data() + from, static_cast<int>(cut - from));
            from = cut;
        }
        message.feed(input.data() + from, static_cast<int>(input.size() - from));
    } catch (const HttpException&) {
        return "error";
    }
    std::string text = "state=" + std::to_string(message.state());
    if (auto* response = dynamic_cast<HttpResponse*>(&message))
        text += " " + messageStr(response->version) + " " + std::to_string(response->statusCode) + " [" +
                messageStr(response->reason) + "]";
    if (auto* request = dynamic_cast<HttpRequest*>(&message))
        text += " " + messageStr(request->method) + " " + messageStr(request->host) + ":" +
                std::to_string(request->port) + " " + messageStr(request->path) + " " + messageStr(request->version) +
                (request->absoluteForm ? " absolute" : "");
    for (int i = 0; i < message.headers.count(); ++i)
        text += " | " + messageStr(message.headers[i].name) + "=" + messageStr(message.headers[i].value);
    text += " | body=" + std::string(message.body.data ? message.body.data : "", message.body.count);
    return text;
}

struct ParseCase {
    std::string input;
    std::string expected;
};

// Every case must give the same outcome fed whole, byte by byte, and split in two at every
// offset.
void checkCases(HttpMessage& message, const std::vector<ParseCase>& cases) {
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 80));
        EXPECT_EQ(outcome(message, c.input, {}), c.expected);
        std::vector<size_t> bytes;
        for (size_t i = 1; i < c.input.size(); ++i)
            bytes.push_back(i);
        EXPECT_EQ(outcome(message, c.input, bytes), c.expected) << "byte by byte";
        for (size_t i = 1; i < c.input.size(); ++i)
            ASSERT_EQ(outcome(message, c.input, {i}), c.expected) << "split at " << i;
    }
}

} // namespace

TEST(HttpMessage, ResponseParsesTheSameInAnyChunking) {
    HttpResponse response;
    checkCases(
        response,
        {
            {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhelloEXTRA",
             "state=3 HTTP/1.1 200 [OK] | Content-Length=5 | body=hello"},
            {"HTTP/1.1 200 OK\nContent-Length: 3\n\nabcdef", "state=3 HTTP/1.1 200 [OK] | Content-Length=3 | body=abc"},
            {"HTTP/1.1 200 OK\rA:  b \r\rxyz", "state=2 HTTP/1.1 200 [OK] | A=b | body=xyz"},
            {"HTTP/1.1 200 OK\n\r\nbody", "state=2 HTTP/1.1 200 [OK] | body=body"}, // LF CR is one line end
            {"HTTP/1.0 302 Found it\r\nLocation: /x\r\nlocation: /y\r\n\r\n",
             "state=2 HTTP/1.0 302 [Found it] | Location=/x | location=/y | body="},
            {"HTTP/1.1 404\r\n\r\n", "state=2 HTTP/1.1 404 [] | body="},
            {"HTTP/1.1 abc Weird\r\nContent-Length: 0\r\n\r\n",
             "state=3 HTTP/1.1 0 [Weird] | Content-Length=0 | body="},
            {"HTTP/1.1 2000 Big\r\n\r\n", "state=2 HTTP/1.1 0 [Big] | body="},
            // The blank line is only seen with one byte of look-ahead.
            {"HTTP/1.1 200 OK\nContent-Length: 0\n\n", "state=1 HTTP/1.1 200 [OK] | Content-Length=0 | body="},
            {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\nabc",
             "state=3 HTTP/1.1 200 [OK] | Content-Length=2 | Content-Length=2 | body=ab"},
            {"HTTP/1.1\r\n\r\n", "error"},
            {"\r\nHTTP/1.1 200 OK\r\n\r\n", "error"},
            {"HTTP/1.1 200 OK\r\nX-A: 1\r\n continued\r\n\r\n", "error"}, // folding is not supported
            {"HTTP/1.1 200 OK\r\nNoColon\r\n\r\n", "error"},
            {"HTTP/1.1 200 OK\r\n : empty name\r\n\r\n", "error"},
            {"HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", "error"},
            {"HTTP/1.1 200 OK\r\nContent-Length: 4294967301\r\n\r\nhello", "error"}, // 2^32 + 5
            {"HTTP/1.1 200 OK\r\nContent-Length: 2147483648\r\n\r\n", "error"},
            {"HTTP/1.1 200 OK\r\nContent-Length: 5x\r\n\r\n", "error"},
            {"HTTP/1.1 200 OK\r\nContent-Length:\r\n\r\n", "error"},
            {"HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\nabc", "error"},
        });
}

TEST(HttpMessage, RequestParsesTheSameInAnyChunking) {
    HttpRequest request;
    checkCases(
        request,
        {
            {"GET /a/b?c HTTP/1.1\r\nHost: example:8080\r\n\r\n",
             "state=2 GET example:8080 /a/b?c HTTP/1.1 | Host=example:8080 | body="},
            {"GET http://example:8080/a HTTP/1.1\r\n\r\n", "state=2 GET example:8080 /a HTTP/1.1 absolute | body="},
            {"CONNECT relay:443 HTTP/1.0\r\n\r\n", "state=2 CONNECT relay:443  HTTP/1.0 absolute | body="},
            {"POST /x HTTP/1.1\r\nContent-Length: 3\r\n\r\nabcd",
             "state=3 POST :80 /x HTTP/1.1 | Content-Length=3 | body=abc"},
            {"GET /\r\n\r\n", "error"},
            {"GET / HTTP/1.1\r\nHost: a:99999\r\n\r\n", "error"},
            {"GET / HTTP/1.1\r\nHost: a:8x\r\n\r\n", "error"},
        });
}

TEST(HttpMessage, BytesAfterACompleteMessageAreNotTaken) {
    // Two requests in one stream, cut at every offset: the first takes exactly its own bytes.
    for (const std::string first :
         {"POST /x HTTP/1.1\r\nContent-Length: 3\r\n\r\nabc", "HTTP/1.0 200 OK\nContent-Length: 2\n\nok"}) {
        std::string stream = first + "GET /next HTTP/1.1\r\n\r\n";
        for (size_t cut = 1; cut < stream.size(); ++cut) {
            SCOPED_TRACE(cut);
            HttpRequest request;
            HttpResponse response;
            HttpMessage& message = first[0] == 'P' ? static_cast<HttpMessage&>(request) : response;
            int taken = message.feed(stream.data(), static_cast<int>(cut));
            taken += message.feed(stream.data() + taken, static_cast<int>(stream.size()) - taken);
            EXPECT_EQ(taken, static_cast<int>(first.size()));
            EXPECT_TRUE(message.isComplete());
        }
    }
}

TEST(HttpMessage, HeadLargerThanTheLimitIsRefused) {
    HttpResponse response;
    std::string big = "HTTP/1.1 200 OK\r\nX: " + std::string(HttpMessage::kMaxHeadSize, 'a') + "\r\n\r\n";
    EXPECT_EQ(outcome(response, big, {}), "error");
    EXPECT_EQ(outcome(response, big, {100, 1000, 100000}), "error");
    std::string many = "HTTP/1.1 200 OK\r\n";
    while (many.size() <= static_cast<size_t>(HttpMessage::kMaxHeadSize))
        many += "X-Header: some value\r\n";
    EXPECT_EQ(outcome(response, many + "\r\n", {}), "error");
    // A long line fed a byte at a time is not scanned again from its start for every byte.
    std::string longLine = "HTTP/1.1 200 OK\r\nX: " + std::string(200000, 'a') + "\r\n\r\n";
    response.reset();
    for (char c : longLine)
        response.feed(&c, 1);
    EXPECT_EQ(response.state(), HttpMessage::kBody);
    EXPECT_EQ(response.headers.value("X").length(), 200000);
    // The body does not count.
    std::string body(HttpMessage::kMaxHeadSize * 2, 'b');
    std::string withBody = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    EXPECT_EQ(outcome(response, withBody, {}).substr(0, 20), "state=3 HTTP/1.1 200");
    EXPECT_EQ(response.body.count, static_cast<int>(body.size()));
}

TEST(HttpHeaders, LookupsNeverAddHeaders) {
    HttpHeaders headers;
    EXPECT_EQ(headers.get("Missing"), nullptr);
    EXPECT_EQ(headers.value("Missing"), "");
    EXPECT_EQ(headers.count(), 0);
    EXPECT_EQ(headers.add("", "x"), -1);
    EXPECT_EQ(headers.add("Set-Cookie", "a=1"), 0);
    EXPECT_EQ(headers.add("set-cookie", "b=2"), 1);
    EXPECT_EQ(headers.add("Host", "h"), 2);
    EXPECT_EQ(headers.find("SET-COOKIE"), 0);
    EXPECT_EQ(headers.find("SET-COOKIE", 1), 1);
    EXPECT_EQ(headers.find("SET-COOKIE", 2), -1);
    EXPECT_EQ(headers.value("HOST"), "h");
    headers.set("host", "h2");
    EXPECT_EQ(headers.count(), 3);
    EXPECT_EQ(headers.toString(), "Set-Cookie: a=1\r\nset-cookie: b=2\r\nHost: h2\r\n");
    EXPECT_TRUE(headers.remove("SET-cookie"));
    EXPECT_EQ(headers.toString(), "set-cookie: b=2\r\nHost: h2\r\n");
    EXPECT_FALSE(headers.remove(""));
    EXPECT_FALSE(headers.remove("Nope"));
    headers.add("A", "1");
    headers.removeAt(0, 5);
    EXPECT_EQ(headers.count(), 0);

    // Token lists: the first header of the name, any case, blanks around tokens ignored.
    headers.add("Connection", " Upgrade ,KEEP-ALIVE");
    headers.add("connection", "close");
    EXPECT_TRUE(headers.hasToken("CONNECTION", "keep-alive"));
    EXPECT_TRUE(headers.hasToken("Connection", "upgrade"));
    EXPECT_FALSE(headers.hasToken("Connection", "close"));
    EXPECT_FALSE(headers.hasToken("Connection", "keep"));
    EXPECT_FALSE(headers.hasToken("Proxy-Connection", "keep-alive"));

    NameValueList list;
    EXPECT_EQ(nameValue(list, "realm"), "");
    EXPECT_EQ(list.count, 0);
    EXPECT_EQ(addNameValue(list, "Realm", "r"), 0);
    EXPECT_EQ(addNameValue(list, "", "r"), -1);
    EXPECT_EQ(findNameValue(list, "REALM"), 0);
    EXPECT_EQ(nameValue(list, "realm"), "r");
}

TEST(HttpRequest, UrlPartsAndTheRequestLine) {
    HttpRequest request;
    request.setUrl(" http://example:8080/a/b?c ");
    EXPECT_EQ(request.scheme, "http");
    EXPECT_EQ(request.host, "example");
    EXPECT_EQ(request.port, 8080);
    EXPECT_EQ(request.path, "/a/b?c");
    EXPECT_TRUE(request.absoluteForm);
    EXPECT_EQ(request.getUrl(), "http://example:8080/a/b?c");
    request.setUrl("/only/path");
    EXPECT_FALSE(request.absoluteForm);
    EXPECT_EQ(request.path, "/only/path");
    request.setUrl("http://example");
    EXPECT_EQ(request.path, "/");
    EXPECT_EQ(request.getUrl(), "http://example/");
    EXPECT_THROW(request.setUrl("http://example:70000/"), HttpException);

    request.setUrl("http://h:0/p");
    EXPECT_EQ(request.getUrl(), "http://h/p");
    request.setMethod("GET");
    request.setVersion("HTTP/1.1");
    request.absoluteForm = false;
    EXPECT_EQ(messageStr(request.headText()), "GET /p HTTP/1.1\r\nHost: h:0\r\n\r\n");

    request.reset();
    request.setUrl("http://h/p?q=1");
    request.setMethod("POST");
    request.setHeader("X-Extra", "1");
    request.setBody("data", 4);
    Array<char> bytes;
    request.serialize(&bytes);
    EXPECT_EQ(std::string(bytes.data, bytes.count),
              "POST http://h/p?q=1 HTTP/1.1\r\nX-Extra: 1\r\nContent-Length: 4\r\nHost: h\r\n\r\ndata");

    // Header text cannot smuggle in a line of its own.
    request.setHeader("X-Bad", "a\r\nInjected: 1");
    EXPECT_THROW(request.headText(), HttpException);

    HttpRequest fromHeader;
    fromHeader.setHeader("HOST", "named:81");
    EXPECT_EQ(fromHeader.getHost(), "named");
    EXPECT_EQ(fromHeader.port, 81);
}

TEST(HttpMessage, ReadHeadNeedsTheWholeHead) {
    velmio::test::LoopbackPair pair;
    SocketInputStream in(pair.client);
    HttpResponse response;
    sendAll(pair.server.handle, "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nabc", 41);
    response.timeoutMs = 1000;
    response.readHead(&in);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.state(), HttpMessage::kBody); // the body stays in the stream
    char body[3];
    EXPECT_EQ(in.read(body, 3, 1000), 3);

    // A connection that ends inside the head is a failure, not an empty header list.
    sendAll(pair.server.handle, "HTTP/1.1 200 OK\r\nA: b", 21);
    pair.server.close();
    response.reset();
    EXPECT_THROW(response.readHead(&in), IOException);
}

TEST(HttpMessage, ReadHeadKeepsItsOwnDeadline) {
    velmio::test::LoopbackPair pair;
    std::atomic<bool> stop{false};
    // Header lines drip in a byte every 10 ms for as long as a test may wait: only the head's
    // own deadline can end the read in time (a per-line one would be renewed forever).
    std::thread drip([&] {
        sendAll(pair.server.handle, "HTTP/1.1 200 OK\r\n", 17);
        const std::string header = "X-Long: 0123456789abcdefghij\r\n";
        const auto until = std::chrono::steady_clock::now() + velmio::test::kPatience;
        for (size_t i = 0; !stop && std::chrono::steady_clock::now() < until; ++i) {
            sendAll(pair.server.handle, &header[i % header.size()], 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    SocketInputStream in(pair.client);
    in.timeoutMs = 50; // per line; resumed after each time-out
    HttpResponse response;
    response.timeoutMs = 150;
    int64_t start = currentTimeMillis();
    EXPECT_THROW(response.readHead(&in), TimeoutException);
    int64_t elapsed = currentTimeMillis() - start;
    stop = true;
    drip.join();
    EXPECT_GE(elapsed, 150);
    EXPECT_LT(elapsed, velmio::test::kPatience.count());
    EXPECT_EQ(in.timeoutMs, 50);
    EXPECT_EQ(response.statusCode, 200); // the status line made it in time
}
