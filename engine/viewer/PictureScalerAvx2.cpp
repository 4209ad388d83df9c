// The AVX2 set of the picture scaler's blends, built with the AVX2 set's options; nothing
// here runs before KernelSets has checked the processor.

#include "engine/viewer/PictureScaler.h"

#ifdef VELMIO_KERNEL_SET_ENABLED
#include <immintrin.h>

#include <cstring>

namespace velmio {

// The portable set (PictureScaler.cpp), for the pixels after the last whole vector.
extern const PictureScaler::Table pictureScalerPortable;

namespace {

// Each byte pair (x, y) of pairs times the byte weights (64 - w, w) of weights, rounded to
// 64ths: sixteen 16-bit results.
inline __m256i blendPairs(__m256i pairs, __m256i weights) {
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_maddubs_epi16(pairs, weights), _mm256_set1_epi16(32)), 6);
}

void blendRows(const uint32_t* a, const uint32_t* b, int n, int w, uint32_t* out) {
    if (w == 0) {
        std::memcpy(out, a, static_cast<size_t>(n) * 4);
        return;
    }
    const __m256i weights = _mm256_set1_epi16(static_cast<short>((64 - w) | w << 8));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i y = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        const __m256i low = blendPairs(_mm256_unpacklo_epi8(x, y), weights);
        const __m256i high = blendPairs(_mm256_unpackhi_epi8(x, y), weights);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_packus_epi16(low, high));
    }
    if (i < n)
        pictureScalerPortable.blendRows(a + i, b + i, n - i, w, out + i);
}

void blendColumns(const uint32_t* row, const int32_t* x0, const uint64_t* weights, int n, uint32_t* out) {
    // A gathered pair of pixels (x, y) as the bytes x0 y0 x1 y1 x2 y2 x3 y3.
    const __m256i interleave = _mm256_setr_epi8(0, 4, 1, 5, 2, 6, 3, 7, 8, 12, 9, 13, 10, 14, 11, 15, 0, 4, 1, 5, 2, 6,
                                                3, 7, 8, 12, 9, 13, 10, 14, 11, 15);
    const __m256i opaque = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const auto* base = reinterpret_cast<const long long*>(row);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m128i at0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x0 + i));
        const __m128i at1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x0 + i + 4));
        const __m256i pairs0 = _mm256_shuffle_epi8(_mm256_i32gather_epi64(base, at0, 4), interleave);
        const __m256i pairs1 = _mm256_shuffle_epi8(_mm256_i32gather_epi64(base, at1, 4), interleave);
        const __m256i w0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + i));
        const __m256i w1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(weights + i + 4));
        // The pack leaves the pixels in the order 0 1 4 5 2 3 6 7.
        const __m256i packed = _mm256_packus_epi16(blendPairs(pairs0, w0), blendPairs(pairs1, w1));
        const __m256i ordered = _mm256_permute4x64_epi64(packed, _MM_SHUFFLE(3, 1, 2, 0));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), _mm256_or_si256(ordered, opaque));
    }
    if (i < n)
        pictureScalerPortable.blendColumns(row, x0 + i, weights + i, n - i, out + i);
}

void blendGroups(const uint32_t* row, const PictureScaler::ColumnGroup* groups, int count, uint32_t* out) {
    for (int g = 0; g < count; ++g, out += 8) {
        const PictureScaler::ColumnGroup& group = groups[g];
        const uint32_t* p = row + group.base;
        const __m256i index = _mm256_load_si256(reinterpret_cast<const __m256i*>(group.index));
        // The index's bit 3 as the sign of each lane: which of the two loads it picks from.
        const __m256 second = _mm256_castsi256_ps(_mm256_slli_epi32(index, 28));
        const auto pick = [&](const uint32_t* from) {
            const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
            const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + 8));
            return _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(_mm256_permutevar8x32_epi32(low, index)),
                                                        _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(high, index)),
                                                        second));
        };
        const __m256i x = pick(p);
        const __m256i y = pick(p + 1);
        const __m256i w0 = _mm256_load_si256(reinterpret_cast<const __m256i*>(group.weights));
        const __m256i w1 = _mm256_load_si256(reinterpret_cast<const __m256i*>(group.weights + 32));
        const __m256i low = blendPairs(_mm256_unpacklo_epi8(x, y), w0);
        const __m256i high = blendPairs(_mm256_unpackhi_epi8(x, y), w1);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out),
                            _mm256_or_si256(_mm256_packus_epi16(low, high),
                                            _mm256_set1_epi32(static_cast<int>(0xFF000000u))));
    }
}

const PictureScaler::Table table = {
    .blendRows = blendRows,
    .blendColumns = blendColumns,
    .blendGroups = blendGroups,
};

} // namespace

} // namespace velmio

#endif

namespace velmio {
extern const PictureScaler::Table* const pictureScalerAvx2 = VELMIO_KERNEL_SET_TABLE(table);
} // namespace velmio
