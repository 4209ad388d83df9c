// The session web service of the test service, through real HTTP on 127.0.0.1.

#include "ServiceFixture.h"

namespace velmio::test {
namespace {

std::string text(const XmlNode& node, const char* name) { return std::string(node.child(name).text.c_str()); }

class WebServiceTest : public ServiceFixture {};

TEST_F(WebServiceTest, PlainCreateReservedJoinAndClear) {
    start();
    WebClient web(webPort());
    XmlNode created = web.request(createRequest(hexName("secret")));
    EXPECT_EQ(0, web.lastRandomLength); // plain mode: GET_RANDOM_KEY answers nothing
    ASSERT_EQ("-1", text(created, "err_code"));
    std::string key = text(created, "session_key");
    EXPECT_EQ(9u, key.size());
    EXPECT_NE(0, parseInt(created.child("session_id").text));
    EXPECT_EQ("127.0.0.1", std::string(created.child("server_info").child("host").text.c_str()));
    EXPECT_EQ(relayPort(), parseInt(created.child("server_info").child("port").text));
    EXPECT_EQ("120", text(created, "max_reconnect_time"));
    EXPECT_EQ("40", text(created, "session_establishment_timeout"));

    // Nobody on the relay yet: reserved, with the session described as the waiting lounge
    // reads it (its ID under "key").
    XmlNode reserved = web.request(joinRequest(String(key.c_str())));
    EXPECT_EQ("4", text(reserved, "err_code"));
    EXPECT_EQ(key, text(reserved.child("session"), "key"));

    CreatedSession session;
    session.id = parseInt(created.child("session_id").text);
    session.key = key.c_str();
    session.passwordHex = hexName("secret");
    RawParticipant presenter;
    joinPresenter(session, presenter);

    // Keys typed with dashes and blanks name the same session.
    std::string typed = " " + key.substr(0, 3) + "-" + key.substr(3, 3) + "-" + key.substr(6) + " ";
    XmlNode joined = web.request(joinRequest(String(typed.c_str())));
    EXPECT_EQ("-1", text(joined, "err_code"));
    EXPECT_EQ(session.id, parseInt(joined.child("session_id").text));
    EXPECT_TRUE(joined.child("password_protected").getTextAsBool());

    EXPECT_EQ("3", text(web.request(joinRequest("111111111")), "err_code"));

    XmlNode clear;
    clear.addChild("cmd", "CLEAR_SESSION");
    clear.addChild("protocol_version", "4.0");
    clear.addChild("application_id", "Velmio");
    clear.addChild("session_id", intToString(session.id).c_str());
    EXPECT_EQ("-1", text(web.request(clear), "err_code"));
    EXPECT_TRUE(presenter.control.closedByPeer());
    EXPECT_EQ("3", text(web.request(joinRequest(session.key)), "err_code"));
}

TEST_F(WebServiceTest, RequestedKeysVersionsAndUnknownCommands) {
    start();
    WebClient web(webPort());
    XmlNode first = web.request(createRequest("", "CREATE_SESSION", hexName("123456789"), true));
    EXPECT_EQ("123456789", text(first, "session_key"));
    EXPECT_EQ("9", text(web.request(createRequest("", "CREATE_SESSION", hexName("123-456-789"), true)), "err_code"));
    XmlNode loose = web.request(createRequest("", "CREATE_SESSION", hexName("123456789"), false));
    EXPECT_EQ("-1", text(loose, "err_code"));
    EXPECT_NE("123456789", text(loose, "session_key"));

    XmlNode old = createRequest("");
    old.getOrAddChild("protocol_version").text = "3.0";
    EXPECT_EQ("2", text(web.request(old), "err_code"));
    EXPECT_EQ("1", text(web.request(createRequest("", "MAKE_COFFEE")), "err_code"));
}

TEST_F(WebServiceTest, ConfiguredErrorsAndTheCreateRetry) {
    options.webErrors.add({"JOIN_SESSION", 7, "Account disabled."});
    options.createServerHost = "127.0.0.1";
    options.createServerPort = 9; // nothing listens there
    start();
    WebClient web(webPort());
    XmlNode created = web.request(createRequest(""));
    ASSERT_EQ("-1", text(created, "err_code"));
    EXPECT_EQ(9, parseInt(created.child("server_info").child("port").text));

    // The retry names the key it was given and gets the same session on the real relay.
    XmlNode retry = createRequest("", "GET_ANOTHER_SERVER", hexName(text(created, "session_key").c_str()));
    retry.addChild("retry_number", "1");
    retry.addChild("failed_server", "127.0.0.1:9");
    XmlNode moved = web.request(retry);
    EXPECT_EQ("-1", text(moved, "err_code"));
    EXPECT_EQ(text(created, "session_id"), text(moved, "session_id"));
    EXPECT_EQ(relayPort(), parseInt(moved.child("server_info").child("port").text));

    XmlNode refused = web.request(joinRequest(String(text(created, "session_key").c_str())));
    EXPECT_EQ("7", text(refused, "err_code"));
    EXPECT_EQ("Account disabled.", text(refused, "reason"));

    // Errors change at run time.
    EXPECT_EQ("ok\n", command("web-error clear"));
    EXPECT_EQ("ok\n", command("web-error CREATE_SESSION=8:Too many sessions"));
    XmlNode limited = web.request(createRequest(""));
    EXPECT_EQ("8", text(limited, "err_code"));
    EXPECT_EQ("Too many sessions", text(limited, "reason"));
    // A configured "reserved" describes the session the join named, as a real one does.
    EXPECT_EQ("ok\n", command("web-error JOIN_SESSION=4:Session has not yet started."));
    XmlNode waiting = web.request(joinRequest("987654321"));
    EXPECT_EQ("4", text(waiting, "err_code"));
    EXPECT_EQ("987654321", text(waiting.child("session"), "key"));
}

TEST_F(WebServiceTest, EncryptedRequestsAreTiedToTheirKey) {
    options.webEncrypted = true;
    options.accounts.add({"alice", "5f4dcc3b5aa765d61d8327deb882cf99"});
    start();
    WebClient web(webPort());
    XmlNode created = web.request(createRequest(""), hexName("alice").c_str(), "5f4dcc3b5aa765d61d8327deb882cf99");
    EXPECT_EQ(32, web.lastRandomLength);
    EXPECT_EQ("-1", text(created, "err_code"));
    EXPECT_EQ(relayPort(), parseInt(created.child("server_info").child("port").text));

    // A join carries no uid and mixes in an empty key text.
    CreatedSession session;
    session.id = parseInt(created.child("session_id").text);
    session.key = created.child("session_key").text;
    RawParticipant presenter;
    joinPresenter(session, presenter);
    EXPECT_EQ("-1", text(web.request(joinRequest(session.key)), "err_code"));

    // Under a wrong key text the answer does not decode to a success.
    XmlNode wrong = web.request(createRequest(""), hexName("alice").c_str(), "not the hash");
    EXPECT_NE("-1", text(wrong, "err_code"));

    // Plain requests, and a key used a second time, are refused.
    EXPECT_EQ(403, web.postRaw("<xml><cmd>JOIN_SESSION</cmd></xml>"));
    HttpClient http;
    http.cookiesEnabled = true;
    http.timeoutSeconds = kPatienceMs / 1000;
    String url = String::formatted("http://127.0.0.1:%d/db/getServer.aspx", webPort());
    Array<char> key = challengeKey(getRandomKey(http, url.c_str(), ""), String());
    String request;
    joinRequest(session.key).toString(request, 0, false);
    AES aes;
    aes.makeKey(reinterpret_cast<const uint8_t*>(key.data), key.count, 16);
    Array<char> body = encryptedRequest(aes, request);
    http.setHeader("Content-Type", "application/octet-stream");
    Array<char> reply;
    http.post(url.c_str(), body, &reply);
    EXPECT_EQ(200, http.response.statusCode);
    EXPECT_THROW(http.post(url.c_str(), body, &reply), HttpClient::BadResponseException);
    EXPECT_EQ(403, http.response.statusCode);
}

TEST_F(WebServiceTest, SilenceKeepsRequestsWaiting) {
    start();
    EXPECT_EQ("ok\n", command("silence on"));
    HttpClient http;
    http.timeoutSeconds = 1;
    Array<char> body;
    String url = String::formatted("http://127.0.0.1:%d/db/getServer.aspx?cmd=GET_RANDOM_KEY", webPort());
    EXPECT_THROW(http.get(url.c_str(), &body), TimeoutException);
    // The admin path still answers while the service is silent, and counts what it left.
    EXPECT_NE(std::string::npos, command("status").find(" silenced=1\n"));
    EXPECT_EQ("ok\n", command("silence off"));
    HttpClient again;
    again.timeoutSeconds = kPatienceMs / 1000;
    String admin = String::formatted("http://127.0.0.1:%d/admin?cmd=status", webPort());
    again.get(admin.c_str(), &body);
    EXPECT_NE(std::string::npos, toString(body).find("web silent=0"));
    again.get(url.c_str(), &body);
    EXPECT_EQ(200, again.response.statusCode);
}

} // namespace
} // namespace velmio::test
