#pragma once
// The entropy-coded scan of the box JPEG decoder, written once over a kernel type K, so that
// each kernel set compiles the whole decoding loop (bit reader, Huffman decoding, inverse
// transform, colour conversion) with its own instruction set and its kernels inlined. Every
// instantiation draws exactly the same pixels, for corrupt data too. Internal to the codec:
// each set's file instantiates it with a kernel type of its own (internal linkage), so no two
// instruction sets ever share one compiled copy.
//
// K provides:
//   static constexpr int Mcus: how many MCUs (8 x 8 pixels, side by side) it converts at once;
//   static void pixels(const int16_t (*coefficients)[64], const bool* ac, int mcus,
//                      const float* luminance, const float* chrominance, uint32_t* out,
//                      int stride): coefficients[3 * m + c] are component c (Y, Cb, Cr) of
//     MCU m in natural order, ac[3 * m + c] whether any of its AC coefficients is non-zero;
//     writes the 8 rows of 8 * mcus pixels (0xFFRRGGBB) at out, rows stride pixels apart, as
//     JpegKernels' inverseDct and yccToRgb make them (a block without AC coefficients is its
//     DC value descaled everywhere, which is what the transform gives too).

#include "engine/codec/JpegKernels.h"
#include "engine/codec/JpegTables.h"

#include "foundation/base/Exception.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace velmio {

// Decoding form of one Huffman table: for each code length the smallest and largest code
// (smallest 0xFFFF and largest 0 when the length has no codes) and where its symbols start,
// plus a look-up of the next lookBits bits that takes apart every code of at most lookBits
// bits at once: the symbol's run and size and the bits the code and its additional bits take
// together, so that a coefficient costs one look-up whatever its size. Where the end-of-block
// code of the AC table that follows comes next within those bits, the entry takes it too.
struct JpegHuffmanDecoding {
    static constexpr int lookBits = 10;
    int smallest[17];
    int largest[17];
    int offset[17];
    uint8_t symbols[256];
    struct Entry {
        uint8_t taken; // bits, and the end-of-block code after them when it follows
        uint8_t size;  // additional bits: the symbol's low four bits (AC), the symbol up to 16 (DC)
        uint8_t run;   // zeros before the coefficient: the symbol's high four bits (AC; 0 for DC)
        uint8_t bits;  // code and additional bits; 0: the code is longer than lookBits (or none matches)
    };
    Entry entries[1 << lookBits];
    // The most bits an entry takes (at most lookBits + 16).
    int shortBits;

    // dc: a DC table, whose symbol is the size alone. following: the AC table whose codes come
    // after this table's (a DC table's AC table, an AC table itself).
    JpegHuffmanDecoding(const JpegTables::Huffman& table, bool dc, const JpegTables::Huffman& following);
};

// The four decoding tables, built once (JPEGDecoder.cpp); any thread may read them.
struct JpegDecodeTables {
    JpegHuffmanDecoding dc[2];
    JpegHuffmanDecoding ac[2];

    static const JpegDecodeTables& get();
};

namespace jpegdecode {

#define VELMIO_JPEG_INLINE [[gnu::always_inline]] inline

// Reads the scan's bits from the top of a 64-bit word. 0xFF 0x00 yields 0xFF; 0xFF before
// anything else (a marker), a 0xFF as the last byte, and every read past the end yield 0xFF
// without advancing. Eight bytes are loaded at once and, when none is 0xFF, taken whole. The
// last tailBytes bytes are read from `buffer` (tailSize bytes, which the caller provides):
// their stream bytes, stuffing taken out and cut at a marker, then 0xFF bytes; there every
// load is taken whole and no load ever reaches past the data.
template <class K>
class BitReader {
public:
    static constexpr int tailBytes = 16;
    static constexpr int tailSize = 32;
    // Bits any code takes with its additional bits.
    static constexpr int longBits = 32;

    BitReader(const uint8_t* data, int length, uint8_t* buffer) : m_next(data), m_end(data + length), m_buffer(buffer) {
        if (length > tailBytes)
            m_switch = m_end - tailBytes;
        else
            toTail();
    }
    BitReader(const BitReader&) = delete;
    BitReader& operator=(const BitReader&) = delete;

    // 56 bits or more buffered, without a branch on how many there were: a data unit starts
    // with it. Every refill leaves at most 63.
    VELMIO_JPEG_INLINE void fill() { refill(); }
    // At least n (at most 56) bits buffered.
    VELMIO_JPEG_INLINE void need(int n) {
        if (m_bits < n) [[unlikely]]
            refill();
    }
    // The next lookBits bits.
    VELMIO_JPEG_INLINE unsigned peek() const {
        return static_cast<unsigned>(m_acc >> (64 - JpegHuffmanDecoding::lookBits));
    }
    VELMIO_JPEG_INLINE void skip(int n) {
        m_acc <<= n;
        m_bits -= n;
    }
    // Consumes `taken` bits (at least `bits`): a code and its size (0..16) additional bits,
    // `bits` in all, perhaps with a code after them; returns the additional bits sign-extended
    // as a coefficient's (0 when there are none).
    VELMIO_JPEG_INLINE int take(int bits, int size, int taken) {
        int v = static_cast<int>((m_acc >> (64 - bits)) & ((1ull << size) - 1));
        skip(taken);
        int range = (1 << size) - 1;
        return v <= range >> 1 ? v - range : v;
    }
    // The next n (1..16) bits, sign-extended as the additional bits of a coefficient.
    VELMIO_JPEG_INLINE int receiveExtend(int n) { return take(n, n, n); }
    // Symbol of a code longer than lookBits, or -1 (nothing consumed) when no code matches.
    int longSymbol(const JpegHuffmanDecoding& table) {
        int peek16 = static_cast<int>(m_acc >> 48);
        for (int len = JpegHuffmanDecoding::lookBits + 1; len <= 16; ++len) {
            int c = peek16 >> (16 - len);
            if (table.smallest[len] <= c && c <= table.largest[len]) {
                skip(len);
                return table.symbols[table.offset[len] + c - table.smallest[len]];
            }
        }
        return -1;
    }

private:
    VELMIO_JPEG_INLINE void refill() {
        if (m_next > m_switch) [[unlikely]]
            toTail();
        uint64_t word;
        std::memcpy(&word, m_next, 8);
        word = __builtin_bswap64(word);
        uint64_t inverted = ~word;
        if (((inverted - 0x0101010101010101ull) & word & m_stuffing) == 0) [[likely]] {
            // Bits below the whole bytes taken are the next bytes' own: the next refill ORs
            // the same bits over them.
            m_acc |= word >> m_bits;
            int bytes = (63 - m_bits) >> 3;
            m_next += bytes;
            m_bits += 8 * bytes;
            if (m_next > m_last) // the tail's 0xFF bytes go on for ever
                m_next = m_last;
            return;
        }
        refillBytes();
    }
    // Byte by byte, with stuffing and markers, to 56 bits or more. Reads at most 16 bytes from
    // m_next, which lies tailBytes or more before the end of the data.
    void refillBytes() {
        m_acc = m_bits ? m_acc & (~0ull << (64 - m_bits)) : 0;
        while (m_bits <= 55) {
            uint8_t b = m_next[0];
            if (b != 0xFF)
                ++m_next;
            else if (m_next[1] == 0x00)
                m_next += 2; // else a marker: 0xFF from here on
            m_acc |= static_cast<uint64_t>(b) << (56 - m_bits);
            m_bits += 8;
        }
    }
    // Continues in the buffer: the stream bytes of the rest of the data (at most tailBytes),
    // then 0xFF bytes.
    void toTail() {
        std::memset(m_buffer, 0xFF, tailSize);
        uint8_t* to = m_buffer;
        for (const uint8_t* from = m_next; from < m_end; ++from) {
            if (*from == 0xFF) {
                if (from + 1 == m_end || from[1] != 0x00)
                    break; // a marker, or 0xFF as the last byte
                ++from;
                *to++ = 0xFF;
            } else {
                *to++ = *from;
            }
        }
        m_next = m_buffer;
        m_last = m_buffer + tailBytes;
        m_end = m_last;
        m_switch = m_last;
        m_stuffing = 0;
    }

    uint64_t m_acc = 0;
    int m_bits = 0;
    const uint8_t* m_next;
    const uint8_t* m_end;
    const uint8_t* m_switch;       // where the tail begins
    const uint8_t* m_last = m_end; // the tail's last place to read from
    uint8_t* m_buffer;
    uint64_t m_stuffing = 0x8080808080808080ull; // 0 in the tail: its bytes are taken as they are
};

// Sets the 64 coefficients of a block (64-byte aligned) to zero in vector stores.
template <class K>
VELMIO_JPEG_INLINE void clearBlock(int16_t* coefficients) {
    typedef int16_t Half __attribute__((vector_size(64), may_alias, aligned(64)));
    Half* half = reinterpret_cast<Half*>(coefficients);
    half[0] = Half{};
    half[1] = Half{};
}

// Decodes one data unit into natural-order coefficients (all 64 written). Returns false
// when all AC coefficients are zero. A coefficient past position 63 is a FormatException.
// The unit starts with a full refill (its DC code needs no check); the AC codes refill only
// below the table's longest entry, codes longer than lookBits below longBits.
template <class K>
VELMIO_JPEG_INLINE bool decodeDataUnit(BitReader<K>& in, const JpegHuffmanDecoding& dc, const JpegHuffmanDecoding& ac,
                                       int16_t& predictor, int16_t* coefficients) {
    clearBlock<K>(coefficients);
    in.fill();
    JpegHuffmanDecoding::Entry e = dc.entries[in.peek()];
    if (e.bits) [[likely]] {
        predictor = static_cast<int16_t>(in.take(e.bits, e.size, e.taken) + predictor);
        coefficients[0] = predictor;
        if (e.taken != e.bits) // the end of block came with it
            return false;
    } else if (int s = in.longSymbol(dc); s > 0) {
        if (s > 16)
            s = 16;
        predictor = static_cast<int16_t>(in.receiveExtend(s) + predictor);
        coefficients[0] = predictor;
    } else if (s == 0) {
        coefficients[0] = predictor;
    } // no symbol: coefficient 0 stays 0, the predictor unchanged
    bool anyAc = false;
    int k = 1;
    for (;;) {
        in.need(ac.shortBits);
        e = ac.entries[in.peek()];
        if (e.size) [[likely]] {
            k += e.run;
            if (k >= 63) [[unlikely]] { // the last coefficient: nothing after it belongs to the block
                if (k > 63)
                    throw FormatException();
                coefficients[JpegTables::naturalOrder[63]] = static_cast<int16_t>(in.take(e.bits, e.size, e.bits));
                anyAc = true;
                break;
            }
            coefficients[JpegTables::naturalOrder[k]] = static_cast<int16_t>(in.take(e.bits, e.size, e.taken));
            anyAc = true;
            if (e.taken != e.bits) // the end of block came with it
                break;
            ++k;
            continue;
        }
        if (e.bits) {
            in.skip(e.bits);
            if (e.run == 0) // end of block
                break;
            if (e.run == 15 && (k += 16) > 63) // sixteen zeros
                break;
            continue;
        }
        in.need(BitReader<K>::longBits);
        int symbol = in.longSymbol(ac);
        if (symbol < 0) {
            if (++k > 63)
                break;
            continue;
        }
        int size = symbol & 15;
        int run = symbol >> 4;
        if (size > 0) {
            k += run;
            if (k > 63)
                throw FormatException();
            coefficients[JpegTables::naturalOrder[k]] = static_cast<int16_t>(in.receiveExtend(size));
            anyAc = true;
            if (++k > 63)
                break;
        } else if (symbol == 0x00) {
            break;
        } else if (symbol == 0xF0 && (k += 16) > 63) {
            break;
        }
    }
    return anyAc;
}

// Decodes length bytes of scan into width x height pixels at out (rows stride pixels apart).
// The MCUs K converts at once are all decoded before any is transformed, so the transform's
// vector loads never wait on the coefficients' single stores. Throws FormatException as
// decodeDataUnit does (the pixels then hold a partial picture).
template <class K>
void decodeScan(const uint8_t* data, int length, const float* luminance, const float* chrominance, int width,
                int height, uint32_t* out, int stride) {
    const JpegDecodeTables& tables = JpegDecodeTables::get();
    alignas(16) uint8_t buffer[BitReader<K>::tailSize];
    BitReader<K> in(data, length, buffer);
    alignas(64) int16_t coefficients[3 * K::Mcus][64];
    alignas(64) uint32_t edge[64 * K::Mcus];
    bool ac[3 * K::Mcus];
    int16_t predictor[3] = {0, 0, 0};
    for (int y = 0; y < height; y += 8) {
        for (int x = 0; x < width; x += 8 * K::Mcus) {
            int mcus = (width - x + 7) / 8;
            if (mcus > K::Mcus)
                mcus = K::Mcus;
            // The MCUs decoded so far into pixels (those before a format error too, as a set
            // that converts one MCU at a time leaves them).
            auto draw = [&](int count) {
                uint32_t* target = out + static_cast<int64_t>(y) * stride + x;
                const bool inside = x + 8 * count <= width && y + 8 <= height;
                K::pixels(coefficients, ac, count, luminance, chrominance, inside ? target : edge,
                          inside ? stride : 8 * K::Mcus);
                if (!inside) {
                    int w = width - x < 8 * count ? width - x : 8 * count;
                    int h = height - y < 8 ? height - y : 8;
                    for (int r = 0; r < h; ++r)
                        std::memcpy(target + static_cast<int64_t>(r) * stride, edge + r * 8 * K::Mcus,
                                    static_cast<size_t>(w) * sizeof(uint32_t));
                }
            };
            for (int m = 0; m < mcus; ++m) {
                try {
                    int16_t(*block)[64] = coefficients + 3 * m;
                    ac[3 * m] = decodeDataUnit(in, tables.dc[0], tables.ac[0], predictor[0], block[0]);
                    ac[3 * m + 1] = decodeDataUnit(in, tables.dc[1], tables.ac[1], predictor[1], block[1]);
                    ac[3 * m + 2] = decodeDataUnit(in, tables.dc[1], tables.ac[1], predictor[2], block[2]);
                } catch (const FormatException&) {
                    if (m > 0)
                        draw(m);
                    throw;
                }
            }
            draw(mcus);
        }
    }
}

#undef VELMIO_JPEG_INLINE

// A K for a set that converts one MCU at a time through its block kernels (those of
// JpegKernels::Table).
template <void (*inverseDct)(const int16_t*, const float*, uint8_t*),
          void (*yccToRgb)(const uint8_t*, const uint8_t*, const uint8_t*, uint32_t*, int)>
struct BlockMcu {
    static constexpr int Mcus = 1;
    static void pixels(const int16_t (*coefficients)[64], const bool* ac, int, const float* luminance,
                       const float* chrominance, uint32_t* out, int stride) {
        alignas(16) uint8_t samples[3][64];
        for (int c = 0; c < 3; ++c) {
            const float* dequant = c == 0 ? luminance : chrominance;
            if (ac[c])
                inverseDct(coefficients[c], dequant, samples[c]);
            else
                std::memset(samples[c], JpegKernels::descale(coefficients[c][0] * dequant[0]), 64);
        }
        yccToRgb(samples[0], samples[1], samples[2], out, stride);
    }
};

} // namespace jpegdecode

} // namespace velmio
