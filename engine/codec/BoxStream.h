#pragma once
// BoxStream: the record codes and limits of the screen box stream.
//
// A frame is 201 + flag byte, then six passes (box types 1..6), each opened by 200 and made
// of records in increasing box index, with skip records between them. Counts and lengths
// are big-endian; a colour is three bytes R, G, B. A box is 16 x 16 pixels; box index =
// row * columns + column over the encoded area. Palette indexes are packed from the least
// significant bit of each byte upward, each index most significant bit first.

#include <cstdint>

namespace velmio {

struct BoxStream {
    enum Code : uint8_t {
        skipOne = 0,             // skip 1 box
        skip8 = 20,              // n (1 byte): skip n boxes
        skip16 = 40,             // n (2 bytes): skip n boxes
        solid = 1,               // RGB: solid box, colour becomes palette entry 0
        solidPrevious = 21,      // solid box of palette entry 0
        solidRun8 = 41,          // RGB, n (1 byte): n solid boxes of a new colour
        solidRunPrevious8 = 42,  // n (1 byte): n solid boxes of entry 0
        solidRun16 = 43,         // RGB, n (2 bytes)
        solidRunPrevious16 = 44, // n (2 bytes)
        twoColours = 2,          // RGB x2, 32 mask bytes (22: mask only, previous entries)
        fourColours = 3,         // RGB x4, 64 bytes (23: previous entries)
        eightColours = 4,        // RGB x8, 96 bytes (24)
        sixteenColours = 5,      // RGB x16, 128 bytes (25)
        jpeg = 6,                // L (2 bytes), L bytes of box JPEG data
        raw = 7,                 // 768 bytes: RGB of each pixel (decoded, never written)
        passStart = 200,         // box index back to 0
        frameStart = 201,        // flag byte: bit 0 = instant build-up
    };
    // Offset from a new-palette code (1..5) to its previous-palette code (21..25).
    static constexpr int previousPaletteOffset = 20;

    static constexpr int boxSide = 16;
    static constexpr int boxPixels = 256;
    // Largest screen side either end accepts.
    static constexpr int maxSide = 16384;
    // Largest count a skip record carries; longer skips take several records.
    static constexpr int maxSkip = 65535;
    // Largest count of a solid run record.
    static constexpr int maxRun = 65534;

    // Colours of a palette box type (2..5) and bits per index.
    static constexpr int paletteSize(int type) { return 1 << (type - 1); }
    static constexpr int indexBits(int type) { return type - 1; }
    static constexpr int indexBytes(int type) { return 32 * (type - 1); }
};

} // namespace velmio
