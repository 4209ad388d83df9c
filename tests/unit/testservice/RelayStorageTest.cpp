// A relay connection keeps its storage for the packets it keeps sending and receiving: a
// stream of frames of one size grows the input buffer for the first only, and each packet
// going out is built in the storage of the one sent before it.

#include "testservice/OutputQueue.h"
#include "testservice/RelayConnection.h"

#include "foundation/net/Socket.h"
#include "session/wire/XPacket.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace velmio::test {
namespace {

// A plain packet (flags 0) of a message of length bytes.
std::string plainPacket(int length, char fill) {
    std::string packet(static_cast<size_t>(XPacket::HeaderLength + length), fill);
    packet[0] = 0x23;
    for (int i = 0; i < 4; ++i)
        packet[static_cast<size_t>(1 + i)] = static_cast<char>(static_cast<uint32_t>(length) >> (24 - 8 * i));
    packet[5] = packet[6] = packet[7] = 0;
    return packet;
}

TEST(RelayStorageTest, FramesOfOneSizeGrowTheInputOnlyForTheFirst) {
    int ends[2];
    ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends));
    InputBudget budget;
    budget.limit = 64 << 20;
    constexpr int Frames = 5;
    constexpr int FrameBytes = 547000;
    std::thread writer([&] {
        for (int i = 0; i < Frames; ++i) {
            std::string packet = plainPacket(FrameBytes, static_cast<char>('a' + i));
            (void)!::write(ends[1], packet.data(), packet.size());
        }
        ::close(ends[1]);
    });
    int grewFor[Frames] = {};
    int frames = 0;
    {
        RelayConnection connection(ends[0], 0, budget);
        connection.state = RelayConnection::Joined;
        Array<char> message;
        while (frames < Frames) {
            const int64_t growth = connection.growthForRead(XPacket::MaxBodyLength);
            if (growth < 0) {
                ADD_FAILURE() << "the writer's end closed after " << frames << " frames";
                break;
            }
            if (growth > 0) {
                ++grewFor[frames];
                connection.grow(growth);
            }
            if (connection.receive(1) < 0) {
                ADD_FAILURE() << "the writer's end closed after " << frames << " frames";
                break;
            }
            while (connection.nextMessage(message, XPacket::MaxBodyLength, 1)) {
                EXPECT_EQ(FrameBytes, message.count);
                EXPECT_EQ('a' + frames, message[FrameBytes - 1]);
                ++frames;
            }
        }
        EXPECT_EQ(budget.used, connection.bufferedBytes());
        EXPECT_GE(connection.bufferedBytes(), FrameBytes + XPacket::HeaderLength);
        EXPECT_EQ(connection.bufferedBytes(), connection.keptBytes());
    }
    writer.join();
    EXPECT_GT(grewFor[0], 0);
    for (int i = 1; i < Frames; ++i)
        EXPECT_EQ(0, grewFor[i]) << "frame " << i;
    EXPECT_EQ(0, budget.used) << "the storage is given back with the connection";
}

TEST(RelayStorageTest, APacketGoesOutInTheStorageOfTheOneSentBefore) {
    int ends[2];
    ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM, 0, ends));
    OutputQueue queue;
    EXPECT_EQ(0, queue.takeSpare().capacity) << "nothing sent yet";
    const char* storage = nullptr;
    char sink[4096];
    for (int i = 0; i < 3; ++i) {
        Array<char> packet = queue.takeSpare();
        if (i > 0) {
            EXPECT_EQ(storage, packet.data) << "packet " << i;
        }
        packet.setCount(2000);
        storage = packet.data;
        queue.push(std::move(packet));
        ASSERT_TRUE(queue.flush(ends[0]));
        EXPECT_TRUE(queue.isEmpty());
        EXPECT_EQ(2000, ::read(ends[1], sink, sizeof sink));
    }
    // Larger than what is worth keeping: not kept.
    Array<char> large = queue.takeSpare();
    large.setCount(OutputQueue::MaxSpareBytes + 1);
    queue.push(std::move(large));
    std::thread reader([&] {
        for (long long left = OutputQueue::MaxSpareBytes + 1; left > 0;)
            left -= ::read(ends[1], sink, sizeof sink);
    });
    while (!queue.isEmpty())
        ASSERT_TRUE(queue.flush(ends[0]));
    reader.join();
    EXPECT_EQ(0, queue.spareBytes());
    ::close(ends[0]);
    ::close(ends[1]);
}

} // namespace
} // namespace velmio::test
