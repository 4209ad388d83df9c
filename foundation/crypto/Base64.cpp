#include "foundation/crypto/Base64.h"

#include <cstdint>
#include <cstring>

namespace velmio {

namespace {

constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

struct DecodeTable {
    uint8_t value[128] = {};
    constexpr DecodeTable() {
        for (int i = 0; i < 64; ++i)
            value[static_cast<unsigned char>(alphabet[i])] = static_cast<uint8_t>(i);
    }
};

constexpr DecodeTable decodeTable;

inline uint32_t sextet(char c) { return decodeTable.value[static_cast<unsigned char>(c) & 0x7f]; }

} // namespace

void base64Encode(const void* data, int length, String& out) {
    out.clear();
    if (!data || length <= 0)
        return;
    int64_t size = (static_cast<int64_t>(length) + 2) / 3 * 4;
    if (size > INT32_MAX - 1)
        throw MemoryException();
    out.resize(static_cast<int>(size));
    const uint8_t* in = static_cast<const uint8_t*>(data);
    char* o = out.data();
    int i = 0;
    for (; i + 3 <= length; i += 3) {
        uint32_t v = static_cast<uint32_t>(in[i]) << 16 | static_cast<uint32_t>(in[i + 1]) << 8 | in[i + 2];
        *o++ = alphabet[v >> 18];
        *o++ = alphabet[(v >> 12) & 63];
        *o++ = alphabet[(v >> 6) & 63];
        *o++ = alphabet[v & 63];
    }
    if (i < length) {
        uint32_t v = static_cast<uint32_t>(in[i]) << 16;
        if (i + 1 < length)
            v |= static_cast<uint32_t>(in[i + 1]) << 8;
        *o++ = alphabet[v >> 18];
        *o++ = alphabet[(v >> 12) & 63];
        *o++ = i + 1 < length ? alphabet[(v >> 6) & 63] : '=';
        *o++ = '=';
    }
}

void base64EncodeText(const char* text, String& out) {
    size_t n = text ? std::strlen(text) : 0;
    if (n > INT32_MAX)
        throw MemoryException();
    base64Encode(text, static_cast<int>(n), out);
}

void base64Decode(const char* text, Array<char>& out) {
    size_t n = text ? std::strlen(text) : 0;
    if (n > INT32_MAX)
        throw MemoryException();
    base64DecodeBytes(text, static_cast<int>(n), out);
}

void base64DecodeBytes(const char* data, int length, Array<char>& out) {
    out.clear();
    if (!data || length <= 0)
        return;
    // Upper bound: 3 bytes per whole group, 2 for a trailing partial one.
    out.setCount(length / 4 * 3 + 2);
    char* o = out.data;
    int i = 0;
    bool stopped = false;
    for (; i + 4 <= length; i += 4) {
        uint32_t v = sextet(data[i]) << 18 | sextet(data[i + 1]) << 12 | sextet(data[i + 2]) << 6 | sextet(data[i + 3]);
        *o++ = static_cast<char>(v >> 16);
        if (data[i + 2] != '=') {
            *o++ = static_cast<char>(v >> 8);
            if (data[i + 3] != '=')
                *o++ = static_cast<char>(v);
        }
        if (data[i + 3] == '=') {
            stopped = true;
            break;
        }
    }
    int rest = length - i;
    if (!stopped && rest >= 2) {
        // Unpadded tail: read only what is there.
        uint32_t v = sextet(data[i]) << 18 | sextet(data[i + 1]) << 12;
        if (rest == 3)
            v |= sextet(data[i + 2]) << 6;
        *o++ = static_cast<char>(v >> 16);
        if (rest == 3 && data[i + 2] != '=')
            *o++ = static_cast<char>(v >> 8);
    }
    out.count = static_cast<int>(o - out.data);
}

} // namespace velmio
