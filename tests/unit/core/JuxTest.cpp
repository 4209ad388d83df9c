// The controller on fake platform objects: initialisation, the event table, the credential
// question through the prompts while other records keep arriving, quitting (once, in order,
// also while a credential question waits), and the start-up join of the file name.

#include "ControllerTestOptions.h"

#include "tests/support/CoreDoubles.h"
#include "tests/support/CoreTestSupport.h"
#include "tests/support/QtTestSupport.h"

#include "app/core/controller/Jux.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/messages/ControllerEventTable.h"
#include "app/core/session/FileNameJoin.h"
#include "app/core/session/ParticipantList.h"
#include "foundation/crypto/StoredString.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <cstring>
#include <thread>

namespace velmio::test {
namespace {

class JuxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Jux::Options options;
        options.configuration.dataDirectory = home / "data";
        options.configuration.autostartFile = home / "autostart/velmio.desktop";
        options.runtimeFolder = home / "run";
        options.programFolder = home / "program";
        options.webTimeoutSeconds = 5;
        options.platform = [](Log*) { return std::make_unique<FakeDesktopPlatform>(); };
        options.quit = [this](int code) {
            quitCode = code;
            if (loop)
                loop->exit(code);
        };
        controller = std::make_unique<TestController>(std::move(options));
        jux = &controller->jux;
        jux->setPrompts(&prompts);
        jux->setUi(&ui);
    }
    void TearDown() override { controller.reset(); }

    // Runs the event loop until the program quits (or ms pass); the loop's result, -1 on
    // time-out.
    int runUntilQuit(int ms = 20000) {
        QEventLoop local;
        loop = &local;
        QTimer::singleShot(ms, &local, [&local] { local.exit(-1); });
        int code = local.exec();
        loop = nullptr;
        return code;
    }

    TempHome home;
    ScriptedPrompts prompts;
    RecordingUi ui;
    std::unique_ptr<TestController> controller;
    Jux* jux = nullptr;
    QEventLoop* loop = nullptr;
    int quitCode = -1;
};

TEST_F(JuxTest, InitStartsTheSevenThreadsAndExitStopsThemInOrderOnce) {
    jux->init();
    EXPECT_TRUE(jux->enginesReady());
    EXPECT_EQ(Thread::StateRunning, jux->sessionDriver().state());
    EXPECT_TRUE(jux->terminateWatch().isRunning());
    EXPECT_FALSE(jux->terminateWatch().socketPath().isEmpty());
    EXPECT_EQ(6u, jux->buildStamp().size());
    EXPECT_TRUE(jux->productTitle().startsWith("Velmio 4.3 ["));

    std::vector<std::string> names;
    for (const AppExitThread::Step& step : jux->exitSteps())
        names.push_back(step.name);
    EXPECT_EQ((std::vector<std::string>{"session driver", "presenter control channel", "presenter screen channel",
                                        "viewer control channel", "viewer screen channel", "request worker",
                                        "terminate watch"}),
              names);

    QTimer::singleShot(0, [this] {
        jux->exitApplication();
        jux->exitApplication(); // a second quit starts nothing
    });
    EXPECT_EQ(0, runUntilQuit());
    EXPECT_TRUE(jux->isQuitting());
    EXPECT_TRUE(ui.has("busy Exiting..."));
    EXPECT_TRUE(ui.has("close panels"));
    EXPECT_EQ(Thread::StateFinished, jux->sessionDriver().state());
    EXPECT_EQ(Thread::StateFinished, jux->presenterEngine().controlChannel().state());
    EXPECT_EQ(Thread::StateFinished, jux->presenterEngine().screenChannel().state());
    EXPECT_EQ(Thread::StateFinished, jux->requestWorker().state());
    EXPECT_FALSE(jux->terminateWatch().isRunning());
    EXPECT_TRUE(jux->exitThread().isFinished());
}

TEST_F(JuxTest, TheEventTableGivesEveryTypeItsFamilyAndDropsTheRestWithTheirPayloads) {
    for (int type : {1,   2,   3,   4,   5,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21,  22,  23,
                     24,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,
                     55,  56,  57,  58,  61,  70,  92,  100, 105, 106, 108, 109, 110, 111, 112, 114, 115, 116, 117, 118,
                     119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 140, 141, 142, 143, 144, 145, 146})
        EXPECT_NE(ControllerEventTable::NoFamily, ControllerEventTable::familyOf(type)) << type;
    for (int type : {0, 6, 7, 8, 44, 59, 60, 62, 91, 99, 113, 129, 139, 147, -1, 1000})
        EXPECT_EQ(ControllerEventTable::NoFamily, ControllerEventTable::familyOf(type)) << type;

    for (int type : {60, 999, int(EventType::ChatLine), int(EventType::SessionCreated)}) {
        auto event = std::make_unique<ControllerEvent>(type);
        event->carry(Counted());
        jux->post(std::move(event));
    }
    EXPECT_EQ(4, Counted::alive().load());
    ASSERT_TRUE(waitUntil([] { return Counted::alive().load() == 0; }));
}

TEST_F(JuxTest, RecordsArrivingWhileACredentialQuestionIsOpenKeepTheirOrderAndACancelWakesEmpty) {
    char user[512];
    char password[512];
    std::memset(user, 'x', sizeof user);
    std::thread requester([&] {
        jux->presenterListener().onProxyAuthenticationRequired("proxy.example", 3128, 1, user, 512, password, 512);
    });
    IPrompts::Ticket ticket = 0;
    ASSERT_TRUE(waitUntil([&] { return prompts.oldest(IPrompts::ProxyCredentials, &ticket) != nullptr; }));
    EXPECT_EQ("proxy.example : 3128", prompts.oldest(IPrompts::ProxyCredentials)->text.toStdString());

    // Other records, from another thread, while the question is open.
    std::thread poster([&] {
        for (int id : {5, 6}) {
            auto joined = std::make_unique<ControllerEvent>(EventType::ViewerJoined, 1, id);
            joined->carry(ParticipantInfo(id, "viewer"));
            jux->post(std::move(joined));
        }
        jux->postEvent(EventType::ViewerLeft, 1, 5);
    });
    poster.join();
    ASSERT_TRUE(waitUntil([&] { return ui.has("removed 5"); }));
    std::vector<std::string> seen;
    for (const std::string& line : ui.lines())
        if (line.rfind("added", 0) == 0 || line.rfind("removed", 0) == 0)
            seen.push_back(line);
    EXPECT_EQ((std::vector<std::string>{"added 5", "added 6", "removed 5"}), seen);
    EXPECT_EQ(1, jux->participantList().count());

    prompts.answerCredentials(ticket, false, {"ignored", "ignored", ""});
    requester.join();
    EXPECT_STREQ("", user);
    EXPECT_TRUE(ui.has("close panels"));
}

TEST_F(JuxTest, TwoNetworkThreadsAskingAtOnceGetTheirOwnAnswers) {
    char first[512] = {}, firstPassword[512] = {}, second[512] = {}, secondPassword[512] = {}, domain[512] = {};
    std::thread a([&] {
        jux->presenterListener().onProxyAuthenticationRequired("a.example", 1, 1, first, 512, firstPassword, 512);
    });
    std::thread b([&] {
        jux->presenterListener().onProxyNtlmAuthenticationRequired("b.example", 2, 1, second, 512, secondPassword, 512,
                                                                   domain, 512);
    });
    for (int i = 0; i < 2; ++i) {
        IPrompts::Ticket ticket = 0;
        ASSERT_TRUE(waitUntil([&] { return prompts.oldest(IPrompts::ProxyCredentials, &ticket) != nullptr; }));
        QString host = prompts.oldest(IPrompts::ProxyCredentials)->text.section(' ', 0, 0);
        prompts.answerCredentials(ticket, true, {host + "-user", host + "-pw", "corp"});
    }
    a.join();
    b.join();
    EXPECT_STREQ("a.example-user", first);
    EXPECT_STREQ("a.example-pw", firstPassword);
    EXPECT_STREQ("b.example-user", second);
    EXPECT_STREQ("b.example-pw", secondPassword);
    EXPECT_STREQ("corp", domain);
}

TEST_F(JuxTest, QuittingWhileACredentialQuestionWaitsWakesTheAskerAndEndsWithZero) {
    jux->init();
    char user[512];
    char password[512];
    std::memset(user, 'x', sizeof user);
    std::atomic<bool> woke{false};
    std::thread requester([&] {
        jux->presenterListener().onProxyAuthenticationRequired("proxy.example", 3128, 1, user, 512, password, 512);
        woke = true;
    });
    ASSERT_TRUE(waitUntil([&] { return prompts.oldest(IPrompts::ProxyCredentials) != nullptr; }));
    QTimer::singleShot(0, [this] { jux->exitApplication(); });
    EXPECT_EQ(0, runUntilQuit());
    if (!waitUntil([&] { return woke.load(); })) {
        ADD_FAILURE() << "the asker still waits after the exit";
        controller.reset(); // the destructor wakes it
    }
    requester.join();
    EXPECT_TRUE(woke.load());
    EXPECT_STREQ("", user);
    EXPECT_GE(prompts.withdrawals, 1);
    EXPECT_TRUE(prompts.open.empty());
}

TEST_F(JuxTest, ATerminateRequestQuitsTheProgram) {
    jux->init();
    QTimer::singleShot(0, [this] { jux->postEvent(EventType::TerminateRequest); });
    EXPECT_EQ(0, runUntilQuit());
    EXPECT_TRUE(jux->isQuitting());
}

TEST_F(JuxTest, ACancelledSessionPasswordQuitsByTheExitPath) {
    jux->init();
    QTimer::singleShot(0, [this] { jux->postEvent(EventType::PasswordRequired); });
    // The user closes the question as soon as it is there.
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [this] {
        IPrompts::Ticket ticket = 0;
        if (prompts.oldest(IPrompts::SessionPassword, &ticket))
            prompts.answerCredentials(ticket, false, IPrompts::Credentials());
    });
    answerer.start(10);
    EXPECT_EQ(0, runUntilQuit());
    EXPECT_TRUE(jux->isQuitting());
    EXPECT_TRUE(ui.has("busy Exiting..."));
    EXPECT_TRUE(jux->exitThread().isFinished());
}

TEST_F(JuxTest, TheFirstProvisioningFileWithAUserAndAPasswordGivesTheAccountUnlessOneIsStored) {
    QDir().mkpath(home / "program");
    auto write = [&](const QString& name, const QString& user, const QString& password) {
        QString text = "<config><UserName>" + user + "</UserName>";
        if (!password.isNull())
            text += "<password>" + encryptStoredString(password) + "</password>";
        ASSERT_TRUE(writeBytes(home / ("program/" + name), (text + "</config>").toUtf8()));
    };
    write("a.cfg", "first@example.org", QString()); // no password: skipped
    write("b.cfg", "second@example.org", "s3cret");
    write("c.txt", "other@example.org", "other");                                // not a provisioning file
    ASSERT_TRUE(writeBytes(home / "program/d.cfg", "<config><username>broken")); // does not parse whole
    jux->applyProvisioningFiles();
    EXPECT_EQ("second@example.org", controller->config.accountUserName().toStdString());
    EXPECT_EQ("s3cret", controller->config.accountPassword().toStdString());

    // A stored account is left alone.
    write("b.cfg", "third@example.org", "x");
    jux->applyProvisioningFiles();
    EXPECT_EQ("second@example.org", controller->config.accountUserName().toStdString());
}

TEST(JuxFileNameTest, FieldsDecodeAsHexOrAsText) {
    EXPECT_EQ("Anna", FileNameJoin::decodeField("-00416E6E61").toStdString());
    EXPECT_EQ(QString::fromUtf16(u"\u0441\u0410\u0411"), FileNameJoin::decodeField("-0441-041011"));
    EXPECT_EQ("123456789", FileNameJoin::decodeField("123456789").toStdString());
    EXPECT_EQ("A", FileNameJoin::decodeField("-0041zz").toStdString()); // stops at what is not hex
    EXPECT_EQ("", FileNameJoin::decodeField("-").toStdString());

    EXPECT_TRUE(FileNameJoin::looksLikeFilePath("/opt/velmio/velmio_123_Ann_pw.bin"));
    EXPECT_TRUE(FileNameJoin::looksLikeFilePath("C:\\Programs\\v_1_2_3.exe"));
    EXPECT_FALSE(FileNameJoin::looksLikeFilePath("/usr/bin/velmio"));
    EXPECT_FALSE(FileNameJoin::looksLikeFilePath("/opt/velmio/"));
    EXPECT_FALSE(FileNameJoin::looksLikeFilePath("/opt/.hidden"));
    EXPECT_FALSE(FileNameJoin::looksLikeFilePath("-asp"));
}

TEST_F(JuxTest, AProgramFileNameCarryingASessionLeavesAJoinPending) {
    jux->joinFromFileName({"-asp", "/opt/velmio/velmio_123456789_-00416E6E61_secret.bin", "/x/y_1_2_3.z"});
    EXPECT_TRUE(jux->fileNameJoinPending());
    EXPECT_EQ("123456789", jux->sessionId().toStdString());
    EXPECT_EQ("Anna", jux->screenName().toStdString());
    EXPECT_EQ("secret", jux->pendingSessionPassword().toStdString());
}

} // namespace
} // namespace velmio::test
