// The scans of the AVX-512 set of JpegKernels, built with the AVX-512 set's options (AVX-512
// F, BW, DQ and VL without contraction into FMA, so every operation rounds as in the other
// sets, and BMI1/BMI2); its block kernels are the AVX2 set's. Nothing here runs before
// KernelSets has checked the processor.
//
// Two blocks side by side go through the transform at once, one in each half of a 512-bit
// register: every lane performs the single-precision operations of the other sets in the
// same order, so the coefficients and the bytes are theirs. The coefficients come out in
// zigzag order, with the mask of the non-zero ones, as the Huffman coder reads them. The
// decoder's scan does the same the other way: two MCUs side by side through the inverse
// transform and the colour conversion, sixteen pixels of a row at a time.

#include "engine/codec/JpegKernels.h"

#include "engine/codec/JpegDecodeScan.h"
#include "engine/codec/JpegScan.h"
#include "engine/codec/JpegTables.h"
#include "engine/codec/JpegTransforms.h"

#ifdef VELMIO_KERNEL_SET_ENABLED

// GCC 12 warns inside its own AVX-512 headers (their "undefined" placeholder operands), so
// the headers are read with those warnings off.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#else
#include <immintrin.h>
#endif

namespace velmio {

namespace {

using jpegtransforms::forwardPass;
using jpegtransforms::inversePass;

// One row of two 8x8 blocks: eight floats of the left block, then eight of the right.
struct F16 {
    __m512 v;
};
inline F16 operator+(F16 a, F16 b) { return {_mm512_add_ps(a.v, b.v)}; }
inline F16 operator-(F16 a, F16 b) { return {_mm512_sub_ps(a.v, b.v)}; }
inline F16 operator*(F16 a, float c) { return {_mm512_mul_ps(a.v, _mm512_set1_ps(c))}; }

// Transposes each half (an 8x8 block) on its own, with the AVX2 set's unpacks and shuffles;
// its exchange of 128-bit lanes becomes one two-source permute per register.
inline void transposeHalves(F16* r) {
    __m512 t0 = _mm512_unpacklo_ps(r[0].v, r[1].v);
    __m512 t1 = _mm512_unpackhi_ps(r[0].v, r[1].v);
    __m512 t2 = _mm512_unpacklo_ps(r[2].v, r[3].v);
    __m512 t3 = _mm512_unpackhi_ps(r[2].v, r[3].v);
    __m512 t4 = _mm512_unpacklo_ps(r[4].v, r[5].v);
    __m512 t5 = _mm512_unpackhi_ps(r[4].v, r[5].v);
    __m512 t6 = _mm512_unpacklo_ps(r[6].v, r[7].v);
    __m512 t7 = _mm512_unpackhi_ps(r[6].v, r[7].v);
    __m512 u0 = _mm512_shuffle_ps(t0, t2, 0x44);
    __m512 u1 = _mm512_shuffle_ps(t0, t2, 0xEE);
    __m512 u2 = _mm512_shuffle_ps(t1, t3, 0x44);
    __m512 u3 = _mm512_shuffle_ps(t1, t3, 0xEE);
    __m512 u4 = _mm512_shuffle_ps(t4, t6, 0x44);
    __m512 u5 = _mm512_shuffle_ps(t4, t6, 0xEE);
    __m512 u6 = _mm512_shuffle_ps(t5, t7, 0x44);
    __m512 u7 = _mm512_shuffle_ps(t5, t7, 0xEE);
    // Low 128-bit lanes of each half of a and b, then the high ones.
    const __m512i low = _mm512_setr_epi32(0, 1, 2, 3, 16, 17, 18, 19, 8, 9, 10, 11, 24, 25, 26, 27);
    const __m512i high = _mm512_setr_epi32(4, 5, 6, 7, 20, 21, 22, 23, 12, 13, 14, 15, 28, 29, 30, 31);
    r[0].v = _mm512_permutex2var_ps(u0, low, u4);
    r[1].v = _mm512_permutex2var_ps(u1, low, u5);
    r[2].v = _mm512_permutex2var_ps(u2, low, u6);
    r[3].v = _mm512_permutex2var_ps(u3, low, u7);
    r[4].v = _mm512_permutex2var_ps(u0, high, u4);
    r[5].v = _mm512_permutex2var_ps(u1, high, u5);
    r[6].v = _mm512_permutex2var_ps(u2, high, u6);
    r[7].v = _mm512_permutex2var_ps(u3, high, u7);
}

// Y, Cb and Cr of transposed pixels (columns[k]: column k, one row per lane), the exact
// integers of the other sets' sums, in fewer steps: blue and red form one pair of 16-bit
// words (px & 0xFF00FF), green and alpha another (px >> 8 in each word; alpha's weight is
// 0). Weights above 32767 are halved where the sum can be: green's 38470 in Y (the product
// doubled), and all of Cb's and Cr's, which then shift by 15 with half the rounding:
// (2s + 32767) >> 16 == (s + 16383) >> 15 for every integer s. Y's level shift of 128 is
// taken out with the rounding.
inline void componentColumns(const F16* columns, F16* y, F16* cb, F16* cr) {
    const __m512i pairMask = _mm512_set1_epi32(0xFF00FF);
    const __m512i yBlueRed = _mm512_set1_epi32(19595 << 16 | 7471);
    const __m512i yGreen = _mm512_set1_epi32(38470 / 2);
    const __m512i cbBlueRed = _mm512_set1_epi32(static_cast<int>(static_cast<uint32_t>(-11058 / 2) << 16 | 32768 / 2));
    const __m512i cbGreen = _mm512_set1_epi32(-21708 / 2 & 0xFFFF);
    const __m512i crBlueRed = _mm512_set1_epi32(32768 / 2 << 16 | (-5328 / 2 & 0xFFFF));
    const __m512i crGreen = _mm512_set1_epi32(-27438 / 2 & 0xFFFF);
    const __m512i yRound = _mm512_set1_epi32(32768 - (128 << 16));
    const __m512i cRound = _mm512_set1_epi32(32767 / 2);
    for (int k = 0; k < 8; ++k) {
        __m512i px = _mm512_castps_si512(columns[k].v);
        __m512i blueRed = _mm512_and_si512(px, pairMask);
        __m512i greenAlpha = _mm512_srli_epi16(px, 8);
        __m512i ys = _mm512_add_epi32(_mm512_add_epi32(_mm512_madd_epi16(blueRed, yBlueRed),
                                                       _mm512_slli_epi32(_mm512_madd_epi16(greenAlpha, yGreen), 1)),
                                      yRound);
        y[k].v = _mm512_cvtepi32_ps(_mm512_srai_epi32(ys, 16));
        __m512i cbs = _mm512_add_epi32(
            _mm512_add_epi32(_mm512_madd_epi16(blueRed, cbBlueRed), _mm512_madd_epi16(greenAlpha, cbGreen)), cRound);
        cb[k].v = _mm512_cvtepi32_ps(_mm512_srai_epi32(cbs, 15));
        __m512i crs = _mm512_add_epi32(
            _mm512_add_epi32(_mm512_madd_epi16(blueRed, crBlueRed), _mm512_madd_epi16(greenAlpha, crGreen)), cRound);
        cr[k].v = _mm512_cvtepi32_ps(_mm512_srai_epi32(crs, 15));
    }
}

// Where zigzag coefficient z lies in the two registers the quantisation packs one block
// into: rows 0-3 in the first (index 0-31), rows 4-7 in the second (32-63). A register holds
// its rows as packs_epi32 leaves them: 128-bit lane 2p + h carries columns 4h..4h+3 of rows
// 2p and 2p + 1, four of each.
struct ZigzagIndex {
    __m512i first;
    __m512i second;

    static const ZigzagIndex& get() {
        static const ZigzagIndex index = [] {
            alignas(64) uint16_t at[64];
            for (int z = 0; z < 64; ++z) {
                int n = JpegTables::naturalOrder[z];
                int row = n / 8;
                int col = n % 8;
                int r = row % 4;
                at[z] = static_cast<uint16_t>((row / 4) * 32 + ((r / 2) * 2 + col / 4) * 8 + (r % 2) * 4 + col % 4);
            }
            return ZigzagIndex{_mm512_load_si512(at), _mm512_load_si512(at + 32)};
        }();
        return index;
    }
};

// The DCT of the transposed samples of two blocks (each lane one row of its block), then
// quantisation; the left block's coefficients go to left in zigzag order, the right one's
// to right, each with its non-zero mask.
inline void dctQuantizePair(F16* r, const __m512* divisors, const ZigzagIndex& zigzag, int16_t* left, int16_t* right,
                            uint64_t& leftMask, uint64_t& rightMask) {
    forwardPass(r);
    transposeHalves(r);
    forwardPass(r);
    // (int)(x + 16384.5) - 16384 as the other sets round; the 16384 is taken off after
    // packing, in 16-bit words: coefficients of 8-bit samples stay far below 16384 in
    // magnitude, so nothing saturates either way.
    const __m512 bias = _mm512_set1_ps(16384.5f);
    const __m512i unbias = _mm512_set1_epi16(16384);
    __m512i q[8];
    for (int i = 0; i < 8; ++i)
        q[i] = _mm512_cvttps_epi32(_mm512_add_ps(_mm512_mul_ps(r[i].v, divisors[i]), bias));
    // packs works within 128-bit lanes: rows i and i+1 come out four columns at a time.
    __m512i p0 = _mm512_sub_epi16(_mm512_packs_epi32(q[0], q[1]), unbias);
    __m512i p1 = _mm512_sub_epi16(_mm512_packs_epi32(q[2], q[3]), unbias);
    __m512i p2 = _mm512_sub_epi16(_mm512_packs_epi32(q[4], q[5]), unbias);
    __m512i p3 = _mm512_sub_epi16(_mm512_packs_epi32(q[6], q[7]), unbias);
    constexpr int leftHalves = _MM_SHUFFLE(1, 0, 1, 0);
    constexpr int rightHalves = _MM_SHUFFLE(3, 2, 3, 2);
    __m512i leftTop = _mm512_shuffle_i64x2(p0, p1, leftHalves);
    __m512i leftBottom = _mm512_shuffle_i64x2(p2, p3, leftHalves);
    __m512i rightTop = _mm512_shuffle_i64x2(p0, p1, rightHalves);
    __m512i rightBottom = _mm512_shuffle_i64x2(p2, p3, rightHalves);
    __m512i l0 = _mm512_permutex2var_epi16(leftTop, zigzag.first, leftBottom);
    __m512i l1 = _mm512_permutex2var_epi16(leftTop, zigzag.second, leftBottom);
    __m512i r0 = _mm512_permutex2var_epi16(rightTop, zigzag.first, rightBottom);
    __m512i r1 = _mm512_permutex2var_epi16(rightTop, zigzag.second, rightBottom);
    _mm512_store_si512(left, l0);
    _mm512_store_si512(left + 32, l1);
    _mm512_store_si512(right, r0);
    _mm512_store_si512(right + 32, r1);
    leftMask = static_cast<uint64_t>(_mm512_test_epi16_mask(l1, l1)) << 32 | _mm512_test_epi16_mask(l0, l0);
    rightMask = static_cast<uint64_t>(_mm512_test_epi16_mask(r1, r1)) << 32 | _mm512_test_epi16_mask(r0, r0);
}

// Coefficients of the 16x8 pixels at pixels (stride in pixels): out[0..2] Y, Cb, Cr of the
// left block, out[3..5] those of the right one, zigzag order, 64-byte aligned.
inline void forwardPair(const uint32_t* pixels, int stride, const __m512* luminance, const __m512* chrominance,
                        const ZigzagIndex& zigzag, int16_t (*out)[64], uint64_t* masks) {
    F16 r[8];
    for (int row = 0; row < 8; ++row)
        r[row].v = _mm512_loadu_ps(reinterpret_cast<const float*>(pixels + static_cast<int64_t>(row) * stride));
    transposeHalves(r);
    F16 samples[3][8];
    componentColumns(r, samples[0], samples[1], samples[2]);
    for (int c = 0; c < 3; ++c)
        dctQuantizePair(samples[c], c == 0 ? luminance : chrominance, zigzag, out[c], out[3 + c], masks[c],
                        masks[3 + c]);
}

// Tag of this set's scan (the scan's templates compile once per set).
struct Avx512Scan {};

uint8_t* encodeScan(const uint32_t* pixels, int stride, int width, int height, const float* luminance,
                    const float* chrominance, uint8_t* destination) {
    const JpegScanTables& tables = JpegScanTables::get();
    const ZigzagIndex& zigzag = ZigzagIndex::get();
    jpegscan::BitWriter<Avx512Scan> out(destination);
    // Each row of divisors in both halves.
    __m512 divisors[2][8];
    for (int i = 0; i < 8; ++i) {
        divisors[0][i] = _mm512_broadcast_f32x8(_mm256_loadu_ps(luminance + 8 * i));
        divisors[1][i] = _mm512_broadcast_f32x8(_mm256_loadu_ps(chrominance + 8 * i));
    }
    alignas(64) uint32_t edge[8 * 16];
    alignas(64) int16_t coefficients[6][64];
    uint64_t masks[6];
    int predictor[3] = {0, 0, 0};
    for (int y = 0; y < height; y += 8) {
        for (int x = 0; x < width; x += 16) {
            const uint32_t* strip = pixels + static_cast<int64_t>(y) * stride + x;
            int stripStride = stride;
            if (x + 16 > width || y + 8 > height) {
                // Edge replication: columns and rows beyond the image repeat the last one (a
                // right block wholly beyond it is transformed but not coded).
                for (int r = 0; r < 8; ++r) {
                    int sy = y + r < height ? y + r : height - 1;
                    for (int c = 0; c < 16; ++c) {
                        int sx = x + c < width ? x + c : width - 1;
                        edge[r * 16 + c] = pixels[static_cast<int64_t>(sy) * stride + sx];
                    }
                }
                strip = edge;
                stripStride = 16;
            }
            forwardPair(strip, stripStride, divisors[0], divisors[1], zigzag, coefficients, masks);
            int blocks = x + 8 < width ? 2 : 1;
            for (int b = 0; b < blocks; ++b) {
                for (int c = 0; c < 3; ++c) {
                    const int16_t* zz = coefficients[3 * b + c];
                    int table = c == 0 ? 0 : 1;
                    jpegscan::encodeCoefficients(
                        out, zz[0], masks[3 * b + c], [zz](int k) { return static_cast<int>(zz[k]); }, predictor[c],
                        tables.dc[table], tables.ac[table], tables.bits);
                }
            }
        }
    }
    return out.finish();
}

// ---- decoding ----

// The samples of two blocks (left and right) as the other sets' inverseDct makes them
// (0..255), rows 2p and 2p + 1 in samples[p] as 16-bit words the way packs_epi32 leaves
// them: in each 128-bit lane four columns of row 2p, then the same four of row 2p + 1; lanes
// 0 and 1 the left block's columns 0-3 and 4-7, lanes 2 and 3 the right block's.
inline void inverseRowsPair(const int16_t* left, const int16_t* right, const __m512* dequant, __m512i* samples) {
    F16 r[8];
    for (int i = 0; i < 8; ++i) {
        __m256i rows = _mm256_inserti128_si256(
            _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(left + i * 8))),
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(right + i * 8)), 1);
        r[i].v = _mm512_mul_ps(_mm512_cvtepi32_ps(_mm512_cvtepi16_epi32(rows)), dequant[i]);
    }
    // Columns first (each lane one column of its block), then rows in the transposed blocks.
    inversePass(r);
    transposeHalves(r);
    inversePass(r);
    transposeHalves(r);
    const __m512i one = _mm512_set1_epi32(1);
    const __m512i four = _mm512_set1_epi32(4);
    const __m512i centre = _mm512_set1_epi32(128);
    __m512i d[8];
    for (int i = 0; i < 8; ++i) {
        // floor as the other sets compute it: truncate, then one less where that rounded up.
        __m512i t = _mm512_cvttps_epi32(r[i].v);
        __mmask16 up = _mm512_cmp_ps_mask(r[i].v, _mm512_cvtepi32_ps(t), _CMP_LT_OQ);
        t = _mm512_mask_sub_epi32(t, up, t, one);
        d[i] = _mm512_srai_epi32(_mm512_add_epi32(t, four), 3);
        d[i] = _mm512_add_epi32(_mm512_srai_epi32(_mm512_slli_epi32(d[i], 22), 22), centre);
    }
    const __m512i zero = _mm512_setzero_si512();
    const __m512i top = _mm512_set1_epi16(255);
    for (int p = 0; p < 4; ++p)
        samples[p] = _mm512_min_epi16(_mm512_max_epi16(_mm512_packs_epi32(d[2 * p], d[2 * p + 1]), zero), top);
}

// Sixteen pixels of row 2p and sixteen of row 2p + 1 from samples laid out as
// inverseRowsPair lays them, with the AVX2 set's exact integer offsets. count: how many of
// the sixteen pixels of each row to write (16, or 8 for a left MCU alone).
inline void colourRowsPair(__m512i y, __m512i cb, __m512i cr, uint32_t* first, uint32_t* second, int count) {
    const __m512i centre = _mm512_set1_epi16(128);
    const __m512i two = _mm512_set1_epi16(2);
    cb = _mm512_sub_epi16(cb, centre);
    cr = _mm512_sub_epi16(cr, centre);
    const __m512i redWeights = _mm512_set1_epi32(16384 << 16 | 26345);
    const __m512i blueWeights = _mm512_set1_epi32(16384 << 16 | (-14942 & 0xFFFF));
    const __m512i greenWeights = _mm512_set1_epi32(18734 << 16 | (-22554 & 0xFFFF));
    const __m512i half = _mm512_set1_epi32(32768);
    __m512i red = _mm512_packs_epi32(
        _mm512_srai_epi32(_mm512_madd_epi16(_mm512_unpacklo_epi16(cr, two), redWeights), 16),
        _mm512_srai_epi32(_mm512_madd_epi16(_mm512_unpackhi_epi16(cr, two), redWeights), 16));
    __m512i blue = _mm512_packs_epi32(
        _mm512_srai_epi32(_mm512_madd_epi16(_mm512_unpacklo_epi16(cb, two), blueWeights), 16),
        _mm512_srai_epi32(_mm512_madd_epi16(_mm512_unpackhi_epi16(cb, two), blueWeights), 16));
    __m512i green = _mm512_packs_epi32(
        _mm512_srai_epi32(_mm512_add_epi32(_mm512_madd_epi16(_mm512_unpacklo_epi16(cb, cr), greenWeights), half), 16),
        _mm512_srai_epi32(_mm512_add_epi32(_mm512_madd_epi16(_mm512_unpackhi_epi16(cb, cr), greenWeights), half), 16));
    red = _mm512_add_epi16(red, cr);
    blue = _mm512_add_epi16(blue, _mm512_add_epi16(cb, cb));
    green = _mm512_sub_epi16(green, cr);
    const __m512i zero = _mm512_setzero_si512();
    const __m512i top = _mm512_set1_epi16(255);
    __m512i r = _mm512_min_epi16(_mm512_max_epi16(_mm512_add_epi16(y, red), zero), top);
    __m512i g = _mm512_min_epi16(_mm512_max_epi16(_mm512_add_epi16(y, green), zero), top);
    __m512i b = _mm512_min_epi16(_mm512_max_epi16(_mm512_add_epi16(y, blue), zero), top);
    __m512i blueGreen = _mm512_or_si512(b, _mm512_slli_epi16(g, 8));
    __m512i redAlpha = _mm512_or_si512(r, _mm512_set1_epi16(static_cast<short>(0xFF00)));
    const __mmask16 keep = count == 16 ? 0xFFFF : 0x00FF;
    _mm512_mask_storeu_epi32(first, keep, _mm512_unpacklo_epi16(blueGreen, redAlpha));
    _mm512_mask_storeu_epi32(second, keep, _mm512_unpackhi_epi16(blueGreen, redAlpha));
}

// Two MCUs side by side through the transform and the colour conversion at once.
struct Avx512Mcu {
    static constexpr int Mcus = 2;
    static void pixels(const int16_t (*coefficients)[64], const bool* ac, int mcus, const float* luminance,
                       const float* chrominance, uint32_t* out, int stride) {
        alignas(64) static const int16_t none[64] = {};
        __m512 dequant[2][8];
        for (int i = 0; i < 8; ++i) {
            dequant[0][i] = _mm512_broadcast_f32x8(_mm256_loadu_ps(luminance + 8 * i));
            dequant[1][i] = _mm512_broadcast_f32x8(_mm256_loadu_ps(chrominance + 8 * i));
        }
        __m512i samples[3][4];
        for (int c = 0; c < 3; ++c) {
            const float* table = c == 0 ? luminance : chrominance;
            const int16_t* left = coefficients[c];
            const int16_t* right = mcus > 1 ? coefficients[3 + c] : none;
            const bool rightAc = mcus > 1 && ac[3 + c];
            if (ac[c] || rightAc) {
                // A block without AC coefficients comes out of the transform as its DC value
                // descaled everywhere, as the shortcut below makes it.
                inverseRowsPair(left, right, dequant[c == 0 ? 0 : 1], samples[c]);
            } else {
                short l = static_cast<short>(JpegKernels::descale(left[0] * table[0]));
                short r = mcus > 1 ? static_cast<short>(JpegKernels::descale(right[0] * table[0])) : l;
                __m512i flat = _mm512_inserti64x4(_mm512_set1_epi16(l), _mm256_set1_epi16(r), 1);
                for (__m512i& v : samples[c])
                    v = flat;
            }
        }
        for (int p = 0; p < 4; ++p)
            colourRowsPair(samples[0][p], samples[1][p], samples[2][p], out + static_cast<int64_t>(2 * p) * stride,
                           out + static_cast<int64_t>(2 * p + 1) * stride, 8 * mcus);
    }
};

// The block kernels are the AVX2 set's (KernelFamily fills them in).
const JpegKernels::Table table = {
    .rgbToYcc = nullptr,
    .forwardDctQuantize = nullptr,
    .forwardBlock = nullptr,
    .inverseDct = nullptr,
    .yccToRgb = nullptr,
    .encodeScan = encodeScan,
    .decodeScan = jpegdecode::decodeScan<Avx512Mcu>,
};

} // namespace

} // namespace velmio

#endif

namespace velmio {
extern const JpegKernels::Table* const jpegKernelsAvx512 = VELMIO_KERNEL_SET_TABLE(table);
} // namespace velmio
