#pragma once
// WindowIcon: a window's icon as the window list hands it out: 32-bit pixels 0xAARRGGBB,
// row by row, width × height of them. Empty (0 × 0) when the window has none.
//
// A plain value; any thread.

#include "foundation/base/Array.h"

#include <cstddef>
#include <cstdint>

namespace velmio {

struct WindowIcon {
    // The size a list row shows; the entry nearest to it is chosen.
    static constexpr int PreferredSize = 32;
    // Larger entries are ignored (a 1024 × 1024 icon is 4 MiB).
    static constexpr int MaxSide = 1024;

    int width = 0;
    int height = 0;
    Array<uint32_t> pixels;

    bool isEmpty() const { return width <= 0 || height <= 0 || pixels.count != width * height; }

    // Chooses from a list of entries in the layout of the desktop's icon property: width,
    // height, then width × height pixels, the next entry right after. Every entry's size is
    // checked against the items that remain: a size that does not fit ends the list there
    // (the entries before it still count); a zero or negative side, or one above MaxSide,
    // skips nothing and also ends the list. The entry whose larger side is nearest to
    // `wanted` wins; on a tie the larger entry. Returns false (out emptied) when no entry is
    // usable. Throws MemoryException.
    static bool pickNearest(const uint32_t* items, size_t count, int wanted, WindowIcon& out);
};

} // namespace velmio
