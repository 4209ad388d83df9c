// The exact bytes the encoder writes for fixed frames, and the exact pixels the decoder makes
// of them. Any decoder written from the stream's description reads these bytes, so a faster
// encoder must produce them unchanged, and viewers show the same picture, so a faster decoder
// must draw the same pixels: the checksums below were taken from the encoder and the decoder
// as they stood when they were written.

#include "StreamSupport.h"
#include "TestImages.h"
#include "tests/support/SyntheticScreen.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace velmio;
using namespace velmio::streamtest;

namespace {

// FNV-1a over the parts of one frame, each part's length included.
uint64_t checksum(const std::vector<Bytes>& parts) {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint8_t b) {
        h ^= b;
        h *= 1099511628211ull;
    };
    for (const Bytes& part : parts) {
        for (int shift = 0; shift < 32; shift += 8)
            mix(static_cast<uint8_t>(part.size() >> shift));
        for (uint8_t b : part)
            mix(b);
    }
    return h;
}

uint64_t checksum(const VideoFrame& picture) {
    std::vector<Bytes> one(1);
    const uint8_t* p = reinterpret_cast<const uint8_t*>(picture.pixels.data);
    one[0].assign(p, p + static_cast<size_t>(picture.pixels.count) * 4);
    return checksum(one);
}

std::string hex(uint64_t v) {
    char text[20];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

void paste(VideoFrame& f, int x, int y, int w, int h, const testimages::Pixels& pixels) {
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            f.pixels[(y + row) * f.width + x + col] = pixels[static_cast<size_t>(row) * w + col];
}

} // namespace

// A desktop (wallpaper, text, a photo; edges of 8 and 12 pixels), then changes to it: a
// grainy picture and noise (long and full AC runs), text, a solid area, a dirty-rectangle
// frame and one streamed in parts; each frame decoded onto the picture of the ones before.
TEST(GoldenStream, FixedFramesGiveTheSameBytes) {
    GridEncoder encoder;
    PartCollector parts;
    encoder.setEventListener(&parts);
    encoder.setSize(1000, 700);

    GridDecoder decoder;
    DecodedScreen screen;
    decoder.setListener(&screen);
    const Bytes head = header(1000, 700);
    decoder.setSize(reinterpret_cast<const char*>(head.data()), static_cast<int>(head.size()));

    VideoFrame frame;
    synthetic::desktop(frame, 1000, 700);
    std::vector<std::string> sums;
    std::vector<std::string> pictures;
    auto encode = [&] {
        encoder.encode(frame, 0, 0, frame.width, frame.height);
        sums.push_back(hex(checksum(parts.parts)) + "/" + std::to_string(parts.whole().size()));
        for (const Bytes& part : parts.parts)
            decodePart(decoder, part);
        pictures.push_back(hex(checksum(screen.picture)));
    };
    encode();

    paste(frame, 40, 300, 320, 240, testimages::photo(320, 240, 5));
    paste(frame, 600, 500, 96, 64, testimages::noise(96, 64, 9));
    synthetic::text(frame, 120, 120, "Golden frames keep their bytes");
    fillRect(frame, 0, 0, 1000, 40, 0xFF2060A0u);
    encode();

    Array<GridEncoder::Rect> dirty;
    dirty.add({600, 0, 999, 699});
    encoder.setDirtyRects(&dirty);
    paste(frame, 0, 560, 1000, 140, testimages::photo(1000, 140, 8));
    encode();
    encoder.setDirtyRects(nullptr);

    encoder.instantScreen.store(true);
    encoder.fillStoredBoxes(0xFF000000u);
    encode();
    EXPECT_GT(parts.parts.size(), 3u);

    const std::vector<std::string> expected = {"53b61e3ebabb4a3b/120913", "a8237b8d98c8ccf5/46055",
                                               "2868dc2fc282a125/18978", "ffc0e1aaf40365d6/157935"};
    for (size_t i = 0; i < sums.size(); ++i)
        EXPECT_EQ(sums[i], expected[i]) << "frame " << i;
    const std::vector<std::string> decoded = {"a3eaf5d755b5a84b", "6b1120125864c1df", "81c09aad9343a4ed",
                                              "aa88dc6995097f52"};
    for (size_t i = 0; i < pictures.size(); ++i)
        EXPECT_EQ(pictures[i], decoded[i]) << "picture " << i;
}
