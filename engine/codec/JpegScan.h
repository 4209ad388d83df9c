#pragma once
// The entropy-coded scan of the box JPEG encoder, written once over a kernel type K (a
// struct with a static forwardBlock as JpegKernels::Table has it and a static nonZeroMask as
// nonZeroZigzagMask below computes it), so that each kernel set
// compiles the whole scan loop with its own instruction set and its block kernel inlined.
// Every instantiation writes exactly the same bytes. Internal to the codec: each set's file
// instantiates it with a kernel type of its own (internal linkage), so no two instruction
// sets ever share one compiled copy.

#include "engine/codec/JpegTables.h"

#include <cstdint>
#include <cstring>

namespace velmio {

// The encoder's Huffman codes and the zigzag look-up, built once (JPEGEncoder.cpp).
struct JpegScanTables {
    // Every symbol's code shifted left by the number of additional bits its category n
    // brings (n is the symbol for DC, its low four bits for AC), above bit 5; the length of
    // code and additional bits together (n alone for no code) in bits 0-4. [0] luminance,
    // [1] chrominance.
    uint32_t dc[2][256];
    uint32_t ac[2][256];
    // zigzag[row][b]: the zigzag-order mask bits of the non-zero coefficients of one row
    // (bit c of b set: column c of that row non-zero), so that a natural-order mask becomes
    // a zigzag-order mask with eight look-ups.
    uint64_t zigzag[8][256];
    // bits[(uint16_t)v]: the category n of coefficient v in bits 0-4, its n additional
    // bits above them.
    uint32_t bits[65536];

    static const JpegScanTables& get();
};

namespace jpegscan {

// Bits are gathered most significant first in a 64-bit word and leave eight bytes at a time
// (0xFF bytes stuffed with 0x00); a code never waits for a byte to fill.
template <class K>
class BitWriter {
public:
    explicit BitWriter(uint8_t* destination) : m_out(destination) {}

    // length 1..32 bits; bits must be zero above length.
    void put(uint32_t bits, int length) {
        if (length < m_free) {
            m_free -= length;
            m_acc = (m_acc << length) | bits;
            return;
        }
        // The word fills: its last m_free bits are the top of these bits; the rest start the
        // next word (bits above them leave the word before it is written).
        int rest = length - m_free;
        uint64_t word = (m_acc << m_free) | (static_cast<uint64_t>(bits) >> rest);
        writeWord(word);
        m_acc = bits;
        m_free = 64 - rest;
    }

    // p + 1 one-bits up to the next byte boundary (a whole byte when already there), the
    // rest of the bits, then EOI.
    uint8_t* finish() {
        int pad = 8 - ((64 - m_free) & 7);
        put((1u << pad) - 1, pad);
        for (int left = 64 - m_free; left > 0; left -= 8)
            writeByte(static_cast<uint8_t>(m_acc >> (left - 8)));
        *m_out++ = 0xFF;
        *m_out++ = 0xD9;
        return m_out;
    }

private:
    void writeByte(uint8_t b) {
        *m_out++ = b;
        if (b == 0xFF)
            *m_out++ = 0x00;
    }

    void writeWord(uint64_t w) {
        // Any byte 0xFF? (a zero byte of ~w)
        uint64_t inverted = ~w;
        if (((inverted - 0x0101010101010101ull) & w & 0x8080808080808080ull) == 0) {
            uint64_t bigEndian = __builtin_bswap64(w);
            std::memcpy(m_out, &bigEndian, 8);
            m_out += 8;
            return;
        }
        for (int shift = 56; shift >= 0; shift -= 8)
            writeByte(static_cast<uint8_t>(w >> shift));
    }

    uint8_t* m_out;
    uint64_t m_acc = 0;
    int m_free = 64; // bits still free in the word
};

// The code of symbol followed by its additional bits (extra, as many as the symbol's
// category says).
template <class K>
inline void putSymbol(BitWriter<K>& out, const uint32_t* codes, int symbol, uint32_t extra) {
    uint32_t e = codes[symbol];
    out.put(e >> 5 | extra, static_cast<int>(e & 31));
}

// Bit k set when coefficient k of the zigzag sequence is non-zero: the portable form of
// K::nonZeroMask (a template, so that each set compiles its own copy). table is
// JpegScanTables::zigzag.
template <class K>
inline uint64_t nonZeroZigzagMask(const int16_t* natural, const uint64_t (*table)[256]) {
    uint64_t mask = 0;
    for (int row = 0; row < 8; ++row) {
        unsigned b = 0;
        for (int col = 0; col < 8; ++col)
            b |= static_cast<unsigned>(natural[row * 8 + col] != 0) << col;
        mask |= table[row][b];
    }
    return mask;
}

// The DC difference and the AC coefficients of one data unit: mask has bit k set for each
// non-zero coefficient k of the zigzag sequence (bit 0 ignored), at(k) gives coefficient k.
template <class K, class At>
inline void encodeCoefficients(BitWriter<K>& out, int dcValue, uint64_t mask, At at, int& predictor, const uint32_t* dc,
                               const uint32_t* ac, const uint32_t* bits) {
    // Coefficients of 8-bit samples lie within +-2048, so the difference fits the table
    // (category 0 and no additional bits for no difference).
    int diff = dcValue - predictor;
    predictor = dcValue;
    uint32_t d = bits[static_cast<uint16_t>(diff)];
    putSymbol(out, dc, static_cast<int>(d & 31), d >> 5);

    mask &= ~uint64_t(1);
    if (mask == 0) {
        putSymbol(out, ac, 0x00, 0);
        return;
    }
    int last = 63 - __builtin_clzll(mask);
    int next = 1;
    while (mask) {
        int k = __builtin_ctzll(mask);
        mask &= mask - 1;
        int run = k - next;
        while (run >= 16) {
            putSymbol(out, ac, 0xF0, 0);
            run -= 16;
        }
        uint32_t e = bits[static_cast<uint16_t>(at(k))];
        int n = static_cast<int>(e & 31);
        putSymbol(out, ac, (run << 4) | n, e >> 5);
        next = k + 1;
    }
    if (last != 63)
        putSymbol(out, ac, 0x00, 0);
}

// One data unit of 64 coefficients in natural order.
template <class K>
inline void encodeDataUnit(BitWriter<K>& out, const int16_t* natural, int& predictor, const uint32_t* dc,
                           const uint32_t* ac, const uint64_t (*zigzag)[256], const uint32_t* bits) {
    encodeCoefficients(
        out, natural[0], K::nonZeroMask(natural, zigzag),
        [natural](int k) { return static_cast<int>(natural[JpegTables::naturalOrder[k]]); }, predictor, dc, ac, bits);
}

// Codes width x height pixels (stride in pixels) as one interleaved 4:4:4 scan closed by
// padding and EOI; returns the end of what was written at destination. Up to four blocks
// (a 16x16 box) are transformed before any of them is coded: their transforms do not wait
// for one another, while the coding of a block waits on its branches.
template <class K>
uint8_t* encodeScan(const uint32_t* pixels, int stride, int width, int height, const float* luminance,
                    const float* chrominance, uint8_t* destination) {
    const JpegScanTables& tables = JpegScanTables::get();
    BitWriter<K> out(destination);
    constexpr int batch = 4;
    alignas(16) uint32_t edge[64];
    alignas(32) int16_t coefficients[batch][3 * 64];
    int predictor[3] = {0, 0, 0};
    int x = 0, y = 0; // the next block to transform
    while (y < height) {
        int count = 0;
        for (; count < batch && y < height; ++count) {
            const uint32_t* block = pixels + static_cast<int64_t>(y) * stride + x;
            int blockStride = stride;
            if (x + 8 > width || y + 8 > height) {
                // Edge replication: columns and rows beyond the image repeat the last one.
                for (int r = 0; r < 8; ++r) {
                    int sy = y + r < height ? y + r : height - 1;
                    for (int c = 0; c < 8; ++c) {
                        int sx = x + c < width ? x + c : width - 1;
                        edge[r * 8 + c] = pixels[static_cast<int64_t>(sy) * stride + sx];
                    }
                }
                block = edge;
                blockStride = 8;
            }
            K::forwardBlock(block, blockStride, luminance, chrominance, coefficients[count]);
            x += 8;
            if (x >= width) {
                x = 0;
                y += 8;
            }
        }
        for (int b = 0; b < count; ++b) {
            const int16_t* c = coefficients[b];
            encodeDataUnit(out, c, predictor[0], tables.dc[0], tables.ac[0], tables.zigzag, tables.bits);
            encodeDataUnit(out, c + 64, predictor[1], tables.dc[1], tables.ac[1], tables.zigzag, tables.bits);
            encodeDataUnit(out, c + 128, predictor[2], tables.dc[1], tables.ac[1], tables.zigzag, tables.bits);
        }
    }
    return out.finish();
}

} // namespace jpegscan

} // namespace velmio
