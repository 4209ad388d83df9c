#include "engine/presenter/RectRegion.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace velmio;

TEST(RectRegion, MatchesAPixelMapUnderRandomUnionsAndDifferences) {
    constexpr int W = 48, H = 40;
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        RectRegion region;
        std::vector<bool> map(W * H, false);
        for (int step = 0; step < 25; ++step) {
            int x1 = static_cast<int>(random() % (W + 10)) - 5, y1 = static_cast<int>(random() % (H + 10)) - 5;
            Rect r{x1, y1, x1 + static_cast<int>(random() % 20) - 2, y1 + static_cast<int>(random() % 20) - 2};
            bool add = random() % 3 != 0;
            if (add)
                region.add(r);
            else
                region.subtract(r);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    if (r.contains(x, y))
                        map[y * W + x] = add;
        }
        region.clip(Rect::fromSize(0, 0, W, H));
        long long pixels = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                ASSERT_EQ(region.contains(x, y), map[y * W + x]) << "round " << round << " at " << x << ", " << y;
                pixels += map[y * W + x];
            }
        EXPECT_EQ(region.area(), pixels); // disjoint rectangles: no pixel counted twice
    }
}
