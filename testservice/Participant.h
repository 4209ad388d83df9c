#pragma once
// Participant: one member of a session as the relay knows it: the party id it handed out,
// what the member said about itself at its join, and its two relay connections. Owned by
// its SessionRecord; used by the service thread only.

#include "foundation/text/String.h"
#include "testservice/InflateAllowance.h"

#include <cstdint>

namespace velmio {

class RelayConnection;

struct Participant {
    int id = 0;
    String hexName;                     // the "screen_name" of the join, as sent (hex UTF-16)
    String featuresXml;                 // the "features" element of the join, compact XML
    RelayConnection* control = nullptr; // null while that channel is down
    RelayConnection* screen = nullptr;
    // Announced (65/64/60 sent) once both channels were joined the first time.
    bool announced = false;
    // Not announced yet: by then the screen channel must have joined (monotonic ms).
    int64_t joinDeadline = 0;
    // A channel was lost: by then it must be joined again, or the participant is removed.
    // 0 while both channels are up.
    int64_t lostDeadline = 0;
    // What its packets may still make the relay inflate (--max-inflate-rate).
    InflateAllowance inflate;
    // What the messages the relay sends it, from all senders together, may still inflate to
    // (--max-receive-rate).
    InflateAllowance received;

    RelayConnection* channel(int type) const { return type == 0 ? control : screen; }
    bool complete() const { return control && screen; }
};

} // namespace velmio
