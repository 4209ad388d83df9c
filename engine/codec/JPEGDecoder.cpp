#include "engine/codec/JPEGDecoder.h"

#include "engine/codec/JpegDecodeScan.h"
#include "engine/codec/JpegKernels.h"
#include "engine/codec/JpegTables.h"

#include <climits>
#include <cstring>

namespace velmio {

JpegHuffmanDecoding::JpegHuffmanDecoding(const JpegTables::Huffman& table, bool dc) {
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

const JpegDecodeTables& JpegDecodeTables::get() {
    static const JpegDecodeTables tables{
        {JpegHuffmanDecoding(JpegTables::dcLuminance, true), JpegHuffmanDecoding(JpegTables::dcChrominance, true)},
        {JpegHuffmanDecoding(JpegTables::acLuminance, false), JpegHuffmanDecoding(JpegTables::acChrominance, false)}};
    return tables;
}

JPEGDecoder::JPEGDecoder() {
    JpegDecodeTables::get();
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
    JpegKernels::best().decodeScan(data, length, m_dequant[0], m_dequant[1], m_width, m_height, out, stride);
}

} // namespace velmio
