// The test service against hostile peers on 127.0.0.1: web requests that trickle in,
// requests pipelined in one write, requested session keys of any form, relay connections
// that hold partial packets or stall in the middle of one, what packets inflate to, and who
// may read the log file.

#include "ServiceFixture.h"

#include "tests/support/Tricklers.h"
#include "tests/support/WaitUntil.h"

#include "foundation/base/Clock.h"
#include "session/wire/RoutedMessage.h"
#include "session/wire/SessionCodes.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <thread>

namespace velmio::test {
namespace {

class HostilePeerTest : public ServiceFixture {
protected:
    // Raw bytes to the web port on a new connection.
    void openWeb() {
        web.create();
        SocketAddress address;
        address.set("127.0.0.1", webPort());
        connectWithTimeout(web.handle, address, 2000);
    }
    void sendWeb(const std::string& bytes) { sendAll(web.handle, bytes.data(), static_cast<int>(bytes.size())); }
    // What arrives until count answers' status lines are in (or ms pass).
    std::string readAnswers(int count, int ms = 3000) {
        std::string in;
        int64_t end = currentTimeMillis() + ms;
        char buffer[16384];
        while (statusLines(in).size() < static_cast<size_t>(count) && currentTimeMillis() < end) {
            try {
                int n = receiveWithTimeout(web.handle, buffer, sizeof buffer,
                                           static_cast<int>(end - currentTimeMillis()));
                in.append(buffer, static_cast<size_t>(n));
            } catch (const SocketException&) {
                break;
            }
        }
        return in;
    }
    static std::vector<std::string> statusLines(const std::string& in) {
        std::vector<std::string> lines;
        for (size_t at = in.find("HTTP/1.1 "); at != std::string::npos; at = in.find("HTTP/1.1 ", at + 1))
            lines.push_back(in.substr(at, in.find("\r\n", at) - at));
        return lines;
    }
    void TearDown() override {
        web.close();
        ServiceFixture::TearDown();
    }

    Socket web;
};

TEST_F(HostilePeerTest, TrickledRequestsEndAtTheirDeadlineAndOthersAreServed) {
    options.requestTimeoutMs = 1000;
    start();
    Tricklers slow(webPort(), 100, "POST /db/getServer.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\n", 100);
    // Every one of them is closed about a second after its first byte, although each byte
    // comes well within the idle time.
    EXPECT_TRUE(waitUntil([&] { return slow.closedByServer() >= 100; }, std::chrono::milliseconds(8000)))
        << slow.closedByServer();
    WebClient client(webPort());
    EXPECT_EQ("-1", std::string(client.request(createRequest("")).child("err_code").text.c_str()));

    // A request that stops half-way gets 408 and the connection ends.
    openWeb();
    sendWeb("GET /admin?cmd=status HTTP/1.1\r\nHost: x\r\n");
    std::string answer = readAnswers(1, 5000);
    EXPECT_EQ(statusLines(answer), std::vector<std::string>{"HTTP/1.1 408 Request Timeout"});
}

TEST_F(HostilePeerTest, PipelinedRequestsAreAnsweredInOrder) {
    start();
    openWeb();
    sendWeb("GET /admin?cmd=status HTTP/1.1\r\nHost: x\r\n\r\n"
            "POST /nowhere HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\nhello"
            "GET /nowhere HTTP/1.1\r\nHost: x\r\n\r\n"
            "GET /admin?cmd=sta"); // and the start of a fourth
    std::string answers = readAnswers(3);
    EXPECT_EQ(statusLines(answers),
              (std::vector<std::string>{"HTTP/1.1 200 OK", "HTTP/1.1 404 Not Found", "HTTP/1.1 404 Not Found"}));
    sendWeb("tus HTTP/1.1\r\nHost: x\r\n\r\n");
    EXPECT_EQ(statusLines(readAnswers(1)), std::vector<std::string>{"HTTP/1.1 200 OK"});
}

TEST_F(HostilePeerTest, OnlyNineDigitKeysAreTakenAsRequested) {
    start();
    WebClient client(webPort());
    XmlNode taken = client.request(createRequest("", "CREATE_SESSION", hexName("123-456-780")));
    EXPECT_EQ("123456780", std::string(taken.child("session_key").text.c_str()));
    const std::string odd[] = {"12345678", "1234567890", "12345678a", "+12345678", std::string(200000, '7')};
    for (const std::string& key : odd) {
        SCOPED_TRACE(key.substr(0, 12));
        XmlNode reply = client.request(createRequest("", "CREATE_SESSION", hexName(key.c_str())));
        EXPECT_EQ("-1", std::string(reply.child("err_code").text.c_str()));
        std::string given = reply.child("session_key").text.c_str();
        EXPECT_TRUE(SessionRegistry::isKeyForm(String(given.c_str()))) << given.substr(0, 12);
        EXPECT_NE(given, key);
    }
    EXPECT_EQ(std::string::npos, command("status").find("7777777777"));
}

// The number after name in a status text; -1 when it is not there.
long long counter(const std::string& status, const std::string& name) {
    size_t at = status.find(name);
    return at == std::string::npos ? -1 : std::atoll(status.c_str() + at + name.size());
}

// A relay packet header announcing a plain body of length bytes.
std::string packetHeader(uint32_t length) {
    return std::string{0x23,
                       static_cast<char>(length >> 24),
                       static_cast<char>(length >> 16),
                       static_cast<char>(length >> 8),
                       static_cast<char>(length),
                       0,
                       0,
                       0};
}

// The relay may close the connection while the bytes are still going out (which is what these
// tests provoke): the send then fails with EPIPE or a reset, and closedByPeer tells the rest.
void sendRaw(RawChannel& channel, const std::string& bytes) {
    try {
        sendAll(channel.socket.handle, bytes.data(), static_cast<int>(bytes.size()));
    } catch (const SocketException&) {
    }
}

TEST_F(HostilePeerTest, PartialPacketsOfAllConnectionsStayWithinOneBound) {
    options.maxBufferedBytes = 4 << 20;
    start();
    CreatedSession session = create();
    RawParticipant presenter;
    joinPresenter(session, presenter);
    const char* names[] = {"B", "C", "D"};
    std::vector<std::unique_ptr<RawParticipant>> viewers;
    for (const char* name : names) {
        viewers.push_back(std::make_unique<RawParticipant>());
        ASSERT_TRUE(viewers.back()->join(relayPort(), params(session, name)).ok);
    }
    // Each of the four announces a 3 MiB packet and sends two thirds of it: together they
    // would hold 8 MiB, and the bound is 4 MiB.
    std::vector<RawChannel*> senders = {&presenter.control};
    for (auto& viewer : viewers)
        senders.push_back(&viewer->control);
    std::string part(2 << 20, 'x');
    for (RawChannel* sender : senders) {
        sendRaw(*sender, packetHeader(3 << 20));
        sendRaw(*sender, part);
    }
    // Together they hold twice the bound, so at least two give way; which and how many more
    // depends on who had stopped moving when the others asked for room.
    std::vector<bool> gone(senders.size(), false);
    EXPECT_TRUE(waitUntil([&] {
        int closed = 0;
        for (size_t i = 0; i < senders.size(); ++i) {
            if (!gone[i])
                gone[i] = senders[i]->closedByPeer(20);
            closed += gone[i] ? 1 : 0;
        }
        return closed >= 2;
    }));
    std::string status = command("status");
    EXPECT_LE(counter(status, "buffered="), 4 << 20);
    EXPECT_GT(counter(status, "over_budget="), 0) << status;
}

// Three viewers send the header of a large packet and stall; the presenter keeps sending.
class StallingViewersTest : public HostilePeerTest {
protected:
    void joinAll() {
        start();
        session = create();
        joinPresenterAndTwo(session, presenter, b, "B", c, "C");
        ASSERT_FALSE(HasFatalFailure());
        joinViewer(session, d, "D", {&presenter, &b, &c});
        joinViewer(session, e, "E", {&presenter, &b, &c, &d});
    }
    // The status line of one participant.
    std::string partyLine(int id) {
        std::string status = command("status");
        size_t at = status.find("party " + std::to_string(id) + " ");
        return at == std::string::npos ? std::string() : status.substr(at, status.find('\n', at) - at);
    }
    bool bothChannelsUp(int id) { return partyLine(id).find("control=up screen=up") != std::string::npos; }

    CreatedSession session;
    RawParticipant presenter, b, c, d, e;
};

TEST_F(StallingViewersTest, AClaimedLengthCostsNothingAndTheLargestHolderGivesWay) {
    options.maxBufferedBytes = 4 << 20;
    joinAll();
    // B and C claim the largest packet there is and send 1000 bytes of it.
    for (RawParticipant* viewer : {&b, &c}) {
        sendRaw(viewer->control, packetHeader(32 << 20));
        sendRaw(viewer->control, std::string(1000, 'x'));
    }
    // D sends 2.5 MiB of a 3 MiB packet: it holds the most.
    sendRaw(d.control, packetHeader(3 << 20));
    sendRaw(d.control, std::string(5 << 19, 'x'));
    ASSERT_TRUE(waitUntil([&] { return counter(command("status"), "buffered=") >= (5 << 19); })) << command("status");

    // The presenter sends 1.5 MiB to E: there is room once D is gone, not before.
    std::string payload(3 << 19, '\0');
    std::mt19937 random(7);
    for (char& byte : payload)
        byte = static_cast<char>(random());
    presenter.control.send(
        RoutedMessage::build(61, presenter.id, e.id, payload.data(), static_cast<int>(payload.size())));
    Array<char> got = e.control.expect(ControlCode::REQ_ROUTED_MESSAGE);
    std::optional<RoutedMessage> routed = RoutedMessage::parse(got.data, got.count);
    ASSERT_TRUE(routed);
    EXPECT_TRUE(payload == std::string(routed->payload, static_cast<size_t>(routed->payloadLength)));

    EXPECT_TRUE(d.control.closedByPeer());
    for (RawParticipant* kept : {&presenter, &b, &c})
        EXPECT_TRUE(bothChannelsUp(kept->id)) << partyLine(kept->id);
    EXPECT_EQ(1, counter(command("status"), "over_budget="));
}

TEST_F(StallingViewersTest, AStalledPacketClosesItsOwnConnectionAndNoOther) {
    options.packetTimeoutMs = 500;
    joinAll();
    for (RawParticipant* viewer : {&b, &c, &d}) {
        sendRaw(viewer->control, packetHeader(32 << 20));
        sendRaw(viewer->control, std::string(1000, 'x'));
    }
    for (RawParticipant* viewer : {&b, &c, &d})
        EXPECT_TRUE(viewer->control.closedByPeer());
    EXPECT_EQ(3, counter(command("status"), "stalled="));
    EXPECT_EQ(0, counter(command("status"), "buffered="));

    // The session goes on: the presenter is heard and newcomers get in.
    presenter.control.send(RoutedMessage::build(61, presenter.id, e.id, "still here", 10));
    e.control.expect(ControlCode::REQ_ROUTED_MESSAGE);
    RawParticipant late;
    EXPECT_TRUE(late.join(relayPort(), params(session, "Late")).ok);
    EXPECT_TRUE(bothChannelsUp(presenter.id)) << partyLine(presenter.id);
    EXPECT_NE(std::string::npos, command("status").find("ending=0"));
}

// Participants of one session each hold part of a packet they never finish, at the relay's
// bound (or their session's), while the presenter of another session sends frames larger than
// any of them holds. The holders give way; the presenter keeps its connections and its viewer
// gets every frame, and a viewer of the presenter's session that holds a little of a packet
// of its own is not dropped for the other session's holders.
TEST_F(HostilePeerTest, HoldersOfUnfinishedPacketsGiveWayToAPresenterOfAnotherSession) {
    struct Case {
        const char* name;
        int relayBound;
        int sessionBound;
        long long ready; // buffered= once the holders' bytes are in
    };
    const Case cases[] = {
        {"the relay's bound", 8 << 20, 8 << 20, 7000000},
        {"the session's bound", 64 << 20, 6 << 20, 5000000},
    };
    std::string frame(1100000, '\0');
    std::mt19937 random(11);
    for (char& byte : frame)
        byte = static_cast<char>(random());
    frame[0] = static_cast<char>(ScreenCode::FRAME_WHOLE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options.maxBufferedBytes = c.relayBound;
        options.maxSessionBufferedBytes = c.sessionBound;
        start();
        CreatedSession sharing = create();
        RawParticipant presenter, viewer, small;
        joinPresenterAndTwo(sharing, presenter, viewer, "V", small, "S");
        ASSERT_FALSE(HasFatalFailure());
        sendRaw(small.control, packetHeader(2000000) + std::string(20000, 'x'));

        // 24 connections of 12 participants, each with 300,000 bytes of a 2,000,000-byte packet.
        CreatedSession hostile = create();
        std::vector<std::unique_ptr<RawParticipant>> holders;
        for (int i = 0; i < 12; ++i) {
            holders.push_back(std::make_unique<RawParticipant>());
            ASSERT_TRUE(holders.back()->join(relayPort(), params(hostile, "H")).ok);
        }
        const std::string held = packetHeader(2000000) + std::string(300000, 'x');
        for (auto& holder : holders) {
            sendRaw(holder->control, held);
            sendRaw(holder->screen, held);
        }
        ASSERT_TRUE(waitUntil([&] { return counter(command("status"), "buffered=") >= c.ready; })) << command("status");

        for (int i = 0; i < 10; ++i) {
            presenter.screen.send(toArray(frame));
            EXPECT_TRUE(toString(viewer.screen.expect(ScreenCode::FRAME_WHOLE)) == frame) << "frame " << i;
        }
        const std::string status = command("status");
        int closed = 0;
        for (auto& holder : holders)
            for (RawChannel* channel : {&holder->control, &holder->screen})
                closed += channel->closedByPeer(0) ? 1 : 0;
        EXPECT_GT(closed, 0);
        EXPECT_EQ(closed, counter(status, "over_budget=")) << status;
        EXPECT_LE(counter(status, "buffered=") + counter(status, "kept="), c.relayBound) << status;
        // The presenter's session lost nothing.
        for (RawParticipant* kept : {&presenter, &viewer, &small}) {
            const std::string party = "party " + std::to_string(kept->id) + " session=" + std::to_string(sharing.id);
            const size_t at = status.find(party);
            ASSERT_NE(std::string::npos, at) << status;
            EXPECT_NE(std::string::npos, status.substr(at, status.find('\n', at) - at).find("control=up screen=up"))
                << status;
        }
        service.reset();
    }
}

TEST_F(HostilePeerTest, ANotYetAnnouncedParticipantSendsOnlySmallPackets) {
    start();
    CreatedSession session = create();
    RawParticipant presenter;
    joinPresenter(session, presenter);
    RawChannel half; // a control channel whose screen channel never comes
    JoinParams p = params(session, "Half");
    ASSERT_TRUE(half.join(relayPort(), p).ok);
    sendRaw(half, packetHeader(1 << 20));
    sendRaw(half, std::string(64 << 10, 'x'));
    EXPECT_TRUE(half.closedByPeer(3000));
}

// What participants' packets inflate to is charged at the relay. A presenter's frame that
// inflates to 4 MiB passes on as the stream it came in, the relay inflating only its code. A
// viewer's six control messages of 1 MiB each (a code nobody acts on) overdraw its allowance
// of 4 MiB a second: its later packets wait, and a marker sent after them reaches the
// presenter only once time has paid for them, while the other viewer is answered. Before a
// join completes, a message may inflate to 64 KiB at most.
TEST_F(HostilePeerTest, WhatPacketsInflateToIsChargedToTheirSender) {
    options.maxInflateRate = 4 << 20;
    start();
    CreatedSession session = create();
    RawParticipant presenter, flooder, other;
    joinPresenterAndTwo(session, presenter, flooder, "F", other, "O");
    ASSERT_FALSE(HasFatalFailure());

    const long long joined = counter(command("status"), "inflated=");
    std::string frame(4 << 20, '\0');
    frame[0] = static_cast<char>(ScreenCode::FRAME_WHOLE);
    presenter.screen.send(toArray(frame));
    for (RawParticipant* viewer : {&flooder, &other})
        EXPECT_TRUE(toString(viewer->screen.expect(ScreenCode::FRAME_WHOLE)) == frame);
    EXPECT_EQ(joined + 1, counter(command("status"), "inflated=")) << "the relay inflated the frame";

    // Made first and sent in one write: the relay has them all at once.
    std::string nobodys(1 << 20, '\0');
    nobodys[0] = 0x7F;
    std::string flood;
    Array<char> packet;
    for (int i = 0; i < 6; ++i) {
        flooder.control.codec.encode(nobodys.data(), static_cast<int>(nobodys.size()), &packet);
        flood += toString(packet);
    }
    auto after = RoutedMessage::build(61, flooder.id, presenter.id, "after", 5);
    flooder.control.codec.encode(after->data.data, after->data.count, &packet);
    flood += toString(packet);
    const auto flooded = std::chrono::steady_clock::now();
    sendRaw(flooder.control, flood);
    other.control.send({ControlCode::REQ_CONTROL_PING, '1', 0});
    other.control.expect(ControlCode::RESP_CONTROL_PONG);
    presenter.control.expect(ControlCode::REQ_ROUTED_MESSAGE);
    EXPECT_GE(msSince(flooded), 400) << "2 MiB beyond the allowance wait half a second";
    const std::string status = command("status");
    EXPECT_GE(counter(status, "held="), 1) << status;
    EXPECT_GE(counter(status, "inflated=") - joined, 6 << 20) << status;

    // A join request that inflates beyond 64 KiB: refused as no join request.
    XmlNode join;
    join.addChild("session_key", session.key.c_str());
    join.addChild("session_id", intToString(session.id).c_str());
    join.addChild("reconnecting", "no");
    String xml;
    join.toCompactString(xml, true);
    Array<char> request;
    request.add(5);
    request.append(xml.c_str(), xml.length());
    const std::string blanks(128 << 10, ' ');
    request.append(blanks.c_str(), static_cast<int>(blanks.size()) + 1); // with the 0 byte
    RawChannel joining;
    joining.connect(relayPort());
    const char magic = 0x23;
    sendAll(joining.socket.handle, &magic, 1);
    joining.codec.zipAes().setAesEnabled(false);
    joining.codec.zipAes().setMode(XPacketFilterZipAes::ModeZlibDefault);
    joining.send(request);
    std::optional<Array<char>> answer = joining.receive();
    ASSERT_TRUE(answer);
    XmlNode parsed;
    ASSERT_TRUE(parsed.parse(String(answer->data, answer->count).c_str()));
    EXPECT_STREQ("100", parsed.child("reason_code").text.c_str());
}

// Participants of a session flooding one viewer with chat lines (that inflate to 32 MiB unless
// told), each from a thread of its own: the relay leaves a sender it holds back unread.
class ChatFlood {
public:
    static constexpr int Senders = 10;

    explicit ChatFlood(int lineBytes = 32 * 1024 * 1024) : text(static_cast<size_t>(lineBytes - 64), 'a') {
        std::mt19937 random(5);
        for (size_t i = 0; i < text.size(); i += 16)
            text[i] = static_cast<char>('a' + random() % 26);
    }
    ~ChatFlood() { stop(); }
    ChatFlood(const ChatFlood&) = delete;
    ChatFlood& operator=(const ChatFlood&) = delete;

    // What one line costs in the viewer's queue: the relay's packet of it.
    int relayPacketBytes() {
        XPacketZipAes relayCodec;
        relayCodec.zipAes().setMode(XPacketFilterZipAes::ModeLzo);
        relayCodec.zipAes().setKey("0123456789abcdef", 16);
        Array<char> packet;
        auto line = RoutedMessage::build(61, 101, 102, text.data(), static_cast<int>(text.size()));
        relayCodec.encode(line->data.data, line->data.count, &packet);
        return packet.count;
    }
    void join(int relayPort, const JoinParams& params) {
        for (int i = 0; i < Senders; ++i) {
            senders.push_back(std::make_unique<RawParticipant>());
            ASSERT_TRUE(senders.back()->join(relayPort, params).ok);
        }
    }
    // Every sender writes lines lines to the viewer, compressed in mode.
    void send(int viewerId, int lines, int mode = XPacketFilterZipAes::ModeLzo) {
        Array<char> packet;
        for (auto& sender : senders) {
            auto line = RoutedMessage::build(61, sender->id, viewerId, text.data(), static_cast<int>(text.size()));
            sender->control.codec.zipAes().setMode(mode);
            sender->control.codec.encode(line->data.data, line->data.count, &packet);
            std::string bytes;
            for (int i = 0; i < lines; ++i)
                bytes += toString(packet);
            writers.emplace_back([channel = &sender->control, bytes = std::move(bytes)] { sendRaw(*channel, bytes); });
        }
    }
    void stop() {
        for (auto& sender : senders)
            ::shutdown(sender->control.socket.handle, SHUT_RDWR);
        for (std::thread& writer : writers)
            writer.join();
        writers.clear();
    }

private:
    std::string text;
    std::vector<std::unique_ptr<RawParticipant>> senders;
    std::vector<std::thread> writers;
};

// Ten participants each send a viewer two chat lines that inflate to 32 MiB, more together
// than the viewer may be sent in a second. Once the viewer is overdrawn the relay holds the
// senders back, so what waits for the viewer stays below the slow-reader bound (set here to
// fifteen lines' worth: all twenty would pass it) although the viewer reads nothing meanwhile;
// another participant's short line then reaches the viewer behind at most one line a sender.
TEST_F(HostilePeerTest, WhatOneReceiverIsSentIsBoundedForAllSendersTogether) {
    constexpr int Senders = ChatFlood::Senders;
    ChatFlood flood;
    options.maxReceiveRate = 8 << 20;
    options.maxQueuedBytes = flood.relayPacketBytes() * 15;
    start();
    CreatedSession session = create();
    RawParticipant presenter, viewer, other;
    joinPresenterAndTwo(session, presenter, viewer, "V", other, "O");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(flood.join(relayPort(), params(session, "S")));
    flood.send(viewer.id, 2);
    // Every sender is held back at least once.
    ASSERT_TRUE(
        waitUntil([&] { return counter(command("status"), "throttled=") >= Senders; }, std::chrono::seconds(60)))
        << command("status");

    other.control.send(RoutedMessage::build(61, other.id, viewer.id, "short", 5));
    int lines = 0;
    for (;;) {
        std::optional<Array<char>> message = viewer.control.receive();
        if (!message)
            flood.stop();
        ASSERT_TRUE(message) << "the viewer's connection ended or nothing came; " << lines << " lines";
        std::optional<RoutedMessage> routed = RoutedMessage::parse(message->data, message->count);
        if (!routed)
            continue; // a notice
        if (routed->senderId == other.id)
            break;
        ++lines;
    }
    EXPECT_LE(lines, Senders + 1);
    const std::string status = command("status");
    EXPECT_EQ(0, counter(status, "lost=")) << status;
    flood.stop();
}

// While ten participants flood a viewer with lines, another participant's short lines reach
// it within a second. The lines cost half a second of the viewer's allowance each, as lines
// that inflate to 32 MiB do at the default rate. The first short line is never held; the
// second comes after the viewer is overdrawn. A sender is held back before its line costs
// anything once the viewer is overdrawn, so the viewer is never owed more than a line beyond
// its allowance and the short line waits no longer than that line's payment.
TEST_F(HostilePeerTest, ShortLinesReachAFloodedReceiverWithinASecond) {
    constexpr int LineBytes = 1 << 20;
    options.maxReceiveRate = 2 * LineBytes;
    start();
    // The senders' packets as LZO blocks and as zlib streams (the clients' own), a session each.
    for (int mode : {int(XPacketFilterZipAes::ModeLzo), int(XPacketFilterZipAes::ModeZlibFast)}) {
        SCOPED_TRACE(mode == XPacketFilterZipAes::ModeLzo ? "LZO" : "zlib");
        ChatFlood flood(LineBytes);
        CreatedSession session = create();
        RawParticipant presenter, viewer, other;
        joinPresenterAndTwo(session, presenter, viewer, "V", other, "O");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NO_FATAL_FAILURE(flood.join(relayPort(), params(session, "S")));
        const long long throttled = counter(command("status"), "throttled=");
        flood.send(viewer.id, 4, mode);
        // The flood is on once it has overdrawn the viewer.
        ASSERT_TRUE(
            waitUntil([&] { return counter(command("status"), "throttled=") > throttled; }, std::chrono::seconds(30)))
            << command("status");

        for (int line = 1; line <= 2; ++line) {
            const int64_t sent = currentTimeMillis();
            other.control.send(RoutedMessage::build(61, other.id, viewer.id, "short", 5));
            int64_t arrived = 0;
            while (!arrived) {
                std::optional<Array<char>> message = viewer.control.receive();
                ASSERT_TRUE(message) << "the viewer's connection ended or nothing came; " << command("status");
                std::optional<RoutedMessage> routed = RoutedMessage::parse(message->data, message->count);
                if (routed && routed->senderId == other.id)
                    arrived = currentTimeMillis();
            }
            EXPECT_LT(arrived - sent, 1000) << "short line " << line << " took " << arrived - sent << " ms";
        }
        const std::string status = command("status");
        // The viewer kept up: it was not dropped as a slow reader.
        const size_t party = status.find("party " + std::to_string(viewer.id) + " ");
        ASSERT_NE(std::string::npos, party) << status;
        EXPECT_NE(std::string::npos, status.substr(party, status.find('\n', party) - party).find("control=up"))
            << status;
        flood.stop();
    }
}

TEST_F(HostilePeerTest, TheLogFileIsForItsOwnerOnly) {
    char folder[] = "/tmp/velmio-servicelog-XXXXXX";
    ASSERT_NE(nullptr, ::mkdtemp(folder));
    std::string path = std::string(folder) + "/service.log";
    options.logFile = path.c_str();
    start();
    create();
    service.reset();
    struct stat info {};
    ASSERT_EQ(0, ::stat(path.c_str(), &info));
    EXPECT_EQ(0600u, info.st_mode & 0777u);
    EXPECT_GT(info.st_size, 0);
    ::unlink(path.c_str());
    ::rmdir(folder);
}

} // namespace
} // namespace velmio::test
