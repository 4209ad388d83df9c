#include "engine/codec/JPEGDecoder.h"

#include "engine/codec/JpegDecodeScan.h"
#include "engine/codec/JpegKernels.h"
#include "engine/codec/JpegTables.h"

#include <climits>
#include <cstring>

namespace velmio {

namespace {

// The canonical codes of a Huffman table: for each length the smallest and largest code
// (0xFFFF and 0 when the length has none) and where its symbols start.
struct CanonicalCodes {
    int smallest[17];
    int largest[17];
    int offset[17];
    int count = 0; // codes in all

    explicit CanonicalCodes(const JpegTables::Huffman& table) {
        int code = 0;
        int& k = count;
        for (int len = 1; len <= 16; ++len) {
            int n = table.counts[len - 1];
            offset[len] = k;
            smallest[len] = n ? code : 0xFFFF;
            largest[len] = n ? code + n - 1 : 0;
            k += n;
            code = (code + n) << 1;
        }
    }

    // The length of the first code the top `available` bits of peek (lookBits wide) start
    // with, shortest first as the decoder searches, its symbol's place in symbols at
    // `index`; 0 when none of at most `available` bits matches.
    int match(int peek, int available, int& index) const {
        for (int len = 1; len <= available; ++len) {
            int c = (peek >> (JpegHuffmanDecoding::lookBits - len)) & ((1 << len) - 1);
            if (smallest[len] <= c && c <= largest[len]) {
                index = offset[len] + c - smallest[len];
                return len;
            }
        }
        return 0;
    }
};

} // namespace

JpegHuffmanDecoding::JpegHuffmanDecoding(const JpegTables::Huffman& table, bool dc,
                                         const JpegTables::Huffman& following) {
    const CanonicalCodes codes(table);
    std::memcpy(smallest, codes.smallest, sizeof smallest);
    std::memcpy(largest, codes.largest, sizeof largest);
    std::memcpy(offset, codes.offset, sizeof offset);
    std::memset(symbols, 0, sizeof symbols);
    for (int i = 0; i < codes.count && i < 256; ++i)
        symbols[i] = table.symbols[i];
    const CanonicalCodes next(following);
    shortBits = 0;
    for (int peek = 0; peek < (1 << lookBits); ++peek) {
        entries[peek] = {0, 0, 0, 0};
        int index = 0;
        int len = codes.match(peek, lookBits, index);
        if (!len)
            continue;
        int symbol = symbols[index];
        int size = dc ? (symbol > 16 ? 16 : symbol) : symbol & 15;
        int bits = len + size;
        int taken = bits;
        // A coefficient (or a DC value) with the end of its block right after it: the look-up
        // takes the end-of-block code too, as the next look-up would find it.
        if ((dc || size > 0) && bits < lookBits) {
            int eob = next.match((peek << bits) & ((1 << lookBits) - 1), lookBits - bits, index);
            if (eob && following.symbols[index] == 0x00)
                taken = bits + eob;
        }
        entries[peek] = {static_cast<uint8_t>(taken), static_cast<uint8_t>(size),
                         static_cast<uint8_t>(dc ? 0 : symbol >> 4), static_cast<uint8_t>(bits)};
        shortBits = taken > shortBits ? taken : shortBits;
    }
}

const JpegDecodeTables& JpegDecodeTables::get() {
    static const JpegDecodeTables tables{
        {JpegHuffmanDecoding(JpegTables::dcLuminance, true, JpegTables::acLuminance),
         JpegHuffmanDecoding(JpegTables::dcChrominance, true, JpegTables::acChrominance)},
        {JpegHuffmanDecoding(JpegTables::acLuminance, false, JpegTables::acLuminance),
         JpegHuffmanDecoding(JpegTables::acChrominance, false, JpegTables::acChrominance)}};
    return tables;
}

JPEGDecoder::JPEGDecoder() {
    JpegDecodeTables::get();
    JpegKernels::kernels();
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
    JpegKernels::kernels().decodeScan(data, length, m_dequant[0], m_dequant[1], m_width, m_height, out, stride);
}

} // namespace velmio
