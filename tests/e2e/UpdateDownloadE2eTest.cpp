// The update download against the test service's file folder: what lands where, which
// answers count as a download, and that nothing is left behind or run.

#include "TestServiceProcess.h"

#include "app/core/update/DownloadUpdatesThread.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <mutex>
#include <thread>

namespace velmio::test {
namespace {

class Recorder {
public:
    explicit Recorder(DownloadUpdatesThread& thread) {
        QObject::connect(
            &thread, &DownloadUpdatesThread::downloadCompleted, &thread,
            [this](const QString& path) { set(&m_completed, path); }, Qt::DirectConnection);
        QObject::connect(
            &thread, &DownloadUpdatesThread::downloadFailed, &thread,
            [this] { set(&m_failed, QStringLiteral("failed")); }, Qt::DirectConnection);
        QObject::connect(
            &thread, &DownloadUpdatesThread::updateProgressRange, &thread,
            [this](int total) {
                std::lock_guard<std::mutex> guard(m_lock);
                m_range = total;
            },
            Qt::DirectConnection);
        QObject::connect(
            &thread, &DownloadUpdatesThread::updateProgress, &thread,
            [this](int received) {
                std::lock_guard<std::mutex> guard(m_lock);
                m_progress = received;
                ++m_progressCalls;
            },
            Qt::DirectConnection);
    }
    QString completed() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_completed;
    }
    bool failed() {
        std::lock_guard<std::mutex> guard(m_lock);
        return !m_failed.isEmpty();
    }
    int range() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_range;
    }
    int progress() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_progress;
    }
    int endSignals() {
        std::lock_guard<std::mutex> guard(m_lock);
        return (m_completed.isEmpty() ? 0 : 1) + (m_failed.isEmpty() ? 0 : 1);
    }

private:
    void set(QString* field, const QString& value) {
        std::lock_guard<std::mutex> guard(m_lock);
        *field = value;
    }
    std::mutex m_lock;
    QString m_completed;
    QString m_failed;
    int m_range = -1;
    int m_progress = 0;
    int m_progressCalls = 0;
};

bool waitFor(const std::function<bool()>& done, int ms = 20000) {
    return waitUntil(done, std::chrono::milliseconds(ms), EventLoop::Still);
}

void writeServedFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

class UpdateDownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(served.isValid() && downloads.isValid());
        installer = QByteArray(60000, '\0');
        for (int i = 0; i < installer.size(); ++i)
            installer[i] = static_cast<char>(i * 7 + 3);
        writeServedFile(served.filePath("setup.bin"), installer);
        marker = downloads.path() + "/../" + QFileInfo(downloads.path()).fileName() + "-marker";
        writeServedFile(served.filePath("setup.sh"), ("#!/bin/sh\ntouch '" + marker + "'\n").toUtf8());
        QFile::setPermissions(served.filePath("setup.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        service = std::make_unique<TestServiceProcess>(
            std::vector<std::string>{"--files", served.path().toStdString()});
        ASSERT_TRUE(service->isUp());
    }
    void TearDown() override { QFile::remove(marker); }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(service->webPort()) + path;
    }
    UpdateInfo info(const std::string& path, const char* localFile) const {
        UpdateInfo update;
        update.url = url(path).c_str();
        update.localFile = localFile;
        update.version = "4.3.10";
        return update;
    }
    // Runs one download to its end; the thread is left for the test to look at.
    std::unique_ptr<DownloadUpdatesThread> run(const UpdateInfo& update, int maxBytes = 0) {
        auto thread = std::make_unique<DownloadUpdatesThread>();
        thread->setUpdateInfo(update);
        thread->setTemporaryRoot(downloads.path());
        if (maxBytes > 0)
            thread->setMaxBytes(maxBytes);
        recorder = std::make_unique<Recorder>(*thread);
        thread->start();
        EXPECT_TRUE(waitFor([&] { return thread->state() == Thread::StateFinished; }));
        return thread;
    }
    QStringList leftBehind() const {
        QStringList all;
        QDir root(downloads.path());
        for (const QString& entry : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            all << entry;
            QDir sub(root.filePath(entry));
            for (const QString& inner : sub.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                all << entry + "/" + inner;
        }
        return all;
    }

    QTemporaryDir served;
    QTemporaryDir downloads;
    QByteArray installer;
    QString marker;
    std::unique_ptr<TestServiceProcess> service;
    std::unique_ptr<Recorder> recorder;
};

TEST_F(UpdateDownloadTest, StoresTheWholeFileUnderItsBaseNameInAPrivateFolder) {
    struct Case {
        const char* localFile;
        const char* stored;
    } cases[] = {{"../x", "x"}, {"/etc/x", "x"}, {"a/b", "b"}, {"setup.bin", "setup.bin"}};
    for (const Case& c : cases) {
        auto thread = run(info("/setup.bin", c.localFile));
        QString path = recorder->completed();
        ASSERT_FALSE(path.isEmpty()) << c.localFile;
        EXPECT_FALSE(recorder->failed());
        QFileInfo stored(path);
        EXPECT_EQ(stored.fileName(), QString::fromUtf8(c.stored)) << c.localFile;
        // Inside a folder of its own under the temporary root, which only the user may enter.
        QFileInfo folder(stored.absolutePath());
        EXPECT_EQ(folder.absolutePath(), QFileInfo(downloads.path()).absoluteFilePath()) << c.localFile;
        EXPECT_EQ(folder.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeOther), 0);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), installer);
        EXPECT_FALSE(QFile::exists(path + ".tmp"));
        EXPECT_EQ(recorder->range(), installer.size());
        EXPECT_EQ(recorder->progress(), installer.size());
        EXPECT_EQ(recorder->endSignals(), 1);
    }
}

TEST_F(UpdateDownloadTest, ReadsABodyWithoutLengthToTheEndOfTheConnection) {
    auto thread = run(info("/setup.bin?mode=no-length", "setup.bin"));
    QString path = recorder->completed();
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(recorder->range(), 0); // unknown
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), installer);
}

TEST_F(UpdateDownloadTest, FailedDownloadsLeaveNothingBehind) {
    struct Case {
        const char* what;
        std::string path;
        const char* localFile;
        int maxBytes;
    } cases[] = {
        {"404", "/missing.bin", "setup.bin", 0},
        {"short body", "/setup.bin?mode=short", "setup.bin", 0},
        {"one past the cap with a length", "/setup.bin", "setup.bin", 60000 - 1},
        {"one past the cap without a length", "/setup.bin?mode=no-length", "setup.bin", 60000 - 1},
        {"refused name", "/setup.bin", "..", 0},
        {"not http", "/setup.bin", "setup.bin", 0},
    };
    for (Case& c : cases) {
        UpdateInfo update = info(c.path, c.localFile);
        if (std::string(c.what) == "not http")
            update.url = "file:///etc/passwd";
        auto thread = run(update, c.maxBytes);
        EXPECT_TRUE(recorder->failed()) << c.what;
        EXPECT_TRUE(recorder->completed().isEmpty()) << c.what;
        EXPECT_EQ(leftBehind(), QStringList()) << c.what;
    }
}

TEST_F(UpdateDownloadTest, AStopMidwayEndsAtOnceWithoutSignalOrFile) {
    auto thread = std::make_unique<DownloadUpdatesThread>();
    thread->setUpdateInfo(info("/setup.bin?mode=stall", "setup.bin"));
    thread->setTemporaryRoot(downloads.path());
    thread->setIdleTimeoutMs(10 * 60 * 1000); // only the stop can end the stalled read
    recorder = std::make_unique<Recorder>(*thread);
    thread->start();
    ASSERT_TRUE(waitFor([&] { return recorder->progress() >= installer.size() / 2; }));
    EXPECT_EQ(leftBehind().size(), 2); // the folder and its ".tmp" while it runs
    thread->stop(false);
    EXPECT_TRUE(waitFor([&] { return thread->state() == Thread::StateFinished; }));
    EXPECT_EQ(recorder->endSignals(), 0);
    EXPECT_EQ(leftBehind(), QStringList());
}

TEST_F(UpdateDownloadTest, ADownloadedProgramIsNeverRun) {
    auto thread = run(info("/setup.sh", "setup.sh"));
    QString path = recorder->completed();
    ASSERT_FALSE(path.isEmpty());
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // time to run, were it started
    EXPECT_FALSE(QFile::exists(marker));
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther), 0);
}

} // namespace
} // namespace velmio::test
