// The relay of the test service: the join handshake, what a newcomer and the others are
// told, refusals, leaving, connection loss and re-joining.

#include "ServiceFixture.h"

#include "session/wire/SessionCodes.h"

namespace velmio::test {
namespace {

class RelayJoinTest : public ServiceFixture {};

TEST_F(RelayJoinTest, NewcomerGetsRolesAndListOthersGetNotice) {
    start();
    CreatedSession session = create("pw");
    RawParticipant presenter;
    JoinResult first = presenter.join(relayPort(), params(session, "Alice"));
    ASSERT_TRUE(first.ok) << first.reasonCode;
    EXPECT_EQ(16, first.keyLength); // as long as the join key of a 16-byte challenge
    int p = presenter.id;
    // The first to join presents and organizes; its list holds itself.
    EXPECT_EQ(std::vector<std::string>({std::to_string(p)}), textsAfter(presenter.control.expect(65), 2));
    EXPECT_EQ(std::vector<std::string>({std::to_string(p)}), textsAfter(presenter.control.expect(64), 2));
    Array<char> own = presenter.control.expect(60);
    EXPECT_EQ(0, static_cast<uint8_t>(own[1]));

    RawParticipant viewer;
    ASSERT_TRUE(viewer.join(relayPort(), params(session, "Bob")).ok);
    int v = viewer.id;
    EXPECT_NE(p, v);
    EXPECT_EQ(std::to_string(p), textsAfter(viewer.control.expect(65), 2).at(0));
    EXPECT_EQ(std::to_string(p), textsAfter(viewer.control.expect(64), 2).at(0));
    Array<char> listed = viewer.control.expect(60);
    EXPECT_EQ(0, static_cast<uint8_t>(listed[1]));
    EXPECT_EQ(std::to_string(p), textsAfter(listed, 2).at(0));
    EXPECT_EQ(std::string(hexName("Alice").c_str()), textsAfter(listed, 2).at(1));
    EXPECT_EQ(std::to_string(v), textsAfter(viewer.control.expect(60), 2).at(0));

    Array<char> notice = presenter.control.expect(60);
    EXPECT_EQ(0x80, static_cast<uint8_t>(notice[1])); // the notify bit
    std::vector<std::string> texts = textsAfter(notice, 2);
    ASSERT_EQ(3u, texts.size());
    EXPECT_EQ(std::to_string(v), texts[0]);
    EXPECT_EQ(std::string(hexName("Bob").c_str()), texts[1]);
    XmlNode features;
    ASSERT_TRUE(features.parse(texts[2].c_str()));
    EXPECT_TRUE(features.child("can_presenter").getTextAsBool());
    EXPECT_TRUE(features.child("can_url_push").getTextAsBool());
    EXPECT_TRUE(statusShows("party " + std::to_string(v) + " session=" + std::to_string(session.id)));
}

TEST_F(RelayJoinTest, LongChallengeGivesLongKeys) {
    options.joinRandomKeyBytes = 32;
    start();
    CreatedSession session = create("pw");
    RawParticipant presenter;
    JoinResult joined = presenter.join(relayPort(), params(session, "Alice"));
    ASSERT_TRUE(joined.ok);
    EXPECT_EQ(32, joined.keyLength);
    presenter.control.expect(65);
}

TEST_F(RelayJoinTest, RefusalCodes) {
    options.maxParticipants = 2;
    start();
    CreatedSession session = create("pw");
    RawParticipant presenter;
    joinPresenter(session, presenter);

    struct Case {
        const char* what;
        JoinParams params;
        int code;
    };
    JoinParams wrongPassword = params(session, "Eve", "guess");
    JoinParams unknownId = params(session, "Eve");
    unknownId.sessionId = session.id + 1;
    JoinParams wrongKey = params(session, "Eve");
    wrongKey.sessionKey = "000000000";
    JoinParams unknownParty = params(session, "Eve");
    unknownParty.reconnecting = true;
    unknownParty.partyId = 99999;
    for (const Case& c :
         {Case{"wrong password", wrongPassword, 107}, Case{"unknown session id", unknownId, 105},
          Case{"wrong session key", wrongKey, 105}, Case{"re-join of an unknown party", unknownParty, 108}}) {
        RawChannel channel;
        JoinResult result = channel.join(relayPort(), c.params);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(c.code, result.reasonCode) << c.what;
        EXPECT_FALSE(result.reason.isEmpty()) << c.what;
        EXPECT_TRUE(channel.closedByPeer()) << c.what;
    }

    // Locked: the others learn of the lock; a newcomer is refused with 106.
    RawParticipant viewer;
    joinViewer(session, viewer, "Bob", {&presenter});
    presenter.control.send({ControlCode::REQ_LOCK_SESSION});
    viewer.control.expect(ControlCode::REQ_LOCK_SESSION);
    RawChannel late;
    EXPECT_EQ(106, late.join(relayPort(), params(session, "Carol")).reasonCode);
    presenter.control.send({ControlCode::REQ_UNLOCK_SESSION});
    viewer.control.expect(ControlCode::REQ_UNLOCK_SESSION);

    // Full: two participants is the limit here.
    RawChannel third;
    EXPECT_EQ(104, third.join(relayPort(), params(session, "Carol")).reasonCode);

    // A configured refusal, then back to normal.
    EXPECT_EQ("ok\n", command("refuse 151:Go away"));
    RawChannel refused;
    JoinResult result = refused.join(relayPort(), params(session, "Carol"));
    EXPECT_EQ(151, result.reasonCode);
    EXPECT_EQ("Go away", std::string(result.reason.c_str()));
}

TEST_F(RelayJoinTest, BadJoinsAreBounded) {
    options.establishmentTimeout = 1;
    start();
    CreatedSession session = create();

    // Not the 0x23 byte: closed at once.
    RawChannel noMagic;
    noMagic.connect(relayPort());
    char wrong = 0x24;
    sendAll(noMagic.socket.handle, &wrong, 1);
    EXPECT_TRUE(noMagic.closedByPeer());

    // A join message above the join limit is refused before it is read whole.
    RawChannel huge;
    huge.connect(relayPort());
    char magic = 0x23;
    sendAll(huge.socket.handle, &magic, 1);
    char header[8] = {0x23, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00}; // 1 MiB body announced
    sendAll(huge.socket.handle, header, 8);
    XmlNode answer;
    Array<char> out;
    huge.codec.setTimeout(kPatienceMs);
    huge.codec.read(&out);
    out.add('\0');
    ASSERT_TRUE(answer.parse(out.data));
    EXPECT_EQ("100", std::string(answer.child("reason_code").text.c_str()));

    // A connection that never completes its join is closed at the deadline.
    RawChannel idle;
    idle.connect(relayPort());
    sendAll(idle.socket.handle, &magic, 1);
    EXPECT_TRUE(idle.closedByPeer());
    EXPECT_TRUE(statusShows("connections=0"));
}

TEST_F(RelayJoinTest, LeaveClosesBothConnectionsAndTellsTheOthers) {
    start();
    CreatedSession session = create();
    RawParticipant presenter, viewer;
    joinPresenter(session, presenter);
    joinViewer(session, viewer, "Bob", {&presenter});
    viewer.control.send({ControlCode::REQ_LEAVE_SESSION, 1});
    EXPECT_TRUE(viewer.control.closedByPeer());
    EXPECT_TRUE(viewer.screen.closedByPeer());
    Array<char> left = presenter.control.expect(ControlCode::NOTIF_VIEWER_LEFT);
    EXPECT_EQ(0x80, static_cast<uint8_t>(left[1]));
    EXPECT_EQ(std::to_string(viewer.id), textsAfter(left, 2).at(0));
    EXPECT_EQ(std::string(hexName("Bob").c_str()), textsAfter(left, 2).at(1));
}

TEST_F(RelayJoinTest, PresenterLeavingEndsTheSessionForAll) {
    options.endGraceMs = 200;
    start();
    CreatedSession session = create();
    RawParticipant presenter, viewer;
    joinPresenter(session, presenter);
    joinViewer(session, viewer, "Bob", {&presenter});
    presenter.control.send({ControlCode::REQ_LEAVE_SESSION});
    EXPECT_EQ(std::to_string(presenter.id), textsAfter(viewer.control.expect(61), 2).at(0));
    viewer.control.expect(ControlCode::NOTIF_SESSION_END);
    // The viewer does not answer: the relay closes it after the grace time.
    EXPECT_TRUE(viewer.control.closedByPeer());
    EXPECT_TRUE(statusShows("connections=0"));
    WebClient web(webPort());
    EXPECT_EQ("3", std::string(web.request(joinRequest(session.key)).child("err_code").text.c_str()));
}

TEST_F(RelayJoinTest, LostChannelIsJoinedAgainWithTheOldPartyId) {
    start();
    CreatedSession session = create("pw");
    RawParticipant presenter, viewer;
    joinPresenter(session, presenter);
    joinViewer(session, viewer, "Bob", {&presenter});
    std::string party = std::to_string(viewer.id);

    EXPECT_EQ("ok\n", command("kill " + party + " screen"));
    EXPECT_TRUE(viewer.screen.closedByPeer());
    EXPECT_TRUE(statusShows("party " + party + " session=" + std::to_string(session.id) +
                            " name=" + hexName("Bob").c_str() + " control=up screen=down"));

    JoinParams again = params(session, "Bob");
    again.channel = 1;
    again.reconnecting = true;
    again.partyId = viewer.id;
    JoinResult result = viewer.screen.join(relayPort(), again);
    ASSERT_TRUE(result.ok) << result.reasonCode;
    EXPECT_EQ(viewer.id, result.partyId);
    EXPECT_TRUE(statusShows("control=up screen=up"));
    // Nobody was told anything, and the channel carries traffic again.
    viewer.screen.send({ScreenCode::REQ_SCREEN_PING, '1', 0});
    viewer.screen.expect(ScreenCode::RESP_SCREEN_PONG);
    presenter.control.send({ControlCode::REQ_CONTROL_PING, '2', 0});
    presenter.control.expect(ControlCode::RESP_CONTROL_PONG);
}

TEST_F(RelayJoinTest, ReconnectTimeRunsOut) {
    options.maxReconnectTime = 1;
    start();
    CreatedSession session = create();
    RawParticipant presenter, viewer;
    joinPresenter(session, presenter);
    joinViewer(session, viewer, "Bob", {&presenter});
    EXPECT_EQ("ok\n", command("kill " + std::to_string(viewer.id)));
    EXPECT_EQ(std::to_string(viewer.id), textsAfter(presenter.control.expect(61), 2).at(0));
    JoinParams late = params(session, "Bob");
    late.reconnecting = true;
    late.partyId = viewer.id;
    RawChannel channel;
    EXPECT_EQ(108, channel.join(relayPort(), late).reasonCode);
}

TEST_F(RelayJoinTest, ServerCloseOfOneParticipant) {
    start();
    CreatedSession session = create();
    RawParticipant presenter, viewer;
    joinPresenter(session, presenter);
    joinViewer(session, viewer, "Bob", {&presenter});
    EXPECT_EQ("ok\n", command("close " + std::to_string(viewer.id)));
    viewer.control.expect(ControlCode::NOTIF_SERVER_CLOSE);
    EXPECT_TRUE(viewer.control.closedByPeer());
    EXPECT_TRUE(viewer.screen.closedByPeer());
    presenter.control.expect(ControlCode::NOTIF_VIEWER_LEFT);
    EXPECT_EQ("error: unknown party\n", command("close " + std::to_string(viewer.id)));
}

} // namespace
} // namespace velmio::test
