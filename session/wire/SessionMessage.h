#pragma once
// SessionMessage: one message of the relay channels. Byte 0 is the code, the rest the
// payload; a message read from a packet is exactly the packet's unfiltered body, and one
// message always travels as one packet.
//
// Owned by whichever queue or thread holds it (the channels hand them over as unique_ptr).
// Not thread-safe in itself. A message taken from a MessageStore gives its storage back to
// the store when it is freed, on whichever thread frees it.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"

#include <cstdint>
#include <memory>

namespace velmio {

class MessageStore;

class SessionMessage {
public:
    Array<char> data;
    // The message compressed ahead by its sender, so the channel only encrypts and frames it
    // (SessionChannel::flush): made for the packet filter mode compressedMode (-1: not
    // compressed ahead); compressionFlag is XPacket::FlagZlib with the stream in compressed,
    // or 0 when compressing did not make the message shorter (it then travels as it is).
    // A channel of another mode compresses data itself, as for any message.
    int compressedMode = -1;
    int compressionFlag = 0;
    Array<char> compressed;

    // A received message whose rest is still compressed (SessionChannel::setInflateLater):
    // data holds only its first bytes (the code, and the request id of a screen message),
    // compressed the whole zlib stream of the message, which may inflate to restLimit bytes
    // at most. inflateRest makes the message whole.
    bool restPending = false;
    int restLimit = 0;

    SessionMessage() = default;
    // A message of one byte: the code.
    explicit SessionMessage(uint8_t code) { data.add(static_cast<char>(code)); }
    // A copy of length bytes (none when data is null or length <= 0).
    SessionMessage(const char* bytes, int length) { data.append(bytes, length); }
    SessionMessage(const SessionMessage&) = default;
    SessionMessage& operator=(const SessionMessage&) = default;
    SessionMessage(SessionMessage&&) = default;
    SessionMessage& operator=(SessionMessage&&) = default;
    ~SessionMessage();

    // A received message whose rest is pending: the whole message inflated into out (data and
    // compressed stay as they are). False, with out empty, when the stream does not inflate
    // to a message that begins with data's bytes, within restLimit. A message whose rest is
    // not pending is copied. Allocation failure throws MemoryException.
    bool inflateRestInto(Array<char>* out) const;
    // The same into data, which then holds the whole message (compressed is emptied). False
    // (data empty) when it does not inflate.
    bool inflateRest();

    int length() const { return data.count; }
    bool isEmpty() const { return data.count == 0; }
    // The code byte, or -1 for an empty message.
    int code() const { return data.count > 0 ? static_cast<uint8_t>(data.data[0]) : -1; }

    // The text's bytes and one 0 byte (an empty text appends only the 0): the form of every
    // text field of the session messages.
    void appendString(const String& text) {
        data.append(text.c_str(), text.length());
        data.add('\0');
    }
    void appendString(const char* text) { appendString(String(text)); }
    void appendByte(uint8_t value) { data.add(static_cast<char>(value)); }
    void appendBytes(const char* bytes, int length) { data.append(bytes, length); }

private:
    friend class MessageStore;
    std::shared_ptr<MessageStore> m_store; // where the storage goes when the message is freed
};

} // namespace velmio
