#pragma once
// RelayRouter: who gets a session message. One call per message that arrived on a joined
// channel; the rules (testservice/README.md, "After the join") check the sender's role and,
// where a message names a participant, that the name is the sender's own, and drop what
// breaks them. Messages are passed on as they arrived (the Relay encodes them for each
// receiver); the relay's own notices are built here.
//
// Used by the service thread only.

#include "foundation/base/Array.h"

#include <cstdint>
#include <deque>

namespace velmio {

class Relay;
class RelayConnection;
class SessionRecord;
struct Participant;

class RelayRouter {
public:
    explicit RelayRouter(Relay& relay) : m_relay(relay) {}

    void route(SessionRecord& session, Participant& sender, RelayConnection& connection, const Array<char>& message,
               int64_t now);

private:
    void control(SessionRecord& session, Participant& sender, const Array<char>& message, int64_t now);
    // connection: the sender's screen connection (its frames pass on as they arrived).
    void screen(SessionRecord& session, Participant& sender, RelayConnection& connection, const Array<char>& message);
    void routed(SessionRecord& session, Participant& sender, const Array<char>& message);
    void presenterSwitch(SessionRecord& session, Participant& sender, const Array<char>& message);
    // Sends to the participant with that id when it is announced; false (and counted as
    // dropped) otherwise.
    bool sendToId(SessionRecord& session, int id, int channel, const Array<char>& message);
    // The first id of the queue that still names an announced participant (0: none); the
    // entries before it and it are removed.
    int takeRequester(SessionRecord& session, std::deque<int>& queue);
    void drop(bool forged = false);

    Relay& m_relay;
    Array<char> m_scratch;
};

} // namespace velmio
