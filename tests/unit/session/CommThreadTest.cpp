// The web-request worker against the local test service and scripted HTTP servers: the
// profile commands, the connection test, the retry rules, the connection-failure question
// and its suspended queue, the sign-up address, proxy credentials and stopping.

#include "CommThreadSupport.h"
#include "tests/support/ScriptedHttpServer.h"
#include "tests/support/WaitUntil.h"

#include "foundation/base/Exception.h"
#include "foundation/text/HexText.h"
#include "foundation/text/TextHelpers.h"
#include "testservice/TestServiceThread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <thread>

namespace velmio::test {
namespace {

InternetSettings::Environment noProxies() {
    return [](const char*) { return String(); };
}

std::string serviceUrl(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/db/getServer.aspx"; }

XmlNode profileXml(const QString& name, bool standard) {
    XmlNode profile;
    profile.addChild("name", qStringToHex(name).c_str());
    profile.addChild("standard", standard ? "yes" : "no");
    profile.addChild("options", "<options><picture_quality>2</picture_quality></options>");
    return profile;
}

class CommThreadTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (worker)
            worker->stop(true);
    }
    // A worker over host; not started.
    void makeWorker() {
        worker = std::make_unique<CommThread>(host);
        worker->setDiscoveryEnvironment(noProxies());
        worker->setTimeoutSeconds(20);
    }
    void startWorker() {
        if (!worker)
            makeWorker();
        worker->start();
    }
    // Waits for the next result and hands it to the handler as the GUI thread does.
    int deliverNext() {
        RecordingCommHost::Done done = host.waitDone();
        if (!done.request)
            return -100;
        int result = done.result;
        worker->onRequestDone(std::move(done.request), result, handler);
        return result;
    }

    RecordingCommHost host;
    RecordingResultHandler handler;
    std::unique_ptr<CommThread> worker;
};

TEST_F(CommThreadTest, ProfilesAreLoadedSavedAndDeletedPerAccountInPlainAndEncryptedMode) {
    for (bool encrypted : {false, true}) {
        SCOPED_TRACE(encrypted ? "encrypted" : "plain");
        TestServiceOptions options;
        options.webEncrypted = encrypted;
        options.accounts.add({"alice", "A1B2C3"});
        options.accounts.add({"bob", "B0B0"});
        TestServiceThread service(options);
        host.primary = QString::fromStdString(serviceUrl(service.webPort()));
        host.working = {RecordingCommHost::configuration(0, "", 0)};
        host.accountValue.userName = "alice";
        host.accountValue.passwordHash = "A1B2C3";
        handler.calls.clear();
        worker.reset();
        startWorker();

        worker->requestProfilesLoad();
        ASSERT_EQ(0, deliverNext());
        ASSERT_EQ(1u, handler.calls.size());
        EXPECT_EQ("profiles", handler.calls[0].what);
        EXPECT_EQ("-1", std::string(handler.lastAnswer.child("err_code").text.c_str()));
        EXPECT_EQ(0, handler.lastAnswer.child("profiles_list").childCount());

        const QString name = QString::fromUtf8("Zoë's \xF0\x9F\x98\x80 profile");
        worker->requestProfileSave(0, profileXml(name, false));
        ASSERT_EQ(0, deliverNext());
        EXPECT_EQ(0, handler.calls.back().value); // the id the request carried
        int id = parseInt(handler.lastAnswer.child("profile").child("id").text);
        ASSERT_GT(id, 0);

        worker->requestProfileSave(id, profileXml("Renamed", true));
        ASSERT_EQ(0, deliverNext());
        EXPECT_EQ(id, handler.calls.back().value);

        worker->requestProfilesLoad();
        ASSERT_EQ(0, deliverNext());
        const XmlNode& list = handler.lastAnswer.child("profiles_list");
        ASSERT_EQ(1, list.childCount());
        EXPECT_EQ(id, parseInt(list.childAt(0).child("id").text));
        EXPECT_EQ("Renamed", hexToQString(list.childAt(0).child("name").text).toStdString());
        EXPECT_TRUE(list.childAt(0).child("standard").getTextAsBool());
        EXPECT_NE(nullptr, std::strstr(list.childAt(0).child("options").text.c_str(), "picture_quality"));

        // Another account sees none of alice's profiles.
        host.accountValue.userName = "bob";
        host.accountValue.passwordHash = "B0B0";
        worker->requestProfilesLoad();
        ASSERT_EQ(0, deliverNext());
        EXPECT_EQ(0, handler.lastAnswer.child("profiles_list").childCount());

        // Without an own account the list is the default account's.
        host.accountValue = {};
        host.accountValue.isDefault = true;
        host.accountValue.defaultUserName = "alice";
        host.accountValue.defaultPasswordHash = "A1B2C3";
        worker->requestProfilesLoad();
        ASSERT_EQ(0, deliverNext());
        EXPECT_EQ(1, handler.lastAnswer.child("profiles_list").childCount());

        host.accountValue = {};
        host.accountValue.userName = "alice";
        host.accountValue.passwordHash = "A1B2C3";
        worker->requestProfileDelete(id);
        ASSERT_EQ(0, deliverNext());
        EXPECT_EQ(id, handler.calls.back().value);
        EXPECT_EQ("-1", std::string(handler.lastAnswer.child("err_code").text.c_str()));
        worker->requestProfileDelete(id);
        ASSERT_EQ(0, deliverNext());
        EXPECT_EQ("1", std::string(handler.lastAnswer.child("err_code").text.c_str()));
        worker->requestProfilesLoad();
        ASSERT_EQ(0, deliverNext());
        EXPECT_EQ(0, handler.lastAnswer.child("profiles_list").childCount());
        worker->stop(true);
    }
}

TEST_F(CommThreadTest, WithoutAKnownConfigurationTheConnectionTestRunsFirstAndItsFindingIsUsedAfterwards) {
    TestServiceThread service(TestServiceOptions{});
    host.primary = QString::fromStdString(serviceUrl(service.webPort()));
    host.accountValue.userName = "alice";
    startWorker();

    worker->requestProfilesLoad();
    ASSERT_EQ(0, deliverNext());
    // The busy text is taken down after the answer is handed over.
    auto hidden = [&](size_t times) {
        return velmio::test::waitUntil([&] {
            std::vector<std::string> texts = host.busyTexts();
            return static_cast<size_t>(std::count(texts.begin(), texts.end(), std::string())) >= times;
        });
    };
    ASSERT_TRUE(hidden(1));
    std::vector<std::string> shown = host.busyTexts();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ("Testing connection...", shown[0]);
    EXPECT_EQ("", shown[1]);
    ASSERT_FALSE(host.savedConfigurations().empty());
    EXPECT_EQ(0, host.savedConfigurations().back().type); // direct worked

    worker->requestProfilesLoad();
    ASSERT_EQ(0, deliverNext());
    ASSERT_TRUE(hidden(2));
    shown = host.busyTexts();
    EXPECT_EQ("Processing...", shown[shown.size() - 2]);
    EXPECT_EQ(2u, std::count(shown.begin(), shown.end(), std::string()));
}

TEST_F(CommThreadTest, AServerThatAnswersBadlyIsAskedTwiceThenCode2IsReported) {
    std::atomic<int> posts{0};
    ScriptedHttpServer server([&](const ServedRequest& request, int) -> ScriptedReply {
        if (request.requestLine().rfind("POST", 0) == 0) {
            ++posts;
            return {httpReply("500 Internal Server Error", "", "no"), false, 0};
        }
        return {httpReply("200 OK", "", ""), false, 0};
    });
    host.primary = QString::fromStdString(server.url("/db/getServer.aspx"));
    host.mirror = host.primary;
    host.working = {RecordingCommHost::configuration(0, "", 0)};
    startWorker();

    worker->requestProfilesLoad();
    EXPECT_EQ(2, deliverNext());
    EXPECT_EQ(2, posts.load());
    ASSERT_EQ(1u, handler.calls.size());
    EXPECT_EQ("profiles-failed", handler.calls[0].what);
    EXPECT_EQ(2, handler.calls[0].value);

    // The connection test asks the same way: twice per configuration, then code 2.
    host.setWorking({});
    worker->requestProfilesLoad();
    EXPECT_EQ(2, deliverNext());
    EXPECT_EQ(4, posts.load());
}

// A worker whose network outcomes the test scripts: each attempt is recorded and then
// fails with what fail() says (nothing: the request is answered).
class ScriptedWorker : public CommThread {
public:
    using CommThread::CommThread;
    using CommThread::executeRequest;

    struct Attempt {
        std::string host;
        int retry;
        int type;
    };
    std::function<void(const Request&, const ProxyInfo&, int)> fail;

    std::vector<Attempt> attempts() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_attempts;
    }

protected:
    void performRequest(Request& request, const ProxyInfo& configuration, int retryCount) override {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_attempts.push_back({configuration.host.c_str(), retryCount, request.type});
        }
        if (fail)
            fail(request, configuration, retryCount);
        request.response.setCount(0);
        request.response.append("<xml><err_code>-1</err_code></xml>", 34);
    }

private:
    std::mutex m_mutex;
    std::vector<Attempt> m_attempts;
};

TEST_F(CommThreadTest, AnUnreachableServerWalksTheListRewindsOnceGivesCode1AndSuspends) {
    ScriptedWorker scripted(host);
    scripted.fail = [](const CommThread::Request&, const ProxyInfo&, int) { throw UnknownHostException(0); };
    host.working = {RecordingCommHost::configuration(1, "a.example", 8080),
                    RecordingCommHost::configuration(1, "b.example", 8080)};
    scripted.executeRequest(std::make_unique<CommThread::Request>(10, XmlNode(), 0));

    std::vector<ScriptedWorker::Attempt> attempts = scripted.attempts();
    std::vector<std::pair<std::string, int>> seen;
    for (const auto& attempt : attempts)
        seen.emplace_back(attempt.host, attempt.retry);
    std::vector<std::pair<std::string, int>> expected = {
        {"a.example", 0}, {"b.example", 0}, {"b.example", 1}, {"a.example", 1}, {"b.example", 1}};
    EXPECT_EQ(expected, seen);
    RecordingCommHost::Done done = host.waitDone(1000);
    EXPECT_EQ(1, done.result);
    EXPECT_TRUE(scripted.isSuspended());
}

TEST_F(CommThreadTest, XmlCommandsGoToTheMirrorOnTheSecondRound) {
    TestServiceThread service(TestServiceOptions{});
    host.primary = "http://unreachable.invalid/db/getServer.aspx";
    host.mirror = QString::fromStdString(serviceUrl(service.webPort()));
    host.working = {RecordingCommHost::configuration(0, "", 0)};
    host.accountValue.userName = "alice";
    startWorker();
    worker->requestProfilesLoad();
    EXPECT_EQ(0, deliverNext());
    ASSERT_EQ(1u, handler.calls.size());
    EXPECT_EQ("profiles", handler.calls[0].what);
}

TEST_F(CommThreadTest, AfterCode1TheQueueWaitsForTheAnswerAcceptRunsTheRequestOnceCancelDiscards) {
    auto scripted = std::make_unique<ScriptedWorker>(host);
    ScriptedWorker* raw = scripted.get();
    std::atomic<bool> unreachable{true};
    raw->fail = [&](const CommThread::Request& request, const ProxyInfo&, int) {
        if (unreachable && request.type == CommThread::ProfilesLoad)
            throw NoRouteToHostException(0);
    };
    host.working = {RecordingCommHost::configuration(0, "", 0)};
    worker = std::move(scripted);
    worker->start();

    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept ? "accept" : "cancel");
        unreachable = true;
        handler = RecordingResultHandler();
        size_t before = raw->attempts().size();
        worker->requestProfilesLoad();
        RecordingCommHost::Done failed = host.waitDone();
        ASSERT_EQ(1, failed.result);
        EXPECT_TRUE(worker->isSuspended());

        // Queued behind the failure: waits.
        worker->requestDownload("http://127.0.0.1:1/logo.png", 7);
        std::this_thread::sleep_for(std::chrono::milliseconds(400)); // time to run, if it did
        EXPECT_EQ(1, worker->queuedRequests());
        EXPECT_EQ(0, host.finishedCount());

        worker->onRequestDone(std::move(failed.request), failed.result, handler);
        ASSERT_EQ(1, handler.questions);
        EXPECT_EQ("profiles-failed", handler.calls.at(0).what);
        EXPECT_TRUE(worker->isSuspended()); // until the user answered
        unreachable = false;
        handler.pending(accept);
        EXPECT_FALSE(worker->isSuspended());

        if (accept) {
            RecordingCommHost::Done first = host.waitDone();
            RecordingCommHost::Done second = host.waitDone();
            EXPECT_EQ(CommThread::Download, first.request->type);
            EXPECT_EQ(CommThread::ProfilesLoad, second.request->type);
        }
        // Nothing else runs: the load once more after accept, nothing after cancel.
        std::this_thread::sleep_for(std::chrono::milliseconds(500)); // time to run, if one did
        EXPECT_EQ(0, host.finishedCount());
        int loads = 0;
        std::vector<ScriptedWorker::Attempt> attempts = raw->attempts();
        for (size_t i = before; i < attempts.size(); ++i)
            loads += attempts[i].type == CommThread::ProfilesLoad;
        // Three failing attempts (the list, the list again after the rewind), then the
        // re-run once after accept.
        EXPECT_EQ(accept ? 4 : 3, loads);
    }
    worker->stop(true);
}

TEST_F(CommThreadTest, WhenNobodyCanBeAskedTheQueueGoesOnAtOnce) {
    makeWorker();
    handler.canAsk = false;
    worker->onRequestDone(std::make_unique<CommThread::Request>(20, QString("http://x/"), 1), 1, handler);
    EXPECT_EQ(1, handler.questions);
    EXPECT_FALSE(worker->isSuspended());
    EXPECT_TRUE(handler.calls.empty()); // a failed download is dropped
}

TEST_F(CommThreadTest, SignUpValuesArriveIntactAndTheAddressIsNeverLogged) {
    ScriptedHttpServer gateway([](const ServedRequest&, int) -> ScriptedReply {
        return {httpReply("200 OK", "Content-Type: text/xml\r\n", "<xml><status>1</status></xml>"), false, 0};
    });
    host.working = {RecordingCommHost::configuration(0, "", 0)};
    CollectingLog log;
    makeWorker();
    worker->setLog(&log);
    worker->setGatewayAddress(QString::fromStdString(gateway.url("/gateway/")));
    worker->start();

    RegistrationData form;
    form.firstName = QString::fromUtf8("Zoé Anne");
    form.lastName = "O'Neil & Sons";
    form.email = "a+b=c@example.org";
    form.password = "p#ss&w=rd %41 é";
    form.language = "en";
    worker->requestAccountRegistration(form);
    ASSERT_EQ(0, deliverNext());
    ASSERT_EQ(1u, handler.calls.size());
    EXPECT_EQ("registration", handler.calls[0].what);

    std::vector<ServedRequest> requests = gateway.requests();
    ASSERT_EQ(1u, requests.size());
    std::string line = requests[0].requestLine();
    std::string target = line.substr(4, line.rfind(' ') - 4);
    ASSERT_EQ(0u, target.find("/gateway/?ct=register&"));
    std::map<std::string, std::string> values;
    std::string query = target.substr(target.find('?') + 1);
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        std::string pair = query.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t equals = pair.find('=');
        ASSERT_NE(std::string::npos, equals) << pair;
        values[pair.substr(0, equals)] = percentDecode(String(pair.substr(equals + 1).c_str()), false).c_str();
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    EXPECT_EQ(form.firstName.toStdString(), values["firstname"]);
    EXPECT_EQ(form.lastName.toStdString(), values["lastname"]);
    EXPECT_EQ(form.email.toStdString(), values["email"]);
    EXPECT_EQ(form.password.toStdString(), values["password"]);
    EXPECT_EQ("en", values["language"]);
    EXPECT_EQ("true", values["client"]);
    EXPECT_EQ(7u, values.size());

    std::string logged = log.text();
    EXPECT_EQ(std::string::npos, logged.find("gateway"));
    EXPECT_EQ(std::string::npos, logged.find("p%23ss"));
    EXPECT_EQ(std::string::npos, logged.find("p#ss"));
}

TEST_F(CommThreadTest, AProxyAsksForCredentialsGivenOnesAreUsedACancelDeliversNothing) {
    std::atomic<bool> requireAuth{true};
    ScriptedHttpServer proxy([&](const ServedRequest& request, int) -> ScriptedReply {
        if (requireAuth && request.header("Proxy-Authorization") != "Basic dXNlcjpwdw==")
            return {httpReply("407 Proxy Authentication Required", "Proxy-Authenticate: Basic realm=\"t\"\r\n", ""),
                    false, 0};
        if (request.requestLine().rfind("GET", 0) == 0)
            return {httpReply("200 OK", "", ""), false, 0};
        return {httpReply("200 OK", "", "<xml><err_code>-1</err_code><profiles_list/></xml>"), false, 0};
    });
    host.primary = "http://db.example/db/getServer.aspx";
    host.working = {RecordingCommHost::configuration(4, "127.0.0.1", proxy.port())};
    host.credentialAnswer = [](const RecordingCommHost::CredentialQuestion&, std::string& user, std::string& password,
                               std::string&) {
        user = "user";
        password = "pw";
    };
    startWorker();

    worker->requestProfilesLoad();
    ASSERT_EQ(0, deliverNext());
    ASSERT_EQ(1u, host.questions.size());
    EXPECT_EQ("127.0.0.1", host.questions[0].host);
    EXPECT_EQ(proxy.port(), host.questions[0].port);
    EXPECT_EQ(4, host.questions[0].type);
    EXPECT_FALSE(host.questions[0].withDomain);
    EXPECT_EQ("user", std::string(host.savedConfigurations().back().user.c_str()));

    // A configuration without credentials, and the user cancels: no result at all.
    host.setWorking({RecordingCommHost::configuration(4, "127.0.0.1", proxy.port())});
    host.credentialAnswer = nullptr;
    worker->requestProfilesLoad();
    ASSERT_TRUE(host.waitQuestions(2));
    requireAuth = false;
    worker->requestDownload(QString::fromStdString(proxy.url("/logo.png")), 5);
    RecordingCommHost::Done next = host.waitDone();
    ASSERT_TRUE(next.request);
    EXPECT_EQ(CommThread::Download, next.request->type);
    EXPECT_EQ(0, host.finishedCount());
}

TEST_F(CommThreadTest, StopCutsAHangingRequestShortAndDeliversNothing) {
    TestServiceOptions options;
    options.webSilent = true;
    TestServiceThread service(options);
    host.primary = QString::fromStdString(serviceUrl(service.webPort()));
    host.working = {RecordingCommHost::configuration(0, "", 0)};
    makeWorker();
    worker->setTimeoutSeconds(120);
    worker->start();
    worker->requestProfilesLoad();
    ASSERT_TRUE(host.waitBusy("Processing..."));
    // The request has reached the service, which leaves it unanswered.
    ASSERT_TRUE(pollUntil([&] { return service.command("status").indexOf(" silenced=1\n") >= 0; },
                          std::chrono::milliseconds(10)));

    auto begin = std::chrono::steady_clock::now();
    worker->stop(true);
    auto took = std::chrono::steady_clock::now() - begin;
    EXPECT_LT(took, std::chrono::seconds(60)); // far below the request's own time-out
    EXPECT_EQ(0, host.finishedCount());
}

TEST_F(CommThreadTest, FinishedRequestsReachTheirHandlersByType) {
    makeWorker();
    auto answered = [](int type, const char* response, int64_t tag = 0) {
        auto request = std::make_unique<CommThread::Request>(type, QString("http://x/"), tag);
        request->response.append(response, static_cast<int>(std::strlen(response)));
        return request;
    };
    XmlNode command;
    command.addChild("cmd", "PROFILES");
    command.addChild("id", "42");
    auto profile = std::make_unique<CommThread::Request>(11, command, 0);
    profile->response.append("<xml><err_code>-1</err_code></xml>", 34);

    worker->onRequestDone(answered(0, "<xml><n>1</n></xml>", 3), 0, handler);
    worker->onRequestDone(answered(1, "not xml <", 0), 2, handler);
    worker->onRequestDone(std::move(profile), 0, handler);
    worker->onRequestDone(answered(12, "", 0), 3, handler);
    worker->onRequestDone(answered(20, "PNG\0data", 9), 0, handler);
    worker->onRequestDone(answered(20, "", 9), 2, handler);
    worker->onRequestDone(answered(30, "<xml/>", 0), -1, handler);
    worker->onRequestDone(answered(40, "<xml><version>5</version></xml>", 0), 0, handler);
    worker->onRequestDone(answered(40, "", 0), 4, handler);
    worker->onRequestDone(answered(77, "", 0), 0, handler);

    std::vector<std::pair<std::string, int>> seen;
    for (const auto& call : handler.calls)
        seen.emplace_back(call.what, call.value);
    std::vector<std::pair<std::string, int>> expected = {{"reservations", 3}, {"reservations-failed", 2},
                                                         {"profiles", 42},    {"profiles-failed", 3},
                                                         {"download", 9},     {"registration-failed", -1},
                                                         {"version", 0},      {"version-failed", 4}};
    EXPECT_EQ(expected, seen);
    EXPECT_EQ(0, handler.questions);
}

} // namespace
} // namespace velmio::test
