// File transfer end to end: two clients, each a session driver with its file-transfer side,
// against the local test service (a child process on 127.0.0.1). Files of sizes around the
// chunk size and a few MiB arrive byte-identical with their modification time; a cancel in
// the middle removes only the partial file; a relay connection killed in the middle is
// re-joined and the transfer resumes to an identical file; a hostile accept for a file never
// offered gets nothing; an offered name "../x" lands inside the save folder.

#include "E2eSession.h"
#include "TestServiceProcess.h"

#include "tests/support/RecordingListener.h"
#include "tests/support/SessionTestSupport.h"
#include "tests/support/TempFolder.h"

#include "foundation/base/Clock.h"
#include "session/driver/ConnectionConfigurationList.h"
#include "session/driver/SessionCommunicator.h"
#include "session/transfer/FileTransferDispatcher.h"
#include "session/transfer/FileTransferXml.h"
#include "session/transfer/IFileReceive.h"
#include "session/transfer/IFileSend.h"
#include "session/wire/SessionCodes.h"

#include <gtest/gtest.h>

#include <QDir>

#include <sys/stat.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace velmio;
using namespace velmio::test;

namespace {

// The file-transfer reports of one client, recorded from the driver's and the send thread.
class FileReports : public IFileSend, public IFileReceive {
public:
    void sendFileDeclined(const QString& name) override { add("declined:" + name.toStdString()); }
    void sendTransferStarted(int p) override { add("send started:" + std::to_string(p)); }
    void sendFilesCanceledForUser(int p) override { add("send ended:" + std::to_string(p)); }
    void sendTotalProgressUpdate(int, int, const QString&, int, int, int) override {}
    void sendTransferCompleted(int p) override { add("send completed:" + std::to_string(p)); }
    void fileRequest(int p, Array<FileRequestInfo>* files) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_offers.emplace_back(p, std::unique_ptr<Array<FileRequestInfo>>(files));
        m_events.push_back("offer:" + std::to_string(p));
        m_changed.notify_all();
    }
    void receiveTransferStarted(int p) override { add("receive started:" + std::to_string(p)); }
    void receivefilesCanceledForUser(int p) override { add("receive ended:" + std::to_string(p)); }
    void receiveTotalProgressUpdate(int, int, const QString&, int, int total, int) override {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_receivePercent = total;
        m_changed.notify_all();
    }
    void receiveTransferCompleted(int p) override { add("receive completed:" + std::to_string(p)); }

    bool waitFor(const std::string& event, int ms = static_cast<int>(kPatience.count())) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] {
            for (const std::string& e : m_events)
                if (e == event)
                    return true;
            return false;
        });
    }
    bool has(const std::string& event) { return waitFor(event, 0); }
    bool waitForPercent(int percent, int ms = static_cast<int>(kPatience.count())) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_receivePercent >= percent; });
    }
    // The last offer (a copy), waiting for one.
    Array<FileRequestInfo> takeOffer(int ms = static_cast<int>(kPatience.count())) {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return !m_offers.empty(); });
        Array<FileRequestInfo> files;
        if (!m_offers.empty()) {
            files = *m_offers.back().second;
            m_offers.pop_back();
        }
        return files;
    }
    void clear() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.clear();
        m_receivePercent = -1;
    }

private:
    void add(const std::string& event) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(event);
        m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_events;
    std::vector<std::pair<int, std::unique_ptr<Array<FileRequestInfo>>>> m_offers;
    int m_receivePercent = -1;
};

// One client: a session driver with its file-transfer side plugged in.
struct TransferClient {
    explicit TransferClient(const std::string& webUrl) : files(driver) {
        driver.setCallbackListener(&listener);
        driver.setApplicationId("Velmio");
        driver.addServerUrl(webUrl.c_str());
        driver.setWebTimeoutSeconds(5);
        driver.setIdleTimes(1000, 10000);
        // A fixed walk (direct, then the tunnel): the machine's proxies take no part.
        driver.setConnectionConfigurations(&configurations);
        files.setListeners(&reports, &reports);
        driver.setFileTransferHandler(&files);
        files.startThread();
        driver.start();
    }
    ~TransferClient() {
        driver.stop(true); // no message reaches the file side after this
        driver.setFileTransferHandler(nullptr);
    }
    int id() const { return driver.ownPartyId(); }

    RecordingListener listener;
    FileReports reports;
    ConnectionConfigurationList configurations;
    SessionCommunicator driver;
    FileTransferDispatcher files;
};

int64_t mtimeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_mtime) : -1;
}

QStringList namesIn(const std::string& folder) {
    return QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

class FileTransferE2e : public ::testing::Test {
protected:
    void SetUp() override {
        service = std::make_unique<TestServiceProcess>(std::vector<std::string>{
            "--account", std::string(kAccount) + ":" + kPasswordHash, "--max-reconnect-time", "20"});
        ASSERT_TRUE(service->isUp()) << "velmio-testservice did not start";
        presenter = std::make_unique<TransferClient>(service->webUrl());
        viewer = std::make_unique<TransferClient>(service->webUrl());
        ASSERT_NO_FATAL_FAILURE(openSession(*presenter, *viewer));
        QDir().mkpath(QString::fromStdString(outbox()));
    }
    void TearDown() override {
        viewer.reset();
        presenter.reset();
    }

    std::string outbox() const { return folder / "out"; }
    std::string inbox() const { return folder / "in"; }

    std::string makeFile(const std::string& name, const std::string& bytes, int64_t mtime) {
        std::string path = outbox() + "/" + name;
        EXPECT_TRUE(writeFileForTest(path, bytes));
        struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(mtime), 0}};
        EXPECT_EQ(0, ::utimensat(AT_FDCWD, path.c_str(), times, 0));
        return path;
    }

    // from offers the files to to, which accepts them into the inbox.
    void offerAndAccept(TransferClient& from, TransferClient& to, const std::vector<std::string>& paths) {
        Array<QString> list;
        for (const std::string& p : paths)
            list.add(QString::fromStdString(p));
        from.files.offerFiles(to.id(), list);
        Array<FileRequestInfo> offered = to.reports.takeOffer();
        ASSERT_EQ(static_cast<int>(paths.size()), offered.count);
        to.files.answerFileRequest(from.id(), QStringLiteral("Bob"), QString::fromStdString(inbox()), offered, true);
    }

    void expectCompleted(TransferClient& from, TransferClient& to) {
        EXPECT_TRUE(to.reports.waitFor("receive completed:" + std::to_string(from.id()), 60000));
        EXPECT_TRUE(from.reports.waitFor("send completed:" + std::to_string(to.id())));
    }

    TempFolder folder;
    std::unique_ptr<TestServiceProcess> service;
    std::unique_ptr<TransferClient> presenter;
    std::unique_ptr<TransferClient> viewer;
};

} // namespace

TEST_F(FileTransferE2e, FilesArriveIdenticalWithTheirTime) {
    const size_t sizes[] = {0, 1, 20000, 20001, 3 * 1024 * 1024 + 5};
    std::vector<std::string> paths;
    std::vector<std::string> contents;
    for (size_t i = 0; i < std::size(sizes); ++i) {
        contents.push_back(randomBytes(sizes[i], static_cast<uint32_t>(100 + i)));
        paths.push_back(
            makeFile("f" + std::to_string(i), contents.back(), 1400000000 + 86400 * static_cast<int64_t>(i)));
    }
    offerAndAccept(*presenter, *viewer, paths);
    expectCompleted(*presenter, *viewer);
    for (size_t i = 0; i < std::size(sizes); ++i) {
        SCOPED_TRACE(sizes[i]);
        std::string got = inbox() + "/f" + std::to_string(i);
        EXPECT_EQ(contents[i], readFileForTest(got));
        EXPECT_EQ(1400000000 + 86400 * static_cast<int64_t>(i), mtimeOf(got));
    }
    EXPECT_EQ(static_cast<int>(std::size(sizes)), namesIn(inbox()).size());

    // And the other way round.
    const std::string back = randomBytes(45000, 9);
    offerAndAccept(*viewer, *presenter, {makeFile("back", back, 1450000000)});
    expectCompleted(*viewer, *presenter);
    EXPECT_EQ(back, readFileForTest(inbox() + "/back"));
}

TEST_F(FileTransferE2e, CancelInTheMiddleRemovesOnlyThePartialFile) {
    QDir().mkpath(QString::fromStdString(inbox()));
    ASSERT_TRUE(writeFileForTest(inbox() + "/unrelated", "mine"));
    const std::string first = randomBytes(30000, 1);
    offerAndAccept(*presenter, *viewer,
                   {makeFile("first", first, 1400000000), makeFile("big", randomBytes(6 << 20, 2), 1400000000)});
    ASSERT_TRUE(viewer->reports.waitForPercent(10));
    viewer->files.cancelFileTransfers(presenter->id());
    EXPECT_TRUE(presenter->reports.waitFor("send ended:" + std::to_string(viewer->id())));
    EXPECT_FALSE(viewer->reports.has("receive completed:" + std::to_string(presenter->id())));
    EXPECT_EQ((QStringList{"first", "unrelated"}), namesIn(inbox()));
    EXPECT_EQ(first, readFileForTest(inbox() + "/first"));
    EXPECT_EQ("mine", readFileForTest(inbox() + "/unrelated"));
}

// The relay connection of one side dies in the middle of a file: the driver re-joins, the
// file sides exchange where they stand, and the file completes identical.
TEST_F(FileTransferE2e, KilledRelayConnectionResumesToAnIdenticalFile) {
    for (bool killReceiver : {true, false}) {
        SCOPED_TRACE(killReceiver ? "receiver's connection" : "sender's connection");
        viewer->reports.clear();
        presenter->reports.clear();
        TransferClient& killed = killReceiver ? *viewer : *presenter;
        viewer->listener.clear();
        presenter->listener.clear();
        const std::string name = killReceiver ? "r1" : "r2";
        const std::string bytes = randomBytes(4 << 20, killReceiver ? 3 : 4);
        offerAndAccept(*presenter, *viewer, {makeFile(name, bytes, 1400000000)});
        ASSERT_TRUE(viewer->reports.waitForPercent(20));
        service->expectOk("kill " + std::to_string(killed.id()) + " control");
        ASSERT_TRUE(killed.listener.waitFor("onConnectionLost")) << killed.listener.joined();
        ASSERT_TRUE(killed.listener.waitFor("onSessionReconnected")) << killed.listener.joined();
        expectCompleted(*presenter, *viewer);
        // The receiver said where it stood (unasked after its own re-join, asked after the
        // sender's).
        EXPECT_LE(1, presenter->listener.count("onRoutedMessage:" + std::to_string(viewer->id()) + ",239,"));
        EXPECT_EQ(bytes, readFileForTest(inbox() + "/" + name));
        EXPECT_FALSE(QFile::exists(QString::fromStdString(inbox() + "/" + name + ".velmio-part")));
    }
}

// A viewer that sends accepts (231) for files the presenter never offered to it gets
// nothing: no announcement, no chunk.
TEST_F(FileTransferE2e, HostileAcceptGetsNothing) {
    const std::string secret = makeFile("secret", "not for you", 1400000000);
    for (const std::string& path : {secret, outbox() + "\\secret", std::string("/etc/passwd")}) {
        FileTransferXml::Answer a;
        a.pathFileName = QString::fromStdString(path);
        a.saveFileName = QStringLiteral("/tmp/stolen");
        String xml = FileTransferXml::answer(a);
        viewer->driver.sendRoutedMessage(RoutedSubtype::FILE_ACCEPTED, presenter->id(), xml.c_str(), xml.length() + 1);
        viewer->driver.sendRoutedMessage(RoutedSubtype::FILE_READY, presenter->id(), nullptr, 0);
    }
    // A round trip behind them: whatever the presenter answered would arrive first.
    viewer->driver.sendRoutedMessage(200, presenter->id(), "ping", 4);
    ASSERT_TRUE(presenter->listener.waitFor("onModuleMessage:" + std::to_string(viewer->id()) + ",200,ping"));
    presenter->driver.sendRoutedMessage(201, viewer->id(), "pong", 4);
    ASSERT_TRUE(viewer->listener.waitFor("onModuleMessage:" + std::to_string(presenter->id()) + ",201,pong"));
    const std::string from = "onRoutedMessage:" + std::to_string(presenter->id()) + ",";
    EXPECT_EQ(0, viewer->listener.count(from + "234,"));
    EXPECT_EQ(0, viewer->listener.count(from + "235,"));
    EXPECT_EQ(0, viewer->listener.count(from + "236,"));
    EXPECT_EQ(0, presenter->files.sendManager().transferCount());
}

// A hostile viewer offers "../x" and delivers it by hand: it lands inside the save folder.
TEST_F(FileTransferE2e, OfferedNameWithParentLandsInsideTheSaveFolder) {
    const int presenterId = presenter->id();
    Array<FileRequestInfo> offer;
    FileRequestInfo f;
    f.name = QStringLiteral("../x");
    f.path = QStringLiteral("C:\\temp");
    f.size = 5;
    f.time = 1400000000;
    offer.add(f);
    String xml = FileTransferXml::offer(offer);
    viewer->driver.sendRoutedMessage(RoutedSubtype::FILE_OFFER, presenterId, xml.c_str(), xml.length() + 1);
    Array<FileRequestInfo> offered = presenter->reports.takeOffer();
    ASSERT_EQ(1, offered.count);
    EXPECT_EQ(QStringLiteral("x"), offered[0].name);
    presenter->files.answerFileRequest(viewer->id(), QStringLiteral("Ann"), QString::fromStdString(inbox()), offered,
                                       true);
    ASSERT_TRUE(viewer->listener.waitFor("onRoutedMessage:" + std::to_string(presenterId) + ",231,"));

    FileTransferXml::FileHeader header;
    header.saveFileName = QString::fromStdString(inbox() + "/x");
    header.size = 5;
    xml = FileTransferXml::fileHeader(header);
    viewer->driver.sendRoutedMessage(RoutedSubtype::FILE_INFO, presenterId, xml.c_str(), xml.length() + 1);
    char chunk[13];
    FileTransferXml::writeChunkOffset(chunk, 0);
    std::memcpy(chunk + 8, "hello", 5);
    viewer->driver.sendRoutedMessage(RoutedSubtype::FILE_CHUNK, presenterId, chunk, 13);
    viewer->driver.sendRoutedMessage(RoutedSubtype::FILE_END, presenterId, nullptr, 0);
    ASSERT_TRUE(presenter->reports.waitFor("receive completed:" + std::to_string(viewer->id())));
    EXPECT_EQ("hello", readFileForTest(inbox() + "/x"));
    EXPECT_EQ(QStringList{"x"}, namesIn(inbox()));
    EXPECT_EQ(
        (QStringList{"in", "out"}),
        QDir(QString::fromStdString(folder.path())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name));
}
