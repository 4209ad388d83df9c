#pragma once
// Relay: the relay server of the test service. It takes the connections the listener
// accepted, runs the join handshake on each (the 0x23 byte, the LZO join request, the
// challenge, the AES join details under the key made from the challenge and the session
// password, the channel key), keeps the participants of every session with their two
// channels, and hands every session message to RelayRouter, which decides who gets it. Each
// message is decoded with the sender's channel key and encoded again with each receiver's.
//
// The contract (who gets what, refusal codes, reconnection) is written down in
// testservice/README.md.
//
// What a participant's packets inflate to is charged against its allowance
// (--max-inflate-rate a second); an overdrawn participant's packets wait and its connections
// are left unread until the allowance is paid off. One connection's pass inflates at most
// TurnInflateBytes (and the packet that crosses it); what is left waits for the next pass,
// so one busy connection holds the others for one packet at most.
//
// Used by the service thread only; nothing here blocks. Participants are removed only by
// the timer pass (tick) or by an explicit leave, never while a broadcast walks them.

#include "foundation/base/Array.h"
#include "foundation/base/PrefixedLog.h"
#include "foundation/text/String.h"
#include "testservice/RelayConnection.h"
#include "testservice/TestServiceOptions.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace velmio {

class Log;
class RelayRouter;
class SessionRecord;
class SharedMessage;
class SessionRegistry;
struct Participant;

class Relay {
public:
    // Refusal codes of the join (reason_code).
    enum Refusal : int {
        RefuseBadRequest = 100,         // a join message that is not one
        RefuseFull = 104,               // the maximum number of participants is reached
        RefuseUnknownSession = 105,     // no session with that id and key, or it ended
        RefuseLocked = 106,             // the session is locked
        RefuseWrongPassword = 107,      // the echoed challenge does not match
        RefuseUnknownParticipant = 108, // re-join or screen join for a party the relay lacks
    };
    // Flags of the relay's own notices.
    static constexpr int NotifyFlag = 0x80;      // 60, 61: show a notice
    static constexpr int RoleChangedFlag = 0x01; // 64, 65: the role changed in the session
    static constexpr int MaxConnections = 4096;
    // What one connection's pass inflates before the rest of its packets wait for the next.
    static constexpr int64_t TurnInflateBytes = 4 * 1024 * 1024;
    // A packet in progress that has not moved along for this long (RelayConnection::
    // ProgressBytes) is held by a connection that does not finish it (monotonic ms).
    static constexpr int64_t StallMs = 500;

    struct Stats {
        int accepted = 0;
        int joined = 0;         // channels joined (first joins and re-joins)
        int rejoined = 0;       // of them, re-joins
        int refused = 0;        // joins refused
        int forwarded = 0;      // message copies queued to receivers
        int dropped = 0;        // messages the rules dropped
        int forged = 0;         // of them, with a sender id that was not the sender's
        int pings = 0;          // pings answered
        int compressions = 0;   // messages compressed for sending (a broadcast counts once)
        int lost = 0;           // joined connections that failed or were killed
        int lastRefusal = 0;    // reason code of the last refusal
        int overBudget = 0;     // connections dropped for the relay's input bound
        int stalled = 0;        // connections dropped for a packet that did not complete in time
        long long inflated = 0; // bytes the relay's decompression of received packets produced
        int held = 0;           // times a participant's connection waited for its inflate allowance
        int throttled = 0;      // times a sender waited for a receiver's allowance
    };

    Relay(const TestServiceOptions& options, SessionRegistry& sessions);
    ~Relay();
    Relay(const Relay&) = delete;
    Relay& operator=(const Relay&) = delete;

    void setLog(Log* sink) { log.setSink(sink); }

    // Takes over a connection the listener accepted (closes it when there are too many).
    void adopt(int handle, int64_t now);
    std::vector<std::unique_ptr<RelayConnection>>& connections() { return m_connections; }
    void onReadable(RelayConnection& connection, int64_t now);
    // Whether the service should read the connection's socket now: not while whole packets
    // wait in its buffer, nor while its participant is overdrawn (TCP holds the sender back).
    bool wantsInput(RelayConnection& connection, int64_t now);
    // Whether packets wait in the connection's buffer that may be handled now; handled by
    // onPending, without reading the socket.
    bool hasPendingWork(RelayConnection& connection, int64_t now);
    void onPending(RelayConnection& connection, int64_t now);
    void onWritable(RelayConnection& connection, int64_t now);
    // Deadlines (joins, reconnection, session time, closes) and removal of dead connections.
    void tick(int64_t now);
    // The earliest moment tick() has something to do (monotonic ms); 0 when nothing waits.
    int64_t nextDeadline() const;

    // Services of the router and the commands.
    // Queues a message for one channel (0 control, 1 screen) of a participant; nothing when
    // that channel is down or muted.
    void sendTo(Participant& to, int channel, const char* data, int length);
    // The same to every announced participant of the session but exceptId. The message is
    // compressed once and encrypted for each receiver.
    // zlibStream (may be null or empty): the zlib stream the message arrived as, passed on;
    // data may then hold only the first bytes of its message: the stream is the message
    // (SharedMessage).
    void sendToAll(SessionRecord& session, int channel, const char* data, int length, int exceptId,
                   const Array<char>* zlibStream = nullptr);
    // Removes a participant now: both connections closed after their output, 61 to the others
    // (when it was announced and the session is not ending), the session ended when it was
    // the presenter, forgotten when it was the last one.
    void removeParticipant(SessionRecord& session, int partyId, int64_t now);
    // Ends a session: 9 to everybody but exceptId (0: everybody); joins are refused from now
    // on; what is still connected after the grace time is closed.
    void endSession(SessionRecord& session, int exceptId, int64_t now);
    // A joined connection failed or was killed: the participant keeps its place until the
    // reconnection time ends.
    void connectionLost(RelayConnection& connection, int64_t now);
    // 60-63 with the participant's id, name and (60, 63) features.
    static void participantNotice(int code, int flags, const Participant& who, Array<char>& out);
    // 64, 65, 68: flags and one decimal text.
    static void flagsAndNumber(int code, int flags, int value, Array<char>& out);

    // Commands. Each returns false when the party or session is unknown.
    // CLEAR_SESSION: closes every connection joined to the session (the web service forgets it).
    void clearSession(int sessionId);
    // which: 1 control, 2 screen, 3 both; abrupt close, as a network failure would.
    bool kill(int partyId, int which, int64_t now);
    // 7, then both connections closed and the participant removed.
    bool closeParticipant(int partyId, int64_t now);
    bool mute(int partyId, bool on);
    // 68 to one participant (partyId) or to every participant of a session (sessionId).
    bool sendSessionTime(int partyId, int sessionId, int flags, int value);
    bool endSessionById(int sessionId, int64_t now);
    // Every join refused with code (0: back to normal).
    void setRefusal(int code, const String& reason);
    // One line per session and per participant, then a stats line.
    String status();

    Participant* findParticipant(int partyId, SessionRecord** session);
    const Stats& stats() const { return m_stats; }
    Stats& mutableStats() { return m_stats; }

private:
    void readMessages(RelayConnection& connection, int64_t now);
    // The participant a joined connection serves (null: none, or replaced by a newer join).
    Participant* participantOf(RelayConnection& connection, SessionRecord** session);
    // Whether the participant of a joined connection is overdrawn now.
    bool isHeldBack(RelayConnection& connection, int64_t now);
    // Makes growth bytes of room in the relay's and the session's input bounds for asking:
    // storage kept by connections that hold nothing is let go, then connections that hold
    // bytes without finishing them are dropped (the largest first), never one moving its
    // packet along; when that cannot make the room yet, asking waits (Wait), unread, and is
    // tried again by tick. Dropped when asking itself was dropped.
    enum class Room { Made, Wait, Dropped };
    Room makeRoom(RelayConnection& asking, int64_t growth, int64_t now);
    // Tries again the connections waiting for room.
    void retryWaitingForRoom(int64_t now);
    // Whether a connection holds part of a packet that has not moved along for StallMs.
    bool isStalled(const RelayConnection& connection, int64_t now) const;
    // The largest packet body the connection may send now: a join's until its participant
    // is announced, the client's limit after that.
    int maxBodyOf(const RelayConnection& connection);
    // sendTo for a message on its way to several participants.
    void sendShared(Participant& to, int channel, SharedMessage& message);
    // What follows queueing on a connection: the count, and the drop of a reader too slow.
    void afterQueued(Participant& to, int channel, RelayConnection& connection);
    // Charges a copy of the message being routed to its receiver's allowance; the sender
    // waits on a receiver it overdraws.
    void chargeReceiver(Participant& to, int64_t bytes);
    // Whether the routed message next in line on a control channel names a receiver that is
    // overdrawn: the message is read only as far as its targets and left in the buffer, and
    // its sender waits on those receivers before the message costs anything.
    bool waitsForReceivers(RelayConnection& connection, int64_t now);
    void onJoinRequest(RelayConnection& connection, const Array<char>& message, int64_t now);
    void onJoinDetails(RelayConnection& connection, const Array<char>& message, int64_t now);
    void refuse(RelayConnection& connection, int code, const char* reason, int64_t now);
    void reply(RelayConnection& connection, const String& xml);
    void announce(SessionRecord& session, Participant& newcomer, int64_t now);
    void dropConnection(RelayConnection& connection, int64_t now);
    void sweepSessions(int64_t now);
    // Touches the next WarmStepBytes of the message storage.
    void warmMessageStorage();
    static constexpr int WarmStepBytes = 512 * 1024;
    void forgetSession(SessionRecord& session);

    TestServiceOptions m_options;
    SessionRegistry& m_sessions;
    std::unique_ptr<RelayRouter> m_router;
    InputBudget m_inputBudget; // declared before the connections, which point to it
    std::vector<std::unique_ptr<RelayConnection>> m_connections;
    // The message being handled, sized once to the largest a message inflates to: packets
    // inflate straight into it, message after message. Its pages are touched a step per pass
    // from the start (warmMessageStorage), so the first packet that inflates to the limit
    // does not pay a page fault for every 4 KiB of it, and the start does not wait for all.
    Array<char> m_message;
    int m_messageWarm = 0; // bytes of m_message touched so far
    Array<char> m_stream;  // the zlib stream of a message that passes on as it arrived
    Array<char> m_head;    // the start of a message read before the rest (waitsForReceivers)
    // What of a routed message is read for its targets before the rest.
    static constexpr int RoutedHeadBytes = 1024;
    // The connection whose message the router is handling (null: the relay's own notices).
    RelayConnection* m_routingFrom = nullptr;
    Stats m_stats;
    PrefixedLog log{"RELAY: "};
};

} // namespace velmio
