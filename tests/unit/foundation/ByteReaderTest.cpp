#include "foundation/base/ByteReader.h"

#include <gtest/gtest.h>

using namespace velmio;

TEST(ByteReader, WriterAndReaderAgreeOnBigAndLittleEndianLayouts) {
    Array<char> bytes;
    ByteWriter w(bytes);
    w.writeU8(0xab);
    w.writeU16(0x1234);
    w.writeU32(0xdeadbeef);
    w.writeU64(0x0102030405060708ull);
    w.writeU32LE(0x11223344);
    w.writeCString("hi");
    ASSERT_EQ(w.size(), 1 + 2 + 4 + 8 + 4 + 3);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0x12);  // big-endian on the wire
    EXPECT_EQ(static_cast<unsigned char>(bytes[15]), 0x44); // little-endian where asked

    ByteReader r(bytes);
    EXPECT_EQ(r.readU8(), 0xab);
    EXPECT_EQ(r.readU16(), 0x1234);
    EXPECT_EQ(r.readU32(), 0xdeadbeefu);
    EXPECT_EQ(r.readU64(), 0x0102030405060708ull);
    EXPECT_EQ(r.readU32LE(), 0x11223344u);
    EXPECT_EQ(r.readCString(), "hi");
    EXPECT_TRUE(r.atEnd());
}

TEST(ByteReader, ReadsPastTheEndThrowAndLeaveThePositionAlone) {
    const char bytes[] = {1, 2, 3, 'a', 'b'};
    ByteReader r(bytes, 5);
    r.skip(2);
    EXPECT_THROW(r.readU32(), FormatException); // three bytes left
    EXPECT_EQ(r.position(), 2);
    EXPECT_THROW(r.readBytes(-1), FormatException);
    EXPECT_THROW(r.skip(4), FormatException);
    r.skip(1);
    EXPECT_THROW(r.readCString(), FormatException); // no NUL before the end
    EXPECT_EQ(r.remaining(), 2);
    ByteReader empty(nullptr, 10);
    EXPECT_THROW(empty.readU8(), FormatException);
}

TEST(ByteReader, WriterGrowsGeometricallyWhateverTheGrowStep) {
    Array<char> bytes; // growBy 0: the array alone would grow by exactly what each append needs
    ByteWriter w(bytes);
    int reallocations = 0;
    const char* last = bytes.data;
    for (int i = 0; i < 100000; ++i) {
        w.writeU8(static_cast<uint8_t>(i));
        if (bytes.data != last) {
            ++reallocations;
            last = bytes.data;
        }
    }
    EXPECT_EQ(bytes.count, 100000);
    EXPECT_LT(reallocations, 40);
    EXPECT_EQ(static_cast<unsigned char>(bytes[99999]), 99999 & 0xff);
}
