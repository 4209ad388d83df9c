#include "engine/codec/JPEGDecoder.h"

#include "engine/codec/JpegKernels.h"
#include "engine/codec/JpegTables.h"

#include <climits>
#include <cstring>

namespace velmio {

namespace {

// Decoding form of one Huffman table: for each code length the smallest and largest code
// (smallest 0xFFFF and largest 0 when the length has no codes) and where its symbols start,
// plus a 9-bit look-up that resolves the short codes at once.
struct HuffmanDecoding {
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
    HuffmanDecoding(const JpegTables::Huffman& table, bool dc) {
        std::memset(symbols, 0, sizeof symbols);
        int code = 0;
        int k = 0;
        for (int len = 1; len <= 16; ++len) {
            int n = table.counts[len - 1];
            offset[len] = k;
            if (n == 0) {
                smallest[len] = 0xFFFF;
                largest[len] = 0;
            } else {
                smallest[len] = code;
                largest[len] = code + n - 1;
            }
            for (int i = 0; i < n; ++i)
                symbols[k++] = table.symbols[offset[len] + i];
            code = (code + n) << 1;
        }
        for (int peek = 0; peek < (1 << lookBits); ++peek) {
            lookup[peek] = 0;
            for (int len = 1; len <= lookBits; ++len) {
                int c = peek >> (lookBits - len);
                if (smallest[len] <= c && c <= largest[len]) {
                    lookup[peek] = static_cast<uint16_t>((len << 8) | symbols[offset[len] + c - smallest[len]]);
                    break;
                }
            }
            fast[peek] = {0, 0, 0};
            int len = lookup[peek] >> 8;
            int symbol = lookup[peek] & 0xFF;
            int size = symbol & 15;
            if (dc && len > 0 && size == 0)
                fast[peek] = {0, 0, static_cast<uint8_t>(len)};
            if (!dc && len > 0 && (symbol == 0x00 || symbol == 0xF0))
                fast[peek] = {0, symbol == 0x00 ? endOfBlock : zeroRun16, static_cast<uint8_t>(len)};
            if (len == 0 || size == 0 || len + size > lookBits)
                continue;
            int v = (peek >> (lookBits - len - size)) & ((1 << size) - 1);
            if (v < (1 << (size - 1)))
                v += 1 - (1 << size);
            fast[peek] = {static_cast<int16_t>(v), static_cast<uint8_t>(symbol >> 4), static_cast<uint8_t>(len + size)};
        }
    }
};

struct DecoderTables {
    HuffmanDecoding dc[2]{HuffmanDecoding(JpegTables::dcLuminance, true),
                          HuffmanDecoding(JpegTables::dcChrominance, true)};
    HuffmanDecoding ac[2]{HuffmanDecoding(JpegTables::acLuminance, false),
                          HuffmanDecoding(JpegTables::acChrominance, false)};
};

const DecoderTables& decoderTables() {
    static const DecoderTables tables;
    return tables;
}

// Reads the scan bit by bit. 0xFF 0x00 yields 0xFF; 0xFF before anything else (a marker),
// a 0xFF as the last byte, and every read past the end yield 0xFF without advancing.
class BitReader {
public:
    BitReader(const uint8_t* data, int length) : m_data(data), m_length(length) { fill(); }

    // The entry of the combined look-up for the next bits (at least 32 bits buffered).
    const HuffmanDecoding::Fast& fast(const HuffmanDecoding& table) {
        if (m_bits < 32)
            fill();
        unsigned peek = static_cast<unsigned>(m_acc >> (m_bits - HuffmanDecoding::lookBits)) &
                        ((1u << HuffmanDecoding::lookBits) - 1);
        return table.fast[peek];
    }
    void skip(int n) { m_bits -= n; }

    // Symbol of the table, or -1 (nothing consumed) when no code matches.
    int decodeSymbol(const HuffmanDecoding& table) {
        if (m_bits < 32)
            fill();
        unsigned peek = static_cast<unsigned>(m_acc >> (m_bits - HuffmanDecoding::lookBits)) &
                        ((1u << HuffmanDecoding::lookBits) - 1);
        unsigned entry = table.lookup[peek];
        if (entry) {
            m_bits -= static_cast<int>(entry >> 8);
            return static_cast<int>(entry & 0xFF);
        }
        int peek16 = static_cast<int>((m_acc >> (m_bits - 16)) & 0xFFFF);
        for (int len = HuffmanDecoding::lookBits + 1; len <= 16; ++len) {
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

// Decodes one data unit into natural-order coefficients. Returns false when all AC
// coefficients are zero.
bool decodeDataUnit(BitReader& in, const HuffmanDecoding& dc, const HuffmanDecoding& ac, int16_t& predictor,
                    int16_t* coefficients) {
    std::memset(coefficients, 0, 64 * sizeof(int16_t));
    const HuffmanDecoding::Fast& first = in.fast(dc);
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
        const HuffmanDecoding::Fast& e = in.fast(ac);
        if (e.length) {
            in.skip(e.length);
            if (e.run == HuffmanDecoding::endOfBlock)
                break;
            if (e.run == HuffmanDecoding::zeroRun16) {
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

} // namespace

JPEGDecoder::JPEGDecoder() {
    decoderTables();
    JpegKernels::best();
}

void JPEGDecoder::setQuality(int quality, int width, int height) {
    prepare(JpegTables::scaleForQuality(quality), width, height);
}

void JPEGDecoder::prepare(int scale, int width, int height) {
    if (width < 1 || width > 65535 || height < 1 || height > 65535)
        throw DecoderException();
    scale = scale < 0 ? 0 : (scale > 255 ? 255 : scale);
    m_width = width;
    m_height = height;
    if (scale == m_scale)
        return;
    m_scale = scale;
    const uint8_t* base[2] = {JpegTables::luminanceQuant, JpegTables::chrominanceQuant};
    for (int t = 0; t < 2; ++t) {
        for (int i = 0; i < 64; ++i) {
            int q = JpegTables::quantValue(base[t], i, scale);
            m_dequant[t][i] = static_cast<float>(q * JpegTables::aan[i / 8] * JpegTables::aan[i % 8]);
        }
    }
}

void JPEGDecoder::decode(const char* data, int length, Array<uint32_t>& pixels) {
    if (!isPrepared())
        throw DecoderException();
    int64_t count = static_cast<int64_t>(m_width) * m_height;
    if (count > INT_MAX)
        throw MemoryException(); // more pixels than an array holds
    pixels.setCount(static_cast<int>(count));
    decodeTo(reinterpret_cast<const uint8_t*>(data), length, pixels.data, m_width);
}

void JPEGDecoder::decodeTo(const uint8_t* data, int length, uint32_t* out, int stride) {
    if (!isPrepared())
        throw DecoderException();
    if (!data || length < 0)
        length = 0;
    const DecoderTables& tables = decoderTables();
    const JpegKernels::Set& kernels = JpegKernels::best();
    BitReader in(data, length);
    alignas(16) int16_t coefficients[64];
    alignas(16) uint8_t samples[3][64];
    alignas(16) uint32_t edge[64];
    int16_t predictor[3] = {0, 0, 0};
    for (int y = 0; y < m_height; y += 8) {
        for (int x = 0; x < m_width; x += 8) {
            for (int c = 0; c < 3; ++c) {
                int t = c == 0 ? 0 : 1;
                if (decodeDataUnit(in, tables.dc[t], tables.ac[t], predictor[c], coefficients))
                    kernels.inverseDct(coefficients, m_dequant[t], samples[c]);
                else
                    std::memset(samples[c], JpegKernels::descale(coefficients[0] * m_dequant[t][0]), 64);
            }
            uint32_t* target = out + static_cast<int64_t>(y) * stride + x;
            bool inside = x + 8 <= m_width && y + 8 <= m_height;
            kernels.yccToRgb(samples[0], samples[1], samples[2], inside ? target : edge, inside ? stride : 8);
            if (!inside) {
                int w = m_width - x < 8 ? m_width - x : 8;
                int h = m_height - y < 8 ? m_height - y : 8;
                for (int r = 0; r < h; ++r)
                    std::memcpy(target + static_cast<int64_t>(r) * stride, edge + r * 8, w * sizeof(uint32_t));
            }
        }
    }
}

} // namespace velmio
