// The update check against the test service's file folder: the request through the real
// web-request worker, the decision, the offer, what is opened, and the quit of a declined
// mandatory update through the whole controller.

#include "TestServiceProcess.h"
#include "UpdatePromptsSupport.h"
#include "ViewerE2eSupport.h"

#include "tests/support/WaitUntil.h"

#include "app/core/controller/Jux.h"
#include "app/core/update/AutoUpdate.h"
#include "foundation/xml/XmlNode.h"
#include "session/worker/CommThread.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <mutex>

namespace velmio::test {
namespace {

// The worker's owner: a direct connection, results handed to the test's GUI thread.
class WorkerHost : public ICommThreadHost {
public:
    WorkerHost() { direct.set(0, "", 0, "", "", ""); }
    Account account() override { return Account(); }
    QString webDbAddress() override { return QString(); }
    QString webDbMirrorAddress() override { return QString(); }
    std::vector<ProxyInfo> workingConnections() override { return {direct}; }
    void saveWorkingConnection(const ProxyInfo&) override {}
    bool proxySettingsChanged() override { return false; }
    ProxyInfo takeSavedProxySettings() override { return ProxyInfo(); }
    bool isQuitting() override { return false; }
    void requestProxyCredentials(const char*, int, int, char* user, int, char*, int, char*, int) override { *user = 0; }
    void showBusy(const QString&) override {}
    void postRequestDone(std::unique_ptr<CommThreadRequest> request, int result) override {
        std::lock_guard<std::mutex> guard(lock);
        done.emplace_back(std::move(request), result);
    }

    ProxyInfo direct;
    std::mutex lock;
    std::deque<std::pair<std::unique_ptr<CommThreadRequest>, int>> done;
};

// The GUI side of the worker's answers: only the update check is asked here.
class UpdateResults : public ICommResultHandler {
public:
    explicit UpdateResults(AutoUpdate& update) : m_update(update) {}
    void onReservationsReply(int, const XmlNode&, int64_t) override {}
    void onReservationsFailed(int, const XmlNode&, int64_t, int) override {}
    void onProfilesReply(int, const XmlNode&, int) override {}
    void onProfilesRequestFailed(int, const XmlNode&, int) override {}
    void onDownloadFinished(int64_t, const char*, int) override {}
    void onRegistrationReply(const XmlNode&) override {}
    void onRegistrationFailed(int) override {}
    void onVersionInfo(const XmlNode& answer) override { m_update.onVersionInfo(answer); }
    void onUpdateCheckFailed(int result) override { m_update.onCheckFailed(result); }
    bool askConnectionFailure(std::function<void(bool)>) override { return false; }

private:
    AutoUpdate& m_update;
};

class UpdateHost : public AutoUpdate::Host {
public:
    QString runningVersion() override { return running; }
    QString updateAddress() override { return address; }
    void queueRequest(std::unique_ptr<CommThreadRequest> request) override { worker->addRequest(std::move(request)); }
    IPrompts* prompts() override { return &promptsStandIn; }
    QString productName() override { return QStringLiteral("Velmio"); }
    void enableCheckForUpdatesButton() override { ++buttonEnabled; }
    void exitApplication() override { ++exits; }
    bool openWebPage(const QString& page) override {
        opened.push_back(page);
        return true;
    }
    void showUpdateDialog(const UpdateInfo&) override { ++dialogs; }

    CommThread* worker = nullptr;
    QString running = QStringLiteral("4.3.9");
    QString address;
    RecordingPrompts promptsStandIn;
    int buttonEnabled = 0;
    int exits = 0;
    int dialogs = 0;
    std::vector<QString> opened;
};

class UpdateCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(served.isValid());
        ASSERT_TRUE(QDir(served.path()).mkpath(QStringLiteral("autoupdate")));
        service = std::make_unique<TestServiceProcess>(
            std::vector<std::string>{"--files", served.path().toStdString()});
        ASSERT_TRUE(service->isUp());
        host.address = QStringLiteral("http://127.0.0.1:%1").arg(service->webPort());
        worker = std::make_unique<CommThread>(workerHost);
        worker->setTimeoutSeconds(10);
        host.worker = worker.get();
        worker->start();
    }
    void TearDown() override { worker->stop(true); }

    void publish(const QString& version, bool mandatory = false,
                 const QString& web = QStringLiteral("https://example.org/download")) {
        QFile file(served.filePath(QStringLiteral("autoupdate/version.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString xml = QStringLiteral("<xml><mandatory>%1</mandatory><version>1.0</version><viewer_version>%2"
                                     "</viewer_version><viewer_url>http://127.0.0.1/setup.bin</viewer_url>"
                                     "<web>%3</web><viewer_local_file>setup.bin</viewer_local_file></xml>")
                          .arg(mandatory ? QStringLiteral("yes") : QStringLiteral("no"), version, web.toHtmlEscaped());
        file.write(xml.toUtf8());
    }

    // One check, through the worker, to its end on this thread.
    void check(bool manual) {
        update.setManualCheck(manual);
        int before = host.buttonEnabled + static_cast<int>(host.promptsStandIn.messages.size());
        update.checkForUpdates();
        std::unique_ptr<CommThreadRequest> request;
        int result = -2;
        ASSERT_TRUE(waitUntil([&] {
            std::lock_guard<std::mutex> guard(workerHost.lock);
            if (workerHost.done.empty())
                return false;
            request = std::move(workerHost.done.front().first);
            result = workerHost.done.front().second;
            workerHost.done.pop_front();
            return true;
        }));
        worker->onRequestDone(std::move(request), result, results);
        EXPECT_GT(host.buttonEnabled + static_cast<int>(host.promptsStandIn.messages.size()), before);
    }

    QTemporaryDir served;
    std::unique_ptr<TestServiceProcess> service;
    WorkerHost workerHost;
    UpdateHost host;
    AutoUpdate update{host};
    UpdateResults results{update};
    std::unique_ptr<CommThread> worker;
};

const QString kOffer = QStringLiteral("There is a new version available!\nWould you like to upgrade now?");
const QString kNothing = QStringLiteral("There is no new version available!");

TEST_F(UpdateCheckTest, OffersOnlyANewerVersionComparedNumerically) {
    struct Case {
        const char* offered;
        const char* running;
        bool offer;
    } cases[] = {
        {"4.3.10", "4.3.9", true}, {"4.3.9", "4.3.10", false},   {"4.3.9", "4.3.9", false},
        {"", "4.3.9", false},      {"4.3.2", "4.3.1.500", true},
    };
    for (const Case& c : cases) {
        publish(QString::fromLatin1(c.offered));
        host.running = QString::fromLatin1(c.running);
        host.promptsStandIn.messages.clear();
        check(true);
        ASSERT_EQ(host.promptsStandIn.messages.size(), 1u) << c.offered << " vs " << c.running;
        EXPECT_EQ(host.promptsStandIn.messages[0].text, c.offer ? kOffer : kNothing) << c.offered;
        if (c.offer) {
            EXPECT_EQ(host.promptsStandIn.messages[0].buttons, IPrompts::Ok | IPrompts::Cancel);
            host.promptsStandIn.messages[0].done(IPrompts::Cancel);
        }
    }
    EXPECT_EQ(host.exits, 0);
    EXPECT_TRUE(host.opened.empty());
}

TEST_F(UpdateCheckTest, NoNewVersionIsToldOnlyAfterAManualCheck) {
    publish(QStringLiteral("4.3.9"));
    check(false);
    EXPECT_TRUE(host.promptsStandIn.messages.empty());
    EXPECT_EQ(host.buttonEnabled, 1);
    check(true);
    ASSERT_EQ(host.promptsStandIn.messages.size(), 1u);
    EXPECT_EQ(host.promptsStandIn.messages[0].text, kNothing);
    EXPECT_FALSE(update.isManualCheck()); // used up
    // A failed check only gives the button back.
    QFile::remove(served.filePath(QStringLiteral("autoupdate/version.xml")));
    check(true);
    EXPECT_EQ(host.promptsStandIn.messages.size(), 1u);
    EXPECT_EQ(host.buttonEnabled, 3);
}

TEST_F(UpdateCheckTest, AcceptingOpensOnlyHttpPagesAndRunsNothing) {
    struct Case {
        const char* web;
        bool opened;
    } cases[] = {
        {"https://example.org/download", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        publish(QStringLiteral("4.3.10"), false, QString::fromLatin1(c.web));
        host.opened.clear();
        host.promptsStandIn.messages.clear();
        check(false);
        ASSERT_EQ(host.promptsStandIn.messages.size(), 1u) << c.web;
        host.promptsStandIn.messages[0].done(IPrompts::Ok);
        EXPECT_EQ(host.opened.size(), c.opened ? 1u : 0u) << c.web;
        if (c.opened) {
            EXPECT_EQ(host.opened[0], QString::fromLatin1(c.web));
        }
    }
    EXPECT_EQ(host.dialogs, 0); // no installed copy here: no download
    EXPECT_EQ(host.exits, 0);
}

TEST_F(UpdateCheckTest, AMandatoryUpdateQuitsWhenDeclinedOrAfterThePage) {
    publish(QStringLiteral("4.3.10"), true);
    check(false);
    ASSERT_EQ(host.promptsStandIn.messages.size(), 1u);
    EXPECT_EQ(host.promptsStandIn.messages[0].text,
              QStringLiteral("There is a new version available! It contains important new features that require an "
                             "update.\nVelmio will quit if you cancel the update."));
    host.promptsStandIn.messages[0].done(IPrompts::Cancel);
    EXPECT_EQ(host.exits, 1);

    check(false);
    host.promptsStandIn.messages.back().done(IPrompts::Ok);
    EXPECT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.exits, 2);
}

// The whole program: a declined mandatory update ends the event loop with status 0 through
// the ordered exit.
TEST(UpdateCheckProgram, ADeclinedMandatoryUpdateEndsTheProgramWithStatusZero) {
    QTemporaryDir served, home;
    ASSERT_TRUE(served.isValid() && home.isValid());
    ASSERT_TRUE(QDir(served.path()).mkpath(QStringLiteral("autoupdate")));
    {
        QFile file(served.filePath(QStringLiteral("autoupdate/version.xml")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<xml><mandatory>yes</mandatory><viewer_version>999.0</viewer_version>"
                   "<web>https://example.org/download</web></xml>");
    }
    TestServiceProcess service({"--files", served.path().toStdString()});
    ASSERT_TRUE(service.isUp());

    Jux::Options options;
    options.configuration.dataDirectory = home.filePath(QStringLiteral("data"));
    options.configuration.autostartFile = home.filePath(QStringLiteral("autostart.desktop"));
    options.configuration.installation.updateAddress = QStringLiteral("http://127.0.0.1:%1").arg(service.webPort());
    options.runtimeFolder = home.path();
    options.programFolder = home.path();
    options.webTimeoutSeconds = 10;
    std::vector<QUrl> opened;
    options.openUrl = [&](const QUrl& url) {
        opened.push_back(url);
        return true;
    };
    RecordingPrompts prompts;
    prompts.autoAnswerButtons = IPrompts::Ok | IPrompts::Cancel;
    prompts.autoAnswer = IPrompts::Cancel;

    int status = -1;
    {
        ConfigurationManager config(options.configuration);
        Jux jux(config, options);
        jux.setPrompts(&prompts);
        jux.init();
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        guard.start(60000);
        status = QCoreApplication::exec();
    }
    EXPECT_EQ(status, 0);
    bool offered = false;
    for (const RecordingPrompts::Message& m : prompts.messages)
        offered = offered || m.text.contains(QStringLiteral("will quit if you cancel"));
    EXPECT_TRUE(offered);
    EXPECT_TRUE(opened.empty());
}

} // namespace
} // namespace velmio::test
