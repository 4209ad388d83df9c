// The update dialog: the percentage (also for sizes where value x 100 leaves 32 bits),
// a download from a local HTTP server that ends with the saved file's place and runs
// nothing, a failure, and Cancel on a stalled download, for optional and mandatory updates.

#include "SettingsDialogsTestSupport.h"

#include "app/core/update/DownloadUpdatesThread.h"
#include "app/dialogs/UpdateDialog.h"
#include "tests/support/ScriptedHttpServer.h"
#include "tests/support/WaitUntil.h"

#include "tests/support/GalleryFolder.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>

using namespace velmio;
using namespace velmio::test;

namespace {

UpdateInfo info(const std::string& url, bool mandatory) {
    UpdateInfo i;
    i.mandatory = mandatory;
    i.url = String(url.c_str());
    i.localFile = String("velmio-setup.run");
    i.version = String("9.9");
    return i;
}

// The dialog deletes itself later; deferred deletions run here too.
bool gone(const QPointer<UpdateDialog>& dialog) {
    return waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog.isNull();
    });
}

class UpdateDialogTest : public ::testing::Test {
protected:
    UpdateDialog* start(const UpdateInfo& i) {
        const QString root = tempRoot.path();
        return new UpdateDialog(services, i, nullptr, [root](DownloadUpdatesThread& thread) {
            thread.setTemporaryRoot(root);
            thread.setIdleTimeoutMs(60000);
        });
    }

    PrivateHome home;
    FakeDialogServices services{home.path()};
    QTemporaryDir tempRoot;
};

TEST(UpdateDialogPercentTest, PercentOfTheTotal) {
    struct {
        int64_t value, total;
        const char* text;
    } cases[] = {{30000000, 40000000, "75%"},      {0, 100, "0%"}, {100, 100, "100%"},
                 {2147483647, 2147483647, "100%"}, {1, 3, "33%"},  {5, 0, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(UpdateDialog::percentText(c.value, c.total), QString::fromLatin1(c.text)) << c.value;
}

TEST_F(UpdateDialogTest, ProgressLabelFollowsTheBarAndStaysAtPercentWithoutALength) {
    ScriptedHttpServer server([](const ServedRequest&, int) { return ScriptedReply{std::string(), false, 0}; });
    QPointer<UpdateDialog> dialog = start(info(server.url("/setup.run"), false));
    EXPECT_EQ(dialog->lblUpdateProgress->text(), QStringLiteral("%"));
    dialog->onUpdateProgressRange(0);
    dialog->onUpdateProgress(12345);
    EXPECT_EQ(dialog->lblUpdateProgress->text(), QStringLiteral("%"));
    dialog->onUpdateProgressRange(40000000);
    dialog->onUpdateProgress(30000000);
    EXPECT_EQ(dialog->lblUpdateProgress->text(), QStringLiteral("75%"));
    dialog->onBtnCancelClicked();
    EXPECT_TRUE(gone(dialog));
    EXPECT_EQ(services.exits, 0);
}

TEST_F(UpdateDialogTest, CompletedDownloadTellsWhereItIsAndRunsNothing) {
    const std::string body(20000, 'x');
    ScriptedHttpServer server([&](const ServedRequest&, int) {
        return ScriptedReply{"HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body,
                             true, 0};
    });
    for (bool mandatory : {false, true}) {
        services.exits = 0;
        QPointer<UpdateDialog> dialog = start(info(server.url("/setup.run"), mandatory));
        ASSERT_TRUE(waitUntil([&] { return !services.prompt.messages.empty(); }));
        const QString text = services.prompt.messages.front().text;
        const int at = text.indexOf(QLatin1Char('/'));
        ASSERT_GE(at, 0) << text.toStdString();
        const QString path = text.mid(at, text.indexOf(QLatin1Char('\n'), at) - at);
        EXPECT_TRUE(path.endsWith(QStringLiteral("/velmio-setup.run"))) << path.toStdString();
        EXPECT_EQ(QFileInfo(path).size(), static_cast<qint64>(body.size()));
        EXPECT_FALSE(QFileInfo(path).isExecutable()); // stored, never made runnable or run
        EXPECT_EQ(services.exits, 0);
        services.prompt.acknowledge();
        EXPECT_TRUE(gone(dialog));
        EXPECT_EQ(services.exits, mandatory ? 1 : 0) << mandatory;
        QDir(QFileInfo(path).absolutePath()).removeRecursively();
    }
}

TEST_F(UpdateDialogTest, FailureShowsUpdateFailedAndEnablesTheCheckAgain) {
    ScriptedHttpServer server([](const ServedRequest&, int) {
        return ScriptedReply{"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", true, 0};
    });
    QPointer<UpdateDialog> dialog = start(info(server.url("/missing.run"), true));
    ASSERT_TRUE(waitUntil([&] { return !services.prompt.messages.empty(); }));
    EXPECT_EQ(services.prompt.messages.front().text, QStringLiteral("Update failed!"));
    EXPECT_TRUE(services.prompt.messages.front().warning);
    EXPECT_EQ(services.updateChecksEnded, 1);
    services.prompt.acknowledge();
    EXPECT_TRUE(gone(dialog));
    EXPECT_EQ(services.exits, 1); // mandatory
}

TEST_F(UpdateDialogTest, CancelOfAStalledDownloadReturnsWithinTheBound) {
    // Headers, then one byte a second: the download stalls in a network read.
    ScriptedHttpServer server([](const ServedRequest&, int) {
        return ScriptedReply{"HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + std::string(1000, 'y'), false, 1000};
    });
    for (bool mandatory : {false, true}) {
        services.exits = 0;
        QPointer<UpdateDialog> dialog = start(info(server.url("/slow.run"), mandatory));
        ASSERT_TRUE(waitUntil([&] { return server.connections() >= (mandatory ? 2 : 1); }));
        // The moment under test: the download is in its blocked read by then (a cancel that
        // came before it would be the easier case, which must pass too).
        settle(std::chrono::milliseconds(200));
        QDeadlineTimer bound(UpdateDialog::CancelWaitMs + 5000);
        dialog->btnCancel->click();
        EXPECT_FALSE(bound.hasExpired());
        EXPECT_TRUE(gone(dialog));
        EXPECT_EQ(services.exits, mandatory ? 1 : 0);
        EXPECT_TRUE(services.prompt.messages.empty()); // a cancel is no failure
    }
}

// The local test service serving a folder: the dialog downloads from it as from the update
// server, keeps the file where it says, and the program file served next to it is never run.
class UpdateDialogServiceTest : public UpdateDialogTest {
protected:
    void SetUp() override {
        const QString program = QString::fromStdString(
            (velmio::test::buildFolder() / "testservice" / "velmio-testservice").string());
        if (!QFileInfo(program).isExecutable())
            GTEST_SKIP() << "velmio-testservice is not built";
        ASSERT_TRUE(served.isValid());
        QFile installer(served.filePath(QStringLiteral("velmio-setup.run")));
        ASSERT_TRUE(installer.open(QIODevice::WriteOnly));
        installer.write("#!/bin/sh\ntouch '" + served.filePath(QStringLiteral("ran")).toUtf8() + "'\n");
        installer.write(QByteArray(70000, 'z'));
        installer.close();
        installer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        service.start(program, {QStringLiteral("--files"), served.path(), QStringLiteral("--no-stdin")});
        ASSERT_TRUE(service.waitForStarted(10000));
        ASSERT_TRUE(waitUntil([&] { return service.canReadLine(); }));
        const QByteArray first = service.readLine().trimmed(); // "web=PORT relay=PORT"
        ASSERT_TRUE(first.startsWith("web=")) << first.constData();
        port = first.mid(4, first.indexOf(' ') - 4).toInt();
        ASSERT_GT(port, 0);
    }
    void TearDown() override {
        if (service.state() != QProcess::NotRunning) {
            service.terminate();
            service.waitForFinished(10000);
        }
    }
    std::string url(const char* path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    QTemporaryDir served;
    QProcess service;
    int port = 0;
};

TEST_F(UpdateDialogServiceTest, DownloadFromTheServiceIsStoredAndNothingRuns) {
    QPointer<UpdateDialog> dialog = start(info(url("/velmio-setup.run"), false));
    ASSERT_TRUE(waitUntil([&] { return !services.prompt.messages.empty(); }));
    const QString text = services.prompt.messages.front().text;
    EXPECT_FALSE(services.prompt.messages.front().warning) << text.toStdString();
    const int at = text.indexOf(QLatin1Char('/'));
    ASSERT_GE(at, 0) << text.toStdString();
    const QString path = text.mid(at, text.indexOf(QLatin1Char('\n'), at) - at);
    EXPECT_EQ(fileBytes(path), fileBytes(served.filePath(QStringLiteral("velmio-setup.run"))));
    EXPECT_FALSE(QFileInfo(path).isExecutable());
    EXPECT_EQ(dialog->lblUpdateProgress->text(), QStringLiteral("100%"));
    services.prompt.acknowledge();
    EXPECT_TRUE(gone(dialog));
    EXPECT_FALSE(QFile::exists(served.filePath(QStringLiteral("ran"))));
    EXPECT_EQ(services.exits, 0);
    QDir(QFileInfo(path).absolutePath()).removeRecursively();

    // A name the service does not have: the failure, and a mandatory update ends the program.
    dialog = start(info(url("/missing.run"), true));
    ASSERT_TRUE(waitUntil([&] { return !services.prompt.messages.empty(); }));
    EXPECT_EQ(services.prompt.messages.front().text, QStringLiteral("Update failed!"));
    services.prompt.acknowledge();
    EXPECT_TRUE(gone(dialog));
    EXPECT_EQ(services.exits, 1);
}

} // namespace
