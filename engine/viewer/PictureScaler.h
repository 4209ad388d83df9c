#pragma once
// PictureScaler: the stretched viewer's picture scaling. A picture (32-bit pixels, bits
// 24-31 ignored) is shown in a display rectangle of another size; each display pixel is the
// bilinear blend of the four picture pixels around its centre's place in the picture
// (centre (x + 0.5) * picture / display - 0.5, clamped to the picture's edge), with the
// weights in 64ths. Any part of the display can be scaled on its own and gives the same
// pixels as the whole, so a paint scales only what is damaged.
//
// The blends come in one table per instruction set (KernelSets.h: the portable one in
// PictureScaler.cpp, the others in PictureScaler<Set>.cpp) that give identical pixels.
//
// Threads: one thread at a time (the GUI thread's paint); the tables and the row buffer are
// the scaler's own. Nothing throws but allocation failures.

#include "foundation/pixels/KernelSets.h"

#include <QRect>
#include <QSize>

#include <cstdint>
#include <vector>

namespace velmio {

class PictureScaler {
public:
    struct ColumnGroup;
    // The blends of one row, in one table per set.
    struct Table {
        // out[i] = a[i] * (64 - w) / 64 + b[i] * w / 64 per byte, rounded, for i in [0, n);
        // w in 0..64.
        void (*blendRows)(const uint32_t* a, const uint32_t* b, int n, int w, uint32_t* out);
        // out[i] = row[x0[i]] and row[x0[i] + 1] blended by the byte weights of
        // weights[i] (the eight bytes 64 - w, w, 64 - w, w, ...), opaque (bits 24-31 set).
        void (*blendColumns)(const uint32_t* row, const int32_t* x0, const uint64_t* weights, int n, uint32_t* out);
        // The same for count groups of eight display columns (null: not in this set).
        void (*blendGroups)(const uint32_t* row, const ColumnGroup* groups, int count, uint32_t* out);
    };
    // Eight neighbouring display columns whose picture pixels lie within sixteen of the
    // first's: base + index[k] and the pixel after it give column k, blended by weights
    // (the bytes 64 - w, w four times per column, for the columns 0 1 4 5, then 2 3 6 7).
    struct alignas(32) ColumnGroup {
        int32_t index[8];
        uint8_t weights[64];
        int32_t base;
    };
    static const KernelFamily<Table>& family();
    // The table to use (chosen once).
    static const Table& kernels() {
        static const Table& chosen = *family().chosen().table;
        return chosen;
    }
    // Whether kernels() is a vector set's: the portable set takes several times as long as
    // the painter's own smooth scaling, so a paint uses the scaler only when this holds.
    static bool isVectorised() { return family().chosen().set != KernelSet::Portable; }

    explicit PictureScaler(const Table& kernels = PictureScaler::kernels()) : m_kernels(kernels) {}

    // A picture of size picture shown at a display of size display (both non-empty). The
    // tables are made again only when a size changes.
    void setSizes(QSize picture, QSize display);
    QSize pictureSize() const { return m_picture; }
    QSize displaySize() const { return m_display; }

    // The display's pixels of part (display coordinates, within the display) from the
    // picture's pixels (row stride in pixels; the picture of the size set), into out (row
    // stride outStride in pixels), opaque.
    void scale(const uint32_t* picture, int stride, QRect part, uint32_t* out, int outStride);

private:
    struct Axis {
        std::vector<int32_t> first;  // the first of the two picture pixels, per display pixel
        std::vector<uint8_t> weight; // the second one's weight in 64ths
    };
    static void makeAxis(int picture, int display, Axis& axis);
    void makeGroups();

    // Pixels after the row buffer's extra one that a group's loads may read (not used).
    static constexpr size_t kRowSlack = 16;

    const Table& m_kernels;
    QSize m_picture;
    QSize m_display;
    Axis m_columns;
    Axis m_rows;
    std::vector<uint64_t> m_columnWeights; // per display column, as blendColumns takes them
    // Per eight display columns from the first, as blendGroups takes them; empty where
    // a group's picture pixels lie too far apart (a picture shown at under about half its
    // size).
    std::vector<ColumnGroup> m_groups;
    std::vector<uint32_t> m_row; // one blended picture row and one pixel past its end
};

} // namespace velmio
