// The pointer shape's wire layout (JuxCursor) and the viewer's cache of shapes (CursorsEngine).

#include "engine/protocol/CursorsEngine.h"
#include "engine/protocol/JuxCursor.h"

#include "foundation/base/ByteReader.h"
#include "tests/support/CursorShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace velmio;
using velmio::test::cursorShape;

namespace {

// A serialised header with the given fields and `pixels` bytes after it.
Array<char> rawShape(int type, int w, int h, int n, int pixels) {
    Array<char> out;
    ByteWriter writer(out);
    writer.writeU8(static_cast<uint8_t>(type));
    writer.writeU16(static_cast<uint16_t>(w));
    writer.writeU16(static_cast<uint16_t>(h));
    writer.writeU16(1);
    writer.writeU16(2);
    writer.writeU16(static_cast<uint16_t>(n));
    for (int i = 0; i < pixels; ++i)
        writer.writeU8(static_cast<uint8_t>(i));
    return out;
}

} // namespace

TEST(JuxCursor, ArrowSerialisesTo4107BytesAndReadsBack) {
    JuxCursor arrow(cursorShape(32, 32, 3, 5, 7));
    Array<char> bytes;
    arrow.serialize(bytes);
    ASSERT_EQ(bytes.count, 4107);
    EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 2);
    EXPECT_EQ(static_cast<uint8_t>(bytes[9]), 0x10); // n = 4096
    EXPECT_EQ(static_cast<uint8_t>(bytes[10]), 0x00);
    // pixel 1 in blue, green, red, alpha order
    uint32_t p1 = arrow.image[1];
    EXPECT_EQ(static_cast<uint8_t>(bytes[15]), p1 & 0xFF);
    EXPECT_EQ(static_cast<uint8_t>(bytes[18]), p1 >> 24);

    JuxCursor copy;
    EXPECT_EQ(copy.deserialize(bytes.data, bytes.count), 4107);
    EXPECT_EQ(copy.width, 32);
    EXPECT_EQ(copy.height, 32);
    EXPECT_EQ(copy.hotspotX, 3);
    EXPECT_EQ(copy.hotspotY, 5);
    EXPECT_EQ(std::vector<uint32_t>(copy.image.begin(), copy.image.end()),
              std::vector<uint32_t>(arrow.image.begin(), arrow.image.end()));
}

TEST(JuxCursor, ReaderRefusesInconsistentShapes) {
    struct {
        const char* what;
        Array<char> bytes;
    } cases[] = {
        {"length does not match the size", rawShape(2, 4, 4, 60, 60)},
        {"length wrapped past 16 bits", rawShape(2, 128, 128, 0, 0)},
        {"wider than 256", rawShape(2, 257, 1, 1028, 1028)},
        {"fewer pixel bytes than announced", rawShape(2, 4, 4, 64, 63)},
        {"truncated header", rawShape(2, 4, 4, 64, 0)},
    };
    cases[4].bytes.setCount(7);
    for (auto& c : cases) {
        JuxCursor cursor;
        EXPECT_THROW(cursor.deserialize(c.bytes.data, c.bytes.count), FormatException) << c.what;
        EXPECT_TRUE(cursor.isEmpty()) << c.what;
    }
    JuxCursor cursor;
    EXPECT_THROW(cursor.deserialize(nullptr, 0), FormatException);
}

TEST(JuxCursor, ReaderTakesOnlyItsOwnBytesAndOpaqueRgbShapes) {
    Array<char> bytes = rawShape(1, 2, 1, 8, 8);
    bytes.add('x'); // whatever follows belongs to somebody else
    JuxCursor cursor;
    EXPECT_EQ(cursor.deserialize(bytes.data, bytes.count), 19);
    EXPECT_EQ(cursor.type, 1);
    EXPECT_EQ(cursor.image[0], 0xFF020100u); // alpha forced opaque
    EXPECT_EQ(cursor.image[1], 0xFF060504u);
}

TEST(JuxCursor, LargeShapesAreScaledDownToFitTheLengthField) {
    struct {
        int w, h, hx, hy;
    } cases[] = {{128, 128, 64, 100}, {300, 40, 299, 20}, {256, 256, 0, 255}, {64, 400, 10, 399}};
    for (auto c : cases) {
        JuxCursor cursor(cursorShape(c.w, c.h, c.hx, c.hy, 1));
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        EXPECT_LE(cursor.width, JuxCursor::kMaxSide);
        EXPECT_LE(cursor.height, JuxCursor::kMaxSide);
        EXPECT_LE(cursor.width * cursor.height * 4, JuxCursor::kMaxBytes);
        bool sideFull = std::max(cursor.width, cursor.height) >= JuxCursor::kMaxSide - 1;
        EXPECT_TRUE(sideFull || cursor.width * cursor.height * 4 > JuxCursor::kMaxBytes * 9 / 10)
            << "needlessly small: " << cursor.width << "x" << cursor.height;
        EXPECT_NEAR(static_cast<double>(cursor.width) / cursor.height, static_cast<double>(c.w) / c.h, 0.1);
        EXPECT_LT(cursor.hotspotX, cursor.width);
        EXPECT_LT(cursor.hotspotY, cursor.height);
        Array<char> bytes;
        cursor.serialize(bytes);
        JuxCursor back;
        EXPECT_EQ(back.deserialize(bytes.data, bytes.count), bytes.count);
        EXPECT_EQ(back.width, cursor.width);
    }
}

TEST(JuxCursor, ScalingKeepsColourAndLetsTransparencyLendNone) {
    CursorImage image = cursorShape(200, 200, 0, 0, 1);
    for (int i = 0; i < image.pixels.count; ++i) // left half translucent red, right half clear green
        image.pixels.data[i] = (i % 200) < 100 ? 0x80FF0000u : 0x0000FF00u;
    JuxCursor cursor(image);
    ASSERT_EQ(cursor.width, 127);
    EXPECT_EQ(cursor.image[0], 0x80FF0000u);
    EXPECT_EQ(cursor.image[cursor.width - 1], 0u);
}

TEST(CursorsEngine, StoresReplacesSelectsAndExpires) {
    int64_t now = 1000;
    CursorsEngine cache([&] { return now; });
    Array<char> a, b;
    JuxCursor(cursorShape(8, 8, 1, 1, 1, 1)).serialize(a);
    JuxCursor(cursorShape(4, 4, 2, 2, 2, 2)).serialize(b);

    EXPECT_FALSE(cache.select(5));
    ASSERT_TRUE(cache.store(5, a.data, a.count, true));
    ASSERT_TRUE(cache.store(6, b.data, b.count, false));
    EXPECT_EQ(cache.find(5)->expiry, 1002);
    EXPECT_EQ(cache.find(6)->expiry, 0);
    EXPECT_TRUE(cache.select(5));
    EXPECT_EQ(cache.currentHandle(), 5);

    std::shared_ptr<const JuxCursor> drawn = cache.find(5);
    ASSERT_TRUE(cache.store(5, b.data, b.count, true)); // replacing keeps it and clears the expiry
    EXPECT_EQ(cache.find(5)->width, 4);
    EXPECT_EQ(cache.find(5)->expiry, 0);
    EXPECT_EQ(drawn->width, 8); // what was being drawn stays intact

    Array<char> broken = rawShape(2, 4, 4, 60, 60);
    EXPECT_FALSE(cache.store(7, broken.data, broken.count, false));
    EXPECT_EQ(cache.find(7), nullptr);

    ASSERT_TRUE(cache.store(8, a.data, a.count, true));
    now = 1001;
    EXPECT_EQ(cache.dropExpired(), 0);
    now = 1002;
    EXPECT_EQ(cache.dropExpired(), 1);
    EXPECT_EQ(cache.find(8), nullptr);
    EXPECT_EQ(cache.size(), 2);

    cache.clear();
    EXPECT_EQ(cache.size(), 0);
    EXPECT_EQ(cache.currentHandle(), 0);
}

// Handles come from the presenter (a new one for every frame of an animated pointer):
// however many arrive, the cache keeps a bounded number of shapes.
TEST(CursorsEngine, MakesRoomForNewHandles) {
    int64_t now = 1000;
    CursorsEngine cache([&] { return now; });
    Array<char> bytes;
    JuxCursor(cursorShape(8, 8, 1, 1, 1)).serialize(bytes);
    ASSERT_TRUE(cache.store(1, bytes.data, bytes.count, false));
    ASSERT_TRUE(cache.select(1));
    for (int handle = 2; handle < 1000; ++handle)
        ASSERT_TRUE(cache.store(handle, bytes.data, bytes.count, false));
    EXPECT_EQ(cache.size(), CursorsEngine::kMaxEntries);
    EXPECT_NE(cache.find(1), nullptr); // the current shape stays
    EXPECT_NE(cache.find(999), nullptr);
    EXPECT_EQ(cache.find(2), nullptr); // the oldest went first

    // Expired stand-ins go as soon as a new entry comes, without waiting for a full cache.
    cache.clear();
    for (int handle = 1; handle <= 10; ++handle)
        ASSERT_TRUE(cache.store(handle, bytes.data, bytes.count, true));
    now += CursorsEngine::kTemporarySeconds;
    ASSERT_TRUE(cache.store(11, bytes.data, bytes.count, false));
    EXPECT_EQ(cache.size(), 1);
}
