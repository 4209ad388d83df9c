#include "foundation/base/LogFile.h"
#include "foundation/base/DateTime.h"
#include "foundation/base/FileUtil.h"
#include "foundation/base/PrefixedLog.h"

#include "tests/support/TempFolder.h"
#include "tests/support/TimeZoneScope.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace velmio;
using velmio::test::TempFolder;
using velmio::test::TimeZoneScope;

namespace {

std::string contents(const std::string& path) {
    String out;
    readFile(path.c_str(), out);
    return out.c_str();
}

std::vector<std::string> lines(const std::string& path) {
    std::vector<std::string> out;
    std::string text = contents(path);
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(text.substr(start, end - start));
    EXPECT_EQ(start, text.size()) << "text after the last line end";
    return out;
}

int entries(const std::string& dir) {
    int n = 0;
    DIR* d = ::opendir(dir.c_str());
    while (struct dirent* e = ::readdir(d))
        n += std::string(e->d_name) != "." && std::string(e->d_name) != "..";
    ::closedir(d);
    return n;
}

// A local instant in the process's zone (the test sets one).
int64_t local(int year, int month, int day, int hour, int minute, int second) {
    DateTime t(0);
    t.set(year, month, day, hour, minute, second);
    return t.value();
}

// A Log that keeps its lines.
class LogFileCapture : public Log {
public:
    void write(const String& line) override { captured.push_back(line.c_str()); }
    std::vector<std::string> captured;
};

constexpr const char* Payload = "the quick brown fox jumps over the lazy dog 0123456789";

// Checks that every line is one whole "T<thread> L<line> <payload>" and that each writer's
// lines arrived complete and in order.
void expectWholeLines(const std::vector<std::string>& got, int writers, int perWriter, bool stamped) {
    ASSERT_EQ(got.size(), static_cast<size_t>(writers * perWriter));
    std::vector<int> next(writers, 0);
    for (const std::string& line : got) {
        std::string body = line;
        if (stamped) {
            size_t gmt = line.find(" GMT");
            ASSERT_NE(gmt, std::string::npos) << line;
            body = line.substr(gmt + 8); // " GMT+01 " then the message
        }
        int writer = -1, n = -1, consumed = 0;
        ASSERT_EQ(std::sscanf(body.c_str(), "T%d L%d %n", &writer, &n, &consumed), 2) << line;
        ASSERT_GE(writer, 0);
        ASSERT_LT(writer, writers);
        EXPECT_EQ(body.substr(static_cast<size_t>(consumed)), Payload) << line;
        EXPECT_EQ(n, next[writer]) << line;
        next[writer] = n + 1;
    }
}

} // namespace

TEST(Log, FormatsStampsAndEndsLines) {
    TimeZoneScope zone("Europe/Berlin");
    const int64_t now = local(2026, 7, 14, 9, 5, 7);
    LogFileCapture log;
    log.setClock([now] { return now; });
    log.log("PRESENTER: x=%d %s", 5, "ok");
    log.setTimestamps(false);
    log.log("%s", "plain");
    log.setEnabled(false);
    log.log("dropped");
    ASSERT_EQ(log.captured.size(), 2u);
    EXPECT_EQ(log.captured[0], "July 14, 2026 09:05:07 GMT+02 PRESENTER: x=5 ok\r\n");
    EXPECT_EQ(log.captured[1], "plain\r\n");
}

TEST(Log, PrefixComesAfterTheStampAndIsNotAFormat) {
    TimeZoneScope zone("Europe/Berlin");
    const int64_t now = local(2026, 1, 2, 3, 4, 5);
    LogFileCapture log;
    log.setClock([now] { return now; });
    PrefixedLog connector("CONNECTOR: ");
    connector("not written: no sink yet");
    connector.setSink(&log);
    connector("host %s:%d", "relay", 443);
    log.setTimestamps(false);
    PrefixedLog percent("100%s ");
    percent.setSink(&log);
    percent("%d%%", 7);
    PrefixedLog bare(nullptr, &log); // a sink from the start
    bare("bare");
    log.setEnabled(false);
    connector("dropped");
    log.setEnabled(true);
    connector.setSink(nullptr);
    connector("not written: the sink is gone");
    ASSERT_EQ(log.captured.size(), 3u);
    EXPECT_EQ(log.captured[0], "January 02, 2026 03:04:05 GMT+01 CONNECTOR: host relay:443\r\n");
    EXPECT_EQ(log.captured[1], "100%s 7%\r\n");
    EXPECT_EQ(log.captured[2], "bare\r\n");
}

TEST(LogFile, EightThreadsWriteWholeLinesOnly) {
    TempFolder dir;
    std::string path = dir / "app.log";
    LogFile log;
    log.setFileName(path.c_str(), false);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&log, t] {
            for (int i = 0; i < 1000; ++i)
                log.log("T%d L%d %s", t, i, Payload);
        });
    for (std::thread& thread : threads)
        thread.join();
    struct stat st;
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    expectWholeLines(lines(path), 8, 1000, true);
}

TEST(LogFile, SeveralProcessesAppendWholeLines) {
    TempFolder dir;
    std::string path = dir / "shared.log";
    std::vector<pid_t> children;
    for (int p = 0; p < 4; ++p) {
        pid_t pid = ::fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            LogFile log;
            log.setTimestamps(false);
            log.setFileName(path.c_str(), false);
            for (int i = 0; i < 500; ++i)
                log.log("T%d L%d %s", p, i, Payload);
            ::_exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    expectWholeLines(lines(path), 4, 500, false);
}

TEST(LogFile, DailyFileRollsOverAtLocalMidnight) {
    TimeZoneScope zone("Europe/Berlin");
    TempFolder dir;
    std::atomic<int64_t> now{local(2026, 12, 13, 23, 59, 59)};
    LogFile log;
    log.setClock([&now] { return now.load(); });
    log.setTimestamps(false);
    log.setFileName((dir / "Viewer.log").c_str(), true);
    EXPECT_EQ(std::string(log.fileName().c_str()), dir / "Viewer_261213.log");

    log.log("before midnight");
    now += 1;
    log.log("after midnight");
    EXPECT_EQ(std::string(log.fileName().c_str()), dir / "Viewer_261214.log");
    EXPECT_EQ(contents(dir / "Viewer_261213.log"), "before midnight\r\n");
    EXPECT_EQ(contents(dir / "Viewer_261214.log"), "after midnight\r\n");

    // Not daily: the base name itself, whatever the day.
    log.setFileName((dir / "plain.log").c_str(), false);
    log.log("one");
    now += 86400;
    log.log("two");
    EXPECT_EQ(contents(dir / "plain.log"), "one\r\ntwo\r\n");
    EXPECT_EQ(entries(dir.path()), 3);
}

TEST(LogFile, DateGoesBeforeTheExtensionOfTheFileNameOnly) {
    TimeZoneScope zone("Europe/Berlin");
    TempFolder dir;
    ASSERT_EQ(::mkdir((dir / "logs.d").c_str(), 0700), 0);
    const int64_t now = local(2026, 1, 2, 12, 0, 0);
    struct Case {
        std::string base, expected;
    } cases[] = {
        {dir / "Viewer.log", dir / "Viewer_260102.log"},
        {dir / "viewer", dir / "viewer_260102"}, // no extension: ends in the date digits
        {dir / "logs.d/viewer", dir / "logs.d/viewer_260102"},
        {dir / "logs.d/a.b.txt", dir / "logs.d/a.b_260102.txt"},
    };
    for (const Case& c : cases) {
        LogFile log;
        log.setClock([now] { return now; });
        log.setFileName(c.base.c_str(), true);
        EXPECT_EQ(std::string(log.fileName().c_str()), c.expected);
        log.log("x");
        EXPECT_EQ(fileAttributes(c.expected.c_str()), FileExists | FileIsFile) << c.expected;
    }
}

// A flood of lines: the file moves aside before it would pass its limit, so the log holds at
// most twice the limit and always the newest lines.
TEST(LogFile, AFullFileMovesAsideAndTheLogStaysBounded) {
    TempFolder dir;
    std::string path = dir / "flood.log";
    LogFile log;
    log.setTimestamps(false);
    log.setFileName(path.c_str(), false);
    log.setSizeLimit(1000);
    for (int i = 0; i < 500; ++i)
        log.log("line %03d %s", i, std::string(80, 'x').c_str());
    struct stat current, aside;
    ASSERT_EQ(::stat(path.c_str(), &current), 0);
    ASSERT_EQ(::stat((path + ".1").c_str(), &aside), 0);
    EXPECT_LE(current.st_size, 1000);
    EXPECT_GT(aside.st_size, 900);
    EXPECT_LE(aside.st_size, 1000);
    EXPECT_EQ(entries(dir.path()), 2);
    std::vector<std::string> newest = lines(path);
    ASSERT_FALSE(newest.empty());
    EXPECT_EQ(0u, newest.back().rfind("line 499 ", 0));
    // A line longer than the limit still gets written, alone.
    log.log("%s", std::string(3000, 'y').c_str());
    EXPECT_EQ(lines(path).size(), 1u);
}

TEST(LogFile, WithoutBaseNameNothingIsWritten) {
    TempFolder dir;
    char* old = ::getcwd(nullptr, 0);
    ASSERT_EQ(::chdir(dir.path().c_str()), 0);
    LogFile log;
    log.log("accepted and dropped");
    log.setFileName(nullptr, true);
    log.log("still dropped");
    log.setFileName("", false);
    log.log("and again");
    EXPECT_EQ(::chdir(old), 0);
    std::free(old);
    EXPECT_EQ(entries(dir.path()), 0);
}

TEST(LogFile, UnwritableLogFileIsHarmless) {
    TempFolder dir;
    std::string readOnly = dir / "readonly.log";
    ASSERT_TRUE(writeFile(readOnly.c_str(), "kept\r\n", 6));
    ASSERT_EQ(::chmod(readOnly.c_str(), 0400), 0);
    ASSERT_EQ(::mkdir((dir / "folder.log").c_str(), 0700), 0);

    for (std::string path : {readOnly, dir / "folder.log", dir / "missing/app.log"}) {
        LogFile log;
        log.setFileName(path.c_str(), false);
        for (int i = 0; i < 3; ++i)
            EXPECT_NO_THROW(log.log("line %d", i)) << path;
    }
    if (::geteuid() != 0) { // permission bits do not stop the superuser
        EXPECT_EQ(contents(readOnly), "kept\r\n");
    }
    EXPECT_EQ(fileAttributes((dir / "folder.log").c_str()), FileExists | FileIsDirectory);
    EXPECT_EQ(entries(dir / "folder.log"), 0);
    EXPECT_EQ(fileAttributes((dir / "missing").c_str()), 0);
}
