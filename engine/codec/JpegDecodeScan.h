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

#include "engine/codec/JpegTables.h"

#include "foundation/base/Exception.h"

#include <cstdint>
#include <cstring>

namespace velmio {

// Decoding form of one Huffman table: for each code length the smallest and largest code
// (smallest 0xFFFF and largest 0 when the length has no codes) and where its symbols start,
// plus a 9-bit look-up that resolves the short codes at once.
struct JpegHuffmanDecoding {
    static constexpr int lookBits = 9;
    int smallest[17];
    int largest[17];
    int offset[17];
    uint8_t symbols[256];
    uint16_t lookup[1 << lookBits]; // (length << 8) | symbol; length 0: not resolved here
    // Code and additional bits together within lookBits: the extended value, the zero run
    // before it (AC; endOfBlock and zeroRun16 for those two symbols) and the bits to
    // consume. length 0: not resolved here.
    static constexpr uint8_t endOfBlock = 0xFF;
    static constexpr uint8_t zeroRun16 = 0xFE;
    struct Fast {
        int16_t value;
        uint8_t run;
        uint8_t length;
    };
    Fast fast[1 << lookBits];

    // dc: a DC table, whose size-0 symbol (difference 0) is a value too.
    JpegHuffmanDecoding(const JpegTables::Huffman& table, bool dc);
};

// The four decoding tables, built once (JPEGDecoder.cpp); any thread may read them.
struct JpegDecodeTables {
    JpegHuffmanDecoding dc[2];
    JpegHuffmanDecoding ac[2];

    static const JpegDecodeTables& get();
};

namespace jpegdecode {

// Reads the scan bit by bit. 0xFF 0x00 yields 0xFF; 0xFF before anything else (a marker),
// a 0xFF as the last byte, and every read past the end yield 0xFF without advancing.
template <class K>
class BitReader {
public:
    BitReader(const uint8_t* data, int length) : m_data(data), m_length(length) { fill(); }

    // The entry of the combined look-up for the next bits (at least 32 bits buffered).
    const JpegHuffmanDecoding::Fast& fast(const JpegHuffmanDecoding& table) {
        if (m_bits < 32)
            fill();
        unsigned peek = static_cast<unsigned>(m_acc >> (m_bits - JpegHuffmanDecoding::lookBits)) &
                        ((1u << JpegHuffmanDecoding::lookBits) - 1);
        return table.fast[peek];
    }
    void skip(int n) { m_bits -= n; }

    // Symbol of the table, or -1 (nothing consumed) when no code matches.
    int decodeSymbol(const JpegHuffmanDecoding& table) {
        if (m_bits < 32)
            fill();
        unsigned peek = static_cast<unsigned>(m_acc >> (m_bits - JpegHuffmanDecoding::lookBits)) &
                        ((1u << JpegHuffmanDecoding::lookBits) - 1);
        unsigned entry = table.lookup[peek];
        if (entry) {
            m_bits -= static_cast<int>(entry >> 8);
            return static_cast<int>(entry & 0xFF);
        }
        int peek16 = static_cast<int>((m_acc >> (m_bits - 16)) & 0xFFFF);
        for (int len = JpegHuffmanDecoding::lookBits + 1; len <= 16; ++len) {
            int c = peek16 >> (16 - len);
            if (table.smallest[len] <= c && c <= table.largest[len]) {
                m_bits -= len;
                return table.symbols[table.offset[len] + c - table.smallest[len]];
            }
        }
        return -1;
    }

    // The next n (1..16) bits, sign-extended as the additional bits of a coefficient.
    int receiveExtend(int n) {
        if (m_bits < 16)
            fill();
        m_bits -= n;
        int v = static_cast<int>((m_acc >> m_bits) & ((1u << n) - 1));
        if (v < (1 << (n - 1)))
            v += 1 - (1 << n);
        return v;
    }

private:
    void fill() {
        // Seven bytes at once when the next eight hold no 0xFF (no stuffing, no marker).
        if (m_length - m_pos >= 8) {
            uint64_t word;
            std::memcpy(&word, m_data + m_pos, 8);
            word = __builtin_bswap64(word);
            uint64_t inverted = ~word;
            if (((inverted - 0x0101010101010101ull) & word & 0x8080808080808080ull) == 0) {
                int bytes = (63 - m_bits) >> 3;
                m_acc = (m_acc << (8 * bytes)) | (word >> (64 - 8 * bytes));
                m_pos += bytes;
                m_bits += 8 * bytes;
                return;
            }
        }
        while (m_bits <= 56) {
            uint8_t b = 0xFF;
            if (m_pos < m_length) {
                b = m_data[m_pos];
                if (b != 0xFF)
                    ++m_pos;
                else if (m_pos + 1 < m_length && m_data[m_pos + 1] == 0x00)
                    m_pos += 2;
            }
            m_acc = (m_acc << 8) | b;
            m_bits += 8;
        }
    }

    const uint8_t* m_data;
    int m_length;
    int m_pos = 0;
    uint64_t m_acc = 0;
    int m_bits = 0;
};

// Decodes one data unit into natural-order coefficients (all 64 written). Returns false
// when all AC coefficients are zero. A coefficient past position 63 is a FormatException.
template <class K>
inline bool decodeDataUnit(BitReader<K>& in, const JpegHuffmanDecoding& dc, const JpegHuffmanDecoding& ac,
                           int16_t& predictor, int16_t* coefficients) {
    std::memset(coefficients, 0, 64 * sizeof(int16_t));
    const JpegHuffmanDecoding::Fast& first = in.fast(dc);
    if (first.length) {
        in.skip(first.length);
        predictor = static_cast<int16_t>(first.value + predictor);
        coefficients[0] = predictor;
    } else if (int s = in.decodeSymbol(dc); s > 0) {
        if (s > 16)
            s = 16;
        predictor = static_cast<int16_t>(in.receiveExtend(s) + predictor);
        coefficients[0] = predictor;
    } else if (s == 0) {
        coefficients[0] = predictor;
    } // no symbol: coefficient 0 stays 0, the predictor unchanged
    bool anyAc = false;
    int k = 1;
    while (k <= 63) {
        const JpegHuffmanDecoding::Fast& e = in.fast(ac);
        if (e.length) {
            in.skip(e.length);
            if (e.run == JpegHuffmanDecoding::endOfBlock)
                break;
            if (e.run == JpegHuffmanDecoding::zeroRun16) {
                k += 16;
                continue;
            }
            k += e.run;
            if (k > 63)
                throw FormatException();
            coefficients[JpegTables::naturalOrder[k]] = e.value;
            anyAc = true;
            ++k;
            continue;
        }
        int symbol = in.decodeSymbol(ac);
        if (symbol < 0) {
            ++k;
            continue;
        }
        int size = symbol & 15;
        int run = symbol >> 4;
        if (size > 0) {
            k += run;
            if (k > 63)
                throw FormatException();
            int v = in.receiveExtend(size);
            coefficients[JpegTables::naturalOrder[k]] = static_cast<int16_t>(v);
            anyAc = true;
            ++k;
        } else if (symbol == 0x00) {
            break;
        } else if (symbol == 0xF0) {
            k += 16;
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
    BitReader<K> in(data, length);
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
                    for (int c = 0; c < 3; ++c) {
                        int t = c == 0 ? 0 : 1;
                        ac[3 * m + c] = decodeDataUnit(in, tables.dc[t], tables.ac[t], predictor[c],
                                                       coefficients[3 * m + c]);
                    }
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

} // namespace jpegdecode

} // namespace velmio
