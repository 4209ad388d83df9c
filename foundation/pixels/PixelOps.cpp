#include "foundation/pixels/PixelOps.h"

#include "foundation/base/Array.h"
#include "foundation/pixels/PixelKernels.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>

namespace velmio {

namespace {

constexpr uint32_t kColourMask = 0x00ffffff;

size_t pixelCount(int width, int height) { return static_cast<size_t>(width) * static_cast<size_t>(height); }

// Per-channel floor of (a + b) / 2 without carries between channels. The top byte of the
// result is garbage; callers clear it.
inline uint32_t average(uint32_t a, uint32_t b) { return (a & b) + (((a ^ b) >> 1) & 0x7f7f7f); }

// Source span [start, end) of each destination index along one direction.
struct Span {
    int start;
    int end;
};

// Source span of destination index i: the source indices k with k * d / s == i when
// shrinking (never empty, since s / d >= 1), the single index i * s / d when enlarging.
Span spanOf(int64_t i, int64_t s, int64_t d) {
    int64_t start, end;
    if (d <= s) {
        start = (i * s + d - 1) / d;
        end = ((i + 1) * s + d - 1) / d;
    } else {
        start = i * s / d;
        end = start + 1;
    }
    return Span{static_cast<int>(start), static_cast<int>(end)};
}

// Exact floor(n / d) by multiplication for n < 2^32 and 1 < d < 2^32: with
// m = ceil(2^64 / d), floor(n / d) == (n * m) >> 64.
inline uint64_t reciprocal(uint64_t d) { return d > 1 ? UINT64_MAX / d + 1 : 0; }

inline uint32_t divide(uint64_t n, uint64_t d, uint64_t m) {
    if (d == 1)
        return static_cast<uint32_t>(n);
    return static_cast<uint32_t>((static_cast<unsigned __int128>(n) * m) >> 64);
}

// The rows of the box filter. For each destination row, first every source column is
// summed over the row's source rows (contiguous and vectorisable), then the column sums of
// each destination pixel are added up and divided. With 32-bit sums every total is below
// 2^32 and the division goes by reciprocal.
template <typename Sum>
void areaAverageRows(const uint32_t* source, int sourceWidth, int sourceHeight, uint32_t* destination, int width,
                     int height, const Span* columns, int narrow, Sum* sums) {
    Sum* red = sums;
    Sum* green = sums + sourceWidth;
    Sum* blue = sums + 2 * static_cast<size_t>(sourceWidth);
    for (int64_t dy = 0; dy < height; ++dy) {
        Span rows = spanOf(dy, sourceHeight, height);
        int64_t top = rows.start, bottom = rows.end;

        const uint32_t* row = source + static_cast<size_t>(top) * sourceWidth;
        for (int sx = 0; sx < sourceWidth; ++sx) {
            uint32_t p = row[sx];
            red[sx] = (p >> 16) & 0xff;
            green[sx] = (p >> 8) & 0xff;
            blue[sx] = p & 0xff;
        }
        for (int64_t sy = top + 1; sy < bottom; ++sy) {
            row = source + static_cast<size_t>(sy) * sourceWidth;
            for (int sx = 0; sx < sourceWidth; ++sx) {
                uint32_t p = row[sx];
                red[sx] += (p >> 16) & 0xff;
                green[sx] += (p >> 8) & 0xff;
                blue[sx] += p & 0xff;
            }
        }

        uint64_t rowCount = static_cast<uint64_t>(bottom - top);
        uint64_t narrowCount = rowCount * static_cast<uint64_t>(narrow);
        uint64_t wideCount = narrowCount + rowCount;
        uint64_t narrowInverse = reciprocal(narrowCount), wideInverse = reciprocal(wideCount);
        uint32_t* out = destination + static_cast<size_t>(dy) * width;
        for (int dx = 0; dx < width; ++dx) {
            Sum r = 0, g = 0, b = 0;
            for (int sx = columns[dx].start; sx < columns[dx].end; ++sx) {
                r += red[sx];
                g += green[sx];
                b += blue[sx];
            }
            bool isNarrow = columns[dx].end - columns[dx].start == narrow;
            uint64_t count = isNarrow ? narrowCount : wideCount;
            if constexpr (sizeof(Sum) == 4) {
                uint64_t inverse = isNarrow ? narrowInverse : wideInverse;
                out[dx] = divide(r, count, inverse) << 16 | divide(g, count, inverse) << 8 | divide(b, count, inverse);
            } else {
                out[dx] = static_cast<uint32_t>(r / count << 16 | g / count << 8 | b / count);
            }
        }
    }
}

void fillSpan(uint32_t* row, int64_t left, int64_t right, int width, uint32_t colour) {
    left = std::max<int64_t>(left, 0);
    right = std::min<int64_t>(right, width - 1);
    if (left <= right)
        std::fill(row + left, row + right + 1, colour);
}

template <uint32_t Keep, uint32_t Fill>
void reduceColorDepth(uint32_t* pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0)
        return;
    size_t n = pixelCount(width, height);
    for (size_t i = 0; i < n; ++i)
        pixels[i] = (pixels[i] & Keep) | Fill;
}

} // namespace

void scalePixels(const uint32_t* source, int sourceWidth, int sourceHeight, uint32_t* destination, int width,
                 int height) {
    if (!source || !destination || sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0)
        return;
    if (width == sourceWidth && height == sourceHeight) {
        size_t n = pixelCount(width, height);
        for (size_t i = 0; i < n; ++i)
            destination[i] = source[i] & kColourMask;
        return;
    }
    if (width > sourceWidth) {
        bilinearScale(source, sourceWidth, sourceHeight, destination, width, height);
        return;
    }
    // The 2x2 average writes (sourceWidth / 2) x (sourceHeight / 2) pixels: only when that
    // is exactly the destination, whatever the other direction does.
    if (width == sourceWidth / 2 && height == sourceHeight / 2) {
        downscaleHalf(destination, source, sourceWidth, sourceHeight);
        return;
    }
    int64_t percent = static_cast<int64_t>(width) * 100 / sourceWidth;
    if (percent >= 60)
        bilinearScale(source, sourceWidth, sourceHeight, destination, width, height);
    else
        areaAverageScale(source, sourceWidth, sourceHeight, destination, width, height);
}

void bilinearScale(const uint32_t* source, int sourceWidth, int sourceHeight, uint32_t* destination, int width,
                   int height) {
    if (!source || !destination || sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0)
        return;

    Array<PixelKernels::SourceColumn> columns;
    columns.setCount(width);
    Array<uint64_t> fractions;
    fractions.setCount(width);
    int64_t xStep = (static_cast<int64_t>(sourceWidth) - 1) * 65536 / width;
    for (int dx = 0; dx < width; ++dx) {
        int64_t fx = dx * xStep;
        int left = static_cast<int>(fx >> 16);
        columns[dx] = PixelKernels::SourceColumn{left, std::min(left + 1, sourceWidth - 1),
                                                 static_cast<int>(fx & 0xffff)};
        fractions[dx] = static_cast<uint64_t>(fx & 0xffff) * 0x0001000100010001;
    }

    // Two work rows hold the x-interpolated source rows around the current y; a row that
    // is still needed by the next destination row is kept.
    if (static_cast<int64_t>(width) * 2 > INT32_MAX)
        throw MemoryException();
    Array<uint32_t> work;
    work.setCount(width * 2);
    uint32_t* upper = work.data;
    uint32_t* lower = work.data + width;
    int upperRow = -1, lowerRow = -1;
    const PixelKernels::Table& kernels = PixelKernels::kernels();
    auto alongX = [&](int sourceRow, uint32_t* into) {
        kernels.interpolateRow(source + static_cast<size_t>(sourceRow) * sourceWidth, columns.data, fractions.data,
                               sourceWidth, into, width);
    };

    int64_t yStep = (static_cast<int64_t>(sourceHeight) - 1) * 65536 / height;
    for (int dy = 0; dy < height; ++dy) {
        int64_t fy = dy * yStep;
        int top = static_cast<int>(fy >> 16);
        int bottom = std::min(top + 1, sourceHeight - 1);
        int fraction = static_cast<int>(fy & 0xffff);

        if (upperRow != top) {
            if (lowerRow == top) {
                std::swap(upper, lower);
                std::swap(upperRow, lowerRow);
            } else {
                alongX(top, upper);
                upperRow = top;
            }
        }
        if (lowerRow != bottom && bottom != top) {
            alongX(bottom, lower);
            lowerRow = bottom;
        }

        uint32_t* out = destination + static_cast<size_t>(dy) * width;
        if (fraction == 0 || bottom == top) {
            std::memcpy(out, upper, static_cast<size_t>(width) * sizeof(uint32_t));
            continue;
        }
        kernels.blendRows(upper, lower, fraction, out, width);
    }
}

void downscaleHalf(uint32_t* destination, const uint32_t* source, int sourceWidth, int sourceHeight) {
    if (!destination || !source || sourceWidth <= 1 || sourceHeight <= 1)
        return;
    int width = sourceWidth / 2, height = sourceHeight / 2;
    for (int dy = 0; dy < height; ++dy) {
        const uint32_t* row0 = source + static_cast<size_t>(dy) * 2 * sourceWidth;
        const uint32_t* row1 = row0 + sourceWidth;
        uint32_t* out = destination + static_cast<size_t>(dy) * width;
        for (int dx = 0; dx < width; ++dx) {
            uint32_t upper = average(row0[2 * dx], row0[2 * dx + 1]);
            uint32_t lower = average(row1[2 * dx], row1[2 * dx + 1]);
            out[dx] = average(upper, lower) & kColourMask;
        }
    }
}

void areaAverageScale(const uint32_t* source, int sourceWidth, int sourceHeight, uint32_t* destination, int width,
                      int height) {
    if (!source || !destination || sourceWidth <= 0 || sourceHeight <= 0 || width <= 0 || height <= 0)
        return;
    if (static_cast<int64_t>(sourceWidth) * 3 > INT32_MAX)
        throw MemoryException();

    Array<Span> columns;
    columns.setCount(width);
    for (int dx = 0; dx < width; ++dx)
        columns[dx] = spanOf(dx, sourceWidth, width);

    // Spans along one direction differ by at most one in length.
    int narrow = INT32_MAX, wide = 0;
    for (const Span& c : columns) {
        narrow = std::min(narrow, c.end - c.start);
        wide = std::max(wide, c.end - c.start);
    }
    int64_t tallest = height <= sourceHeight ? (int64_t{sourceHeight} + height - 1) / height : 1;
    uint64_t largestCount = static_cast<uint64_t>(tallest) * static_cast<uint64_t>(wide);

    if (largestCount * 255 <= UINT32_MAX) {
        Array<uint32_t> sums;
        sums.setCount(sourceWidth * 3);
        areaAverageRows(source, sourceWidth, sourceHeight, destination, width, height, columns.data, narrow, sums.data);
    } else {
        Array<uint64_t> sums;
        sums.setCount(sourceWidth * 3);
        areaAverageRows(source, sourceWidth, sourceHeight, destination, width, height, columns.data, narrow, sums.data);
    }
}

void blitPixels(uint32_t* destination, int destinationWidth, int destinationHeight, const uint32_t* source,
                int sourceWidth, int sourceHeight, int x, int y, int width, int height, int sourceX, int sourceY) {
    if (!destination || !source || destinationWidth <= 0 || destinationHeight <= 0 || sourceWidth <= 0 ||
        sourceHeight <= 0 || width <= 0 || height <= 0)
        return;
    // 64-bit so that no shift of a start can overflow.
    int64_t dx = x, dy = y, w = width, h = height, sx = sourceX, sy = sourceY;
    if (dx < 0) {
        sx -= dx;
        w += dx;
        dx = 0;
    }
    if (dy < 0) {
        sy -= dy;
        h += dy;
        dy = 0;
    }
    if (sx < 0) {
        dx -= sx;
        w += sx;
        sx = 0;
    }
    if (sy < 0) {
        dy -= sy;
        h += sy;
        sy = 0;
    }
    if (dx >= destinationWidth || dy >= destinationHeight || sx >= sourceWidth || sy >= sourceHeight)
        return;
    w = std::min({w, destinationWidth - dx, sourceWidth - sx});
    h = std::min({h, destinationHeight - dy, sourceHeight - sy});
    if (w <= 0 || h <= 0)
        return;

    uint32_t* to = destination + dy * destinationWidth + dx;
    const uint32_t* from = source + sy * sourceWidth + sx;
    size_t bytes = static_cast<size_t>(w) * sizeof(uint32_t);
    // Within one buffer, copy bottom-up when the target lies after the source.
    if (std::greater<const uint32_t*>()(to, from)) {
        for (int64_t row = h - 1; row >= 0; --row)
            std::memmove(to + row * destinationWidth, from + row * sourceWidth, bytes);
    } else {
        for (int64_t row = 0; row < h; ++row)
            std::memmove(to + row * destinationWidth, from + row * sourceWidth, bytes);
    }
}

void fillPixelRect(uint32_t* pixels, int width, int height, int x1, int y1, int x2, int y2, uint32_t colour) {
    if (!pixels || width <= 0 || height <= 0)
        return;
    x1 = std::clamp(x1, 0, width - 1);
    x2 = std::clamp(x2, 0, width - 1);
    y1 = std::clamp(y1, 0, height - 1);
    y2 = std::clamp(y2, 0, height - 1);
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    for (int y = y1; y <= y2; ++y) {
        uint32_t* row = pixels + static_cast<size_t>(y) * width;
        std::fill(row + x1, row + x2 + 1, colour);
    }
}

void drawCircle(uint32_t* pixels, int width, int height, int centreX, int centreY, int radius, uint32_t colour,
                bool filled) {
    if (!pixels || width <= 0 || height <= 0 || radius < 0)
        return;
    int64_t cx = centreX, cy = centreY, r = radius;
    if (cx + r < 0 || cy + r < 0 || cx - r >= width || cy - r >= height)
        return;

    auto span = [&](int64_t row, int64_t left, int64_t right) {
        if (row >= 0 && row < height)
            fillSpan(pixels + static_cast<size_t>(row) * width, left, right, width, colour);
    };
    auto point = [&](int64_t px, int64_t py) {
        if (px >= 0 && px < width && py >= 0 && py < height)
            pixels[static_cast<size_t>(py) * width + static_cast<size_t>(px)] = colour;
    };

    int64_t x = 0, y = r, decision = 3 - 2 * r;
    while (x <= y) {
        if (filled) {
            span(cy + y, cx - x, cx + x);
            span(cy - y, cx - x, cx + x);
            span(cy + x, cx - y, cx + y);
            span(cy - x, cx - y, cx + y);
        } else {
            point(cx + x, cy + y);
            point(cx - x, cy + y);
            point(cx + x, cy - y);
            point(cx - x, cy - y);
            point(cx + y, cy + x);
            point(cx - y, cy + x);
            point(cx + y, cy - x);
            point(cx - y, cy - x);
        }
        if (decision < 0) {
            decision += 4 * x + 6;
        } else {
            decision += 4 * (x - y) + 10;
            --y;
        }
        ++x;
    }
}

void toGray16(uint32_t* pixels, int width, int height) {
    if (!pixels || width <= 0 || height <= 0)
        return;
    PixelKernels::kernels().toGray16(pixels, pixelCount(width, height));
}

void reduceColorDepth5(uint32_t* pixels, int width, int height) {
    reduceColorDepth<0xf8f8f8, 0x070707>(pixels, width, height);
}

void reduceColorDepth4(uint32_t* pixels, int width, int height) {
    reduceColorDepth<0xf0f0f0, 0x0f0f0f>(pixels, width, height);
}

void reduceColorDepth3(uint32_t* pixels, int width, int height) {
    reduceColorDepth<0xe0e0e0, 0x1f1f1f>(pixels, width, height);
}

} // namespace velmio
