// Reading packets from a socket: packets that arrive in pieces are completed by later calls
// with a 0 ms time-out; bad headers and bodies are refused without losing the stream's place.

#include "tests/support/SessionTestSupport.h"
#include "tests/support/ThreadWaits.h"
#include "tests/support/WaitUntil.h"

#include "foundation/base/Clock.h"
#include "session/wire/PacketCompression.h"
#include "session/wire/XPacketZipAes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace velmio;
using namespace velmio::test;
using namespace std::string_literals;

namespace {

class PacketReading : public ::testing::Test {
protected:
    void SetUp() override {
        writer.zipAes().setKey(kKey32, 16);
        reader.zipAes().setKey(kKey32, 16);
        reader.setSocket(pair.b);
        reader.setTimeout(0);
    }

    std::string packetOf(const std::string& message, int prefix = 0) {
        writer.setPlainPrefix(prefix);
        Array<char> bytes;
        writer.encode(message.data(), int(message.size()), &bytes);
        return toString(bytes);
    }

    void put(const std::string& bytes) { writeAll(pair.a, bytes.data(), bytes.size()); }

    // One read; "" with timedOut set when the time-out passed.
    std::string readOnce(bool* timedOut = nullptr) {
        Array<char> out;
        try {
            reader.read(&out);
        } catch (const TimeoutException&) {
            if (timedOut)
                *timedOut = true;
            EXPECT_EQ(0, out.count);
            return "";
        }
        if (timedOut)
            *timedOut = false;
        return toString(out);
    }

    SocketPair pair = SocketPair::local();
    XPacketZipAes writer, reader;
};

TEST_F(PacketReading, HeaderSplitAtEveryOffsetAndBodyAtSeveral) {
    std::string message = compressibleBytes(3000) + randomBytes(500);
    std::string packet = packetOf(message, 2);
    int n = int(packet.size());
    std::vector<int> cuts = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 24, n / 2, n - 1};
    for (int cut : cuts) {
        SCOPED_TRACE(cut);
        bool timedOut = false;
        put(packet.substr(0, size_t(cut)));
        EXPECT_EQ("", readOnce(&timedOut));
        EXPECT_TRUE(timedOut);
        EXPECT_EQ("", readOnce(&timedOut)); // nothing new: still waiting, nothing lost
        EXPECT_TRUE(timedOut);
        put(packet.substr(size_t(cut)));
        EXPECT_EQ(message, readOnce(&timedOut));
        EXPECT_FALSE(timedOut);
    }
}

TEST_F(PacketReading, OneByteAtATime) {
    std::string message = "routed\0payload with a zero"s;
    std::string packet = packetOf(message);
    for (size_t i = 0; i + 1 < packet.size(); ++i) {
        put(packet.substr(i, 1));
        bool timedOut = false;
        readOnce(&timedOut);
        ASSERT_TRUE(timedOut) << i;
    }
    put(packet.substr(packet.size() - 1));
    EXPECT_EQ(message, readOnce());
}

TEST_F(PacketReading, TwoPacketsInOneWriteAndAnEmptyBody) {
    std::string first = randomBytes(70000), second = "second";
    put(packetOf(first) + std::string("\x23\0\0\0\0\0\0\0", 8) + packetOf(second, 1));
    reader.setTimeout(static_cast<int>(kPatience.count()));
    EXPECT_EQ(first, readOnce());
    EXPECT_EQ("", readOnce()); // body length 0: an empty message
    EXPECT_EQ(second, readOnce());
}

TEST_F(PacketReading, BadMagicDropsItsEightBytesOnly) {
    std::string bad = packetOf("abc");
    bad[0] = 0x24;
    put(bad.substr(0, 8) + packetOf("next"));
    Array<char> out;
    EXPECT_THROW(reader.read(&out), XPacket::FormatException);
    EXPECT_EQ("next", readOnce());
}

TEST_F(PacketReading, RejectedHeadersFailAtOnceWithoutWaitingForTheirBody) {
    struct Case {
        const char* what;
        std::string header;
    } cases[] = {
        {"body above 32 MiB", std::string("\x23\x02\x00\x00\x01\x00\x00\x00", 8)},
        {"zlib and LZO", std::string("\x23\x00\x00\x00\x10\x60\x00\x00", 8)},
        {"padding above 15", std::string("\x23\x00\x00\x00\x10\x9F\x00\x00", 8)},
        {"prefix beyond the body", std::string("\x23\x00\x00\x00\x10\x80\x00\x20", 8)},
        {"AES part of 15 bytes", std::string("\x23\x00\x00\x00\x10\x80\x00\x01", 8)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(c.header);
        Array<char> out;
        EXPECT_THROW(reader.read(&out), XPacket::FormatException);
        bool timedOut = false;
        readOnce(&timedOut); // the refused header is gone: nothing is pending
        EXPECT_TRUE(timedOut);
    }
}

TEST_F(PacketReading, ZlibBombIsRefusedAndThePacketConsumed) {
    std::string body = zlibOfZeros(40u << 20);
    std::string header = {0x23, 0, char(body.size() >> 16), char(body.size() >> 8), char(body.size()), 0x40, 0, 0};
    put(header + body + packetOf("after"));
    reader.setTimeout(static_cast<int>(kPatience.count()));
    Array<char> out;
    EXPECT_THROW(reader.read(&out), XPacket::FormatException);
    EXPECT_EQ("after", readOnce());
}

TEST_F(PacketReading, UndecodableBodyIsConsumed) {
    XPacketZipAes other;
    other.zipAes().setKey(kKey32, 32); // wrong key length: wrong key
    other.setSocket(pair.b);
    put(packetOf(compressibleBytes(2000)) + packetOf("ok"));
    Array<char> out;
    EXPECT_THROW(other.read(&out), XPacket::FormatException); // LZO data under the wrong key
    other.zipAes().setKey(kKey32, 16);
    other.read(&out);
    EXPECT_EQ("ok", toString(out));
}

TEST_F(PacketReading, TimeOutWaitsItsTimeAndNegativeWaitsForData) {
    reader.setTimeout(60);
    int64_t start = currentTimeMillis();
    bool timedOut = false;
    readOnce(&timedOut);
    EXPECT_TRUE(timedOut);
    EXPECT_GE(currentTimeMillis() - start, 55);

    reader.setTimeout(-1);
    const int readerThread = currentThreadId();
    std::thread late([&] {
        waitUntil([&] { return isAsleep(readerThread); }); // the read waits for data
        put(packetOf("late"));
    });
    EXPECT_EQ("late", readOnce());
    late.join();
}

TEST_F(PacketReading, WriteSendsWhatReadReturnsAndPeerCloseAndNoSocketRaise) {
    writer.setSocket(pair.a);
    writer.write("hello", 5);
    EXPECT_EQ("hello", readOnce());

    put("\x23");
    EXPECT_EQ(0x23, reader.readByte());
    EXPECT_THROW(reader.readByte(), TimeoutException);

    XPacket unattached;
    Array<char> out;
    EXPECT_THROW(unattached.read(&out), SocketException);
    EXPECT_THROW(unattached.write("x", 1), SocketException);

    put(packetOf("partial").substr(0, 5));
    readOnce();
    ::shutdown(pair.a, SHUT_WR);
    EXPECT_THROW(reader.read(&out), NoConnectionException);
}

TEST_F(PacketReading, SettingASocketDiscardsAPartialPacket) {
    put(packetOf("first").substr(0, 10));
    readOnce();
    SocketPair fresh = SocketPair::local();
    reader.setSocket(fresh.b);
    std::string packet = packetOf("second");
    writeAll(fresh.a, packet.data(), packet.size());
    EXPECT_EQ("second", readOnce());
}

} // namespace
