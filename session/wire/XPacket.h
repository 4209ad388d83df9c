#pragma once
// XPacket: the framing of every byte on the two relay connections and of the join handshake.
//
// One packet is an 8-byte header and a body; integers are big-endian:
//   0  magic 0x23 ('#')
//   1  body length (4 bytes, bytes after the header)
//   5  filter flags: bit 7 AES, bit 6 zlib, bit 5 LZO, bits 0-4 AES padding (0-15)
//   6  plain prefix length (2 bytes): leading body bytes left out of the filter
//   8  body: the plain prefix, then the filtered rest
// With flags 0 the body is the message itself, whatever the prefix field says. At most one
// of the zlib and LZO bits is set; padding is counted only with the AES bit.
//
// The filter (XPacket::IFilter) compresses and encrypts; XPacketZipAes carries its own.
// Reading resumes after a time-out: a packet that arrives in pieces is completed by later
// calls, which is how the session channels poll with a 0 ms time-out.
//
// Limits: a body or a decompressed message above MaxBodyLength (32 MiB) is refused, and so
// is any header the writer never produces (a plain prefix longer than the body, an AES part
// that is not whole 16-byte blocks, padding above 15 or without AES, zlib and LZO together).
//
// Not thread-safe: one thread at a time uses a packet (the session driver for the channels,
// the connecting thread during the handshake).

#include "foundation/base/Array.h"
#include "foundation/base/Exception.h"
#include "foundation/net/Socket.h"

#include <cstdint>

namespace velmio {

class XPacket {
public:
    // The data received is not a valid packet. The owners treat it as a lost connection.
    class FormatException : public velmio::FormatException {};
    // A valid packet whose message is longer than its bound allows (IMessageBound): it was
    // consumed and dropped, and the connection stands.
    class BeyondBoundException : public Exception {};

    // The most a message may hold, chosen from its first bytes: a message that passes it is
    // dropped, and one that is compressed is inflated no further than that. Not owned by
    // the packet; called on the packet's thread.
    class IMessageBound {
    public:
        // How many first bytes maxLength is shown (fewer when the message is shorter).
        static constexpr int HeadLength = 64;
        // The longest the message whose first bytes are head may be (at most MaxBodyLength
        // counts; more means no bound of its own).
        virtual int maxLength(const char* head, int headLength) = 0;
        // The message with those first bytes was dropped: longer than limit.
        virtual void onDropped(const char* head, int headLength, int limit) = 0;
        virtual ~IMessageBound() = default;

        // The first HeadLength bytes (or fewer) of before followed by rest, into head.
        static void takeHead(const char* before, int beforeLength, const char* rest, int restLength, Array<char>* head);
    };

    // What a bounded decode came to (IFilter::decodeBounded).
    enum class Decoded { Whole, Failed, BeyondBound };
    // Compresses and encrypts a body, and reverses it. Not owned by the packet.
    class IFilter {
    public:
        // Replaces out's contents with the filtered data and returns the flags byte; 0 means
        // "nothing applied" (the packet then carries the data unchanged and ignores out).
        virtual int encode(const char* data, int length, Array<char>* out) = 0;
        // Replaces out's contents with the unfiltered data; false when the flags are not
        // valid for this filter or the data does not decode (out is then empty).
        virtual bool decode(const char* data, int length, Array<char>* out, uint8_t flags) = 0;
        // Whether a body with these flags can be decoded in two steps (decodeHead now, the
        // rest by the message's taker); false (the default): decode() only.
        virtual bool decodesLater(uint8_t) const { return false; }
        // The first step: out gets the message's first headBytes (all of it when shorter),
        // rest what makes the whole message later (for XPacketFilterZipAes the decrypted zlib
        // stream). False when the data does not decode that far.
        virtual bool decodeHead(const char*, int, uint8_t, int, Array<char>*, Array<char>*) { return false; }
        // decode() for a message whose length bound knows: the first bytes of the message
        // (IMessageBound::HeadLength at most; all of them when it is shorter) go into head
        // and bound.maxLength(head) less `before` (bytes of the message ahead of data) bounds
        // the output. The default decodes whole and then compares; a filter that
        // decompresses stops at the bound instead.
        virtual Decoded decodeBounded(const char* data, int length, Array<char>* out, uint8_t flags,
                                      IMessageBound& bound, const char* before, int beforeLength, Array<char>* head);
        virtual ~IFilter() = default;
    };

    static constexpr uint8_t Magic = 0x23;
    static constexpr int HeaderLength = 8;
    static constexpr int MaxBodyLength = 32 * 1024 * 1024;
    // The longest message encode() takes: with AES padding its body stays within the limit.
    static constexpr int MaxMessageLength = MaxBodyLength - 16;
    static constexpr int MaxPlainPrefix = 0xFFFF;

    static constexpr uint8_t FlagAes = 0x80;
    static constexpr uint8_t FlagZlib = 0x40;
    static constexpr uint8_t FlagLzo = 0x20;
    static constexpr uint8_t PaddingMask = 0x1F;

    XPacket();
    virtual ~XPacket();
    XPacket(const XPacket&) = delete;
    XPacket& operator=(const XPacket&) = delete;

    // The connected socket the packet reads and writes (kNoSocket: none). Not owned. Setting
    // it discards any partially received packet.
    void setSocket(int handle);
    int socket() const { return m_socket; }
    // Time-out of read() in ms; negative waits without limit. 250 at construction.
    void setTimeout(int ms) { m_timeoutMs = ms; }
    int timeout() const { return m_timeoutMs; }
    // Leading bytes of each written message left unfiltered (0 at construction). The header
    // field has 16 bits: a message with a prefix above 65535 that is shorter than the message
    // goes out unfiltered, and the field then says 65535. Negative values count as 0.
    void setPlainPrefix(int length) { m_plainPrefix = length > 0 ? length : 0; }
    int plainPrefix() const { return m_plainPrefix; }
    void setFilter(IFilter* filter) { m_filter = filter; }
    IFilter* filter() const { return m_filter; }
    // The bound of each message read (not owned; null: only MaxBodyLength). A message
    // beyond it makes read() throw BeyondBoundException after telling the bound.
    void setMessageBound(IMessageBound* bound) { m_bound = bound; }

    // Builds one packet of the message into out (its contents replaced). A null message or a
    // length of 0 or less gives an empty out. The message is filtered after its plain prefix
    // when a filter is set and the prefix (at most 65535) is shorter than the message. Throws
    // XPacket::FormatException for a message longer than MaxMessageLength, MemoryException.
    void encode(const char* data, int length, Array<char>* out);

    // Encodes and sends the whole packet, waiting as long as it takes (the handshake's
    // blocking write). Throws SocketException without a socket and the send errors of
    // sendAll.
    void write(const char* data, int length);

    // Reads one whole packet and puts the unfiltered message into out (emptied first; a body
    // of length 0 gives an empty message). Throws:
    //  - TimeoutException when the time-out passes first; the bytes received so far are
    //    kept and the next call continues the same packet;
    //  - XPacket::FormatException for a bad header (its 8 bytes are dropped, the next call
    //    starts a new header with the byte after them) or a body that does not decode (the
    //    packet is consumed);
    //  - XPacket::BeyondBoundException for a message beyond its bound (the packet is
    //    consumed; out is empty);
    //  - SocketException without a socket, NoConnectionException when the peer closed, and
    //    the other receive errors of receiveWithTimeout.
    void read(Array<char>* out);
    // read() that leaves a long compressed body for later: a packet without plain prefix
    // whose filtered body is at least fromBytes long and decodes later (IFilter::decodesLater)
    // is decoded only as far as its message's first headBytes, which go to out, and rest gets
    // what makes the whole message (IFilter::decodeHead); true then. Any other packet is read
    // as read() reads it (rest untouched), false. Throws as read().
    bool readLate(Array<char>* out, Array<char>* rest, int fromBytes, int headBytes);

    // When bytes of the packet in progress last arrived (currentTimeMillis); 0 while no
    // packet is in progress. What an owner polling with a 0 ms time-out holds a silent half
    // packet against.
    int64_t partialBytesAt() const { return m_partialBytesAt; }

    // One byte from the socket within the time-out, outside any packet (the partial packet
    // is not touched). Throws as read() does.
    uint8_t readByte();

    // Decodes one packet held in memory: exactly one header and its whole body. Throws
    // XPacket::FormatException for anything read() would refuse and for a length that is not
    // exactly one packet.
    void decode(const char* packet, int length, Array<char>* out);

    // The three header fields of a packet, as read by checkHeader.
    struct Header {
        uint32_t bodyLength = 0;
        uint8_t flags = 0;
        uint16_t plainPrefix = 0;
    };
    // Parses and checks an 8-byte header; throws XPacket::FormatException for a bad magic and
    // for the headers refused above.
    static Header checkHeader(const char* header);

private:
    // Receives up to size bytes (at least one) before the deadline; TimeoutException after it.
    int receiveSome(char* buffer, int size);
    void readHeader();
    // The message of a complete body into out; FormatException when it does not decode.
    void unfilter(const Header& header, const char* body, Array<char>* out);
    void discardPartial();
    // Tells the bound of the message m_head begins and throws BeyondBoundException.
    [[noreturn]] void refuse(Array<char>* out);

    int m_socket = kNoSocket;
    Array<char> m_filterOutput;
    Array<char> m_decoded;
    Array<char> m_packet;
    Array<char> m_received;
    int m_bodyReceived = 0;
    bool m_headerComplete = false;
    Header m_rx;
    IFilter* m_filter = nullptr;
    IMessageBound* m_bound = nullptr;
    Array<char> m_head;
    int m_timeoutMs = 250;
    int64_t m_deadline = 0;
    int64_t m_partialBytesAt = 0;
    int m_plainPrefix = 0;
};

} // namespace velmio
