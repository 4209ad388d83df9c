#include "TestImages.h"

#include <cmath>
#include <cstdlib>

namespace velmio::testimages {

Pixels flat(int w, int h, uint32_t colour) { return Pixels(static_cast<size_t>(w) * h, colour); }

Pixels gradient(int w, int h) {
    Pixels p(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p[y * w + x] = rgb(x * 255 / (w > 1 ? w - 1 : 1), y * 255 / (h > 1 ? h - 1 : 1), (x + y) * 6);
    return p;
}

Pixels photo(int w, int h, uint32_t seed) {
    test::SeededRandom random(seed);
    double phase[6];
    for (double& v : phase)
        v = random.below(628) / 100.0;
    Pixels p(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double base = 110 + 50 * std::sin(x * 0.21 + phase[0]) * std::cos(y * 0.17 + phase[1]);
            int grain = random.below(9) - 4;
            int r = static_cast<int>(base + 40 * std::sin(x * 0.05 + y * 0.11 + phase[2])) + grain;
            int g = static_cast<int>(base + 30 * std::cos(x * 0.13 - y * 0.07 + phase[3])) + grain;
            int b = static_cast<int>(base - 35 * std::sin(x * 0.09 + y * 0.19 + phase[4])) + grain;
            p[y * w + x] = rgb(r, g, b);
        }
    }
    return p;
}

Pixels textEdge(int w, int h) {
    Pixels p(static_cast<size_t>(w) * h, rgb(255, 255, 255));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bool stem = x % 7 == 2 || x % 7 == 3;
            bool bar = y % 9 == 4 && x % 7 < 5;
            if (stem && y % 9 != 8)
                p[y * w + x] = rgb(20, 20, 20);
            else if (bar)
                p[y * w + x] = rgb(0, 0, 0);
            else if (x % 7 == 4 && y % 9 < 8)
                p[y * w + x] = rgb(160, 160, 170); // anti-aliasing fringe
        }
    }
    return p;
}

Pixels saturated(int w, int h) {
    static const uint32_t colours[] = {rgb(255, 0, 0),   rgb(0, 255, 0),   rgb(0, 0, 255),
                                       rgb(255, 255, 0), rgb(255, 0, 255), rgb(0, 255, 255)};
    Pixels p(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p[y * w + x] = colours[(x / 5 + 2 * (y / 6)) % 6];
    return p;
}

Pixels noise(int w, int h, uint32_t seed) {
    test::SeededRandom random(seed);
    Pixels p(static_cast<size_t>(w) * h);
    for (uint32_t& v : p)
        v = 0xFF000000u | (random.next() & 0xFFFFFF);
    return p;
}

std::vector<NamedBox> crossCheckBoxes() {
    return {
        {"flat", 16, 16, flat(16, 16, rgb(40, 90, 200))},
        {"greyByteAligned", 16, 16, flat(16, 16, rgb(128, 128, 128))}, // scan ends on a byte boundary
        {"gradient", 16, 16, gradient(16, 16)},
        {"photo", 16, 16, photo(16, 16, 7)},
        {"textEdge", 16, 16, textEdge(16, 16)},
        {"saturated", 16, 16, saturated(16, 16)},
        {"noise", 16, 16, noise(16, 16, 3)},
        {"photo17x17", 17, 17, photo(17, 17, 11)},
        {"text20x20", 20, 20, textEdge(20, 20)},
        {"gradient20x20", 20, 20, gradient(20, 20)},
    };
}

double psnr(const uint32_t* a, const uint32_t* b, int n) {
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        for (int shift = 0; shift <= 16; shift += 8) {
            int d = static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF);
            sum += d * d;
        }
    }
    if (sum == 0)
        return 99.0;
    double mse = sum / (3.0 * n);
    return 10.0 * std::log10(255.0 * 255.0 / mse);
}

int maxChannelDifference(const uint32_t* a, const uint32_t* b, int n) {
    int worst = 0;
    for (int i = 0; i < n; ++i) {
        for (int shift = 0; shift <= 16; shift += 8) {
            int d = std::abs(static_cast<int>((a[i] >> shift) & 0xFF) - static_cast<int>((b[i] >> shift) & 0xFF));
            if (d > worst)
                worst = d;
        }
    }
    return worst;
}

} // namespace velmio::testimages
