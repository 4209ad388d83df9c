// The SSE2 set of BoxKernels: the change tests, the colour count and classification, and the
// copies past the caches. Index packing is the portable set's.

#include "engine/codec/BoxKernels.h"

#ifdef VELMIO_KERNEL_SET_ENABLED
#include <emmintrin.h>

#include <cstring>

namespace velmio {

namespace {

inline __m128i load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

// The 16 rows of a box from one row stride to another (in pixels), written past the caches;
// every destination row is 16-byte aligned.
inline void streamBox(const uint32_t* from, int fromStride, uint32_t* to, int toStride) {
    for (int row = 0; row < 16; ++row) {
        const uint32_t* a = from + static_cast<intptr_t>(row) * fromStride;
        __m128i* b = reinterpret_cast<__m128i*>(to + static_cast<intptr_t>(row) * toStride);
        _mm_stream_si128(b, load(a));
        _mm_stream_si128(b + 1, load(a + 4));
        _mm_stream_si128(b + 2, load(a + 8));
        _mm_stream_si128(b + 3, load(a + 12));
    }
}

bool equals(const uint32_t* pixels, int stride, const uint32_t* stored) {
    __m128i diff = _mm_setzero_si128();
    for (int row = 0; row < 16; ++row) {
        const uint32_t* a = pixels + static_cast<intptr_t>(row) * stride;
        const uint32_t* b = stored + row * 16;
        __m128i d0 = _mm_xor_si128(load(a), load(b));
        __m128i d1 = _mm_xor_si128(load(a + 4), load(b + 4));
        __m128i d2 = _mm_xor_si128(load(a + 8), load(b + 8));
        __m128i d3 = _mm_xor_si128(load(a + 12), load(b + 12));
        diff = _mm_or_si128(diff, _mm_or_si128(_mm_or_si128(d0, d1), _mm_or_si128(d2, d3)));
        if ((row & 3) == 3 && _mm_movemask_epi8(_mm_cmpeq_epi8(diff, _mm_setzero_si128())) != 0xFFFF)
            return false;
    }
    return true;
}

bool isUniform(const uint32_t* pixels, int stride, uint32_t colour) {
    const __m128i c = _mm_set1_epi32(static_cast<int>(colour));
    __m128i diff = _mm_setzero_si128();
    for (int row = 0; row < 16; ++row) {
        const uint32_t* a = pixels + static_cast<intptr_t>(row) * stride;
        __m128i d0 = _mm_or_si128(_mm_xor_si128(load(a), c), _mm_xor_si128(load(a + 4), c));
        __m128i d1 = _mm_or_si128(_mm_xor_si128(load(a + 8), c), _mm_xor_si128(load(a + 12), c));
        diff = _mm_or_si128(diff, _mm_or_si128(d0, d1));
        if ((row & 3) == 3 && _mm_movemask_epi8(_mm_cmpeq_epi8(diff, _mm_setzero_si128())) != 0xFFFF)
            return false;
    }
    return true;
}

// Four pixels at a time are matched against every colour found so far; a pixel that
// matches none adds its colour (the leftmost first, so the order is that of appearance).
int countColours(const uint32_t* pixels, int stride, uint32_t* palette) {
    __m128i entries[16];
    palette[0] = pixels[0];
    entries[0] = _mm_set1_epi32(static_cast<int>(pixels[0]));
    int count = 1;
    for (int row = 0; row < 16; ++row) {
        const uint32_t* line = pixels + static_cast<intptr_t>(row) * stride;
        for (int q = 0; q < 16; q += 4) {
            __m128i v = load(line + q);
            __m128i hit = _mm_cmpeq_epi32(v, entries[0]);
            for (int i = 1; i < count; ++i)
                hit = _mm_or_si128(hit, _mm_cmpeq_epi32(v, entries[i]));
            unsigned miss = ~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(hit))) & 0xF;
            while (miss) {
                if (count == 16)
                    return 17;
                uint32_t p = line[q + __builtin_ctz(miss)];
                palette[count] = p;
                entries[count] = _mm_set1_epi32(static_cast<int>(p));
                hit = _mm_or_si128(hit, _mm_cmpeq_epi32(v, entries[count]));
                ++count;
                miss = ~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(hit))) & 0xF;
            }
        }
    }
    return count;
}

int classify(const uint32_t* pixels, int stride, uint32_t* palette, uint8_t* indexes) {
    const uint32_t first = pixels[0];
    palette[0] = first;
    if (isUniform(pixels, stride, first))
        return 1;
    // The palette is searched four entries at a time without branches; entries past the
    // count are masked off.
    alignas(16) uint32_t entries[16] = {first};
    int count = 1;
    uint32_t last = first;
    uint8_t lastIndex = 0;
    for (int row = 0; row < 16; ++row) {
        const uint32_t* line = pixels + static_cast<intptr_t>(row) * stride;
        uint8_t* out = indexes + row * 16;
        for (int col = 0; col < 16; ++col) {
            uint32_t p = line[col];
            if (p != last) {
                __m128i key = _mm_set1_epi32(static_cast<int>(p));
                const __m128i* e = reinterpret_cast<const __m128i*>(entries);
                unsigned hits =
                    static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(e[0], key)))) |
                    static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(e[1], key)))) << 4 |
                    static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(e[2], key)))) << 8 |
                    static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(e[3], key)))) << 12;
                hits &= (1u << count) - 1;
                int found;
                if (hits) {
                    found = __builtin_ctz(hits);
                } else {
                    if (count == 16)
                        return 17;
                    found = count++;
                    entries[found] = p;
                }
                last = p;
                lastIndex = static_cast<uint8_t>(found);
            }
            out[col] = lastIndex;
        }
    }
    for (int i = 0; i < count; ++i)
        palette[i] = entries[i];
    return count;
}

// The palette of the box is the one classify finds again, so its indexes are classify's.
void indexColours(const uint32_t* pixels, int stride, const uint32_t*, int, uint8_t* indexes) {
    uint32_t palette[16];
    classify(pixels, stride, palette, indexes);
}

void copyStreaming(const uint32_t* pixels, int stride, uint32_t* stored) {
    if ((reinterpret_cast<uintptr_t>(stored) & 15) == 0)
        streamBox(pixels, stride, stored, 16);
    else
        BoxKernels::copy(pixels, stride, stored);
}

void placeStreaming(const uint32_t* stored, uint32_t* pixels, int stride) {
    if ((reinterpret_cast<uintptr_t>(pixels) & 15) == 0 && (stride & 3) == 0) {
        streamBox(stored, 16, pixels, stride);
        return;
    }
    for (int row = 0; row < 16; ++row)
        std::memcpy(pixels + static_cast<intptr_t>(row) * stride, stored + row * 16, 16 * sizeof(uint32_t));
}

void storeFence() { _mm_sfence(); }

const BoxKernels::Table table = {
    .equals = equals,
    .isUniform = isUniform,
    .countColours = countColours,
    .indexColours = indexColours,
    .unpackFields = nullptr,
    .packIndexes = nullptr,
    .classify = classify,
    .copyStreaming = copyStreaming,
    .placeStreaming = placeStreaming,
    .storeFence = storeFence,
};

} // namespace

} // namespace velmio

#endif

namespace velmio {
extern const BoxKernels::Table* const boxKernelsSse2 = VELMIO_KERNEL_SET_TABLE(table);
} // namespace velmio
