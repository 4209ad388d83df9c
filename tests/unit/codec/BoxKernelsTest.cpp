#include "engine/codec/BoxKernels.h"

#include "TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

using namespace velmio;

// Every form of the change tests notices a difference in any one pixel (or bit) of a box.
TEST(BoxKernels, EveryCompareFormFindsEveryDifference) {
    const int stride = 37;
    test::SeededRandom random(5);
    std::vector<uint32_t> frame(static_cast<size_t>(stride) * 16), stored(256);
    for (int i = 0; i < 256; ++i)
        stored[static_cast<size_t>(i)] = random.next();
    for (const auto& [set, name, form] : BoxKernels::family().running()) {
        SCOPED_TRACE(name);
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < 16; ++col)
                frame[static_cast<size_t>(row * stride + col)] = stored[static_cast<size_t>(row * 16 + col)];
        EXPECT_TRUE(form->equals(frame.data(), stride, stored.data()));
        std::vector<uint32_t> flat(static_cast<size_t>(stride) * 16, 0xAB000001u);
        EXPECT_TRUE(form->isUniform(flat.data(), stride, 0xAB000001u));
        for (int i = 0; i < 256; ++i) {
            uint32_t bit = 1u << (i % 32);
            uint32_t& p = frame[static_cast<size_t>(i / 16 * stride + i % 16)];
            p ^= bit;
            EXPECT_FALSE(form->equals(frame.data(), stride, stored.data())) << i;
            p ^= bit;
            uint32_t& q = flat[static_cast<size_t>(i / 16 * stride + i % 16)];
            q ^= bit;
            EXPECT_FALSE(form->isUniform(flat.data(), stride, 0xAB000001u)) << i;
            q ^= bit;
        }
    }
}

// Every form counts the colours of a box as classify does, palette order included, stops
// at the seventeenth, and gives a palette box the indexes classify gives.
TEST(BoxKernels, EveryFormCountsColoursLikeClassify) {
    const int stride = 21;
    test::SeededRandom random(12);
    std::vector<uint32_t> frame(static_cast<size_t>(stride) * 16);
    for (int round = 0; round < 600; ++round) {
        // 1 to 20 colours, spread thinly or in runs, new colours arriving anywhere; from
        // round 400 each pixel picks one at random, so that the eight pixels of a group
        // repeat one another in every pattern, new colours and known ones mixed.
        int n = 1 + round % 20;
        std::vector<uint32_t> colours;
        for (int i = 0; i < n; ++i)
            colours.push_back(random.next());
        int run = 1 + static_cast<int>(random.below(40));
        for (int i = 0; i < 16 * stride; ++i)
            frame[static_cast<size_t>(i)] = colours[round < 400 ? static_cast<size_t>((i / run + (round & 1) * i) % n)
                                                                : static_cast<size_t>(random.below(n))];
        uint32_t box[256], expectedPalette[16];
        uint8_t indexes[256];
        for (int i = 0; i < 256; ++i)
            box[i] = frame[static_cast<size_t>(i / 16 * stride + i % 16)];
        int expected = BoxKernels::family().table(KernelSet::Portable)->classify(box, 16, expectedPalette, indexes);
        for (const auto& [set, name, form] : BoxKernels::family().running()) {
            SCOPED_TRACE(name);
            // Palettes start as garbage no box has: a set that leaves an entry out does
            // not pass on what the set before it wrote in the same place.
            uint32_t palette[16], classified[16];
            std::fill(std::begin(palette), std::end(palette), 0xEEEEEEEEu);
            std::fill(std::begin(classified), std::end(classified), 0xEEEEEEEEu);
            int count = form->countColours(frame.data(), stride, palette);
            ASSERT_EQ(count, expected) << round;
            for (int i = 0; i < (count <= 16 ? count : 0); ++i)
                ASSERT_EQ(palette[i], expectedPalette[i]) << round;
            // classify where the box lies: the same count, palette and indexes.
            uint8_t classifiedIndexes[256];
            ASSERT_EQ(form->classify(frame.data(), stride, classified, classifiedIndexes), expected) << round;
            for (int i = 0; i < (count <= 16 ? count : 0); ++i)
                ASSERT_EQ(classified[i], expectedPalette[i]) << round;
            if (count < 2 || count > 16)
                continue;
            ASSERT_EQ(0, std::memcmp(classifiedIndexes, indexes, 256)) << round;
            uint8_t got[256];
            std::memset(got, 0xEE, sizeof got);
            form->indexColours(frame.data(), stride, palette, count, got);
            for (int i = 0; i < 256; ++i)
                ASSERT_EQ(got[i], indexes[i]) << round << " pixel " << i;
        }
    }
}

TEST(BoxKernels, IndexPackingRoundTrips) {
    test::SeededRandom random(8);
    for (int bits = 1; bits <= 4; ++bits) {
        uint8_t indexes[256];
        uint32_t palette[16];
        for (int i = 0; i < 16; ++i)
            palette[i] = 0xFF000000u | static_cast<uint32_t>(i * 0x111111);
        for (uint8_t& v : indexes)
            v = static_cast<uint8_t>(random.below(1 << bits));
        uint8_t packed[128];
        BoxKernels::packIndexes(indexes, bits, packed);
        uint32_t out[256];
        BoxKernels::unpackIndexes(packed, bits, palette, out);
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(out[i], palette[indexes[i]]) << bits << " " << i;
    }
}

// Every form packs indexes of 1 to 4 bits to the portable form's bytes, and writes no byte
// past them.
TEST(BoxKernels, EveryFormPacksIndexesAlike) {
    test::SeededRandom random(10);
    for (int bits = 1; bits <= 4; ++bits) {
        for (int round = 0; round < 20; ++round) {
            uint8_t indexes[256];
            for (uint8_t& v : indexes)
                v = static_cast<uint8_t>(random.below(1 << bits));
            uint8_t expected[128];
            BoxKernels::family().table(KernelSet::Portable)->packIndexes(indexes, bits, expected);
            for (const auto& [set, name, form] : BoxKernels::family().running()) {
                SCOPED_TRACE(name);
                uint8_t got[129];
                std::memset(got, 0xEE, sizeof got);
                form->packIndexes(indexes, bits, got);
                ASSERT_EQ(0, std::memcmp(got, expected, static_cast<size_t>(32 * bits))) << bits;
                for (int i = 32 * bits; i < 129; ++i)
                    ASSERT_EQ(got[i], 0xEE) << bits << " byte " << i;
            }
        }
    }
}

// Every form unpacks any packed bytes to the colours the portable form gives.
TEST(BoxKernels, EveryFormUnpacksIndexesAlike) {
    test::SeededRandom random(9);
    uint32_t byField[16];
    for (uint32_t& colour : byField)
        colour = random.next();
    for (int bits = 1; bits <= 4; ++bits) {
        uint8_t packed[128];
        for (uint8_t& b : packed)
            b = static_cast<uint8_t>(random.next());
        uint32_t expected[256];
        BoxKernels::family().table(KernelSet::Portable)->unpackFields(packed, bits, byField, expected);
        for (const auto& [set, name, form] : BoxKernels::family().running()) {
            uint32_t out[256];
            form->unpackFields(packed, bits, byField, out);
            for (int i = 0; i < 256; ++i)
                ASSERT_EQ(out[i], expected[i]) << name << " " << bits << " " << i;
        }
    }
}

TEST(BoxKernels, ClassifyStopsAtTheSeventeenthColour) {
    uint32_t box[256], palette[16];
    uint8_t indexes[256];
    for (int n = 1; n <= 17; ++n) {
        for (int i = 0; i < 256; ++i)
            box[i] = static_cast<uint32_t>(255 - i % n); // first appearance order: 255, 254, ...
        int count = BoxKernels::classify(box, palette, indexes);
        EXPECT_EQ(count, n);
        EXPECT_EQ(BoxKernels::typeOfColourCount(count), n == 1    ? 1
                                                        : n == 2  ? 2
                                                        : n <= 4  ? 3
                                                        : n <= 8  ? 4
                                                        : n <= 16 ? 5
                                                                  : 6);
        if (n > 1 && n <= 16) {
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(palette[i], static_cast<uint32_t>(255 - i));
            EXPECT_EQ(indexes[n + 1], 1);
        }
    }
}

namespace velmio {
namespace {

// Every set's streamed copies move every pixel where a plain copy would, at every alignment
// of the strided side (streamed when its rows are 16-byte aligned, copied otherwise), and
// touch nothing around the box.
TEST(BoxKernels, StreamedCopiesMatchThePlainCopy) {
    constexpr int Stride = 64 + 3;
    std::vector<uint32_t> box(256), picture(static_cast<size_t>(Stride) * 20 + 8);
    for (int i = 0; i < 256; ++i)
        box[i] = 0xFF000000u | static_cast<uint32_t>(i * 2654435761u >> 8);
    for (const auto& [set, name, form] : BoxKernels::family().running()) {
        for (int stride : {64, Stride}) {
            for (int offset = 0; offset < 4; ++offset) {
                SCOPED_TRACE(testing::Message() << name << ", stride " << stride << ", offset " << offset);
                std::fill(picture.begin(), picture.end(), 0x12345678u);
                uint32_t* at = picture.data() + stride + offset;
                form->placeStreaming(box.data(), at, stride);
                form->storeFence();
                for (size_t i = 0; i < picture.size(); ++i) {
                    const int64_t rel = static_cast<int64_t>(i) - stride - offset;
                    const int64_t row = rel >= 0 ? rel / stride : -1, col = rel >= 0 ? rel % stride : -1;
                    const bool inside = row >= 0 && row < 16 && col < 16;
                    ASSERT_EQ(picture[i], inside ? box[row * 16 + col] : 0x12345678u) << i;
                }
                alignas(16) uint32_t back[256];
                form->copyStreaming(at, stride, back);
                form->storeFence();
                ASSERT_TRUE(std::equal(box.begin(), box.end(), back));
            }
        }
    }
}

} // namespace
} // namespace velmio
