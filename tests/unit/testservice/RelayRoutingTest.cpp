// Who gets what once participants have joined: pings, routed messages, the presenter-only
// codes and their answers, remote control, roles, session end and time notices. "Nothing
// arrived" is shown with a later message of the same sender as a marker: the relay keeps
// each sender's order, so the marker is the first thing the receiver sees.

#include "ServiceFixture.h"

#include <cstdlib>
#include <cstring>

#include "session/wire/ControlMessage.h"
#include "session/wire/PacketCompression.h"
#include "session/wire/RoutedMessage.h"
#include "session/wire/SessionCodes.h"

namespace velmio::test {
namespace {

class RelayRoutingTest : public ServiceFixture {
protected:
    void SetUp() override {
        start();
        session = create("pw");
        joinPresenter(session, presenter);
        joinViewer(session, first, "Bob", {&presenter});
        joinViewer(session, second, "Carol", {&presenter, &first});
    }

    // A routed module message (subtype 61) from one participant to another: the marker.
    static std::unique_ptr<SessionMessage> marker(const RawParticipant& from, const RawParticipant& to,
                                                  const char* text = "marker") {
        return RoutedMessage::build(61, from.id, to.id, text, static_cast<int>(strlen(text)));
    }
    static void expectMarker(RawParticipant& at, const char* text = "marker") {
        Array<char> message = at.control.expect(ControlCode::REQ_ROUTED_MESSAGE);
        std::optional<RoutedMessage> routed = RoutedMessage::parse(message.data, message.count);
        ASSERT_TRUE(routed);
        EXPECT_EQ(std::string(text), std::string(routed->payload, static_cast<size_t>(routed->payloadLength)));
    }

    CreatedSession session;
    RawParticipant presenter, first, second;
};

TEST_F(RelayRoutingTest, PingsAreAnsweredWithTheirPayload) {
    first.control.send({ControlCode::REQ_CONTROL_PING, '2', '0', '2', '6', 0});
    EXPECT_EQ(std::string("\x02"
                          "2026",
                          5) +
                  '\0',
              toString(first.control.expect(ControlCode::RESP_CONTROL_PONG)));
    first.screen.send({ScreenCode::REQ_SCREEN_PING, '7', 0});
    EXPECT_EQ(std::string("\xE1"
                          "7",
                          2) +
                  '\0',
              toString(first.screen.expect(ScreenCode::RESP_SCREEN_PONG)));
    // Nothing of it reached the others.
    first.control.send(marker(first, presenter));
    expectMarker(presenter);
}

TEST_F(RelayRoutingTest, RoutedMessagesGoToTheirTargetWithTheTrueSender) {
    const char payload[] = "hello \0 there";
    auto message = RoutedMessage::build(61, first.id, presenter.id, payload, sizeof payload);
    first.control.send(message);
    EXPECT_EQ(toString(message->data), toString(presenter.control.expect(ControlCode::REQ_ROUTED_MESSAGE)));

    // Claiming to be somebody else: dropped.
    first.control.send(RoutedMessage::build(61, second.id, presenter.id, "forged", 6));
    // Unknown target, empty target list: dropped.
    first.control.send(RoutedMessage::build(61, first.id, 424242, "lost", 4));
    first.control.send(marker(first, presenter));
    expectMarker(presenter);
    EXPECT_NE(std::string::npos, command("status").find("forged=1"));

    // The third participant saw none of it.
    presenter.control.send(marker(presenter, second, "only you"));
    expectMarker(second, "only you");
}

TEST_F(RelayRoutingTest, ViewerRequestsReachOnlyThePresenterAndAnswersOnlyTheAsker) {
    first.control.send({ControlCode::REQ_MOUSE_INFO, 1});
    presenter.control.expect(ControlCode::REQ_MOUSE_INFO);
    second.control.send({ControlCode::REQ_MOUSE_INFO, 1});
    presenter.control.expect(ControlCode::REQ_MOUSE_INFO);
    presenter.control.send({ControlCode::MOUSE_INFO, 0, 1, 0, 2, 0, 0, 0, 0, 0}); // answers the first asker
    presenter.control.send({ControlCode::MOUSE_INFO, 0, 3, 0, 4, 0, 0, 0, 0, 1});
    EXPECT_EQ(1, first.control.expect(ControlCode::MOUSE_INFO)[2]);
    EXPECT_EQ(3, second.control.expect(ControlCode::MOUSE_INFO)[2]);

    // Screen requests go to the presenter; its answers to every viewer.
    first.screen.send({ScreenCode::REQ_FULL_SCREEN, 1});
    EXPECT_EQ(1, presenter.screen.expect(ScreenCode::REQ_FULL_SCREEN)[1]);
    presenter.screen.send({ScreenCode::SCREEN_SIZE, 1, 5, 0, 4, 0, 26, 100});
    presenter.screen.send({ScreenCode::FRAME_WHOLE, 1, 201, 0});
    for (RawParticipant* viewer : {&first, &second}) {
        viewer->screen.expect(ScreenCode::SCREEN_SIZE);
        viewer->screen.expect(ScreenCode::FRAME_WHOLE);
    }
    // A viewer answering like a presenter, and a viewer's request reaching a viewer: neither.
    first.screen.send({ScreenCode::SCREEN_UNAVAILABLE, 1, '0', 0});
    second.screen.send({ScreenCode::REQ_SCREEN_UPDATE, 2});
    EXPECT_EQ(2, presenter.screen.expect(ScreenCode::REQ_SCREEN_UPDATE)[1]);
    first.screen.send({ScreenCode::REQ_SCREEN_PING, 0});
    first.screen.expect(ScreenCode::RESP_SCREEN_PONG);
    second.screen.send({ScreenCode::REQ_SCREEN_PING, 0});
    second.screen.expect(ScreenCode::RESP_SCREEN_PONG); // nothing from first came before it

    // The click pointer and the control request must name their sender.
    std::string click = std::string(1, '\x42') + "10" + '\0' + "20" + '\0';
    first.control.send(toArray(click + std::to_string(second.id) + '\0' + "0042" + '\0'));
    first.control.send(ControlMessage::makeWithId(ControlCode::REMOTE_CONTROL_REQUESTED, second.id));
    first.control.send(ControlMessage::makeWithId(ControlCode::REMOTE_CONTROL_REQUESTED, first.id));
    first.control.send(toArray(click + std::to_string(first.id) + '\0' + "0042" + '\0'));
    Array<char> request = presenter.control.expect(ControlCode::REMOTE_CONTROL_REQUESTED);
    EXPECT_EQ(first.id, ControlMessage::parseId(request.data, request.count).value_or(-1));
    presenter.control.expect(ControlCode::CLICK_POINTER);
    EXPECT_NE(std::string::npos, command("status").find("forged=2"));
}

TEST_F(RelayRoutingTest, RemoteControlGoesOnlyBetweenPresenterAndHolder) {
    // Without control, input batches are dropped.
    first.control.send({ControlCode::INPUT_EVENT_BATCH, 0, 0});
    first.control.send(marker(first, presenter));
    expectMarker(presenter);

    presenter.control.send(ControlMessage::makeWithId(ControlCode::REMOTE_CONTROL_GRANTED, first.id));
    first.control.expect(ControlCode::REMOTE_CONTROL_GRANTED);
    first.control.send({ControlCode::INPUT_EVENT_BATCH, 0, 0});
    presenter.control.expect(ControlCode::INPUT_EVENT_BATCH);
    second.control.send({ControlCode::INPUT_EVENT_BATCH, 0, 0}); // not the holder
    presenter.control.send({ControlCode::INPUT_BATCH_ACKNOWLEDGED, 1});
    first.control.expect(ControlCode::INPUT_BATCH_ACKNOWLEDGED);

    // Only the holder gives control back; the presenter's revoke goes to the holder alone.
    second.control.send({ControlCode::REMOTE_CONTROL_GIVEN_UP, 1});
    second.control.send(marker(second, presenter));
    expectMarker(presenter);
    presenter.control.send({ControlCode::REMOTE_CONTROL_REVOKED});
    first.control.expect(ControlCode::REMOTE_CONTROL_REVOKED);
    presenter.control.send(marker(presenter, second));
    expectMarker(second); // no grant, no revoke, no ack reached the second viewer

    // A viewer cannot grant.
    first.control.send(ControlMessage::makeWithId(ControlCode::REMOTE_CONTROL_GRANTED, second.id));
    first.control.send(marker(first, second));
    expectMarker(second);
}

TEST_F(RelayRoutingTest, LockDisconnectAndOrganizerHandOver) {
    // Only the presenter or organizer locks; the others are told.
    first.control.send({ControlCode::REQ_LOCK_SESSION});
    first.control.send(marker(first, second));
    expectMarker(second);

    presenter.control.send(ControlMessage::makeWithId(ControlCode::REQ_DISCONNECT_VIEWER, second.id));
    Array<char> disconnect = second.control.expect(ControlCode::REQ_DISCONNECT_VIEWER);
    EXPECT_EQ(second.id, ControlMessage::parseId(disconnect.data, disconnect.count).value_or(0));

    presenter.control.send(ControlMessage::makeWithId(ControlCode::REQ_ORGANIZER_SWITCH, first.id));
    first.control.expect(ControlCode::REQ_ORGANIZER_SWITCH);
    for (RawParticipant* p : {&presenter, &first, &second}) {
        Array<char> info = p->control.expect(ControlCode::NOTIF_ORGANIZER_INFO);
        EXPECT_EQ(1, info[1]);
        EXPECT_EQ(std::to_string(first.id), textsAfter(info, 2).at(0));
    }
    // The new organizer may lock now.
    first.control.send({ControlCode::REQ_LOCK_SESSION});
    presenter.control.expect(ControlCode::REQ_LOCK_SESSION);
    second.control.expect(ControlCode::REQ_LOCK_SESSION);
}

TEST_F(RelayRoutingTest, PresenterSwitchSequence) {
    // The presenter asks for its own role to be taken (74), releases it (75), gives it (76);
    // the new presenter confirms (77); everybody hears 78 and the new 65.
    presenter.control.send({ControlCode::REQ_TAKE_PRESENTER_ROLE});
    presenter.control.expect(ControlCode::REQ_TAKE_PRESENTER_ROLE);
    presenter.control.send({ControlCode::REQ_PRESENTER_ROLE_RELEASED, 1});
    presenter.control.expect(ControlCode::REQ_PRESENTER_ROLE_RELEASED);
    presenter.control.send(ControlMessage::makeWithId(ControlCode::REQ_GIVE_PRESENTER_ROLE, first.id));
    first.control.expect(ControlCode::REQ_GIVE_PRESENTER_ROLE);
    second.control.send({ControlCode::REQ_PRESENTER_ROLE_TAKEN, 1}); // not the one given the role
    first.control.send({ControlCode::REQ_PRESENTER_ROLE_TAKEN, 1});
    presenter.control.expect(ControlCode::REQ_PRESENTER_ROLE_TAKEN);
    for (RawParticipant* p : {&presenter, &first, &second}) {
        p->control.expect(ControlCode::NOTIF_PRESENTER_SWITCH_ENDED);
        Array<char> info = p->control.expect(ControlCode::NOTIF_PRESENTER_INFO);
        EXPECT_EQ(1, info[1]);
        EXPECT_EQ(std::to_string(first.id), textsAfter(info, 2).at(0));
    }
    // Requests now go to the new presenter.
    presenter.screen.send({ScreenCode::REQ_FULL_SCREEN, 9});
    EXPECT_EQ(9, first.screen.expect(ScreenCode::REQ_FULL_SCREEN)[1]);
}

TEST_F(RelayRoutingTest, CloseSessionEndsItForTheOthers) {
    first.control.send({ControlCode::REQ_CLOSE_SESSION}); // a viewer may not
    first.control.send(marker(first, presenter));
    expectMarker(presenter);
    presenter.control.send({ControlCode::REQ_CLOSE_SESSION});
    first.control.expect(ControlCode::NOTIF_SESSION_END);
    second.control.expect(ControlCode::NOTIF_SESSION_END);
    for (RawParticipant* p : {&presenter, &first, &second})
        p->control.send({ControlCode::REQ_LEAVE_SESSION, 1});
    for (RawParticipant* p : {&presenter, &first, &second})
        EXPECT_TRUE(p->control.closedByPeer());
    // Nobody told of the leaves after the end; the session is gone.
    EXPECT_TRUE(statusShows("connections=0"));
    EXPECT_EQ(std::string::npos, command("status").find("session " + std::to_string(session.id)));
}

TEST_F(RelayRoutingTest, TimeNoticesByCommand) {
    EXPECT_EQ("ok\n", command("time " + std::to_string(first.id) + " 3 90"));
    Array<char> notice = first.control.expect(ControlCode::NOTIF_SESSION_TIME);
    EXPECT_EQ(3, notice[1]);
    EXPECT_EQ("90", textsAfter(notice, 2).at(0));
    EXPECT_EQ("ok\n", command("session-time " + std::to_string(session.id) + " 1 30"));
    for (RawParticipant* p : {&presenter, &first, &second})
        EXPECT_EQ("30", textsAfter(p->control.expect(ControlCode::NOTIF_SESSION_TIME), 2).at(0));
}

class SessionTimeTest : public ServiceFixture {};

TEST_F(SessionTimeTest, WarningThenEnd) {
    options.maxSessionTime = 2;
    options.timeWarning = 1;
    options.endGraceMs = 100;
    start();
    CreatedSession session = create();
    RawParticipant presenter;
    joinPresenter(session, presenter);
    Array<char> left = presenter.control.expect(ControlCode::NOTIF_SESSION_TIME);
    EXPECT_EQ(0, left[1]);
    EXPECT_EQ("2", textsAfter(left, 2).at(0));
    Array<char> warning = presenter.control.expect(ControlCode::NOTIF_SESSION_TIME);
    EXPECT_EQ(2, warning[1]);
    EXPECT_EQ("1", textsAfter(warning, 2).at(0));
    presenter.control.expect(ControlCode::NOTIF_SESSION_END);
    EXPECT_TRUE(presenter.control.closedByPeer());
}

} // namespace
} // namespace velmio::test

namespace velmio::test {
namespace {

// A receiver's filter that keeps the zlib stream of each zlib packet it decodes as it arrived
// (decrypted), to show what the relay passed on; empty after any other packet.
class StreamKeepingFilter : public XPacket::IFilter {
public:
    explicit StreamKeepingFilter(XPacketFilterZipAes& filter) : m_filter(filter) {}
    int encode(const char* data, int length, Array<char>* out) override { return m_filter.encode(data, length, out); }
    bool decode(const char* data, int length, Array<char>* out, uint8_t flags) override {
        stream.setCount(0);
        if ((flags & XPacket::FlagZlib) && !m_filter.decrypt(data, length, flags, &stream))
            return false;
        return m_filter.decode(data, length, out, flags);
    }
    Array<char> stream;

private:
    XPacketFilterZipAes& m_filter;
};

class RelayLoadTest : public ServiceFixture {
protected:
    // The relay's count of messages compressed for sending.
    int compressions() {
        std::string status = command("status");
        size_t at = status.find("compressed=");
        return at == std::string::npos ? -1 : std::atoi(status.c_str() + at + 11);
    }
};

// Dozens of viewers, frames too large for the socket buffers, and viewers that read late:
// the relay keeps serving everybody (its writes never wait for one reader).
TEST_F(RelayLoadTest, DozensOfViewersGetEveryFrame) {
    start();
    CreatedSession session = create("pw");
    RawParticipant presenter;
    joinPresenter(session, presenter);
    constexpr int Viewers = 25;
    std::vector<std::unique_ptr<RawParticipant>> viewers;
    for (int i = 0; i < Viewers; ++i) {
        viewers.push_back(std::make_unique<RawParticipant>());
        ASSERT_TRUE(viewers.back()->join(relayPort(), params(session, "Viewer")).ok);
    }
    std::string frame = std::string(1, '\xEB') + '\x01' + std::string(256 * 1024, '\0');
    // Noise: zlib cannot shorten it, so it reaches the relay uncompressed and the relay
    // compresses it itself.
    uint64_t state = 0x9E3779B97F4A7C15ull;
    for (size_t i = 2; i < frame.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        frame[i] = static_cast<char>(state >> 32);
    }
    const int compressedBefore = compressions();
    presenter.screen.send(toArray(frame));
    presenter.screen.send(toArray(frame));
    // Nobody has read a byte yet, and the presenter is answered at once.
    presenter.control.send({ControlCode::REQ_CONTROL_PING, '1', 0});
    presenter.control.waitFor(ControlCode::RESP_CONTROL_PONG);
    for (auto& viewer : viewers) {
        for (int i = 0; i < 2; ++i) {
            Array<char> received = viewer->screen.expect(ScreenCode::FRAME_WHOLE);
            EXPECT_TRUE(toString(received) == frame);
        }
    }
    EXPECT_TRUE(statusShows("participants=26"));
    // Each frame was compressed once for all 25 receivers (and the pong once).
    EXPECT_EQ(compressions() - compressedBefore, 3);
}

// A frame its presenter compressed reaches every viewer as that same zlib stream, only
// encrypted again, and the relay compresses nothing for it; a message that arrived
// uncompressed is still the relay's to compress, in its own mode (LZO by default).
TEST_F(RelayLoadTest, AFramesZlibStreamPassesOnAsItArrived) {
    start();
    CreatedSession session = create("pw");
    RawParticipant presenter, first, second;
    joinPresenter(session, presenter);
    joinViewer(session, first, "Bob", {&presenter});
    joinViewer(session, second, "Carol", {&presenter, &first});
    StreamKeepingFilter firstKeeps(first.screen.codec.zipAes()), secondKeeps(second.screen.codec.zipAes());
    first.screen.codec.setFilter(&firstKeeps);
    second.screen.codec.setFilter(&secondKeeps);
    auto streamAt = [&](RawParticipant* viewer) {
        return toString(viewer == &first ? firstKeeps.stream : secondKeeps.stream);
    };

    std::string frame = std::string(1, '\xEB') + '\x01';
    for (int i = 0; frame.size() < 300000; ++i)
        frame += "box " + std::to_string(i % 977) + ";";
    Array<char> stream;
    ASSERT_TRUE(zlibCompressBuffer(frame.data(), int(frame.size()), &stream, kZlibDefaultLevel));
    const int compressedBefore = compressions();
    presenter.screen.send(toArray(frame));
    for (RawParticipant* viewer : {&first, &second}) {
        Array<char> received = viewer->screen.expect(ScreenCode::FRAME_WHOLE);
        EXPECT_TRUE(toString(received) == frame);
        EXPECT_TRUE(streamAt(viewer) == toString(stream));
    }
    EXPECT_EQ(compressions() - compressedBefore, 0);

    // With a plain prefix (the code in the clear), the zlib stream is only the rest of the
    // frame: the relay passes the frame on whole, compressed in its own mode.
    presenter.screen.codec.setPlainPrefix(1);
    presenter.screen.send(toArray(frame));
    presenter.screen.codec.setPlainPrefix(0);
    for (RawParticipant* viewer : {&first, &second}) {
        Array<char> received = viewer->screen.expect(ScreenCode::FRAME_WHOLE);
        EXPECT_TRUE(toString(received) == frame);
        EXPECT_TRUE(streamAt(viewer).empty()); // not passed on as a zlib stream
    }
    EXPECT_EQ(compressions() - compressedBefore, 1);

    // Too short to gain from compression: it travels uncompressed to the relay.
    const std::string notice = std::string(1, '\xEE') + '\x02' + "1" + '\0';
    presenter.screen.send(toArray(notice));
    for (RawParticipant* viewer : {&first, &second}) {
        EXPECT_EQ(notice, toString(viewer->screen.expect(ScreenCode::SCREEN_UNAVAILABLE)));
        EXPECT_TRUE(streamAt(viewer).empty()); // not a zlib packet
    }
    EXPECT_EQ(compressions() - compressedBefore, 2);
}

} // namespace
} // namespace velmio::test
