// Compression ahead of sending: a message compressed in stripes makes one zlib stream, and a
// message whose compression was made before it reached the channel travels in the packet
// encode() makes.

#include "tests/support/SessionTestSupport.h"

#include "session/wire/PacketCompression.h"
#include "session/wire/XPacketZipAes.h"
#include "session/wire/ZlibStripeCompressor.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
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

// The message cut after every `stripe` bytes (the last stripe may be empty), each stripe
// compressed by its own object as the workers do, joined.
Array<char> striped(const std::string& data, int stripe, int level) {
    Array<char> stream;
    ZlibStripeCompressor::appendHeader(level, &stream);
    uint32_t adler = ZlibStripeCompressor::adler32(nullptr, 0);
    std::vector<int> cuts;
    for (int at = 0; at < int(data.size()); at += stripe)
        cuts.push_back(at);
    if (cuts.empty() || int(data.size()) % stripe == 0)
        cuts.push_back(int(data.size())); // an empty last stripe
    ZlibStripeCompressor workers[2];
    for (size_t i = 0; i < cuts.size(); ++i) {
        int at = cuts[i];
        int length = std::min(stripe, int(data.size()) - at);
        Array<char> part;
        EXPECT_TRUE(workers[i % 2].compress(level, data.data() + at, length, i + 1 == cuts.size(), &part));
        stream.append(part.data, part.count);
        adler = ZlibStripeCompressor::joinAdler32(adler, ZlibStripeCompressor::adler32(data.data() + at, length),
                                                  length);
    }
    ZlibStripeCompressor::appendTrailer(adler, &stream);
    return stream;
}

// What a strict peer demands of a stream: zlib's own inflate reads it to its end (the header
// and the Adler-32 of the whole message checked), nothing follows it, and it holds the message.
::testing::AssertionResult strictStreamOf(const Array<char>& stream, const std::string& message) {
    z_stream inflater{};
    if (inflateInit(&inflater) != Z_OK)
        return ::testing::AssertionFailure() << "no inflate stream";
    std::string out(message.size() + 1, '\0');
    inflater.next_in = reinterpret_cast<Bytef*>(stream.data);
    inflater.avail_in = static_cast<uInt>(stream.count);
    inflater.next_out = reinterpret_cast<Bytef*>(out.data());
    inflater.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&inflater, Z_FINISH);
    const uLong made = inflater.total_out;
    const uInt left = inflater.avail_in;
    inflateEnd(&inflater);
    if (result != Z_STREAM_END)
        return ::testing::AssertionFailure() << "inflate ended with " << result;
    if (left != 0)
        return ::testing::AssertionFailure() << left << " bytes after the stream's end";
    out.resize(made);
    if (out != message)
        return ::testing::AssertionFailure() << "another message (" << made << " bytes)";
    return ::testing::AssertionSuccess();
}

} // namespace

// However the message is cut, the stripes make a zlib stream of it that our reader and zlib's
// own strict inflate read, hardly longer than one pass gives.
TEST(ZlibStripeCompressor, StripesMakeOneStreamOfTheMessage) {
    const std::string data = screenLike(300000, 7);
    for (int level : {kZlibDefaultLevel, 1, 9}) {
        Array<char> oneShot;
        ASSERT_TRUE(zlibCompressBuffer(data.data(), int(data.size()), &oneShot, level));
        for (int stripe : {int(data.size()) + 1, 32768, 30000, 4093}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " stripe " << stripe);
            Array<char> stream = striped(data, stripe, level);
            Array<char> back;
            ASSERT_TRUE(zlibUncompressBuffer(stream, &back));
            EXPECT_EQ(toString(back), data);
            EXPECT_TRUE(strictStreamOf(stream, data));
            EXPECT_LE(stream.count, oneShot.count + oneShot.count / 50 + 16 * (int(data.size()) / stripe + 1));
        }
    }
    // An empty message, one that ends exactly on a stripe's end, and noise (stored blocks).
    std::string noise(100000, '\0');
    uint32_t seed = 11;
    for (char& c : noise) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 24);
    }
    for (const std::string& edge : {std::string(), data.substr(0, 65536), noise}) {
        const Array<char> stream = striped(edge, 32768, kZlibDefaultLevel);
        Array<char> back;
        ASSERT_TRUE(zlibUncompressBuffer(stream, &back));
        EXPECT_EQ(toString(back), edge);
        EXPECT_TRUE(strictStreamOf(stream, edge));
    }
}

TEST(ZlibStripeCompressor, RefusesWhatItCannotCompress) {
    ZlibStripeCompressor zlib;
    Array<char> out;
    out.add('x');
    EXPECT_FALSE(zlib.compress(10, "abc", 3, true, &out));
    EXPECT_EQ(out.count, 0);
    EXPECT_FALSE(zlib.compress(-2, "abc", 3, true, &out));
    EXPECT_FALSE(zlib.compress(6, nullptr, 3, true, &out));
    // The same object goes on after a refusal, at another level too.
    ASSERT_TRUE(zlib.compress(1, "abcabcabc", 9, true, &out));
    Array<char> stream;
    ZlibStripeCompressor::appendHeader(1, &stream);
    stream.append(out.data, out.count);
    ZlibStripeCompressor::appendTrailer(ZlibStripeCompressor::adler32("abcabcabc", 9), &stream);
    Array<char> back;
    ASSERT_TRUE(zlibUncompressBuffer(stream, &back));
    EXPECT_EQ(toString(back), "abcabcabc");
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
