#pragma once
// JPEGEncoder: codes a small image of 32-bit pixels (in practice one 16x16 box of the screen
// stream) as the entropy-coded data of a baseline JPEG scan.
//
// The output is nothing but the entropy-coded segment and EOI: no SOI, DQT, SOF, DHT or SOS.
// The omitted headers are fixed: 8-bit samples, three components Y, Cb, Cr in one interleaved
// scan, 1x1 sampling (4:4:4), quantisation table 0 for Y and 1 for Cb/Cr (the standard
// luminance and chrominance tables scaled by the quantisation scale), the standard Huffman
// tables, no restart interval. Only the scale travels (in the full-screen header), so the
// decoder can rebuild the tables.
//
// The scan is closed by p + 1 one-bits, p being the free bit positions of the last byte
// (a whole 0xFF 0x00 when the data ends on a byte boundary), then 0xFF 0xD9.
//
// One thread uses an instance at a time. Tables are rebuilt only when the scale changes;
// encoding allocates nothing beyond growing the caller's output array.

#include "foundation/base/Array.h"
#include "foundation/base/Exception.h"

#include <cstdint>

namespace velmio {

class JPEGEncoder {
public:
    // Construction failure for lack of memory ("Not enough memory."). Thrown by value. This
    // encoder keeps no large tables (categories and additional bits are computed), so its
    // construction does not fail; the class stays for callers that catch it.
    class EncoderException : public Exception {};

    // Scale 26 (quality 90), image size 16 x 16.
    JPEGEncoder();

    // quality 0..100 (clamped); the scale becomes 255 - floor(quality * 255 / 100). The
    // tables are rebuilt only when the scale changes. width and height: 1..65535.
    void setQuality(int quality, int width, int height);
    // Sets the quantisation scale (0..255, clamped) directly.
    void setScale(int scale);

    int scale() const { return m_scale; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The quantisation table (0 luminance, 1 chrominance) in zigzag order, as a DQT segment
    // would carry it.
    const uint8_t* quantTable(int which) const { return m_quant[which & 1]; }
    // The divisors the scan is coded with (0 luminance, 1 chrominance), natural order.
    const float* divisors(int which) const { return m_divisors[which & 1]; }

    // Encodes width x height pixels (row stride = width; red in bits 16-23, green 8-15, blue
    // 0-7, bits 24-31 ignored). The result replaces the content of out.
    // Throws MemoryException when out cannot grow.
    void encode(const uint32_t* pixels, ByteArray& out);

    // As encode, for pixels with a row stride of `stride` pixels; appends to out and
    // returns the number of bytes appended. Throws MemoryException when out cannot grow
    // (out is then unchanged).
    int encodeAppend(const uint32_t* pixels, int stride, ByteArray& out);

    // Upper bound of the encoded size of a width x height image.
    static int maxEncodedSize(int width, int height);

private:
    int encodeTo(const uint32_t* pixels, int stride, uint8_t* destination);
    void buildTables();

    int m_scale = -1;
    int m_width = 16;
    int m_height = 16;
    uint8_t m_quant[2][64];
    alignas(16) float m_divisors[2][64];
};

} // namespace velmio
