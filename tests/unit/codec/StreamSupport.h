#pragma once
// Helpers for the box stream tests: a listener that keeps the parts, frame builders and a
// decode of parts into a picture.

#include "engine/codec/DecodedScreen.h"
#include "engine/codec/GridDecoder.h"
#include "engine/codec/GridEncoder.h"

#include "foundation/pixels/VideoFrame.h"

#include <cstdint>
#include <vector>

namespace velmio::streamtest {

using Bytes = std::vector<uint8_t>;

struct PartCollector : IEncoder::IEventListener {
    int starts = 0;
    std::vector<Bytes> parts;
    bool ended = false;
    void onEncodeStart() override {
        ++starts;
        parts.clear();
        ended = false;
    }
    void onEncodeData(const char* data, int length) override {
        parts.emplace_back(reinterpret_cast<const uint8_t*>(data), reinterpret_cast<const uint8_t*>(data) + length);
    }
    void onEncodeEnd(const char* data, int length) override {
        onEncodeData(data, length);
        ended = true;
    }
    // All parts of the last frame joined (only meaningful for a single part).
    Bytes whole() const {
        Bytes all;
        for (const Bytes& p : parts)
            all.insert(all.end(), p.begin(), p.end());
        return all;
    }
};

inline VideoFrame makeFrame(int w, int h, uint32_t colour) {
    VideoFrame f;
    f.setSize(w, h);
    f.fill(colour);
    return f;
}

inline void fillRect(VideoFrame& f, int x, int y, int w, int h, uint32_t colour) {
    for (int row = y; row < y + h && row < f.height; ++row)
        for (int col = x; col < x + w && col < f.width; ++col)
            f.pixels[row * f.width + col] = colour;
}

// The full-screen header for a screen of w x h at JPEG scale 26.
inline Bytes header(int w, int h, int scale = 26) {
    return {static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(w),     static_cast<uint8_t>(h >> 8),
            static_cast<uint8_t>(h),      static_cast<uint8_t>(scale), 100};
}

inline void decodePart(GridDecoder& decoder, const Bytes& part) {
    decoder.decode(reinterpret_cast<const char*>(part.data()), static_cast<int>(part.size()));
}

inline Bytes bytes(std::initializer_list<int> values) {
    Bytes b;
    for (int v : values)
        b.push_back(static_cast<uint8_t>(v));
    return b;
}

} // namespace velmio::streamtest
