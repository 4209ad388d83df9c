#include "foundation/pixels/PixelKernels.h"

namespace velmio {

using pixelkernels::grey;
using pixelkernels::interpolate;
using pixelkernels::interpolateColumns;

namespace {

void interpolateRowPortable(const uint32_t* row, const PixelKernels::SourceColumn* columns, const uint64_t*, int,
                            uint32_t* out, int width) {
    interpolateColumns(row, columns, out, 0, width);
}

void blendRowsPortable(const uint32_t* upper, const uint32_t* lower, int fraction, uint32_t* out, int width) {
    for (int dx = 0; dx < width; ++dx)
        out[dx] = interpolate(upper[dx], lower[dx], fraction);
}

void toGray16Portable(uint32_t* pixels, size_t n) {
    for (size_t i = 0; i < n; ++i)
        pixels[i] = grey(pixels[i]);
}

const PixelKernels::Table portable = {
    .interpolateRow = interpolateRowPortable,
    .blendRows = blendRowsPortable,
    .toGray16 = toGray16Portable,
};

} // namespace

// In PixelKernels<Set>.cpp: null where the set is not built.
extern const PixelKernels::Table* const pixelKernelsSse2;

const KernelFamily<PixelKernels::Table>& PixelKernels::family() {
    static const KernelFamily<Table> family(portable, {{KernelSet::Sse2, pixelKernelsSse2}});
    return family;
}

} // namespace velmio
