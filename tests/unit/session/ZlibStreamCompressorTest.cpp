// Compression ahead of sending: a zlib stream built from pieces, and the packet of a message
// whose compression was made before it reached the channel.

#include "tests/support/SessionTestSupport.h"

#include "session/wire/PacketCompression.h"
#include "session/wire/XPacketZipAes.h"
#include "session/wire/ZlibStreamCompressor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace velmio;
using namespace velmio::test;

namespace {

// Screen-like bytes: runs that compress, and noise that does not.
std::string screenLike(int length, uint32_t seed) {
    std::string out;
    while (static_cast<int>(out.size()) < length) {
        seed = seed * 1103515245u + 12345u;
        if (seed >> 31)
            out.append(static_cast<size_t>(seed >> 24 & 63), static_cast<char>(seed >> 8));
        else
            for (int i = 0; i < 40; ++i, seed = seed * 1103515245u + 12345u)
                out.push_back(static_cast<char>(seed >> 24));
    }
    out.resize(static_cast<size_t>(length));
    return out;
}

std::string inflated(const Array<char>& stream) {
    Array<char> out;
    EXPECT_TRUE(zlibUncompressBuffer(stream, &out));
    return toString(out);
}

} // namespace

// However the message is cut into pieces, the stream is the one of the whole message.
TEST(ZlibStreamCompressor, PiecesMakeTheStreamOfTheWholeMessage) {
    const std::string data = screenLike(300000, 7);
    Array<char> oneShot;
    ASSERT_TRUE(zlibCompressBuffer(data.data(), int(data.size()), &oneShot, kZlibDefaultLevel));
    ZlibStreamCompressor zlib; // one object for every case: the state is reset between streams
    for (int piece : {int(data.size()), 1 << 14, 4093, 1}) {
        SCOPED_TRACE(piece);
        ASSERT_TRUE(zlib.begin(kZlibDefaultLevel));
        const int length = piece == 1 ? 5000 : int(data.size()); // byte by byte: a short message
        for (int at = 0; at < length; at += piece)
            ASSERT_TRUE(zlib.add(data.data() + at, std::min(piece, length - at)));
        ASSERT_TRUE(zlib.finish());
        EXPECT_EQ(zlib.inputLength(), length);
        EXPECT_EQ(inflated(zlib.output()), data.substr(0, size_t(length)));
        if (length == int(data.size())) {
            EXPECT_EQ(toString(zlib.output()), toString(oneShot));
        }
    }
    // Nothing added: the stream of an empty message.
    ASSERT_TRUE(zlib.begin(1));
    ASSERT_TRUE(zlib.finish());
    EXPECT_EQ(inflated(zlib.output()), "");
}

TEST(ZlibStreamCompressor, OnlyAnOpenStreamTakesDataAndEnds) {
    ZlibStreamCompressor zlib;
    EXPECT_FALSE(zlib.add("abc", 3));
    EXPECT_FALSE(zlib.finish());
    EXPECT_FALSE(zlib.begin(10));
    EXPECT_FALSE(zlib.begin(-2));
    EXPECT_FALSE(zlib.isOpen());

    ASSERT_TRUE(zlib.begin(9));
    EXPECT_TRUE(zlib.add("dropped", 7));
    zlib.abandon();
    EXPECT_FALSE(zlib.add("abc", 3));
    EXPECT_EQ(zlib.output().count, 0);

    ASSERT_TRUE(zlib.begin(kZlibDefaultLevel));
    EXPECT_TRUE(zlib.add(nullptr, 0));
    EXPECT_TRUE(zlib.add("kept", 4));
    ASSERT_TRUE(zlib.finish());
    EXPECT_FALSE(zlib.finish()); // once
    EXPECT_EQ(inflated(zlib.output()), "kept");
}

// A message compressed ahead travels in the packet encode() makes of it: the channel only
// encrypts and frames it. Where the compression was made for another mode, or the packet has
// a plain prefix, encode() does the whole work.
TEST(XPacketZipAes, AMessageCompressedAheadGivesThePacketOfEncode) {
    const std::string text = screenLike(50000, 3);
    const std::string noise = [] {
        std::string n(3000, '\0');
        uint32_t seed = 5;
        for (char& c : n) {
            seed = seed * 1103515245u + 12345u;
            c = char(seed >> 24);
        }
        return n;
    }();
    for (const std::string& data : {text, noise}) {
        for (int mode : {int(XPacketFilterZipAes::ModeZlibDefault), int(XPacketFilterZipAes::ModeLzo)}) {
            for (int keyLength : {0, 16}) {
                for (int prefix : {0, 3}) {
                    SCOPED_TRACE(testing::Message()
                                 << data.size() << " mode " << mode << " key " << keyLength << " prefix " << prefix);
                    XPacketZipAes packet;
                    packet.zipAes().setMode(mode);
                    if (keyLength)
                        packet.zipAes().setKey(kKey32, keyLength);
                    packet.setPlainPrefix(prefix);
                    Array<char> expected, got, body;
                    packet.encode(data.data(), int(data.size()), &expected);
                    int flag = XPacketFilterZipAes::compress(mode, data.data(), int(data.size()), &body);
                    packet.encodeCompressed(data.data(), int(data.size()), mode, flag, body.data, body.count, &got);
                    EXPECT_EQ(toString(got), toString(expected));

                    // Made for another mode: the packet's own compression.
                    int other = mode == XPacketFilterZipAes::ModeLzo ? XPacketFilterZipAes::ModeZlibDefault
                                                                     : XPacketFilterZipAes::ModeLzo;
                    flag = XPacketFilterZipAes::compress(other, data.data(), int(data.size()), &body);
                    packet.encodeCompressed(data.data(), int(data.size()), other, flag, body.data, body.count, &got);
                    EXPECT_EQ(toString(got), toString(expected));

                    Array<char> decoded;
                    packet.decode(got.data, got.count, &decoded);
                    EXPECT_EQ(toString(decoded), data);
                }
            }
        }
    }
}
