#pragma once
// XPacketFilterZipAes: the relay packet filter. Compresses by mode (zlib at a level, or
// LZO1X-1), keeps the result only when it is shorter, then encrypts with AES (ECB, zero
// padding) when AES is on and the cipher has a key.
//
// Modes: 0 zlib level 0 (stored: never shorter, so in effect none), 1 zlib level 1, 2 zlib
// level 9, 3 zlib default level, 4 LZO1X-1 (the default), anything else none.
//
// Decoding follows the flags alone (not the mode): AES first, then zlib or LZO; the output is
// bounded by maxOutput (kMaxDecompressedLength unless set), and by the message's own bound
// when the packet has one (decodeBounded). The mode, the AES switch, the key
// and the bound persist between packets. Used by one thread at a time, like the packet that
// holds it.

#include "foundation/base/Array.h"
#include "foundation/crypto/AES.h"
#include "session/wire/PacketCompression.h"
#include "session/wire/XPacket.h"

#include <atomic>
#include <cstdint>

namespace velmio {

class XPacketFilterZipAes : public XPacket::IFilter {
public:
    enum Mode : int {
        ModeZlibStored = 0,
        ModeZlibFast = 1,
        ModeZlibBest = 2,
        ModeZlibDefault = 3,
        ModeLzo = 4,
    };

    XPacketFilterZipAes() = default;

    int encode(const char* data, int length, Array<char>* out) override;
    bool decode(const char* data, int length, Array<char>* out, uint8_t flags) override;
    // zlib bodies decode in two steps: the AES step and the message's first bytes now, rest
    // the decrypted zlib stream, which the taker inflates (bounded by maxOutput).
    bool decodesLater(uint8_t flags) const override;
    bool decodeHead(const char* data, int length, uint8_t flags, int headBytes, Array<char>* out,
                    Array<char>* rest) override;
    // decode() that inflates the message's first bytes, asks the bound, and inflates no
    // further than it (nor than maxOutput): a message that passes it costs about what the
    // bound allows, whatever it would inflate to.
    XPacket::Decoded decodeBounded(const char* data, int length, Array<char>* out, uint8_t flags,
                                   XPacket::IMessageBound& bound, const char* before, int beforeLength,
                                   Array<char>* head) override;

    // encode() in two steps, for a sender that passes one message to many receivers: the
    // compression, which depends only on the mode, once; the encryption per receiver.
    // compress: data compressed by mode into out; returns XPacket::FlagZlib or
    // XPacket::FlagLzo, or 0 when the mode compresses nothing or the result is not shorter
    // (out then means nothing). Any thread.
    static int compress(int mode, const char* data, int length, Array<char>* out);
    // encrypt: the rest of encode() for plain, the message (compression 0) or what
    // compress() made of it (compression its result): out and the flags byte exactly as
    // encode() gives them for that message.
    int encrypt(const char* plain, int plainLength, int compression, Array<char>* out);

    void setAesEnabled(bool on) { m_aesEnabled = on; }
    bool aesEnabled() const { return m_aesEnabled; }
    void setMode(int mode) { m_mode = mode; }
    int mode() const { return m_mode; }
    // AES::makeKey with the key, its length and 16-byte blocks. Throws FormatException for a
    // length other than 16, 24 or 32 (the cipher then has no key).
    void setKey(const char* key, int length);
    const AES& cipher() const { return m_aes; }

    // The AES step of decode() alone: data decrypted into out (the padding the flags count
    // dropped); without the AES flag a copy. False, with out empty, for flags or data decode()
    // would refuse for the AES step. For a relay that passes a compressed body on as it
    // arrived.
    bool decrypt(const char* data, int length, uint8_t flags, Array<char>* out);

    // The most a decompressed body may hold; larger ones fail to decode. Clipped to
    // [1, kMaxDecompressedLength].
    void setMaxOutput(int bytes);
    int maxOutput() const { return m_maxOutput; }
    // Bytes decompression produced in all decode() calls so far (what this filter's packets
    // inflated to; uncompressed packets add nothing). decodeBounded counts the head it
    // inflated first as well, and a message it dropped at its bound as that bound. Any
    // thread.
    int64_t inflatedBytes() const { return m_inflated.load(std::memory_order_relaxed); }

private:
    void addInflated(int64_t bytes) {
        m_inflated.store(m_inflated.load(std::memory_order_relaxed) + bytes, std::memory_order_relaxed);
    }

    bool m_aesEnabled = true;
    int m_mode = ModeLzo;
    AES m_aes;
    Array<char> m_scratch;
    Array<char> m_head;
    int m_maxOutput = kMaxDecompressedLength;
    std::atomic<int64_t> m_inflated{0}; // written by the decoding thread alone
};

} // namespace velmio
