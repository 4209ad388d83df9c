// Box stream decoder fed a full-screen header and a sequence of parts, each a big-endian
// 16-bit length and its bytes. With the first byte odd, the rest is instead a small frame
// that goes through the encoder and back: the decoder must accept everything the encoder
// writes, and an unchanged frame must then cost 8 bytes.

#include "engine/codec/DecodedScreen.h"
#include "engine/codec/GridDecoder.h"
#include "engine/codec/GridEncoder.h"

#include "foundation/base/Exception.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace velmio;

namespace {

// Checks every rectangle against the announced screen and reads the box, so that ASan sees
// any box the decoder should not hand out.
struct CheckingScreen : IDecoderListener {
    int width = 0, height = 0;
    uint32_t sum = 0;
    DecodedScreen* picture = nullptr;
    void onScreenSize(int w, int h) override {
        width = w;
        height = h;
        if (picture)
            picture->onScreenSize(w, h);
    }
    void drawBox(const VideoFrame& box, int x, int y, int w, int h) override {
        if (box.width != 16 || box.height != 16 || x < 0 || y < 0 || w < 1 || h < 1 || w > 16 || h > 16 ||
            x + w > width || y + h > height)
            __builtin_trap();
        sum += box.pixels.data[0] + box.pixels.data[255]; // both ends of the box's storage
        if (picture)
            picture->drawBox(box, x, y, w, h);
    }
    void endBoxes() override {}
    void onFrameDecoded() override {}
    void flushUpdate() override {}
};

struct Parts : IEncoder::IEventListener {
    std::vector<std::vector<char>> parts;
    void onEncodeStart() override { parts.clear(); }
    void onEncodeData(const char* data, int length) override { parts.emplace_back(data, data + length); }
    void onEncodeEnd(const char* data, int length) override { onEncodeData(data, length); }
};

void decodeStream(const uint8_t* data, size_t size) {
    if (size < 6)
        return;
    GridDecoder decoder;
    CheckingScreen screen;
    DecodedScreen picture;
    int w = data[0] << 8 | data[1], h = data[2] << 8 | data[3];
    if (static_cast<int64_t>(w) * h <= 1 << 16)
        screen.picture = &picture;
    decoder.setListener(&screen);
    try {
        decoder.setSize(reinterpret_cast<const char*>(data), 6);
    } catch (const FormatException&) {
        return;
    }
    size_t pos = 6;
    while (pos + 2 <= size) {
        size_t length = static_cast<size_t>(data[pos] << 8 | data[pos + 1]);
        pos += 2;
        if (length > size - pos)
            length = size - pos;
        // An exact-size copy, so that ASan sees any read past the part.
        std::vector<char> part(data + pos, data + pos + length);
        try {
            decoder.decode(part.data(), static_cast<int>(part.size()));
        } catch (const FormatException&) {
        }
        pos += length;
    }
}

void roundTrip(const uint8_t* data, size_t size) {
    if (size < 3)
        return;
    int w = 1 + data[0] % 80, h = 1 + data[1] % 80;
    bool instant = data[2] & 1;
    data += 3;
    size -= 3;
    VideoFrame frame;
    frame.setSize(w, h);
    // Few distinct colours so that every box type occurs.
    for (int i = 0; i < w * h; ++i) {
        uint8_t b = size ? data[static_cast<size_t>(i) % size] : 0;
        frame.pixels[i] = (b & 0x80) ? 0xFF000000u | b * 0x010307u : 0xFF000000u | (b & 7) * 0x202020u;
    }
    GridEncoder encoder;
    Parts parts;
    encoder.setEventListener(&parts);
    encoder.setSize(w, h);
    encoder.instantScreen = instant;
    encoder.encode(frame, 0, 0, w, h);

    GridDecoder decoder;
    CheckingScreen screen;
    DecodedScreen picture;
    screen.picture = &picture;
    decoder.setListener(&screen);
    const char header[6] = {static_cast<char>(w >> 8),
                            static_cast<char>(w),
                            static_cast<char>(h >> 8),
                            static_cast<char>(h),
                            static_cast<char>(encoder.jpegScale()),
                            100};
    decoder.setSize(header, 6);
    for (const std::vector<char>& part : parts.parts)
        decoder.decode(part.data(), static_cast<int>(part.size())); // must not throw
    encoder.encode(frame, 0, 0, w, h);
    if (parts.parts.size() != 1 || parts.parts[0].size() != 8)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    if (data[0] & 1)
        roundTrip(data + 1, size - 1);
    else
        decodeStream(data + 1, size - 1);
    return 0;
}
