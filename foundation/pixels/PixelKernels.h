#pragma once
// PixelKernels: the vector kernels of the pixel operations (PixelOps.h): the bilinear
// scaler's rows and the grey conversion, one table per instruction set (KernelSets.h): the
// portable one in PixelKernels.cpp, the others in PixelKernels<Set>.cpp. All sets give the
// same pixels. Stateless; any thread may call them.
//
// The per-pixel forms below (pixelkernels::) have internal linkage: each set's file compiles
// its own copy, so no copy built for one instruction set ever serves another.

#include "foundation/pixels/KernelSets.h"

#include <cstddef>
#include <cstdint>

namespace velmio {

struct PixelKernels {
    // The two source pixels of one destination column of the bilinear scaler.
    struct SourceColumn {
        int left;     // left neighbour
        int right;    // right neighbour: left + 1, or left itself in a source one pixel wide
        int fraction; // weight of the right neighbour, 0..65535
    };

    struct Table {
        // out[dx] = interpolate(row[columns[dx].left], row[columns[dx].right], fraction) for
        // dx in [0, width); fractions[dx] is that column's fraction in four 16-bit lanes;
        // sourceWidth is the row's length in pixels. The top bytes of out are 0.
        void (*interpolateRow)(const uint32_t* row, const SourceColumn* columns, const uint64_t* fractions,
                               int sourceWidth, uint32_t* out, int width);
        // out[dx] = interpolate(upper[dx], lower[dx], fraction) for dx in [0, width); the top
        // bytes of upper and lower are 0.
        void (*blendRows)(const uint32_t* upper, const uint32_t* lower, int fraction, uint32_t* out, int width);
        // grey() of n pixels in place.
        void (*toGray16)(uint32_t* pixels, size_t n);
    };
    static const KernelFamily<Table>& family();
    // The table to use (chosen once).
    static const Table& kernels() {
        static const Table& chosen = *family().chosen().table;
        return chosen;
    }
};

namespace pixelkernels {

// Channel-wise a + (b - a) * f / 65536, rounded down, for f in 0..65535.
static inline uint32_t interpolate(uint32_t a, uint32_t b, int f) {
    int ar = static_cast<int>((a >> 16) & 0xff), br = static_cast<int>((b >> 16) & 0xff);
    int ag = static_cast<int>((a >> 8) & 0xff), bg = static_cast<int>((b >> 8) & 0xff);
    int ab = static_cast<int>(a & 0xff), bb = static_cast<int>(b & 0xff);
    int r = ar + (((br - ar) * f) >> 16);
    int g = ag + (((bg - ag) * f) >> 16);
    int bl = ab + (((bb - ab) * f) >> 16);
    return static_cast<uint32_t>(r << 16 | g << 8 | bl);
}
// interpolateRow's columns [from, width), one at a time.
static inline void interpolateColumns(const uint32_t* row, const PixelKernels::SourceColumn* columns, uint32_t* out,
                                      int from, int width) {
    for (int dx = from; dx < width; ++dx) {
        const PixelKernels::SourceColumn& c = columns[dx];
        out[dx] = interpolate(row[c.left], row[c.right], c.fraction);
    }
}
// 16 grey levels g = (r + g + b) / 48 as g * 0x111111: sum / 48 for sums up to 765 as
// (sum / 16) / 3, the division by 3 as * 43 / 128 (exact up to 47); the product stays
// below 2^16, so 16-bit multiplies serve.
static inline uint32_t grey(uint32_t p) {
    uint32_t sum = ((p >> 16) & 0xff) + ((p >> 8) & 0xff) + (p & 0xff);
    uint32_t level = ((sum >> 4) * 43) >> 7;
    return level * 0x111111;
}

} // namespace pixelkernels

} // namespace velmio
