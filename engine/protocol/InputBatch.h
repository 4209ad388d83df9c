#pragma once
// InputBatch: the viewer's input batch (control message 24).
//
// Layout: the byte 24; the event count as two bytes, first bits 16-23 of the count, then
// bits 0-7; then 16 bytes per event (ControlEvent, big-endian). Bits 8-15 of the count do
// not travel, so the reader trusts the events the batch holds when their number agrees
// with both count bytes (a batch of 300 events announces 0, 44 and holds 300); otherwise
// it takes the announced count, cut to what the batch holds. Pure functions; any thread.

#include "engine/protocol/ControlEvent.h"
#include "foundation/base/Array.h"

namespace velmio {

class InputBatch {
public:
    static constexpr uint8_t kCode = 24;
    static constexpr int kHeaderSize = 3;
    static constexpr int kEventSize = 16;
    // More events than any viewer sends in one batch (it sends at most 1,500): refused.
    static constexpr int kMaxEvents = 65536;

    // Replaces events with the batch's events. Throws FormatException when the message is
    // shorter than its header, is not a batch, or holds more than kMaxEvents events; throws
    // MemoryException.
    static void parse(const void* message, int length, Array<ControlEvent>& events);
    // Replaces out with the message for events.
    static void build(const Array<ControlEvent>& events, Array<char>& out);
};

} // namespace velmio
