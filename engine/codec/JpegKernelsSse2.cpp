// The SSE2 set of JpegKernels (KernelSets.h), built with the SSE2 set's options.

#include "engine/codec/JpegKernels.h"

#include "engine/codec/JpegDecodeScan.h"
#include "engine/codec/JpegScan.h"
#include "engine/codec/JpegTransforms.h"

#ifdef VELMIO_KERNEL_SET_ENABLED
#include <emmintrin.h>

namespace velmio {

using jpegtransforms::forwardPass;
using jpegtransforms::inversePass;

namespace {

struct F4 {
    __m128 v;
};
inline F4 operator+(F4 a, F4 b) { return {_mm_add_ps(a.v, b.v)}; }
inline F4 operator-(F4 a, F4 b) { return {_mm_sub_ps(a.v, b.v)}; }
inline F4 operator*(F4 a, float c) { return {_mm_mul_ps(a.v, _mm_set1_ps(c))}; }

// Transposes the 8x8 block held as rows of two halves (lo: columns 0-3, hi: columns 4-7).
inline void transpose(F4* lo, F4* hi) {
    __m128 a0 = lo[0].v, a1 = lo[1].v, a2 = lo[2].v, a3 = lo[3].v;
    __m128 b0 = lo[4].v, b1 = lo[5].v, b2 = lo[6].v, b3 = lo[7].v;
    __m128 c0 = hi[0].v, c1 = hi[1].v, c2 = hi[2].v, c3 = hi[3].v;
    __m128 d0 = hi[4].v, d1 = hi[5].v, d2 = hi[6].v, d3 = hi[7].v;
    _MM_TRANSPOSE4_PS(a0, a1, a2, a3);
    _MM_TRANSPOSE4_PS(b0, b1, b2, b3);
    _MM_TRANSPOSE4_PS(c0, c1, c2, c3);
    _MM_TRANSPOSE4_PS(d0, d1, d2, d3);
    lo[0].v = a0, lo[1].v = a1, lo[2].v = a2, lo[3].v = a3;
    hi[0].v = b0, hi[1].v = b1, hi[2].v = b2, hi[3].v = b3;
    lo[4].v = c0, lo[5].v = c1, lo[6].v = c2, lo[7].v = c3;
    hi[4].v = d0, hi[5].v = d1, hi[6].v = d2, hi[7].v = d3;
}

inline __m128i floorVector(__m128 x) {
    __m128i t = _mm_cvttps_epi32(x);
    // Truncation rounded a negative non-integer up: take one off there.
    return _mm_add_epi32(t, _mm_castps_si128(_mm_cmplt_ps(x, _mm_cvtepi32_ps(t))));
}

inline __m128i descaleVector(__m128 x) {
    __m128i t = floorVector(x);
    __m128i d = _mm_srai_epi32(_mm_add_epi32(t, _mm_set1_epi32(4)), 3);
    d = _mm_srai_epi32(_mm_slli_epi32(d, 22), 22);
    return _mm_add_epi32(d, _mm_set1_epi32(128));
}

// Colour offsets of the decoder for four (Cb - 128, Cr - 128) pairs, in 16.16 fixed point
// rounded. Every product and sum is an integer below 2^24, so float arithmetic is exact.
inline void offsetsVector(__m128i cb, __m128i cr, __m128i& red, __m128i& green, __m128i& blue) {
    __m128 fcb = _mm_cvtepi32_ps(cb);
    __m128 fcr = _mm_cvtepi32_ps(cr);
    const __m128 half = _mm_set1_ps(32768.0f);
    red = _mm_srai_epi32(_mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(fcr, _mm_set1_ps(91881.0f)), half)), 16);
    blue = _mm_srai_epi32(_mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(fcb, _mm_set1_ps(116130.0f)), half)), 16);
    green = _mm_srai_epi32(
        _mm_cvttps_epi32(_mm_add_ps(
            _mm_add_ps(_mm_mul_ps(fcb, _mm_set1_ps(-22554.0f)), _mm_mul_ps(fcr, _mm_set1_ps(-46802.0f))), half)),
        16);
}

void rgbToYccSse2(const uint32_t* pixels, int stride, float* y, float* cb, float* cr) {
    const __m128i mask = _mm_set1_epi32(0xFF);
    const __m128i bias = _mm_set1_epi32(128);
    for (int row = 0; row < 8; ++row) {
        const uint32_t* p = pixels + row * stride;
        for (int half = 0; half < 2; ++half) {
            __m128i px = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4 * half));
            __m128 r = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(px, 16), mask));
            __m128 g = _mm_cvtepi32_ps(_mm_and_si128(_mm_srli_epi32(px, 8), mask));
            __m128 b = _mm_cvtepi32_ps(_mm_and_si128(px, mask));
            // Every product and sum is an integer below 2^24, so the float sums are exact.
            __m128 ys = _mm_add_ps(_mm_add_ps(_mm_mul_ps(r, _mm_set1_ps(19595.0f)),
                                              _mm_mul_ps(g, _mm_set1_ps(38470.0f))),
                                   _mm_add_ps(_mm_mul_ps(b, _mm_set1_ps(7471.0f)), _mm_set1_ps(32768.0f)));
            __m128 cbs = _mm_add_ps(_mm_add_ps(_mm_mul_ps(r, _mm_set1_ps(-11058.0f)),
                                               _mm_mul_ps(g, _mm_set1_ps(-21708.0f))),
                                    _mm_add_ps(_mm_mul_ps(b, _mm_set1_ps(32768.0f)), _mm_set1_ps(32767.0f)));
            __m128 crs = _mm_add_ps(_mm_add_ps(_mm_mul_ps(r, _mm_set1_ps(32768.0f)),
                                               _mm_mul_ps(g, _mm_set1_ps(-27438.0f))),
                                    _mm_add_ps(_mm_mul_ps(b, _mm_set1_ps(-5328.0f)), _mm_set1_ps(32767.0f)));
            __m128i yi = _mm_sub_epi32(_mm_srai_epi32(_mm_cvttps_epi32(ys), 16), bias);
            __m128i cbi = _mm_srai_epi32(_mm_cvttps_epi32(cbs), 16);
            __m128i cri = _mm_srai_epi32(_mm_cvttps_epi32(crs), 16);
            int i = row * 8 + 4 * half;
            _mm_storeu_ps(y + i, _mm_cvtepi32_ps(yi));
            _mm_storeu_ps(cb + i, _mm_cvtepi32_ps(cbi));
            _mm_storeu_ps(cr + i, _mm_cvtepi32_ps(cri));
        }
    }
}

void forwardDctQuantizeSse2(float* block, const float* divisors, int16_t* out) {
    F4 lo[8], hi[8];
    for (int r = 0; r < 8; ++r) {
        lo[r].v = _mm_loadu_ps(block + r * 8);
        hi[r].v = _mm_loadu_ps(block + r * 8 + 4);
    }
    // Rows first: in the transposed block each vector lane is one row.
    transpose(lo, hi);
    forwardPass(lo);
    forwardPass(hi);
    transpose(lo, hi);
    forwardPass(lo);
    forwardPass(hi);
    const __m128 bias = _mm_set1_ps(16384.5f);
    const __m128i unbias = _mm_set1_epi32(16384);
    for (int r = 0; r < 8; ++r) {
        __m128 a = _mm_add_ps(_mm_mul_ps(lo[r].v, _mm_loadu_ps(divisors + r * 8)), bias);
        __m128 b = _mm_add_ps(_mm_mul_ps(hi[r].v, _mm_loadu_ps(divisors + r * 8 + 4)), bias);
        __m128i ia = _mm_sub_epi32(_mm_cvttps_epi32(a), unbias);
        __m128i ib = _mm_sub_epi32(_mm_cvttps_epi32(b), unbias);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + r * 8), _mm_packs_epi32(ia, ib));
    }
}

void inverseDctSse2(const int16_t* coefficients, const float* dequant, uint8_t* out) {
    F4 lo[8], hi[8];
    for (int r = 0; r < 8; ++r) {
        __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(coefficients + r * 8));
        __m128i c0 = _mm_srai_epi32(_mm_unpacklo_epi16(c, c), 16);
        __m128i c1 = _mm_srai_epi32(_mm_unpackhi_epi16(c, c), 16);
        lo[r].v = _mm_mul_ps(_mm_cvtepi32_ps(c0), _mm_loadu_ps(dequant + r * 8));
        hi[r].v = _mm_mul_ps(_mm_cvtepi32_ps(c1), _mm_loadu_ps(dequant + r * 8 + 4));
    }
    // Columns first (each lane is one column), then rows in the transposed block.
    inversePass(lo);
    inversePass(hi);
    transpose(lo, hi);
    inversePass(lo);
    inversePass(hi);
    transpose(lo, hi);
    for (int r = 0; r < 8; ++r) {
        __m128i w = _mm_packs_epi32(descaleVector(lo[r].v), descaleVector(hi[r].v));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + r * 8), _mm_packus_epi16(w, w));
    }
}

void yccToRgbSse2(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint32_t* out, int stride) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i centre = _mm_set1_epi32(128);
    const __m128i alpha = _mm_set1_epi16(255);
    for (int row = 0; row < 8; ++row) {
        __m128i y16 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(y + row * 8)), zero);
        __m128i cb16 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(cb + row * 8)), zero);
        __m128i cr16 = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(cr + row * 8)), zero);
        __m128i rLo, gLo, bLo, rHi, gHi, bHi;
        offsetsVector(_mm_sub_epi32(_mm_unpacklo_epi16(cb16, zero), centre),
                      _mm_sub_epi32(_mm_unpacklo_epi16(cr16, zero), centre), rLo, gLo, bLo);
        offsetsVector(_mm_sub_epi32(_mm_unpackhi_epi16(cb16, zero), centre),
                      _mm_sub_epi32(_mm_unpackhi_epi16(cr16, zero), centre), rHi, gHi, bHi);
        __m128i r16 = _mm_add_epi16(y16, _mm_packs_epi32(rLo, rHi));
        __m128i g16 = _mm_add_epi16(y16, _mm_packs_epi32(gLo, gHi));
        __m128i b16 = _mm_add_epi16(y16, _mm_packs_epi32(bLo, bHi));
        __m128i bg = _mm_packus_epi16(b16, g16);   // b0..b7 g0..g7, clamped to 0..255
        __m128i ra = _mm_packus_epi16(r16, alpha); // r0..r7 a0..a7
        __m128i bgPairs = _mm_unpacklo_epi8(bg, _mm_srli_si128(bg, 8));
        __m128i raPairs = _mm_unpacklo_epi8(ra, _mm_srli_si128(ra, 8));
        uint32_t* o = out + row * stride;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi16(bgPairs, raPairs));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 4), _mm_unpackhi_epi16(bgPairs, raPairs));
    }
}

void forwardBlockSse2(const uint32_t* pixels, int stride, const float* luminance, const float* chrominance,
                      int16_t* out) {
    alignas(16) float samples[3][64];
    rgbToYccSse2(pixels, stride, samples[0], samples[1], samples[2]);
    forwardDctQuantizeSse2(samples[0], luminance, out);
    forwardDctQuantizeSse2(samples[1], chrominance, out + 64);
    forwardDctQuantizeSse2(samples[2], chrominance, out + 128);
}

struct Sse2Block {
    static void forwardBlock(const uint32_t* pixels, int stride, const float* luminance, const float* chrominance,
                             int16_t* out) {
        forwardBlockSse2(pixels, stride, luminance, chrominance, out);
    }
    // Bit k set when coefficient k of the zigzag sequence is non-zero, a row of the block a
    // byte of the comparison's mask.
    static uint64_t nonZeroMask(const int16_t* natural, const uint64_t (*table)[256]) {
        const __m128i zero = _mm_setzero_si128();
        uint64_t mask = 0;
        for (int i = 0; i < 4; ++i) {
            __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(natural + 16 * i));
            __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(natural + 16 * i + 8));
            __m128i zeros = _mm_packs_epi16(_mm_cmpeq_epi16(a, zero), _mm_cmpeq_epi16(b, zero));
            unsigned rows = ~static_cast<unsigned>(_mm_movemask_epi8(zeros)) & 0xFFFF;
            mask |= table[2 * i][rows & 0xFF] | table[2 * i + 1][rows >> 8];
        }
        return mask;
    }
};

const JpegKernels::Table table = {
    .rgbToYcc = rgbToYccSse2,
    .forwardDctQuantize = forwardDctQuantizeSse2,
    .forwardBlock = forwardBlockSse2,
    .inverseDct = inverseDctSse2,
    .yccToRgb = yccToRgbSse2,
    .encodeScan = jpegscan::encodeScan<Sse2Block>,
    .decodeScan = jpegdecode::decodeScan<jpegdecode::BlockMcu<inverseDctSse2, yccToRgbSse2>>,
};

} // namespace

} // namespace velmio

#endif

namespace velmio {
extern const JpegKernels::Table* const jpegKernelsSse2 = VELMIO_KERNEL_SET_TABLE(table);
} // namespace velmio
