#include "engine/codec/BoxKernels.h"

#include "engine/codec/KernelLimit.h"

#include <cstring>

#if defined(__SSE2__) && !defined(VELMIO_CODEC_NO_SIMD)
#define VELMIO_BOX_SSE2 1
#include <emmintrin.h>
#endif

namespace velmio {

namespace {

// Bit-reversed values of 2, 3 and 4 bits: an index is stored most significant bit first
// while the bytes fill from bit 0 upward.
constexpr uint8_t reversed2[4] = {0, 2, 1, 3};
constexpr uint8_t reversed3[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr uint8_t reversed4[16] = {0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15};

bool equalsScalar(const uint32_t* pixels, int stride, const uint32_t* stored) {
    for (int row = 0; row < 16; ++row)
        if (std::memcmp(pixels + static_cast<intptr_t>(row) * stride, stored + row * 16, 64) != 0)
            return false;
    return true;
}

bool isUniformScalar(const uint32_t* pixels, int stride, uint32_t colour) {
    uint32_t diff = 0;
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 16; ++col)
            diff |= pixels[static_cast<intptr_t>(row) * stride + col] ^ colour;
    return diff == 0;
}

// The index of p in the palette of count colours, added when new; -1 when it would be the
// seventeenth.
inline int paletteIndex(uint32_t* palette, int& count, uint32_t p) {
    int found = 0;
    while (found < count && palette[found] != p)
        ++found;
    if (found == count) {
        if (count == 16)
            return -1;
        palette[count++] = p;
    }
    return found;
}

int countColoursScalar(const uint32_t* pixels, int stride, uint32_t* palette) {
    int count = 1;
    palette[0] = pixels[0];
    uint32_t last = pixels[0];
    for (int row = 0; row < 16; ++row) {
        const uint32_t* line = pixels + static_cast<intptr_t>(row) * stride;
        for (int col = 0; col < 16; ++col) {
            uint32_t p = line[col];
            if (p == last)
                continue;
            last = p;
            if (paletteIndex(palette, count, p) < 0)
                return 17;
        }
    }
    return count;
}

// The palette of the box is the one classify finds again, so its indexes are classify's.
void indexColoursByClassify(const uint32_t* pixels, int stride, const uint32_t*, int, uint8_t* indexes) {
    uint32_t palette[16];
    BoxKernels::classify(pixels, stride, palette, indexes);
}

// Each eight pixels' fields are `bits` bytes, the first pixel's in the lowest bits.
void unpackFieldsScalar(const uint8_t* packed, int bits, const uint32_t* byField, uint32_t* out) {
    const uint32_t mask = (1u << bits) - 1;
    for (int group = 0; group < 32; ++group, packed += bits, out += 8) {
        uint32_t fields = 0;
        for (int b = 0; b < bits; ++b)
            fields |= static_cast<uint32_t>(packed[b]) << (8 * b);
        for (int m = 0; m < 8; ++m)
            out[m] = byField[(fields >> (bits * m)) & mask];
    }
}

void packIndexesScalar(const uint8_t* indexes, int bits, uint8_t* out) {
    switch (bits) {
    case 1:
        for (int j = 0; j < 32; ++j) {
            const uint8_t* p = indexes + 8 * j;
            out[j] = static_cast<uint8_t>(p[0] | p[1] << 1 | p[2] << 2 | p[3] << 3 | p[4] << 4 | p[5] << 5 | p[6] << 6 |
                                          p[7] << 7);
        }
        break;
    case 2:
        for (int j = 0; j < 64; ++j) {
            const uint8_t* p = indexes + 4 * j;
            out[j] = static_cast<uint8_t>(reversed2[p[0]] | reversed2[p[1]] << 2 | reversed2[p[2]] << 4 |
                                          reversed2[p[3]] << 6);
        }
        break;
    case 3:
        for (int g = 0; g < 32; ++g) {
            const uint8_t* p = indexes + 8 * g;
            uint32_t v = 0;
            for (int m = 0; m < 8; ++m)
                v |= static_cast<uint32_t>(reversed3[p[m]]) << (3 * m);
            out[3 * g] = static_cast<uint8_t>(v);
            out[3 * g + 1] = static_cast<uint8_t>(v >> 8);
            out[3 * g + 2] = static_cast<uint8_t>(v >> 16);
        }
        break;
    default:
        for (int j = 0; j < 128; ++j)
            out[j] = static_cast<uint8_t>(reversed4[indexes[2 * j]] | reversed4[indexes[2 * j + 1]] << 4);
        break;
    }
}

const BoxKernels::Compare scalarCompare = {"scalar",           equalsScalar,           isUniformScalar,
                                           countColoursScalar, indexColoursByClassify, unpackFieldsScalar,
                                           packIndexesScalar};

#ifdef VELMIO_BOX_SSE2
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

bool equalsSse2(const uint32_t* pixels, int stride, const uint32_t* stored) {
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

bool isUniformSse2(const uint32_t* pixels, int stride, uint32_t colour) {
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
int countColoursSse2(const uint32_t* pixels, int stride, uint32_t* palette) {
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

const BoxKernels::Compare sse2Compare = {
    "sse2", equalsSse2, isUniformSse2, countColoursSse2, indexColoursByClassify, unpackFieldsScalar, packIndexesScalar};
#endif

} // namespace

#if defined(VELMIO_CODEC_AVX2) && !defined(VELMIO_CODEC_NO_SIMD)
// In BoxKernelsAvx2.cpp, built for AVX2: only used after the processor check.
extern const BoxKernels::Compare boxCompareAvx2;
#endif

const BoxKernels::Compare& BoxKernels::compareScalar() { return scalarCompare; }

const BoxKernels::Compare* BoxKernels::compareSse2() {
#ifdef VELMIO_BOX_SSE2
    return &sse2Compare;
#else
    return nullptr;
#endif
}

const BoxKernels::Compare* BoxKernels::compareAvx2() {
#if defined(VELMIO_CODEC_AVX2) && !defined(VELMIO_CODEC_NO_SIMD)
    static const bool supported = __builtin_cpu_supports("avx2");
    return supported ? &boxCompareAvx2 : nullptr;
#else
    return nullptr;
#endif
}

const BoxKernels::Compare& BoxKernels::compare() {
    static const Compare* chosen = [] {
        const KernelLimit limit = kernelLimit();
        if (limit >= KernelLimit::Avx2 && compareAvx2())
            return compareAvx2();
        if (limit >= KernelLimit::Sse2 && compareSse2())
            return compareSse2();
        return &scalarCompare;
    }();
    return *chosen;
}

void BoxKernels::copy(const uint32_t* pixels, int stride, uint32_t* stored) {
    for (int row = 0; row < 16; ++row)
        std::memcpy(stored + row * 16, pixels + static_cast<intptr_t>(row) * stride, 64);
}

void BoxKernels::copyStreaming(const uint32_t* pixels, int stride, uint32_t* stored) {
#ifdef VELMIO_BOX_SSE2
    if ((reinterpret_cast<uintptr_t>(stored) & 15) == 0) {
        streamBox(pixels, stride, stored, 16);
        return;
    }
#endif
    copy(pixels, stride, stored);
}

void BoxKernels::placeStreaming(const uint32_t* stored, uint32_t* pixels, int stride) {
#ifdef VELMIO_BOX_SSE2
    if ((reinterpret_cast<uintptr_t>(pixels) & 15) == 0 && (stride & 3) == 0) {
        streamBox(stored, 16, pixels, stride);
        return;
    }
#endif
    for (int row = 0; row < 16; ++row)
        std::memcpy(pixels + static_cast<intptr_t>(row) * stride, stored + row * 16, 16 * sizeof(uint32_t));
}

void BoxKernels::storeFence() {
#ifdef VELMIO_BOX_SSE2
    _mm_sfence();
#endif
}

void BoxKernels::fill(uint32_t* box, uint32_t colour) {
    for (int i = 0; i < 256; ++i)
        box[i] = colour;
}

int BoxKernels::classify(const uint32_t* pixels, int stride, uint32_t* palette, uint8_t* indexes) {
    const uint32_t first = pixels[0];
    palette[0] = first;
    if (isUniform(pixels, stride, first))
        return 1;
#ifdef VELMIO_BOX_SSE2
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
#else
    int count = 1;
    uint32_t last = first;
    uint8_t lastIndex = 0;
    for (int row = 0; row < 16; ++row) {
        const uint32_t* line = pixels + static_cast<intptr_t>(row) * stride;
        uint8_t* out = indexes + row * 16;
        for (int col = 0; col < 16; ++col) {
            uint32_t p = line[col];
            if (p != last) {
                const int found = paletteIndex(palette, count, p);
                if (found < 0)
                    return 17;
                last = p;
                lastIndex = static_cast<uint8_t>(found);
            }
            out[col] = lastIndex;
        }
    }
    return count;
#endif
}

int BoxKernels::typeOfColourCount(int count) {
    if (count <= 1)
        return 1;
    if (count == 2)
        return 2;
    if (count <= 4)
        return 3;
    if (count <= 8)
        return 4;
    if (count <= 16)
        return 5;
    return 6;
}

void BoxKernels::packIndexes(const uint8_t* indexes, int bits, uint8_t* out) {
    compare().packIndexes(indexes, bits, out);
}

void BoxKernels::unpackIndexes(const uint8_t* packed, int bits, const uint32_t* palette, uint32_t* out) {
    // The palette in the order of the fields' values: the bit-reversed indexes.
    static constexpr uint8_t reversed1[2] = {0, 1};
    if (bits < 1 || bits > 4)
        bits = 4;
    const uint8_t* reversed = bits == 1 ? reversed1 : bits == 2 ? reversed2 : bits == 3 ? reversed3 : reversed4;
    uint32_t byField[16] = {};
    for (int field = 0; field < 1 << bits; ++field)
        byField[field] = palette[reversed[field]];
    compare().unpackFields(packed, bits, byField, out);
}

} // namespace velmio
