#include "engine/protocol/InputBatch.h"

#include "foundation/base/ByteReader.h"

#include <algorithm>

namespace velmio {

void InputBatch::parse(const void* message, int length, Array<ControlEvent>& events) {
    events.setCount(0);
    ByteReader reader(message, length);
    if (reader.readU8() != kCode)
        throw FormatException();
    int high = reader.readU8();
    int low = reader.readU8();
    int held = reader.remaining() / kEventSize;
    if (high != 0 || held > kMaxEvents)
        throw FormatException(); // larger than any viewer's batch
    // The count bytes carry bits 16-23 and 0-7: when both agree with the events held, the
    // batch holds what its sender counted, 256 events or more included.
    const bool agrees = (held & 0xFF) == low && ((held >> 16) & 0xFF) == high;
    int count = agrees ? held : std::min(low, held);
    if (count > events.capacity)
        events.setCapacity(count);
    for (int i = 0; i < count; ++i) {
        ControlEvent e;
        e.message = reader.readI32();
        e.reserved = reader.readI32();
        e.lParam = reader.readI32();
        e.wParam = reader.readI32();
        events.add(e);
    }
}

void InputBatch::build(const Array<ControlEvent>& events, Array<char>& out) {
    out.setCount(0);
    int size = kHeaderSize + events.count * kEventSize;
    if (out.capacity < size)
        out.setCapacity(size); // the writer would otherwise grow it event by event
    ByteWriter writer(out);
    writer.writeU8(kCode);
    writer.writeU8(static_cast<uint8_t>(events.count >> 16));
    writer.writeU8(static_cast<uint8_t>(events.count));
    for (const ControlEvent& e : events) {
        writer.writeU32(static_cast<uint32_t>(e.message));
        writer.writeU32(static_cast<uint32_t>(e.reserved));
        writer.writeU32(static_cast<uint32_t>(e.lParam));
        writer.writeU32(static_cast<uint32_t>(e.wParam));
    }
}

} // namespace velmio
