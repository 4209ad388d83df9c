#include "session/recorder/SessionRecorder.h"

#include "RecordingFile.h"
#include "tests/support/SessionTestSupport.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmio {
namespace {

using test::RecordingFile;

struct CountingSource : ISessionRecorder::ScreenSource {
    int asked = 0;
    void forceFullScreen() override { ++asked; }
};

std::string recordedMessage(std::initializer_list<int> head, const std::string& tail = std::string()) {
    std::string m;
    for (int b : head)
        m.push_back(static_cast<char>(b));
    return m + tail;
}

bool control(SessionRecorder& r, const std::string& m) {
    return r.recordControlData(m.data(), static_cast<int>(m.size()), 0);
}
bool screen(SessionRecorder& r, const std::string& m) {
    return r.recordScreenData(m.data(), static_cast<int>(m.size()), 0);
}

QStringList filesIn(const std::string& folder) {
    return QDir(QString::fromStdString(folder)).entryList(QDir::Files, QDir::Name);
}

class SessionRecorderTest : public ::testing::Test {
protected:
    SessionRecorderTest() : recorder([this] { return clock; }) {
        EXPECT_TRUE(recorder.setOutputDirectory(QString::fromStdString(folder.path())));
        recorder.setSessionId("123-456-789");
        recorder.setProviderCommunicator(&presenter);
    }
    test::TempFolder folder;
    int64_t clock = 1'700'000'000'000;
    CountingSource presenter;
    SessionRecorder recorder;
};

// The whole life of a recording, read back by the independent reader.
TEST_F(SessionRecorderTest, FinishedFileHoldsHeaderAndRecordsInOrder) {
    const std::string cursor = recordedMessage({40, 225}, "1\0"
                                                          "2\0\0shape-bytes");
    control(recorder, cursor);
    control(recorder, cursor); // the same shape twice before the start: kept once
    ASSERT_TRUE(recorder.start());
    EXPECT_TRUE(recorder.isStarted());
    QStringList running = filesIn(folder.path());
    ASSERT_EQ(1, running.size());
    EXPECT_TRUE(running[0].endsWith("-123456789.$$$")) << running[0].toStdString();
    EXPECT_EQ(14, running[0].indexOf('-'));

    // Nothing is written before the first full screen; the engine is asked for one.
    clock += 100;
    screen(recorder, recordedMessage({235}, "update"));
    control(recorder, recordedMessage({11}, "mouse"));
    EXPECT_EQ(1, presenter.asked);

    clock += 400; // the recording's time starts at the full screen
    const std::string sizeMsg = recordedMessage({233}, "size");
    screen(recorder, sizeMsg);
    EXPECT_EQ(SessionRecorder::Recording, recorder.state());
    clock += 20;
    control(recorder, recordedMessage({11}, "mouse"));
    control(recorder, recordedMessage({40, 1}, "module")); // other control messages are not recorded
    screen(recorder, recordedMessage({238}));              // screen unavailable: skipped
    const std::string plain99 = recordedMessage({235}, test::compressibleBytes(98));
    const std::string packed100 = recordedMessage({235}, test::compressibleBytes(99));
    const std::string random100 = recordedMessage({235}, test::randomBytes(99));
    const std::string big = recordedMessage({237}, test::compressibleBytes(200000));
    clock += 30;
    screen(recorder, plain99);
    screen(recorder, packed100);
    screen(recorder, random100);
    clock += 1000;
    screen(recorder, big);
    ASSERT_TRUE(recorder.stop(false));
    EXPECT_TRUE(recorder.isIdle());

    QStringList finished = filesIn(folder.path());
    ASSERT_EQ(1, finished.size());
    EXPECT_EQ(running[0].left(running[0].size() - 3) + "jx4", finished[0]);
    RecordingFile f = RecordingFile::read(folder / finished[0].toStdString());
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(0x77ABCDEFu, f.magic);
    EXPECT_EQ(0u, f.zero);
    EXPECT_EQ(1050, f.duration);
    EXPECT_EQ(std::string("123456789\0\0\0\0\0\0\0", 16), f.idField);
    EXPECT_EQ(0, f.trailingBytes);

    struct Expected {
        int kind;
        int64_t time;
        std::string body;
    };
    const Expected expected[] = {
        {1, 0, cursor},    {2, 0, sizeMsg},       {1, 20, recordedMessage({11}, "mouse")},
        {2, 50, plain99},  {0x12, 50, packed100}, {2, 50, random100},
        {0x12, 1050, big},
    };
    ASSERT_EQ(std::size(expected), f.records.size());
    for (size_t i = 0; i < f.records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].kind, f.records[i].kind);
        EXPECT_EQ(expected[i].time, f.records[i].time);
        EXPECT_EQ(0, f.records[i].value);
        EXPECT_EQ(expected[i].body, f.records[i].body);
        if (f.records[i].kind & 0x10) {
            EXPECT_LT(f.records[i].stored.size(), f.records[i].body.size());
        }
    }
}

TEST_F(SessionRecorderTest, CommandsFollowTheStates) {
    EXPECT_TRUE(recorder.isIdle());
    EXPECT_FALSE(recorder.pause());
    EXPECT_FALSE(recorder.resume()); // not in a pause
    ASSERT_TRUE(recorder.start());
    QStringList first = filesIn(folder.path());
    clock += 5000;
    EXPECT_TRUE(recorder.start()); // a second start leaves the first file alone
    EXPECT_EQ(first, filesIn(folder.path()));

    screen(recorder, recordedMessage({233}));
    EXPECT_TRUE(recorder.pause());
    EXPECT_TRUE(recorder.isPaused());
    EXPECT_FALSE(recorder.isRecording());
    screen(recorder, recordedMessage({233}, "while paused"));
    EXPECT_TRUE(recorder.resume());
    EXPECT_EQ(SessionRecorder::Resumed, recorder.state());
    clock += 700; // a pause keeps the clock running
    screen(recorder, recordedMessage({235}, "waits for a full screen"));
    screen(recorder, recordedMessage({233}, "again"));
    ASSERT_TRUE(recorder.stop(false));

    RecordingFile f = RecordingFile::read(folder / filesIn(folder.path())[0].toStdString());
    ASSERT_EQ(2u, f.records.size());
    EXPECT_EQ(recordedMessage({233}), f.records[0].body);
    EXPECT_EQ(recordedMessage({233}, "again"), f.records[1].body);
    EXPECT_EQ(700, f.records[1].time);
    EXPECT_EQ(700, f.duration);
}

TEST_F(SessionRecorderTest, DiscardDeletesTheFile) {
    ASSERT_TRUE(recorder.start());
    screen(recorder, recordedMessage({233}));
    EXPECT_TRUE(recorder.stop(true));
    EXPECT_TRUE(filesIn(folder.path()).isEmpty());
}

// The id is reduced to its digits: nothing in it can name another folder.
TEST_F(SessionRecorderTest, SessionIdKeepsDigitsOnly) {
    recorder.setSessionId("../12/34\\..-56x\x01"
                          "7");
    ASSERT_TRUE(recorder.start());
    screen(recorder, recordedMessage({233}));
    ASSERT_TRUE(recorder.stop(false));
    QStringList files = filesIn(folder.path());
    ASSERT_EQ(1, files.size());
    EXPECT_TRUE(files[0].endsWith("-1234567.jx4")) << files[0].toStdString();
    EXPECT_EQ(std::string("1234567\0\0\0\0\0\0\0\0\0", 16),
              RecordingFile::read(folder / files[0].toStdString()).idField);
}

// Two recordings in the same second get two files; neither replaces the other.
TEST_F(SessionRecorderTest, SameSecondRecordingsKeepBothFiles) {
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(recorder.start());
        screen(recorder, recordedMessage({233}, std::to_string(i)));
        ASSERT_TRUE(recorder.stop(false));
    }
    QStringList files = filesIn(folder.path());
    ASSERT_EQ(2, files.size());
    EXPECT_EQ(recordedMessage({233}, "0"), RecordingFile::read(folder / files[1].toStdString()).records[0].body);
    EXPECT_TRUE(files[0].endsWith("-123456789 (1).jx4")) << files[0].toStdString();
}

TEST_F(SessionRecorderTest, PendingCursorShapesAreBoundedToTheNewest) {
    for (int i = 0; i < SessionRecorder::MaxPending + 36; ++i)
        control(recorder, recordedMessage({40, 225}, "shape " + std::to_string(i)));
    EXPECT_EQ(SessionRecorder::MaxPending, recorder.pendingCount());
    ASSERT_TRUE(recorder.start());
    screen(recorder, recordedMessage({233}));
    ASSERT_TRUE(recorder.stop(false));
    RecordingFile f = RecordingFile::read(folder / filesIn(folder.path())[0].toStdString());
    ASSERT_EQ(static_cast<size_t>(SessionRecorder::MaxPending + 1), f.records.size());
    EXPECT_EQ(recordedMessage({40, 225}, "shape 36"), f.records[0].body);
    EXPECT_EQ(recordedMessage({40, 225}, "shape 99"), f.records[SessionRecorder::MaxPending - 1].body);
    recorder.clearPending();
    EXPECT_EQ(0, recorder.pendingCount());
}

TEST_F(SessionRecorderTest, UncreatableFileFailsTheStart) {
    ASSERT_TRUE(test::writeFileForTest(folder / "plain", "x"));
    EXPECT_FALSE(recorder.setOutputDirectory(QString::fromStdString(folder / "plain")));
    EXPECT_FALSE(recorder.start());
    EXPECT_EQ(SessionRecorder::Failed, recorder.state());
    EXPECT_TRUE(recorder.isIdle());
    EXPECT_FALSE(screen(recorder, recordedMessage({233})));
    ASSERT_TRUE(recorder.setOutputDirectory(QString::fromStdString(folder / "sub")));
    EXPECT_TRUE(recorder.start()); // from the failed state
    EXPECT_EQ(SessionRecorder::Started, recorder.state());
}

// The file vanished while recording: finishing cannot rename it, and stop says so.
TEST_F(SessionRecorderTest, StopReportsAFailedFinish) {
    ASSERT_TRUE(recorder.start());
    screen(recorder, recordedMessage({233}));
    ASSERT_TRUE(QFile::remove(recorder.currentFileName()));
    EXPECT_FALSE(recorder.stop(false));
    EXPECT_TRUE(recorder.isIdle());
}

// A write that fails mid-recording (file size limit) moves to the failed state; the next
// start finishes what was written and begins a new file.
TEST_F(SessionRecorderTest, WriteFailureFailsTheRecording) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int code = 0;
        if (!recorder.start())
            code = 1;
        else if (!screen(recorder, recordedMessage({233})))
            code = 2;
        else if (screen(recorder, recordedMessage({235}, test::randomBytes(8000))))
            code = 3;
        else if (recorder.state() != SessionRecorder::Failed || !recorder.isIdle())
            code = 4;
        else if (!recorder.start() || recorder.state() != SessionRecorder::Started)
            code = 5;
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    QStringList files = filesIn(folder.path());
    ASSERT_EQ(2, files.size()); // the finished failed one and the new one
    QStringList finished = files.filter(".jx4");
    ASSERT_EQ(1, finished.size());
    RecordingFile f = RecordingFile::read(folder / finished[0].toStdString());
    EXPECT_EQ(0x77ABCDEFu, f.magic);
    EXPECT_EQ(1u, f.records.size());
}

// A process killed while recording leaves a "$$$" file with a zero header whose complete
// records all read back.
TEST_F(SessionRecorderTest, RecordingCutOffByAKillStillParses) {
    int ready[2];
    ASSERT_EQ(0, ::pipe(ready));
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        recorder.start();
        screen(recorder, recordedMessage({233}, "size"));
        for (int i = 0; i < 50; ++i) {
            clock += 10;
            screen(recorder, recordedMessage({235}, test::compressibleBytes(1000 + i)));
        }
        char one = 1;
        (void)!::write(ready[1], &one, 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char one = 0;
    ASSERT_EQ(1, ::read(ready[0], &one, 1));
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    EXPECT_TRUE(WIFSIGNALED(status));

    QStringList files = filesIn(folder.path());
    ASSERT_EQ(1, files.size());
    EXPECT_TRUE(files[0].endsWith(".$$$"));
    RecordingFile f = RecordingFile::read(folder / files[0].toStdString());
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(0u, f.magic);
    EXPECT_EQ(0, f.duration);
    EXPECT_EQ(std::string(16, '\0'), f.idField);
    ASSERT_EQ(51u, f.records.size());
    EXPECT_EQ(0, f.trailingBytes);
    EXPECT_EQ(0x12, f.records[50].kind);
    EXPECT_EQ(500, f.records[50].time);
    EXPECT_EQ(recordedMessage({235}, test::compressibleBytes(1049)), f.records[50].body);
}

} // namespace
} // namespace velmio
