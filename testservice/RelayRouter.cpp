#include "testservice/RelayRouter.h"

#include "session/SessionCodes.h"
#include "testservice/Relay.h"
#include "testservice/SessionRecord.h"


namespace velmio {

void RelayRouter::drop(bool forged) {
    Relay::Stats& stats = m_relay.mutableStats();
    ++stats.dropped;
    if (forged)
        ++stats.forged;
}

bool RelayRouter::sendToId(SessionRecord& session, int id, int channel, const Array<char>& message) {
    Participant* receiver = id ? session.find(id) : nullptr;
    if (!receiver || !receiver->announced) {
        drop();
        return false;
    }
    m_relay.sendTo(*receiver, channel, message.data, message.count);
    return true;
}

int RelayRouter::takeRequester(SessionRecord& session, std::deque<int>& queue) {
    while (!queue.empty()) {
        int id = queue.front();
        queue.pop_front();
        Participant* participant = session.find(id);
        if (participant && participant->announced)
            return id;
    }
    return 0;
}

void RelayRouter::route(SessionRecord& session, Participant& sender, RelayConnection& connection,
                        const Array<char>& message, int64_t now) {
    if (message.count <= 0)
        return;
    if (connection.channelType == 0)
        control(session, sender, message, now);
    else
        screen(session, sender, message);
}

void RelayRouter::control(SessionRecord& session, Participant& sender, const Array<char>& message, int64_t now) {
    int code = static_cast<uint8_t>(message[0]);
    switch (code) {
    case ControlCode::REQ_CONTROL_PING: {
        m_scratch = message;
        m_scratch[0] = static_cast<char>(ControlCode::RESP_CONTROL_PONG);
        m_relay.sendTo(sender, 0, m_scratch.data, m_scratch.count);
        ++m_relay.mutableStats().pings;
        return;
    }
    case ControlCode::RESP_CONTROL_PONG:
    case ControlCode::REQ_SESSION_CREATED:
        return; // for the relay alone
    case ControlCode::REQ_LEAVE_SESSION:
        m_relay.removeParticipant(session, sender.id, now);
        return;
    default:
        drop(); // forwarding comes next
        return;
    }
}

void RelayRouter::presenterSwitch(SessionRecord&, Participant&, const Array<char>&) {
    drop();
}

void RelayRouter::routed(SessionRecord&, Participant&, const Array<char>&) {
    drop();
}

void RelayRouter::screen(SessionRecord& session, Participant& sender, const Array<char>& message) {
    (void)session;
    int code = static_cast<uint8_t>(message[0]);
    if (code == ScreenCode::REQ_SCREEN_PING) {
        m_scratch = message;
        m_scratch[0] = static_cast<char>(ScreenCode::RESP_SCREEN_PONG);
        m_relay.sendTo(sender, 1, m_scratch.data, m_scratch.count);
        ++m_relay.mutableStats().pings;
        return;
    }
    if (code != ScreenCode::RESP_SCREEN_PONG)
        drop();
}

} // namespace velmio
