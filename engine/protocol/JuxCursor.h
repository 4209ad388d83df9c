#pragma once
// JuxCursor: one mouse pointer shape as participants exchange it.
//
// Serialised form (numbers big-endian), the payload of the cursor-shape answer after its
// 4-byte handle:
//   type (1) = 2, width (2), height (2), hotspot x (2), hotspot y (2),
//   n (2) = width * height * 4, then n bytes: rows from the top, each pixel blue, green,
//   red, alpha (straight alpha).
// The length field has 16 bits, so a shape travels only when width * height * 4 fits in
// 65,535 bytes; shapes taken from the system are scaled down until they do (and until
// neither side exceeds 256 pixels). The reader accepts only shapes that obey the same
// limits and whose length matches the size exactly.
//
// A plain value; one thread at a time.

#include "foundation/base/Array.h"

#include <cstdint>

namespace velmio {

class ICursorSource;
struct CursorImage;

class JuxCursor {
public:
    static constexpr int kTypeArgb = 2;     // 32-bit pixels with alpha: the only type made here
    static constexpr int kMaxSide = 256;    // pixels, either side
    static constexpr int kMaxBytes = 65535; // what the length field can carry
    static constexpr int kHeaderSize = 11;

    int width = 0;
    int height = 0;
    int hotspotX = 0;
    int hotspotY = 0;
    int type = kTypeArgb;
    Array<uint32_t> image; // width * height pixels 0xAARRGGBB, straight alpha, rows top first
    int64_t expiry = 0;    // seconds since 1970 after which a cache may drop it; 0 = never

    JuxCursor() = default;
    // Takes the shape, scaled down (box filter, aspect kept, hotspot scaled alike) when it
    // exceeds the limits above. Throws MemoryException.
    explicit JuxCursor(const CursorImage& shape);

    bool isEmpty() const { return width <= 0 || height <= 0; }

    // The system's current pointer shape. False (and the cursor left empty) when it cannot
    // be read.
    bool capture(ICursorSource& source);

    // Replaces out's content with the serialised form.
    void serialize(Array<char>& out) const;
    // Reads a serialised shape from the start of data and returns the bytes used
    // (11 + width * height * 4). Throws FormatException for a truncated or inconsistent
    // shape (the cursor is then left empty) and MemoryException.
    int deserialize(const void* data, int length);
};

} // namespace velmio
