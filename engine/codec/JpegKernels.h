#pragma once
// JpegKernels: the per-block arithmetic of the box JPEG codec (colour conversion, the float
// AAN forward and inverse DCT, quantisation).
//
// Every kernel has a portable scalar form (the ...Scalar functions) and a vector form. The
// vector form is used where the compiler targets SSE2 (every x86-64 build) and performs the
// same single-precision operations in the same order, so both give identical results; the
// tests compare them. Stateless; any thread may call them.

#include <cstdint>

namespace velmio {

struct JpegKernels {
    // Converts an 8x8 block of 0x..RRGGBB pixels (stride in pixels) to level-shifted Y and
    // to Cb and Cr samples (16.16 fixed-point BT.601 weights, rounded), as floats.
    static void rgbToYcc(const uint32_t* pixels, int stride, float* y, float* cb, float* cr);
    static void rgbToYccScalar(const uint32_t* pixels, int stride, float* y, float* cb, float* cr);

    // Forward DCT of 64 samples in place (rows, then columns), then quantisation by the
    // divisor table: out[i] = (int)(dct[i] * divisors[i] + 16384.5) - 16384. Natural order.
    static void forwardDctQuantize(float* block, const float* divisors, int16_t* out);
    static void forwardDctQuantizeScalar(float* block, const float* divisors, int16_t* out);

    // Inverse DCT of 64 natural-order coefficients, dequantised by the table folded into the
    // first pass; writes 64 samples 0..255 (floor(x) + 4 >> 3, i.e. x / 8 rounded, + 128,
    // clamped with the 10-bit wrap of the range-limit table).
    static void inverseDct(const int16_t* coefficients, const float* dequant, uint8_t* out);
    static void inverseDctScalar(const int16_t* coefficients, const float* dequant, uint8_t* out);

    // Converts 8x8 Y, Cb, Cr samples (0..255, rows of 8) into pixels 0xFFRRGGBB at out with
    // the given stride in pixels.
    static void yccToRgb(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint32_t* out,
                         int stride);
    static void yccToRgbScalar(const uint8_t* y, const uint8_t* cb, const uint8_t* cr,
                               uint32_t* out, int stride);

    // The colour offsets of the decoder for one (Cb, Cr) pair: red 1.402 (Cr - 128), green
    // -0.34414 (Cb - 128) - 0.71414 (Cr - 128), blue 1.772 (Cb - 128), each in 16.16 fixed
    // point rounded to the nearest integer.
    static void colourOffsets(int cb, int cr, int& red, int& green, int& blue);

    // Sample of the inverse DCT for one result value, as the range-limit table gives it.
    static int descale(float x);
};

} // namespace velmio
