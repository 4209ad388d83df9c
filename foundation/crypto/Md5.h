#pragma once
// Md5: the MD5 message digest (RFC 1321), used for password hashes, HTTP Digest
// authentication and key derivation. Not a security primitive for new designs: it is kept
// because peers and stored values depend on it.
//
// Use: update() any number of times, finish(), then read digest(). Updates after finish()
// are ignored; reset() starts over. One object is used by one thread at a time; the free
// functions below are thread-safe.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"

#include <cstddef>
#include <cstdint>

namespace velmio {

class Md5 {
public:
    static constexpr int DigestLength = 16;

    Md5() { reset(); }

    void reset();
    void update(const void* data, size_t length);
    void finish();
    bool isFinished() const { return m_finished; }
    // The 16 digest bytes; meaningful after finish(). Owned by this object.
    const uint8_t* digest() const { return m_digest; }

private:
    void transform(const uint8_t* block);

    uint32_t m_state[4];
    uint64_t m_length; // message length in bytes (mod 2^64); bits = 8 x this
    uint8_t m_block[64];
    uint8_t m_digest[DigestLength];
    bool m_finished;
};

// MD5 of the bytes of text (up to its terminator; null is the empty text). hex true: 32
// lower-case hexadecimal digits; hex false: the base64 text of the 16 bytes (24 characters
// ending in "==").
String md5Hex(const char* text, bool hex);

// The 16 raw digest bytes of data. digest's count becomes at least 16 and its first 16
// bytes are set. Throws MemoryException when digest cannot grow.
void md5Digest(const Array<char>& data, Array<char>& digest);

// The same for the bytes of a C string (null is the empty text).
void md5DigestOfText(const char* text, Array<char>& digest);

} // namespace velmio
