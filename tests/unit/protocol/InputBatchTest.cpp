// The input batch layout: what a viewer sends and a presenter replays.

#include "engine/protocol/InputBatch.h"

#include "foundation/base/ByteReader.h"
#include "tests/support/InputBatches.h"

#include <gtest/gtest.h>

#include <vector>

using namespace velmio;
using velmio::test::batchOf;

namespace {

ControlEvent mouse(int32_t message, int x, int y, int32_t wParam = 0) {
    return ControlEvent::mouse(message, x, y, wParam);
}
ControlEvent key(int32_t message, int vk) { return ControlEvent::key(message, vk, false); }

} // namespace

TEST(InputBatch, CountBytesAndLayout) {
    Array<char> three = batchOf({mouse(513, 100, 50), key(256, 'A'), mouse(522, 1, 2, 120 << 16)});
    ASSERT_EQ(three.count, 3 + 48);
    EXPECT_EQ(three[0], 24);
    EXPECT_EQ(three[1], 0);
    EXPECT_EQ(three[2], 3);
    ByteReader r(three.data + 3, 16);
    EXPECT_EQ(r.readU32(), 513u);
    EXPECT_EQ(r.readU32(), 0u);
    EXPECT_EQ(r.readU32(), (50u << 16) | 100u);
    EXPECT_EQ(r.readU32(), 0u);

    // Bits 8-15 of the count do not travel: 300 events announce 0 and 44, and all of them
    // are read.
    std::vector<ControlEvent> most(300, mouse(512, 1, 1));
    Array<char> full = batchOf(most);
    EXPECT_EQ(full[1], 0);
    EXPECT_EQ(full[2], 44);
    Array<ControlEvent> parsed;
    InputBatch::parse(full.data, full.count, parsed);
    EXPECT_EQ(parsed.count, 300);
    // More than a viewer's batch holds: refused.
    most.resize(InputBatch::kMaxEvents + 1, mouse(512, 1, 1));
    Array<char> big = batchOf(most);
    EXPECT_THROW(InputBatch::parse(big.data, big.count, parsed), FormatException);
    EXPECT_EQ(parsed.count, 0);

    Array<char> empty = batchOf({});
    InputBatch::parse(empty.data, empty.count, parsed);
    EXPECT_EQ(parsed.count, 0);
}

TEST(InputBatch, AnnouncedCountIsCutToWhatTheBatchHolds) {
    Array<char> bytes = batchOf({mouse(512, 1, 1), mouse(512, 2, 2), mouse(512, 3, 3)});
    Array<ControlEvent> parsed;
    bytes[2] = 10; // announces 10, holds 3
    InputBatch::parse(bytes.data, bytes.count, parsed);
    EXPECT_EQ(parsed.count, 3);
    bytes[2] = 2; // announces 2 of the 3
    InputBatch::parse(bytes.data, bytes.count, parsed);
    EXPECT_EQ(parsed.count, 2);
    bytes[2] = 3;
    bytes.setCount(bytes.count - 5); // the last event is cut short
    InputBatch::parse(bytes.data, bytes.count, parsed);
    EXPECT_EQ(parsed.count, 2);

    EXPECT_THROW(InputBatch::parse(bytes.data, 2, parsed), FormatException);
    bytes[0] = 25;
    EXPECT_THROW(InputBatch::parse(bytes.data, bytes.count, parsed), FormatException);
}
