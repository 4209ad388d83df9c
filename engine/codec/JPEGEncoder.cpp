#include "engine/codec/JPEGEncoder.h"

#include "engine/codec/JpegKernels.h"
#include "engine/codec/JpegScan.h"
#include "engine/codec/JpegTables.h"

#include <cstring>
#include <memory>

namespace velmio {

namespace {

// Code and length of every symbol of one Huffman table, assigned canonically.
// Codes are assigned canonically; each entry holds the code followed by room for the
// symbol's additional bits (see JpegScanTables).
void buildCodes(const JpegTables::Huffman& table, bool dc, uint32_t* entry) {
    auto extraBits = [dc](int symbol) { return static_cast<unsigned>(dc ? symbol : symbol & 15); };
    for (int symbol = 0; symbol < 256; ++symbol)
        entry[symbol] = extraBits(symbol);
    unsigned next = 0;
    int k = 0;
    for (int len = 1; len <= 16; ++len) {
        for (int i = 0; i < table.counts[len - 1]; ++i) {
            uint8_t symbol = table.symbols[k++];
            unsigned n = extraBits(symbol);
            entry[symbol] = (next++ << n) << 5 | (static_cast<unsigned>(len) + n);
        }
        next <<= 1;
    }
}

std::unique_ptr<JpegScanTables> makeScanTables() {
    auto made = std::make_unique<JpegScanTables>();
    JpegScanTables& t = *made;
    buildCodes(JpegTables::dcLuminance, true, t.dc[0]);
    buildCodes(JpegTables::dcChrominance, true, t.dc[1]);
    buildCodes(JpegTables::acLuminance, false, t.ac[0]);
    buildCodes(JpegTables::acChrominance, false, t.ac[1]);
    for (int row = 0; row < 8; ++row) {
        for (int b = 0; b < 256; ++b) {
            uint64_t m = 0;
            for (int col = 0; col < 8; ++col)
                if (b & (1 << col))
                    m |= uint64_t(1) << JpegTables::zigzag[row * 8 + col];
            t.zigzag[row][b] = m;
        }
    }
    for (int i = 0; i < 65536; ++i) {
        int v = static_cast<int16_t>(i);
        int n = v == 0 ? 0 : 32 - __builtin_clz(static_cast<unsigned>(v < 0 ? -v : v));
        uint32_t extra = static_cast<uint32_t>(v < 0 ? v - 1 : v) & ((1u << n) - 1);
        t.bits[i] = extra << 5 | static_cast<uint32_t>(n);
    }
    return made;
}

} // namespace

const JpegScanTables& JpegScanTables::get() {
    static const std::unique_ptr<JpegScanTables> tables = makeScanTables();
    return *tables;
}

JPEGEncoder::JPEGEncoder() {
    JpegScanTables::get();
    JpegKernels::kernels();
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
    uint8_t* end = JpegKernels::kernels().encodeScan(pixels, stride, m_width, m_height, m_divisors[0], m_divisors[1],
                                                     destination);
    return static_cast<int>(end - destination);
}

} // namespace velmio
