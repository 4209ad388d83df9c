// The program end to end when things go wrong: a full session, a session password (given
// and refused), connections lost and regained, a reconnection that runs out, and a proxy
// that wants Basic credentials (given, and refused, for the web service or only for the
// relay).

#include "ProgramE2eSupport.h"

#include "SquidProxy.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace velmio::test {
namespace {

class FullSessionE2e : public ProgramE2eTest {
protected:
    std::vector<std::string> serviceOptions() override { return {"--max-participants", "1"}; }
};

TEST_F(FullSessionE2e, AJoinBeyondTheLimitIsRefusedWithTheReason) {
    presenterHome = home("presenter", timedStart(kSessionKey));
    presenter = scripted(*presenterHome);
    ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0);
    viewerHome = home("viewer", timedJoin(kSessionKey));
    viewer = scripted(*viewerHome);
    ASSERT_GE(viewer->waitForPrefix(eventLine(18), 30000), 0);
    EXPECT_GE(viewer->waitFor(
                  [](const std::string& l) {
                      return l == "notice Failed to join the session.\\nThe maximum number of participants has been "
                                  "reached.";
                  },
                  10000),
              0);
    quitBoth();
}

class PasswordE2e : public ProgramE2eTest {};

TEST_F(PasswordE2e, TheViewerJoinsWithTheAnsweredPasswordAndQuitsOnCancel) {
    presenterHome = home("presenter",
                         timedStart(kSessionKey, {"USE_SESSION_PASSWORD=true", "SESSION_PASSWORD=s3cret"}));
    presenter = scripted(*presenterHome);
    ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0);

    viewerHome = home("viewer", timedJoin(kSessionKey));
    viewer = scripted(*viewerHome);
    int asked = waitForDialog(*viewer, "SessionPasswordRequestDialog");
    ASSERT_GE(asked, 0) << traceOf(*viewer);
    EXPECT_NE(std::string::npos, viewer->lines()[asked].find("123-456-789")) << viewer->lines()[asked];
    EXPECT_TRUE(onDialog(*viewer, "SessionPasswordRequestDialog set m_txtPassword s3cret"));
    EXPECT_TRUE(onDialog(*viewer, "SessionPasswordRequestDialog click m_btnJoinSession"));
    EXPECT_GT(viewer->waitForPrefix(eventLine(28), 30000, asked), asked);

    // Closing the question's window cancels the join, and the program ends.
    auto refusing = home("refusing", timedJoin(kSessionKey));
    auto refuser = scripted(*refusing);
    EXPECT_TRUE(onDialog(*refuser, "SessionPasswordRequestDialog close-window"));
    EXPECT_EQ(0, refuser->waitExit(10000));
    EXPECT_EQ(-1, refuser->indexOf(eventLine(19)));
    quitBoth();
}

class ConnectionLossE2e : public ProgramE2eTest {};

TEST_F(ConnectionLossE2e, ALostConnectionIsReportedAndRegained) {
    startSession();
    int from = static_cast<int>(presenter->lines().size());
    service->expectOk("kill 101 both");
    int lost = presenter->waitForPrefix(eventLine(10), 15000, from);
    ASSERT_GE(lost, 0);
    EXPECT_GT(presenter->waitForPrefix(eventLine(5), 30000, lost), lost);

    from = static_cast<int>(viewer->lines().size());
    service->expectOk("kill 102 both");
    lost = viewer->waitForPrefix(eventLine(11), 15000, from);
    ASSERT_GE(lost, 0);
    EXPECT_GT(viewer->waitForPrefix(eventLine(5), 30000, lost), lost);
    quitBoth();
}

class ReconnectE2e : public ProgramE2eTest {
protected:
    std::vector<std::string> serviceOptions() override { return {"--max-reconnect-time", "2"}; }
};

TEST_F(ReconnectE2e, AReconnectionThatRunsOutEndsTheProgram) {
    startSession();
    service->expectOk("refuse 108");
    service->expectOk("kill 102 both");
    int lost = viewer->waitForPrefix(eventLine(11), 15000);
    ASSERT_GE(lost, 0);
    EXPECT_GT(viewer->waitForPrefix(eventLine(24), 60000, lost), lost);
    EXPECT_EQ(0, viewer->waitExit(10000));
    service->expectOk("refuse off");
    quitBoth();
}

// squid on 127.0.0.1 that wants Basic credentials: Aladdin, "open sesame".
class ProxyE2e : public ProgramE2eTest {
protected:
    void SetUp() override {
        ProgramE2eTest::SetUp();
        if (SquidProxy::program().empty())
            GTEST_SKIP() << "squid is not installed (scripts/deps installs it)";
        squid = std::make_unique<SquidProxy>(authentication());
        port = squid->port;
        ASSERT_TRUE(squid->listening) << squid->output();
    }
    void TearDown() override { squid.reset(); }

    virtual std::string authentication() {
        // The password file, in a folder squid may read.
        passwords.write("passwd", "Aladdin:$1$velmio$qlE41UH5WW4tik7tRTnID/\n");
        return "auth_param basic program /usr/lib/squid/basic_ncsa_auth " + passwords.file("passwd") +
               "\nauth_param basic children 2\nauth_param basic realm velmio\nauth_param basic casesensitive on\n";
    }

    // The viewer types squid's user and password into the proxy's question.
    void giveCredentials() {
        const std::string dialog = "ProxyAuthenticationRequestDialog ";
        EXPECT_TRUE(onDialog(*viewer, dialog + "set m_editProxyUsername Aladdin"));
        EXPECT_TRUE(onDialog(*viewer, dialog + "set m_editProxyPassword open sesame"));
        EXPECT_TRUE(onDialog(*viewer, dialog + "click m_btnOk"));
    }

    std::vector<std::string> proxySettings() const {
        return {"LAST_CONFIG_SETTINGS\\WEB_PROXY_TYPE=1", "LAST_CONFIG_SETTINGS\\WEB_PROXY_HOST=127.0.0.1",
                "LAST_CONFIG_SETTINGS\\WEB_PROXY_PORT=" + std::to_string(port)};
    }

    SquidFolder passwords;
    std::unique_ptr<SquidProxy> squid;
    int port = 0;
};

TEST_F(ProxyE2e, TheAnsweredCredentialsConnectAndTheWorkingConnectionIsKeptEncrypted) {
    presenterHome = home("presenter", timedStart(kSessionKey));
    presenter = scripted(*presenterHome);
    ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0);

    viewerHome = home("viewer", timedJoin(kSessionKey, proxySettings()));
    viewer = scripted(*viewerHome);
    const int asked = waitForDialog(*viewer, "ProxyAuthenticationRequestDialog");
    ASSERT_GE(asked, 0) << traceOf(*viewer);
    EXPECT_NE(std::string::npos, viewer->lines()[asked].find("127.0.0.1 : " + std::to_string(port)))
        << viewer->lines()[asked];
    giveCredentials();
    ASSERT_GE(viewer->waitForPrefix(eventLine(19), 30000), 0) << traceOf(*viewer) << viewerHome->connectionLog();
    EXPECT_GE(viewer->waitForPrefix(eventLine(28), 30000), 0);

    std::string connections = viewerHome->dataFile("connections.ini");
    if (connections.find("type=1") == std::string::npos)
        ADD_FAILURE() << traceOf(*viewer) << viewerHome->connectionLog();
    EXPECT_NE(std::string::npos, connections.find("type=1;host=127.0.0.1;port=" + std::to_string(port) + ";username="))
        << connections;
    EXPECT_EQ(std::string::npos, connections.find("username=;")) << connections;
    EXPECT_EQ(std::string::npos, connections.find("password=;")) << connections;
    EXPECT_EQ(std::string::npos, connections.find("Aladdin")) << connections;
    EXPECT_EQ(std::string::npos, connections.find("open sesame")) << connections;
    quitBoth();
}

TEST_F(ProxyE2e, RefusedCredentialsCancelTheJoinAndOfferTheConnectionSettings) {
    presenterHome = home("presenter", timedStart(kSessionKey));
    presenter = scripted(*presenterHome);
    ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0);

    // Joined by hand (the join panel's way): the account's profiles never load through a
    // proxy whose credentials are refused.
    viewerHome = home("viewer", proxySettings());
    viewer = scripted(*viewerHome);
    // The account's profiles ask through the proxy first (61 with 1), then the join (61 with
    // 2); the user refuses both.
    viewer->send("join " + std::string(kSessionKey));
    int asked = 0;
    for (const char* request : {"event 61 1 ", "event 61 2 "}) {
        SCOPED_TRACE(request);
        asked = viewer->waitForPrefix(request, 30000, asked);
        ASSERT_GE(asked, 0) << traceOf(*viewer);
        ASSERT_GE(waitForDialog(*viewer, "ProxyAuthenticationRequestDialog", 30000, asked), 0) << traceOf(*viewer);
        EXPECT_TRUE(onDialog(*viewer, "ProxyAuthenticationRequestDialog click m_btnCancel"));
    }
    int cancelled = viewer->waitForPrefix(eventLine(23), 30000);
    ASSERT_GE(cancelled, 0) << traceOf(*viewer) << viewerHome->stderrText();
    // The connection settings are offered with the proxy in use.
    const int offered = waitForDialog(*viewer, "ConnectionFailureNotificationDialog", 10000, cancelled);
    ASSERT_GT(offered, cancelled) << traceOf(*viewer);
    for (const std::string& shown : {std::string("HTTPS"), std::string("127.0.0.1"), std::to_string(port)})
        EXPECT_NE(std::string::npos, viewer->lines()[offered].find(" | " + shown)) << viewer->lines()[offered];
    EXPECT_EQ(-1, viewer->indexOf(eventLine(19)));
    quitBoth();
}

TEST_F(ProxyE2e, AProxyEnteredAfterAFailedJoinServesTheNextJoin) {
    presenterHome = home("presenter", timedStart(kSessionKey));
    presenter = scripted(*presenterHome);
    ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0);

    // The web service falls silent: the join is given up and the connection settings are
    // offered; the user enters the proxy there and, once the service answers again, joins
    // again: the proxy asks for its credentials, so the join goes through it.
    viewerHome = home("viewer", {});
    viewer = scripted(*viewerHome);
    service->expectOk("silence on");
    viewer->send("join " + std::string(kSessionKey));
    int cancelled = viewer->waitForPrefix(eventLine(23), 200000);
    ASSERT_GE(cancelled, 0) << traceOf(*viewer) << viewerHome->connectionLog();
    ASSERT_GT(waitForDialog(*viewer, "ConnectionFailureNotificationDialog", 10000, cancelled), cancelled);
    EXPECT_EQ(-1, viewer->indexOf("dialog shown ProxyAuthenticationRequestDialog"));
    const std::string dialog = "ConnectionFailureNotificationDialog ";
    EXPECT_TRUE(onDialog(*viewer, dialog + "pick m_comboProxyType HTTPS"));
    EXPECT_TRUE(onDialog(*viewer, dialog + "set m_editProxyAddress 127.0.0.1"));
    EXPECT_TRUE(onDialog(*viewer, dialog + "set m_editProxyPort " + std::to_string(port)));
    EXPECT_TRUE(onDialog(*viewer, dialog + "click m_btnOk"));

    service->expectOk("silence off");
    viewer->send("join " + std::string(kSessionKey));
    const int asked = waitForDialog(*viewer, "ProxyAuthenticationRequestDialog", 60000, cancelled);
    ASSERT_GT(asked, cancelled) << traceOf(*viewer) << viewerHome->connectionLog();
    EXPECT_NE(std::string::npos, viewer->lines()[asked].find("127.0.0.1 : " + std::to_string(port)))
        << viewer->lines()[asked];
    giveCredentials();
    ASSERT_GE(viewer->waitForPrefix(eventLine(19), 60000, cancelled), 0)
        << traceOf(*viewer) << viewerHome->connectionLog();
    quitBoth();
}

// The same squid, which asks a CONNECT to the relay's port for credentials again and again
// (a deny line that ends with a credentials check): the web service is reached, the relay
// connection is refused on the proxy.
class RelayRefusedProxyE2e : public ProxyE2e {
protected:
    std::string authentication() override {
        return ProxyE2e::authentication() + "acl relayAuthed proxy_auth REQUIRED\nacl relay port " +
               std::to_string(service->relayPort()) + "\nhttp_access deny relay relayAuthed\n";
    }
};

TEST_F(RelayRefusedProxyE2e, AJoinRefusedOnTheProxySaysSoAndOffersTheProxySettings) {
    presenterHome = home("presenter", timedStart(kSessionKey));
    presenter = scripted(*presenterHome);
    ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0);

    viewerHome = home("viewer", timedJoin(kSessionKey, proxySettings()));
    viewer = scripted(*viewerHome);
    const int asked = waitForDialog(*viewer, "ProxyAuthenticationRequestDialog");
    ASSERT_GE(asked, 0) << traceOf(*viewer);
    giveCredentials();
    // The join fails on the proxy (controller event 20): the user is told so in the dialog
    // that offers the proxy's settings, and nothing joined.
    const int failed = viewer->waitForPrefix(eventLine(20), 60000, asked);
    ASSERT_GT(failed, asked) << traceOf(*viewer) << viewerHome->connectionLog();
    const int offered = waitForDialog(*viewer, "ConnectionFailureNotificationDialog", 10000, failed);
    ASSERT_GT(offered, failed) << traceOf(*viewer);
    const std::string shown = viewer->lines()[offered];
    EXPECT_NE(std::string::npos, shown.find("The proxy server refused the connection.")) << shown;
    for (const std::string& field : {std::string("HTTPS"), std::string("127.0.0.1"), std::to_string(port)})
        EXPECT_NE(std::string::npos, shown.find(" | " + field)) << shown;
    EXPECT_EQ(-1, viewer->indexOf(eventLine(19)));
    EXPECT_NE(std::string::npos, viewerHome->connectionLog().find("OnCannotJoin: the proxy refused the connection"));
    quitBoth();
}

} // namespace
} // namespace velmio::test
