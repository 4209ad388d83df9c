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

    // stream (null: none): the zlib stream the message arrived as, when the message holds
    // only the first bytes of it (routesByCode); it passes on as it is.
    void route(SessionRecord& session, Participant& sender, RelayConnection& connection, const Array<char>& message,
               int64_t now, const Array<char>* stream = nullptr);
    // Whether a message of this code on this channel (0 control, 1 screen) is routed by its
    // code alone, its body passed on as it arrived: a screen message that is neither a ping
    // nor a request (the relay answers or re-encodes those).
    static bool routesByCode(int channelType, int code);

private:
    void control(SessionRecord& session, Participant& sender, const Array<char>& message, int64_t now);
    void screen(SessionRecord& session, Participant& sender, const Array<char>& message, const Array<char>* stream);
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
