#pragma once
// ByteReader and ByteWriter: the one bounds-checked big-endian reader and its writer for
// every binary layout (relay packets, messages between participants, file headers).
//
// A read past the end throws FormatException; nobody checks by hand and then reads. The
// reader does not own the bytes it reads: they must outlive it. Little-endian helpers exist
// for the few layouts (the recording file) that need them.

#include "foundation/base/Array.h"
#include "foundation/base/Exception.h"
#include "foundation/text/String.h"

#include <cstdint>
#include <cstring>

namespace velmio {

class ByteReader {
public:
    ByteReader(const void* data, int length)
        : m_data(static_cast<const unsigned char*>(data)), m_length(data && length > 0 ? length : 0) {}
    explicit ByteReader(const Array<char>& bytes) : ByteReader(bytes.data, bytes.count) {}

    int position() const { return m_pos; }
    int remaining() const { return m_length - m_pos; }
    bool atEnd() const { return m_pos >= m_length; }
    const unsigned char* current() const { return m_data + m_pos; }

    uint8_t readU8() { return *take(1); }
    uint16_t readU16() {
        const unsigned char* p = take(2);
        return static_cast<uint16_t>(p[0] << 8 | p[1]);
    }
    uint32_t readU32() {
        const unsigned char* p = take(4);
        return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
               static_cast<uint32_t>(p[2]) << 8 | p[3];
    }
    uint64_t readU64() {
        uint64_t high = readU32();
        return high << 32 | readU32();
    }
    int32_t readI32() { return static_cast<int32_t>(readU32()); }
    int64_t readI64() { return static_cast<int64_t>(readU64()); }
    uint16_t readU16LE() {
        const unsigned char* p = take(2);
        return static_cast<uint16_t>(p[1] << 8 | p[0]);
    }
    uint32_t readU32LE() {
        const unsigned char* p = take(4);
        return static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[2]) << 16 |
               static_cast<uint32_t>(p[1]) << 8 | p[0];
    }
    uint64_t readU64LE() {
        uint64_t low = readU32LE();
        return static_cast<uint64_t>(readU32LE()) << 32 | low;
    }

    // Returns a pointer to the next n bytes inside the reader's buffer and moves past them.
    const unsigned char* readBytes(int n) { return take(n); }
    void readBytes(void* out, int n) {
        const unsigned char* p = take(n);
        if (n > 0)
            std::memcpy(out, p, static_cast<size_t>(n));
    }
    void readBytes(Array<char>& out, int n) {
        const unsigned char* p = take(n);
        out.setCount(0);
        out.append(reinterpret_cast<const char*>(p), n);
    }
    // Text up to its NUL, which must lie inside the buffer; the reader moves past the NUL.
    String readCString() {
        const void* nul = m_pos < m_length ? std::memchr(m_data + m_pos, 0, static_cast<size_t>(m_length - m_pos))
                                           : nullptr;
        if (!nul)
            throw FormatException();
        int n = static_cast<int>(static_cast<const unsigned char*>(nul) - (m_data + m_pos));
        String text(reinterpret_cast<const char*>(m_data + m_pos), n);
        m_pos += n + 1;
        return text;
    }
    void skip(int n) { take(n); }

private:
    const unsigned char* take(int n) {
        if (n < 0 || n > m_length - m_pos)
            throw FormatException();
        const unsigned char* p = m_data + m_pos;
        m_pos += n;
        return p;
    }

    const unsigned char* m_data;
    int m_length;
    int m_pos = 0;
};

// Appends big-endian values to a byte array it does not own.
// Room is made geometrically, so building a large message costs amortised constant time per
// byte whatever the array's growBy.
class ByteWriter {
public:
    explicit ByteWriter(Array<char>& out) : m_out(out) {}

    void writeU8(uint8_t v) {
        makeRoom(1);
        m_out.add(static_cast<char>(v));
    }
    void writeU16(uint16_t v) {
        char b[2] = {static_cast<char>(v >> 8), static_cast<char>(v)};
        writeBytes(b, 2);
    }
    void writeU32(uint32_t v) {
        char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                     static_cast<char>(v)};
        writeBytes(b, 4);
    }
    void writeU64(uint64_t v) {
        writeU32(static_cast<uint32_t>(v >> 32));
        writeU32(static_cast<uint32_t>(v));
    }
    void writeU16LE(uint16_t v) {
        char b[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
        writeBytes(b, 2);
    }
    void writeU32LE(uint32_t v) {
        char b[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 24)};
        writeBytes(b, 4);
    }
    void writeU64LE(uint64_t v) {
        writeU32LE(static_cast<uint32_t>(v));
        writeU32LE(static_cast<uint32_t>(v >> 32));
    }
    void writeBytes(const void* data, int n) {
        if (n <= 0)
            return;
        makeRoom(n);
        m_out.append(static_cast<const char*>(data), n);
    }
    // The text's bytes and a terminating NUL.
    void writeCString(const String& text) {
        writeBytes(text.c_str(), text.length());
        writeU8(0);
    }
    int size() const { return m_out.count; }

private:
    void makeRoom(int n) {
        int64_t needed = static_cast<int64_t>(m_out.count) + n;
        if (needed <= m_out.capacity)
            return;
        int64_t doubled = 2 * static_cast<int64_t>(m_out.capacity);
        int64_t target = needed > doubled ? needed : doubled;
        if (target > INT_MAX)
            target = needed;
        if (target > INT_MAX)
            throw MemoryException();
        m_out.setCapacity(static_cast<int>(target));
    }

    Array<char>& m_out;
};

} // namespace velmio
