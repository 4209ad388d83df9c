// The packet codec in memory: the round-trip table over modes, keys, plain prefixes, lengths
// and data kinds; the exact bytes of one packet; the headers and bodies that are refused.

#include "tests/support/SessionTestSupport.h"

#include "foundation/crypto/AES.h"
#include "session/wire/PacketCompression.h"
#include "session/wire/XPacketZipAes.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace velmio;
using namespace velmio::test;

namespace {

struct Packet {
    uint8_t magic;
    uint32_t bodyLength;
    uint8_t flags;
    uint16_t prefix;
};

Packet headerOf(const Array<char>& p) {
    auto b = reinterpret_cast<const unsigned char*>(p.data);
    return {b[0], uint32_t(b[1]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 8 | b[4], b[5],
            uint16_t(b[6] << 8 | b[7])};
}

std::string header(uint32_t bodyLength, uint8_t flags, uint16_t prefix, uint8_t magic = 0x23) {
    std::string h(8, '\0');
    h[0] = char(magic);
    h[1] = char(bodyLength >> 24);
    h[2] = char(bodyLength >> 16);
    h[3] = char(bodyLength >> 8);
    h[4] = char(bodyLength);
    h[5] = char(flags);
    h[6] = char(prefix >> 8);
    h[7] = char(prefix);
    return h;
}

// keyLength 0: AES off (no key given; the switch stays on, as in a fresh channel).
void configure(XPacketZipAes& packet, int mode, int keyLength) {
    packet.zipAes().setMode(mode);
    if (keyLength)
        packet.zipAes().setKey(kKey32, keyLength);
}

std::string decodeWith(XPacket& packet, const Array<char>& bytes) {
    Array<char> out;
    packet.decode(bytes.data, bytes.count, &out);
    return toString(out);
}

class PacketRoundTrip : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(PacketRoundTrip, EveryPrefixLengthAndKindComesBackWithTheRightHeader) {
    auto [mode, keyLength] = GetParam();
    XPacketZipAes writer, reader;
    configure(writer, mode, keyLength);
    configure(reader, mode == 4 ? 1 : 4, keyLength); // decoding follows the flags, not the mode

    const std::vector<int> lengths = {1, 15, 16, 17, 20000, 300000};
    for (int length : lengths) {
        for (bool random : {false, true}) {
            std::string message = random ? randomBytes(size_t(length), uint32_t(length))
                                         : compressibleBytes(size_t(length));
            for (int prefix : {0, 1, length, length + 1}) {
                SCOPED_TRACE(testing::Message()
                             << "length " << length << (random ? " random" : " text") << " prefix " << prefix);
                writer.setPlainPrefix(prefix);
                Array<char> bytes;
                writer.encode(message.data(), length, &bytes);
                ASSERT_GE(bytes.count, 8);
                Packet h = headerOf(bytes);
                EXPECT_EQ(0x23, h.magic);
                EXPECT_EQ(uint32_t(bytes.count - 8), h.bodyLength);
                EXPECT_EQ(prefix > 0xFFFF ? 0xFFFF : prefix, h.prefix);
                EXPECT_EQ(0, h.flags & 0x60 & (h.flags << 1)) << "zlib and LZO together";
                bool filtered = prefix < length;
                if (!filtered) {
                    EXPECT_EQ(0, h.flags);
                    EXPECT_EQ(message, toString(bytes).substr(8));
                }
                if (filtered && keyLength) {
                    EXPECT_TRUE(h.flags & 0x80);
                    EXPECT_EQ(0u, (h.bodyLength - uint32_t(prefix)) % 16);
                }
                if (!keyLength) {
                    EXPECT_EQ(0, h.flags & 0x9F);
                }
                if (mode == 0) {
                    EXPECT_EQ(0, h.flags & 0x40) << "stored zlib data is never shorter";
                }
                if (filtered && !random && length >= 20000 && mode >= 1 && mode <= 4) {
                    EXPECT_EQ(mode == 4 ? 0x20 : 0x40, h.flags & 0x60) << "text should compress";
                }
                if (random && length >= 20000) {
                    EXPECT_EQ(0, h.flags & 0x60) << "random data never compresses";
                }
                if (filtered && prefix > 0) {
                    EXPECT_EQ(message.substr(0, size_t(prefix)), toString(bytes).substr(8, size_t(prefix)));
                }
                EXPECT_EQ(message, decodeWith(reader, bytes));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ModesAndKeys, PacketRoundTrip,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3, 4), ::testing::Values(0, 16, 32)),
                         [](const auto& info) {
                             return "mode" + std::to_string(std::get<0>(info.param)) + "_key" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST(XPacket, TenBytesWithPrefixOneLzoAndKeyMatchByteForByte) {
    XPacketZipAes packet;
    packet.zipAes().setKey(kKey32, 16);
    packet.setPlainPrefix(1);
    const char message[10] = {'A', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j'};
    Array<char> bytes;
    packet.encode(message, 10, &bytes);

    AES aes;
    aes.makeKey(reinterpret_cast<const uint8_t*>(kKey32), 16, 16);
    Array<char> cipher;
    aes.encrypt(message + 1, 9, &cipher); // zero-padded to one block
    ASSERT_EQ(16, cipher.count);
    std::string expected = header(17, 0x87, 1) + "A" + toString(cipher);
    EXPECT_EQ(expected, toString(bytes));
    EXPECT_EQ(std::string("\x23\x00\x00\x00\x11\x87\x00\x01", 8), toString(bytes).substr(0, 8));
    EXPECT_EQ(std::string(message, 10), decodeWith(packet, bytes));
}

TEST(XPacket, EmptyMessagesProduceNothingAndEmptyBodiesDecodeEmpty) {
    XPacketZipAes packet;
    Array<char> bytes;
    bytes.append("x", 1);
    packet.encode("abc", 0, &bytes);
    EXPECT_EQ(0, bytes.count);
    packet.encode(nullptr, 5, &bytes);
    EXPECT_EQ(0, bytes.count);
    EXPECT_EQ("", decodeWith(packet, toArray(header(0, 0, 7))));
}

TEST(XPacket, WithoutAFilterTheMessageTravelsAsItIs) {
    XPacket packet;
    packet.setPlainPrefix(3);
    Array<char> bytes;
    packet.encode("hello", 5, &bytes);
    EXPECT_EQ(header(5, 0, 3) + "hello", toString(bytes));
}

TEST(XPacket, AnOversizedMessageIsRefusedWhenEncoding) {
    XPacketZipAes packet;
    char byte = 'a'; // the length is refused before any byte is read
    Array<char> bytes;
    EXPECT_THROW(packet.encode(&byte, XPacket::MaxMessageLength + 1, &bytes), XPacket::FormatException);
}

TEST(XPacket, RefusedHeadersAndUndecodableBodies) {
    XPacketZipAes keyed, keyless;
    keyed.zipAes().setKey(kKey32, 32);
    std::string block(16, 'z');
    struct Case {
        const char* what;
        std::string bytes;
        XPacket* packet;
    } cases[] = {
        {"bad magic", header(3, 0, 0, 0x24) + "abc", &keyed},
        {"body above 32 MiB", header(32 * 1024 * 1024 + 1, 0, 0), &keyed},
        {"body length with bit 31", header(0x80000003u, 0, 0), &keyed},
        {"zlib and LZO", header(4, 0x60, 0) + "abcd", &keyed},
        {"AES, zlib and LZO", header(16, 0xE0, 0) + block, &keyed},
        {"padding 16", header(16, 0x90, 0) + block, &keyed},
        {"padding without AES", header(4, 0x03, 0) + "abcd", &keyed},
        {"prefix longer than body", header(4, 0x40, 5) + "abcd", &keyed},
        {"AES part not whole blocks", header(17, 0x80, 0) + block + "z", &keyed},
        {"AES part not whole blocks after prefix", header(18, 0x80, 1) + "p" + block + "z", &keyed},
        {"AES without key", header(16, 0x80, 0) + block, &keyless},
        {"padding beyond the data", header(0, 0x85, 0), &keyed},
        {"zlib garbage", header(4, 0x40, 0) + "abcd", &keyed},
        {"LZO garbage", header(4, 0x20, 0) + "\x11\x00\x00\x00", &keyed},
        {"empty zlib part", header(2, 0x40, 2) + "ab", &keyed},
        {"filtered body without filter", header(16, 0x80, 0) + block, nullptr},
        {"length shorter than the packet", header(5, 0, 0) + "abcd", &keyed},
        {"length longer than the packet", header(3, 0, 0) + "abcd", &keyed},
        {"no header", std::string("\x23\x00\x00", 3), &keyed},
    };
    XPacket plain;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Array<char> out;
        XPacket* packet = c.packet ? c.packet : &plain;
        EXPECT_THROW(packet->decode(c.bytes.data(), int(c.bytes.size()), &out), XPacket::FormatException);
        EXPECT_EQ(0, out.count);
    }
}

TEST(XPacket, TruncatedCompressedStreamsAreRefused) {
    std::string text = compressibleBytes(50000);
    Array<char> z, l, out;
    ASSERT_TRUE(zlibCompressBuffer(text.data(), int(text.size()), &z, 6));
    ASSERT_TRUE(lzoCompressBuffer(text.data(), int(text.size()), &l));
    EXPECT_FALSE(zlibUncompressBuffer(z.data, z.count - 1, &out));
    EXPECT_EQ(0, out.count);
    EXPECT_FALSE(lzoUncompressBuffer(l.data, l.count - 1, &out));
    std::string trailing = toString(l) + "x";
    EXPECT_FALSE(lzoUncompressBuffer(trailing.data(), int(trailing.size()), &out));
    ASSERT_TRUE(zlibUncompressBuffer(z, &out));
    EXPECT_EQ(text, toString(out));
    ASSERT_TRUE(lzoUncompressBuffer(l, &out));
    EXPECT_EQ(text, toString(out));

    // A zlib stream's checksum is checked; bytes after the stream are not read.
    std::string damaged = toString(z);
    damaged.back() = char(damaged.back() ^ 1);
    EXPECT_FALSE(zlibUncompressBuffer(damaged.data(), int(damaged.size()), &out));
    EXPECT_EQ(0, out.count);
    std::string followed = toString(z) + "tail";
    ASSERT_TRUE(zlibUncompressBuffer(followed.data(), int(followed.size()), &out));
    EXPECT_EQ(text, toString(out));
}

// The head of a stream: the first bytes only, whatever the stream inflates to; a stream
// shorter than the head is read to its end. Damage before the head is refused.
TEST(XPacket, TheHeadOfAStreamIsInflatedAlone) {
    const std::string bomb = zlibOfZeros(32u << 20);
    std::string text = compressibleBytes(5000);
    Array<char> z;
    ASSERT_TRUE(zlibCompressBuffer(text.data(), int(text.size()), &z, 6));
    std::string damaged = toString(z);
    damaged[2] = char(damaged[2] | 0x06); // the first block's type: the reserved one
    std::string checksum = toString(z);
    checksum.back() = char(checksum.back() ^ 1);
    const std::string tiny = zlibOfZeros(3);
    struct Case {
        const char* what;
        std::string stream;
        int head;
        bool ok;
        std::string expected;
    } cases[] = {
        {"a bomb's first byte", bomb, 1, true, std::string(1, '\0')},
        {"text's first 100 bytes", toString(z), 100, true, text.substr(0, 100)},
        {"a stream shorter than the head", tiny, 16, true, std::string(3, '\0')},
        {"a stream shorter than the head with a wrong checksum", checksum, 10000, false, ""},
        {"a reserved block type", damaged, 1, false, ""},
        {"cut before the head", toString(z).substr(0, 6), 100, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Array<char> out;
        EXPECT_EQ(c.ok, zlibInflateHead(c.stream.data(), int(c.stream.size()), &out, c.head));
        EXPECT_EQ(c.expected, toString(out));
    }
}

// Compression bombs: refused once the output reaches the bound, memory stays near it.
TEST(XPacket, ZlibAndLzoBombsAreRefusedAtTheBound) {
    const int bound = 1 << 20;
    std::string zeros(size_t(bound) * 2, '\0');
    Array<char> z, l, out;
    ASSERT_TRUE(zlibCompressBuffer(zeros.data(), int(zeros.size()), &z, 9));
    ASSERT_TRUE(lzoCompressBuffer(zeros.data(), int(zeros.size()), &l));
    EXPECT_FALSE(zlibUncompressBuffer(z, &out, bound));
    EXPECT_LE(out.capacity, bound);
    EXPECT_FALSE(lzoUncompressBuffer(l, &out, bound));
    EXPECT_LE(out.capacity, bound);
    EXPECT_TRUE(zlibUncompressBuffer(z, &out, bound * 2)); // exactly at the bound is fine
    EXPECT_EQ(bound * 2, out.count);
    EXPECT_TRUE(lzoUncompressBuffer(l, &out, bound * 2));
    EXPECT_EQ(zeros, toString(out));

    // A packet whose body inflates beyond 32 MiB.
    std::string bomb = zlibOfZeros((32u << 20) + 1);
    std::string packet = header(uint32_t(bomb.size()), 0x40, 0) + bomb;
    XPacketZipAes receiver;
    Array<char> message;
    EXPECT_THROW(receiver.decode(packet.data(), int(packet.size()), &message), XPacket::FormatException);
    EXPECT_EQ(0, message.count);
}

TEST(XPacket, FilterSettingsPersistAndApplyToTheNextPacket) {
    XPacketZipAes packet;
    std::string text = compressibleBytes(4000);
    Array<char> bytes;
    packet.encode(text.data(), int(text.size()), &bytes);
    EXPECT_EQ(0x20, headerOf(bytes).flags); // LZO by default, no key yet
    packet.zipAes().setMode(3);
    packet.zipAes().setKey(kKey32, 24);
    packet.encode(text.data(), int(text.size()), &bytes);
    EXPECT_EQ(0xC0, headerOf(bytes).flags & 0xE0);
    packet.zipAes().setAesEnabled(false);
    packet.zipAes().setMode(9); // none
    packet.encode(text.data(), int(text.size()), &bytes);
    EXPECT_EQ(0, headerOf(bytes).flags);
    EXPECT_THROW(packet.zipAes().setKey(kKey32, 10), FormatException);
}

} // namespace

// A sender that passes one message to many receivers compresses once and encrypts per
// receiver: the two steps give exactly what encode gives, in every mode, with and without
// AES, for text that compresses and noise that does not.
TEST(XPacketFilter, CompressThenEncryptIsEncode) {
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "row " + std::to_string(i % 7) + " of the screen; ";
    std::string noise(1000, '\0');
    uint32_t seed = 99;
    for (char& c : noise) {
        seed = seed * 1103515245u + 12345u;
        c = char(seed >> 24);
    }
    for (const std::string& data : {text, noise, std::string("x")}) {
        for (int mode = 0; mode <= 5; ++mode) {
            for (bool aes : {false, true}) {
                SCOPED_TRACE(testing::Message() << "length " << data.size() << " mode " << mode << " aes " << aes);
                XPacketFilterZipAes filter;
                filter.setMode(mode);
                filter.setKey(kKey32, 16);
                filter.setAesEnabled(aes);
                Array<char> whole, compressed, parts;
                int flags = filter.encode(data.data(), int(data.size()), &whole);
                int compression = XPacketFilterZipAes::compress(mode, data.data(), int(data.size()), &compressed);
                int partFlags = compression ? filter.encrypt(compressed.data, compressed.count, compression, &parts)
                                            : filter.encrypt(data.data(), int(data.size()), 0, &parts);
                EXPECT_EQ(partFlags, flags);
                if (flags) {
                    EXPECT_EQ(toString(parts), toString(whole));
                }
                if (mode >= 1 && mode <= 4 && data == text) { // mode 0 stores: never shorter
                    EXPECT_NE(compression, 0);
                }
            }
        }
    }
}

namespace {

// Messages that begin with 'S' may hold 100 bytes; every other one the packet's limit. It
// keeps the heads it was shown and the drops it was told.
class SmallKindBound : public XPacket::IMessageBound {
public:
    int maxLength(const char* head, int length) override {
        heads.emplace_back(head, static_cast<size_t>(length));
        return length > 0 && head[0] == 'S' ? 100 : XPacket::MaxBodyLength;
    }
    void onDropped(const char* head, int length, int limit) override {
        dropped.push_back(std::string(head, static_cast<size_t>(length)) + "/" + std::to_string(limit));
    }
    std::vector<std::string> heads;
    std::vector<std::string> dropped;
};

} // namespace

// A message's bound is chosen from its first bytes, in every filter form (stored, zlib,
// LZO, with and without AES, with a plain prefix): one within it decodes whole, one beyond
// it is dropped with its head told, and a compressed one is inflated no further than the
// bound, whatever it would inflate to.
TEST(XPacket, AMessageBeyondTheBoundOfItsKindIsDroppedWhereItsBoundIsReached) {
    const std::string small = "S" + compressibleBytes(99);
    const std::string large = "S" + std::string(8u << 20, '\0');
    const std::string other = "T" + std::string(1u << 20, '\0');
    struct Case {
        const char* what;
        int mode;
        int key;
        int prefix;
    } cases[] = {
        {"stored", -1, 0, 0},
        {"zlib", XPacketFilterZipAes::ModeZlibDefault, 0, 0},
        {"zlib and AES", XPacketFilterZipAes::ModeZlibDefault, 16, 0},
        {"zlib after a plain prefix", XPacketFilterZipAes::ModeZlibDefault, 16, 1},
        {"LZO and AES", XPacketFilterZipAes::ModeLzo, 32, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XPacketZipAes sender, receiver;
        configure(sender, c.mode, c.key);
        configure(receiver, c.mode, c.key);
        sender.setPlainPrefix(c.prefix);
        SmallKindBound bound;
        receiver.setMessageBound(&bound);
        Array<char> packet;
        for (const std::string* message : {&small, &other}) {
            sender.encode(message->data(), int(message->size()), &packet);
            EXPECT_EQ(*message, decodeWith(receiver, packet));
        }
        const int64_t before = receiver.zipAes().inflatedBytes();
        sender.encode(large.data(), int(large.size()), &packet);
        Array<char> out;
        EXPECT_THROW(receiver.decode(packet.data, packet.count, &out), XPacket::BeyondBoundException);
        EXPECT_EQ(0, out.count);
        ASSERT_EQ(1u, bound.dropped.size());
        // LZO makes a copy whole or not at all: its head may stop short of HeadLength.
        const size_t headLength = bound.dropped[0].size() - 4;
        EXPECT_GE(headLength, 1u);
        EXPECT_LE(headLength, size_t(XPacket::IMessageBound::HeadLength));
        EXPECT_EQ(large.substr(0, headLength) + "/100", bound.dropped[0]);
        // An LZO head costs what its input holds at most.
        EXPECT_LE(receiver.zipAes().inflatedBytes() - before,
                  100 + std::max(XPacket::IMessageBound::HeadLength, packet.count))
            << "bytes inflated for a message of 8 MiB";
        // The bound was shown the first bytes, never more.
        for (const std::string& head : bound.heads)
            EXPECT_LE(head.size(), size_t(XPacket::IMessageBound::HeadLength));
    }
}

// The head of an LZO block: what came before the room ran out, whatever the whole gives.
TEST(XPacket, TheHeadOfAnLzoBlockIsDecompressedAlone) {
    const std::string bomb = "AB" + std::string(4u << 20, '\0');
    Array<char> block, out;
    ASSERT_TRUE(lzoCompressBuffer(bomb.data(), int(bomb.size()), &block));
    ASSERT_TRUE(lzoDecompressHead(block.data, block.count, &out, 64));
    ASSERT_GE(out.count, 2);
    EXPECT_LE(out.count, 64);
    EXPECT_EQ(bomb.substr(0, size_t(out.count)), toString(out));
    const std::string text = compressibleBytes(40);
    ASSERT_TRUE(lzoCompressBuffer(text.data(), int(text.size()), &block));
    ASSERT_TRUE(lzoDecompressHead(block.data, block.count, &out, 64));
    EXPECT_EQ(text, toString(out));
}
