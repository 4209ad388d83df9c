#pragma once
// InputBatch: the viewer's input batch (control message 24).
//
// Layout: the byte 24; the event count as two bytes, first bits 16-23 of the count, then
// bits 0-7; then 16 bytes per event (ControlEvent, big-endian). Bits 8-15 of the count do
// not travel, so a viewer sends at most kMaxEvents (255) events in one batch and the count
// always arrives whole. A batch that announces or holds more is refused as a whole: no
// viewer sends it, and replaying it would cost the presenter unbounded work. A smaller
// announced count than the events held is taken, cut to what the batch holds. Pure
// functions; any thread.

#include "engine/protocol/ControlEvent.h"
#include "foundation/base/Array.h"

namespace velmio {

class InputBatch {
public:
    static constexpr uint8_t kCode = 24;
    static constexpr int kHeaderSize = 3;
    static constexpr int kEventSize = 16;
    // The most events one batch carries: what the count's two bytes hold without bits 8-15.
    static constexpr int kMaxEvents = 255;

    // Replaces events with the batch's events. Throws FormatException when the message is
    // shorter than its header, is not a batch, or announces or holds more than kMaxEvents
    // events; throws MemoryException.
    static void parse(const void* message, int length, Array<ControlEvent>& events);
    // Replaces out with the message for events.
    static void build(const Array<ControlEvent>& events, Array<char>& out);
};

} // namespace velmio
