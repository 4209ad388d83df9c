#pragma once
// libjpeg-turbo as an independent reference for the box JPEG codec (tests only).

#include <cstdint>
#include <vector>

namespace velmio::libjpeg {

using Bytes = std::vector<uint8_t>;

// A baseline JFIF file of w x h pixels: 4:4:4, the standard tables scaled linearly by
// `scale` percent, the standard Huffman tables, no restart interval.
Bytes compress(const uint32_t* pixels, int w, int h, int scale);

struct Decoded {
    std::vector<uint32_t> pixels; // 0xFFRRGGBB
    int width = 0;
    int height = 0;
    int warnings = 0;
    bool failed = false;
};
Decoded decompress(const Bytes& file);

// The bytes of a file up to and including its SOS segment, and the bytes after it.
Bytes headers(const Bytes& file);
Bytes entropyData(const Bytes& file);

} // namespace velmio::libjpeg
