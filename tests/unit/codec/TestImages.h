#pragma once
// Deterministic synthetic pictures for the codec tests: boxes of the kinds a screen shows.

#include "tests/support/SeededRandom.h"

#include <cstdint>
#include <vector>

namespace velmio::testimages {

using Pixels = std::vector<uint32_t>;

inline uint32_t rgb(int r, int g, int b) {
    auto c = [](int v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return 0xFF000000u | (c(r) << 16) | (c(g) << 8) | c(b);
}

Pixels flat(int w, int h, uint32_t colour);
Pixels gradient(int w, int h);
Pixels photo(int w, int h, uint32_t seed);
Pixels textEdge(int w, int h);
Pixels saturated(int w, int h);
Pixels noise(int w, int h, uint32_t seed);

struct NamedBox {
    const char* name;
    int width;
    int height;
    Pixels pixels;
};
// The cross-check set: flat, gradient, photo, text edge, saturated, noise, 17x17, 20x20.
std::vector<NamedBox> crossCheckBoxes();

// Peak signal-to-noise ratio over the RGB channels of two pictures of n pixels, capped at
// 99 dB for identical pictures.
double psnr(const uint32_t* a, const uint32_t* b, int n);
// Largest difference of one channel between two pictures of n pixels.
int maxChannelDifference(const uint32_t* a, const uint32_t* b, int n);

} // namespace velmio::testimages
