#include "engine/viewer/PictureScaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <vector>

using namespace velmio;

namespace {

struct Picture {
    QSize size;
    std::vector<uint32_t> pixels;
};

// Noise in every byte, the unused top byte too: a pixel taken from the wrong place shows.
Picture noise(QSize size, unsigned seed) {
    std::mt19937 random(seed);
    Picture picture{size, std::vector<uint32_t>(static_cast<size_t>(size.width()) * size.height())};
    for (uint32_t& p : picture.pixels)
        p = random();
    return picture;
}

std::vector<uint32_t> scaled(PictureScaler& scaler, const Picture& picture, QSize display, QRect part) {
    scaler.setSizes(picture.size, display);
    std::vector<uint32_t> out(static_cast<size_t>(part.width()) * part.height(), 0x12345678u);
    scaler.scale(picture.pixels.data(), picture.size.width(), part, out.data(), part.width());
    return out;
}

const PictureScaler::Table& portableKernels() { return *PictureScaler::family().table(KernelSet::Portable); }

// A channel of the bilinear blend at the exact place, without the weights' rounding.
double reference(const Picture& picture, QSize display, int x, int y, int shift) {
    const auto place = [](int d, int from, int to) {
        return std::clamp((d + 0.5) * from / to - 0.5, 0.0, static_cast<double>(from - 1));
    };
    const double px = place(x, picture.size.width(), display.width());
    const double py = place(y, picture.size.height(), display.height());
    const int x0 = static_cast<int>(px), y0 = static_cast<int>(py);
    const int x1 = std::min(x0 + 1, picture.size.width() - 1), y1 = std::min(y0 + 1, picture.size.height() - 1);
    const auto at = [&](int cx, int cy) {
        return static_cast<double>((picture.pixels[static_cast<size_t>(cy) * picture.size.width() + cx] >> shift) &
                                   0xFF);
    };
    const double fx = px - x0, fy = py - y0;
    return (at(x0, y0) * (1 - fx) + at(x1, y0) * fx) * (1 - fy) + (at(x0, y1) * (1 - fx) + at(x1, y1) * fx) * fy;
}

struct Sizes {
    QSize picture;
    QSize display;
};

// Shown smaller (slightly, by half, by a little more than half: eight columns then reach
// across fifteen or sixteen pixels, the vector form's limit), larger, the same, and one pixel
// wide or high.
const Sizes kSizes[] = {
    {{384, 216}, {359, 203}}, {{200, 120}, {100, 60}}, {{205, 60}, {100, 30}},
    {{333, 97}, {101, 40}},   {{64, 48}, {150, 131}},  {{77, 53}, {77, 53}},
    {{1, 40}, {25, 30}},      {{50, 1}, {31, 7}},      {{9, 9}, {1, 1}},
};

} // namespace

TEST(PictureScaler, EveryPixelIsTheBilinearBlendAtItsPlaceAndOpaque) {
    for (const Sizes& sizes : kSizes) {
        SCOPED_TRACE(testing::Message() << sizes.picture.width() << "x" << sizes.picture.height() << " at "
                                        << sizes.display.width() << "x" << sizes.display.height());
        const Picture picture = noise(sizes.picture, 1);
        PictureScaler scaler(portableKernels());
        const QRect whole(QPoint(0, 0), sizes.display);
        const std::vector<uint32_t> out = scaled(scaler, picture, sizes.display, whole);
        int worst = 0;
        for (int y = 0; y < sizes.display.height(); ++y)
            for (int x = 0; x < sizes.display.width(); ++x) {
                const uint32_t p = out[static_cast<size_t>(y) * sizes.display.width() + x];
                ASSERT_EQ(p >> 24, 0xFFu) << x << "," << y;
                for (int shift : {0, 8, 16}) {
                    const double want = reference(picture, sizes.display, x, y, shift);
                    worst = std::max(worst, static_cast<int>(std::lround(std::abs(((p >> shift) & 0xFF) - want))));
                }
            }
        // Weights in 64ths, rounded twice: at most four steps from the exact blend of noise.
        EXPECT_LE(worst, 4);
        if (sizes.picture == sizes.display) {
            for (size_t i = 0; i < out.size(); ++i)
                ASSERT_EQ(out[i], picture.pixels[i] | 0xFF000000u) << i;
        }
    }
}

TEST(PictureScaler, EveryFormAndEveryPartGiveTheWholePicturesPixels) {
    for (const Sizes& sizes : kSizes) {
        SCOPED_TRACE(testing::Message() << sizes.picture.width() << "x" << sizes.picture.height() << " at "
                                        << sizes.display.width() << "x" << sizes.display.height());
        const Picture picture = noise(sizes.picture, 2);
        const QRect whole(QPoint(0, 0), sizes.display);
        PictureScaler portable(portableKernels());
        const std::vector<uint32_t> expected = scaled(portable, picture, sizes.display, whole);
        for (const auto& [set, name, form] : PictureScaler::family().running()) {
            SCOPED_TRACE(name);
            PictureScaler scaler(*form);
            EXPECT_EQ(scaled(scaler, picture, sizes.display, whole), expected);
            // Parts that start and end inside and across groups of eight columns, and one
            // reaching past the display (clipped).
            const int w = sizes.display.width(), h = sizes.display.height();
            for (QRect part : {QRect(3, 1, 21, 5), QRect(8, 0, 16, h), QRect(w - 5, h - 2, 5, 2), QRect(1, 1, 1, 1),
                               QRect(w / 2, h / 3, w, h)}) {
                part &= whole;
                if (part.isEmpty())
                    continue;
                const std::vector<uint32_t> out = scaled(scaler, picture, sizes.display, part);
                for (int y = 0; y < part.height(); ++y)
                    for (int x = 0; x < part.width(); ++x)
                        ASSERT_EQ(out[static_cast<size_t>(y) * part.width() + x],
                                  expected[static_cast<size_t>(part.y() + y) * w + part.x() + x])
                            << "part " << part.x() << "," << part.y() << " " << part.width() << "x" << part.height()
                            << " at " << x << "," << y;
            }
        }
    }
}
