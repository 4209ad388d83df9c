#include "foundation/pixels/PixelOps.h"
#include "foundation/pixels/PixelKernels.h"
#include "tests/support/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

using namespace velmio;

namespace {

using Pixels = std::vector<uint32_t>;

// Random pixels with random top bytes, which every operation must ignore.
Pixels randomImage(int width, int height, uint32_t seed) {
    return test::randomPixels(static_cast<size_t>(width) * height, seed);
}

uint32_t channel(uint32_t p, int shift) { return (p >> shift) & 0xff; }

// Straightforward box filter: source (sx, sy) belongs to destination
// (sx * width / sourceWidth, sy * height / sourceHeight).
Pixels referenceAreaAverage(const Pixels& source, int sourceWidth, int sourceHeight, int width, int height) {
    std::vector<uint64_t> sums(static_cast<size_t>(width) * height * 3), counts(static_cast<size_t>(width) * height);
    for (int sy = 0; sy < sourceHeight; ++sy) {
        for (int sx = 0; sx < sourceWidth; ++sx) {
            size_t d = static_cast<size_t>(int64_t{sy} * height / sourceHeight) * width +
                       static_cast<size_t>(int64_t{sx} * width / sourceWidth);
            uint32_t p = source[static_cast<size_t>(sy) * sourceWidth + sx];
            sums[d * 3] += channel(p, 16);
            sums[d * 3 + 1] += channel(p, 8);
            sums[d * 3 + 2] += channel(p, 0);
            ++counts[d];
        }
    }
    Pixels out(counts.size());
    for (size_t d = 0; d < out.size(); ++d) {
        EXPECT_GT(counts[d], 0u) << "destination pixel " << d << " has no source pixel";
        if (counts[d] == 0)
            continue;
        out[d] = static_cast<uint32_t>(sums[d * 3] / counts[d] << 16 | sums[d * 3 + 1] / counts[d] << 8 |
                                       sums[d * 3 + 2] / counts[d]);
    }
    return out;
}

// Bilinear interpolation computed pixel by pixel from the four neighbours.
Pixels referenceBilinear(const Pixels& source, int sourceWidth, int sourceHeight, int width, int height) {
    int64_t xStep = int64_t{sourceWidth - 1} * 65536 / width, yStep = int64_t{sourceHeight - 1} * 65536 / height;
    Pixels out(static_cast<size_t>(width) * height);
    for (int dy = 0; dy < height; ++dy) {
        int y0 = static_cast<int>(dy * yStep >> 16), y1 = std::min(y0 + 1, sourceHeight - 1);
        int64_t fy = dy * yStep & 0xffff;
        for (int dx = 0; dx < width; ++dx) {
            int x0 = static_cast<int>(dx * xStep >> 16), x1 = std::min(x0 + 1, sourceWidth - 1);
            int64_t fx = dx * xStep & 0xffff;
            uint32_t result = 0;
            for (int shift : {16, 8, 0}) {
                auto at = [&](int x, int y) { return int64_t{channel(source[size_t(y) * sourceWidth + x], shift)}; };
                int64_t top = (at(x0, y0) * (65536 - fx) + at(x1, y0) * fx) >> 16;
                int64_t bottom = (at(x0, y1) * (65536 - fx) + at(x1, y1) * fx) >> 16;
                result |= static_cast<uint32_t>((top * (65536 - fy) + bottom * fy) >> 16) << shift;
            }
            out[size_t(dy) * width + dx] = result;
        }
    }
    return out;
}

struct Size {
    int width;
    int height;
};

} // namespace

TEST(PixelOps, AreaAverageMatchesReference) {
    const struct {
        Size source, target;
    } cases[] = {
        {{30, 20}, {10, 5}},      {{1920, 1080}, {640, 360}}, {{1000, 700}, {299, 211}}, {{7, 5}, {3, 2}},
        {{9, 9}, {9, 4}},         {{1, 17}, {1, 5}},          {{17, 1}, {4, 1}},         {{800, 600}, {400, 200}},
        {{799, 600}, {400, 300}}, {{5, 5}, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.width << "x" << c.source.height << " -> " << c.target.width << "x"
                                        << c.target.height);
        Pixels source = randomImage(c.source.width, c.source.height, 7);
        Pixels out(static_cast<size_t>(c.target.width) * c.target.height);
        areaAverageScale(source.data(), c.source.width, c.source.height, out.data(), c.target.width, c.target.height);
        EXPECT_EQ(out, referenceAreaAverage(source, c.source.width, c.source.height, c.target.width, c.target.height));
    }
}

// More than 2^32 / 255 source pixels in one destination pixel: the sums must not wrap.
TEST(PixelOps, AreaAverageOfHugeBoxes) {
    const int side = 4105;
    Pixels white(size_t{side} * side, 0xffffff);
    white[0] = 0x000000; // the mean stays just below 0xff in every channel
    uint32_t out = 0;
    areaAverageScale(white.data(), side, side, &out, 1, 1);
    EXPECT_EQ(out, 0xfefefeu);
}

TEST(PixelOps, BilinearMatchesReference) {
    const struct {
        Size source, target;
    } cases[] = {
        {{800, 600}, {500, 375}}, {{800, 600}, {1000, 750}}, {{1920, 1080}, {1280, 720}},
        {{1, 1}, {5, 3}},         {{1, 9}, {4, 20}},         {{9, 1}, {20, 4}},
        {{2, 2}, {7, 7}},         {{13, 7}, {13, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.width << "x" << c.source.height << " -> " << c.target.width << "x"
                                        << c.target.height);
        Pixels source = randomImage(c.source.width, c.source.height, 11);
        Pixels out(static_cast<size_t>(c.target.width) * c.target.height);
        bilinearScale(source.data(), c.source.width, c.source.height, out.data(), c.target.width, c.target.height);
        EXPECT_EQ(out, referenceBilinear(source, c.source.width, c.source.height, c.target.width, c.target.height));
    }
}

// Every scaler, over a grid of small shapes including one-pixel sources and enlargements
// in one direction only: buffers of exact size (ASan catches any stray access) and a
// constant image stays constant.
TEST(PixelOps, ScalersStayInsideBuffersAndKeepConstantImages) {
    const int sizes[] = {1, 2, 3, 5, 8, 17};
    using Scaler = void (*)(const uint32_t*, int, int, uint32_t*, int, int);
    const Scaler scalers[] = {scalePixels, bilinearScale, areaAverageScale};
    for (int sw : sizes)
        for (int sh : sizes)
            for (int w : sizes)
                for (int h : sizes)
                    for (Scaler scale : scalers) {
                        Pixels source(static_cast<size_t>(sw) * sh, 0xff2a7c19);
                        Pixels out(static_cast<size_t>(w) * h, 0xdeadbeef);
                        scale(source.data(), sw, sh, out.data(), w, h);
                        ASSERT_EQ(out, Pixels(out.size(), 0x2a7c19)) << sw << "x" << sh << " -> " << w << "x" << h;
                    }
}

TEST(PixelOps, DownscaleHalfAveragesBlocksWithoutCarries) {
    const uint32_t block[] = {0x000000, 0xffffff, 0xffffff, 0xffffff};
    uint32_t out = 0xdeadbeef;
    downscaleHalf(&out, block, 2, 2);
    EXPECT_EQ(out, 0xbfbfbfu);

    // Top bytes are ignored and cleared; the odd last column and row are left out.
    const uint32_t odd[] = {0xff102030, 0xff304050, 0x00ffffff, //
                            0x80000000, 0x7f000010, 0x00ffffff, //
                            0x00ffffff, 0x00ffffff, 0x00ffffff};
    Pixels one(1, 0xdeadbeef);
    downscaleHalf(one.data(), odd, 3, 3);
    // Row means 0x203040 and 0x000008, then (0x20 + 0) / 2 etc.
    EXPECT_EQ(one[0], 0x101824u);
}

TEST(PixelOps, BlitClipsToBothBuffers) {
    const int dw = 7, dh = 5, sw = 6, sh = 4;
    const struct {
        int x, y, w, h, sx, sy;
    } cases[] = {
        {1, 1, 3, 2, 0, 0},
        {-2, -1, 5, 4, 0, 0},
        {0, 0, 6, 4, -2, -3},
        {4, 3, 100, 100, 1, 1},
        {-3, 0, 2, 2, 0, 0},
        {7, 0, 1, 1, 0, 0},
        {0, 0, 1, 1, 6, 0},
        {2, 2, -1, 3, 0, 0},
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, 0},
        {0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN},
        {-1, -1, INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 0},
        {1, 1, INT_MAX, INT_MAX, -INT_MAX, 2},
    };
    Pixels source = randomImage(sw, sh, 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " " << c.w << "x" << c.h << " from " << c.sx << ","
                                        << c.sy);
        Pixels expected(dw * dh, 0x123456), out(dw * dh, 0x123456);
        // Pixel by pixel: copied when it lies inside the rectangle and inside both buffers.
        for (int64_t y = 0; y < dh; ++y)
            for (int64_t x = 0; x < dw; ++x) {
                int64_t i = x - c.x, j = y - c.y, sx = c.sx + i, sy = c.sy + j;
                if (i >= 0 && i < c.w && j >= 0 && j < c.h && sx >= 0 && sx < sw && sy >= 0 && sy < sh)
                    expected[y * dw + x] = source[sy * sw + sx];
            }
        blitPixels(out.data(), dw, dh, source.data(), sw, sh, c.x, c.y, c.w, c.h, c.sx, c.sy);
        EXPECT_EQ(out, expected);
    }
}

TEST(PixelOps, BlitWithinOneBufferCopiesAsThroughATemporary) {
    const int w = 8, h = 6;
    const struct { int x, y, sx, sy; } moves[] = {{1, 1, 0, 0}, {0, 0, 1, 1}, {2, 0, 0, 0}, {0, 1, 0, 0}};
    for (const auto& m : moves) {
        Pixels pixels = randomImage(w, h, 5), copy = pixels, expected = pixels;
        blitPixels(expected.data(), w, h, copy.data(), w, h, m.x, m.y, 6, 4, m.sx, m.sy);
        blitPixels(pixels.data(), w, h, pixels.data(), w, h, m.x, m.y, 6, 4, m.sx, m.sy);
        EXPECT_EQ(pixels, expected) << m.x << "," << m.y << " from " << m.sx << "," << m.sy;
    }
}

TEST(PixelOps, FillRectClampsAndOrdersCorners) {
    auto filled = [](int x1, int y1, int x2, int y2) {
        Pixels p(6 * 4, 0);
        fillPixelRect(p.data(), 6, 4, x1, y1, x2, y2, 0xabcdef);
        std::string art;
        for (int i = 0; i < 24; ++i)
            art += p[i] ? '#' : '.';
        return art;
    };
    const std::string inner = "......"
                              ".###.."
                              ".###.."
                              "......";
    EXPECT_EQ(filled(1, 1, 3, 2), inner);
    EXPECT_EQ(filled(3, 2, 1, 1), inner);
    EXPECT_EQ(filled(1, 2, 3, 1), inner);
    EXPECT_EQ(filled(-5, -5, 100, 100), std::string(24, '#'));
    EXPECT_EQ(filled(100, 1, 4, 1), "......"
                                    "....##"
                                    "......"
                                    "......");
}

TEST(PixelOps, FilledCircleShape) {
    Pixels p(7 * 7, 0);
    drawCircle(p.data(), 7, 7, 3, 3, 2, 0xff0168a9, true);
    std::string art;
    for (uint32_t v : p)
        art += v == 0xff0168a9 ? '#' : v == 0 ? '.' : '?';
    EXPECT_EQ(art, "......."
                   "..###.."
                   ".#####."
                   ".#####."
                   ".#####."
                   "..###.."
                   ".......");
}

// A circle drawn across a buffer edge equals the same circle drawn in a larger buffer and
// cropped, filled or not.
TEST(PixelOps, CircleIsClippedAtTheEdges) {
    const int w = 9, h = 6, margin = 12, bw = w + 2 * margin, bh = h + 2 * margin;
    const struct { int x, y, r; } circles[] = {{0, 0, 4}, {8, 5, 5}, {-3, 2, 4}, {4, 8, 3}, {4, 2, 10}, {4, 3, 0}};
    for (bool filled : {true, false})
        for (const auto& c : circles) {
            Pixels big(bw * bh, 0), clipped(w * h, 0), cropped(w * h);
            drawCircle(big.data(), bw, bh, c.x + margin, c.y + margin, c.r, 0xffffff, filled);
            drawCircle(clipped.data(), w, h, c.x, c.y, c.r, 0xffffff, filled);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    cropped[y * w + x] = big[(y + margin) * bw + x + margin];
            EXPECT_EQ(clipped, cropped) << c.x << "," << c.y << " r " << c.r << (filled ? " filled" : "");
        }

    Pixels p(w * h, 0);
    drawCircle(p.data(), w, h, INT_MAX, INT_MIN, INT_MAX, 1, true);
    drawCircle(p.data(), w, h, 4, 3, -1, 1, true);
    EXPECT_EQ(p, Pixels(w * h, 0));
}

TEST(PixelOps, ColourReduction) {
    using Reduce = void (*)(uint32_t*, int, int);
    const struct {
        Reduce reduce;
        uint32_t in, out;
    } cases[] = {
        {reduceColorDepth4, 0x123456, 0x1f3f5f}, {reduceColorDepth5, 0xff123456, 0x173757},
        {reduceColorDepth3, 0x123456, 0x1f3f5f}, {reduceColorDepth3, 0xe0ffa0, 0xffffbf},
        {toGray16, 0xffffff, 0xffffff},          {toGray16, 0x303030, 0x333333},
        {toGray16, 0xff00002f, 0x000000},        {toGray16, 0x102030, 0x222222},
        {toGray16, 0xff0000, 0x555555},
    };
    for (const auto& c : cases) {
        Pixels p(6, c.in);
        c.reduce(p.data(), 3, 2);
        EXPECT_EQ(p, Pixels(6, c.out)) << std::hex << c.in;
    }

    // Every channel sum 0..765 gives the level sum / 48.
    Pixels grey, expected;
    for (uint32_t sum = 0; sum <= 765; ++sum) {
        uint32_t r = std::min(sum, 255u), g = std::min(sum - r, 255u), b = sum - r - g;
        grey.push_back(0xab000000 | r << 16 | g << 8 | b);
        expected.push_back(sum / 48 * 0x111111);
    }
    toGray16(grey.data(), static_cast<int>(grey.size()), 1);
    EXPECT_EQ(grey, expected);
}

// Every set's rows and grey conversion give the portable set's pixels: rows of every length
// around the vector widths, neighbours anywhere in the source row (a source one pixel wide
// included), the extreme fractions, and inputs with top bytes where the kernels ignore them.
TEST(PixelKernels, EverySetGivesThePortablePixels) {
    const PixelKernels::Table& portable = *PixelKernels::family().table(KernelSet::Portable);
    test::SeededRandom random(31);
    auto fraction = [&random](int i) {
        return i % 5 == 0 ? 0 : i % 5 == 1 ? 65535 : static_cast<int>(random.below(65536));
    };
    for (const auto& [set, name, kernels] : PixelKernels::family().running()) {
        if (set == KernelSet::Portable)
            continue;
        SCOPED_TRACE(name);
        for (int sourceWidth : {1, 2, 3, 9, 64}) {
            for (int width : {1, 2, 3, 7, 8, 33}) {
                SCOPED_TRACE(testing::Message() << sourceWidth << " -> " << width);
                const Pixels row = randomImage(sourceWidth, 1, static_cast<uint32_t>(sourceWidth * 100 + width));
                std::vector<PixelKernels::SourceColumn> columns(static_cast<size_t>(width));
                std::vector<uint64_t> fractions(static_cast<size_t>(width));
                for (int dx = 0; dx < width; ++dx) {
                    const int left = sourceWidth < 2 ? 0 : static_cast<int>(random.below(sourceWidth - 1));
                    const int f = fraction(dx);
                    columns[static_cast<size_t>(dx)] = {left, std::min(left + 1, sourceWidth - 1), f};
                    fractions[static_cast<size_t>(dx)] = static_cast<uint64_t>(f) * 0x0001000100010001;
                }
                Pixels got(static_cast<size_t>(width), 0xdeadbeef), want(static_cast<size_t>(width), 0xdeadbeef);
                kernels->interpolateRow(row.data(), columns.data(), fractions.data(), sourceWidth, got.data(), width);
                portable.interpolateRow(row.data(), columns.data(), fractions.data(), sourceWidth, want.data(), width);
                ASSERT_EQ(got, want);
            }
        }
        for (int width = 0; width <= 37; ++width) {
            SCOPED_TRACE(testing::Message() << "width " << width);
            Pixels upper = randomImage(width, 1, static_cast<uint32_t>(width)),
                   lower = randomImage(width, 1, static_cast<uint32_t>(width + 50));
            for (size_t i = 0; i < upper.size(); ++i) {
                upper[i] &= 0xffffff;
                lower[i] &= 0xffffff;
            }
            const int f = fraction(width);
            Pixels got(static_cast<size_t>(width)), want(static_cast<size_t>(width));
            kernels->blendRows(upper.data(), lower.data(), f, got.data(), width);
            portable.blendRows(upper.data(), lower.data(), f, want.data(), width);
            ASSERT_EQ(got, want) << f;

            Pixels grey = randomImage(width, 1, static_cast<uint32_t>(width + 99)), expected = grey;
            kernels->toGray16(grey.data(), grey.size());
            portable.toGray16(expected.data(), expected.size());
            ASSERT_EQ(grey, expected);
        }
    }
}
