// The AVX2 set of BoxKernels: the change tests, the colour count and indexes, and index
// packing; classification and the streamed copies are the SSE2 set's. Built with the AVX2
// set's options; nothing here runs before KernelSets has checked the processor.

#include "engine/codec/BoxKernels.h"

#ifdef VELMIO_KERNEL_SET_ENABLED
#include <immintrin.h>

#include <cstring>

namespace velmio {

namespace {

inline __m256i load(const uint32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

bool equals(const uint32_t* pixels, int stride, const uint32_t* stored) {
    __m256i diff = _mm256_setzero_si256();
    for (int row = 0; row < 16; ++row) {
        const uint32_t* a = pixels + static_cast<intptr_t>(row) * stride;
        const uint32_t* b = stored + row * 16;
        diff = _mm256_or_si256(diff, _mm256_or_si256(_mm256_xor_si256(load(a), load(b)),
                                                     _mm256_xor_si256(load(a + 8), load(b + 8))));
        if ((row & 3) == 3 && !_mm256_testz_si256(diff, diff))
            return false;
    }
    return true;
}

bool isUniform(const uint32_t* pixels, int stride, uint32_t colour) {
    const __m256i c = _mm256_set1_epi32(static_cast<int>(colour));
    __m256i diff = _mm256_setzero_si256();
    for (int row = 0; row < 16; ++row) {
        const uint32_t* a = pixels + static_cast<intptr_t>(row) * stride;
        diff = _mm256_or_si256(diff, _mm256_or_si256(_mm256_xor_si256(load(a), c), _mm256_xor_si256(load(a + 8), c)));
        if ((row & 3) == 3 && !_mm256_testz_si256(diff, diff))
            return false;
    }
    return true;
}

// Eight pixels at a time are matched against every colour found so far; the pixels that
// match none and whose colour no pixel to their left in the group has are new colours,
// taken in the order of appearance.
int countColours(const uint32_t* pixels, int stride, uint32_t* palette) {
    __m256i entries[16];
    palette[0] = pixels[0];
    entries[0] = _mm256_set1_epi32(static_cast<int>(pixels[0]));
    int count = 1;
    const __m256i rotations[4] = {_mm256_setr_epi32(1, 2, 3, 4, 5, 6, 7, 0), _mm256_setr_epi32(2, 3, 4, 5, 6, 7, 0, 1),
                                  _mm256_setr_epi32(3, 4, 5, 6, 7, 0, 1, 2), _mm256_setr_epi32(4, 5, 6, 7, 0, 1, 2, 3)};
    for (int row = 0; row < 16; ++row) {
        const uint32_t* line = pixels + static_cast<intptr_t>(row) * stride;
        for (int half = 0; half < 16; half += 8) {
            __m256i v = load(line + half);
            __m256i hit = _mm256_cmpeq_epi32(v, entries[0]);
            for (int i = 1; i < count; ++i)
                hit = _mm256_or_si256(hit, _mm256_cmpeq_epi32(v, entries[i]));
            unsigned miss = ~static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(hit))) & 0xFF;
            if (miss == 0)
                continue;
            // Rotations by 1 to 4 pair every lane with every other: bit i of equal[r - 1]
            // says lane i equals lane i + r (mod 8). Of each equal pair the right-hand lane
            // is a repeat: lane i + r where i + r < 8, else lane i.
            unsigned repeats = 0;
            for (int r = 1; r <= 4; ++r) {
                __m256i same = _mm256_cmpeq_epi32(v, _mm256_permutevar8x32_epi32(v, rotations[r - 1]));
                unsigned equal = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(same)));
                unsigned inside = (1u << (8 - r)) - 1;
                repeats |= ((equal & inside) << r) | (equal & ~inside);
            }
            unsigned fresh = miss & ~repeats;
            if (count + __builtin_popcount(fresh) > 16)
                return 17;
            do {
                uint32_t p = line[half + __builtin_ctz(fresh)];
                fresh &= fresh - 1;
                palette[count] = p;
                entries[count] = _mm256_set1_epi32(static_cast<int>(p));
                ++count;
            } while (fresh);
        }
    }
    return count;
}

// Eight pixels at a time: each palette entry's lanes take its index (every pixel matches
// exactly one entry), then a row's sixteen indexes are narrowed to bytes.
void indexColours(const uint32_t* pixels, int stride, const uint32_t* palette, int count, uint8_t* indexes) {
    __m256i entries[16];
    for (int i = 0; i < count; ++i)
        entries[i] = _mm256_set1_epi32(static_cast<int>(palette[i]));
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    for (int row = 0; row < 16; ++row) {
        const uint32_t* line = pixels + static_cast<intptr_t>(row) * stride;
        const __m256i a = load(line), b = load(line + 8);
        __m256i ia = _mm256_setzero_si256(), ib = _mm256_setzero_si256();
        for (int i = 1; i < count; ++i) {
            const __m256i value = _mm256_set1_epi32(i);
            ia = _mm256_or_si256(ia, _mm256_and_si256(_mm256_cmpeq_epi32(a, entries[i]), value));
            ib = _mm256_or_si256(ib, _mm256_and_si256(_mm256_cmpeq_epi32(b, entries[i]), value));
        }
        // Words [a0-3 b0-3 | a4-7 b4-7], bytes likewise in each lane's low half; the 32-bit
        // groups a0-3, a4-7, b0-3, b4-7 are then put in order.
        const __m256i words = _mm256_packs_epi32(ia, ib);
        const __m256i bytes = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(words, words), order);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(indexes + row * 16), _mm256_castsi256_si128(bytes));
    }
}

// The `Bits` bytes of eight pixels' fields, little-endian, read whole (a value put together
// in memory and read back would wait for its stores).
template <int Bits>
inline uint32_t readFields(const uint8_t* packed) {
    uint16_t two = 0;
    uint32_t four = 0;
    if constexpr (Bits == 1)
        return packed[0];
    if constexpr (Bits == 4) {
        std::memcpy(&four, packed, 4);
        return four;
    }
    std::memcpy(&two, packed, 2);
    return Bits == 2 ? two : two | static_cast<uint32_t>(packed[2]) << 16;
}

// Eight pixels at a time: their fields (`Bits` bytes) shifted into eight lanes pick the
// colours from the sixteen-entry table with a lane permutation (two and a blend for four bits).
template <int Bits>
void unpackFieldsOf(const uint8_t* packed, const uint32_t* byField, uint32_t* out) {
    const __m256i shifts = _mm256_setr_epi32(0, Bits, 2 * Bits, 3 * Bits, 4 * Bits, 5 * Bits, 6 * Bits, 7 * Bits);
    const __m256i mask = _mm256_set1_epi32((1 << Bits) - 1);
    const __m256i low = load(byField);
    const __m256i high = load(byField + 8);
    for (int group = 0; group < 32; ++group, packed += Bits, out += 8) {
        const uint32_t fields = readFields<Bits>(packed);
        const __m256i index = _mm256_and_si256(_mm256_srlv_epi32(_mm256_set1_epi32(static_cast<int>(fields)), shifts),
                                               mask);
        __m256i pixels = _mm256_permutevar8x32_epi32(low, index);
        if constexpr (Bits == 4)
            pixels = _mm256_castps_si256(_mm256_blendv_ps(_mm256_castsi256_ps(pixels),
                                                          _mm256_castsi256_ps(_mm256_permutevar8x32_epi32(high, index)),
                                                          _mm256_castsi256_ps(_mm256_slli_epi32(index, 28))));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), pixels);
    }
}

void unpackFields(const uint8_t* packed, int bits, const uint32_t* byField, uint32_t* out) {
    switch (bits) {
    case 1:
        return unpackFieldsOf<1>(packed, byField, out);
    case 2:
        return unpackFieldsOf<2>(packed, byField, out);
    case 3:
        return unpackFieldsOf<3>(packed, byField, out);
    default:
        return unpackFieldsOf<4>(packed, byField, out);
    }
}

// 32 bytes of fields at a time: each index becomes its field (its bits reversed) by a byte
// shuffle, then multiply-adds put two, four or eight fields side by side in a word, a
// doubleword or a quadword.
void packIndexes(const uint8_t* indexes, int bits, uint8_t* out) {
    const __m128i reversed = bits == 1   ? _mm_setr_epi8(0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
                             : bits == 2 ? _mm_setr_epi8(0, 2, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)
                             : bits == 3 ? _mm_setr_epi8(0, 4, 2, 6, 1, 5, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0)
                                         : _mm_setr_epi8(0, 8, 4, 12, 2, 10, 6, 14, 1, 9, 5, 13, 3, 11, 7, 15);
    const __m256i table = _mm256_broadcastsi128_si256(reversed);
    auto fields = [&](const uint8_t* at) {
        return _mm256_shuffle_epi8(table, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)));
    };
    switch (bits) {
    case 1:
        // Each field to its byte's top bit; the byte mask is the packed bytes.
        for (int i = 0; i < 8; ++i) {
            const uint32_t m = static_cast<uint32_t>(
                _mm256_movemask_epi8(_mm256_slli_epi16(fields(indexes + 32 * i), 7)));
            std::memcpy(out + 4 * i, &m, 4);
        }
        return;
    case 2:
        for (int i = 0; i < 2; ++i) {
            __m256i d[4];
            for (int k = 0; k < 4; ++k)
                d[k] = _mm256_madd_epi16(_mm256_maddubs_epi16(fields(indexes + 128 * i + 32 * k),
                                                              _mm256_set1_epi16(0x0401)),
                                         _mm256_set1_epi32(0x00100001));
            // packs works within 128-bit lanes: the doublewords come out as d0-d3 of the low
            // halves, then of the high halves.
            const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(d[0], d[1]), _mm256_packs_epi32(d[2], d[3]));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32 * i),
                                _mm256_permutevar8x32_epi32(bytes, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7)));
        }
        return;
    case 3:
        for (int i = 0; i < 8; ++i) {
            const __m256i d = _mm256_madd_epi16(_mm256_maddubs_epi16(fields(indexes + 32 * i),
                                                                     _mm256_set1_epi16(0x0801)),
                                                _mm256_set1_epi32(0x00400001));
            // Two twelve-bit doublewords to 24 bits in each quadword, then their three bytes
            // side by side in each 128-bit lane.
            const __m256i q = _mm256_or_si256(_mm256_and_si256(d, _mm256_set1_epi64x(0xFFFFFFFF)),
                                              _mm256_srli_epi64(d, 20));
            const __m256i c = _mm256_shuffle_epi8(q, _mm256_setr_epi8(0, 1, 2, 8, 9, 10, -1, -1, -1, -1, -1, -1, -1, -1,
                                                                      -1, -1, 0, 1, 2, 8, 9, 10, -1, -1, -1, -1, -1, -1,
                                                                      -1, -1, -1, -1));
            const uint64_t low = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm256_castsi256_si128(c)));
            const uint64_t high = static_cast<uint64_t>(_mm_cvtsi128_si64(_mm256_extracti128_si256(c, 1)));
            std::memcpy(out + 12 * i, &low, 6);
            std::memcpy(out + 12 * i + 6, &high, 6);
        }
        return;
    default:
        for (int i = 0; i < 4; ++i) {
            const __m256i a = _mm256_maddubs_epi16(fields(indexes + 64 * i), _mm256_set1_epi16(0x1001));
            const __m256i b = _mm256_maddubs_epi16(fields(indexes + 64 * i + 32), _mm256_set1_epi16(0x1001));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 32 * i),
                                _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8));
        }
        return;
    }
}

const BoxKernels::Table table = {
    .equals = equals,
    .isUniform = isUniform,
    .countColours = countColours,
    .indexColours = indexColours,
    .unpackFields = unpackFields,
    .packIndexes = packIndexes,
    .classify = nullptr,
    .copyStreaming = nullptr,
    .placeStreaming = nullptr,
    .storeFence = nullptr,
};

} // namespace

} // namespace velmio

#endif

namespace velmio {
extern const BoxKernels::Table* const boxKernelsAvx2 = VELMIO_KERNEL_SET_TABLE(table);
} // namespace velmio
