// Session channels: queues, non-blocking flushing of packets the socket takes only in part,
// reading whole messages from packets that arrive in pieces, attach and close; the socket
// group that the driver waits on and the wakeup that queued output sets.

#include "tests/support/SessionTestSupport.h"
#include "tests/support/ThreadWaits.h"
#include "tests/support/WaitUntil.h"

#include "foundation/base/Clock.h"
#include "session/wire/MessageStore.h"
#include "session/wire/PacketCompression.h"
#include "session/wire/PollWakeup.h"
#include "session/wire/SessionChannel.h"
#include "session/wire/SocketGroup.h"

#include <gtest/gtest.h>

#include <sys/socket.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

using namespace velmio;
using namespace velmio::test;

namespace {

Array<char> key16() {
    Array<char> key;
    key.append(kKey32, 16);
    return key;
}

std::unique_ptr<SessionMessage> message(const std::string& bytes) {
    return std::make_unique<SessionMessage>(bytes.data(), int(bytes.size()));
}

// The relay's side of a channel: reads and writes packets with the same key.
struct Peer {
    explicit Peer(int handle) {
        codec.setSocket(handle);
        codec.setTimeout(0);
        codec.zipAes().setKey(kKey32, 16);
    }
    // One message if a whole packet is there, else "" and false.
    bool poll(std::string* out) {
        Array<char> bytes;
        try {
            codec.read(&bytes);
        } catch (const TimeoutException&) {
            return false;
        }
        *out = toString(bytes);
        return true;
    }
    void write(const std::string& bytes) { codec.write(bytes.data(), int(bytes.size())); }
    XPacketZipAes codec;
};

class Channel : public ::testing::Test {
protected:
    void attach(SocketPair&& sockets, bool reconnected = false) {
        pair = std::move(sockets);
        channel.attachSocket(pair.a, key16(), reconnected);
        pair.a = -1; // the channel owns it now
        peer = std::make_unique<Peer>(pair.b);
    }

    SocketPair pair;
    SessionChannel channel;
    std::unique_ptr<Peer> peer;
};

TEST_F(Channel, LargeMessagesOnAFullSocketGoOutLaterIntactAndInOrder) {
    attach(SocketPair::tcp(4096, 4096));
    std::vector<std::string> sent = {randomBytes(900000, 1), randomBytes(700000, 2), randomBytes(800000, 3)};
    for (const std::string& s : sent)
        channel.send(message(s));

    // The peer does not read: every flush returns at once with output pending, and only the
    // first message has become packet bytes; the others wait as messages.
    for (int i = 0; i < 20; ++i) {
        int64_t start = currentTimeMillis();
        EXPECT_TRUE(channel.flush());
        EXPECT_LT(currentTimeMillis() - start, kPatience.count());
    }
    EXPECT_EQ(2, channel.sendQueueLength());
    EXPECT_GT(channel.unsentBytes(), 0);

    std::vector<std::string> received;
    std::string m;
    bool pending = true;
    for (int pass = 0; pass < 200000 && (pending || received.size() < sent.size()); ++pass) {
        pending = channel.flush();
        while (peer->poll(&m))
            received.push_back(m);
    }
    EXPECT_FALSE(pending);
    ASSERT_EQ(sent.size(), received.size());
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_TRUE(sent[i] == received[i]) << "message " << i;
    EXPECT_EQ(0, channel.sendQueueLength());
}

TEST_F(Channel, OneFlushSendsEverythingASocketTakesInQueueOrder) {
    attach(SocketPair::local());
    channel.send(message("\x01one"));
    channel.send(message("\x02two"));
    channel.send(message("\x03three"));
    channel.send(std::make_unique<SessionMessage>()); // empty: dropped
    channel.send(nullptr);
    EXPECT_EQ(3, channel.sendQueueLength());
    EXPECT_FALSE(channel.flush());
    std::string m;
    for (const char* expected : {"\x01one", "\x02two", "\x03three"}) {
        ASSERT_TRUE(peer->poll(&m));
        EXPECT_EQ(expected, m);
    }
    EXPECT_FALSE(peer->poll(&m));
    EXPECT_FALSE(channel.flush());
}

TEST_F(Channel, AMessageTooLongForAPacketIsDroppedAndTheNextStillGoes) {
    attach(SocketPair::local());
    auto huge = std::make_unique<SessionMessage>();
    huge->data.setCount(XPacket::MaxMessageLength + 1); // never read: refused by its length
    huge->data.data[0] = 7;
    channel.send(std::move(huge));
    channel.send(message("\x05small"));
    EXPECT_FALSE(channel.flush());
    std::string m;
    ASSERT_TRUE(peer->poll(&m));
    EXPECT_EQ("\x05small", m);
}

TEST_F(Channel, ReadMessageCompletesPacketsThatArriveInPiecesAndDropsEmptyOnes) {
    attach(SocketPair::local());
    XPacketZipAes encoder;
    encoder.zipAes().setKey(kKey32, 16);
    encoder.zipAes().setMode(3);
    std::string text = "\x28" + compressibleBytes(5000);
    Array<char> packet, empty;
    encoder.encode(text.data(), int(text.size()), &packet);
    std::string bytes = toString(packet);

    writeAll(pair.b, bytes.data(), 3);
    EXPECT_EQ(nullptr, channel.readMessage());
    writeAll(pair.b, bytes.data() + 3, 100);
    EXPECT_EQ(nullptr, channel.readMessage());
    std::string rest = bytes.substr(103) + std::string("\x23\0\0\0\0\0\0\0", 8);
    writeAll(pair.b, rest.data(), rest.size());
    auto got = channel.readMessage();
    ASSERT_NE(nullptr, got);
    EXPECT_EQ(text, toString(got->data));
    EXPECT_EQ(nullptr, channel.readMessage()); // the empty packet is not a message
    EXPECT_EQ(nullptr, channel.readMessage());

    writeAll(pair.b, "\x24\0\0\0\0\0\0\0", 8);
    EXPECT_THROW(channel.readMessage(), XPacket::FormatException);
    ::close(pair.b);
    pair.b = -1;
    EXPECT_THROW(channel.readMessage(), NoConnectionException);
}

// A message nobody keeps is given back: the next read fills its storage, a large one's too
// (a fresh one would be a new mapping touched page by page); of two given back the larger
// is kept.
TEST_F(Channel, AMessageGivenBackHoldsTheNextRead) {
    attach(SocketPair::local());
    auto next = [&] {
        std::unique_ptr<SessionMessage> got;
        EXPECT_TRUE(waitUntil([&] { return (got = channel.readMessage()) != nullptr; }));
        return got;
    };
    const std::string first = "\x26" + std::string(3000, 'a');
    const std::string second = "\x26" + std::string(100, 'b');
    peer->write(first);
    std::unique_ptr<SessionMessage> got = next();
    ASSERT_NE(nullptr, got);
    EXPECT_EQ(first, toString(got->data));
    const char* storage = got->data.data;
    channel.reuse(std::move(got));
    peer->write(second);
    got = next();
    ASSERT_NE(nullptr, got);
    EXPECT_EQ(second, toString(got->data));
    EXPECT_EQ(storage, got->data.data);

    const std::string large = "\x26" + std::string(4 << 20, 'c');
    peer->write(large);
    channel.reuse(std::move(got));
    got = next();
    ASSERT_NE(nullptr, got);
    EXPECT_EQ(large, toString(got->data));
    const char* largeStorage = got->data.data;
    auto small = std::make_unique<SessionMessage>();
    small->data.setCount(10);
    channel.reuse(std::move(got));
    channel.reuse(std::move(small)); // smaller than the one kept: freed
    peer->write(second);
    got = next();
    ASSERT_NE(nullptr, got);
    EXPECT_EQ(second, toString(got->data));
    EXPECT_EQ(largeStorage, got->data.data);
}

// A channel asked to leave long zlib bodies to the taker reads such a packet only as far as
// its message's code and id: the rest inflates later, to the whole message. Short bodies,
// LZO and bodies sent as they are come whole, and so does everything once it is not asked.
TEST_F(Channel, LongZlibBodiesLeaveTheirRestToTheTaker) {
    attach(SocketPair::local());
    channel.setInflateLater(16 * 1024);
    // Some 26 KB of zlib: noise that stays as it is, then text.
    const std::string frame = "\xEB\x07" + randomBytes(24 * 1024, 9) + compressibleBytes(300 * 1024);
    const std::string noise = "\xEB\x08" + randomBytes(40 * 1024, 5);
    struct Case {
        const char* name;
        int mode;
        const std::string* bytes;
        bool late;
    };
    const std::string shortFrame = "\xEB\x07" + compressibleBytes(3000);
    const Case cases[] = {
        {"long zlib", XPacketFilterZipAes::ModeZlibDefault, &frame, true},
        {"short zlib", XPacketFilterZipAes::ModeZlibDefault, &shortFrame, false},
        {"long LZO", XPacketFilterZipAes::ModeLzo, &frame, false},
        {"not compressible", XPacketFilterZipAes::ModeZlibDefault, &noise, false},
    };
    for (int asked : {1, 0}) {
        if (!asked)
            channel.setInflateLater(0);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            peer->codec.zipAes().setMode(c.mode);
            peer->write(*c.bytes);
            std::unique_ptr<SessionMessage> got;
            ASSERT_TRUE(waitUntil([&] { return (got = channel.readMessage()) != nullptr; }));
            EXPECT_EQ(got->restPending, c.late && asked);
            if (!got->restPending) {
                EXPECT_EQ(toString(got->data), *c.bytes);
                continue;
            }
            EXPECT_EQ(toString(got->data), c.bytes->substr(0, SessionChannel::LateHeadBytes));
            Array<char> whole;
            EXPECT_TRUE(got->inflateRestInto(&whole));
            EXPECT_EQ(toString(whole), *c.bytes);
            EXPECT_TRUE(got->inflateRest());
            EXPECT_FALSE(got->restPending);
            EXPECT_EQ(toString(got->data), *c.bytes);
        }
    }
}

TEST_F(Channel, TakeReceivedWaitsBrieflyAndWakesForANewMessage) {
    int64_t start = currentTimeMillis();
    EXPECT_EQ(nullptr, channel.takeReceived());
    int64_t waited = currentTimeMillis() - start;
    EXPECT_GE(waited, 90);
    EXPECT_LT(waited, kPatience.count());

    const int taker = currentThreadId();
    std::thread driver([&] {
        waitUntil([&] { return isAsleep(taker); }); // in the minute's wait
        channel.queueReceived(message("\x0bhi"));
    });
    start = currentTimeMillis();
    auto got = channel.takeReceived(60000);
    driver.join();
    ASSERT_NE(nullptr, got);
    EXPECT_EQ("\x0bhi", toString(got->data));
    EXPECT_LT(currentTimeMillis() - start, kPatience.count()); // woken, not at the end of the minute

    channel.queueReceived(message("\x01a"));
    channel.queueReceived(message("\x02b"));
    EXPECT_EQ("\x01a", toString(channel.takeReceived(0)->data));
    EXPECT_EQ("\x02b", toString(channel.takeReceived(0)->data));
}

TEST_F(Channel, AReconnectedAttachQueuesTheLocalMarkerFirstAndAFirstAttachDoesNot) {
    attach(SocketPair::local(), false);
    EXPECT_EQ(nullptr, channel.takeReceived(0));
    SocketPair second = SocketPair::local();
    channel.attachSocket(second.a, key16(), true);
    second.a = -1;
    channel.queueReceived(message("\x0b"));
    auto first = channel.takeReceived(0);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(1, first->length());
    EXPECT_EQ(0xDF, first->code());
    EXPECT_EQ(0x0b, channel.takeReceived(0)->code());
    EXPECT_TRUE(channel.isAttached());
}

TEST_F(Channel, AnUnusableKeyLeavesTheChannelClosed) {
    SocketPair sockets = SocketPair::local();
    Array<char> shortKey;
    shortKey.append("short", 5);
    EXPECT_THROW(channel.attachSocket(sockets.a, shortKey, false), FormatException);
    sockets.a = -1; // closed by the channel
    EXPECT_FALSE(channel.isAttached());
}

TEST_F(Channel, CloseEmptiesBothQueuesAndThePartialPacket) {
    attach(SocketPair::tcp(4096, 4096));
    channel.send(message(randomBytes(600000)));
    channel.send(message("\x01queued"));
    EXPECT_TRUE(channel.flush());
    channel.queueReceived(message("\x02received"));
    writeAll(pair.b, "\x23\0\0", 3);
    EXPECT_EQ(nullptr, channel.readMessage());

    channel.close();
    EXPECT_FALSE(channel.isAttached());
    EXPECT_EQ(0, channel.sendQueueLength());
    EXPECT_EQ(0, channel.receiveQueueLength());
    EXPECT_EQ(0, channel.unsentBytes());
    EXPECT_FALSE(channel.flush()); // detached: nothing to do
    EXPECT_THROW(channel.readMessage(), SocketException);
}

TEST_F(Channel, ProducersOnSeveralThreadsLoseNothing) {
    attach(SocketPair::local());
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                std::string text(1, char(t + 1));
                text += std::to_string(i);
                channel.send(message(text));
            }
        });
    int got = 0;
    int last[5] = {-1, -1, -1, -1, -1};
    std::string m;
    for (int pass = 0; pass < 100000 && got < 800; ++pass) {
        channel.flush();
        while (peer->poll(&m)) {
            int producer = m[0], n = std::stoi(m.substr(1));
            EXPECT_EQ(last[producer] + 1, n) << "producer order kept";
            last[producer] = n;
            ++got;
        }
    }
    for (auto& p : producers)
        p.join();
    EXPECT_EQ(800, got);
}

TEST(SessionMessage, TextsEndInOneZeroAndTheCodeIsTheFirstByte) {
    SessionMessage m(uint8_t(40));
    m.appendString(String());
    m.appendString("ab");
    EXPECT_EQ(std::string("\x28\0ab\0", 5), toString(m.data));
    EXPECT_EQ(40, m.code());
    EXPECT_EQ(-1, SessionMessage().code());
    EXPECT_EQ(0, SessionMessage(nullptr, 4).length());
}

// A rest is taken only when it inflates, within the message's bound, to a message that begins
// with the bytes read first; a message whose rest is not pending is copied as it is.
TEST(SessionMessage, ARestIsTakenOnlyWhenItInflatesToTheMessage) {
    const std::string whole = "\xEB\x03" + compressibleBytes(50000);
    Array<char> stream;
    ASSERT_TRUE(zlibCompressBuffer(whole.data(), int(whole.size()), &stream, kZlibDefaultLevel));
    Array<char> damaged = stream;
    damaged.data[damaged.count / 2] = static_cast<char>(damaged.data[damaged.count / 2] ^ 0x5A);
    struct Case {
        const char* name;
        std::string head;
        const Array<char>* stream;
        int limit;
        bool ok;
    };
    const Case cases[] = {
        {"the message", whole.substr(0, 2), &stream, 0, true},
        {"within its bound", whole.substr(0, 2), &stream, int(whole.size()), true},
        {"beyond its bound", whole.substr(0, 2), &stream, int(whole.size()) - 1, false},
        {"another head", "\xEB\x04", &stream, 0, false},
        {"a damaged stream", whole.substr(0, 2), &damaged, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SessionMessage message(c.head.data(), int(c.head.size()));
        message.compressed = *c.stream;
        message.restPending = true;
        message.restLimit = c.limit;
        Array<char> out;
        EXPECT_EQ(message.inflateRestInto(&out), c.ok);
        EXPECT_EQ(toString(out), c.ok ? whole : std::string());
        EXPECT_EQ(message.inflateRest(), c.ok);
        EXPECT_EQ(toString(message.data), c.ok ? whole : std::string());
    }
    SessionMessage plain(whole.data(), int(whole.size()));
    Array<char> out;
    EXPECT_TRUE(plain.inflateRestInto(&out));
    EXPECT_EQ(toString(out), whole);
}

// A message taken from a store gives its storage back when it is freed; the next one taken
// writes into it. The store keeps as many as it was made for and lives as long as a message
// of it does.
TEST(MessageStore, AFreedMessageGivesItsStorageToTheNextOne) {
    std::shared_ptr<MessageStore> store = MessageStore::create(1);
    std::unique_ptr<SessionMessage> a = store->take(235, 100000);
    EXPECT_GE(a->data.capacity, 100000);
    a->appendBytes(compressibleBytes(99999).data(), 99999);
    a->compressed.setCount(5000);
    const char* data = a->data.data;
    const char* compressed = a->compressed.data;
    std::unique_ptr<SessionMessage> b = store->take(236);
    EXPECT_EQ(store->freshCount(), 2);
    a.reset();
    b.reset(); // one kept already: freed
    EXPECT_EQ(store->keptCount(), 1);
    std::unique_ptr<SessionMessage> c = store->take(237, 10);
    EXPECT_EQ(c->data.data, data);
    EXPECT_EQ(c->compressed.data, compressed);
    EXPECT_EQ(toString(c->data), "\xED");
    EXPECT_EQ(c->compressed.count, 0);
    EXPECT_EQ(store->freshCount(), 2);
    EXPECT_EQ(store->keptCount(), 0);

    std::weak_ptr<MessageStore> weak = store;
    store.reset();
    EXPECT_FALSE(weak.expired());
    c.reset();
    EXPECT_TRUE(weak.expired());
}

TEST(SocketGroup, ReportsReadableSocketsAndTimesOut) {
    SocketPair one = SocketPair::local(), two = SocketPair::local();
    SocketGroup group;
    EXPECT_TRUE(group.add(one.b));
    EXPECT_TRUE(group.add(two.b));
    EXPECT_FALSE(group.add(two.b));
    EXPECT_FALSE(group.add(-1));
    group.setTimeout(30);
    int64_t start = currentTimeMillis();
    EXPECT_EQ(0, group.select());
    EXPECT_GE(currentTimeMillis() - start, 25);

    writeAll(two.a, "x", 1);
    EXPECT_EQ(1, group.select());
    EXPECT_TRUE(group.isReadable(two.b));
    EXPECT_FALSE(group.isReadable(one.b));
    ::close(one.a); // end of stream counts as readable: the read reports it
    one.a = -1;
    EXPECT_EQ(2, group.select());

    SocketGroup full;
    std::vector<SocketPair> pairs;
    for (int i = 0; i < 32; ++i)
        pairs.push_back(SocketPair::local());
    for (auto& p : pairs) {
        EXPECT_TRUE(full.add(p.a));
        EXPECT_TRUE(full.add(p.b));
    }
    EXPECT_FALSE(full.add(one.b));
    EXPECT_EQ(64, full.count());
}

TEST(SocketGroup, WakesForOutputOnlyWhenAskedAndWhileTheSocketTakesIt) {
    SocketPair pair = SocketPair::local();
    SocketGroup group;
    group.add(pair.a);
    group.setTimeout(60000);
    group.setWriteWanted(pair.a, true);
    int64_t start = currentTimeMillis();
    EXPECT_EQ(1, group.select());
    EXPECT_LT(currentTimeMillis() - start, kPatience.count()); // woken, not at the end of the minute
    EXPECT_TRUE(group.isWritable(pair.a));
    EXPECT_FALSE(group.isReadable(pair.a));

    // A full send buffer: the wait runs to its time-out instead of spinning.
    std::string block(65536, 'x');
    while (sendWithTimeout(pair.a, block.data(), int(block.size()), 0) > 0) {
    }
    group.setTimeout(60);
    start = currentTimeMillis();
    EXPECT_EQ(0, group.select());
    EXPECT_GE(currentTimeMillis() - start, 50);

    group.setWriteWanted(pair.a, false);
    EXPECT_EQ(0, group.select());
    EXPECT_FALSE(group.isWritable(pair.a));
}

TEST(PollWakeup, AMessageQueuedOnAnEmptyChannelEndsALongWait) {
    PollWakeup wakeup;
    ASSERT_TRUE(wakeup.isValid());
    SessionChannel channel;
    channel.setWakeup(&wakeup);
    SocketPair pair = SocketPair::local();
    SocketGroup group;
    group.add(pair.a);
    group.add(wakeup.handle());
    group.setTimeout(0);
    EXPECT_EQ(0, group.select()); // nothing notified yet

    // Another thread queues while the select waits far longer than the test may run: only
    // the wakeup can end it in time.
    group.setTimeout(600000);
    std::thread producer([&] {
        waitUntil([] { return someThreadPollsFor(500000); }); // the select's long wait
        channel.send(message("\xE3\x05"));
    });
    EXPECT_EQ(1, group.select());
    producer.join();
    EXPECT_TRUE(group.isReadable(wakeup.handle()));
    EXPECT_FALSE(group.isReadable(pair.a));

    // clear() consumes the notice; a message behind one still queued adds none (the flush
    // that takes the first takes it too); once the queue was emptied the next one does.
    wakeup.clear();
    group.setTimeout(0);
    channel.send(message("\xE3\x06"));
    EXPECT_EQ(0, group.select());
    EXPECT_EQ(2, channel.sendQueueLength());
    channel.close(); // empties the queue
    channel.send(message("\xE3\x07"));
    EXPECT_EQ(1, group.select());
    wakeup.clear();
    EXPECT_EQ(0, group.select());
}

} // namespace

// A message compressed ahead for the channel's mode goes out with that compression (here one
// deliberately unlike the channel's own, to see which was used); one made for another mode
// is compressed by the channel. Both arrive as the message.
TEST_F(Channel, AMessageCompressedAheadIsOnlyEncryptedAndFramed) {
    SocketPair sockets = SocketPair::local();
    const int raw = sockets.b;
    attach(std::move(sockets));
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "line " + std::to_string(i % 13) + " of the picture; ";
    Array<char> fast, own;
    ASSERT_TRUE(zlibCompressBuffer(text.data(), int(text.size()), &fast, 1));
    ASSERT_TRUE(zlibCompressBuffer(text.data(), int(text.size()), &own, kZlibDefaultLevel));
    ASSERT_NE(fast.count, own.count);

    auto ahead = message(text);
    ahead->compressedMode = XPacketFilterZipAes::ModeZlibDefault;
    ahead->compressionFlag = XPacket::FlagZlib;
    ahead->compressed = fast;
    auto otherMode = message(text);
    otherMode->compressedMode = XPacketFilterZipAes::ModeLzo;
    otherMode->compressionFlag = XPacket::FlagZlib;
    otherMode->compressed = fast;
    channel.send(std::move(ahead));
    channel.send(std::move(otherMode));
    EXPECT_FALSE(channel.flush());

    XPacketZipAes reader;
    reader.zipAes().setKey(kKey32, 16);
    for (int expectedStream : {fast.count, own.count}) {
        std::string packet(8, '\0');
        size_t got = 0;
        auto receive = [&] {
            ssize_t n = ::recv(raw, &packet[got], packet.size() - got, MSG_DONTWAIT);
            if (n > 0)
                got += size_t(n);
            return got == packet.size();
        };
        ASSERT_TRUE(waitUntil(receive));
        uint32_t body = uint32_t(uint8_t(packet[1])) << 24 | uint32_t(uint8_t(packet[2])) << 16 |
                        uint32_t(uint8_t(packet[3])) << 8 | uint8_t(packet[4]);
        EXPECT_EQ(body, uint32_t((expectedStream + 15) / 16 * 16));
        packet.resize(8 + body);
        ASSERT_TRUE(waitUntil(receive));
        Array<char> decoded;
        reader.decode(packet.data(), int(packet.size()), &decoded);
        EXPECT_EQ(toString(decoded), text);
    }
}
