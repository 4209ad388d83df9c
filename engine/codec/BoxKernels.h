#pragma once
// BoxKernels: per-box pixel work of the box stream codec: change test, copy, colour
// classification and palette index packing. A box is 16 x 16 32-bit pixels; "stored" boxes
// are contiguous (stride 16), frame boxes have the frame's stride in pixels. Stateless;
// any thread may call them.

#include "foundation/pixels/KernelSets.h"

#include <cstdint>

namespace velmio {

struct BoxKernels {
    // The kernels of one instruction set (KernelSets.h): the portable ones in BoxKernels.cpp,
    // the others in BoxKernels<Set>.cpp.
    struct Table {
        // True when the 16 x 16 box at pixels (row stride in pixels) equals the contiguous
        // box.
        bool (*equals)(const uint32_t* pixels, int stride, const uint32_t* stored);
        // True when all 16 x 16 pixels at pixels (row stride) equal colour.
        bool (*isUniform)(const uint32_t* pixels, int stride, uint32_t colour);
        // The distinct colours of the box (whole 32-bit values) in order of first
        // appearance: the count 1..16 with palette[0..count), or 17 as soon as a 17th colour
        // appears. Decides a box's kind without the per-pixel indexes of classify.
        int (*countColours)(const uint32_t* pixels, int stride, uint32_t* palette);
        // The palette index of every pixel of the box, given the palette countColours found
        // for it (count 2..16): the indexes classify gives.
        void (*indexColours)(const uint32_t* pixels, int stride, const uint32_t* palette, int count, uint8_t* indexes);
        // 256 pixels from the packed indexes of `bits` (1..4) bits each (see packIndexes),
        // as the fields stand: a field's colour is byField[field], 16 entries.
        void (*unpackFields)(const uint8_t* packed, int bits, const uint32_t* byField, uint32_t* out);
        // packIndexes, classify, copyStreaming, placeStreaming and storeFence below.
        void (*packIndexes)(const uint8_t* indexes, int bits, uint8_t* out);
        int (*classify)(const uint32_t* pixels, int stride, uint32_t* palette, uint8_t* indexes);
        void (*copyStreaming)(const uint32_t* pixels, int stride, uint32_t* stored);
        void (*placeStreaming)(const uint32_t* stored, uint32_t* pixels, int stride);
        void (*storeFence)();
    };
    static const KernelFamily<Table>& family();
    // The table to use (chosen once).
    static const Table& kernels() {
        static const Table& chosen = *family().chosen().table;
        return chosen;
    }

    static bool equals(const uint32_t* pixels, int stride, const uint32_t* stored) {
        return kernels().equals(pixels, stride, stored);
    }
    static bool isUniform(const uint32_t* pixels, int stride, uint32_t colour) {
        return kernels().isUniform(pixels, stride, colour);
    }
    // True when all 256 contiguous pixels equal colour.
    static bool isUniform(const uint32_t* box, uint32_t colour) { return isUniform(box, 16, colour); }
    // Copies a 16 x 16 box with a row stride into a contiguous box.
    static void copy(const uint32_t* pixels, int stride, uint32_t* stored);
    // The same past the caches (stored 16-byte aligned): for a store of many boxes that is
    // read again only by the next frame. Call storeFence before another thread reads it.
    static void copyStreaming(const uint32_t* pixels, int stride, uint32_t* stored) {
        kernels().copyStreaming(pixels, stride, stored);
    }
    // The reverse, past the caches: a contiguous box into a picture with a row stride (for a
    // picture too large to stay in the caches, whose rows would otherwise each be read in
    // before being overwritten). Streamed when every row of the destination is 16-byte
    // aligned, else copied. Call storeFence before another thread reads it.
    static void placeStreaming(const uint32_t* stored, uint32_t* pixels, int stride) {
        kernels().placeStreaming(stored, pixels, stride);
    }
    static void storeFence() { kernels().storeFence(); }
    static void fill(uint32_t* box, uint32_t colour);

    // Distinct colours of a contiguous box in order of first appearance (whole 32-bit
    // values). Returns the count 1..16 with palette[0..count) and the palette index of
    // every pixel in indexes, or 17 as soon as a 17th colour appears (then palette and
    // indexes mean nothing). For a uniform box indexes are not written.
    static int classify(const uint32_t* box, uint32_t* palette, uint8_t* indexes) {
        return classify(box, 16, palette, indexes);
    }
    // The same for a box with a row stride (in pixels), read where it lies.
    static int classify(const uint32_t* pixels, int stride, uint32_t* palette, uint8_t* indexes) {
        return kernels().classify(pixels, stride, palette, indexes);
    }

    // Box type of a colour count: 1 -> 1, 2 -> 2, 3-4 -> 3, 5-8 -> 4, 9-16 -> 5, 17 -> 6.
    static int typeOfColourCount(int count);

    // Packs 256 indexes of `bits` (1..4) bits each: bytes are filled from bit 0 upward, each
    // index most significant bit first. Writes 32 * bits bytes.
    static void packIndexes(const uint8_t* indexes, int bits, uint8_t* out) {
        kernels().packIndexes(indexes, bits, out);
    }
    // The reverse: 256 pixels from packed indexes and a palette of 1 << bits colours.
    static void unpackIndexes(const uint8_t* packed, int bits, const uint32_t* palette, uint32_t* out);
};

} // namespace velmio
