#include "testservice/Relay.h"

#include "foundation/base/Clock.h"
#include "foundation/base/Log.h"
#include "foundation/crypto/Base64.h"
#include "foundation/net/Socket.h"
#include "foundation/xml/XmlNode.h"
#include "session/driver/ChallengeKey.h"
#include "session/wire/RoutedMessage.h"
#include "session/wire/SessionCodes.h"
#include "testservice/RelayRouter.h"
#include "testservice/SecureRandom.h"
#include "testservice/SessionRegistry.h"
#include "testservice/SharedMessage.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

namespace velmio {

namespace {

constexpr int JoinRequestType = 5;
constexpr int JoinDetailsType = 1;
constexpr int CloseGraceMs = 2000;

// The XML text after the type byte of a join message; false when it does not parse.
bool parseJoinXml(const Array<char>& message, XmlNode& out) {
    String text(message.data + 1, message.count - 1); // stops at an embedded 0 when read as text
    return out.parse(text.c_str());
}

String base64Of(const Array<char>& bytes) {
    String text;
    base64Encode(bytes.data, bytes.count, text);
    return text;
}

} // namespace

Relay::Relay(const TestServiceOptions& options, SessionRegistry& sessions)
    : m_options(options), m_sessions(sessions), m_router(std::make_unique<RelayRouter>(*this)) {
    m_inputBudget.limit = options.maxBufferedBytes;
    m_message.setCapacity(kMaxDecompressedLength);
}

Relay::~Relay() = default;

void Relay::adopt(int handle, int64_t now) {
    if (static_cast<int>(m_connections.size()) >= MaxConnections) {
        closeSocket(handle);
        log("too many connections; one refused");
        return;
    }
    setTcpNoDelay(handle, true);
    auto connection = std::make_unique<RelayConnection>(handle, now, m_inputBudget);
    connection->deadline = now + static_cast<int64_t>(m_options.establishmentTimeout) * 1000;
    m_connections.push_back(std::move(connection));
    ++m_stats.accepted;
}

Participant* Relay::findParticipant(int partyId, SessionRecord** session) {
    for (auto& entry : m_sessions.all()) {
        if (Participant* participant = entry.second->find(partyId)) {
            if (session)
                *session = entry.second.get();
            return participant;
        }
    }
    return nullptr;
}

void Relay::onReadable(RelayConnection& connection, int64_t now) {
    if (connection.state == RelayConnection::Closing || connection.state == RelayConnection::Dead)
        return;
    if (connection.waitingForRoomSince) {
        // Left unread for room: only a failure is taken now.
        if (connection.peerGone())
            dropConnection(connection, now);
        return;
    }
    if (!connection.hasWholePacket()) {
        const int64_t growth = connection.growthForRead(maxBodyOf(connection));
        if (growth < 0) {
            dropConnection(connection, now);
            return;
        }
        switch (makeRoom(connection, growth, now)) {
        case Room::Made:
            break;
        case Room::Wait:
            connection.waitingForRoomSince = now;
            return;
        case Room::Dropped:
            return;
        }
        connection.grow(growth);
        if (connection.receive(now) < 0) {
            dropConnection(connection, now);
            return;
        }
    }
    readMessages(connection, now);
}

void Relay::retryWaitingForRoom(int64_t now) {
    for (auto& entry : m_connections) {
        RelayConnection& connection = *entry;
        if (!connection.waitingForRoomSince || connection.state == RelayConnection::Dead ||
            connection.state == RelayConnection::Closing)
            continue;
        const int64_t growth = connection.growthForRead(maxBodyOf(connection));
        if (growth < 0) {
            dropConnection(connection, now);
            continue;
        }
        if (makeRoom(connection, growth, now) != Room::Made)
            continue;
        connection.grow(growth);
        connection.waitingForRoomSince = 0;
        connection.markMoving(now); // the wait was the relay's, not the peer's
    }
}

bool Relay::isStalled(const RelayConnection& connection, int64_t now) const {
    return connection.heldBytes() > 0 && !connection.waitingForRoomSince && !connection.heldBack &&
           connection.progressAt() && now - connection.progressAt() >= StallMs;
}

Relay::Room Relay::makeRoom(RelayConnection& asking, int64_t growth, int64_t now) {
    if (growth <= 0)
        return Room::Made;
    for (;;) {
        // The input of each session (joins that have not named one yet count as one more).
        std::map<int, int64_t> usedBy;
        for (auto& connection : m_connections)
            usedBy[connection->sessionId] += connection->bufferedBytes();
        const int64_t ownUse = usedBy[asking.sessionId];
        const bool sessionOver = ownUse + growth > m_options.maxSessionBufferedBytes;
        const bool totalOver = m_inputBudget.used + growth > m_inputBudget.limit;
        if (!sessionOver && !totalOver)
            return Room::Made;
        // Who may give way: for a session's bound its own connections; for the relay's bound
        // those of the sessions that hold as much as the asking one's or more, never a session
        // that holds less.
        auto inScope = [&](const RelayConnection& connection) {
            return sessionOver ? connection.sessionId == asking.sessionId : usedBy[connection.sessionId] >= ownUse;
        };
        const int64_t excess = sessionOver ? ownUse + growth - m_options.maxSessionBufferedBytes
                                           : m_inputBudget.used + growth - m_inputBudget.limit;
        // Storage kept by connections that hold nothing goes first: that costs nobody a thing.
        bool released = false;
        for (auto& connection : m_connections) {
            if (connection.get() != &asking && connection->keptBytes() > 0 &&
                (!sessionOver || connection->sessionId == asking.sessionId)) {
                connection->releaseKept();
                released = true;
            }
        }
        if (released)
            continue;
        // Then the connections that hold bytes without finishing them, the largest first,
        // when together they make the room; never one that is moving its packet along.
        RelayConnection* stalled = nullptr;
        RelayConnection* waiter = asking.waitingForRoomSince ? &asking : nullptr;
        int64_t stalledBytes = 0;
        bool moving = false; // a connection whose packet, once whole, gives its room back
        for (auto& entry : m_connections) {
            RelayConnection& other = *entry;
            if (&other == &asking || other.heldBytes() == 0 || (sessionOver && other.sessionId != asking.sessionId))
                continue;
            const bool stalledHere = isStalled(other, now);
            if (!stalledHere && !other.waitingForRoomSince)
                moving = true;
            if (!inScope(other))
                continue;
            if (stalledHere) {
                stalledBytes += other.bufferedBytes();
                if (!stalled || other.bufferedBytes() > stalled->bufferedBytes())
                    stalled = &other;
            } else if (other.waitingForRoomSince && (!waiter || other.bufferedBytes() > waiter->bufferedBytes())) {
                waiter = &other;
            }
        }
        const int64_t bound = sessionOver ? m_options.maxSessionBufferedBytes : m_inputBudget.limit;
        RelayConnection* victim = nullptr;
        const char* why = "";
        if (stalled && stalledBytes >= excess) {
            victim = stalled;
            why = "holds bytes of a packet it does not finish";
        } else if (asking.bufferedBytes() + growth > bound) {
            victim = &asking; // it alone passes the bound: nothing could ever make the room
            why = "alone passes the bound";
        } else if (!moving && asking.waitingForRoomSince && now - asking.waitingForRoomSince >= StallMs) {
            // Nobody moves: only connections waiting for room (and too few stalled ones) hold
            // the input. The largest of them gives way.
            victim = waiter;
            if (stalled && stalled->bufferedBytes() > victim->bufferedBytes())
                victim = stalled;
            why = "holds the most while every holder waits";
        }
        if (!victim)
            return Room::Wait;
        ++m_stats.overBudget;
        log("party %d: %s when the relay's input reached its bound (%s); connection dropped", victim->partyId, why,
            sessionOver ? "of the session" : "of the relay");
        dropConnection(*victim, now);
        if (victim == &asking)
            return Room::Dropped;
    }
}

int Relay::maxBodyOf(const RelayConnection& connection) {
    if (connection.state != RelayConnection::Joined)
        return RelayConnection::MaxJoinBody;
    SessionRecord* session = m_sessions.findById(connection.sessionId);
    Participant* participant = session && connection.partyId ? session->find(connection.partyId) : nullptr;
    return participant && participant->announced ? XPacket::MaxBodyLength : RelayConnection::MaxJoinBody;
}

void Relay::onWritable(RelayConnection& connection, int64_t now) {
    if (connection.state == RelayConnection::Dead)
        return;
    if (!connection.flush()) {
        dropConnection(connection, now);
        return;
    }
    if (connection.state == RelayConnection::Closing && !connection.hasOutput())
        connection.closeNow();
}

Participant* Relay::participantOf(RelayConnection& connection, SessionRecord** session) {
    SessionRecord* record = m_sessions.findById(connection.sessionId);
    Participant* participant = record && connection.partyId ? record->find(connection.partyId) : nullptr;
    if (!participant || participant->channel(connection.channelType) != &connection)
        return nullptr;
    if (session)
        *session = record;
    return participant;
}

bool Relay::isHeldBack(RelayConnection& connection, int64_t now) {
    if (connection.state != RelayConnection::Joined)
        return false;
    SessionRecord* session = nullptr;
    Participant* participant = participantOf(connection, &session);
    if (!participant)
        return false;
    if (participant->inflate.overdrawn(m_options.maxInflateRate, now))
        return true;
    // A receiver its last message overdrew is paid off first: so what one receiver is sent a
    // second stays within its allowance however many send to it. The list is replaced with
    // the next message, so of the senders waiting on one receiver, one goes on per payment.
    for (int id : connection.receiversWaitedOn) {
        Participant* receiver = session->find(id);
        if (receiver && receiver->received.overdrawn(m_options.maxReceiveRate, now))
            return true;
    }
    return false;
}

bool Relay::waitsForReceivers(RelayConnection& connection, int64_t now) {
    if (m_options.maxReceiveRate <= 0 || connection.channelType != 0 || !connection.peekHead(m_head, RoutedHeadBytes))
        return false;
    std::optional<RoutedMessage> routed = RoutedMessage::parse(m_head.data, m_head.count);
    SessionRecord* session = nullptr;
    if (!routed || !participantOf(connection, &session))
        return false;
    // The receivers the last message overdrew are paid off (isHeldBack): the list is this
    // message's now.
    std::vector<int>& waited = connection.receiversWaitedOn;
    waited.clear();
    for (int id : routed->targets) {
        Participant* receiver = session->find(id);
        if (receiver && receiver->received.overdrawn(m_options.maxReceiveRate, now) &&
            std::find(waited.begin(), waited.end(), id) == waited.end())
            waited.push_back(id);
    }
    if (waited.empty())
        return false;
    ++m_stats.throttled;
    return true;
}

void Relay::chargeReceiver(Participant& to, int64_t bytes) {
    if (!m_routingFrom || m_options.maxReceiveRate <= 0 || bytes <= 0)
        return;
    const int64_t now = currentTimeMillis();
    to.received.charge(bytes, m_options.maxReceiveRate, now);
    std::vector<int>& waited = m_routingFrom->receiversWaitedOn;
    if (to.received.overdrawn(m_options.maxReceiveRate, now) &&
        std::find(waited.begin(), waited.end(), to.id) == waited.end()) {
        waited.push_back(to.id);
        ++m_stats.throttled;
    }
}

bool Relay::wantsInput(RelayConnection& connection, int64_t now) {
    if (connection.state == RelayConnection::Closing || connection.state == RelayConnection::Dead)
        return false;
    const bool held = isHeldBack(connection, now);
    if (held && !connection.heldBack)
        ++m_stats.held;
    if (connection.heldBack && !held)
        connection.restartPartialClock(now); // its packet's time runs again from here
    connection.heldBack = held;
    return !held && !connection.waitingForRoomSince && !connection.hasWholePacket();
}

bool Relay::hasPendingWork(RelayConnection& connection, int64_t now) {
    const RelayConnection::State state = connection.state;
    const bool framed = state == RelayConnection::AwaitJoinRequest || state == RelayConnection::AwaitJoinDetails ||
                        state == RelayConnection::Joined;
    return framed && connection.hasWholePacket() && !isHeldBack(connection, now);
}

void Relay::onPending(RelayConnection& connection, int64_t now) { readMessages(connection, now); }

void Relay::readMessages(RelayConnection& connection, int64_t now) {
    try {
        if (connection.state == RelayConnection::AwaitMagic) {
            int byte = connection.takeByte();
            if (byte < 0)
                return;
            if (byte != XPacket::Magic) {
                log("connection without the 0x23 byte closed");
                connection.closeNow();
                return;
            }
            connection.state = RelayConnection::AwaitJoinRequest;
        }
        int64_t inflated = 0; // in this pass
        for (;;) {
            RelayConnection::State state = connection.state;
            if (state != RelayConnection::AwaitJoinRequest && state != RelayConnection::AwaitJoinDetails &&
                state != RelayConnection::Joined)
                return;
            // The rest waits for a later pass: the next, or when the allowance is paid off.
            if (inflated >= TurnInflateBytes || isHeldBack(connection, now))
                return;
            RelayConnection::Received received;
            const bool joined = state == RelayConnection::Joined;
            if (joined && waitsForReceivers(connection, now))
                return;
            if (!connection.nextMessage(m_message, maxBodyOf(connection), now, &received,
                                        joined ? &RelayRouter::routesByCode : nullptr, &m_stream))
                return;
            inflated += received.inflated;
            m_stats.inflated += received.inflated;
            if (state == RelayConnection::AwaitJoinRequest) {
                onJoinRequest(connection, m_message, now);
            } else if (state == RelayConnection::AwaitJoinDetails) {
                onJoinDetails(connection, m_message, now);
            } else {
                SessionRecord* session = nullptr;
                Participant* participant = participantOf(connection, &session);
                if (!participant) {
                    connection.closeNow(); // replaced by a newer join of the same channel
                    return;
                }
                participant->inflate.charge(received.inflated, m_options.maxInflateRate, now);
                connection.receiversWaitedOn.clear();
                m_routingFrom = &connection;
                m_router->route(*session, *participant, connection, m_message, now,
                                received.streamed ? &m_stream : nullptr);
                m_routingFrom = nullptr;
            }
        }
    } catch (const Exception&) {
        m_routingFrom = nullptr;
        // A packet that is not one (XPacket::FormatException) or no memory for it.
        if (connection.state == RelayConnection::Joined) {
            log("party %d: bad packet; connection dropped", connection.partyId);
            connectionLost(connection, now);
        } else if (connection.state == RelayConnection::AwaitJoinRequest ||
                   connection.state == RelayConnection::AwaitJoinDetails) {
            refuse(connection, RefuseBadRequest, "Bad join request.", now);
        } else {
            connection.closeNow();
        }
    }
}

void Relay::reply(RelayConnection& connection, const String& xml) {
    connection.codec().setPlainPrefix(0);
    connection.send(xml.c_str(), xml.length() + 1); // with its 0 byte
}

void Relay::refuse(RelayConnection& connection, int code, const char* reason, int64_t now) {
    XmlNode xml;
    xml.addChild("status", "0");
    xml.addChild("reason_code", intToString(code).c_str());
    xml.addChild("reason", reason);
    String text;
    xml.toCompactString(text, true);
    // In the clear: a client with a wrong password could not read it otherwise.
    connection.codec().zipAes().setAesEnabled(false);
    reply(connection, text);
    connection.closeAfterFlush(now + CloseGraceMs);
    ++m_stats.refused;
    m_stats.lastRefusal = code;
    log("join refused: %d %s", code, reason);
}

void Relay::onJoinRequest(RelayConnection& connection, const Array<char>& message, int64_t now) {
    XmlNode xml;
    if (message.count < 2 || static_cast<uint8_t>(message[0]) != JoinRequestType || !parseJoinXml(message, xml)) {
        refuse(connection, RefuseBadRequest, "Bad join request.", now);
        return;
    }
    if (m_options.refuseCode != 0) {
        refuse(connection, m_options.refuseCode, m_options.refuseReason.c_str(), now);
        return;
    }
    int sessionId = parseInt(xml.child("session_id").text);
    String key = SessionRegistry::normalizeKey(xml.child("session_key").text);
    SessionRecord* session = m_sessions.findById(sessionId);
    if (!session || session->ending || key != session->key) {
        refuse(connection, RefuseUnknownSession, "Session not found.", now);
        return;
    }
    connection.sessionId = sessionId;
    connection.reconnecting = xml.child("reconnecting").getTextAsBool();

    Array<char> random;
    SecureRandom::bytes(m_options.joinRandomKeyBytes, random);
    connection.randomKeyText = base64Of(random);
    deriveChallengeKey(random.data, random.count, session->passwordHex, connection.joinKey);

    XmlNode answer;
    answer.addChild("status", "1");
    answer.addChild("random_key", connection.randomKeyText.c_str());
    String text;
    answer.toCompactString(text, true);
    connection.codec().zipAes().setAesEnabled(false);
    connection.codec().zipAes().setMode(XPacketFilterZipAes::ModeLzo);
    reply(connection, text);
    // The second message comes under the join key; its flags say so.
    connection.codec().zipAes().setKey(connection.joinKey.data, connection.joinKey.count);
    connection.state = RelayConnection::AwaitJoinDetails;
}

void Relay::onJoinDetails(RelayConnection& connection, const Array<char>& message, int64_t now) {
    XmlNode xml;
    if (message.count < 2 || static_cast<uint8_t>(message[0]) != JoinDetailsType) {
        refuse(connection, RefuseBadRequest, "Bad join request.", now);
        return;
    }
    // Under a wrong password the text is noise and the challenge does not come back.
    if (!parseJoinXml(message, xml) || xml.child("random_key").text != connection.randomKeyText) {
        refuse(connection, RefuseWrongPassword, "Wrong session password.", now);
        return;
    }
    SessionRecord* session = m_sessions.findById(connection.sessionId);
    if (!session || session->ending || parseInt(xml.child("session_id").text) != connection.sessionId) {
        refuse(connection, RefuseUnknownSession, "Session not found.", now);
        return;
    }
    String channelText = xml.child("channel_type").text;
    channelText.trim();
    if (channelText != "0" && channelText != "1") {
        refuse(connection, RefuseBadRequest, "Bad join request.", now);
        return;
    }
    int channel = channelText == "1" ? 1 : 0;
    bool reconnecting = xml.child("reconnecting").getTextAsBool();
    int partyId = parseInt(xml.child("party_id").text);

    Participant* participant = nullptr;
    if (!reconnecting && channel == 0) {
        if (session->locked) {
            refuse(connection, RefuseLocked, "Session has been locked.", now);
            return;
        }
        if (session->count() >= m_options.maxParticipants) {
            refuse(connection, RefuseFull, "The maximum number of participants has been reached.", now);
            return;
        }
        bool first = session->participants.empty();
        Participant fresh;
        fresh.id = m_sessions.nextPartyId();
        fresh.hexName = xml.child("screen_name").text;
        const XmlNode& features = xml.child("features");
        XmlNode copy(features);
        copy.name = "features";
        copy.text = String();
        copy.toCompactString(fresh.featuresXml, true);
        fresh.joinDeadline = now + static_cast<int64_t>(session->establishmentTimeout) * 1000;
        session->participants[fresh.id] = fresh;
        session->joinOrder.push_back(fresh.id);
        participant = session->find(fresh.id);
        if (first) {
            // The first to join is the one who created the session: organizer and presenter.
            session->presenterId = fresh.id;
            session->organizerId = fresh.id;
        }
        participant->control = &connection;
    } else if (!reconnecting) {
        // The screen channel names the party its control channel was given; 0 pairs it with the
        // oldest participant still waiting for its screen channel.
        participant = partyId ? session->find(partyId) : nullptr;
        if (participant && (participant->screen || participant->announced))
            participant = nullptr;
        if (!participant && partyId == 0) {
            for (int id : session->joinOrder) {
                Participant* candidate = session->find(id);
                if (candidate && candidate->control && !candidate->screen && !candidate->announced) {
                    participant = candidate;
                    break;
                }
            }
        }
        if (!participant) {
            refuse(connection, RefuseUnknownParticipant, "Participant not found.", now);
            return;
        }
        participant->screen = &connection;
    } else {
        participant = partyId ? session->find(partyId) : nullptr;
        if (!participant) {
            refuse(connection, RefuseUnknownParticipant, "Participant not found.", now);
            return;
        }
        RelayConnection* old = participant->channel(channel);
        if (old && old != &connection)
            old->closeNow(); // the client gave up on it; it is replaced, not lost
        (channel == 0 ? participant->control : participant->screen) = &connection;
        ++m_stats.rejoined;
    }

    Array<char> channelKey;
    SecureRandom::bytes(connection.joinKey.count, channelKey);
    XmlNode answer;
    answer.addChild("status", "1");
    answer.addChild("params").addChild("party_id", intToString(participant->id).c_str());
    answer.addChild("session_encryption_key", base64Of(channelKey).c_str());
    String text;
    answer.toCompactString(text, true);
    XPacketFilterZipAes& filter = connection.codec().zipAes();
    filter.setAesEnabled(true); // under the join key
    filter.setMode(XPacketFilterZipAes::ModeLzo);
    reply(connection, text);
    filter.setKey(channelKey.data, channelKey.count);
    filter.setMode(m_options.relayCompression);
    filter.setMaxOutput(kMaxDecompressedLength); // charged to the participant from now on

    connection.state = RelayConnection::Joined;
    connection.partyId = participant->id;
    connection.channelType = channel;
    connection.deadline = 0;
    ++m_stats.joined;
    log("party %d joined its %s channel%s", participant->id, channel == 0 ? "control" : "screen",
        reconnecting ? " again" : "");

    if (participant->complete()) {
        if (!participant->announced)
            announce(*session, *participant, now);
        else
            participant->lostDeadline = 0;
    }
}

void Relay::flagsAndNumber(int code, int flags, int value, Array<char>& out) {
    out.setCount(0);
    out.add(static_cast<char>(code));
    out.add(static_cast<char>(flags));
    String text = intToString(value);
    out.append(text.c_str(), text.length() + 1);
}

void Relay::participantNotice(int code, int flags, const Participant& who, Array<char>& out) {
    out.setCount(0);
    out.add(static_cast<char>(code));
    out.add(static_cast<char>(flags));
    String id = intToString(who.id);
    out.append(id.c_str(), id.length() + 1);
    out.append(who.hexName.c_str(), who.hexName.length() + 1);
    if (code == ControlCode::NOTIF_VIEWER_JOINED || code == ControlCode::NOTIF_PARTICIPANT_ACTIVE)
        out.append(who.featuresXml.c_str(), who.featuresXml.length() + 1);
}

void Relay::announce(SessionRecord& session, Participant& newcomer, int64_t now) {
    newcomer.announced = true;
    newcomer.joinDeadline = 0;
    if (session.maxSessionTime > 0 && session.endsAt == 0)
        session.endsAt = now + static_cast<int64_t>(session.maxSessionTime) * 1000;

    Array<char> message;
    flagsAndNumber(ControlCode::NOTIF_PRESENTER_INFO, 0, session.presenterId, message);
    sendTo(newcomer, 0, message.data, message.count);
    flagsAndNumber(ControlCode::NOTIF_ORGANIZER_INFO, 0, session.organizerId, message);
    sendTo(newcomer, 0, message.data, message.count);
    std::vector<int> order = session.joinOrder;
    for (int id : order) {
        Participant* member = session.find(id);
        if (!member || !member->announced)
            continue;
        participantNotice(ControlCode::NOTIF_VIEWER_JOINED, 0, *member, message);
        sendTo(newcomer, 0, message.data, message.count);
    }
    if (session.endsAt > 0) {
        int64_t left = session.endsAt - now;
        flagsAndNumber(ControlCode::NOTIF_SESSION_TIME, 0, static_cast<int>((left + 999) / 1000), message);
        sendTo(newcomer, 0, message.data, message.count);
    }
    participantNotice(ControlCode::NOTIF_VIEWER_JOINED, NotifyFlag, newcomer, message);
    sendToAll(session, 0, message.data, message.count, newcomer.id);
    log("party %d announced in session %d", newcomer.id, session.id);
}

void Relay::sendTo(Participant& to, int channel, const char* data, int length) {
    RelayConnection* connection = to.channel(channel);
    if (!connection || connection->state != RelayConnection::Joined || connection->muted)
        return;
    connection->send(data, length);
    ++m_stats.compressions;
    chargeReceiver(to, length);
    afterQueued(to, channel, *connection);
}

void Relay::sendShared(Participant& to, int channel, SharedMessage& message) {
    RelayConnection* connection = to.channel(channel);
    if (!connection || connection->state != RelayConnection::Joined || connection->muted)
        return;
    connection->send(message);
    // A stream passed on as it arrived is not inflated here: what it inflates to is unknown.
    if (!message.isStreamed())
        chargeReceiver(to, message.length());
    afterQueued(to, channel, *connection);
}

void Relay::afterQueued(Participant& to, int channel, RelayConnection& connection) {
    ++m_stats.forwarded;
    if (connection.queuedBytes() > m_options.maxQueuedBytes) {
        log("party %d reads too slowly; its %s connection is dropped", to.id, channel ? "screen" : "control");
        connectionLost(connection, currentTimeMillis());
    }
}

void Relay::sendToAll(SessionRecord& session, int channel, const char* data, int length, int exceptId,
                      const Array<char>* zlibStream) {
    SharedMessage message(data, length);
    if (zlibStream)
        message.setZlibStream(zlibStream->data, zlibStream->count);
    std::vector<int> order = session.joinOrder;
    for (int id : order) {
        if (id == exceptId)
            continue;
        Participant* member = session.find(id);
        if (member && member->announced)
            sendShared(*member, channel, message);
    }
    m_stats.compressions += message.compressions();
}

void Relay::dropConnection(RelayConnection& connection, int64_t now) {
    if (connection.state == RelayConnection::Joined)
        connectionLost(connection, now);
    else
        connection.closeNow();
}

void Relay::connectionLost(RelayConnection& connection, int64_t now) {
    SessionRecord* session = m_sessions.findById(connection.sessionId);
    Participant* participant = session && connection.partyId ? session->find(connection.partyId) : nullptr;
    if (participant && participant->channel(connection.channelType) == &connection) {
        (connection.channelType == 0 ? participant->control : participant->screen) = nullptr;
        ++m_stats.lost;
        if (participant->announced) {
            // 0 means no limit, as the client reads it.
            if (participant->lostDeadline == 0)
                participant->lostDeadline = session->maxReconnectTime > 0
                                                ? now + static_cast<int64_t>(session->maxReconnectTime) * 1000
                                                : INT64_MAX;
            log("party %d lost its %s channel", participant->id, connection.channelType ? "screen" : "control");
        } else {
            participant->joinDeadline = now; // never announced: gone at the next pass
        }
    }
    connection.closeNow();
}

void Relay::removeParticipant(SessionRecord& session, int partyId, int64_t now) {
    Participant* participant = session.find(partyId);
    if (!participant)
        return;
    Participant gone = *participant;
    for (RelayConnection* connection : {gone.control, gone.screen}) {
        if (!connection)
            continue;
        connection->partyId = 0; // detached: its end is no loss
        connection->closeAfterFlush(now + CloseGraceMs);
    }
    session.removeParticipant(partyId);
    if (session.controlHolderId == partyId)
        session.controlHolderId = 0;
    if (session.pendingPresenterId == partyId)
        session.pendingPresenterId = 0;
    if (session.releasedById == partyId)
        session.releasedById = 0;
    if (session.organizerId == partyId)
        session.organizerId = 0;
    log("party %d left session %d", partyId, session.id);

    if (gone.announced && !session.ending) {
        Array<char> message;
        participantNotice(ControlCode::NOTIF_VIEWER_LEFT, NotifyFlag, gone, message);
        sendToAll(session, 0, message.data, message.count, partyId);
    }
    if (session.presenterId == partyId) {
        session.presenterId = 0;
        if (!session.ending) {
            log("the presenter left: session %d ends", session.id);
            endSession(session, 0, now);
        }
    }
    if (session.participants.empty() && !session.ending) {
        session.ending = true; // forgotten by the next pass
        session.endDeadline = now;
    }
}

void Relay::endSession(SessionRecord& session, int exceptId, int64_t now) {
    if (session.ending)
        return;
    session.ending = true;
    session.endDeadline = now + m_options.endGraceMs;
    char end = static_cast<char>(ControlCode::NOTIF_SESSION_END);
    sendToAll(session, 0, &end, 1, exceptId);
    log("session %d ends", session.id);
}

void Relay::forgetSession(SessionRecord& session) {
    int64_t now = currentTimeMillis();
    for (auto& entry : session.participants) {
        for (RelayConnection* connection : {entry.second.control, entry.second.screen}) {
            if (!connection)
                continue;
            connection->partyId = 0;
            connection->closeAfterFlush(now + CloseGraceMs);
        }
    }
    int id = session.id;
    m_sessions.remove(id); // session is gone from here on
    log("session %d forgotten", id);
}

void Relay::sweepSessions(int64_t now) {
    std::vector<int> ids;
    for (auto& entry : m_sessions.all())
        ids.push_back(entry.first);
    for (int sessionId : ids) {
        SessionRecord* session = m_sessions.findById(sessionId);
        if (!session)
            continue;
        if (session->ending) {
            if (session->participants.empty() || now >= session->endDeadline)
                forgetSession(*session);
            continue;
        }
        std::vector<int> order = session->joinOrder;
        for (int id : order) {
            Participant* participant = session->find(id);
            if (!participant)
                continue;
            bool joinExpired = !participant->announced && participant->joinDeadline && now >= participant->joinDeadline;
            bool lostExpired = participant->announced && participant->lostDeadline && now >= participant->lostDeadline;
            if (joinExpired || lostExpired) {
                log("party %d: %s", id, joinExpired ? "join not completed in time" : "did not come back in time");
                removeParticipant(*session, id, now);
            }
        }
        if (session->ending || session->endsAt == 0)
            continue;
        int64_t left = session->endsAt - now;
        if (left <= 0) {
            log("session %d: time is up", session->id);
            endSession(*session, 0, now);
        } else if (!session->warningSent && left <= static_cast<int64_t>(m_options.timeWarning) * 1000) {
            session->warningSent = true;
            Array<char> message;
            flagsAndNumber(ControlCode::NOTIF_SESSION_TIME, 0x02, static_cast<int>((left + 999) / 1000), message);
            sendToAll(*session, 0, message.data, message.count, 0);
        }
    }
}

void Relay::warmMessageStorage() {
    if (m_messageWarm >= m_message.capacity)
        return;
    const int step = std::min(WarmStepBytes, m_message.capacity - m_messageWarm);
    std::memset(m_message.data + m_messageWarm, 0, static_cast<size_t>(step));
    m_messageWarm += step;
}

void Relay::tick(int64_t now) {
    warmMessageStorage();
    sweepSessions(now);
    retryWaitingForRoom(now);
    for (auto& connection : m_connections) {
        RelayConnection::State state = connection->state;
        bool joining = state == RelayConnection::AwaitMagic || state == RelayConnection::AwaitJoinRequest ||
                       state == RelayConnection::AwaitJoinDetails;
        bool framed = joining || state == RelayConnection::Joined;
        if (joining && now >= connection->deadline) {
            log("a join did not complete in time");
            connection->closeNow();
        } else if (framed && !connection->heldBack && connection->partialSince() &&
                   now - connection->partialSince() >= m_options.packetTimeoutMs) {
            ++m_stats.stalled;
            log("party %d: a packet did not complete in time; connection dropped", connection->partyId);
            dropConnection(*connection, now);
        } else if (state == RelayConnection::Closing && (!connection->hasOutput() || now >= connection->deadline)) {
            connection->closeNow();
        }
    }
    std::erase_if(m_connections, [](const std::unique_ptr<RelayConnection>& connection) {
        return connection->state == RelayConnection::Dead;
    });
}

void Relay::clearSession(int sessionId) {
    SessionRecord* session = m_sessions.findById(sessionId);
    if (!session)
        return;
    int64_t now = currentTimeMillis();
    for (auto& entry : session->participants)
        for (RelayConnection* connection : {entry.second.control, entry.second.screen})
            if (connection) {
                connection->partyId = 0;
                connection->closeAfterFlush(now + CloseGraceMs);
            }
    // Connections still joining that session are closed too.
    for (auto& connection : m_connections)
        if (connection->sessionId == sessionId && connection->state != RelayConnection::Joined)
            connection->closeNow();
    session->participants.clear();
    session->joinOrder.clear();
}

bool Relay::kill(int partyId, int which, int64_t now) {
    SessionRecord* session = nullptr;
    Participant* participant = findParticipant(partyId, &session);
    if (!participant)
        return false;
    RelayConnection* control = participant->control;
    RelayConnection* screen = participant->screen;
    if ((which & 1) && control)
        connectionLost(*control, now);
    if ((which & 2) && screen)
        connectionLost(*screen, now);
    return true;
}

bool Relay::closeParticipant(int partyId, int64_t now) {
    SessionRecord* session = nullptr;
    Participant* participant = findParticipant(partyId, &session);
    if (!participant)
        return false;
    char close = static_cast<char>(ControlCode::NOTIF_SERVER_CLOSE);
    sendTo(*participant, 0, &close, 1);
    removeParticipant(*session, partyId, now);
    return true;
}

bool Relay::mute(int partyId, bool on) {
    Participant* participant = findParticipant(partyId, nullptr);
    if (!participant)
        return false;
    for (RelayConnection* connection : {participant->control, participant->screen})
        if (connection)
            connection->muted = on;
    return true;
}

bool Relay::sendSessionTime(int partyId, int sessionId, int flags, int value) {
    Array<char> message;
    flagsAndNumber(ControlCode::NOTIF_SESSION_TIME, flags, value, message);
    if (partyId) {
        Participant* participant = findParticipant(partyId, nullptr);
        if (!participant)
            return false;
        sendTo(*participant, 0, message.data, message.count);
        return true;
    }
    SessionRecord* session = m_sessions.findById(sessionId);
    if (!session)
        return false;
    sendToAll(*session, 0, message.data, message.count, 0);
    return true;
}

bool Relay::endSessionById(int sessionId, int64_t now) {
    SessionRecord* session = m_sessions.findById(sessionId);
    if (!session)
        return false;
    endSession(*session, 0, now);
    return true;
}

void Relay::setRefusal(int code, const String& reason) {
    m_options.refuseCode = code;
    m_options.refuseReason = reason;
}

String Relay::status() {
    String out;
    long long holding = 0, kept = 0, waiting = 0;
    for (auto& connection : m_connections) {
        kept += connection->keptBytes();
        holding += connection->bufferedBytes() - connection->keptBytes();
        waiting += connection->waitingForRoomSince ? 1 : 0;
    }
    for (auto& entry : m_sessions.all()) {
        SessionRecord& s = *entry.second;
        out.append(String::formatted("session %d key=%s password=%s presenter=%d organizer=%d control=%d locked=%d "
                                     "participants=%d ending=%d\n",
                                     s.id, s.key.c_str(), s.passwordProtected() ? "yes" : "no", s.presenterId,
                                     s.organizerId, s.controlHolderId, s.locked ? 1 : 0, s.count(), s.ending ? 1 : 0));
        for (int id : s.joinOrder) {
            Participant* p = s.find(id);
            if (!p)
                continue;
            out.append(String::formatted("party %d session=%d name=%s control=%s screen=%s announced=%d\n", p->id, s.id,
                                         p->hexName.c_str(), p->control ? "up" : "down", p->screen ? "up" : "down",
                                         p->announced ? 1 : 0));
        }
    }
    out.append(String::formatted("relay accepted=%d joined=%d rejoined=%d refused=%d last_refusal=%d forwarded=%d "
                                 "dropped=%d forged=%d pings=%d lost=%d connections=%d buffered=%lld kept=%lld "
                                 "waiting_for_room=%lld over_budget=%d stalled=%d compressed=%d inflated=%lld held=%d "
                                 "throttled=%d\n",
                                 m_stats.accepted, m_stats.joined, m_stats.rejoined, m_stats.refused,
                                 m_stats.lastRefusal, m_stats.forwarded, m_stats.dropped, m_stats.forged, m_stats.pings,
                                 m_stats.lost, static_cast<int>(m_connections.size()), holding, kept, waiting,
                                 m_stats.overBudget, m_stats.stalled, m_stats.compressions, m_stats.inflated,
                                 m_stats.held, m_stats.throttled));
    return out;
}

} // namespace velmio
