// End to end: a session of two velmio-scripted programs (a presenter that organizes and a
// viewer) that a third participant joins: a raw client of the test service written here,
// which sends module messages it may not send. Each test checks that nothing acted: the
// programs run every message in order, so a chat line sent after the attack that arrives
// shows that the attack was handled (and dropped) before it.

#include "ProgramE2eSupport.h"
#include "tests/support/RawClient.h"

#include "tests/support/TempFolder.h"

#include "foundation/text/TextHelpers.h"
#include "session/transfer/FileTransferXml.h"
#include "session/wire/ControlMessage.h"
#include "session/wire/PacketCompression.h"
#include "session/wire/RoutedMessage.h"
#include "session/wire/SessionCodes.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace velmio;
using namespace velmio::test;

namespace {

// UTF-16 little-endian with its terminating zero, as participants send text.
std::string wide(const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    out += std::string(2, '\0');
    return out;
}

std::string bigEndian(uint32_t value) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xff);
    return out;
}

// Processor time in milliseconds from a /proc stat file (utime and stime, after the name in
// parentheses, which may hold anything: state, then 10 fields, then the two in clock ticks).
long long statMs(const std::string& path) {
    std::ifstream stat(path);
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    long long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i >= 14)
            ticks += std::atoll(field.c_str());
    return ticks * 1000 / ::sysconf(_SC_CLK_TCK);
}

// The processor time a process has used so far, all its threads, in milliseconds.
long long processorMs(pid_t pid) { return statMs("/proc/" + std::to_string(pid) + "/stat"); }

// The processor time of the threads a question from another participant passes through:
// the session driver ("session") and the user-interface thread (the process's first). The
// screen-sharing threads capture and compare the screen all the while, at a cost that grows
// with the wall clock (on a busy machine, with every other program's turns), and nothing of
// theirs stands in front of a question.
long long questionPathMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task/";
    long long ms = statMs(tasks + std::to_string(pid) + "/stat");
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name == "session")
            ms += statMs(task.path() / "stat");
    }
    return ms;
}

// The last lines of a program's trace, for failure messages (a flood leaves many).
std::string tailOf(ProgramProcess& program, size_t count = 40) {
    std::vector<std::string> lines = program.lines();
    std::string text;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        text += lines[i] + "\n";
    return text;
}

// The fields of an "event <type> <a> <b> <sender>" line.
std::vector<long long> eventFields(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    std::vector<long long> fields;
    words >> word;
    long long value = 0;
    while (words >> value)
        fields.push_back(value);
    return fields;
}

class HostileParticipantE2e : public ProgramE2eTest {
protected:
    // A presenter with a company logo of 3 x 2 pixels (sent to each viewer that joins), a
    // viewer with its first picture, then the hostile participant, known to both.
    void startWithHostile(const std::string& hostileName = "Mallory") {
        startTwo();
        ASSERT_FALSE(HasFatalFailure());
        joinHostile(hostileName);
    }

    // The presenter with its logo and the viewer, without the hostile participant yet.
    void startTwo() {
        QImage logo(3, 2, QImage::Format_ARGB32);
        logo.fill(qRgb(10, 20, 30));
        const std::string logoPath = files.path() + "/logo.png";
        ASSERT_TRUE(logo.save(QString::fromStdString(logoPath), "PNG"));
        startSession({"PFN_COMPANY_LOGO=" + logoPath});
    }

    // A participant of the tests' own joins the session, as a program does.
    void joinRaw(RawParticipant& raw, const std::string& name) {
        WebClient web(service->webPort());
        XmlNode reply = web.request(joinRequest(kSessionKey));
        ASSERT_EQ("-1", std::string(reply.child("err_code").text.c_str()));
        JoinParams params;
        params.sessionId = parseInt(reply.child("session_id").text);
        params.sessionKey = reply.child("session_key").text;
        params.nameHex = qStringToHex(QString::fromStdString(name));
        JoinResult joined = raw.join(parseInt(reply.child("server_info").child("port").text), params);
        ASSERT_TRUE(joined.ok) << joined.reasonCode;
    }

    void joinHostile(const std::string& hostileName) {
        joinRaw(hostile, hostileName);
        ASSERT_FALSE(HasFatalFailure());
        for (ProgramProcess* program : {presenter.get(), viewer.get()}) {
            ASSERT_GE(program->waitFor(
                          [&](const std::string& line) {
                              std::vector<long long> f = eventFields(line);
                              return line.rfind(eventLine(14), 0) == 0 && f.size() == 4 && f[2] == hostile.id;
                          },
                          10000),
                      0)
                << tailOf(*program);
        }
        int from = static_cast<int>(presenter->lines().size());
        presenter->send("participants");
        int list = presenter->waitForPrefix("participants ", 10000, from);
        ASSERT_GE(list, 0);
        std::string records = presenter->lines()[list].substr(13);
        std::istringstream entries(records);
        std::string entry;
        while (std::getline(entries, entry, ';')) {
            int id = std::atoi(entry.c_str());
            if (entry.size() >= 2 && entry[entry.size() - 2] == 'p')
                presenterId = id;
            else if (id != hostile.id)
                viewerId = id;
        }
        ASSERT_NE(0, presenterId) << records;
        ASSERT_NE(0, viewerId) << records;
    }

    void send(int subtype, int target, const std::string& payload) {
        hostile.control.send(
            RoutedMessage::build(subtype, hostile.id, target, payload.data(), static_cast<int>(payload.size())));
    }

    // A chat line to the program, and its arrival: everything sent before it was handled.
    bool marked(ProgramProcess& program, int target) {
        int from = static_cast<int>(program.lines().size());
        send('=', target,
             wide("#112233"
                  "4"
                  "[M]:"
                  "marker"));
        return program.waitFor(
                   [&](const std::string& line) {
                       std::vector<long long> f = eventFields(line);
                       return line.rfind(eventLine(110), 0) == 0 && f.size() == 4 && f[3] == hostile.id;
                   },
                   20000, from) >= 0;
    }

    std::string state(ProgramProcess& program) {
        int from = static_cast<int>(program.lines().size());
        program.send("state");
        int line = program.waitForPrefix("state ", 10000, from);
        return line >= 0 ? program.lines()[line] : std::string("no state");
    }

    // Sends makeOne(n) for n = 0, 1, ... as fast as it can up to rate a second for seconds,
    // reading what comes back meanwhile (a participant that never reads would be dropped by
    // the relay before its flood ends). Prints what it sent and the processor time each
    // program used meanwhile (what a flood costs it). With stopped, both programs are
    // stopped (SIGSTOP) through the flood, as a machine too busy to give them a turn would
    // hold them, so everything between the relay and their windows fills up; each then
    // starts again, its time on the question's path counted from there (resumedAt).
    long long flood(const char* what, int seconds, int rate, const std::function<void(long long)>& sendOne,
                    bool stopped = false) {
        const long long presenterWorked = processorMs(presenter->pid());
        const long long viewerWorked = processorMs(viewer->pid());
        if (stopped) {
            presenter->signal(SIGSTOP);
            viewer->signal(SIGSTOP);
        }
        const auto start = std::chrono::steady_clock::now();
        const auto end = start + std::chrono::seconds(seconds);
        long long sent = 0;
        for (auto now = start; now < end; now = std::chrono::steady_clock::now()) {
            const long long due = std::chrono::duration_cast<std::chrono::microseconds>(now - start).count() * rate /
                                  1000000;
            if (sent >= due) {
                while (hostile.control.receive(0)) {
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200)); // the sender's pace
                continue;
            }
            for (; sent < due; ++sent) {
                sendOne(sent);
                if (sent % 64 == 0)
                    while (hostile.control.receive(0)) {
                    }
            }
        }
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << sent << " " << what << " in " << took << " s (" << static_cast<long long>(sent / took) << "/s)\n";
        std::cout << "processor time during the flood: presenter " << processorMs(presenter->pid()) - presenterWorked
                  << " ms, viewer " << processorMs(viewer->pid()) - viewerWorked << " ms\n";
        if (stopped) {
            for (ProgramProcess* program : {presenter.get(), viewer.get()}) {
                resumedAt[program] = questionPathMs(program->pid());
                program->signal(SIGCONT);
            }
        }
        return sent;
    }

    // A question from another participant after the flood: asker sends command, and the
    // asked program must show the question (its dialog, showing the text given) within a
    // second of its own processor time on the question's path (questionPathMs; from where
    // it was started again when the flood stopped it): the flood left it no backlog of work
    // in front of the question. (On a busy machine the wall clock also counts every other
    // program's turns, so it is printed for the figures, not held to a second.)
    void questionTime(ProgramProcess& asker, const std::string& command, ProgramProcess& asked,
                      const std::string& dialog, const std::string& showing, const char* who) {
        const int from = static_cast<int>(asked.lines().size());
        const auto resumed = resumedAt.find(&asked);
        const long long worked = resumed != resumedAt.end() ? resumed->second : questionPathMs(asked.pid());
        const auto sent = std::chrono::steady_clock::now();
        asker.send(command);
        const int line = waitForDialog(asked, dialog, 60000, from, showing);
        const long long ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent).count();
        const long long work = questionPathMs(asked.pid()) - worked;
        EXPECT_GE(line, 0) << who << " was never asked\n" << tailOf(asked);
        EXPECT_LT(work, 1000) << who << " worked " << work << " ms before it asked its user";
        std::cout << who << " asked by the other program " << ms << " ms after the flood (" << work
                  << " ms of its processor time" << (resumed != resumedAt.end() ? " since it was started again" : "")
                  << ")\n";
    }

    // After a flood: the viewer asks the presenter for control and the presenter pushes a web
    // address to the viewer; each is asked at once (questionTime), and each user says no.
    void askEachOther() {
        questionTime(*viewer, "request-control", *presenter, "RemoteControlRequestDialog", "Viewer", "presenter");
        EXPECT_TRUE(onDialog(*presenter, "RemoteControlRequestDialog click m_buttonCancel"));
        questionTime(*presenter, "url http://example.test/after", *viewer, "UrlPushOpenDialog",
                     "http://example.test/after", "viewer");
        EXPECT_TRUE(onDialog(*viewer, "UrlPushOpenDialog click m_btnNo"));
    }

    // Whether a routed message of the subtype reaches the hostile participant within ms.
    bool hostileHears(int subtype, int ms) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            std::optional<Array<char>> message = hostile.control.receive(100);
            if (!message)
                continue;
            std::optional<RoutedMessage> routed = RoutedMessage::parse(message->data, message->count);
            if (routed && routed->subtype == subtype)
                return true;
        }
        return false;
    }

    TempFolder files;
    RawParticipant hostile;
    // The flood tests (below): a flood, then a question each way.
    void offerFloodThenQuestions(bool stopped);
    void chatFloodThenQuestions(bool stopped);

    int presenterId = 0;
    int viewerId = 0;
    std::map<ProgramProcess*, long long> resumedAt; // questionPathMs when a stopped flood ended
};

TEST_F(HostileParticipantE2e, APlainParticipantNeitherEndsThePauseNorReplacesTheLogo) {
    startWithHostile();
    presenter->send("pause");
    EXPECT_EQ("state paused 1 logo 0x0", state(*presenter));
    EXPECT_EQ("state paused 0 logo 3x2", state(*viewer)); // the organizer's logo

    // "Watch already confirmed" and "presenter role refused", never asked for, each twice.
    for (int i = 0; i < 2; ++i) {
        send(7, presenterId, "");
        send(5, presenterId, "");
        send(6, presenterId, "");
    }
    // A logo of 4 x 4 pixels, to the viewer.
    send('L', viewerId, bigEndian(4) + bigEndian(4) + std::string(4 * 4 * 4, '\x7f'));
    ASSERT_TRUE(marked(*presenter, presenterId)) << tailOf(*presenter);
    ASSERT_TRUE(marked(*viewer, viewerId)) << tailOf(*viewer);

    EXPECT_EQ("state paused 1 logo 0x0", state(*presenter));
    EXPECT_EQ(-1, presenter->indexOf("notice The participant refused")) << tailOf(*presenter);
    EXPECT_EQ("state paused 0 logo 3x2", state(*viewer));
    EXPECT_EQ(-1, viewer->indexOf(eventLine(123) + "0 0 " + std::to_string(hostile.id))) << tailOf(*viewer);
    // The hostile participant is still in the session (a refusal removed it before).
    EXPECT_FALSE(hostile.control.closedByPeer(300));
    quitBoth();
}

// An input batch of count events, each the same, written as a viewer writes it: code 24,
// the count's bits 16-23 and 0-7, then message, reserved, lParam, wParam of each event,
// big-endian.
Array<char> inputBatch(int count, uint32_t message, uint32_t lParam, uint32_t wParam) {
    const std::string event = bigEndian(message) + bigEndian(0) + bigEndian(lParam) + bigEndian(wParam);
    std::string bytes = {24, static_cast<char>(count >> 16), static_cast<char>(count & 0xff)};
    bytes.reserve(3 + event.size() * static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        bytes += event;
    Array<char> batch;
    batch.append(bytes.data(), static_cast<int>(bytes.size()));
    return batch;
}

// count wheel events, each turning the wheel notches notches away from the user at picture
// point (10, 10).
Array<char> wheelBatch(int count, int notches) {
    return inputBatch(count, 522, 10u << 16 | 10u, static_cast<uint32_t>(notches * 120) << 16);
}

// count pointer moves to picture point (20, 30).
Array<char> moveBatch(int count) { return inputBatch(count, 512, 30u << 16 | 20u, 0); }

// The participant is given remote control, then sends one batch of 65,536 wheel events
// (1 MiB; a viewer's batches hold at most 1,500 events) and one of 255, each event worth
// 50 notches. The first is refused whole, the second turns the wheel no more than one batch
// may. Batches of 256, 300 and 1,500 moves, whose count bytes carry only bits 16-23 and
// 0-7 of their counts, are replayed whole. Every batch is acknowledged. The presenter's
// Ctrl+F12 in the middle of a batch of 1,500 then takes control back at once: the batch
// goes no further.
TEST_F(HostileParticipantE2e, TheControllersBatchesReplayWholeAHugeOneIsRefusedCtrlF12StopsOne) {
    startWithHostile();
    ASSERT_FALSE(HasFatalFailure());
    hostile.control.send(ControlMessage::makeWithId(ControlCode::REMOTE_CONTROL_REQUESTED, hostile.id));
    ASSERT_GE(waitForDialog(*presenter, "RemoteControlRequestDialog", 20000, 0, "Mallory"), 0) << tailOf(*presenter);
    ASSERT_TRUE(onDialog(*presenter, "RemoteControlRequestDialog click m_buttonYes"));
    ASSERT_EQ(ControlCode::REMOTE_CONTROL_GRANTED,
              codeOf(hostile.control.waitFor(ControlCode::REMOTE_CONTROL_GRANTED)));

    const long long worked = processorMs(presenter->pid());
    const auto sent = std::chrono::steady_clock::now();
    hostile.control.send(wheelBatch(65536, 50));
    hostile.control.send(wheelBatch(255, 50));
    for (int ack = 0; ack < 2; ++ack)
        ASSERT_EQ(ControlCode::INPUT_BATCH_ACKNOWLEDGED,
                  codeOf(hostile.control.waitFor(ControlCode::INPUT_BATCH_ACKNOWLEDGED)));
    std::cout << "both batches acknowledged after "
              << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent).count()
              << " ms, presenter processor time " << processorMs(presenter->pid()) - worked << " ms\n";
    auto replayed = [&] {
        const int from = static_cast<int>(presenter->lines().size());
        presenter->send("replayed");
        const int line = presenter->waitForPrefix("replayed ", 10000, from);
        return line >= 0 ? presenter->lines()[static_cast<size_t>(line)] : std::string("no answer");
    };
    // The 255 events' moves, and 60 notches (the most one batch may turn) in two steps.
    EXPECT_EQ("replayed actions 257 notches 60", replayed()) << tailOf(*presenter);

    for (int count : {256, 300, 1500}) {
        hostile.control.send(moveBatch(count));
        ASSERT_EQ(ControlCode::INPUT_BATCH_ACKNOWLEDGED,
                  codeOf(hostile.control.waitFor(ControlCode::INPUT_BATCH_ACKNOWLEDGED)));
    }
    EXPECT_EQ("replayed actions 2313 notches 60", replayed()) << tailOf(*presenter); // 257 + 2,056 moves

    int from = static_cast<int>(presenter->lines().size());
    presenter->send("hotkey ctrl-f12 after 700");
    ASSERT_GE(presenter->waitForPrefix("hotkey armed", 10000, from), 0) << tailOf(*presenter);
    hostile.control.send(moveBatch(1500));
    ASSERT_EQ(ControlCode::REMOTE_CONTROL_REVOKED,
              codeOf(hostile.control.waitFor(ControlCode::REMOTE_CONTROL_REVOKED)));
    ASSERT_EQ(ControlCode::INPUT_BATCH_ACKNOWLEDGED,
              codeOf(hostile.control.waitFor(ControlCode::INPUT_BATCH_ACKNOWLEDGED)));
    EXPECT_GE(presenter->waitForPrefix(eventLine(30), 10000, from), 0) << tailOf(*presenter);
    EXPECT_EQ("replayed actions 3013 notches 60", replayed()) << tailOf(*presenter); // 700 of the 1,500
    quitBoth();
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Offers with hostile names and sizes to a viewer that accepts every offer into a folder; the
// hostile participant then sends each accepted file, named by the save path the viewer chose.
TEST_F(HostileParticipantE2e, HostileFileNamesAndSizesWriteNothingOutsideTheFolderAndReplaceNothing) {
    const std::string folder = files.path() + "/inbox";
    const std::string outside = files.path() + "/outside";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(outside);
    {
        std::ofstream kept(folder + "/kept.txt");
        kept << "mine";
    }
    startWithHostile("Mallory");
    const std::string home = viewerHome->root();

    struct Offered {
        QString name;
        std::string size;
    };
    const QString longName(4096, QLatin1Char('n'));
    std::vector<Offered> offered = {
        {QStringLiteral("../../.bashrc"), "4"},
        {QString::fromStdString(outside + "/x"), "4"},
        {QStringLiteral("kept.txt"), "4"},
        {QString::fromUtf8("a\0b", 3), "4"},
        {QStringLiteral(".."), "4"},
        {QString(), "4"},
        {QStringLiteral("minus.bin"), "-5"},
        {QStringLiteral("two63.bin"), "9223372036854775808"},
        {QStringLiteral("two64.bin"), "18446744073709551621"},
        {longName, "4"},
    };
    for (int i = 0; i < 20000; ++i)
        offered.push_back({QStringLiteral("many%1.bin").arg(i), "4"});
    XmlNode root;
    XmlNode& list = root.addChild("files");
    for (const Offered& o : offered) {
        XmlNode& file = list.addChild("file");
        file.addChild("name", qStringToHex(o.name).c_str());
        file.addChild("path", qStringToHex(QString::fromStdString(outside)).c_str());
        file.addChild("size", o.size.c_str());
        file.addChild("time", "20260101120000");
    }
    String offer = root.toCompactString(true);
    const int from = static_cast<int>(viewer->lines().size());
    send(RoutedSubtype::FILE_OFFER, viewerId, std::string(offer.c_str(), static_cast<size_t>(offer.length())));
    // The viewer accepts into the folder, and goes on when told that "kept.txt" is there
    // already (the new one gets a numbered name).
    ASSERT_GE(waitForDialog(*viewer, "FileTransferRqDialog", 30000, from), 0) << tailOf(*viewer);
    ASSERT_TRUE(onDialog(*viewer, "FileTransferRqDialog set m_editLocation " + folder));
    ASSERT_TRUE(onDialog(*viewer, "FileTransferRqDialog click m_btnAccept"));
    ASSERT_TRUE(onDialog(*viewer, "QMessageBox click Yes"));

    // The viewer's answers: one for each file the offer kept.
    std::vector<std::string> targets;
    int answers = 0;
    for (;;) {
        std::optional<Array<char>> message = hostile.control.receive(answers == 0 ? 30000 : 5000);
        if (!message)
            break;
        std::optional<RoutedMessage> routed = RoutedMessage::parse(message->data, message->count);
        if (!routed ||
            (routed->subtype != RoutedSubtype::FILE_ACCEPTED && routed->subtype != RoutedSubtype::FILE_DECLINED))
            continue;
        ++answers;
        std::optional<FileTransferXml::Answer> answer = FileTransferXml::parseAnswer(routed->payload,
                                                                                     routed->payloadLength);
        ASSERT_TRUE(answer);
        const std::string target = answer->saveFileName.toStdString();
        EXPECT_EQ(0u, target.rfind(folder + "/", 0)) << target;
        if (routed->subtype == RoutedSubtype::FILE_ACCEPTED && targets.size() < 8)
            targets.push_back(target);
        if (answers == FileTransferXml::MaxOfferFiles)
            break;
    }
    // An answer for each of the first 10,000 files the offer kept (six were refused).
    EXPECT_EQ(FileTransferXml::MaxOfferFiles, answers);
    // Each kept file is sent: its header names the save path, then four bytes, then its end.
    for (const std::string& target : targets) {
        FileTransferXml::FileHeader header;
        header.saveFileName = QString::fromStdString(target);
        header.size = 4;
        String text = FileTransferXml::fileHeader(header);
        send(RoutedSubtype::FILE_INFO, viewerId, std::string(text.c_str(), static_cast<size_t>(text.length())));
        send(RoutedSubtype::FILE_CHUNK, viewerId, std::string(8, '\0') + "evil");
        send(RoutedSubtype::FILE_END, viewerId, "");
    }
    ASSERT_TRUE(marked(*viewer, viewerId)) << tailOf(*viewer);

    EXPECT_TRUE(std::filesystem::is_empty(outside));
    EXPECT_FALSE(std::filesystem::exists(home + "/.bashrc"));
    EXPECT_FALSE(std::filesystem::exists(files.path() + "/.bashrc"));
    EXPECT_EQ("mine", readAll(folder + "/kept.txt"));
    // Inside the folder: files under their base names, a second "kept.txt" beside the first.
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(folder + "/kept (1).txt"); })) << tailOf(*viewer);
    EXPECT_EQ("evil", readAll(folder + "/.bashrc"));
    EXPECT_EQ("evil", readAll(folder + "/x"));
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_LE(entry.path().filename().string().size(), 255u);
    // The viewer still answers.
    EXPECT_NE("no state", state(*viewer));
    quitBoth();
}

long long residentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atoll(line.c_str() + 6);
    return -1;
}

int environmentNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && std::atoi(value) > 0 ? std::atoi(value) : fallback;
}

// A participant that names itself with 4096 characters floods both programs with status
// signs (an allowed message: about itself), as fast as it can up to a rate, then both must
// answer a command within a second of their own processor time. VELMIO_FLOOD_SECONDS and
// VELMIO_FLOOD_RATE make it longer or slower (the figures go to the test's output).
TEST_F(HostileParticipantE2e, AFloodOfStatusSignsLeavesBothProgramsAnswering) {
    const std::string longName(4096, 'w');
    startWithHostile(); // the relay takes no such name at the join

    const int seconds = environmentNumber("VELMIO_FLOOD_SECONDS", 3);
    const int rate = environmentNumber("VELMIO_FLOOD_RATE", 10000);
    // Its name, the long way.
    for (int target : {presenterId, viewerId})
        send('B', target, wide(std::to_string(hostile.id) + ",0," + longName));
    ASSERT_TRUE(marked(*presenter, presenterId)) << tailOf(*presenter);
    ASSERT_TRUE(marked(*viewer, viewerId)) << tailOf(*viewer);
    const long long presenterBefore = residentKb(presenter->pid());
    const long long viewerBefore = residentKb(viewer->pid());

    const auto start = std::chrono::steady_clock::now();
    const auto end = start + std::chrono::seconds(seconds);
    long long sent = 0;
    for (auto now = start; now < end; now = std::chrono::steady_clock::now()) {
        const long long due = std::chrono::duration_cast<std::chrono::microseconds>(now - start).count() * rate /
                              1000000;
        if (sent >= due) {
            std::this_thread::sleep_for(std::chrono::microseconds(200)); // the sender's pace
            continue;
        }
        for (; sent < due; ++sent) {
            const int target = sent % 2 == 0 ? presenterId : viewerId;
            send('A', target, wide(std::to_string(hostile.id) + ";" + std::to_string(1 + sent % 9) + ";1"));
        }
    }
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // Both answer a command at once (the backlog, if any, waits its turn): within a second
    // of their own processor time on the command's path (the wall clock of a busy machine
    // counts others' turns).
    for (ProgramProcess* program : {presenter.get(), viewer.get()}) {
        const char* who = program == presenter.get() ? "presenter" : "viewer";
        const long long worked = questionPathMs(program->pid());
        const auto asked = std::chrono::steady_clock::now();
        const std::string answer = state(*program);
        const auto answeredMs =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked).count();
        const long long work = questionPathMs(program->pid()) - worked;
        EXPECT_NE("no state", answer);
        EXPECT_LT(work, 1000) << who << " worked " << work << " ms before it answered";
        std::cout << who << " answered in " << answeredMs << " ms after the flood (" << work
                  << " ms of its processor time)\n";
    }
    std::cout << sent << " status signs in " << took << " s (" << static_cast<long long>(sent / took) << "/s)\n";
    std::cout << "resident memory: presenter " << presenterBefore << " -> " << residentKb(presenter->pid())
              << " kB, viewer " << viewerBefore << " -> " << residentKb(viewer->pid()) << " kB\n";

    // The name was cut to the length of a typed one.
    int from = static_cast<int>(viewer->lines().size());
    viewer->send("participants");
    int list = viewer->waitForPrefix("participants ", 10000, from);
    ASSERT_GE(list, 0);
    EXPECT_NE(std::string::npos, viewer->lines()[list].find(":" + std::string(25, 'w') + ":"));
    EXPECT_EQ(std::string::npos, viewer->lines()[list].find(std::string(26, 'w')));
    quitBoth();
}

// A flood of file offers to both programs: a participant has one offer before the user at a
// time, and the rest are declined where they arrive, or past the bounds not even read. Then
// each program must be asked the other's question at once (questionTime); each user declines
// the one offer it was asked about, and no further one of the flood follows.
// VELMIO_FLOOD_SECONDS and VELMIO_FLOOD_RATE make it longer or slower.
void HostileParticipantE2e::offerFloodThenQuestions(bool stopped) {
    startWithHostile();
    ASSERT_FALSE(HasFatalFailure());
    const int seconds = environmentNumber("VELMIO_FLOOD_SECONDS", 3);
    const int rate = environmentNumber("VELMIO_FLOOD_RATE", 1000);
    Array<FileRequestInfo> offered;
    FileRequestInfo file;
    file.name = QStringLiteral("flood.bin");
    file.path = QStringLiteral("/tmp");
    file.size = 4;
    offered.add(file);
    const String xml = FileTransferXml::offer(offered);
    const std::string offer(xml.c_str(), static_cast<size_t>(xml.length()));
    const long long presenterBefore = residentKb(presenter->pid());
    const long long viewerBefore = residentKb(viewer->pid());

    flood(
        "offers", seconds, rate,
        [&](long long n) { send(RoutedSubtype::FILE_OFFER, n % 2 == 0 ? presenterId : viewerId, offer); }, stopped);
    askEachOther();
    std::cout << "resident memory: presenter " << presenterBefore << " -> " << residentKb(presenter->pid())
              << " kB, viewer " << viewerBefore << " -> " << residentKb(viewer->pid()) << " kB\n";
    auto offersAsked = [](ProgramProcess& program) {
        int asked = 0;
        for (const std::string& line : program.lines())
            asked += line.rfind("dialog shown FileTransferRqDialog ", 0) == 0 ? 1 : 0;
        return asked;
    };
    for (auto [program, id] : {std::pair{presenter.get(), presenterId}, std::pair{viewer.get(), viewerId}}) {
        EXPECT_EQ(1, offersAsked(*program));
        std::cout << (program == presenter.get() ? "presenter" : "viewer") << " asked its user about "
                  << offersAsked(*program) << " offer(s)\n";
        ASSERT_TRUE(onDialog(*program, "FileTransferRqDialog click m_btnDecline"));
        ASSERT_TRUE(marked(*program, id)) << tailOf(*program);
        EXPECT_EQ(1, offersAsked(*program)) << "an offer of the flood waited behind the one declined";
    }
    quitBoth();
}

// A flood of long chat lines to both programs (more than a user may type each): both must
// then be asked the other's question at once (questionTime), and a line after it arrives.
void HostileParticipantE2e::chatFloodThenQuestions(bool stopped) {
    startWithHostile();
    ASSERT_FALSE(HasFatalFailure());
    const int seconds = environmentNumber("VELMIO_FLOOD_SECONDS", 3);
    const int rate = environmentNumber("VELMIO_FLOOD_RATE", 1000);
    const std::string line = wide("#112233"
                                  "4"
                                  "[M]:" +
                                  std::string(environmentNumber("VELMIO_FLOOD_LINE", 2000), 'x'));
    const long long presenterBefore = residentKb(presenter->pid());
    const long long viewerBefore = residentKb(viewer->pid());

    flood(
        "chat lines", seconds, rate, [&](long long n) { send('=', n % 2 == 0 ? presenterId : viewerId, line); },
        stopped);
    askEachOther();
    std::cout << "resident memory: presenter " << presenterBefore << " -> " << residentKb(presenter->pid())
              << " kB, viewer " << viewerBefore << " -> " << residentKb(viewer->pid()) << " kB\n";
    ASSERT_TRUE(marked(*presenter, presenterId)) << tailOf(*presenter);
    ASSERT_TRUE(marked(*viewer, viewerId)) << tailOf(*viewer);
    quitBoth();
}

TEST_F(HostileParticipantE2e, AnOfferFloodLeavesBothProgramsHearingTheOther) { offerFloodThenQuestions(false); }

TEST_F(HostileParticipantE2e, AChatFloodLeavesBothProgramsHearingTheOther) { chatFloodThenQuestions(false); }

// The same floods while neither program gets a turn (a busy machine at its worst): what
// waited for them between the relay and their windows is worked off within the second.
TEST_F(HostileParticipantE2e, AnOfferFloodWhileBothAreStoppedLeavesThemHearingTheOther) {
    offerFloodThenQuestions(true);
}

TEST_F(HostileParticipantE2e, AChatFloodWhileBothAreStoppedLeavesThemHearingTheOther) { chatFloodThenQuestions(true); }

// What another participant writes cannot read as something else: a web address the presenter
// pushes with a right-to-left override shows the override escaped, and a name with one
// loses it.
TEST_F(HostileParticipantE2e, DirectionControlsNeitherTurnAnAddressNorANameRound) {
    startWithHostile("Mal\u202Egnp.exe");
    ASSERT_FALSE(HasFatalFailure());
    const int from = static_cast<int>(viewer->lines().size());
    presenter->send("url http://host/\u202Egnp.exe");
    const int asked = waitForDialog(*viewer, "UrlPushOpenDialog", 20000, from);
    ASSERT_GE(asked, 0) << tailOf(*viewer);
    const std::string shown = viewer->lines()[static_cast<size_t>(asked)];
    EXPECT_NE(std::string::npos, shown.find("http://host/%E2%80%AEgnp.exe")) << shown;
    EXPECT_EQ(std::string::npos, shown.find("\u202E")) << shown;
    ASSERT_TRUE(onDialog(*viewer, "UrlPushOpenDialog click m_btnNo"));

    int before = static_cast<int>(presenter->lines().size());
    presenter->send("participants");
    int list = presenter->waitForPrefix("participants ", 10000, before);
    ASSERT_GE(list, 0);
    EXPECT_NE(std::string::npos, presenter->lines()[static_cast<size_t>(list)].find(":Malgnp.exe:"))
        << presenter->lines()[static_cast<size_t>(list)];
    quitBoth();
}

// The whiteboard: a stranger's join claims the drawing right, but only the presenter's grant
// gives it; then, holding it, the participant sends malformed and extreme shapes, and the
// presenter draws what is sound and goes on answering.
TEST_F(HostileParticipantE2e, WhiteboardShapesFromAParticipantWithThePenLeaveThePresenterSound) {
    startTwo();
    ASSERT_FALSE(HasFatalFailure());
    auto step = [](ProgramProcess& process, const std::string& command) {
        const int from = static_cast<int>(process.lines().size());
        process.send(command);
        const int found = process.waitFor(
            [](const std::string& l) { return l.rfind("ui ok ", 0) == 0 || l.rfind("ui failed ", 0) == 0; }, 30000,
            from);
        return found < 0 ? std::string("no answer") : process.lines()[static_cast<size_t>(found)];
    };
    ASSERT_EQ("ui ok wait 15", step(*presenter, "ui wait 15 allowed true")) << traceOf(*presenter);
    ASSERT_EQ("ui ok open 15", step(*presenter, "ui open 15"));
    joinHostile("Mallory");
    ASSERT_FALSE(HasFatalFailure());
    constexpr int kGrant = 'G';
    EXPECT_FALSE(hostileHears(kGrant, 2000)) << "a join's claim gave the pen";
    const std::string granted = step(*presenter, "ui wb-grant 15 Mallory");
    ASSERT_EQ("ui ok wb-grant 15 checked after 1 click", granted) << traceOf(*presenter);
    EXPECT_TRUE(hostileHears(kGrant, 10000));

    auto words = [](std::initializer_list<int64_t> values) {
        std::string out;
        for (int64_t v : values)
            out += bigEndian(static_cast<uint32_t>(v));
        return out;
    };
    std::vector<std::string> shapes = {
        words({1, 100, 100, 300, 200, 5, 255, 0, 0, 255}),                                // a sound line
        words({1, 100, 100}),                                                             // short
        words({12, 1, 2, 3, 4}),                                                          // no such type
        words({14, 0, 0}),                                                                // never sent
        words({2, 0x7fffffff, 1, 2}),                                                     // more points than bytes
        words({5, -1000000, -1000000, 1000000, 1000000, 2000000000, 999, 999, 999, 999}), // extreme
        words({15, 10, 10, 0x10000, 0x10000, 0, 0, 0, 255}),                              // a picture beyond its bytes
        words({11, 400, 300, 12345}),                                                     // somebody else's pointer
        words({13}),                                                                      // erase all
        words({3, 50, 50, 150, 150, 3, 0, 0, 255, 255}),                                  // a sound rectangle
    };
    std::string freeHand = words({2, 100000});
    for (int i = 0; i < 100000; ++i)
        freeHand += words({(i * 37) % 2000000 - 1000000, (i * 91) % 2000000 - 1000000});
    shapes.push_back(freeHand + words({100, 0, 255, 0, 255}));
    for (int round = 0; round < 20; ++round)
        for (const std::string& shape : shapes)
            send('I', presenterId, shape);
    ASSERT_TRUE(marked(*presenter, presenterId)) << tailOf(*presenter);
    const auto asked = std::chrono::steady_clock::now();
    EXPECT_NE("no state", state(*presenter));
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
    const std::string published = step(*presenter, "ui wb-image 15 " + files.path() + "/board.png");
    ASSERT_EQ(0u, published.rfind("ui ok wb-image", 0)) << published;
    EXPECT_NE("ui ok wb-image 15 0x0", published) << "the sound shapes were not drawn";
    quitBoth();
}

// The number after name in a status text; -1 when it is not there.
long long statusCounter(const std::string& status, const std::string& name) {
    const size_t at = status.find(" " + name + "=");
    return at == std::string::npos ? -1 : std::atoll(status.c_str() + at + name.size() + 2);
}

// While a presenter (the program) and a viewer of the tests' own keep a session, a third
// participant sends control messages of 31 KB that inflate to 32 MiB each (a code nobody acts
// on, so only the relay pays for them), as fast as the relay takes them. The viewer asks for
// the screen as the program's viewer does, an update each time a frame has ended: the relay,
// one thread for every session, spends no second of its processor time between two of the
// viewer's frames, and the third participant's packets are handled all the while. The gap
// is counted in the relay's processor time, not the clock's, so that a busy machine that
// keeps the presenter waiting does not count against the relay. Prints the relay's
// processor time per packet handled and the longest gaps.
TEST_F(HostileParticipantE2e, AThirdsCompressedPacketsHoldNoFramesOfTheOthers) {
    presenterHome = home("presenter", timedStart(kSessionKey));
    presenter = scripted(*presenterHome);
    ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0) << presenterHome->stderrText();
    RawParticipant observer;
    joinRaw(hostile, "Mallory");
    joinRaw(observer, "Olive");
    ASSERT_FALSE(HasFatalFailure());
    using Steady = std::chrono::steady_clock;
    std::atomic<bool> watching{true};
    std::mutex framesLock;
    std::vector<Steady::time_point> frames;
    std::vector<long long> framesRelayMs; // the relay's processor time at each frame
    const pid_t relayPid = service->pid();
    std::thread watcher([&] {
        uint8_t request = 1;
        observer.screen.send({ScreenCode::REQ_FULL_SCREEN, request});
        while (watching.load()) {
            while (observer.control.receive(0)) {
            }
            std::optional<Array<char>> message = observer.screen.receive(50);
            const int code = message ? codeOf(*message) : -1;
            if (code != ScreenCode::FRAME_WHOLE && code != ScreenCode::FRAME_LAST_PART)
                continue;
            const long long relayMs = processorMs(relayPid);
            {
                std::lock_guard<std::mutex> lock(framesLock);
                frames.push_back(Steady::now());
                framesRelayMs.push_back(relayMs);
            }
            request = static_cast<uint8_t>(request == 255 ? 1 : request + 1);
            observer.screen.send({ScreenCode::REQ_SCREEN_UPDATE, request});
        }
    });
    auto framesSince = [&](Steady::time_point from) {
        std::lock_guard<std::mutex> lock(framesLock);
        return std::count_if(frames.begin(), frames.end(), [&](Steady::time_point t) { return t >= from; });
    };
    const Steady::time_point warm = Steady::now();
    EXPECT_TRUE(waitUntil([&] { return framesSince(warm) >= 3; })) << "no frames before the packets";

    const CompressedZeros zeros = compressedZeros(0x7F, 32 * 1024 * 1024 - 64); // no such control code
    Array<char> packet;
    hostile.control.codec.encodeCompressed(zeros.message.data, zeros.message.count,
                                           XPacketFilterZipAes::ModeZlibDefault, XPacket::FlagZlib, zeros.zlib.data,
                                           zeros.zlib.count, &packet);
    const std::string before = service->command("status");
    const long long relayBefore = processorMs(service->pid());
    const int seconds = environmentNumber("VELMIO_FLOOD_SECONDS", 3);
    const Steady::time_point start = Steady::now();
    std::atomic<long long> sent{0};
    // Sends until the test ends it by shutting the socket: a relay that reads no more holds
    // the sender in its write.
    std::thread sender([&] {
        try {
            for (;;) {
                sendAll(hostile.control.socket.handle, packet.data, packet.count);
                ++sent;
            }
        } catch (const Exception&) {
        }
    });
    std::this_thread::sleep_for(std::chrono::seconds(seconds)); // the flood's length
    const Steady::time_point end = Steady::now();
    const long long relayWorked = processorMs(service->pid()) - relayBefore;
    const std::string after = service->command("status");
    ::shutdown(hostile.control.socket.handle, SHUT_RDWR);
    sender.join();
    watching.store(false);
    watcher.join();

    std::vector<Steady::time_point> times;
    std::vector<long long> relayTimes;
    {
        std::lock_guard<std::mutex> lock(framesLock);
        for (size_t i = 0; i < frames.size(); ++i)
            if (frames[i] >= start && frames[i] <= end) {
                times.push_back(frames[i]);
                relayTimes.push_back(framesRelayMs[i]);
            }
    }
    times.insert(times.begin(), start);
    times.push_back(end);
    relayTimes.insert(relayTimes.begin(), relayBefore);
    relayTimes.push_back(relayBefore + relayWorked);
    long long longest = 0, longestRelay = 0;
    for (size_t i = 1; i < times.size(); ++i) {
        longest = std::max<long long>(
            longest, std::chrono::duration_cast<std::chrono::milliseconds>(times[i] - times[i - 1]).count());
        longestRelay = std::max(longestRelay, relayTimes[i] - relayTimes[i - 1]);
    }
    const long long handled = statusCounter(after, "dropped") - statusCounter(before, "dropped");
    std::cout << sent.load() << " packets of " << packet.count << " bytes (" << zeros.message.count
              << " inflated) sent in " << seconds << " s, " << handled << " handled by the relay in " << relayWorked
              << " ms of its processor time (" << (handled > 0 ? relayWorked / handled : relayWorked) << " ms each); "
              << times.size() - 2 << " frames reached the viewer, the longest gap " << longest << " ms ("
              << longestRelay << " ms of the relay's processor time)\n";
    EXPECT_GT(handled, 0) << "the relay handled none of the packets";
    EXPECT_LT(longestRelay, 1000) << "the relay held the others' frames";
    quitBoth();
}

// The viewer's largest resident set so far, in kB (VmHWM).
long long peakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atoll(line.c_str() + 6);
    return -1;
}

// A presenter of the tests' own: the raw participant creates the session and answers the
// real viewer's screen requests itself.
class HostilePresenterE2e : public HostileParticipantE2e {
protected:
    void startAsPresenter() {
        WebClient web(service->webPort());
        XmlNode reply = web.request(createRequest(String()), hexName("alice").c_str(), "");
        ASSERT_EQ("-1", std::string(reply.child("err_code").text.c_str()));
        JoinParams params;
        params.sessionId = parseInt(reply.child("session_id").text);
        params.sessionKey = reply.child("session_key").text;
        params.nameHex = hexName("Mallory");
        JoinResult joined = hostile.join(parseInt(reply.child("server_info").child("port").text), params);
        ASSERT_TRUE(joined.ok) << joined.reasonCode;
        viewerHome = home("viewer", timedJoin(std::string(params.sessionKey.c_str())));
        viewer = scripted(*viewerHome);
        const Array<char> first = awaitRequest();
        ASSERT_EQ(ScreenCode::REQ_FULL_SCREEN, codeOf(first));
        ASSERT_EQ(2, first.count);
        sendScreen(header(first[1], 64, 48));
        sendScreen(frame(ScreenCode::FRAME_WHOLE, first[1], 0x123456));
        ASSERT_GE(viewer->waitForPrefix(eventLine(28), 30000), 0) << viewerHome->stderrText();
    }

    // The viewer's next screen request (226 or 227); what else comes is read and dropped.
    Array<char> awaitRequest(int ms = kPatienceMs) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            while (hostile.control.receive(0)) {
            }
            std::optional<Array<char>> message = hostile.screen.receive(100);
            if (message && message->count >= 2 &&
                (codeOf(*message) == ScreenCode::REQ_FULL_SCREEN || codeOf(*message) == ScreenCode::REQ_SCREEN_UPDATE))
                return *message;
        }
        ADD_FAILURE() << "the viewer asked for no screen";
        return Array<char>();
    }

    void sendScreen(const std::string& message) { hostile.screen.send(toArray(message)); }

    static std::string header(char rid, int width, int height) {
        return {char(ScreenCode::SCREEN_SIZE),
                rid,
                char(width >> 8),
                char(width),
                char(height >> 8),
                char(height),
                char(26),
                char(100)};
    }
    static std::string frame(int code, char rid, uint32_t colour) {
        return {char(code), rid, char(201), 0, char(200), 1, char(colour >> 16), char(colour >> 8), char(colour)};
    }

    // A message sent as it was compressed once: a flood of large parts costs the sender only
    // their encryption.
    void sendPrecompressed(const Array<char>& message, const Array<char>& zlib) {
        Array<char> packet;
        hostile.screen.codec.encodeCompressed(message.data, message.count, XPacketFilterZipAes::ModeZlibDefault,
                                              XPacket::FlagZlib, zlib.data, zlib.count, &packet);
        sendAll(hostile.screen.socket.handle, packet.data, packet.count);
    }
};

// A presenter floods its viewer's screen channel: a part slow to draw, then parts of 30 KB
// that inflate to 30 MiB of skip codes each, frames nobody asked for and notices for no
// request. The screen data the viewer holds undecoded stays within a few frames (it stops
// reading the screen connection meanwhile), its other channel still answers at once, the
// frames nobody asked for are not drawn, and the presenter's next answer reaches it.
// VELMIO_FLOOD_SECONDS makes it longer.
TEST_F(HostilePresenterE2e, AScreenFloodLeavesTheViewersMemoryBoundedAndItAnswering) {
    startAsPresenter();
    ASSERT_FALSE(HasFatalFailure());
    const int seconds = environmentNumber("VELMIO_FLOOD_SECONDS", 3);
    // A picture of 2048 x 2048 (16,384 boxes) that the parts below draw over and over.
    Array<char> asked = awaitRequest();
    ASSERT_EQ(2, asked.count);
    sendScreen(header(asked[1], 2048, 2048));
    sendScreen(frame(ScreenCode::FRAME_WHOLE, asked[1], 0x204060));
    asked = awaitRequest();
    ASSERT_EQ(2, asked.count);
    const char rid = asked[1];
    const char stale = static_cast<char>(rid == 1 ? 255 : static_cast<uint8_t>(rid) - 1);
    const long long residentBefore = residentKb(viewer->pid());
    const long long peakBefore = peakResidentKb(viewer->pid());

    // Slow to draw: pass after pass, each a run of 16,384 solid boxes, in 3,360 bytes.
    std::string slow = {char(ScreenCode::FRAME_FIRST_PART), rid, char(201), 0};
    for (int i = 0; i < 480; ++i)
        slow += {char(200), char(43), char(i), char(i * 3), char(i * 7), char(0x40), char(0x00)};
    sendScreen(slow);
    Array<char> skips;
    skips.setCount(30 * 1024 * 1024);
    std::fill(skips.begin(), skips.end(), 0); // skip one box, over and over
    skips[0] = static_cast<char>(ScreenCode::FRAME_NEXT_PART);
    skips[1] = rid;
    Array<char> zlib;
    ASSERT_TRUE(zlibCompressBuffer(skips.data, skips.count, &zlib, kZlibDefaultLevel));
    const std::string notice = std::string{char(ScreenCode::SCREEN_UNAVAILABLE), stale, '0'} +
                               std::string(1024 * 1024, 'A') + std::string(1, '\0');
    const auto start = std::chrono::steady_clock::now();
    long long parts = 0;
    while (std::chrono::steady_clock::now() < start + std::chrono::seconds(seconds)) {
        sendPrecompressed(skips, zlib);
        ++parts;
        for (int i = 0; i < 100; ++i)
            sendScreen(frame(ScreenCode::FRAME_WHOLE, stale, 0xFF0000));
        sendScreen(notice);
        while (hostile.control.receive(0)) {
        }
        while (hostile.screen.receive(0)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50)); // about 20 parts a second
    }
    const long long residentAtEnd = residentKb(viewer->pid());
    const long long worked = questionPathMs(viewer->pid());
    EXPECT_NE("no state", state(*viewer));
    const long long work = questionPathMs(viewer->pid()) - worked;
    EXPECT_LT(work, 1000) << "the viewer worked " << work << " ms before it answered";

    // The answer to its request, after all of it: drawn, and the next request follows. The
    // frames nobody asked for were not drawn: that request asks for the full screen.
    const auto answered = std::chrono::steady_clock::now();
    sendScreen(frame(ScreenCode::FRAME_LAST_PART, rid, 0x0A0B0C));
    const Array<char> next = awaitRequest(120000);
    ASSERT_EQ(2, next.count);
    EXPECT_EQ(static_cast<char>(rid == char(255) ? 1 : static_cast<uint8_t>(rid) + 1), next[1]);
    EXPECT_EQ(ScreenCode::REQ_FULL_SCREEN, codeOf(next));
    std::cout
        << "the viewer's next request came "
        << std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - answered).count()
        << " ms after the answer that ended the flood\n";
    const long long grewKb = peakResidentKb(viewer->pid()) - peakBefore;
    std::cout << parts << " parts of " << zlib.count << " bytes (" << skips.count << " inflated) in " << seconds
              << " s; viewer resident " << residentBefore << " -> " << residentAtEnd << " -> "
              << residentKb(viewer->pid()) << " kB, its peak grew by " << grewKb << " kB\n";
    // For the figures only (bench/README.md): what the viewer keeps a while after the flood.
    if (const int after = environmentNumber("VELMIO_FLOOD_AFTER_SECONDS", 0); after > 0) {
        std::this_thread::sleep_for(std::chrono::seconds(after)); // the time asked for
        EXPECT_NE("no state", state(*viewer));
        std::cout << "viewer resident " << residentKb(viewer->pid()) << " kB " << after << " s after the flood\n";
    }
    // A few frames' worth, the part being drawn and the allocator's reserve, not the flood.
    EXPECT_LT(grewKb, 768 * 1024);
    quitBoth();
}

} // namespace
