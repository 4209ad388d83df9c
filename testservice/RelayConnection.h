#pragma once
// RelayConnection: one TCP connection to the relay of the test service (a control or a
// screen channel of one participant once joined): the socket, the bytes received and not
// yet used, the packet codec with the connection's key, and the packets waiting to go out.
//
// Reading takes what the socket has, at most ReadChunk bytes per call, so one busy peer
// cannot starve the others; packets are cut out of the buffer once whole. The buffer holds
// only what is not whole yet, is let go once empty, and is counted in an InputBudget that
// all connections of the relay share. Writing never waits (OutputQueue). The owner (Relay)
// decides what a message means.
//
// Used by the service thread only. The destructor closes the socket.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"
#include "session/wire/XPacketZipAes.h"
#include "testservice/OutputQueue.h"

#include <cstdint>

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

    enum ReceiveResult {
        Received,   // what the socket had (possibly nothing) was read
        PeerClosed, // the peer closed the connection or it failed
        OverBudget, // holding what arrived would take the budget beyond its limit
    };

    // budget (not owned) must outlive the connection.
    RelayConnection(int handle, int64_t now, InputBudget& budget);
    ~RelayConnection();
    RelayConnection(const RelayConnection&) = delete;
    RelayConnection& operator=(const RelayConnection&) = delete;

    int handle() const { return m_handle; }

    // Reads what the socket has now (up to ReadChunk bytes, through scratch, which holds
    // at least ReadChunk). maxBody is the largest packet body the connection may send now:
    // a packet announced within it gets its whole room at once.
    ReceiveResult receive(char* scratch, int maxBody);
    // Storage of the input buffer (what the budget counts for this connection).
    int64_t bufferedBytes() const { return m_input.capacity; }
    // Takes the magic byte; -1 when none arrived yet, else the byte.
    int takeByte();
    // Cuts the next whole packet out of the buffer and decodes it into out. False when no
    // whole packet is there yet. Throws XPacket::FormatException for a bad header, a body
    // above maxBody or a body that does not decode.
    bool nextMessage(Array<char>& out, int maxBody);

    // Encodes one message with the codec as it stands and queues the packet.
    void send(const char* data, int length);
    // The same for a message that goes to several connections: its compression is shared,
    // only the encryption is this connection's.
    void send(SharedMessage& message);
    // Sends what the socket takes; false when the connection failed.
    bool flush() { return m_output.flush(m_handle); }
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

private:
    // Resizes the input buffer to capacity bytes (0: lets it go), keeping the budget.
    void resizeInput(int capacity);
    // Header and body of the packet at the front of the buffer when its header is there and
    // announces a body of at most maxBody; else 0.
    int64_t announcedPacket(int maxBody) const;

    InputBudget& m_budget;
    int m_handle;
    Array<char> m_input;
    int m_inputOffset = 0;
    XPacketZipAes m_codec;
    OutputQueue m_output;
    Array<char> m_packet;
    Array<char> m_filtered;
};

} // namespace velmio
