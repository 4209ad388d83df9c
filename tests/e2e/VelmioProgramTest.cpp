// The velmio program from the outside: it starts offscreen without an X display and on a
// private Xvfb, with and without -asp, and ends with status 0 within 5 s of SIGTERM,
// SIGINT or a connection to its terminate socket, also while a web request hangs on a
// silent service and while a proxy-credential question waits. The sanitizers report
// nothing (a leak report would turn up in the program's output).

#include "TestServiceProcess.h"
#include "VelmioProcess.h"
#include "tests/support/ScriptedHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>

namespace velmio::test {
namespace {

constexpr int ExitDeadlineMs = 5000;

void expectCleanOutput(const VelmioProcess& velmio) {
    std::string output = velmio.output();
    EXPECT_EQ(std::string::npos, output.find("LeakSanitizer")) << output;
    EXPECT_EQ(std::string::npos, output.find("AddressSanitizer")) << output;
    EXPECT_EQ(std::string::npos, output.find("runtime error")) << output;
}

QString webConfig(const std::string& url) { return QString::fromStdString("[General]\nAddressOfWebDb=" + url + "\n"); }

TEST(VelmioProgramTest, WithoutADisplayItStartsAndEndsOnSigtermWithAndWithoutAsp) {
    TestServiceProcess service({});
    ASSERT_TRUE(service.isUp());
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "-asp" : "shown");
        VelmioProcess velmio;
        velmio.writeConfig(webConfig(service.webUrl()));
        ASSERT_TRUE(velmio.start(hidden ? std::vector<std::string>{"-asp"} : std::vector<std::string>{}));
        ASSERT_TRUE(velmio.waitUntilWatching()) << velmio.output();
        std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the profile request has gone out
        velmio.signal(SIGTERM);
        EXPECT_EQ(0, velmio.waitForExit(ExitDeadlineMs)) << velmio.output();
        std::string output = velmio.output();
        EXPECT_NE(std::string::npos, output.find("No X display")) << output;
        expectCleanOutput(velmio);
    }
}

TEST(VelmioProgramTest, OnAPrivateXvfbItStartsAndEndsOnSigint) {
    XvfbProcess xvfb(1024, 768);
    ASSERT_TRUE(xvfb.isUp());
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "-asp" : "shown");
        VelmioProcess velmio;
        ASSERT_TRUE(velmio.start(hidden ? std::vector<std::string>{"-asp"} : std::vector<std::string>{}, xvfb.name()));
        ASSERT_TRUE(velmio.waitUntilWatching()) << velmio.output();
        velmio.signal(SIGINT);
        EXPECT_EQ(0, velmio.waitForExit(ExitDeadlineMs)) << velmio.output();
        EXPECT_EQ(std::string::npos, velmio.output().find("No X display")) << velmio.output();
        expectCleanOutput(velmio);
    }
}

TEST(VelmioProgramTest, TwoConnectionsToTheTerminateSocketEndItOnce) {
    VelmioProcess velmio;
    ASSERT_TRUE(velmio.start({"-asp"}));
    ASSERT_TRUE(velmio.waitUntilWatching()) << velmio.output();
    EXPECT_TRUE(velmio.connectToSocket());
    velmio.connectToSocket(); // may already be closing
    EXPECT_EQ(0, velmio.waitForExit(ExitDeadlineMs)) << velmio.output();
    expectCleanOutput(velmio);
}

TEST(VelmioProgramTest, ARequestHangingOnASilentServiceDoesNotHoldUpTheEnd) {
    TestServiceProcess service({"--web-silent"});
    ASSERT_TRUE(service.isUp());
    VelmioProcess velmio;
    velmio.writeConfig(webConfig(service.webUrl()));
    velmio.writeConnections("type=0;host=;port=0;username=;password=;domain=\r\n");
    ASSERT_TRUE(velmio.start({}));
    ASSERT_TRUE(velmio.waitUntilWatching()) << velmio.output();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500)); // the request is sent and waits
    velmio.signal(SIGTERM);
    EXPECT_EQ(0, velmio.waitForExit(ExitDeadlineMs)) << velmio.output();
    expectCleanOutput(velmio);
}

TEST(VelmioProgramTest, AWaitingProxyCredentialQuestionDoesNotHoldUpTheEnd) {
    std::atomic<int> asked{0};
    ScriptedHttpServer proxy([&](const ServedRequest&, int) -> ScriptedReply {
        ++asked;
        return {httpReply("407 Proxy Authentication Required", "Proxy-Authenticate: Basic realm=\"test\"\r\n", ""),
                false, 0};
    });
    VelmioProcess velmio;
    velmio.writeConfig(webConfig("http://db.example/db/getServer.aspx"));
    velmio.writeConnections(
        QStringLiteral("type=4;host=127.0.0.1;port=%1;username=;password=;domain=\r\n").arg(proxy.port()));
    ASSERT_TRUE(velmio.start({}));
    ASSERT_TRUE(velmio.waitUntilWatching()) << velmio.output();
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (asked.load() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_GT(asked.load(), 0) << velmio.output();
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // the question is open now
    EXPECT_TRUE(velmio.connectToSocket());
    EXPECT_EQ(0, velmio.waitForExit(ExitDeadlineMs)) << velmio.output();
    expectCleanOutput(velmio);
}

} // namespace
} // namespace velmio::test
