#include "testservice/RelayRouter.h"

#include "foundation/base/ByteReader.h"
#include "session/wire/ControlMessage.h"
#include "session/wire/RoutedMessage.h"
#include "session/wire/SessionCodes.h"
#include "testservice/Relay.h"
#include "testservice/SessionRecord.h"

#include <algorithm>
#include <vector>

namespace velmio {

namespace {

// The id text after the code; 0 when there is none.
int idOf(const Array<char>& message) { return ControlMessage::parseId(message.data, message.count).value_or(0); }

// The participant id of a click pointer (66): the third of its four texts; -1 when malformed.
int clickPointerId(const Array<char>& message) {
    try {
        ByteReader reader(message.data, message.count);
        reader.skip(1);
        reader.readCString(); // x
        reader.readCString(); // y
        return parseInt(reader.readCString());
    } catch (const FormatException&) {
        return -1;
    }
}

} // namespace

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

bool RelayRouter::routesByCode(int channelType, int code) {
    return channelType == 1 && code != ScreenCode::REQ_SCREEN_PING && code != ScreenCode::REQ_FULL_SCREEN &&
           code != ScreenCode::REQ_SCREEN_UPDATE;
}

void RelayRouter::route(SessionRecord& session, Participant& sender, RelayConnection& connection,
                        const Array<char>& message, int64_t now, const Array<char>* stream) {
    if (message.count <= 0)
        return;
    if (connection.channelType == 0)
        control(session, sender, message, now);
    else
        screen(session, sender, message, stream);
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
        break;
    }
    if (!sender.announced) {
        drop(); // half joined: nothing but pings and leave yet
        return;
    }

    const int presenter = session.presenterId;
    const bool isPresenter = sender.id == presenter;
    const bool mayDirect = isPresenter || sender.id == session.organizerId;
    const bool viewerWithPresenter = !isPresenter && presenter != 0;

    switch (code) {
    case ControlCode::REQ_CLOSE_SESSION:
        if (mayDirect)
            m_relay.endSession(session, sender.id, now);
        else
            drop();
        return;

    case ControlCode::REQ_MOUSE_INFO:
        if (!viewerWithPresenter) {
            drop();
            return;
        }
        session.mouseRequests.push_back(sender.id);
        if (session.mouseRequests.size() > SessionRecord::MaxPendingAnswers)
            session.mouseRequests.pop_front();
        sendToId(session, presenter, 0, message);
        return;

    case ControlCode::MOUSE_INFO:
        if (!isPresenter) {
            drop();
            return;
        }
        sendToId(session, takeRequester(session, session.mouseRequests), 0, message);
        return;

    case ControlCode::REMOTE_CONTROL_GRANTED: {
        int target = idOf(message);
        Participant* viewer = session.find(target);
        if (!mayDirect || !viewer || target == presenter) {
            drop();
            return;
        }
        session.controlHolderId = target;
        sendToId(session, target, 0, message);
        return;
    }

    case ControlCode::REMOTE_CONTROL_REVOKED:
        if (!mayDirect || session.controlHolderId == 0) {
            drop();
            return;
        }
        sendToId(session, session.controlHolderId, 0, message);
        session.controlHolderId = 0;
        return;

    case ControlCode::INPUT_EVENT_BATCH:
        if (!viewerWithPresenter || sender.id != session.controlHolderId) {
            drop();
            return;
        }
        session.batchSenders.push_back(sender.id);
        if (session.batchSenders.size() > SessionRecord::MaxPendingAnswers)
            session.batchSenders.pop_front();
        sendToId(session, presenter, 0, message);
        return;

    case ControlCode::INPUT_BATCH_ACKNOWLEDGED:
        if (!isPresenter) {
            drop();
            return;
        }
        sendToId(session, takeRequester(session, session.batchSenders), 0, message);
        return;

    case ControlCode::REMOTE_CONTROL_REQUESTED:
        if (!viewerWithPresenter) {
            drop();
            return;
        }
        if (idOf(message) != sender.id) {
            drop(true);
            return;
        }
        sendToId(session, presenter, 0, message);
        return;

    case ControlCode::REMOTE_CONTROL_DENIED:
        if (!isPresenter) {
            drop();
            return;
        }
        sendToId(session, idOf(message), 0, message);
        return;

    case ControlCode::REMOTE_CONTROL_GIVEN_UP:
        if (!viewerWithPresenter || sender.id != session.controlHolderId) {
            drop();
            return;
        }
        session.controlHolderId = 0;
        sendToId(session, presenter, 0, message);
        return;

    case ControlCode::REQ_LOCK_SESSION:
    case ControlCode::REQ_UNLOCK_SESSION:
        if (!mayDirect) {
            drop();
            return;
        }
        session.locked = code == ControlCode::REQ_LOCK_SESSION;
        m_relay.sendToAll(session, 0, message.data, message.count, sender.id);
        return;

    case ControlCode::REQ_DISCONNECT_VIEWER: {
        int target = idOf(message);
        if (!mayDirect || target == sender.id) {
            drop();
            return;
        }
        sendToId(session, target, 0, message);
        return;
    }

    case ControlCode::REQ_ROUTED_MESSAGE:
        routed(session, sender, message);
        return;

    case ControlCode::CLICK_POINTER: {
        if (!viewerWithPresenter) {
            drop();
            return;
        }
        int id = clickPointerId(message);
        if (id != sender.id) {
            drop(id >= 0);
            return;
        }
        sendToId(session, presenter, 0, message);
        return;
    }

    case ControlCode::REQ_ORGANIZER_SWITCH: {
        int target = idOf(message);
        Participant* next = session.find(target);
        if (sender.id != session.organizerId || !next || !next->announced) {
            drop();
            return;
        }
        session.organizerId = target;
        sendToId(session, target, 0, message);
        Array<char> notice;
        Relay::flagsAndNumber(ControlCode::NOTIF_ORGANIZER_INFO, Relay::RoleChangedFlag, target, notice);
        m_relay.sendToAll(session, 0, notice.data, notice.count, 0);
        return;
    }

    case ControlCode::REQ_TAKE_PRESENTER_ROLE:
    case ControlCode::REQ_PRESENTER_ROLE_RELEASED:
    case ControlCode::REQ_GIVE_PRESENTER_ROLE:
    case ControlCode::REQ_PRESENTER_ROLE_TAKEN:
        presenterSwitch(session, sender, message);
        return;

    default:
        // The relay's own notices (7, 9, 60-65, 68, 78) and unknown codes.
        drop();
        return;
    }
}

void RelayRouter::presenterSwitch(SessionRecord& session, Participant& sender, const Array<char>& message) {
    int code = static_cast<uint8_t>(message[0]);
    const bool isPresenter = sender.id == session.presenterId;
    const bool isOrganizer = sender.id == session.organizerId;
    auto clearPresenterState = [&session]() {
        session.controlHolderId = 0;
        session.mouseRequests.clear();
        session.batchSenders.clear();
    };

    switch (code) {
    case ControlCode::REQ_TAKE_PRESENTER_ROLE:
        // Asks the presenter to give the role up.
        if ((!isPresenter && !isOrganizer) || session.presenterId == 0) {
            drop();
            return;
        }
        sendToId(session, session.presenterId, 0, message);
        return;

    case ControlCode::REQ_PRESENTER_ROLE_RELEASED:
        if (!isPresenter) {
            drop();
            return;
        }
        session.releasedById = sender.id;
        session.presenterId = 0;
        clearPresenterState();
        m_relay.sendTo(sender, 0, message.data, message.count);
        return;

    case ControlCode::REQ_GIVE_PRESENTER_ROLE: {
        bool releasing = session.presenterId == 0 && sender.id == session.releasedById;
        int target = idOf(message);
        Participant* next = session.find(target);
        if ((!isPresenter && !isOrganizer && !releasing) || !next || !next->announced) {
            drop();
            return;
        }
        session.pendingPresenterId = target;
        sendToId(session, target, 0, message);
        return;
    }

    case ControlCode::REQ_PRESENTER_ROLE_TAKEN: {
        if (sender.id != session.pendingPresenterId) {
            drop();
            return;
        }
        int previous = session.presenterId ? session.presenterId : session.releasedById;
        session.presenterId = sender.id;
        session.pendingPresenterId = 0;
        session.releasedById = 0;
        clearPresenterState();
        if (previous && previous != sender.id)
            sendToId(session, previous, 0, message);
        char ended = static_cast<char>(ControlCode::NOTIF_PRESENTER_SWITCH_ENDED);
        m_relay.sendToAll(session, 0, &ended, 1, 0);
        Array<char> notice;
        Relay::flagsAndNumber(ControlCode::NOTIF_PRESENTER_INFO, Relay::RoleChangedFlag, sender.id, notice);
        m_relay.sendToAll(session, 0, notice.data, notice.count, 0);
        return;
    }
    default:
        drop();
        return;
    }
}

void RelayRouter::routed(SessionRecord& session, Participant& sender, const Array<char>& message) {
    std::optional<RoutedMessage> parsed = RoutedMessage::parse(message.data, message.count);
    if (!parsed || parsed->targets.count == 0) {
        drop();
        return;
    }
    if (parsed->senderId != sender.id) {
        drop(true);
        return;
    }
    std::vector<int> done;
    for (int target : parsed->targets) {
        if (std::find(done.begin(), done.end(), target) != done.end())
            continue;
        done.push_back(target);
        sendToId(session, target, 0, message);
    }
}

void RelayRouter::screen(SessionRecord& session, Participant& sender, const Array<char>& message,
                         const Array<char>* stream) {
    int code = static_cast<uint8_t>(message[0]);
    if (code == ScreenCode::REQ_SCREEN_PING) {
        m_scratch = message;
        m_scratch[0] = static_cast<char>(ScreenCode::RESP_SCREEN_PONG);
        m_relay.sendTo(sender, 1, m_scratch.data, m_scratch.count);
        ++m_relay.mutableStats().pings;
        return;
    }
    if (code == ScreenCode::RESP_SCREEN_PONG)
        return;
    if (!sender.announced) {
        drop();
        return;
    }
    const int presenter = session.presenterId;
    const bool isPresenter = sender.id == presenter;
    switch (code) {
    case ScreenCode::REQ_FULL_SCREEN:
    case ScreenCode::REQ_SCREEN_UPDATE:
        if (isPresenter || presenter == 0) {
            drop();
            return;
        }
        sendToId(session, presenter, 1, message);
        return;
    case ScreenCode::SCREEN_SIZE:
    case ScreenCode::FRAME_FIRST_PART:
    case ScreenCode::FRAME_WHOLE:
    case ScreenCode::FRAME_NEXT_PART:
    case ScreenCode::FRAME_LAST_PART:
    case ScreenCode::SCREEN_UNAVAILABLE:
        if (!isPresenter) {
            drop();
            return;
        }
        m_relay.sendToAll(session, 1, message.data, message.count, sender.id, stream);
        return;
    default:
        drop();
        return;
    }
}

} // namespace velmio
