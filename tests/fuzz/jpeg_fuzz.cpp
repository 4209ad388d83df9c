// Box JPEG decoder on arbitrary scans: scale, width and height from the first three bytes
// (sizes 1..64), then the entropy-coded data.

#include "engine/codec/JPEGDecoder.h"

#include "foundation/base/Exception.h"

#include <cstddef>
#include <cstdint>
#include <vector>

using namespace velmio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    JPEGDecoder decoder;
    int width = 1 + data[1] % 64, height = 1 + data[2] % 64;
    decoder.prepare(data[0], width, height);
    // An exact-size copy, so that ASan sees any read past the scan.
    std::vector<char> scan(data + 3, data + size);
    Array<uint32_t> pixels;
    try {
        decoder.decode(scan.data(), static_cast<int>(scan.size()), pixels);
    } catch (const FormatException&) {
        return 0;
    }
    if (pixels.count != width * height)
        __builtin_trap();
    return 0;
}
