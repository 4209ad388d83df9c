#pragma once
// Finds where the blocks of a raw deflate stream lie without inflating it: it decodes the
// blocks' codes and skips what they stand for, writing nothing. The stripe compressor uses it
// to find the last block of a stripe, whose final flag it clears.
//
// Every read is bounds-checked: a stream that is cut short, has a bad code or holds bytes
// after its final block gives false, never a read outside the data.

#include <cstddef>
#include <cstdint>

namespace velmio {

struct DeflateBlockEnds {
    int64_t lastHeaderBit = 0; // where the final block's header begins (its final flag)
    int64_t endBit = 0;        // just after the final block's end code
};

// data holds one whole raw deflate stream: its blocks up to and including the final one,
// and after it no more than the bits that fill the last byte. Positions count bits from the
// first byte's lowest bit, as deflate packs them.
bool findDeflateBlockEnds(const unsigned char* data, size_t size, DeflateBlockEnds* out);

} // namespace velmio
