#pragma once
// JpegKernels: the per-block arithmetic of the box JPEG codec (colour conversion, the float
// AAN forward and inverse DCT, quantisation) and the whole scans built on it, in
// interchangeable sets.
//
// One table per instruction set (KernelSets.h): the portable one in JpegKernels.cpp, the
// others in JpegKernels<Set>.cpp; the AVX-512 set is the AVX2 set with scans that transform
// two blocks at once. All sets perform the same single-precision operations in the same
// order, so they give identical results: the same bytes when coding, the same pixels when
// decoding; the tests compare them. Stateless; any thread may call them.

#include "foundation/pixels/KernelSets.h"

#include <cstdint>

namespace velmio {

struct JpegKernels {
    struct Table {
        // Converts an 8x8 block of 0x..RRGGBB pixels (stride in pixels) to level-shifted Y
        // and to Cb and Cr samples (16.16 fixed-point BT.601 weights, rounded), as floats.
        void (*rgbToYcc)(const uint32_t* pixels, int stride, float* y, float* cb, float* cr);
        // Forward DCT of 64 samples in place (rows, then columns), then quantisation:
        // out[i] = (int)(dct[i] * divisors[i] + 16384.5) - 16384. Natural order.
        void (*forwardDctQuantize)(float* block, const float* divisors, int16_t* out);
        // rgbToYcc, then forwardDctQuantize of Y with the luminance divisors and of Cb and
        // Cr with the chrominance divisors, into out (Y, Cb, Cr: 3 x 64 natural order), in
        // one go: exactly the results of the two steps.
        void (*forwardBlock)(const uint32_t* pixels, int stride, const float* luminance, const float* chrominance,
                             int16_t* out);
        // Inverse DCT of 64 natural-order coefficients, dequantised in the first pass
        // (columns, then rows); writes 64 samples 0..255 as descale() gives them.
        void (*inverseDct)(const int16_t* coefficients, const float* dequant, uint8_t* out);
        // Converts 8x8 Y, Cb, Cr samples (rows of 8) into pixels 0xFFRRGGBB at out with the
        // given stride in pixels, with the offsets of colourOffsets.
        void (*yccToRgb)(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint32_t* out, int stride);
        // The whole scan of width x height pixels (stride in pixels): forwardBlock of every
        // 8x8 block (edges replicated), Huffman coding with the standard tables, padding and
        // EOI at destination (room for JPEGEncoder::maxEncodedSize); returns the end.
        uint8_t* (*encodeScan)(const uint32_t* pixels, int stride, int width, int height, const float* luminance,
                               const float* chrominance, uint8_t* destination);
        // The whole decoding of a scan of width x height pixels from length bytes of data
        // (bytes past them read as 0xFF): Huffman decoding with the standard tables,
        // inverseDct with the luminance and chrominance dequantisation tables, yccToRgb into
        // out (stride in pixels). Throws FormatException for a coefficient past position 63,
        // the pixels then holding a partial picture.
        void (*decodeScan)(const uint8_t* data, int length, const float* luminance, const float* chrominance, int width,
                           int height, uint32_t* out, int stride);
    };

    static const KernelFamily<Table>& family();
    // The table to use (chosen once).
    static const Table& kernels() {
        static const Table& chosen = *family().chosen().table;
        return chosen;
    }

    // The colour offsets of the decoder for one (Cb, Cr) pair: red 1.402 (Cr - 128), green
    // -0.34414 (Cb - 128) - 0.71414 (Cr - 128), blue 1.772 (Cb - 128), each in 16.16 fixed
    // point rounded to the nearest integer.
    static void colourOffsets(int cb, int cr, int& red, int& green, int& blue);

    // Sample of the inverse DCT for one result x: floor(x) + 4 >> 3 (x / 8 rounded), + 128,
    // clamped to 0..255 with the 10-bit wrap of the range-limit table (results beyond
    // +-511 wrap). Out-of-range floats behave like the vector conversion's.
    static int descale(float x);
};

} // namespace velmio
