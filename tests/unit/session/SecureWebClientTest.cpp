// The web-service client: plain and encrypted exchanges (judged by OpenSSL), the refused key
// lengths, malformed answers, the time-out of a silent service and the abort from another
// thread.

#include "FakeWebService.h"
#include "tests/support/WaitUntil.h"

#include "foundation/base/Clock.h"
#include "session/driver/SecureWebClient.h"
#include "session/driver/SessionExceptions.h"
#include "session/driver/SocketAborter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace velmio;
using namespace velmio::test;

namespace {

XmlNode lookup(const char* cmd) {
    XmlNode request;
    request.addChild("cmd", cmd);
    request.addChild("protocol_version", "4.0");
    request.addChild("session_key", "0031");
    return request;
}

std::string echoAnswer(const std::string& request, int) {
    XmlNode parsed;
    parsed.parse(request.c_str());
    return "<xml><err_code>-1</err_code><echo>" + std::string(parsed.child("cmd").text.c_str()) + "</echo></xml>";
}

} // namespace

TEST(SecureWebClient, PlainModePostsTheXmlAsItIs) {
    FakeWebService service(FakeWebService::Plain, echoAnswer);
    SecureWebClient client;
    client.setUrl(service.url().c_str());
    client.setUid("0041");
    XmlNode reply;
    client.request(lookup("JOIN_SESSION"), reply);

    EXPECT_EQ(0, client.randomKey().count);
    EXPECT_EQ("JOIN_SESSION", std::string(reply.child("echo").text.c_str()));
    auto raw = service.rawRequests();
    ASSERT_EQ(2u, raw.size());
    EXPECT_NE(std::string::npos, raw[0].requestLine().find("cmd=GET_RANDOM_KEY&uid=0041"));
    EXPECT_EQ("<none>", raw[1].header("Content-Type"));
    // The indented form: one element per line, CR LF line ends, tabs per level.
    const std::string start = "<xml>\r\n\t<cmd>JOIN_SESSION</cmd>\r\n";
    EXPECT_EQ(start, raw[1].body.substr(0, start.size()));
    EXPECT_EQ(raw[1].body, service.lookups()[0]);
}

TEST(SecureWebClient, EncryptedModeWrapsBothWaysWithTheDerivedKey) {
    // The fake decrypts with OpenSSL and the key derived from its own random bytes: a wrong
    // derivation, length prefix or padding gives a garbled request and a 500.
    FakeWebService service(FakeWebService::Encrypted, echoAnswer, "5f4dcc3b5aa765d61d8327deb882cf99");
    SecureWebClient client;
    client.setUrl(service.url().c_str());
    client.setKeyText("5f4dcc3b5aa765d61d8327deb882cf99");
    for (const char* cmd : {"CREATE_SESSION", "GET_ANOTHER_SERVER"}) {
        XmlNode reply;
        client.request(lookup(cmd), reply);
        EXPECT_EQ(SecureWebClient::RandomKeyLength, client.randomKey().count);
        EXPECT_EQ(cmd, std::string(reply.child("echo").text.c_str()));
    }
    auto raw = service.rawRequests();
    ASSERT_EQ(4u, raw.size());
    EXPECT_EQ("application/octet-stream", raw[1].header("Content-Type"));
    EXPECT_EQ("ws=1", raw[1].header("Cookie")); // the post is tied to its key
    EXPECT_EQ("ws=2", raw[3].header("Cookie"));
    ASSERT_EQ(2u, service.lookups().size());
    EXPECT_NE(std::string::npos, service.lookups()[1].find("<cmd>GET_ANOTHER_SERVER</cmd>"));
}

TEST(SecureWebClient, RefusesKeysOfOtherLengthsAndMalformedAnswers) {
    {
        FakeWebService service(FakeWebService::Encrypted, echoAnswer);
        service.randomKeyLength = 24;
        SecureWebClient client;
        client.setUrl(service.url().c_str());
        XmlNode reply;
        try {
            client.request(lookup("JOIN_SESSION"), reply);
            FAIL() << "a 24-byte key was accepted";
        } catch (const HttpClient::BadResponseException&) {
            FAIL() << "a wrong key length is not a bad response";
        } catch (const Exception&) {
        }
        EXPECT_TRUE(service.lookups().empty()); // nothing was posted
    }
    {
        FakeWebService service(FakeWebService::Encrypted, echoAnswer);
        service.answerGarbage = true; // length prefix beyond the ciphertext
        SecureWebClient client;
        client.setUrl(service.url().c_str());
        XmlNode reply;
        EXPECT_THROW(client.request(lookup("JOIN_SESSION"), reply), HttpClient::BadResponseException);
    }
    {
        FakeWebService service(FakeWebService::Plain, [](const std::string&, int) { return std::string("<xml"); });
        SecureWebClient client;
        client.setUrl(service.url().c_str());
        XmlNode reply;
        EXPECT_THROW(client.request(lookup("JOIN_SESSION"), reply), HttpClient::BadResponseException);
    }
}

TEST(SecureWebClient, SilentServiceTimesOut) {
    FakeWebService service(FakeWebService::Plain, echoAnswer);
    service.silent = true;
    SecureWebClient client;
    client.setUrl(service.url().c_str());
    client.setTimeoutSeconds(1);
    XmlNode reply;
    int64_t start = currentTimeMillis();
    EXPECT_THROW(client.request(lookup("JOIN_SESSION"), reply), TimeoutException);
    int64_t took = currentTimeMillis() - start;
    EXPECT_GE(took, 900);
    EXPECT_LT(took, kPatience.count());
}

TEST(SecureWebClient, AbortFromAnotherThreadEndsTheRequestAtOnce) {
    FakeWebService service(FakeWebService::Plain, echoAnswer);
    service.silent = true;
    // Directly, and through a plain web proxy (type 4: here the silent service itself).
    for (int type : {0, 4}) {
        SCOPED_TRACE(type);
        SocketAborter aborter;
        SecureWebClient client;
        client.setUrl(service.url().c_str());
        client.setTimeoutSeconds(60);
        client.setAborter(&aborter);
        if (type == 4)
            client.setProxy("127.0.0.1", service.port(), 4, "", "", "");
        const size_t asked = service.rawRequests().size();
        std::thread stopper([&] {
            // The silent service has the request: the client waits for its answer.
            EXPECT_TRUE(waitUntil([&] { return service.rawRequests().size() > asked; }));
            aborter.abort();
        });
        XmlNode reply;
        int64_t start = currentTimeMillis();
        EXPECT_THROW(client.request(lookup("JOIN_SESSION"), reply), CancelConnectProcessException);
        EXPECT_LT(currentTimeMillis() - start, kPatience.count()); // not at the 60 s deadline
        stopper.join();

        // An abort that came before the request starts ends it before anything is sent.
        int before = static_cast<int>(service.rawRequests().size());
        EXPECT_THROW(client.request(lookup("JOIN_SESSION"), reply), CancelConnectProcessException);
        EXPECT_EQ(before, static_cast<int>(service.rawRequests().size()));
    }
}
