#pragma once
// RelayConnection: one TCP connection to the relay of the test service (a control or a
// screen channel of one participant once joined): the socket, the bytes received and not
// yet used, the packet codec with the connection's key, and the packets waiting to go out.
//
// Reading takes what the socket has, at most ReadChunk bytes per call, so one busy peer
// cannot starve the others, straight into the input buffer; packets are cut out of it once
// whole. The buffer grows before a read only as far as the bytes that arrived warrant (one
// more read's worth, or as much again as it holds up to 1 MiB, never past the end of the
// packet in progress), never with the length a header claims. Its storage is kept between
// packets, up to KeptInputBytes, so a connection that keeps sending packets of one size
// (a presenter's frames) reuses the same pages; it is counted in an InputBudget that all
// connections of the relay share, whether it holds a packet or is only kept. The moment the
// packet in progress began is kept, so that the owner can close a connection whose packet
// stalls, and so is the moment it last moved along (ProgressBytes more arrived), so that the
// owner can tell a connection that holds bytes without finishing them from one that is
// moving its packet along. Writing never waits (OutputQueue).
// The owner (Relay) decides what a message means and who gives way when the budget is full.
//
// Decompression costs what a body inflates to: nextMessage says how much each message
// inflated, for the owner to charge its sender. Before the join it inflates at most
// MaxJoinMessage bytes. A screen connection may take a zlib body without a plain prefix as
// it arrived (decrypted) and inflate only its first byte, the code that routes it, when the
// owner says the code needs no more: the body then passes on as that stream.
//
// Used by the service thread only. The destructor closes the socket.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"
#include "session/wire/XPacketZipAes.h"
#include "testservice/OutputQueue.h"

#include <cstdint>
#include <vector>

namespace velmio {

// The input all connections of a relay hold in packets that are not whole yet: the storage
// of their buffers, and the most it may be.
struct InputBudget {
    int64_t limit = 0;
    int64_t used = 0;
};

class SharedMessage;

class RelayConnection {
public:
    enum State {
        AwaitMagic,       // the single 0x23 byte
        AwaitJoinRequest, // message type 5: session key, id, reconnecting
        AwaitJoinDetails, // message type 1, AES under the join key
        Joined,           // session messages under the channel key
        Closing,          // no more reading; closed once the output is out
        Dead,             // closed; removed at the end of the pass
    };

    static constexpr int ReadChunk = 64 * 1024;
    // Largest packet body taken before the join completes (the join messages are small).
    static constexpr int MaxJoinBody = 16 * 1024;
    // The most the input buffer grows by at once.
    static constexpr int MaxGrowthStep = 1024 * 1024;
    // The most input storage kept between packets (a frame of the largest screens fits).
    static constexpr int KeptInputBytes = 4 * 1024 * 1024;
    // The least the input buffer grows to, whatever the packet in progress: room for several
    // small packets that arrive together.
    static constexpr int MinInputBytes = 16 * 1024;
    // What must arrive for a packet in progress to count as moving along.
    static constexpr int ProgressBytes = 16 * 1024;
    // The most a message inflates to before the join completes.
    static constexpr int MaxJoinMessage = 64 * 1024;

    // What nextMessage made of a packet besides the message.
    struct Received {
        int64_t inflated = 0; // bytes its decompression produced
        // The message holds only the body's first byte; the stream nextMessage was given
        // holds the whole body as the zlib stream it arrived as (decrypted).
        bool streamed = false;
    };
    // Whether the owner routes a message with this code by the code alone, passing the body
    // on as it arrived.
    using CodeRoutes = bool (*)(int channelType, int code);

    // budget (not owned) must outlive the connection.
    RelayConnection(int handle, int64_t now, InputBudget& budget);
    ~RelayConnection();
    RelayConnection(const RelayConnection&) = delete;
    RelayConnection& operator=(const RelayConnection&) = delete;

    int handle() const { return m_handle; }

    // How much the input buffer's storage must grow for the next read to have room (0: it
    // has room). The growth follows what arrived: at most one more read's worth, or as much
    // again as the buffer holds up to MaxGrowthStep, and never past the end of the packet in
    // progress; when the packet's header is not in yet, the socket is peeked for it. -1
    // when the peer closed the connection or it failed (seen while peeking).
    int64_t growthForRead(int maxBody);
    // Grows the input buffer's storage by growth bytes (counted in the budget).
    void grow(int64_t growth);
    // Reads what the socket has now into the buffer's room (at most ReadChunk bytes).
    // Returns the count (0: nothing yet), -1 when the peer closed the connection or it
    // failed. now starts the clock of a packet that begins with these bytes.
    int receive(int64_t now);
    // Whether the peer closed the connection or it failed, without taking anything.
    bool peerGone() const;
    // Storage the budget counts for this connection: its input buffer and the spare its
    // output keeps for the next packet (OutputQueue).
    int64_t bufferedBytes() const { return m_input.capacity + m_output.spareBytes(); }
    // Bytes held of packets not yet handled.
    int64_t heldBytes() const { return m_input.count - m_inputOffset; }
    // Storage kept for packets to come: the output's spare, and the input buffer when it
    // holds nothing.
    int64_t keptBytes() const { return m_output.spareBytes() + (heldBytes() == 0 ? m_input.capacity : 0); }
    // Lets the kept storage go (given back to the budget).
    void releaseKept();
    // When the first bytes of the packet not yet whole arrived (monotonic ms); 0: none.
    int64_t partialSince() const { return m_partialSince; }
    // When the packet in progress last moved along: began, or ProgressBytes more arrived.
    int64_t progressAt() const { return m_progressAt; }
    // Takes the magic byte; -1 when none arrived yet, else the byte.
    int takeByte();
    // Cuts the next whole packet out of the buffer and decodes it into out. False when no
    // whole packet is there yet. Throws XPacket::FormatException for a bad header, a body
    // above maxBody or a body that does not decode (or inflates beyond its bound).
    // now starts the clock of the next packet when some of it is already there. With
    // byCode (may be null), a joined connection's zlib body without a plain prefix whose
    // first byte byCode accepts is not inflated further (Received::streamed): stream then
    // holds the body as it arrived (decrypted). stream may be null only without byCode.
    bool nextMessage(Array<char>& out, int maxBody, int64_t now, Received* received = nullptr,
                     CodeRoutes byCode = nullptr, Array<char>* stream = nullptr);
    // The first bytes (at most headBytes) of the message of a joined connection's next whole
    // packet, left in the buffer: only the start of the body is decrypted and inflated, so
    // the cost does not follow what the message inflates to. False when there is no whole
    // packet or its start does not decode that way (nextMessage then judges the packet).
    bool peekHead(Array<char>& out, int headBytes);
    // Whether a whole packet waits in the buffer (the owner left it for a later pass).
    bool hasWholePacket() const;
    // Restarts the clock of the packet in progress (the owner left the connection unread).
    void restartPartialClock(int64_t now) {
        if (m_partialSince)
            m_partialSince = m_progressAt = now;
    }
    // The packet in progress counts as moving from now (the owner left it unread while the
    // relay had no room for it).
    void markMoving(int64_t now) {
        if (m_partialSince)
            m_progressAt = now;
    }

    // Encodes one message with the codec as it stands and queues the packet.
    void send(const char* data, int length);
    // The same for a message that goes to several connections: its compression is shared,
    // only the encryption is this connection's.
    void send(SharedMessage& message);
    // Sends what the socket takes; false when the connection failed. The storage of a packet
    // sent whole is kept for the next one while the budget has room for it.
    bool flush();
    bool hasOutput() const { return !m_output.isEmpty(); }
    long long queuedBytes() const { return m_output.pendingBytes(); }

    // Stops reading; the socket is closed once the output is out or at deadline.
    void closeAfterFlush(int64_t deadline);
    // Closes the socket now (shut down both ways); the connection is Dead.
    void closeNow();

    XPacketZipAes& codec() { return m_codec; }

    State state = AwaitMagic;
    int64_t deadline = 0; // join or close deadline, monotonic ms
    // Join data.
    int sessionId = 0;
    bool reconnecting = false;
    String randomKeyText; // the challenge as sent, base64
    Array<char> joinKey;  // the key of the second join message
    // Once joined.
    int partyId = 0;
    int channelType = -1; // 0 control, 1 screen
    // The relay sends nothing to a muted connection (an admin command).
    bool muted = false;
    // Left unread while its participant's inflate allowance is overdrawn, or a receiver of
    // its last message is overdrawn (receiversWaitedOn).
    bool heldBack = false;
    // The participants whose receive allowance this connection's last message overdrew.
    std::vector<int> receiversWaitedOn;
    // Left unread since then (monotonic ms) until the relay's input bounds have room for
    // its next read; 0: not waiting.
    int64_t waitingForRoomSince = 0;

private:
    // Resizes the input buffer to capacity bytes (0: lets it go), keeping the budget.
    void resizeInput(int capacity);
    // Moves what is left of the buffer to its front.
    void compactInput();
    // The buffer holds nothing more: it is kept for the next packet (up to KeptInputBytes).
    void inputEmptied();

    InputBudget& m_budget;
    int m_handle;
    Array<char> m_input;
    int m_inputOffset = 0;
    int64_t m_partialSince = 0;
    int64_t m_progressAt = 0;
    int64_t m_progressMark = 0; // heldBytes() when the packet last moved along
    // Empty storage for the next packet from the output's spare (no longer counted).
    Array<char> takeSpare();

    XPacketZipAes m_codec;
    OutputQueue m_output;
    Array<char> m_filtered;
    Array<char> m_peeked; // the decrypted start of the body peekHead looks at
};

} // namespace velmio
