#include "session/transfer/FileNaming.h"
#include "session/transfer/FileReceive.h"
#include "session/transfer/FileSend.h"
#include "session/transfer/FileTransferXml.h"
#include "session/wire/SessionCodes.h"

#include "FileTransferSupport.h"
#include "tests/support/SessionTestSupport.h"
#include "tests/support/TempFolder.h"

#include "foundation/text/TextHelpers.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace velmio {
namespace {

using test::FakeRouter;
using test::Peer;

constexpr int kSender = 11;
constexpr int kReceiver = 22;

int64_t mtimeOf(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int64_t>(st.st_mtime) : -1;
}

void setMtime(const std::string& path, int64_t seconds) {
    struct timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), 0}};
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, path.c_str(), times, 0));
}

QStringList namesIn(const std::string& folder) {
    return QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

Array<QString> pathsOf(std::initializer_list<std::string> paths) {
    Array<QString> out;
    for (const std::string& p : paths)
        out.add(QString::fromStdString(p));
    return out;
}

class FileTransferTest : public ::testing::Test {
protected:
    FileTransferTest() : sender(router, kSender), receiver(router, kReceiver) {
        QDir().mkpath(QString::fromStdString(outbox()));
    }

    std::string outbox() const { return folder / "out"; }
    std::string inbox() const { return folder / "in"; }

    std::string makeFile(const std::string& name, const std::string& bytes, int64_t mtime = 1600000000) {
        std::string path = outbox() + "/" + name;
        EXPECT_TRUE(test::writeFileForTest(path, bytes));
        setMtime(path, mtime);
        return path;
    }

    // The sender offers, the offer arrives, the receiver answers.
    void offerAndAnswer(const Array<QString>& paths, bool accept = true, int steps = -1) {
        sender.dispatcher.offerFiles(kReceiver, paths);
        router.pump(1);
        ASSERT_FALSE(receiver.listener.offers.empty());
        Array<FileRequestInfo>& files = *receiver.listener.offers.back().second;
        receiver.dispatcher.answerFileRequest(kSender, QStringLiteral("A&<b"), QString::fromStdString(inbox()), files,
                                              accept);
        router.pump(steps);
    }

    test::TempFolder folder;
    FakeRouter router;
    Peer sender;
    Peer receiver;
};

// Sizes around the chunk size and a few MiB arrive byte-identical with their modification
// time, in one transfer; each side reports completion and the end.
TEST_F(FileTransferTest, FilesArriveIdenticalWithTheirTime) {
    const size_t sizes[] = {0, 1, 20000, 20001, 3 * 1024 * 1024 + 17};
    Array<QString> paths;
    std::vector<std::string> contents;
    int expectedChunks = 0;
    for (size_t i = 0; i < std::size(sizes); ++i) {
        contents.push_back(test::randomBytes(sizes[i], static_cast<uint32_t>(i + 1)));
        paths.add(
            QString::fromStdString(makeFile("f" + std::to_string(i) + ".bin", contents.back(), 1500000000 + 3600 * i)));
        expectedChunks += static_cast<int>((sizes[i] + 19999) / 20000);
    }
    offerAndAnswer(paths);

    for (size_t i = 0; i < std::size(sizes); ++i) {
        SCOPED_TRACE(sizes[i]);
        std::string got = inbox() + "/f" + std::to_string(i) + ".bin";
        EXPECT_EQ(contents[i], test::readFileForTest(got));
        EXPECT_EQ(1500000000 + 3600 * static_cast<int64_t>(i), mtimeOf(got));
    }
    EXPECT_EQ(static_cast<int>(std::size(sizes)), namesIn(inbox()).size()); // no temporary file left
    EXPECT_EQ(expectedChunks, router.count(RoutedSubtype::FILE_CHUNK));
    EXPECT_EQ(static_cast<int>(std::size(sizes)), router.count(RoutedSubtype::FILE_END));
    for (const test::RoutedRecord& r : router.log) {
        if (r.subtype == RoutedSubtype::FILE_CHUNK) {
            EXPECT_LE(r.payload.size(), 20008u);
        }
    }
    EXPECT_TRUE(sender.listener.has("send completed 22"));
    EXPECT_TRUE(sender.listener.has("send ended 22"));
    EXPECT_TRUE(receiver.listener.has("receive completed 11"));
    EXPECT_EQ(100, receiver.listener.lastReceivePercent);
    EXPECT_EQ(0, sender.dispatcher.sendManager().transferCount());
    EXPECT_EQ(0, receiver.dispatcher.receiveManager().transferCount());
    EXPECT_EQ(0, sender.dispatcher.sendManager().offerCount(kReceiver));
}

TEST_F(FileTransferTest, ExistingFileIsNeverOverwritten) {
    QDir().mkpath(QString::fromStdString(inbox()));
    ASSERT_TRUE(test::writeFileForTest(inbox() + "/a.txt", "old"));
    ASSERT_TRUE(test::writeFileForTest(inbox() + "/a (1).txt", "older"));
    offerAndAnswer(pathsOf({makeFile("a.txt", "new contents")}));
    EXPECT_EQ("old", test::readFileForTest(inbox() + "/a.txt"));
    EXPECT_EQ("older", test::readFileForTest(inbox() + "/a (1).txt"));
    EXPECT_EQ("new contents", test::readFileForTest(inbox() + "/a (2).txt"));
    EXPECT_TRUE(receiver.listener.has("receive completed 11"));
}

// Cancelling in the middle removes the partial file only: the file finished before it and an
// unrelated file stay. Both sides end.
TEST_F(FileTransferTest, CancelInTheMiddleRemovesOnlyThePartialFile) {
    for (bool receiverCancels : {true, false}) {
        SCOPED_TRACE(receiverCancels);
        QDir(QString::fromStdString(inbox())).removeRecursively();
        QDir().mkpath(QString::fromStdString(inbox()));
        ASSERT_TRUE(test::writeFileForTest(inbox() + "/big.bin.keep", "mine"));
        const std::string small = test::randomBytes(30000, 3);
        offerAndAnswer(pathsOf({makeFile("small.bin", small), makeFile("big.bin", test::randomBytes(500000, 4))}), true,
                       0);
        router.pumpUntil(RoutedSubtype::FILE_CHUNK, 2 + 5); // small's two chunks, five of big's
        EXPECT_EQ(small, test::readFileForTest(inbox() + "/small.bin"));
        EXPECT_EQ(3, namesIn(inbox()).size()); // small.bin, the partial file, big.bin.keep
        if (receiverCancels)
            receiver.dispatcher.cancelFileTransfers(kSender);
        else
            sender.dispatcher.cancelFileTransfers(kReceiver);
        router.pump();
        EXPECT_EQ((QStringList{"big.bin.keep", "small.bin"}), namesIn(inbox()));
        EXPECT_EQ("mine", test::readFileForTest(inbox() + "/big.bin.keep"));
        EXPECT_FALSE(receiver.listener.has("receive completed 11"));
        EXPECT_EQ(0, sender.dispatcher.sendManager().transferCount());
        EXPECT_EQ(0, receiver.dispatcher.receiveManager().transferCount());
        receiver.listener.events.clear();
        router.log.clear();
    }
}

// A relay connection lost in the middle: messages in flight are gone; after the re-join the
// resume answer says where the receiver stands and the file completes identical. Whichever
// side re-joins, or both at once, only one chain of chunks goes on.
TEST_F(FileTransferTest, ResumeAfterReJoinGivesAnIdenticalFile) {
    enum Who { ReceiverRejoins, SenderRejoins, BothRejoin };
    for (Who who : {ReceiverRejoins, SenderRejoins, BothRejoin}) {
        SCOPED_TRACE(who);
        QDir(QString::fromStdString(inbox())).removeRecursively();
        const std::string bytes = test::randomBytes(20000 * 12 + 345, 10 + who);
        offerAndAnswer(pathsOf({makeFile("r.bin", bytes)}), true, 0);
        router.pumpUntil(RoutedSubtype::FILE_CHUNK, 4);
        router.pump(1); // the receiver's 233 is under way
        int lost = who == SenderRejoins ? kSender : kReceiver;
        router.cut(lost);
        if (who == BothRejoin)
            router.cut(kSender);
        router.restore(kSender);
        router.restore(kReceiver);
        if (who != SenderRejoins)
            receiver.dispatcher.onReconnected();
        if (who != ReceiverRejoins)
            sender.dispatcher.onReconnected();
        router.pump();
        EXPECT_EQ(bytes, test::readFileForTest(inbox() + "/r.bin"));
        EXPECT_EQ(1, namesIn(inbox()).size());
        EXPECT_TRUE(receiver.listener.has("receive completed 11"));
        EXPECT_TRUE(sender.listener.has("send completed 22"));
        // Thirteen chunks; the one in flight when the connection went may go twice, no more.
        EXPECT_LE(router.count(RoutedSubtype::FILE_CHUNK), 14);
        EXPECT_EQ(1, router.count(RoutedSubtype::FILE_END));
        receiver.listener.events.clear();
        sender.listener.events.clear();
        router.log.clear();
    }
}

// A resume answer that comes twice (asked and unasked) is taken once.
TEST_F(FileTransferTest, OnlyOneResumeAnswerPerReJoin) {
    offerAndAnswer(pathsOf({makeFile("r.bin", test::randomBytes(100000, 5))}), true, 0);
    router.pumpUntil(RoutedSubtype::FILE_CHUNK, 2);
    FileTransferXml::ResumeResponse r;
    r.size = 100000;
    r.pos = 20000;
    r.fileName = QStringLiteral("r.bin");
    String xml = FileTransferXml::resumeResponse(r);
    router.cut(kReceiver); // the chunks the answers cause go nowhere
    int before = router.count(RoutedSubtype::FILE_CHUNK);
    for (int i = 0; i < 3; ++i)
        sender.dispatcher.onFileMessage(kReceiver, RoutedSubtype::FILE_RESUME_RESPONSE, xml.c_str(), xml.length() + 1);
    EXPECT_EQ(before + 1, router.count(RoutedSubtype::FILE_CHUNK));
    sender.dispatcher.onReconnected(); // our own re-join opens it again
    sender.dispatcher.onFileMessage(kReceiver, RoutedSubtype::FILE_RESUME_RESPONSE, xml.c_str(), xml.length() + 1);
    EXPECT_EQ(before + 2, router.count(RoutedSubtype::FILE_CHUNK));
    r.pos = 100001; // beyond the file: the transfer ends
    sender.dispatcher.onReconnected();
    xml = FileTransferXml::resumeResponse(r);
    sender.dispatcher.onFileMessage(kReceiver, RoutedSubtype::FILE_RESUME_RESPONSE, xml.c_str(), xml.length() + 1);
    EXPECT_EQ(0, sender.dispatcher.sendManager().transferCount());
}

// An accept (231) for a file never offered to that participant sends nothing.
TEST_F(FileTransferTest, AcceptOfAFileNeverOfferedSendsNothing) {
    const std::string offered = makeFile("offered.txt", "to 33 only");
    const std::string secret = makeFile("secret.txt", "never offered");
    sender.dispatcher.offerFiles(33, pathsOf({offered}));
    router.log.clear();
    QString folder = QString::fromStdString(outbox());
    const QString attempts[] = {
        folder + "\\secret.txt",           folder + "/secret.txt",
        QStringLiteral("/etc/passwd"),     folder + "\\offered.txt",
        folder + "\\..\\out\\offered.txt", folder + "\\offered.txt\\..\\secret.txt",
    };
    for (const QString& path : attempts) {
        FileTransferXml::Answer a;
        a.pathFileName = path;
        a.saveFileName = QStringLiteral("/tmp/x");
        String xml = FileTransferXml::answer(a);
        sender.dispatcher.onFileMessage(kReceiver, RoutedSubtype::FILE_ACCEPTED, xml.c_str(), xml.length() + 1);
        sender.dispatcher.onFileMessage(kReceiver, RoutedSubtype::FILE_READY, nullptr, 0);
    }
    EXPECT_TRUE(router.log.empty());
    EXPECT_EQ(0, sender.dispatcher.sendManager().transferCount());
    EXPECT_EQ(1, sender.dispatcher.sendManager().offerCount(33));
}

// Names from an offer are reduced to safe base names: "../x" lands inside the save folder,
// names that are no file name are dropped.
TEST_F(FileTransferTest, OfferedNamesLandInsideTheSaveFolder) {
    Array<FileRequestInfo> hostile;
    for (const char* name : {"../x", "..\\..\\y", "..", "a/..", "",
                             "a\x01"
                             "b",
                             "ok/", "/etc/z"}) {
        FileRequestInfo f;
        f.name = QString::fromLatin1(name);
        f.path = QStringLiteral("C:\\");
        f.size = 3;
        hostile.add(f);
    }
    // A name that reads as another: "photo" U+202E "gnp.exe" shows as "photoexe.png"; its
    // direction controls go, and one made of them alone is refused.
    for (const QString& name : {QStringLiteral("photo") + QChar(0x202E) + QStringLiteral("gnp.exe"),
                                QString(QChar(0x2066)) + QChar(0x2069)}) {
        FileRequestInfo f;
        f.name = name;
        f.path = QStringLiteral("C:\\");
        f.size = 3;
        hostile.add(f);
    }
    String xml = FileTransferXml::offer(hostile);
    receiver.dispatcher.onFileMessage(kSender, RoutedSubtype::FILE_OFFER, xml.c_str(), xml.length() + 1);
    ASSERT_EQ(1u, receiver.listener.offers.size());
    Array<FileRequestInfo>& files = *receiver.listener.offers[0].second;
    QStringList names;
    for (const FileRequestInfo& f : files)
        names << f.name;
    EXPECT_EQ((QStringList{"x", "y", "z", "photognp.exe"}), names);

    receiver.dispatcher.answerFileRequest(kSender, QStringLiteral("me"), QString::fromStdString(inbox()), files, true);
    // The hostile sender delivers "x" as if it were its file.
    FileTransferXml::FileHeader header;
    header.saveFileName = QString::fromStdString(inbox() + "/x");
    header.size = 3;
    xml = FileTransferXml::fileHeader(header);
    receiver.dispatcher.onFileMessage(kSender, RoutedSubtype::FILE_INFO, xml.c_str(), xml.length() + 1);
    char chunk[11];
    FileTransferXml::writeChunkOffset(chunk, 0);
    std::memcpy(chunk + 8, "abc", 3);
    receiver.dispatcher.onFileMessage(kSender, RoutedSubtype::FILE_CHUNK, chunk, 11);
    receiver.dispatcher.onFileMessage(kSender, RoutedSubtype::FILE_END, nullptr, 0);
    EXPECT_EQ("abc", test::readFileForTest(inbox() + "/x"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder / "x")));
    EXPECT_EQ(QStringList{"x"}, namesIn(inbox()));
}

// Offered sizes are the sender's word: files whose sizes together would pass what a transfer
// can count are declined, the rest of the offer is taken and still reports sane progress.
TEST_F(FileTransferTest, OfferedSizesBeyondCountingAreDeclined) {
    Array<FileRequestInfo> huge;
    for (int i = 0; i < 12; ++i) {
        FileRequestInfo f;
        f.name = QStringLiteral("f%1.bin").arg(i);
        f.path = QStringLiteral("C:\\");
        f.size = 999999999999999999; // the largest size an offer can carry
        huge.add(f);
    }
    String xml = FileTransferXml::offer(huge);
    receiver.dispatcher.onFileMessage(kSender, RoutedSubtype::FILE_OFFER, xml.c_str(), xml.length() + 1);
    ASSERT_EQ(1u, receiver.listener.offers.size());
    Array<FileRequestInfo>& files = *receiver.listener.offers[0].second;
    ASSERT_EQ(12, files.count);
    receiver.dispatcher.answerFileRequest(kSender, QStringLiteral("me"), QString::fromStdString(inbox()), files, true);
    // INT64_MAX holds nine of them.
    EXPECT_EQ(9, router.count(RoutedSubtype::FILE_ACCEPTED, kReceiver));
    EXPECT_EQ(3, router.count(RoutedSubtype::FILE_DECLINED, kReceiver));

    receiver.dispatcher.onFileMessage(kSender, RoutedSubtype::FILE_INFO, nullptr, 0);
    char chunk[11];
    FileTransferXml::writeChunkOffset(chunk, 0);
    std::memcpy(chunk + 8, "abc", 3);
    receiver.dispatcher.onFileMessage(kSender, RoutedSubtype::FILE_CHUNK, chunk, 11);
    EXPECT_EQ(0, receiver.listener.lastReceivePercent);
    receiver.dispatcher.cancelAllFileTransfers();
}

// Chunks that pass the announced size, leave a gap, are malformed or come before the file
// was announced end the transfer with an error: no completion, no file, 237 to the sender.
TEST_F(FileTransferTest, BadChunksEndTheTransferWithoutAFile) {
    struct Case {
        const char* what;
        int64_t offset;
        int length;
        bool announce;
    };
    const Case cases[] = {
        {"past the size", 0, 11, true},   {"offset past the size", 8, 3, true}, {"gap", 2, 8, true},
        {"empty chunk", 0, 0, true},      {"before 234", 0, 3, false},          {"too long", 0, 20001, true},
        {"negative offset", -1, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        receiver.listener.events.clear();
        router.log.clear();
        FileRequestInfo f;
        f.name = QStringLiteral("t.bin");
        f.size = 10;
        Array<FileRequestInfo> files;
        files.add(f);
        receiver.dispatcher.answerFileRequest(kSender, QStringLiteral("me"), QString::fromStdString(inbox()), files,
                                              true);
        if (c.announce)
            receiver.dispatcher.onFileMessage(kSender, RoutedSubtype::FILE_INFO, nullptr, 0);
        std::string chunk(8 + static_cast<size_t>(c.length), 'd');
        FileTransferXml::writeChunkOffset(chunk.data(), c.offset);
        receiver.dispatcher.onFileMessage(kSender, RoutedSubtype::FILE_CHUNK, chunk.data(),
                                          static_cast<int>(chunk.size()));
        receiver.dispatcher.onFileMessage(kSender, RoutedSubtype::FILE_END, nullptr, 0);
        EXPECT_TRUE(receiver.listener.has("receive ended 11"));
        EXPECT_FALSE(receiver.listener.has("receive completed 11"));
        EXPECT_EQ(1, router.count(RoutedSubtype::TRANSFERS_ENDED, kReceiver));
        EXPECT_TRUE(namesIn(inbox()).isEmpty());
        EXPECT_EQ(0, receiver.dispatcher.receiveManager().transferCount());
    }
}

// A target that cannot be created, and a sender file that shrinks on the way, end the
// transfer on both sides without a completion.
TEST_F(FileTransferTest, FilesThatCannotBeWrittenOrReadEndWithAnError) {
    ASSERT_TRUE(test::writeFileForTest(folder / "blocker", "a file where the folder should be"));
    sender.dispatcher.offerFiles(kReceiver, pathsOf({makeFile("a.bin", test::randomBytes(50000))}));
    router.pump();
    receiver.dispatcher.answerFileRequest(kSender, QStringLiteral("me"), QString::fromStdString(folder / "blocker/in"),
                                          *receiver.listener.offers[0].second, true);
    router.pump();
    EXPECT_FALSE(receiver.listener.has("receive completed 11"));
    EXPECT_FALSE(sender.listener.has("send completed 22"));
    EXPECT_TRUE(sender.listener.has("send ended 22"));
    EXPECT_EQ(0, sender.dispatcher.sendManager().transferCount());

    receiver.listener.offers.clear();
    const std::string path = makeFile("b.bin", test::randomBytes(50000));
    sender.dispatcher.offerFiles(kReceiver, pathsOf({path}));
    router.pump();
    receiver.dispatcher.answerFileRequest(kSender, QStringLiteral("me"), QString::fromStdString(inbox()),
                                          *receiver.listener.offers[0].second, true);
    router.pumpUntil(RoutedSubtype::FILE_CHUNK, 1);
    ASSERT_EQ(0, ::truncate(path.c_str(), 30000));
    router.pump();
    EXPECT_FALSE(receiver.listener.has("receive completed 11"));
    EXPECT_FALSE(sender.listener.has("send completed 22"));
    EXPECT_TRUE(namesIn(inbox()).isEmpty());
    EXPECT_EQ(0, receiver.dispatcher.receiveManager().transferCount());
}

TEST_F(FileTransferTest, DeclinedFilesAreReportedAndNothingIsSent) {
    offerAndAnswer(pathsOf({makeFile("1", "a"), makeFile("2", "b"), makeFile("3", "c")}), false);
    EXPECT_EQ(3, router.count(RoutedSubtype::FILE_DECLINED));
    EXPECT_EQ("A&<b;A&<b;A&<b;", sender.listener.declinedBy);
    EXPECT_EQ(0, router.count(RoutedSubtype::FILE_INFO));
    EXPECT_EQ(0, sender.dispatcher.sendManager().offerCount(kReceiver));
    EXPECT_EQ(0, receiver.dispatcher.receiveManager().transferCount());
}

// One question per participant: offers that arrive while its earlier one waits are declined
// at once on the receiving side's own thread, never reported; once the waiting one is
// answered (or its sender left) the next is reported again.
TEST_F(FileTransferTest, AFurtherOfferWhileOneWaitsIsDeclinedAtOnce) {
    receiver.dispatcher.setOwnNameSource([] { return QStringLiteral("Rita"); });
    const Array<QString> one = pathsOf({makeFile("1", "a")});
    sender.dispatcher.offerFiles(kReceiver, one);
    router.pump();
    ASSERT_EQ(1u, receiver.listener.offers.size());
    EXPECT_TRUE(receiver.dispatcher.receiveManager().hasOpenOffer(kSender));

    sender.dispatcher.offerFiles(kReceiver, pathsOf({makeFile("2", "b"), makeFile("3", "c")}));
    router.pump();
    EXPECT_EQ(1u, receiver.listener.offers.size());
    EXPECT_EQ(2, router.count(RoutedSubtype::FILE_DECLINED, kReceiver));
    EXPECT_EQ("Rita;Rita;", sender.listener.declinedBy);

    // A flood of files in one offer gets a bounded number of answers.
    Array<FileRequestInfo> many;
    for (int i = 0; i < 3 * FileTransferDispatcher::MaxDeclinedOnArrival; ++i) {
        FileRequestInfo info;
        info.name = QStringLiteral("f%1").arg(i);
        info.path = QStringLiteral("/x");
        many.add(info);
    }
    String flood = FileTransferXml::offer(many);
    receiver.dispatcher.onFileMessage(kSender, RoutedSubtype::FILE_OFFER, flood.c_str(), flood.length());
    EXPECT_EQ(2 + FileTransferDispatcher::MaxDeclinedOnArrival, router.count(RoutedSubtype::FILE_DECLINED, kReceiver));
    EXPECT_EQ(1u, receiver.listener.offers.size());

    // Answered: the next offer is a question again.
    receiver.dispatcher.answerFileRequest(kSender, QStringLiteral("Rita"), QString::fromStdString(inbox()),
                                          *receiver.listener.offers.back().second, false);
    router.pump();
    EXPECT_FALSE(receiver.dispatcher.receiveManager().hasOpenOffer(kSender));
    sender.dispatcher.offerFiles(kReceiver, one);
    router.pump();
    EXPECT_EQ(2u, receiver.listener.offers.size());
    // The sender left while its offer waited: a newcomer with its id is asked again.
    receiver.dispatcher.onParticipantLeft(kSender);
    sender.dispatcher.offerFiles(kReceiver, one);
    router.pump();
    EXPECT_EQ(3u, receiver.listener.offers.size());
    // The end of the session forgets every waiting offer.
    receiver.dispatcher.cancelAllFileTransfers();
    EXPECT_FALSE(receiver.dispatcher.receiveManager().hasOpenOffer(kSender));
}

// A listener that cannot take an offer now (the controller's queue is full of the sender's
// messages) has it declined; one that says beforehand that it cannot take one from that
// participant has it dropped unread, without an answer.
TEST_F(FileTransferTest, AnOfferTheListenerCannotTakeIsDeclinedOrNotRead) {
    struct Refusing : test::RecordingFileListener {
        bool admitsOffer(int, int64_t) override { return admits; }
        bool offerReceived(int, const Array<FileRequestInfo>&) override { return false; }
        bool admits = true;
    } refusing;
    receiver.dispatcher.setListeners(&refusing, &refusing);
    sender.dispatcher.offerFiles(kReceiver, pathsOf({makeFile("1", "a")}));
    router.pump();
    EXPECT_TRUE(refusing.offers.empty());
    EXPECT_EQ(1, router.count(RoutedSubtype::FILE_DECLINED, kReceiver));
    EXPECT_FALSE(receiver.dispatcher.receiveManager().hasOpenOffer(kSender));

    refusing.admits = false;
    sender.dispatcher.offerFiles(kReceiver, pathsOf({makeFile("2", "b")}));
    router.pump();
    EXPECT_EQ(1, router.count(RoutedSubtype::FILE_DECLINED, kReceiver));
}

// While its offer waits, a participant's further offers are declined up to the bounds, in
// offers and in bytes; past them they are dropped before they are read, without an answer,
// until the waiting one is answered.
TEST_F(FileTransferTest, OffersPastTheBoundsWhileOneWaitsAreDroppedUnread) {
    constexpr int kBound = FileReceiveManager::MaxDeclinedWhileOpen;
    sender.dispatcher.offerFiles(kReceiver, pathsOf({makeFile("1", "a")}));
    router.pump();
    ASSERT_EQ(1u, receiver.listener.offers.size());
    auto offerOf = [](const QString& name, int files) {
        Array<FileRequestInfo> offered;
        for (int i = 0; i < files; ++i) {
            FileRequestInfo info;
            info.name = name + QString::number(i);
            info.path = QStringLiteral("/x");
            info.size = 1;
            offered.add(info);
        }
        return FileTransferXml::offer(offered);
    };
    auto arrive = [&](const String& xml) {
        receiver.dispatcher.onFileMessage(kSender, RoutedSubtype::FILE_OFFER, xml.c_str(), xml.length());
    };
    const String small = offerOf(QStringLiteral("f"), 1);
    for (int i = 0; i < kBound + 20; ++i)
        arrive(small);
    EXPECT_EQ(kBound, router.count(RoutedSubtype::FILE_DECLINED, kReceiver));
    EXPECT_EQ(1u, receiver.listener.offers.size());

    // Answered: the next offer is a question again, and a few large offers meet the bound
    // in bytes.
    receiver.dispatcher.answerFileRequest(kSender, QStringLiteral("Rita"), QString::fromStdString(inbox()),
                                          *receiver.listener.offers.back().second, false);
    const int declined = router.count(RoutedSubtype::FILE_DECLINED, kReceiver);
    arrive(small);
    EXPECT_EQ(2u, receiver.listener.offers.size());
    const String large = offerOf(QString(200, QLatin1Char('n')), 1500);
    const int fit = static_cast<int>(FileReceiveManager::MaxDeclinedBytesWhileOpen / large.length());
    ASSERT_GE(fit, 1);
    ASSERT_LT(fit, kBound);
    for (int i = 0; i < fit + 3; ++i)
        arrive(large);
    EXPECT_EQ(declined + fit * FileTransferDispatcher::MaxDeclinedOnArrival,
              router.count(RoutedSubtype::FILE_DECLINED, kReceiver));
    EXPECT_EQ(2u, receiver.listener.offers.size());
}

// A receiver killed in the middle of a file leaves its partial file; the next transfer into
// that folder removes it, but never one that a receiver still writes (it holds its lock),
// one written lately, or a file that is not a partial file of ours.
TEST_F(FileTransferTest, PartialFilesLeftByAKilledReceiverGoAtTheNextTransfer) {
    QDir().mkpath(QString::fromStdString(inbox()));
    const std::string left = inbox() + "/big.iso.velmio-part";
    const std::string busy = inbox() + "/other (1).velmio-part";
    const std::string recent = inbox() + "/recent.velmio-part";
    const std::string foreign = inbox() + "/browser.part";
    for (const std::string& path : {left, busy, recent, foreign})
        ASSERT_TRUE(test::writeFileForTest(path, "partial"));
    for (const std::string& path : {left, busy, foreign})
        setMtime(path, 1600000000);
    // Another receiver (another process) still writes "busy".
    File writer;
    writer.open(busy.c_str(), File::AppendFlags);
    ASSERT_TRUE(FileNaming::lockPartial(writer));

    offerAndAnswer(pathsOf({makeFile("new.txt", "fresh")}), true);
    EXPECT_EQ("fresh", test::readFileForTest(inbox() + "/new.txt"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(left)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(busy)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(recent)));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(foreign)));
    // Its writer gone (killed), the next transfer takes it away too.
    writer.close();
    offerAndAnswer(pathsOf({makeFile("next.txt", "again")}), true);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(busy)));
    EXPECT_EQ((QStringList{"browser.part", "new.txt", "next.txt", "recent.velmio-part"}), namesIn(inbox()));
}

// A file whose own name ends in the partial suffix (in any case) is saved under a name the
// sweep never takes: it is still there, whole, after the next transfer into the folder.
TEST_F(FileTransferTest, AReceivedNameLikeAPartialFileIsSavedOutsideTheSweep) {
    offerAndAnswer(pathsOf({makeFile("x.velmio-part", "first"), makeFile("Y.Velmio-Part", "second"),
                            makeFile(".velmio-part", "third")}),
                   true);
    offerAndAnswer(pathsOf({makeFile("next.txt", "again")}), true);
    QStringList names = namesIn(inbox());
    names.sort();
    QStringList expected{"_velmio-part", "next.txt", "x_velmio-part", "Y_Velmio-Part"};
    expected.sort();
    EXPECT_EQ(expected, names);
    EXPECT_EQ("first", test::readFileForTest(inbox() + "/x_velmio-part"));
    EXPECT_EQ("second", test::readFileForTest(inbox() + "/Y_Velmio-Part"));
    EXPECT_EQ("third", test::readFileForTest(inbox() + "/_velmio-part"));
}

// The participant leaving ends both directions and forgets the offers made to it.
TEST_F(FileTransferTest, ParticipantLeavingEndsEverything) {
    offerAndAnswer(pathsOf({makeFile("big", test::randomBytes(200000))}), true, 0);
    sender.dispatcher.offerFiles(kReceiver, pathsOf({makeFile("later", "x")}));
    router.pumpUntil(RoutedSubtype::FILE_CHUNK, 2);
    EXPECT_EQ(1, sender.dispatcher.sendManager().offerCount(kReceiver));
    sender.dispatcher.onParticipantLeft(kReceiver);
    receiver.dispatcher.onParticipantLeft(kSender);
    EXPECT_EQ(0, sender.dispatcher.sendManager().offerCount(kReceiver));
    EXPECT_EQ(0, sender.dispatcher.sendManager().transferCount());
    EXPECT_TRUE(namesIn(inbox()).isEmpty());
}

// The receiver's driver thread handles the announcement of the first file while the answers
// to the rest of the offer are still being sent: its acknowledgements never overtake those
// answers, so the sender does not end the transfer after the first (empty) file and every
// file arrives.
TEST_F(FileTransferTest, AcknowledgementsNeverOvertakeTheAnswersOfOneOffer) {
    sender.dispatcher.offerFiles(kReceiver, pathsOf({makeFile("empty", ""), makeFile("one", "1"), makeFile("two", "22"),
                                                     makeFile("three", "333")}));
    router.pump(1);
    ASSERT_FALSE(receiver.listener.offers.empty());
    Array<FileRequestInfo> files = *receiver.listener.offers.back().second;

    // On the first answer a "driver thread" delivers what is queued (the answer, then the
    // announcement it brings back, and so on); the answering thread goes on once that
    // thread is done or has waited a while (it waits for the answers to be out).
    std::atomic<bool> started{false};
    std::thread driver;
    router.onPosted = [&](const test::RoutedRecord& r) {
        if (r.subtype != RoutedSubtype::FILE_ACCEPTED || started.exchange(true))
            return;
        auto done = std::make_shared<std::promise<void>>();
        std::future<void> finished = done->get_future();
        driver = std::thread([this, done] {
            router.pump();
            done->set_value();
        });
        finished.wait_for(std::chrono::milliseconds(500));
    };
    receiver.dispatcher.answerFileRequest(kSender, QStringLiteral("B"), QString::fromStdString(inbox()), files, true);
    ASSERT_TRUE(started.load());
    driver.join();
    router.onPosted = nullptr;
    router.pump();

    size_t firstReady = router.log.size();
    size_t lastAccept = 0;
    for (size_t i = 0; i < router.log.size(); ++i) {
        const test::RoutedRecord& r = router.log[i];
        if (r.from == kReceiver && r.subtype == RoutedSubtype::FILE_READY && firstReady == router.log.size())
            firstReady = i;
        if (r.from == kReceiver && r.subtype == RoutedSubtype::FILE_ACCEPTED)
            lastAccept = i;
    }
    EXPECT_LT(lastAccept, firstReady);
    EXPECT_EQ((QStringList{"empty", "one", "three", "two"}), namesIn(inbox()));
    EXPECT_EQ("333", test::readFileForTest(inbox() + "/three"));
    EXPECT_TRUE(receiver.listener.has("receive completed 11"));
    EXPECT_EQ(0, sender.dispatcher.sendManager().transferCount());
    EXPECT_EQ(0, receiver.dispatcher.receiveManager().transferCount());
}

// The send thread's pass announces a file whose announcement has not gone yet.
TEST_F(FileTransferTest, SendThreadRuns) {
    sender.dispatcher.startThread();
    offerAndAnswer(pathsOf({makeFile("t", "threaded")}));
    EXPECT_EQ("threaded", test::readFileForTest(inbox() + "/t"));
}

// The XML of an offer, an acceptance, a refusal, a file's information and a resume answer
// goes without a terminating zero; texts that come with one (older peers) are read alike.
TEST_F(FileTransferTest, XmlTextsGoWithoutATerminatingZeroAndAreReadWithOrWithoutOne) {
    offerAndAnswer(pathsOf({makeFile("kept.txt", "kept")}), true, 0);
    router.pumpUntil(RoutedSubtype::FILE_CHUNK, 1);
    receiver.dispatcher.onReconnected(); // a resume answer (239) for the file in transfer
    router.pump();
    offerAndAnswer(pathsOf({makeFile("refused.txt", "no")}), false);
    std::set<int> seen;
    for (const test::RoutedRecord& r : router.log) {
        if (r.subtype == RoutedSubtype::FILE_CHUNK || r.payload.empty())
            continue;
        seen.insert(r.subtype);
        EXPECT_NE('\0', r.payload.back()) << "subtype " << r.subtype;
        EXPECT_EQ(std::string::npos, r.payload.find('\0')) << "subtype " << r.subtype;
    }
    for (int subtype : {RoutedSubtype::FILE_OFFER, RoutedSubtype::FILE_ACCEPTED, RoutedSubtype::FILE_DECLINED,
                        RoutedSubtype::FILE_INFO, RoutedSubtype::FILE_RESUME_RESPONSE})
        EXPECT_TRUE(seen.count(subtype)) << "subtype " << subtype << " was not sent";
    EXPECT_EQ("kept", test::readFileForTest(inbox() + "/kept.txt"));

    // An offer followed by a zero, as older peers send it (the other tests send every
    // text that way).
    const std::string bytes = test::randomBytes(20000 + 7, 3);
    Array<FileRequestInfo> offered;
    FileRequestInfo info;
    info.name = QStringLiteral("zero.bin");
    const std::string source = makeFile("zero.bin", bytes);
    info.path = QFileInfo(QString::fromStdString(source)).absolutePath();
    info.size = static_cast<int64_t>(bytes.size());
    offered.add(info);
    String xml = FileTransferXml::offer(offered);
    receiver.dispatcher.onFileMessage(kSender, RoutedSubtype::FILE_OFFER, xml.c_str(), xml.length() + 1);
    ASSERT_EQ(3u, receiver.listener.offers.size());
    EXPECT_EQ(QStringLiteral("zero.bin"), (*receiver.listener.offers.back().second)[0].name);
}

// The adapters turn reports into queued signals; fileRequest hands its copy to the slot.
TEST(FileTransferAdapterTest, ReportsBecomeQueuedSignals) {
    int argc = 0;
    QCoreApplication app(argc, nullptr);
    FileSend send;
    FileReceive receive;
    QObject context;
    std::vector<std::string> seen;
    QObject::connect(
        &send, &FileSend::sendTransferStarted, &context, [&](int p) { seen.push_back("started " + std::to_string(p)); },
        Qt::QueuedConnection);
    QObject::connect(
        &send, &FileSend::sendTotalProgressUpdate, &context,
        [&](int p, int, const QString& name, int, int total, int file) {
            seen.push_back("progress " + std::to_string(p) + " " + name.toStdString() + " " + std::to_string(total) +
                           " " + std::to_string(file));
        },
        Qt::QueuedConnection);
    QObject::connect(
        &receive, &FileReceive::fileRequest, &context,
        [&](int p, Array<FileRequestInfo>* files) {
            seen.push_back("offer " + std::to_string(p) + " " + files->data[0].name.toStdString());
            delete files;
        },
        Qt::QueuedConnection);
    IFileSend& sendListener = send;
    IFileReceive& receiveListener = receive;
    sendListener.sendTransferStarted(5);
    sendListener.sendTotalProgressUpdate(5, 1, QStringLiteral("/a/b"), 1, 40, 50);
    FileReceiveManager manager;
    manager.setListener(&receiveListener);
    {
        Array<FileRequestInfo> files;
        FileRequestInfo f;
        f.name = QStringLiteral("doc.txt");
        files.add(f);
        manager.onFileOffer(7, files);
    } // the manager's array is gone before the slot runs
    EXPECT_TRUE(seen.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ((std::vector<std::string>{"started 5", "progress 5 /a/b 40 50", "offer 7 doc.txt"}), seen);
}

} // namespace
} // namespace velmio
