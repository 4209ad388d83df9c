// The frame compressor's workers: messages come out whole and in order however they are cut
// and however many workers share them, dropped messages leave nothing behind, a stop ends
// every wait, and full screens come out as short as one zlib pass makes them.

#include "engine/presenter/FrameCompressor.h"
#include "engine/codec/GridEncoder.h"
#include "foundation/pixels/PixelOps.h"
#include "session/wire/PacketCompression.h"
#include "session/wire/XPacket.h"
#include "tests/support/SyntheticScreen.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

using namespace velmio;

namespace {

std::string pattern(int length, uint32_t seed) {
    std::string out(static_cast<size_t>(length), '\0');
    for (int i = 0; i < length; ++i) {
        seed = seed * 1103515245u + 12345u;
        out[static_cast<size_t>(i)] = (i / 64) % 2 ? static_cast<char>(seed >> 24) : static_cast<char>(i / 512);
    }
    return out;
}

std::string inflated(const Array<char>& stream) {
    Array<char> out;
    EXPECT_TRUE(zlibUncompressBuffer(stream, &out));
    return std::string(out.data ? out.data : "", static_cast<size_t>(out.count));
}

} // namespace

// Several messages one after the other, each handed over in pieces of its own sizes, some
// dropped half-way (by abandon or by a new begin): every finished one is exactly its bytes.
TEST(FrameCompressor, FinishedMessagesAreTheirBytesInOrder) {
    for (int workers : {1, 3}) {
        SCOPED_TRACE(workers);
        FrameCompressor compressor(workers);
        compressor.start();
        int finished = 0;
        for (int round = 0; round < 12; ++round) {
            SCOPED_TRACE(round);
            // Around the stripe size: less than one stripe, exactly two, several and a rest.
            const int length = round == 3 ? 2 * FrameCompressor::StripeBytes : 20000 + round * 29989;
            const std::string data = pattern(length, static_cast<uint32_t>(round));
            ASSERT_TRUE(compressor.begin(kZlibDefaultLevel));
            const int piece = 1 + round * 997;
            for (size_t at = 0; at < data.size(); at += static_cast<size_t>(piece))
                compressor.add(data.data() + at, static_cast<int>(std::min<size_t>(piece, data.size() - at)));
            if (round % 4 == 1) {
                compressor.abandon(); // dropped: the next message starts clean
                continue;
            }
            if (round % 4 == 2)
                continue; // left open: the next begin drops it
            Array<char> stream;
            ASSERT_EQ(compressor.finish(&stream), XPacket::FlagZlib);
            EXPECT_EQ(inflated(stream), data);
            ++finished;
        }
        EXPECT_EQ(compressor.finishedCount(), finished);
        EXPECT_EQ(compressor.abandonedCount(), 6);

        // Noise does not get shorter: the message goes as it is.
        std::string noise(5000, '\0');
        uint32_t seed = 1;
        for (char& c : noise)
            c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
        ASSERT_TRUE(compressor.begin(kZlibDefaultLevel));
        compressor.add(noise.data(), static_cast<int>(noise.size()));
        Array<char> stream;
        EXPECT_EQ(compressor.finish(&stream), 0);
        EXPECT_EQ(stream.count, 0);
        // Without an open message there is nothing to finish.
        EXPECT_EQ(compressor.finish(&stream), -1);
    }
}

// Before start and after a stop nothing opens, and the caller sends without; a stop while the
// owner waits in finish() ends the wait (with the stream when the worker was done first).
TEST(FrameCompressor, AStopEndsEveryWaitAndNothingOpensAfterIt) {
    {
        FrameCompressor idle;
        EXPECT_FALSE(idle.begin(kZlibDefaultLevel));
        Array<char> stream;
        EXPECT_EQ(idle.finish(&stream), -1);
    }
    const std::string big = pattern(24 << 20, 3); // long enough to be mid-way when stopped
    for (int delayMs : {0, 5, 50}) {
        SCOPED_TRACE(delayMs);
        FrameCompressor compressor;
        compressor.start();
        ASSERT_TRUE(compressor.begin(kZlibDefaultLevel));
        for (size_t at = 0; at < big.size(); at += 1 << 20)
            compressor.add(big.data() + at, 1 << 20);
        std::thread stopper([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs)); // the stop's moment under test
            compressor.stop();
        });
        Array<char> stream;
        int flag = compressor.finish(&stream);
        stopper.join();
        if (flag == XPacket::FlagZlib) {
            EXPECT_EQ(inflated(stream), big);
        } else {
            EXPECT_EQ(flag, -1);
            EXPECT_EQ(stream.count, 0);
        }
        EXPECT_FALSE(compressor.begin(kZlibDefaultLevel));
    }
    // Destroyed with a message open and pieces waiting: the worker is joined, nothing leaks.
    FrameCompressor abandoned;
    abandoned.start();
    ASSERT_TRUE(abandoned.begin(kZlibDefaultLevel));
    abandoned.add(big.data(), 4 << 20);
}

// Where the cuts fall: whole stripes while a message's length is not known or short; a long
// message's stripes shrink towards its expected end, each about the workers' share of what
// is left, and never below the tail's length (past the expected end too).
TEST(FrameCompressor, StripesShrinkTowardsTheExpectedEnd) {
    constexpr int S = FrameCompressor::StripeBytes;
    constexpr int T = FrameCompressor::TailStripeBytes;
    constexpr int K = 1024;
    struct Case {
        int64_t at;
        int64_t expected;
        int workers;
        int length;
    };
    const Case cases[] = {
        {0, 0, 4, S},                               // not known
        {0, FrameCompressor::ShapedFrom - 1, 4, S}, // short
        {S, FrameCompressor::ShapedFrom - 1, 4, S}, // short, past its end
        {0, 8 * S, 4, S},                           // a share longer than a stripe
        {0, 2 * S, 4, 128 * K},                     // the share of 512 KiB over four
        {0, 2 * S, 1, S},                           // one thread: whole stripes
        {100 * K, 813 * K, 4, 178 * K + 256},       // a quarter of what is left
        {600 * K, 813 * K, 4, T},                   // near the end
        {813 * K - 10, 813 * K, 4, T},              // at the end
        {2000 * K, 813 * K, 4, T},                  // past it
        {0, 2 * S, 0, S},                           // no workers counts as one
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameCompressor::stripeLength(c.at, c.expected, c.workers), c.length)
            << c.at << " of " << c.expected << " over " << c.workers;
}

// A long message as long as the one before it ends in short stripes, and it is made in the
// storage the messages before it left: after the first two no stripe is made and the stream
// is written where the last one was.
TEST(FrameCompressor, ALongMessageEndsInShortStripesInKeptStorage) {
    FrameCompressor compressor(4);
    compressor.start();
    const std::string data = pattern(900 * 1024, 7);
    Array<char> stream;
    auto compress = [&] {
        ASSERT_TRUE(compressor.begin(kZlibDefaultLevel));
        for (size_t at = 0; at < data.size(); at += 4096)
            compressor.add(data.data() + at, static_cast<int>(std::min<size_t>(4096, data.size() - at)));
        ASSERT_EQ(compressor.finish(&stream), XPacket::FlagZlib);
        EXPECT_EQ(inflated(stream), data);
    };
    compress();
    // Its length was not known: whole stripes.
    std::vector<int> first = compressor.lastStripeLengths();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], FrameCompressor::StripeBytes);
    EXPECT_EQ(first[2], FrameCompressor::StripeBytes);
    compress();
    std::vector<int> shaped = compressor.lastStripeLengths();
    ASSERT_GT(shaped.size(), first.size());
    EXPECT_LE(shaped.back(), FrameCompressor::TailStripeBytes);
    EXPECT_LE(shaped[shaped.size() - 2], FrameCompressor::TailStripeBytes);
    for (size_t i = 1; i < shaped.size(); ++i)
        EXPECT_LE(shaped[i], shaped[i - 1]);
    const int made = compressor.stripesMade();
    const char* at = stream.data;
    for (int round = 0; round < 3; ++round) {
        compress();
        EXPECT_EQ(compressor.stripesMade(), made);
        EXPECT_EQ(stream.data, at);
    }
}

namespace {

// The one part of a full screennamespace {

// The one part of a full screen as the screen channel sends it: code 235, request id, stream.
std::string fullScreenMessage(const VideoFrame& frame) {
    struct Part : IEncoder::IEventListener {
        std::string bytes;
        void onEncodeStart() override {}
        void onEncodeData(const char*, int) override { ADD_FAILURE() << "the frame came in parts"; }
        void onEncodeEnd(const char* data, int length) override { bytes.assign(data, static_cast<size_t>(length)); }
    } part;
    GridEncoder encoder;
    encoder.setEventListener(&part);
    encoder.setSize(frame.width, frame.height);
    encoder.fillStoredBoxes(0xFF000000u);
    encoder.encode(frame, 0, 0, frame.width, frame.height);
    return std::string("\xEB\x01", 2) + part.bytes;
}

} // namespace

// A full screen of windows and text, whose repeats lie far back, a photograph of JPEG boxes
// and one of palette boxes: the stream of the stripes is within a percent of one zlib pass
// over the message.
TEST(FrameCompressor, FullScreensAreAsShortAsOnePass) {
    struct Case {
        const char* name;
        void (*draw)(VideoFrame&);
    };
    const Case cases[] = {
        {"desktop", [](VideoFrame& f) { synthetic::workDesktop(f, 1920, 1080); }},
        {"photograph", [](VideoFrame& f) { synthetic::photograph(f, 1920, 1080, 5); }},
        // As the frame filter leaves it at the default picture quality: mostly palette boxes.
        {"photograph at 5 bits a channel",
         [](VideoFrame& f) {
             synthetic::photograph(f, 1920, 1080, 5);
             reduceColorDepth5(f.pixels.data, f.width, f.height);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoFrame frame;
        c.draw(frame);
        const std::string message = fullScreenMessage(frame);
        ASSERT_GT(message.size(), static_cast<size_t>(FrameCompressor::StripeBytes));
        // Once with its length not known, once as long as the message before: a long one's
        // tail in short stripes.
        FrameCompressor compressor(4);
        compressor.start();
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            ASSERT_TRUE(compressor.begin(kZlibDefaultLevel));
            for (size_t at = 0; at < message.size(); at += 4096)
                compressor.add(message.data() + at, static_cast<int>(std::min<size_t>(4096, message.size() - at)));
            Array<char> striped;
            ASSERT_EQ(compressor.finish(&striped), XPacket::FlagZlib);
            EXPECT_EQ(inflated(striped), message);
            Array<char> onePass;
            ASSERT_TRUE(
                zlibCompressBuffer(message.data(), static_cast<int>(message.size()), &onePass, kZlibDefaultLevel));
            EXPECT_LE(striped.count, onePass.count + onePass.count / 100)
                << "one pass " << onePass.count << " bytes of " << message.size();
        }
    }
}
