#include "engine/codec/BoxKernels.h"

#include <cstring>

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

int classifyScalar(const uint32_t* pixels, int stride, uint32_t* palette, uint8_t* indexes) {
    const uint32_t first = pixels[0];
    palette[0] = first;
    if (isUniformScalar(pixels, stride, first))
        return 1;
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
}

// The palette of the box is the one classify finds again, so its indexes are classify's.
void indexColoursByClassify(const uint32_t* pixels, int stride, const uint32_t*, int, uint8_t* indexes) {
    uint32_t palette[16];
    classifyScalar(pixels, stride, palette, indexes);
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

void placeScalar(const uint32_t* stored, uint32_t* pixels, int stride) {
    for (int row = 0; row < 16; ++row)
        std::memcpy(pixels + static_cast<intptr_t>(row) * stride, stored + row * 16, 16 * sizeof(uint32_t));
}

// Plain copies leave nothing to fence.
void noFence() {}

const BoxKernels::Table portable = {
    .equals = equalsScalar,
    .isUniform = isUniformScalar,
    .countColours = countColoursScalar,
    .indexColours = indexColoursByClassify,
    .unpackFields = unpackFieldsScalar,
    .packIndexes = packIndexesScalar,
    .classify = classifyScalar,
    .copyStreaming = BoxKernels::copy,
    .placeStreaming = placeScalar,
    .storeFence = noFence,
};

} // namespace

// In BoxKernels<Set>.cpp: null where the set is not built.
extern const BoxKernels::Table* const boxKernelsSse2;
extern const BoxKernels::Table* const boxKernelsAvx2;

const KernelFamily<BoxKernels::Table>& BoxKernels::family() {
    static const KernelFamily<Table> family(portable,
                                            {{KernelSet::Sse2, boxKernelsSse2}, {KernelSet::Avx2, boxKernelsAvx2}});
    return family;
}

void BoxKernels::copy(const uint32_t* pixels, int stride, uint32_t* stored) {
    for (int row = 0; row < 16; ++row)
        std::memcpy(stored + row * 16, pixels + static_cast<intptr_t>(row) * stride, 64);
}

void BoxKernels::fill(uint32_t* box, uint32_t colour) {
    for (int i = 0; i < 256; ++i)
        box[i] = colour;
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

void BoxKernels::unpackIndexes(const uint8_t* packed, int bits, const uint32_t* palette, uint32_t* out) {
    // The palette in the order of the fields' values: the bit-reversed indexes.
    static constexpr uint8_t reversed1[2] = {0, 1};
    if (bits < 1 || bits > 4)
        bits = 4;
    const uint8_t* reversed = bits == 1 ? reversed1 : bits == 2 ? reversed2 : bits == 3 ? reversed3 : reversed4;
    uint32_t byField[16] = {};
    for (int field = 0; field < 1 << bits; ++field)
        byField[field] = palette[reversed[field]];
    kernels().unpackFields(packed, bits, byField, out);
}

} // namespace velmio
