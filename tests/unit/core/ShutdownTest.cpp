// The exit thread's ordered stops and the terminate watch (signals and the terminate
// socket).

#include "tests/support/QtTestSupport.h"

#include "app/core/controller/AppExitThread.h"
#include "app/core/controller/StopperThread.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <csignal>
#include <mutex>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace velmio::test {
namespace {

TEST(AppExitThreadTest, StopsTheStepsInOrderThenSignalsTheGuiThreadAndStartsOnlyOnce) {
    std::mutex mutex;
    std::vector<std::string> done;
    AppExitThread exit;
    std::vector<AppExitThread::Step> steps;
    for (const char* name : {"driver", "presenter control", "presenter screen", "viewer control", "viewer screen",
                             "request worker", "terminate watch"})
        steps.push_back({name, [&, name] {
                             std::lock_guard<std::mutex> lock(mutex);
                             done.push_back(name);
                         }});
    steps.insert(steps.begin() + 3, {"throws", [] { throw 3; }});
    exit.setSteps(std::move(steps));
    std::vector<std::string> failures;
    exit.setFailureLog([&](const std::string& name) { failures.push_back(name); });
    QString busy;
    exit.setBusy([&](const QString& text) { busy = text; });
    bool quit = false;
    QObject::connect(
        &exit, &AppExitThread::quitApplication, &exit, [&] { quit = true; }, Qt::QueuedConnection);

    EXPECT_TRUE(exit.startOnce());
    EXPECT_FALSE(exit.startOnce());
    ASSERT_TRUE(waitUntil([&] { return quit; }));
    // finish(), not wait(): its acquire of the end flag is the hand-over of what the steps
    // wrote, one a race checker sees (the thread's join happens inside Qt).
    exit.finish();
    EXPECT_EQ((std::vector<std::string>{"driver", "presenter control", "presenter screen", "viewer control",
                                        "viewer screen", "request worker", "terminate watch"}),
              done);
    EXPECT_EQ(std::vector<std::string>{"throws"}, failures);
    EXPECT_EQ("Exiting...", busy);
    EXPECT_FALSE(exit.startOnce());
}

int connectTo(const QString& path) {
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    QByteArray bytes = path.toLocal8Bit();
    std::memcpy(address.sun_path, bytes.constData(), static_cast<size_t>(bytes.size()));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST(StopperThreadTest, TwoConnectionsToTheTerminateSocketReportOnce) {
    QTemporaryDir temp;
    std::atomic<int> reports{0};
    StopperThread watch([&] { ++reports; });
    watch.setFolder(temp.path() + "/velmio");
    watch.createEvent();
    ASSERT_FALSE(watch.socketPath().isEmpty());
    struct stat folder;
    ASSERT_EQ(0, ::stat((temp.path() + "/velmio").toLocal8Bit().constData(), &folder));
    EXPECT_EQ(0700u, folder.st_mode & 0777);
    struct stat socketInfo;
    ASSERT_EQ(0, ::stat(watch.socketPath().toLocal8Bit().constData(), &socketInfo));
    EXPECT_EQ(0u, socketInfo.st_mode & 077);

    watch.start();
    watch.setState(StopperThread::Waiting);
    for (int i = 0; i < 2; ++i) {
        int fd = connectTo(watch.socketPath());
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    ASSERT_TRUE(waitUntil([&] { return reports.load() == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(400)); // time for a second report
    EXPECT_EQ(1, reports.load());
    watch.stop(true);
    EXPECT_FALSE(watch.isRunning());
}

TEST(StopperThreadTest, ASecondInstanceLeavesTheSocketToTheFirstAndAFolderOpenToOthersIsClosed) {
    QTemporaryDir temp;
    QString folder = temp.path() + "/velmio";
    ASSERT_EQ(0, ::mkdir(folder.toLocal8Bit().constData(), 0777));
    ::chmod(folder.toLocal8Bit().constData(), 0777);
    StopperThread first([] {});
    first.setFolder(folder);
    first.createEvent();
    EXPECT_FALSE(first.socketPath().isEmpty());
    struct stat info;
    ASSERT_EQ(0, ::stat(folder.toLocal8Bit().constData(), &info));
    EXPECT_EQ(0700u, info.st_mode & 0777);

    StopperThread second([] {});
    second.setFolder(folder);
    second.createEvent();
    EXPECT_TRUE(second.socketPath().isEmpty());
}

TEST(StopperThreadTest, SigtermIsReportedOnceAndTheOldHandlerComesBack) {
    std::atomic<int> reports{0};
    struct sigaction before {};
    ::sigaction(SIGTERM, nullptr, &before);
    {
        QTemporaryDir temp;
        StopperThread watch([&] { ++reports; });
        watch.setFolder(temp.path() + "/velmio");
        watch.createEvent();
        watch.start();
        watch.setState(StopperThread::Waiting);
        ::raise(SIGTERM);
        ::raise(SIGINT);
        ASSERT_TRUE(waitUntil([&] { return reports.load() == 1; }));
        std::this_thread::sleep_for(std::chrono::milliseconds(400)); // time for a second report
        EXPECT_EQ(1, reports.load());
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(before.sa_handler, after.sa_handler);
}

} // namespace
} // namespace velmio::test
