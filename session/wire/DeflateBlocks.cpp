#include "session/wire/DeflateBlocks.h"

#include <bit>
#include <cstring>

namespace velmio {
namespace {

constexpr int MaxCodeBits = 15;
// Codes up to this long are found with one look-up; longer ones, rare in practice, bit by bit.
constexpr int TableBits = 10;

constexpr uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                      31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                      2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr uint16_t kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                        33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                        1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                        6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block lists the lengths of the code-length code.
constexpr uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Reads bits lowest first. refill() keeps at least 56 bits in the buffer; past the end of
// the data it adds zero bytes and counts them, so a reader never touches memory outside the
// data, and pastEnd() tells when the bits taken went beyond it.
class BitReader {
public:
    BitReader(const unsigned char* data, size_t size) : m_begin(data), m_next(data), m_end(data + size) {}

    void refill() {
        if constexpr (std::endian::native == std::endian::little) {
            if (m_end - m_next >= 8) {
                // The whole word goes in; the byte that does not fit is read again next
                // time, at the same place in the buffer.
                uint64_t word;
                std::memcpy(&word, m_next, 8);
                m_buffer |= word << m_bits;
                m_next += (63 - m_bits) >> 3;
                m_bits |= 56;
                return;
            }
        }
        while (m_bits <= 56) {
            uint64_t byte = 0;
            if (m_next < m_end)
                byte = *m_next++;
            else
                ++m_padding;
            m_buffer |= byte << m_bits;
            m_bits += 8;
        }
    }
    uint32_t peek(int n) const { return static_cast<uint32_t>(m_buffer & ((uint64_t{1} << n) - 1)); }
    uint64_t word() const { return m_buffer; }
    int bits() const { return m_bits; }
    void consume(int n) {
        m_buffer >>= n;
        m_bits -= n;
    }
    uint32_t take(int n) {
        const uint32_t value = peek(n);
        consume(n);
        return value;
    }
    // Bits taken so far.
    int64_t position() const { return (static_cast<int64_t>(m_next - m_begin) + m_padding) * 8 - m_bits; }
    // More than the buffer's worth of padding went in: bits beyond the data were taken.
    bool pastEnd() const { return m_padding > 8; }
    // Goes on reading at a whole byte; false when that lies beyond the data.
    bool seek(int64_t byte) {
        if (byte < 0 || byte > m_end - m_begin)
            return false;
        m_next = m_begin + byte;
        m_buffer = 0;
        m_bits = 0;
        m_padding = 0;
        return true;
    }

private:
    const unsigned char* m_begin;
    const unsigned char* m_next;
    const unsigned char* m_end;
    uint64_t m_buffer = 0;
    int m_bits = 0;
    int64_t m_padding = 0;
};

uint32_t reversed(uint32_t code, int bits) {
    uint32_t out = 0;
    for (int i = 0; i < bits; ++i, code >>= 1)
        out = out << 1 | (code & 1);
    return out;
}

// A canonical Huffman code: a table for the short codes, counts and symbols in code order
// for the long ones.
class HuffmanCode {
public:
    // False for a code that is over-subscribed, or incomplete where deflate (as zlib reads
    // it) allows no gap: only a code of a single one-bit symbol may leave one, and a code
    // with no symbols at all is empty (any use of it fails).
    bool build(const uint8_t* lengths, int n, bool mayBeIncomplete) {
        uint16_t count[MaxCodeBits + 1] = {};
        for (int s = 0; s < n; ++s)
            ++count[lengths[s]];
        count[0] = 0;
        int left = 1;
        int longest = 0;
        for (int len = 1; len <= MaxCodeBits; ++len) {
            left = (left << 1) - count[len];
            if (left < 0)
                return false;
            if (count[len])
                longest = len;
        }
        if (left > 0 && longest > 0 && !(mayBeIncomplete && longest == 1))
            return false;
        uint16_t offset[MaxCodeBits + 2] = {};
        for (int len = 1; len <= MaxCodeBits; ++len)
            offset[len + 1] = static_cast<uint16_t>(offset[len] + count[len]);
        for (int s = 0; s < n; ++s)
            if (lengths[s])
                m_symbols[offset[lengths[s]]++] = static_cast<uint16_t>(s);
        std::memcpy(m_count, count, sizeof m_count);
        std::memset(m_table, 0, sizeof m_table);
        uint32_t code = 0;
        int index = 0;
        for (int len = 1; len <= TableBits; ++len, code <<= 1) {
            for (int k = 0; k < count[len]; ++k, ++index, ++code) {
                const uint32_t entry = m_symbols[index] | static_cast<uint32_t>(len) << 16;
                for (uint32_t i = reversed(code, len); i < (1u << TableBits); i += 1u << len)
                    m_table[i] = entry;
            }
        }
        return true;
    }

    // The next symbol; -1 for bits that are no code. The reader holds 15 bits or more. The
    // look-up is made where the symbol is wanted (a call per symbol would cost more than
    // the look-up); the rare long codes are read by a call.
    [[gnu::always_inline]] int decode(BitReader& in) const {
        const uint32_t entry = m_table[in.peek(TableBits)];
        if (entry >> 16) [[likely]] {
            in.consume(static_cast<int>(entry >> 16));
            return static_cast<int>(entry & 0xFFFF);
        }
        return decodeLong(in);
    }

private:
    // A longer code (or none), bit by bit: the canonical codes of each length follow those
    // of the length before.
    [[gnu::noinline]] int decodeLong(BitReader& in) const {
        uint64_t bits = in.word();
        int code = 0;
        int first = 0;
        int index = 0;
        for (int len = 1; len <= MaxCodeBits; ++len, bits >>= 1) {
            code |= static_cast<int>(bits & 1);
            const int count = m_count[len];
            if (code - count < first) {
                in.consume(len);
                return m_symbols[index + (code - first)];
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

    uint32_t m_table[1u << TableBits];
    uint16_t m_count[MaxCodeBits + 1];
    uint16_t m_symbols[288];
};

struct FixedCodes {
    HuffmanCode literals;
    HuffmanCode distances;
    FixedCodes() {
        uint8_t lengths[288];
        for (int s = 0; s < 288; ++s)
            lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        literals.build(lengths, 288, false);
        // 32 distance codes, of which 30 and 31 stand for nothing.
        uint8_t five[32];
        std::memset(five, 5, sizeof five);
        distances.build(five, 32, false);
    }
};

// The codes of a dynamic block, read from its header.
bool readDynamicCodes(BitReader& in, HuffmanCode* literals, HuffmanCode* distances) {
    in.refill();
    const int literalCount = static_cast<int>(in.take(5)) + 257;
    const int distanceCount = static_cast<int>(in.take(5)) + 1;
    const int lengthCodeCount = static_cast<int>(in.take(4)) + 4;
    if (literalCount > 286 || distanceCount > 30)
        return false;
    uint8_t codeLengths[19] = {};
    for (int i = 0; i < lengthCodeCount; ++i) {
        in.refill();
        codeLengths[kCodeLengthOrder[i]] = static_cast<uint8_t>(in.take(3));
    }
    HuffmanCode lengthCode;
    if (!lengthCode.build(codeLengths, 19, false))
        return false;
    uint8_t lengths[286 + 30] = {};
    const int total = literalCount + distanceCount;
    for (int n = 0; n < total;) {
        in.refill();
        if (in.pastEnd())
            return false;
        const int symbol = lengthCode.decode(in);
        if (symbol < 0)
            return false;
        if (symbol < 16) {
            lengths[n++] = static_cast<uint8_t>(symbol);
            continue;
        }
        uint8_t value = 0;
        int repeat;
        if (symbol == 16) {
            if (n == 0)
                return false;
            value = lengths[n - 1];
            repeat = 3 + static_cast<int>(in.take(2));
        } else if (symbol == 17) {
            repeat = 3 + static_cast<int>(in.take(3));
        } else {
            repeat = 11 + static_cast<int>(in.take(7));
        }
        if (n + repeat > total)
            return false;
        std::memset(lengths + n, value, static_cast<size_t>(repeat));
        n += repeat;
    }
    if (lengths[256] == 0)
        return false; // no end code
    return literals->build(lengths, literalCount, true) &&
           distances->build(lengths + literalCount, distanceCount, true);
}

// Skips the codes of one block up to its end code; produced counts the bytes they stand for,
// so that no distance reaches before the stream's start.
bool skipCodes(BitReader& reader, const HuffmanCode& literals, const HuffmanCode& distances, int64_t* produced) {
    BitReader in = reader; // a copy the loop keeps in registers
    int64_t out = *produced;
    for (;;) {
        // A whole match takes at most 15 + 5 + 15 + 13 bits; a refill leaves 56 or more, so
        // after a short literal the next code needs none.
        if (in.bits() < 48) {
            in.refill();
            if (in.pastEnd())
                return false;
        }
        int symbol = literals.decode(in);
        if (symbol < 256) {
            if (symbol < 0)
                return false;
            ++out;
            continue;
        }
        if (symbol == 256)
            break;
        symbol -= 257;
        if (symbol >= 29)
            return false;
        const int length = kLengthBase[symbol] + static_cast<int>(in.take(kLengthExtra[symbol]));
        const int code = distances.decode(in);
        if (code < 0 || code >= 30)
            return false;
        const int distance = kDistanceBase[code] + static_cast<int>(in.take(kDistanceExtra[code]));
        if (distance > out)
            return false;
        out += length;
    }
    *produced = out;
    reader = in;
    return true;
}

} // namespace

bool findDeflateBlockEnds(const unsigned char* data, size_t size, DeflateBlockEnds* out) {
    if (!out || (size > 0 && !data) || size > (SIZE_MAX >> 4))
        return false;
    static const FixedCodes fixed;
    const int64_t limit = static_cast<int64_t>(size) * 8;
    BitReader in(data, size);
    HuffmanCode literals;
    HuffmanCode distances;
    int64_t produced = 0;
    for (;;) {
        in.refill();
        const int64_t header = in.position();
        const bool final = in.take(1) != 0;
        const uint32_t type = in.take(2);
        if (type == 0) {
            // Stored: from the next whole byte, the length, its complement and the bytes.
            const int64_t at = (in.position() + 7) / 8;
            if (at + 4 > static_cast<int64_t>(size))
                return false;
            const uint32_t length = data[at] | data[at + 1] << 8;
            const uint32_t complement = data[at + 2] | data[at + 3] << 8;
            if (length != (~complement & 0xFFFF) || !in.seek(at + 4 + length))
                return false;
            produced += length;
        } else if (type == 1) {
            if (!skipCodes(in, fixed.literals, fixed.distances, &produced))
                return false;
        } else if (type == 2) {
            if (!readDynamicCodes(in, &literals, &distances) || !skipCodes(in, literals, distances, &produced))
                return false;
        } else {
            return false;
        }
        const int64_t end = in.position();
        if (end > limit)
            return false;
        if (final) {
            // Only the bits that fill the last byte may follow.
            if ((end + 7) / 8 != static_cast<int64_t>(size))
                return false;
            out->lastHeaderBit = header;
            out->endBit = end;
            return true;
        }
    }
}

} // namespace velmio
