// The velmio program from the outside: it starts offscreen without an X display and on a
// private Xvfb, with and without -asp, and ends with status 0 within 5 s of SIGTERM,
// SIGINT or a connection to its terminate socket, also while a web request hangs on a
// silent service and while a proxy-credential question waits. The sanitizers report
// nothing (a leak report would turn up in the program's output).

#include "TestServiceProcess.h"
#include "VelmioProcess.h"
#include "tests/support/ScriptedHttpServer.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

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

// A counter of the test service's web side ("requests", "silenced"), as its status says.
int webCounter(TestServiceProcess& service, const std::string& name) {
    const std::string status = service.command("status");
    const size_t at = status.find(" " + name + "=");
    return at == std::string::npos ? -1 : std::atoi(status.c_str() + at + name.size() + 2);
}

// Everything in the program's connection logs (Documents/Velmio/Logs of its home).
std::string connectionLog(const VelmioProcess& velmio) {
    std::string text;
    const QDir folder(velmio.home() + "/Documents/Velmio/Logs");
    for (const QString& name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            text += file.readAll().toStdString();
    }
    return text;
}

TEST(VelmioProgramTest, WithoutADisplayItStartsAndEndsOnSigtermWithAndWithoutAsp) {
    TestServiceProcess service({});
    ASSERT_TRUE(service.isUp());
    for (bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "-asp" : "shown");
        VelmioProcess velmio;
        velmio.writeConfig(webConfig(service.webUrl()));
        ASSERT_TRUE(velmio.start(hidden ? std::vector<std::string>{"-asp"} : std::vector<std::string>{}));
        ASSERT_TRUE(velmio.waitUntilWatching()) << velmio.output();
        ASSERT_TRUE(pollUntil([&] { return webCounter(service, "requests") > 0; }, std::chrono::milliseconds(20)))
            << velmio.output(); // the program's first web request has gone out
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
    ASSERT_TRUE(pollUntil([&] { return webCounter(service, "silenced") > 0; }, std::chrono::milliseconds(20)))
        << velmio.output(); // the request is sent and waits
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
    velmio.writeConfig(webConfig("http://db.example/db/getServer.aspx") +
                       "[APPLICATION_SETTINGS]\nCREATE_CONN_LOG=true\n");
    velmio.writeConnections(
        QStringLiteral("type=4;host=127.0.0.1;port=%1;username=;password=;domain=\r\n").arg(proxy.port()));
    ASSERT_TRUE(velmio.start({}));
    ASSERT_TRUE(velmio.waitUntilWatching()) << velmio.output();
    ASSERT_TRUE(waitUntil([&] { return asked.load() > 0; })) << velmio.output();
    ASSERT_TRUE(
        pollUntil([&] { return connectionLog(velmio).find("credentials are asked of the user") != std::string::npos; },
                  std::chrono::milliseconds(20)))
        << velmio.output() << connectionLog(velmio); // the question is open now
    EXPECT_TRUE(velmio.connectToSocket());
    EXPECT_EQ(0, velmio.waitForExit(ExitDeadlineMs)) << velmio.output();
    expectCleanOutput(velmio);
}

} // namespace
} // namespace velmio::test
