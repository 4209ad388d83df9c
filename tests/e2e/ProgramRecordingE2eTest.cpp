// Recording a session through two programs: the presenter and the viewer each choose
// Recording in their tray menu, each recording gets its first screen record, each chooses it
// again; each
// home then holds one finished recording of the session (magic, session id, well-formed
// records) that begins with a full screen.

#include "ProgramE2eSupport.h"

#include "foundation/base/Array.h"
#include "session/wire/PacketCompression.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <chrono>

namespace velmio::test {
namespace {

class ProgramRecordingE2e : public ProgramE2eTest {};

int64_t readInt64(const QByteArray& bytes, int at) {
    int64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Recording {
    QString error;
    QByteArray sessionId;
    int screenRecords = 0;
    int firstScreenCode = -1;
};

// Reads a recording: the 32-byte header, then records of a 24-byte header and their
// payload, back to back up to the end. A recording still being written has no header yet
// (it is written at the end) and may end in a record cut short: both are taken as they are.
enum class Written { Finished, SoFar };
Recording readRecording(const QString& path, Written written = Written::Finished) {
    Recording out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = QStringLiteral("cannot open ") + path;
        return out;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 32 || (written == Written::Finished && bytes.left(4) != QByteArray("\xEF\xCD\xAB\x77", 4))) {
        out.error = QStringLiteral("no finished header");
        return out;
    }
    out.sessionId = bytes.mid(16, 16);
    out.sessionId.truncate(out.sessionId.indexOf('\0'));
    int at = 32;
    while (at < bytes.size()) {
        if (written == Written::SoFar && (bytes.size() - at < 24 || readInt64(bytes, at + 16) > bytes.size() - at - 24))
            return out;
        if (bytes.size() - at < 24) {
            out.error = QStringLiteral("a cut record header");
            return out;
        }
        const int kind = static_cast<unsigned char>(bytes[at]);
        const int64_t length = readInt64(bytes, at + 16);
        if (length < 0 || length > bytes.size() - at - 24 || (kind & 0x0F) < 1 || (kind & 0x0F) > 2) {
            out.error = QStringLiteral("a bad record at %1").arg(at);
            return out;
        }
        if ((kind & 0x0F) == 2) {
            if (++out.screenRecords == 1) {
                const char* payload = bytes.constData() + at + 24;
                Array<char> plain;
                if (!(kind & 0x10))
                    out.firstScreenCode = static_cast<unsigned char>(payload[0]);
                else if (zlibUncompressBuffer(payload, static_cast<int>(length), &plain) && plain.count > 0)
                    out.firstScreenCode = static_cast<unsigned char>(plain.data[0]);
            }
        }
        at += 24 + static_cast<int>(length);
    }
    return out;
}

TEST_F(ProgramRecordingE2e, PresenterAndViewerEachRecordTheSessionFromTheTray) {
    startSession();
    ASSERT_FALSE(HasFatalFailure());
    for (ProgramProcess* program : {presenter.get(), viewer.get()}) {
        const int from = static_cast<int>(program->lines().size());
        program->send("ui tray-menu choose Recording");
        ASSERT_GE(program->waitForPrefix("ui ok tray-menu choose Recording", 10000, from), 0) << traceOf(*program);
    }
    // Each recording holds a screen record before it is stopped.
    for (ClientHome* home : {presenterHome.get(), viewerHome.get()}) {
        const QDir folder(QString::fromStdString(home->root()) + QStringLiteral("/Documents/Velmio/Records"));
        EXPECT_TRUE(pollUntil(
            [&] {
                const QStringList open = folder.entryList({QStringLiteral("*.$$$")}, QDir::Files);
                return open.size() == 1 && readRecording(folder.filePath(open[0]), Written::SoFar).screenRecords >= 1;
            },
            std::chrono::milliseconds(100)))
            << folder.path().toStdString() << ": " << folder.entryList(QDir::Files).join(',').toStdString();
    }
    for (ProgramProcess* program : {presenter.get(), viewer.get()}) {
        const int from = static_cast<int>(program->lines().size());
        program->send("ui tray-menu choose Recording");
        ASSERT_GE(program->waitForPrefix("ui ok tray-menu choose Recording", 10000, from), 0) << traceOf(*program);
    }
    // The second choice stops: wait until each file has its final name.
    for (ClientHome* home : {presenterHome.get(), viewerHome.get()}) {
        const QDir folder(QString::fromStdString(home->root()) + QStringLiteral("/Documents/Velmio/Records"));
        QStringList finished;
        pollUntil(
            [&] {
                finished = folder.entryList({QStringLiteral("*.jx4")}, QDir::Files);
                return !finished.isEmpty();
            },
            std::chrono::milliseconds(100));
        ASSERT_EQ(1, finished.size()) << folder.path().toStdString() << ": "
                                      << folder.entryList(QDir::Files).join(',').toStdString();
        EXPECT_TRUE(folder.entryList({QStringLiteral("*.$$$")}, QDir::Files).isEmpty());
        const Recording recording = readRecording(folder.filePath(finished[0]));
        EXPECT_TRUE(recording.error.isEmpty()) << recording.error.toStdString();
        EXPECT_EQ(QByteArray(kSessionKey), recording.sessionId);
        EXPECT_GE(recording.screenRecords, 1);
        EXPECT_EQ(233, recording.firstScreenCode); // it begins with a full screen
    }
    quitBoth();
}

} // namespace
} // namespace velmio::test
