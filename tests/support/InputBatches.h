#pragma once
// Input batches for the tests of the batch layout (protocol) and of its replay (presenter).

#include "engine/protocol/ControlEvent.h"
#include "engine/protocol/InputBatch.h"
#include "foundation/base/Array.h"

#include <vector>

namespace velmio::test {

// The bytes of one batch holding events.
inline Array<char> batchOf(const std::vector<ControlEvent>& events) {
    Array<ControlEvent> list;
    for (const ControlEvent& e : events)
        list.add(e);
    Array<char> bytes;
    InputBatch::build(list, bytes);
    return bytes;
}

} // namespace velmio::test
