// The driver's side of the session web service: the lookup documents, what each kind of
// answer leads to (stored fields, reserved session, service error, missing error code, bad
// server information), the walk over connection configurations and addresses, and log lines
// without passwords.

#include "FakeWebService.h"
#include "tests/support/PosixListener.h"
#include "tests/support/RecordingListener.h"
#include "tests/support/RecordingLog.h"

#include "foundation/http/HttpClient.h"
#include "session/driver/ConnectionConfigurationList.h"
#include "session/driver/SessionExceptions.h"
#include "session/driver/SessionWebService.h"
#include "session/driver/SocketAborter.h"

#include <gtest/gtest.h>

#include <functional>

using namespace velmio;
using namespace velmio::test;

namespace {

struct WebFixture {
    RecordingListener listener;
    RecordingLog log;
    SocketAborter aborter;
    bool cancelled = false;
    SessionWebService web{[this]() -> SessionCommunicator::CallbackListener& { return listener; },
                          [this] { return cancelled; }, &aborter};
    WebFixture() { web.setLog(&log); }
};

SessionWebService::Request createRequest() {
    SessionWebService::Request request;
    request.create = true;
    request.applicationId = "Velmio";
    request.userName = "ann";
    request.passwordHash = "hashSecret";
    request.sessionKey = "123456789";
    request.sessionPassword = "sessSecret";
    request.screenName = "Ann";
    request.strictKey = true;
    request.screenWidth = 1920;
    request.screenHeight = 1080;
    return request;
}

SessionWebService::Request joinRequest() {
    SessionWebService::Request request;
    request.applicationId = "Velmio";
    request.sessionKey = "123456789";
    return request;
}

std::vector<std::string> childNames(const std::string& xml) {
    XmlNode node;
    node.parse(xml.c_str());
    std::vector<std::string> names;
    for (int i = 0; i < node.childCount(); ++i)
        names.emplace_back(node.childAt(i).name.c_str());
    return names;
}

std::string childText(const std::string& xml, const char* name) {
    XmlNode node;
    node.parse(xml.c_str());
    return node.child(name).text.c_str();
}

} // namespace

TEST(SessionWebService, LookupDocuments) {
    WebFixture f;
    FakeWebService service(FakeWebService::Plain, [](const std::string&, int) { return serverAnswer(4000); });
    f.web.addServerUrl(service.url().c_str());
    SessionServerInfo info;
    f.web.prepareServerAddress(0, createRequest(), info);
    f.web.prepareServerAddress(1, createRequest(), info); // a later attempt of the create
    f.web.prepareServerAddress(0, joinRequest(), info);
    auto lookups = service.lookups();
    ASSERT_EQ(3u, lookups.size());

    const std::vector<std::string> create = {"cmd",        "protocol_version",  "application_id",
                                             "username",   "session_key",       "session_password",
                                             "strict_key", "show_participants", "screen_name",
                                             "group",      "screen_width",      "screen_height"};
    EXPECT_EQ(create, childNames(lookups[0]));
    EXPECT_EQ("CREATE_SESSION", childText(lookups[0], "cmd"));
    EXPECT_EQ("0061006E006E", childText(lookups[0], "username")); // "ann" as hex name
    EXPECT_EQ("yes", childText(lookups[0], "strict_key"));
    EXPECT_EQ("1920", childText(lookups[0], "screen_width"));

    std::vector<std::string> retry = create;
    for (const char* extra : {"retry_number", "failed_server", "proxy_info", "proxy_authentication"})
        retry.emplace_back(extra);
    EXPECT_EQ(retry, childNames(lookups[1]));
    EXPECT_EQ("GET_ANOTHER_SERVER", childText(lookups[1], "cmd"));
    EXPECT_EQ("1", childText(lookups[1], "retry_number"));
    EXPECT_EQ("127.0.0.1:4000", childText(lookups[1], "failed_server"));
    EXPECT_EQ(":0 0", childText(lookups[1], "proxy_info"));
    EXPECT_EQ("no authentication", childText(lookups[1], "proxy_authentication"));

    EXPECT_EQ((std::vector<std::string>{"cmd", "protocol_version", "application_id", "session_key"}),
              childNames(lookups[2]));
    EXPECT_EQ("003100320033003400350036003700380039", childText(lookups[2], "session_key"));
}

TEST(SessionWebService, AnswersAndWhatTheyLeadTo) {
    enum Outcome { Stored, Reserved, ServiceError, BadResponse, BadServer };
    struct Case {
        const char* name;
        std::string answer;
        Outcome outcome;
        std::string events; // callbacks, joined with "|"
    } cases[] = {
        {"success",
         serverAnswer(4000, "<max_reconnect_time>25</max_reconnect_time>"
                            "<session_establishment_timeout>9</session_establishment_timeout>"
                            "<password_protected>Yes</password_protected>"),
         Stored, "onTestingConnectionCompleted"},
        {"reserved", "<xml><err_code>4</err_code><session id=\"5\"/></xml>", Reserved,
         "onTestingConnectionCompleted|onSessionReserved:<session id=\"5\"/>"},
        {"service error", "<xml><err_code>7</err_code><reason>gone</reason></xml>", ServiceError,
         "onTestingConnectionCompleted|onServerError:7"},
        {"no error code", "<xml><session_id>5</session_id></xml>", BadResponse, ""},
        {"empty error code", "<xml><err_code> </err_code></xml>", BadResponse, ""},
        {"port 0", "<xml><err_code>-1</err_code><server_info><host>h</host><port>0</port></server_info></xml>",
         BadServer, "onTestingConnectionCompleted"},
        {"port too large",
         "<xml><err_code>-1</err_code><server_info><host>h</host><port>70000</port></server_info></xml>", BadServer,
         "onTestingConnectionCompleted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WebFixture f;
        std::string answer = c.answer;
        FakeWebService service(FakeWebService::Plain, [&](const std::string&, int) { return answer; });
        f.web.addServerUrl(service.url().c_str());
        SessionServerInfo info;
        try {
            f.web.prepareServerAddress(0, joinRequest(), info);
            EXPECT_EQ(Stored, c.outcome);
            EXPECT_EQ(123456789, info.sessionId);
            EXPECT_EQ("127.0.0.1", std::string(info.host.c_str()));
            EXPECT_EQ(4000, info.port);
            EXPECT_EQ(25, info.maxReconnectSeconds);
            EXPECT_EQ(9, info.establishmentSeconds);
            EXPECT_EQ(3600, info.maxSessionTime);
            EXPECT_TRUE(info.passwordProtected);
        } catch (const CancelJoinException&) {
            EXPECT_EQ(Reserved, c.outcome);
        } catch (const DistributedServersException&) {
            EXPECT_EQ(ServiceError, c.outcome);
        } catch (const HttpClient::BadResponseException&) {
            EXPECT_EQ(BadResponse, c.outcome);
        } catch (const CancelConnectProcessException&) {
            EXPECT_EQ(BadServer, c.outcome);
        }
        std::string events;
        for (const std::string& e : f.listener.events())
            events += (events.empty() ? "" : "|") + e;
        EXPECT_EQ(c.events, events);
    }
}

TEST(SessionWebService, MissingErrorCodeMovesToTheNextAddress) {
    WebFixture f;
    FakeWebService broken(FakeWebService::Plain, [](const std::string&, int) { return std::string("<xml/>"); });
    FakeWebService mirror(FakeWebService::Plain, [](const std::string&, int) { return serverAnswer(4001); });
    f.web.addServerUrl(broken.url().c_str());
    f.web.addServerUrl(mirror.url().c_str());
    SessionServerInfo info;
    f.web.prepareServerAddress(0, joinRequest(), info);
    EXPECT_EQ(4001, info.port);
    EXPECT_EQ(1, f.web.serverIndex());
    EXPECT_EQ(0, f.listener.count("onServerError"));
    EXPECT_TRUE(f.log.contains("BadResponseException: New Server URL is: " + mirror.url()));
}

TEST(SessionWebService, UnreachableServiceWalksConfigurationsThenAddresses) {
    WebFixture f;
    ConnectionConfigurationList configurations;
    configurations.setConfigurations(Array<ProxyInfo>());
    configurations.add(0, "", 0, "", "", "");
    f.web.setConfigurations(&configurations);
    std::string first = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/db/getServer.aspx";
    std::string second = "http://127.0.0.1:" + std::to_string(closedLoopbackPort()) + "/db/getServer.aspx";
    f.web.addServerUrl(first.c_str());
    f.web.addServerUrl(second.c_str());
    SessionServerInfo info;
    EXPECT_THROW(f.web.prepareServerAddress(0, joinRequest(), info), CancelConnectProcessException);
    // Each address: the given configuration, then the one of the list; then the next address.
    EXPECT_EQ((std::vector<std::string>{"onTestingConnection:1", "onTestingConnection:2", "onTestingConnection:3",
                                        "onTestingConnection:4", "onTestingConnectionFailed"}),
              f.listener.events());
    EXPECT_TRUE(f.log.contains("testWebConnection(): New Server URL is: " + second));
    EXPECT_TRUE(f.log.contains("There are no more server URLs"));
}

TEST(SessionWebService, NoAddressOrCancelEndsTheProcess) {
    WebFixture f;
    SessionServerInfo info;
    EXPECT_THROW(f.web.prepareServerAddress(0, joinRequest(), info), CancelConnectProcessException);
    EXPECT_TRUE(f.log.contains("Empty server URL. Stop session creation."));

    FakeWebService service(FakeWebService::Plain, [](const std::string&, int) { return serverAnswer(4000); });
    f.web.addServerUrl(service.url().c_str());
    f.cancelled = true;
    EXPECT_THROW(f.web.prepareServerAddress(0, joinRequest(), info), CancelConnectProcessException);
    EXPECT_TRUE(service.lookups().empty());
}

TEST(SessionWebService, CredentialsNeverReachTheLog) {
    WebFixture f;
    FakeWebService service(
        FakeWebService::Encrypted, [](const std::string&, int) { return serverAnswer(4000); }, "hashSecret");
    f.web.addServerUrl(service.url().c_str());
    f.web.setProxyInfo("", 0, 0, "proxyUser", "pxSecret", "pxDomain");
    f.web.startConnectionProcess();
    SessionServerInfo info;
    f.web.prepareServerAddress(1, createRequest(), info);
    f.web.clearCreatedSession(createRequest(), info.sessionId);
    // The proxy's user name and domain are stored encrypted like its password: none is logged.
    EXPECT_TRUE(f.log.contains("[***:***/***]"));
    EXPECT_TRUE(f.log.contains("clearCreatedSession(): SUCCESS"));
    for (const char* secret : {"proxyUser", "pxSecret", "pxDomain", "sessSecret", "hashSecret", "00730065007300730053"})
        EXPECT_FALSE(f.log.contains(secret)) << secret;
    // The clear went out with the create's key text and the session id.
    auto lookups = service.lookups();
    ASSERT_EQ(2u, lookups.size());
    EXPECT_EQ("CLEAR_SESSION", childText(lookups[1], "cmd"));
    EXPECT_EQ("123456789", childText(lookups[1], "session_id"));
}
