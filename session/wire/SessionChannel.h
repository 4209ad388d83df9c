#pragma once
// SessionChannel: one relay connection of a participant (control or screen): a socket, its
// packet codec and two queues of messages.
//
// Threads: the session driver alone touches the socket. It reads packets (readMessage), puts
// them on the receive queue (queueReceived) and writes the send queue out (flush), never
// waiting: a packet the socket does not take at once is finished by later flushes. Any
// thread may queue a message (send) and the one consumer of the channel takes messages
// (takeReceived). The driver-only operations are marked below.
//
// One message is one packet: never split across packets, never merged. A message its sender
// compressed ahead for the channel's filter mode (SessionMessage::compressedMode) is only
// encrypted and framed here. Messages queued when
// the connection dies are dropped by close(), never replayed on the next connection.
//
// A message queued on an empty send queue notifies the channel's wakeup (when one is set),
// so a driver waiting in poll() sends it at once instead of at the end of its wait.
//
// The receive queue may be bounded in bytes (setReceiveLimit): once it holds that much the
// channel is full, and the driver reads no more from its socket until the consumer has taken
// enough, so the sender is held back by TCP and the relay instead of filling this process.
// The consumer's take that ends a full state notifies the wakeup, so reading resumes at once.

#include "foundation/base/Array.h"
#include "foundation/base/Monitor.h"
#include "foundation/base/Mutex.h"
#include "foundation/base/PrefixedLog.h"
#include "foundation/net/Socket.h"
#include "session/wire/SessionMessage.h"
#include "session/wire/XPacketZipAes.h"

#include <atomic>
#include <deque>
#include <memory>

namespace velmio {

class Log;
class PollWakeup;

class SessionChannel {
public:
    // Queued locally on the channel's receive queue after a re-join; no peer sends it.
    static constexpr uint8_t LocalReconnectedCode = 0xDF;
    // Wait of takeReceived by default, in ms.
    static constexpr int ReceiveWaitMs = 100;

    SessionChannel();
    virtual ~SessionChannel(); // closes the socket and frees everything queued
    SessionChannel(const SessionChannel&) = delete;
    SessionChannel& operator=(const SessionChannel&) = delete;

    // Any thread. Appends to the send queue and takes ownership; nothing is sent yet. A null
    // or empty message (no code byte) is dropped.
    void send(std::unique_ptr<SessionMessage> message);
    void send(SessionMessage* message) { send(std::unique_ptr<SessionMessage>(message)); }

    // The consumer's thread. The first received message, waiting up to waitMs for one when
    // the queue is empty; null when there is none. The caller owns the message.
    std::unique_ptr<SessionMessage> takeReceived(int waitMs = ReceiveWaitMs);

    // Driver thread. Appends to the receive queue and wakes a waiting consumer. Null is
    // ignored. Always appends: the driver asks isReceiveFull() before it reads.
    void queueReceived(std::unique_ptr<SessionMessage> message);

    // Driver thread, set before relaying. Packets whose zlib body is at least fromBytes long
    // are read only as far as their message's first LateHeadBytes (the code and a screen
    // message's request id): the message comes with its rest pending
    // (SessionMessage::restPending, bounded by the filter's maxOutput), for its taker to
    // inflate, so that the taker sees what arrived before the driver spends the inflation's
    // time on it. 0 (the default): every message comes whole.
    void setInflateLater(int fromBytes) { m_lateFrom = fromBytes > 0 ? fromBytes : 0; }
    static constexpr int LateHeadBytes = 2;

    // Bytes the receive queue may hold before the channel counts as full; 0 (the default):
    // no bound. Set before relaying.
    void setReceiveLimit(long long bytes) { m_receiveLimit.store(bytes > 0 ? bytes : 0); }
    // Any thread. Whether the receive queue holds its limit or more (the driver then leaves
    // the socket unread).
    bool isReceiveFull();
    // Any thread. Bytes of the messages on the receive queue.
    long long receivedBytes();
    // Any thread. The number of messages on the receive queue.
    int receivedCount();

    // Driver thread. The bound of each message read (not owned; null: the packet's limit
    // only). Set before relaying.
    void setMessageBound(XPacket::IMessageBound* bound) { m_codec.setMessageBound(bound); }

    // Driver thread. The next message if a whole packet has arrived, else null (the partial
    // packet is kept for the next call; an empty packet and one beyond its bound are
    // dropped, the latter told to the bound). Throws
    // XPacket::FormatException, NoConnectionException and the other SocketExceptions, which
    // mean the connection is lost.
    std::unique_ptr<SessionMessage> readMessage();
    // Any thread. Gives back a message readMessage returned that its taker is done with (a
    // routed message the driver handled in full, or one whose bytes the engine took): the
    // next read fills its storage instead of allocating its own, so a flood of messages costs
    // no allocation each, and a large one no fresh mapping touched page by page. One is kept,
    // the larger when one is kept already (at most one message's bound, 32 MiB). Null is
    // ignored.
    void reuse(std::unique_ptr<SessionMessage> message);
    // Driver thread. Sends what the socket takes now, message after message in queue order;
    // true while output is still pending (the rest goes on the next call). Does nothing and
    // returns false while detached. Send errors raise the SocketExceptions of the socket
    // layer. A message too long for a packet is logged and dropped.
    bool flush();
    // Driver thread. Sends what remains of the current packet without waiting.
    void sendBuffer();

    // Driver thread. Takes over a connected, joined socket (the channel owns it from now
    // on): Nagle off, codec attached with a 0 ms read time-out, plain prefix 0, AES on with
    // key (16, 24 or 32 bytes) and zlib at its default level. With reconnected, queues the
    // one-byte message 0xDF for the consumer. Throws FormatException for a key of another
    // length, after closing the channel.
    void attachSocket(int handle, const Array<char>& key, bool reconnected);

    // Driver thread. Closes the socket and frees every queued message and partial packet.
    void close();

    // Driver thread.
    int socketHandle() const { return m_socket.handle; }
    bool isAttached() const { return m_socket.isOpen(); }
    XPacketZipAes& codec() { return m_codec; }
    // Bytes of the current packet not yet sent.
    int unsentBytes() const { return m_outPacket.count - m_outOffset; }
    // When bytes of the packet being received last arrived (currentTimeMillis); 0 while no
    // packet is in progress.
    int64_t partialBytesAt() const { return m_codec.partialBytesAt(); }

    // The session log (not owned; null: no logging). Set by the driver before relaying.
    void setLog(Log* sink) { log.setSink(sink); }
    // What send() notifies when the send queue stops being empty (not owned; null: nothing).
    // Set by the driver before any thread sends; the wakeup must outlive the channel's use.
    void setWakeup(PollWakeup* wakeup) { m_wakeup.store(wakeup); }

    // Any thread: queue lengths (for diagnostics and tests).
    int sendQueueLength();
    int receiveQueueLength();

private:
    Socket m_socket;
    XPacketZipAes m_codec;
    Mutex m_sendLock;
    std::deque<std::unique_ptr<SessionMessage>> m_sendList;
    Monitor m_receiveMonitor;
    std::deque<std::unique_ptr<SessionMessage>> m_receiveList;
    long long m_receiveBytes = 0; // under m_receiveMonitor
    std::atomic<long long> m_receiveLimit{0};
    std::unique_ptr<SessionMessage> m_pendingRead;
    std::unique_ptr<SessionMessage> m_spare; // under m_receiveMonitor: reuse()'s
    PrefixedLog log{"SessionChannel: "};
    std::atomic<PollWakeup*> m_wakeup{nullptr};
    Array<char> m_outPacket;
    int m_outOffset = 0;
    int m_lateFrom = 0; // driver thread
};

} // namespace velmio
