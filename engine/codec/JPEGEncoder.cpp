#include "engine/codec/JPEGEncoder.h"

#include "engine/codec/JpegKernels.h"
#include "engine/codec/JpegTables.h"

#include <cstring>

#if defined(__SSE2__) && !defined(VELMIO_CODEC_NO_SIMD)
#include <emmintrin.h>
#endif

namespace velmio {

namespace {

class BitWriter;

// Code and length of every symbol of one Huffman table, assigned canonically, in one word
// per symbol: the code above bit 5, the length (1..16, 0 for no code) in bits 0-4.
struct HuffmanCodes {
    uint32_t entry[256];

    explicit HuffmanCodes(const JpegTables::Huffman& table) {
        std::memset(entry, 0, sizeof entry);
        unsigned next = 0;
        int k = 0;
        for (int len = 1; len <= 16; ++len) {
            for (int i = 0; i < table.counts[len - 1]; ++i) {
                uint8_t symbol = table.symbols[k++];
                entry[symbol] = next++ << 5 | static_cast<unsigned>(len);
            }
            next <<= 1;
        }
    }
    // The code of symbol followed by n additional bits.
    void put(BitWriter& out, int symbol, uint32_t extra, int n) const;
};

struct EncoderTables {
    HuffmanCodes dc[2]{HuffmanCodes(JpegTables::dcLuminance), HuffmanCodes(JpegTables::dcChrominance)};
    HuffmanCodes ac[2]{HuffmanCodes(JpegTables::acLuminance), HuffmanCodes(JpegTables::acChrominance)};
};

const EncoderTables& encoderTables() {
    static const EncoderTables tables;
    return tables;
}

// Bits are gathered most significant first in a 64-bit word and leave eight bytes at a time
// (0xFF bytes stuffed with 0x00); a code never waits for a byte to fill.
class BitWriter {
public:
    explicit BitWriter(uint8_t* destination) : m_out(destination) {}

    // length 1..32 bits; bits above length are ignored.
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

inline void HuffmanCodes::put(BitWriter& out, int symbol, uint32_t extra, int n) const {
    uint32_t e = entry[symbol];
    out.put((e >> 5 << n) | extra, static_cast<int>(e & 31) + n);
}

inline int bitLength(unsigned v) { return v ? 32 - __builtin_clz(v) : 0; }

// zigzagBits[row][b]: the zigzag-order mask bits of the non-zero coefficients of one row
// (bit c of b set: column c of that row non-zero), so that a natural-order mask becomes a
// zigzag-order mask with eight look-ups.
struct ZigzagBits {
    uint64_t bits[8][256];
    ZigzagBits() {
        for (int row = 0; row < 8; ++row) {
            for (int b = 0; b < 256; ++b) {
                uint64_t m = 0;
                for (int col = 0; col < 8; ++col)
                    if (b & (1 << col))
                        m |= uint64_t(1) << JpegTables::zigzag[row * 8 + col];
                bits[row][b] = m;
            }
        }
    }
};

const ZigzagBits& zigzagBits() {
    static const ZigzagBits table;
    return table;
}

// Bit k set when coefficient k of the zigzag sequence is non-zero.
inline uint64_t nonZeroZigzagMask(const int16_t* natural, const ZigzagBits& table) {
#if defined(__SSE2__) && !defined(VELMIO_CODEC_NO_SIMD)
    const __m128i zero = _mm_setzero_si128();
    uint64_t mask = 0;
    for (int i = 0; i < 4; ++i) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(natural + 16 * i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(natural + 16 * i + 8));
        __m128i zeros = _mm_packs_epi16(_mm_cmpeq_epi16(a, zero), _mm_cmpeq_epi16(b, zero));
        unsigned rows = ~static_cast<unsigned>(_mm_movemask_epi8(zeros)) & 0xFFFF;
        mask |= table.bits[2 * i][rows & 0xFF] | table.bits[2 * i + 1][rows >> 8];
    }
    return mask;
#else
    uint64_t mask = 0;
    for (int row = 0; row < 8; ++row) {
        unsigned b = 0;
        for (int col = 0; col < 8; ++col)
            b |= static_cast<unsigned>(natural[row * 8 + col] != 0) << col;
        mask |= table.bits[row][b];
    }
    return mask;
#endif
}

void encodeDataUnit(BitWriter& out, const int16_t* natural, int& predictor, const HuffmanCodes& dc,
                    const HuffmanCodes& ac, const ZigzagBits& zigzag) {
    int diff = natural[0] - predictor;
    predictor = natural[0];
    if (diff == 0) {
        dc.put(out, 0, 0, 0);
    } else {
        int n = bitLength(static_cast<unsigned>(diff < 0 ? -diff : diff));
        uint32_t extra = static_cast<uint32_t>(diff < 0 ? diff - 1 : diff) & ((1u << n) - 1);
        dc.put(out, n, extra, n);
    }

    uint64_t mask = nonZeroZigzagMask(natural, zigzag) & ~uint64_t(1);
    if (mask == 0) {
        ac.put(out, 0x00, 0, 0);
        return;
    }
    int last = 63 - __builtin_clzll(mask);
    int next = 1;
    while (mask) {
        int k = __builtin_ctzll(mask);
        mask &= mask - 1;
        int run = k - next;
        while (run >= 16) {
            ac.put(out, 0xF0, 0, 0);
            run -= 16;
        }
        int v = natural[JpegTables::naturalOrder[k]];
        int n = bitLength(static_cast<unsigned>(v < 0 ? -v : v));
        uint32_t extra = static_cast<uint32_t>(v < 0 ? v - 1 : v) & ((1u << n) - 1);
        ac.put(out, (run << 4) | n, extra, n);
        next = k + 1;
    }
    if (last != 63)
        ac.put(out, 0x00, 0, 0);
}

} // namespace

JPEGEncoder::JPEGEncoder() {
    encoderTables();
    zigzagBits();
    JpegKernels::best();
    setScale(26);
}

void JPEGEncoder::setQuality(int quality, int width, int height) {
    m_width = width < 1 ? 1 : (width > 65535 ? 65535 : width);
    m_height = height < 1 ? 1 : (height > 65535 ? 65535 : height);
    setScale(JpegTables::scaleForQuality(quality));
}

void JPEGEncoder::setScale(int scale) {
    scale = scale < 0 ? 0 : (scale > 255 ? 255 : scale);
    if (scale == m_scale)
        return;
    m_scale = scale;
    buildTables();
}

void JPEGEncoder::buildTables() {
    const uint8_t* base[2] = {JpegTables::luminanceQuant, JpegTables::chrominanceQuant};
    for (int t = 0; t < 2; ++t) {
        for (int i = 0; i < 64; ++i) {
            int q = JpegTables::quantValue(base[t], i, m_scale);
            m_quant[t][JpegTables::zigzag[i]] = static_cast<uint8_t>(q);
            m_divisors[t][i] = static_cast<float>(1.0 / (q * JpegTables::aan[i / 8] * JpegTables::aan[i % 8] * 8.0));
        }
    }
}

int JPEGEncoder::maxEncodedSize(int width, int height) {
    // A data unit codes at most 22 DC bits and 63 x 26 AC bits (208 bytes); stuffing can
    // double that; then the padding byte and EOI.
    int64_t blocks = static_cast<int64_t>((width + 7) / 8) * ((height + 7) / 8);
    int64_t size = blocks * 3 * 208 * 2 + 8;
    return size > INT32_MAX ? INT32_MAX : static_cast<int>(size);
}

void JPEGEncoder::encode(const uint32_t* pixels, ByteArray& out) {
    out.clear();
    encodeAppend(pixels, m_width, out);
}

int JPEGEncoder::encodeAppend(const uint32_t* pixels, int stride, ByteArray& out) {
    int start = out.count;
    int64_t needed = static_cast<int64_t>(start) + maxEncodedSize(m_width, m_height);
    if (needed > INT32_MAX)
        throw MemoryException();
    out.setCount(static_cast<int>(needed));
    int written = encodeTo(pixels, stride, reinterpret_cast<uint8_t*>(out.data + start));
    out.setCount(start + written);
    return written;
}

int JPEGEncoder::encodeTo(const uint32_t* pixels, int stride, uint8_t* destination) {
    const EncoderTables& tables = encoderTables();
    const ZigzagBits& zigzag = zigzagBits();
    const JpegKernels::Set& kernels = JpegKernels::best();
    BitWriter out(destination);
    alignas(16) uint32_t edge[64];
    alignas(32) int16_t coefficients[3 * 64];
    int predictor[3] = {0, 0, 0};
    for (int y = 0; y < m_height; y += 8) {
        for (int x = 0; x < m_width; x += 8) {
            const uint32_t* block = pixels + static_cast<int64_t>(y) * stride + x;
            int blockStride = stride;
            if (x + 8 > m_width || y + 8 > m_height) {
                // Edge replication: columns and rows beyond the image repeat the last one.
                for (int r = 0; r < 8; ++r) {
                    int sy = y + r < m_height ? y + r : m_height - 1;
                    for (int c = 0; c < 8; ++c) {
                        int sx = x + c < m_width ? x + c : m_width - 1;
                        edge[r * 8 + c] = pixels[static_cast<int64_t>(sy) * stride + sx];
                    }
                }
                block = edge;
                blockStride = 8;
            }
            kernels.forwardBlock(block, blockStride, m_divisors[0], m_divisors[1], coefficients);
            for (int c = 0; c < 3; ++c) {
                int t = c == 0 ? 0 : 1;
                encodeDataUnit(out, coefficients + 64 * c, predictor[c], tables.dc[t], tables.ac[t], zigzag);
            }
        }
    }
    return static_cast<int>(out.finish() - destination);
}

} // namespace velmio
