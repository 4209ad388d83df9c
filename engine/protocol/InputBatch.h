#pragma once
// InputBatch: the viewer's input batch (control message 24).
//
// Layout: the byte 24; the event count as two bytes, first bits 16-23 of the count, then
// bits 0-7; then 16 bytes per event (ControlEvent, big-endian). Bits 8-15 of the count do
// not travel, so a batch of 256 events or more cannot say its count whole: when the events
// the batch holds agree with both count bytes (a batch of 300 announces 0 and 44), every
// one of them is taken. A viewer sends at most kMaxEvents (1,500) events in one batch; a
// batch that holds more, or whose first count byte is set (a count of 65,536 or more), is
// refused as a whole: no viewer sends it, and replaying it would cost the presenter
// unbounded work. Any other count (one that disagrees with the events held) is taken as
// it is written, cut to what the batch holds. Pure functions; any thread.

#include "engine/protocol/ControlEvent.h"
#include "foundation/base/Array.h"

namespace velmio {

class InputBatch {
public:
    static constexpr uint8_t kCode = 24;
    static constexpr int kHeaderSize = 3;
    static constexpr int kEventSize = 16;
    // The most events one batch carries: a viewer takes at most this many queued events
    // into one batch.
    static constexpr int kMaxEvents = 1500;

    // Replaces events with the batch's events. Throws FormatException when the message is
    // shorter than its header, is not a batch, holds more than kMaxEvents events or
    // announces 65,536 or more; throws MemoryException.
    static void parse(const void* message, int length, Array<ControlEvent>& events);
    // Replaces out with the message for events.
    static void build(const Array<ControlEvent>& events, Array<char>& out);
};

} // namespace velmio
