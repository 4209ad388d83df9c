// The AVX2 set of JpegKernels, built with the AVX2 set's options (AVX2 without FMA, so every
// operation rounds as in the other sets, and BMI1/BMI2 for the scan); nothing here runs
// before KernelSets has checked the processor.

#include "engine/codec/JpegKernels.h"

#include "engine/codec/JpegDecodeScan.h"
#include "engine/codec/JpegScan.h"
#include "engine/codec/JpegTransforms.h"

#ifdef VELMIO_KERNEL_SET_ENABLED
#include <immintrin.h>

namespace velmio {

namespace {

using jpegtransforms::forwardPass;
using jpegtransforms::inversePass;

// One row of eight floats.
struct F8 {
    __m256 v;
};
inline F8 operator+(F8 a, F8 b) { return {_mm256_add_ps(a.v, b.v)}; }
inline F8 operator-(F8 a, F8 b) { return {_mm256_sub_ps(a.v, b.v)}; }
inline F8 operator*(F8 a, float c) { return {_mm256_mul_ps(a.v, _mm256_set1_ps(c))}; }

// One row of eight floats of each of a block's three components, so that the steps of the
// three transforms alternate in the code: each step has three independent operations to
// offer the processor where one transform alone leaves it waiting on the step before.
struct F8T {
    __m256 v[3];
};
inline F8T operator+(F8T x, F8T y) {
    return {{_mm256_add_ps(x.v[0], y.v[0]), _mm256_add_ps(x.v[1], y.v[1]), _mm256_add_ps(x.v[2], y.v[2])}};
}
inline F8T operator-(F8T x, F8T y) {
    return {{_mm256_sub_ps(x.v[0], y.v[0]), _mm256_sub_ps(x.v[1], y.v[1]), _mm256_sub_ps(x.v[2], y.v[2])}};
}
inline F8T operator*(F8T x, float c) {
    const __m256 k = _mm256_set1_ps(c);
    return {{_mm256_mul_ps(x.v[0], k), _mm256_mul_ps(x.v[1], k), _mm256_mul_ps(x.v[2], k)}};
}

inline void transpose(F8* r) {
    __m256 t0 = _mm256_unpacklo_ps(r[0].v, r[1].v);
    __m256 t1 = _mm256_unpackhi_ps(r[0].v, r[1].v);
    __m256 t2 = _mm256_unpacklo_ps(r[2].v, r[3].v);
    __m256 t3 = _mm256_unpackhi_ps(r[2].v, r[3].v);
    __m256 t4 = _mm256_unpacklo_ps(r[4].v, r[5].v);
    __m256 t5 = _mm256_unpackhi_ps(r[4].v, r[5].v);
    __m256 t6 = _mm256_unpacklo_ps(r[6].v, r[7].v);
    __m256 t7 = _mm256_unpackhi_ps(r[6].v, r[7].v);
    __m256 u0 = _mm256_shuffle_ps(t0, t2, 0x44);
    __m256 u1 = _mm256_shuffle_ps(t0, t2, 0xEE);
    __m256 u2 = _mm256_shuffle_ps(t1, t3, 0x44);
    __m256 u3 = _mm256_shuffle_ps(t1, t3, 0xEE);
    __m256 u4 = _mm256_shuffle_ps(t4, t6, 0x44);
    __m256 u5 = _mm256_shuffle_ps(t4, t6, 0xEE);
    __m256 u6 = _mm256_shuffle_ps(t5, t7, 0x44);
    __m256 u7 = _mm256_shuffle_ps(t5, t7, 0xEE);
    r[0].v = _mm256_permute2f128_ps(u0, u4, 0x20);
    r[1].v = _mm256_permute2f128_ps(u1, u5, 0x20);
    r[2].v = _mm256_permute2f128_ps(u2, u6, 0x20);
    r[3].v = _mm256_permute2f128_ps(u3, u7, 0x20);
    r[4].v = _mm256_permute2f128_ps(u0, u4, 0x31);
    r[5].v = _mm256_permute2f128_ps(u1, u5, 0x31);
    r[6].v = _mm256_permute2f128_ps(u2, u6, 0x31);
    r[7].v = _mm256_permute2f128_ps(u3, u7, 0x31);
}

// floor, rounded in floats and then converted. Where the other sets' floor (truncate, then
// one less where that rounded up) gives something else, below -2^31, it gives INT_MAX where
// this gives INT_MIN; the sample keeps bits 3-12 of the value plus 4, which both leave 0.
inline __m256i floorVector(__m256 x) { return _mm256_cvttps_epi32(_mm256_floor_ps(x)); }

void rgbToYcc(const uint32_t* pixels, int stride, float* y, float* cb, float* cr) {
    const __m256i mask = _mm256_set1_epi32(0xFF);
    const __m256i bias = _mm256_set1_epi32(128);
    for (int row = 0; row < 8; ++row) {
        __m256i px = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(pixels + row * stride));
        __m256 r = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(px, 16), mask));
        __m256 g = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(px, 8), mask));
        __m256 b = _mm256_cvtepi32_ps(_mm256_and_si256(px, mask));
        __m256 ys = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(r, _mm256_set1_ps(19595.0f)),
                                                _mm256_mul_ps(g, _mm256_set1_ps(38470.0f))),
                                  _mm256_add_ps(_mm256_mul_ps(b, _mm256_set1_ps(7471.0f)), _mm256_set1_ps(32768.0f)));
        __m256 cbs = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(r, _mm256_set1_ps(-11058.0f)),
                                                 _mm256_mul_ps(g, _mm256_set1_ps(-21708.0f))),
                                   _mm256_add_ps(_mm256_mul_ps(b, _mm256_set1_ps(32768.0f)), _mm256_set1_ps(32767.0f)));
        __m256 crs = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(r, _mm256_set1_ps(32768.0f)),
                                                 _mm256_mul_ps(g, _mm256_set1_ps(-27438.0f))),
                                   _mm256_add_ps(_mm256_mul_ps(b, _mm256_set1_ps(-5328.0f)), _mm256_set1_ps(32767.0f)));
        _mm256_storeu_ps(y + row * 8,
                         _mm256_cvtepi32_ps(_mm256_sub_epi32(_mm256_srai_epi32(_mm256_cvttps_epi32(ys), 16), bias)));
        _mm256_storeu_ps(cb + row * 8, _mm256_cvtepi32_ps(_mm256_srai_epi32(_mm256_cvttps_epi32(cbs), 16)));
        _mm256_storeu_ps(cr + row * 8, _mm256_cvtepi32_ps(_mm256_srai_epi32(_mm256_cvttps_epi32(crs), 16)));
    }
}

void forwardDctQuantize(float* block, const float* divisors, int16_t* out) {
    F8 r[8];
    for (int i = 0; i < 8; ++i)
        r[i].v = _mm256_loadu_ps(block + i * 8);
    // Rows first: in the transposed block each lane is one row.
    transpose(r);
    forwardPass(r);
    transpose(r);
    forwardPass(r);
    const __m256 bias = _mm256_set1_ps(16384.5f);
    const __m256i unbias = _mm256_set1_epi32(16384);
    for (int i = 0; i < 8; ++i) {
        __m256 q = _mm256_add_ps(_mm256_mul_ps(r[i].v, _mm256_loadu_ps(divisors + i * 8)), bias);
        __m256i v = _mm256_sub_epi32(_mm256_cvttps_epi32(q), unbias);
        __m128i packed = _mm_packs_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i * 8), packed);
    }
}

// The three components of an 8x8 block from its transposed pixels (columns[k]: column k,
// one row per lane), as rgbToYcc computes them: the samples come out transposed, as the row
// pass of the DCT wants them. rgbToYcc's float sums are integers below 2^24, so exact; here
// they are formed in integers: blue and red as one pair of 16-bit words (px & 0xFF00FF),
// green and alpha as another (px >> 8 in each word; alpha's weight is 0). Weights above
// 32767 are halved where the sum can be: green's 38470 in Y (the product doubled), and all
// of Cb's and Cr's, which then shift by 15 with half the rounding: (2s + 32767) >> 16 ==
// (s + 16383) >> 15 for every integer s. Y's level shift of 128 goes with the rounding.
inline void componentColumns(const __m256i* columns, __m256* y, __m256* cb, __m256* cr) {
    const __m256i pairMask = _mm256_set1_epi32(0xFF00FF);
    const __m256i yBlueRed = _mm256_set1_epi32(19595 << 16 | 7471);
    const __m256i yGreen = _mm256_set1_epi32(38470 / 2);
    const __m256i cbBlueRed = _mm256_set1_epi32(static_cast<int>(static_cast<uint32_t>(-11058 / 2) << 16 | 32768 / 2));
    const __m256i cbGreen = _mm256_set1_epi32(-21708 / 2 & 0xFFFF);
    const __m256i crBlueRed = _mm256_set1_epi32(32768 / 2 << 16 | (-5328 / 2 & 0xFFFF));
    const __m256i crGreen = _mm256_set1_epi32(-27438 / 2 & 0xFFFF);
    const __m256i yRound = _mm256_set1_epi32(32768 - (128 << 16));
    const __m256i cRound = _mm256_set1_epi32(32767 / 2);
    for (int k = 0; k < 8; ++k) {
        __m256i px = _mm256_load_si256(columns + k);
        __m256i blueRed = _mm256_and_si256(px, pairMask);
        __m256i greenAlpha = _mm256_srli_epi16(px, 8);
        __m256i ys = _mm256_add_epi32(_mm256_add_epi32(_mm256_madd_epi16(blueRed, yBlueRed),
                                                       _mm256_slli_epi32(_mm256_madd_epi16(greenAlpha, yGreen), 1)),
                                      yRound);
        y[k] = _mm256_cvtepi32_ps(_mm256_srai_epi32(ys, 16));
        __m256i cbs = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_madd_epi16(blueRed, cbBlueRed), _mm256_madd_epi16(greenAlpha, cbGreen)), cRound);
        cb[k] = _mm256_cvtepi32_ps(_mm256_srai_epi32(cbs, 15));
        __m256i crs = _mm256_add_epi32(
            _mm256_add_epi32(_mm256_madd_epi16(blueRed, crBlueRed), _mm256_madd_epi16(greenAlpha, crGreen)), cRound);
        cr[k] = _mm256_cvtepi32_ps(_mm256_srai_epi32(crs, 15));
    }
}

// The DCT of the three components' transposed samples (each lane one row): the row pass,
// then the column pass, then quantisation into natural order (Y with the luminance
// divisors, Cb and Cr with the chrominance ones) at out, out + 64 and out + 128. The biased
// quantised values lie between 0 and 32767 (with quantisation steps of 1 or more, a
// coefficient of samples -128..127 stays within +-2048), so they are packed to words
// before the bias is taken off.
inline void dctQuantizeTransposed(F8T* r, const float* luminance, const float* chrominance, int16_t* out) {
    forwardPass(r);
    for (int c = 0; c < 3; ++c) {
        F8 a[8];
        for (int i = 0; i < 8; ++i)
            a[i].v = r[i].v[c];
        transpose(a);
        for (int i = 0; i < 8; ++i)
            r[i].v[c] = a[i].v;
    }
    forwardPass(r);
    const __m256 bias = _mm256_set1_ps(16384.5f);
    const __m256i unbias = _mm256_set1_epi16(16384);
    for (int i = 0; i < 8; i += 2) {
        for (int c = 0; c < 3; ++c) {
            const float* divisors = c == 0 ? luminance : chrominance;
            __m256 q0 = _mm256_add_ps(_mm256_mul_ps(r[i].v[c], _mm256_loadu_ps(divisors + i * 8)), bias);
            __m256 q1 = _mm256_add_ps(_mm256_mul_ps(r[i + 1].v[c], _mm256_loadu_ps(divisors + i * 8 + 8)), bias);
            // packs works within 128-bit lanes: rows i and i+1 come out interleaved by halves.
            __m256i p = _mm256_packs_epi32(_mm256_cvttps_epi32(q0), _mm256_cvttps_epi32(q1));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 64 * c + i * 8),
                                _mm256_permute4x64_epi64(_mm256_sub_epi16(p, unbias), 0xD8));
        }
    }
}

// The pixels are transposed once (shuffles move bits unchanged), so that each component's
// samples arrive as the row pass wants them and need no transpose of their own; each pixel
// is taken apart once for all three components.
void forwardBlock(const uint32_t* pixels, int stride, const float* luminance, const float* chrominance, int16_t* out) {
    F8 r[8];
    for (int row = 0; row < 8; ++row)
        r[row].v = _mm256_loadu_ps(reinterpret_cast<const float*>(pixels + row * stride));
    transpose(r);
    alignas(32) __m256i columns[8];
    for (int k = 0; k < 8; ++k)
        columns[k] = _mm256_castps_si256(r[k].v);
    alignas(32) __m256 samples[3][8];
    componentColumns(columns, samples[0], samples[1], samples[2]);
    F8T three[8];
    for (int k = 0; k < 8; ++k)
        three[k] = {{samples[0][k], samples[1][k], samples[2][k]}};
    dctQuantizeTransposed(three, luminance, chrominance, out);
}

// One block's inverse transform up to the samples (0..255 once clamped), left in columns:
// column i in d[i] as 32-bit lanes (each lane one row). The dequantized coefficients are
// transformed columns first (each lane is one column), then rows in the transposed block,
// floored, descaled and centred: bits 3-12 of the floor plus 4, sign-extended, plus 128.
inline void inverseColumns(const int16_t* coefficients, const float* dequant, __m256i* d) {
    F8 r[8];
    for (int i = 0; i < 8; ++i) {
        __m256i c = _mm256_cvtepi16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(coefficients + i * 8)));
        r[i].v = _mm256_mul_ps(_mm256_cvtepi32_ps(c), _mm256_loadu_ps(dequant + i * 8));
    }
    inversePass(r);
    transpose(r);
    inversePass(r);
    const __m256i four = _mm256_set1_epi32(4);
    const __m256i centre = _mm256_set1_epi32(128);
    for (int i = 0; i < 8; ++i)
        d[i] = _mm256_add_epi32(
            _mm256_srai_epi32(_mm256_slli_epi32(_mm256_add_epi32(floorVector(r[i].v), four), 19), 22), centre);
}

// The same with row i in d[i].
inline void inverseSamples(const int16_t* coefficients, const float* dequant, __m256i* d) {
    inverseColumns(coefficients, dequant, d);
    F8 r[8];
    for (int i = 0; i < 8; ++i)
        r[i].v = _mm256_castsi256_ps(d[i]);
    transpose(r); // moves bits unchanged
    for (int i = 0; i < 8; ++i)
        d[i] = _mm256_castps_si256(r[i].v);
}

void inverseDct(const int16_t* coefficients, const float* dequant, uint8_t* out) {
    __m256i d[8];
    inverseSamples(coefficients, dequant, d);
    for (int i = 0; i < 8; ++i) {
        __m128i w = _mm_packs_epi32(_mm256_castsi256_si128(d[i]), _mm256_extracti128_si256(d[i], 1));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i * 8), _mm_packus_epi16(w, w));
    }
}

void yccToRgb(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint32_t* out, int stride) {
    const __m256i centre = _mm256_set1_epi32(128);
    const __m256 half = _mm256_set1_ps(32768.0f);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i top = _mm256_set1_epi32(255);
    for (int row = 0; row < 8; ++row) {
        __m256i yy = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(y + row * 8)));
        __m256 fcb = _mm256_cvtepi32_ps(_mm256_sub_epi32(
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(cb + row * 8))), centre));
        __m256 fcr = _mm256_cvtepi32_ps(_mm256_sub_epi32(
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(cr + row * 8))), centre));
        // 16.16 products and sums are integers below 2^24: exact in float.
        __m256i red = _mm256_srai_epi32(
            _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(fcr, _mm256_set1_ps(91881.0f)), half)), 16);
        __m256i blue = _mm256_srai_epi32(
            _mm256_cvttps_epi32(_mm256_add_ps(_mm256_mul_ps(fcb, _mm256_set1_ps(116130.0f)), half)), 16);
        __m256i green = _mm256_srai_epi32(
            _mm256_cvttps_epi32(_mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(fcb, _mm256_set1_ps(-22554.0f)),
                                                            _mm256_mul_ps(fcr, _mm256_set1_ps(-46802.0f))),
                                              half)),
            16);
        __m256i r = _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(yy, red), zero), top);
        __m256i g = _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(yy, green), zero), top);
        __m256i b = _mm256_min_epi32(_mm256_max_epi32(_mm256_add_epi32(yy, blue), zero), top);
        __m256i px = _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi32(r, 16), _mm256_slli_epi32(g, 8)),
                                     _mm256_or_si256(b, _mm256_set1_epi32(static_cast<int>(0xFF000000u))));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + row * stride), px);
    }
}

// The samples of one block as inverseDct makes them (0..255), columns 2p and 2p + 1 in
// samples[p] as 16-bit words the way packs_epi32 leaves them: in each 128-bit half, four
// rows of column 2p, then the same four of column 2p + 1.
inline void inverseColumnSamples(const int16_t* coefficients, const float* dequant, __m256i* samples) {
    __m256i d[8];
    inverseColumns(coefficients, dequant, d);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i top = _mm256_set1_epi16(255);
    for (int p = 0; p < 4; ++p)
        samples[p] = _mm256_min_epi16(_mm256_max_epi16(_mm256_packs_epi32(d[2 * p], d[2 * p + 1]), zero), top);
}

// Sixteen pixels from 16-bit Y, Cb and Cr samples laid out as inverseColumnSamples lays
// them: columns 2p and 2p + 1 (each top to bottom) into first and second. The offsets are
// yccToRgb's 16.16 products, rounded, in exact integers: 91881 = 65536 + 26345, 116130 =
// 2 x 65536 - 14942 and -46802 = -65536 + 18734, so that each multiple of 65536 leaves the
// shift whole and the rest fits 16 bits.
inline void colourColumns(__m256i y, __m256i cb, __m256i cr, __m256i& first, __m256i& second) {
    const __m256i centre = _mm256_set1_epi16(128);
    const __m256i two = _mm256_set1_epi16(2);
    cb = _mm256_sub_epi16(cb, centre);
    cr = _mm256_sub_epi16(cr, centre);
    // (cr, 2) . (26345, 16384) = 26345 cr + 32768, and so on.
    const __m256i redWeights = _mm256_set1_epi32(16384 << 16 | 26345);
    const __m256i blueWeights = _mm256_set1_epi32(16384 << 16 | (-14942 & 0xFFFF));
    const __m256i greenWeights = _mm256_set1_epi32(18734 << 16 | (-22554 & 0xFFFF));
    const __m256i half = _mm256_set1_epi32(32768);
    __m256i red = _mm256_packs_epi32(
        _mm256_srai_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(cr, two), redWeights), 16),
        _mm256_srai_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(cr, two), redWeights), 16));
    __m256i blue = _mm256_packs_epi32(
        _mm256_srai_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(cb, two), blueWeights), 16),
        _mm256_srai_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(cb, two), blueWeights), 16));
    __m256i green = _mm256_packs_epi32(
        _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(cb, cr), greenWeights), half), 16),
        _mm256_srai_epi32(_mm256_add_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(cb, cr), greenWeights), half), 16));
    red = _mm256_add_epi16(red, cr);
    blue = _mm256_add_epi16(blue, _mm256_add_epi16(cb, cb));
    green = _mm256_sub_epi16(green, cr);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i top = _mm256_set1_epi16(255);
    __m256i r = _mm256_min_epi16(_mm256_max_epi16(_mm256_add_epi16(y, red), zero), top);
    __m256i g = _mm256_min_epi16(_mm256_max_epi16(_mm256_add_epi16(y, green), zero), top);
    __m256i b = _mm256_min_epi16(_mm256_max_epi16(_mm256_add_epi16(y, blue), zero), top);
    __m256i blueGreen = _mm256_or_si256(b, _mm256_slli_epi16(g, 8));
    __m256i redAlpha = _mm256_or_si256(r, _mm256_set1_epi16(static_cast<short>(0xFF00)));
    first = _mm256_unpacklo_epi16(blueGreen, redAlpha);
    second = _mm256_unpackhi_epi16(blueGreen, redAlpha);
}

// The decoder's MCUs: each block transformed straight into 16-bit samples, left in columns,
// and converted to pixels without going through bytes; the pixels are put in rows once,
// instead of each component's samples.
struct Avx2Mcu {
    static constexpr int Mcus = 2;
    static void pixels(const int16_t (*coefficients)[64], const bool* ac, int mcus, const float* luminance,
                       const float* chrominance, uint32_t* out, int stride) {
        for (int m = 0; m < mcus; ++m) {
            __m256i samples[3][4];
            for (int c = 0; c < 3; ++c) {
                const float* dequant = c == 0 ? luminance : chrominance;
                const int16_t* block = coefficients[3 * m + c];
                if (ac[3 * m + c]) {
                    inverseColumnSamples(block, dequant, samples[c]);
                } else {
                    __m256i flat = _mm256_set1_epi16(static_cast<short>(JpegKernels::descale(block[0] * dequant[0])));
                    for (__m256i& v : samples[c])
                        v = flat;
                }
            }
            F8 columns[8];
            for (int p = 0; p < 4; ++p) {
                __m256i first, second;
                colourColumns(samples[0][p], samples[1][p], samples[2][p], first, second);
                columns[2 * p].v = _mm256_castsi256_ps(first);
                columns[2 * p + 1].v = _mm256_castsi256_ps(second);
            }
            transpose(columns); // moves bits unchanged: the pixels' rows
            uint32_t* o = out + 8 * m;
            for (int row = 0; row < 8; ++row)
                _mm256_storeu_ps(reinterpret_cast<float*>(o + static_cast<int64_t>(row) * stride), columns[row].v);
        }
    }
};

struct Avx2Block {
    static void forwardBlock(const uint32_t* pixels, int stride, const float* luminance, const float* chrominance,
                             int16_t* out) {
        velmio::forwardBlock(pixels, stride, luminance, chrominance, out);
    }
    // Bit k set when coefficient k of the zigzag sequence is non-zero. packs works within
    // 128-bit halves: the bytes of each mask are rows 0, 2, 1, 3 (and 4, 6, 5, 7).
    static uint64_t nonZeroMask(const int16_t* natural, const uint64_t (*table)[256]) {
        const __m256i zero = _mm256_setzero_si256();
        uint64_t mask = 0;
        for (int i = 0; i < 2; ++i) {
            __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(natural + 32 * i));
            __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(natural + 32 * i + 16));
            __m256i zeros = _mm256_packs_epi16(_mm256_cmpeq_epi16(a, zero), _mm256_cmpeq_epi16(b, zero));
            unsigned rows = ~static_cast<unsigned>(_mm256_movemask_epi8(zeros));
            mask |= table[4 * i][rows & 0xFF] | table[4 * i + 2][(rows >> 8) & 0xFF] |
                    table[4 * i + 1][(rows >> 16) & 0xFF] | table[4 * i + 3][rows >> 24];
        }
        return mask;
    }
};

const JpegKernels::Table table = {
    .rgbToYcc = rgbToYcc,
    .forwardDctQuantize = forwardDctQuantize,
    .forwardBlock = forwardBlock,
    .inverseDct = inverseDct,
    .yccToRgb = yccToRgb,
    .encodeScan = jpegscan::encodeScan<Avx2Block>,
    .decodeScan = jpegdecode::decodeScan<Avx2Mcu>,
};

} // namespace

} // namespace velmio

#endif

namespace velmio {
extern const JpegKernels::Table* const jpegKernelsAvx2 = VELMIO_KERNEL_SET_TABLE(table);
} // namespace velmio
