// The SSE2 set of PixelKernels, built with the SSE2 set's options.

#include "foundation/pixels/PixelKernels.h"

#ifdef VELMIO_KERNEL_SET_ENABLED
#include <emmintrin.h>

namespace velmio {

using pixelkernels::grey;
using pixelkernels::interpolate;
using pixelkernels::interpolateColumns;

namespace {

// floor(d * f / 65536) per 16-bit lane, d signed (-255..255), f unsigned (0..65535). The
// signed high product reads f >= 32768 as f - 65536, which comes out exactly d too low.
inline __m128i multiplyFraction(__m128i d, __m128i f) {
    __m128i high = _mm_mulhi_epi16(d, f);
    return _mm_add_epi16(high, _mm_and_si128(d, _mm_srai_epi16(f, 15)));
}

// Two destination pixels per step, each channel in a 16-bit lane. Needs a source at
// least two columns wide, so that the right neighbour is always left + 1 and one 64-bit
// load fetches both. `fractions` holds each column's fraction in four 16-bit lanes.
void interpolateRow(const uint32_t* row, const PixelKernels::SourceColumn* columns, const uint64_t* fractions,
                    int sourceWidth, uint32_t* out, int width) {
    if (sourceWidth < 2) {
        interpolateColumns(row, columns, out, 0, width);
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_set1_epi32(0x00ffffff);
    int dx = 0;
    for (; dx + 2 <= width; dx += 2) {
        const auto* pair0 = reinterpret_cast<const __m128i*>(row + columns[dx].left);
        const auto* pair1 = reinterpret_cast<const __m128i*>(row + columns[dx + 1].left);
        __m128i first = _mm_unpacklo_epi8(_mm_loadl_epi64(pair0), zero);  // left, right of dx
        __m128i second = _mm_unpacklo_epi8(_mm_loadl_epi64(pair1), zero); // left, right of dx + 1
        __m128i left = _mm_unpacklo_epi64(first, second);
        __m128i right = _mm_unpackhi_epi64(first, second);
        __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(fractions + dx));
        __m128i result = _mm_add_epi16(left, multiplyFraction(_mm_sub_epi16(right, left), f));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + dx), _mm_and_si128(_mm_packus_epi16(result, result), colour));
    }
    interpolateColumns(row, columns, out, dx, width);
}
// Four pixels per step.
void blendRows(const uint32_t* upper, const uint32_t* lower, int fraction, uint32_t* out, int width) {
    int dx = 0;
    const __m128i zero = _mm_setzero_si128();
    const __m128i f = _mm_set1_epi16(static_cast<short>(fraction));
    for (; dx + 4 <= width; dx += 4) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + dx));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + dx));
        __m128i aLow = _mm_unpacklo_epi8(a, zero), aHigh = _mm_unpackhi_epi8(a, zero);
        __m128i bLow = _mm_unpacklo_epi8(b, zero), bHigh = _mm_unpackhi_epi8(b, zero);
        __m128i low = _mm_add_epi16(aLow, multiplyFraction(_mm_sub_epi16(bLow, aLow), f));
        __m128i high = _mm_add_epi16(aHigh, multiplyFraction(_mm_sub_epi16(bHigh, aHigh), f));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + dx), _mm_packus_epi16(low, high));
    }
    for (; dx < width; ++dx)
        out[dx] = interpolate(upper[dx], lower[dx], fraction);
}

// Four pixels per step, the channel sum's division as grey() does it.
void toGray16(uint32_t* pixels, size_t n) {
    size_t i = 0;
    const __m128i byteMask = _mm_set1_epi32(0xff);
    const __m128i third = _mm_set1_epi32(43);
    for (; i + 4 <= n; i += 4) {
        __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels + i));
        __m128i sum = _mm_add_epi32(_mm_and_si128(p, byteMask),
                                    _mm_add_epi32(_mm_and_si128(_mm_srli_epi32(p, 8), byteMask),
                                                  _mm_and_si128(_mm_srli_epi32(p, 16), byteMask)));
        __m128i level = _mm_srli_epi32(_mm_mullo_epi16(_mm_srli_epi32(sum, 4), third), 7);
        __m128i byte = _mm_or_si128(_mm_slli_epi32(level, 4), level);
        __m128i grey = _mm_or_si128(byte, _mm_or_si128(_mm_slli_epi32(byte, 8), _mm_slli_epi32(byte, 16)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels + i), grey);
    }
    for (; i < n; ++i)
        pixels[i] = grey(pixels[i]);
}

const PixelKernels::Table table = {
    .interpolateRow = interpolateRow,
    .blendRows = blendRows,
    .toGray16 = toGray16,
};

} // namespace

} // namespace velmio

#endif

namespace velmio {
extern const PixelKernels::Table* const pixelKernelsSse2 = VELMIO_KERNEL_SET_TABLE(table);
} // namespace velmio
