#pragma once
// CompanyLogoMessage: the organizer's company logo ('L'): big-endian 32-bit width and
// height, then width x height pixels, each a 32-bit 0xAARRGGBB value in little-endian byte
// order (blue, green, red, alpha), rows top first without padding. A 0 x 0 logo is the
// 8-byte header alone.
//
// A plain value; any thread.

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

namespace velmio {

struct CompanyLogoMessage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels; // 0xAARRGGBB, width * height of them

    // pixels must hold width * height values.
    QByteArray encode() const;
    // Nothing for fewer than 8 bytes, or when width x height x 4 (computed in 64 bits)
    // exceeds the bytes that follow; bytes beyond the pixels are ignored.
    static std::optional<CompanyLogoMessage> decode(const char* data, int length);
};

} // namespace velmio
