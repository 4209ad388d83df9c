#pragma once
// JPEGDecoder: decodes the entropy-coded data written by JPEGEncoder (a headerless baseline
// scan: Y, Cb, Cr with 1x1 sampling, the standard Huffman tables, the standard quantisation
// tables scaled by the transmitted scale) back into 32-bit pixels.
//
// Every read is bounded by the given length: bytes past the end read as 0xFF, as after the
// EOI marker. Codes that match no Huffman code are passed over as the format allows; a run of
// AC coefficients past position 63 is a format error.
//
// The scan is decoded by the fastest JpegKernels set this processor runs (chosen at run
// time; AVX-512 processors transform two MCUs at once): every set draws the same pixels.
//
// One thread uses an instance at a time (the viewer's screen channel). Decoding allocates
// nothing beyond growing the caller's pixel array.

#include "foundation/base/Array.h"
#include "foundation/base/Exception.h"

#include <cstdint>

namespace velmio {

class JPEGDecoder {
public:
    // Bad configuration (size out of 1..65535) or decoding before any configuration.
    // Thrown by value.
    class DecoderException : public Exception {};

    // Unconfigured: decode throws until prepare or setQuality has run.
    JPEGDecoder();

    // quality 0..100 gives the scale 255 - floor(quality * 255 / 100), then prepare.
    void setQuality(int quality, int width, int height);
    // Configures scale (0..255, clamped) and image size (1..65535 each, else
    // DecoderException). Returns at once when nothing changes.
    void prepare(int scale, int width, int height);

    bool isPrepared() const { return m_scale >= 0; }
    int scale() const { return m_scale; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Decodes length bytes into pixels: its count becomes width x height, each pixel
    // 0xFFRRGGBB. Throws FormatException for a coefficient past position 63 (pixels then
    // hold a partial picture), DecoderException when unconfigured, MemoryException when
    // pixels cannot grow (also when width x height exceeds what an Array counts).
    void decode(const char* data, int length, Array<uint32_t>& pixels);

    // As decode, writing width x height pixels at out with a row stride of `stride` pixels.
    void decodeTo(const uint8_t* data, int length, uint32_t* out, int stride);

private:
    int m_scale = -1;
    int m_width = 0;
    int m_height = 0;
    alignas(16) float m_dequant[2][64];
};

} // namespace velmio
