#include "foundation/proxy/ProxyAuthentication.h"
#include "foundation/http/HttpClient.h"
#include "foundation/proxy/NTLMAuthRequest.h"
#include "foundation/proxy/NTLMAuthResponse.h"
#include "foundation/text/NameValueList.h"

#include "NetTestSupport.h"
#include "NtlmTestSupport.h"
#include "tests/support/ScriptedHttpServer.h"

#include <gtest/gtest.h>
#include <ntlm.h>
#include <openssl/evp.h>

#include <set>
#include <string>

using namespace velmio;
using velmio::test::httpReply;
using velmio::test::NtlmMessage;
using velmio::test::ScriptedHttpServer;
using velmio::test::ScriptedReply;
using velmio::test::ServedRequest;

namespace {

std::string md5(const std::string& authText) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(authText.data(), authText.size(), digest, &length, EVP_md5(), nullptr);
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned i = 0; i < length; ++i) {
        unsigned char b = digest[i];
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// The parameters of an authorization value "Digest a="x", b=y".
NameValueList digestParameters(const std::string& value) {
    String rest(value.substr(value.find(' ') + 1).c_str());
    NameValueList pairs;
    rest.parsePairs(',', '=', pairs, true);
    for (NameValue& pair : pairs)
        pair.value.replaceAll("\"", nullptr);
    return pairs;
}

std::string param(const NameValueList& pairs, const char* name) { return nameValue(pairs, name).c_str(); }

ScriptedReply proxyChallenge(const std::string& headers) {
    return {httpReply("407 Proxy Authentication Required", headers, "<html>denied</html>")};
}

ScriptedReply okReply(const std::string& body) { return {httpReply("200 OK", "", body)}; }

std::string authText(const Array<char>& bytes) { return std::string(bytes.data ? bytes.data : "", bytes.count); }

class ProxyAuthenticationTest : public velmio::test::ManyDescriptors {
protected:
    HttpClient client;
    Array<char> body;
};

} // namespace

TEST(ProxyAuthenticationParts, BasicAndTheRfcDigestExample) {
    EXPECT_EQ(ProxyAuthentication::basic("Aladdin", "open sesame"), "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");

    // RFC 2617, section 3.5, with its cnonce.
    auto challenge = ProxyAuthentication::parseDigest(
        "Digest realm=\"testrealm@host.com\", qop=\"auth,auth-int\", "
        "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"",
        true);
    EXPECT_EQ(challenge.realm, "testrealm@host.com");
    EXPECT_EQ(challenge.qop, "auth"); // the first option of the list
    EXPECT_EQ(challenge.nonce, "dcd98b7102dd2f0e8b11d0f600bfb0c093");
    EXPECT_EQ(challenge.algorithm, "");
    String value = ProxyAuthentication::digest(challenge, "Mufasa", "Circle Of Life", "GET", "/dir/index.html", nullptr,
                                               0, "0a4f113b", true);
    EXPECT_EQ(std::string(value.c_str()),
              "Digest username=\"Mufasa\", realm=\"testrealm@host.com\", "
              "nonce=\"dcd98b7102dd2f0e8b11d0f600bfb0c093\", uri=\"/dir/index.html\", qop=\"auth\", "
              "nc=00000001, cnonce=\"0a4f113b\", response=\"6629fae49393a05397450978507c4ef1\", "
              "opaque=\"5ccc069c403ebaf9f0171e9517f40e41\"");
    // The CONNECT form always writes opaque and never the algorithm.
    challenge.opaque = String();
    challenge.algorithm = "MD5";
    EXPECT_TRUE(ProxyAuthentication::digest(challenge, "u", "p", "CONNECT", "/", nullptr, 0, "c", false)
                    .endsWith("\", opaque=\"\""));
    EXPECT_TRUE(ProxyAuthentication::digest(challenge, "u", "p", "GET", "/", nullptr, 0, "c", true)
                    .endsWith("\", algorithm=\"MD5\""));
}

TEST(ProxyAuthenticationParts, DigestVariantsMatchAnIndependentComputation) {
    struct Case {
        const char* algorithm;
        const char* qop;
    } cases[] = {{"", ""}, {"MD5", "auth"}, {"MD5-sess", "auth"}, {"md5-SESS", "auth-int"}, {"MD5", "Auth-Int"}};
    const std::string user = "bob", password = "s3cret", realm = "r", nonce = "n0nce", cnonce = "c0ffee";
    const std::string method = "POST", uri = "/db?x=1", entity = std::string("body\0bytes", 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.algorithm) + "/" + c.qop);
        ProxyAuthentication::DigestChallenge challenge;
        challenge.realm = realm.c_str();
        challenge.nonce = nonce.c_str();
        challenge.algorithm = c.algorithm;
        challenge.qop = c.qop;
        std::string algorithm = String(c.algorithm).toUpper().c_str();
        std::string qop = String(c.qop).toLower().c_str();
        std::string a1 = user + ":" + realm + ":" + password;
        if (algorithm == "MD5-SESS")
            a1 = md5(a1) + ":" + nonce + ":" + cnonce;
        std::string a2 = method + ":" + uri + (qop == "auth-int" ? ":" + md5(entity) : "");
        std::string expected = qop.empty()
                                   ? md5(md5(a1) + ":" + nonce + ":" + md5(a2))
                                   : md5(md5(a1) + ":" + nonce + ":00000001:" + cnonce + ":" + c.qop + ":" + md5(a2));
        String value = ProxyAuthentication::digest(challenge, user.c_str(), password.c_str(), method.c_str(),
                                                   uri.c_str(), entity.data(), static_cast<int>(entity.size()),
                                                   cnonce.c_str(), true);
        EXPECT_EQ(param(digestParameters(value.c_str()), "response"), expected);
    }
}

TEST(ProxyAuthenticationParts, QuotedDigestParametersKeepTheirCommasAndEscapes) {
    auto challenge = ProxyAuthentication::parseDigest(
        "Digest realm=\"Velmio, test\",nonce = \"n\\\"1\" ,  qop=\"token, Auth-Int,auth\", "
        "opaque=\"o,p\",algorithm=MD5",
        true);
    EXPECT_EQ(challenge.realm, "Velmio, test");
    EXPECT_EQ(challenge.nonce, "n\"1");
    EXPECT_EQ(challenge.qop, "auth-int");
    EXPECT_EQ(challenge.opaque, "o,p");
    EXPECT_EQ(challenge.algorithm, "MD5");
    EXPECT_EQ(ProxyAuthentication::parseDigest("Digest qop=\"token, Auth-Int\"", false).qop, "Auth-Int");
    EXPECT_EQ(ProxyAuthentication::parseDigest("Digest qop=\"token\"", false).qop, "token");

    String value = ProxyAuthentication::digest(challenge, "u", "pw", "GET", "/", "b", 1, "c", true);
    std::string response = md5(md5("u:Velmio, test:pw") + ":n\"1:00000001:c:auth-int:" + md5("GET:/:" + md5("b")));
    EXPECT_EQ(std::string(value.c_str()), "Digest username=\"u\", realm=\"Velmio, test\", nonce=\"n\\\"1\", uri=\"/\", "
                                          "qop=\"auth-int\", nc=00000001, cnonce=\"c\", response=\"" +
                                              response + "\", algorithm=\"MD5\", opaque=\"o,p\"");
}

TEST(ProxyAuthenticationParts, TheChosenSchemesChallengeIsUsed) {
    HttpHeaders headers;
    headers.add("Proxy-Authenticate", "Negotiate");
    headers.add("Proxy-Authenticate", "Digest realm=\"d\", nonce=\"abc==\"");
    headers.add("Proxy-Authenticate", "Basic realm=\"b\"");
    String challenge;
    EXPECT_EQ(ProxyAuthentication::selectScheme(headers, &challenge), ProxyAuthentication::kDigest);
    EXPECT_EQ(challenge, "Digest realm=\"d\", nonce=\"abc==\"");
    EXPECT_EQ(ProxyAuthentication::parseDigest(challenge, false).nonce, "abc==");

    HttpHeaders unknown;
    unknown.add("Proxy-Authenticate", "Negotiate");
    unknown.add("Proxy-Authenticate", "Kerberos");
    EXPECT_EQ(ProxyAuthentication::selectScheme(unknown, &challenge), ProxyAuthentication::kUnknown);
    EXPECT_EQ(challenge, "");

    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) {
        std::string cnonce = ProxyAuthentication::newCnonce().c_str();
        EXPECT_EQ(cnonce.size(), 32u);
        EXPECT_EQ(cnonce.find_first_not_of("0123456789abcdef"), std::string::npos);
        seen.insert(cnonce);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST(ProxyAuthenticationParts, NtlmMessagesCarryTheirFields) {
    NTLMAuthRequest negotiate;
    negotiate.build("corp", "corp");
    NtlmMessage type1(negotiate.toBase64().c_str());
    EXPECT_EQ(type1.type(), 1u);
    EXPECT_EQ(type1.field(16), "CORP");
    EXPECT_EQ(type1.field(24), "CORP");

    NTLMAuthResponse answer;
    ASSERT_TRUE(answer.setChallenge(velmio::test::fixedType2().c_str()));
    answer.build("alice", "Pa55word");
    NtlmMessage type3(answer.toBase64().c_str());
    EXPECT_EQ(type3.type(), 3u);
    EXPECT_EQ(type3.unicodeField(36), "alice");
    uint8_t challenge[8] = {1, 2, 3, 4, 5, 6, 7, 8}, expected[24];
    ntlm_smb_nt_encrypt("Pa55word", challenge, expected);
    EXPECT_EQ(type3.field(20), std::string(reinterpret_cast<char*>(expected), 24));

    // Not a type-2 message, or too long: refused.
    std::string big(2000, 'A');
    EXPECT_FALSE(answer.setChallenge(big.c_str()));
    EXPECT_FALSE(answer.setChallenge("TlRMTVNTUAABAAAA"));
    // A domain field pointing far outside the message (as a real proxy sent it) is taken as
    // no domain; the user's "user@domain" form still names one.
    std::string wild = "NTLMSSP";
    wild += '\0';
    wild += std::string("\x02\0\0\0\x09\0\x09\0\xae\xaa\xaa\xaa\x06\x82\x08\0", 16);
    wild += "\x51\xee\x86\x24\xaa\x07\x26\x76";
    wild.append(16, '\0');
    String encoded;
    base64Encode(wild.data(), static_cast<int>(wild.size()), encoded);
    ASSERT_TRUE(answer.setChallenge(encoded));
    answer.build("bob", "pw");
    NtlmMessage noDomain(answer.toBase64().c_str());
    EXPECT_EQ(noDomain.unicodeField(28), "");
    EXPECT_EQ(noDomain.unicodeField(36), "bob");
}

TEST_F(ProxyAuthenticationTest, BasicIsSentOnceAndRefusalIsReported) {
    ScriptedHttpServer proxy([](const ServedRequest& r, int) {
        if (r.header("Proxy-Authorization") == "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==")
            return okReply("through");
        return proxyChallenge("Proxy-Authenticate: Negotiate\r\nProxy-Authenticate: Basic realm=\"p\"\r\n");
    });
    client.setProxy("127.0.0.1", proxy.port(), ProxyClient::kTunnel, "Aladdin", "open sesame", "");
    client.get("http://service.invalid/a", &body);
    EXPECT_EQ(authText(body), "through");
    // The authorization that worked goes with the next request at once.
    client.get("http://service.invalid/b", &body);
    auto requests = proxy.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].header("Proxy-Authorization"), "<none>");
    EXPECT_EQ(requests[2].header("Proxy-Authorization"), "Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==");
    EXPECT_EQ(proxy.connections(), 1);

    client.setProxy("127.0.0.1", proxy.port(), ProxyClient::kTunnel, "Aladdin", "wrong", "");
    EXPECT_THROW(client.get("http://service.invalid/c", &body), ProxyClient::ProxyBasicAuthenticationRequiredException);
    EXPECT_EQ(proxy.requests().size(), 5u); // sent twice, then given up
    client.setProxy("127.0.0.1", proxy.port(), ProxyClient::kTunnel, "", "", "");
    EXPECT_THROW(client.get("http://service.invalid/d", &body), ProxyClient::ProxyBasicAuthenticationRequiredException);
    EXPECT_EQ(proxy.requests().size(), 6u);
}

TEST_F(ProxyAuthenticationTest, DigestAfterNegotiateAnswersTheDigestChallenge) {
    const std::string challenge =
        "Digest realm=\"proxy@velmio\", nonce=\"n-1\", qop=\"auth-int\", algorithm=MD5-sess, opaque=\"op\"";
    ScriptedHttpServer proxy([&](const ServedRequest& r, int) {
        if (r.header("Proxy-Authorization") == "<none>")
            return proxyChallenge("Proxy-Authenticate: Negotiate\r\nProxy-Authenticate: " + challenge + "\r\n");
        return okReply("through");
    });
    client.setProxy("127.0.0.1", proxy.port(), ProxyClient::kTunnel, "bob", "pw", "");
    Array<char> data;
    data.append("x=1", 3);
    client.post("http://service.invalid/db?q=2", data, &body);
    EXPECT_EQ(authText(body), "through");
    auto requests = proxy.requests();
    ASSERT_EQ(requests.size(), 2u);
    std::string value = requests[1].header("Proxy-Authorization");
    ASSERT_EQ(value.rfind("Digest ", 0), 0u) << value;
    NameValueList p = digestParameters(value);
    EXPECT_EQ(param(p, "uri"), "/db?q=2");
    EXPECT_EQ(param(p, "qop"), "auth-int");
    EXPECT_EQ(param(p, "algorithm"), "MD5-SESS");
    EXPECT_EQ(param(p, "opaque"), "op");
    std::string cnonce = param(p, "cnonce");
    std::string a1 = md5("bob:proxy@velmio:pw") + ":n-1:" + cnonce;
    std::string a2 = "POST:/db?q=2:" + md5("x=1");
    EXPECT_EQ(param(p, "response"), md5(md5(a1) + ":n-1:00000001:" + cnonce + ":auth-int:" + md5(a2)));
    EXPECT_EQ(requests[1].body, "x=1");

    // The next request answers the same challenge at once, for its own method, path and
    // body, with the next nonce count.
    client.get("http://service.invalid/other", &body);
    requests = proxy.requests();
    ASSERT_EQ(requests.size(), 3u);
    p = digestParameters(requests[2].header("Proxy-Authorization"));
    EXPECT_EQ(param(p, "uri"), "/other");
    std::string again = param(p, "cnonce");
    EXPECT_NE(again, cnonce);
    a1 = md5("bob:proxy@velmio:pw") + ":n-1:" + again;
    EXPECT_EQ(param(p, "response"),
              md5(md5(a1) + ":n-1:00000002:" + again + ":auth-int:" + md5("GET:/other:" + md5(""))));

    // Two authentications use two cnonces.
    client.setProxy("127.0.0.1", proxy.port(), ProxyClient::kTunnel, "bob", "pw2", "");
    client.post("http://service.invalid/db?q=2", data, &body);
    requests = proxy.requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_NE(param(digestParameters(requests[4].header("Proxy-Authorization")), "cnonce"), cnonce);
}

TEST_F(ProxyAuthenticationTest, NtlmRunsItsThreeMessagesOnOneConnection) {
    const std::string type2 = velmio::test::fixedType2();
    // The type-2 challenge comes after a Basic header: the NTLM one is the one read.
    ScriptedHttpServer ntlmFirst([&](const ServedRequest& r, int) {
        std::string auth = r.header("Proxy-Authorization");
        if (auth == "<none>")
            return proxyChallenge("Proxy-Authenticate: NTLM\r\nProxy-Authenticate: Basic realm=\"x\"\r\n");
        NtlmMessage m(auth.substr(5));
        if (m.type() == 1)
            return proxyChallenge("Proxy-Authenticate: Basic realm=\"x\"\r\nProxy-Authenticate: NTLM " + type2 +
                                  "\r\n");
        return m.unicodeField(36) == "alice" ? okReply("through") : proxyChallenge("Proxy-Authenticate: NTLM\r\n");
    });
    client.setProxy("127.0.0.1", ntlmFirst.port(), ProxyClient::kTunnel, "alice", "Pa55word", "");
    client.get("http://service.invalid/x", &body);
    EXPECT_EQ(authText(body), "through");
    auto requests = ntlmFirst.requests();
    ASSERT_EQ(requests.size(), 3u);
    for (const ServedRequest& r : requests)
        EXPECT_EQ(r.connection, 1);
    NtlmMessage type1(requests[1].header("Proxy-Authorization").substr(5));
    EXPECT_EQ(type1.type(), 1u);
    EXPECT_EQ(type1.field(16), "ALICE"); // an empty domain: the user name in both fields
    EXPECT_EQ(type1.field(24), "ALICE");
    NtlmMessage type3(requests[2].header("Proxy-Authorization").substr(5));
    EXPECT_EQ(type3.type(), 3u);
    uint8_t challenge[8] = {1, 2, 3, 4, 5, 6, 7, 8}, expected[24];
    ntlm_smb_nt_encrypt("Pa55word", challenge, expected);
    EXPECT_EQ(type3.field(20), std::string(reinterpret_cast<char*>(expected), 24));

    // The answer belonged to that connection's challenge: a new connection runs a handshake
    // of its own instead of sending it again.
    client.closeConnection();
    client.get("http://service.invalid/y", &body);
    requests = ntlmFirst.requests();
    ASSERT_EQ(requests.size(), 6u);
    EXPECT_EQ(requests[3].header("Proxy-Authorization"), "<none>");
    EXPECT_EQ(NtlmMessage(requests[4].header("Proxy-Authorization").substr(5)).type(), 1u);

    // A refused type-3 message is reported, not returned as if the 407 were an answer.
    client.setProxy("127.0.0.1", ntlmFirst.port(), ProxyClient::kTunnel, "mallory", "x", "CORP");
    EXPECT_THROW(client.get("http://service.invalid/x", &body), ProxyClient::ProxyNTLMAuthenticationRequiredException);
    requests = ntlmFirst.requests();
    EXPECT_EQ(NtlmMessage(requests[7].header("Proxy-Authorization").substr(5)).field(24), "CORP");
}
