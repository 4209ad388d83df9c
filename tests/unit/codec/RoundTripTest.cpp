#include "StreamSupport.h"
#include "TestImages.h"
#include "tests/support/SyntheticScreen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using namespace velmio;
using namespace velmio::streamtest;

namespace {

// Encoder and decoder joined by the collected parts.
struct Pipeline {
    GridEncoder encoder;
    PartCollector parts;
    GridDecoder decoder;
    DecodedScreen screen;

    Pipeline(int w, int h) {
        encoder.setEventListener(&parts);
        encoder.setSize(w, h);
        decoder.setListener(&screen);
        Bytes hd = header(w, h, encoder.jpegScale());
        decoder.setSize(reinterpret_cast<const char*>(hd.data()), 6);
    }
    void send(const VideoFrame& frame) {
        encoder.encode(frame, 0, 0, frame.width, frame.height);
        for (const Bytes& part : parts.parts)
            decodePart(decoder, part);
    }
};

// The pixel of a box as the encoder sees it: beyond the frame, the box's top-left pixel.
uint32_t boxPixel(const VideoFrame& f, int bx, int by, int x, int y) {
    int px = bx * 16 + x, py = by * 16 + y;
    if (px >= f.width || py >= f.height)
        return f.pixels[by * 16 * f.width + bx * 16];
    return f.pixels[py * f.width + px];
}

int colourCount(const VideoFrame& f, int bx, int by) {
    std::set<uint32_t> colours;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            colours.insert(boxPixel(f, bx, by, x, y));
    return static_cast<int>(colours.size());
}

int boxesDiffering(const VideoFrame& a, const VideoFrame& b) {
    int n = 0;
    for (int by = 0; by * 16 < a.height; ++by) {
        for (int bx = 0; bx * 16 < a.width; ++bx) {
            bool differs = false;
            for (int y = 0; y < 16 && !differs; ++y)
                for (int x = 0; x < 16 && !differs; ++x)
                    differs = boxPixel(a, bx, by, x, y) != boxPixel(b, bx, by, x, y);
            n += differs;
        }
    }
    return n;
}

// Boxes of up to 16 colours must come back exactly, JPEG boxes within the JPEG loss.
void expectPicture(const VideoFrame& source, const VideoFrame& decoded) {
    ASSERT_EQ(decoded.width, source.width);
    ASSERT_EQ(decoded.height, source.height);
    int inexact = 0, poor = 0;
    std::vector<uint32_t> a, b;
    for (int by = 0; by * 16 < source.height; ++by) {
        for (int bx = 0; bx * 16 < source.width; ++bx) {
            int w = std::min(16, source.width - bx * 16), h = std::min(16, source.height - by * 16);
            bool exact = true;
            for (int y = 0; y < h && exact; ++y) {
                const uint32_t* s = &source.pixels[(by * 16 + y) * source.width + bx * 16];
                const uint32_t* d = &decoded.pixels[(by * 16 + y) * source.width + bx * 16];
                for (int x = 0; x < w; ++x)
                    exact &= ((s[x] ^ d[x]) & 0xFFFFFF) == 0;
            }
            if (exact)
                continue;
            if (colourCount(source, bx, by) <= 16) {
                ++inexact;
                continue;
            }
            a.clear();
            b.clear();
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    a.push_back(source.pixels[(by * 16 + y) * source.width + bx * 16 + x]);
                    b.push_back(decoded.pixels[(by * 16 + y) * source.width + bx * 16 + x]);
                }
            poor += testimages::psnr(a.data(), b.data(), static_cast<int>(a.size())) < 30.0;
        }
    }
    EXPECT_EQ(inexact, 0);
    EXPECT_EQ(poor, 0);
}

void scrollUp(VideoFrame& f, int x, int y, int w, int h, int lines) {
    for (int row = y; row < y + h - lines; ++row)
        std::memmove(&f.pixels[row * f.width + x], &f.pixels[(row + lines) * f.width + x], static_cast<size_t>(w) * 4);
    synthetic::fillRect(f, x, y + h - lines, w, lines, 0xFFFFFFFFu);
}

} // namespace

// An office desktop frame after frame: only changed boxes travel and the decoded picture
// follows the source.
TEST(RoundTrip, OfficeDesktopFrameAfterFrame) {
    const int w = 808, h = 600; // 50.5 x 37.5 boxes: partial boxes on both edges
    VideoFrame frame;
    synthetic::desktop(frame, w, h);
    Pipeline p(w, h);
    p.send(frame);
    EXPECT_EQ(p.encoder.lastFrameStats().changed, p.encoder.lastFrameStats().boxes);
    for (int t = 1; t <= 6; ++t)
        EXPECT_GT(p.encoder.lastFrameStats().byType[t], 0) << "type " << t;
    expectPicture(frame, p.screen.picture);

    struct Step {
        const char* name;
        void (*edit)(VideoFrame&);
    };
    const Step steps[] = {
        {"typing one glyph", [](VideoFrame& f) { synthetic::glyph(f, 200, 300, 'k'); }},
        {"dialog opening",
         [](VideoFrame& f) {
             synthetic::window(f, {250, 200, 300, 160});
             synthetic::text(f, 270, 240, "Save changes?");
         }},
        {"window dragged",
         [](VideoFrame& f) {
             synthetic::wallpaper(f, 3);
             synthetic::window(f, {117, 61, 404, 400});
             synthetic::text(f, 130, 100, "Quarterly report");
         }},
        {"document scrolled", [](VideoFrame& f) { scrollUp(f, 118, 86, 402, 374, 14); }},
        {"idle", [](VideoFrame&) {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        VideoFrame previous = frame;
        step.edit(frame);
        p.send(frame);
        EXPECT_EQ(p.encoder.lastFrameStats().changed, boxesDiffering(previous, frame));
        expectPicture(frame, p.screen.picture);
    }
}

// A frame streamed in parts decodes, part by part, to the same picture as in one part;
// every part but the last ends after the record that reached 20,000 bytes.
TEST(RoundTrip, InstantPartsEqualOnePart) {
    VideoFrame frame;
    synthetic::desktop(frame, 640, 480);
    Pipeline whole(640, 480);
    whole.send(frame);
    ASSERT_EQ(whole.parts.parts.size(), 1u);

    Pipeline instant(640, 480);
    instant.encoder.instantScreen = true;
    instant.send(frame);
    const std::vector<Bytes>& parts = instant.parts.parts;
    ASSERT_GE(parts.size(), 3u);
    EXPECT_EQ(instant.encoder.lastFrameStats().parts, static_cast<int>(parts.size()));
    EXPECT_EQ(instant.screen.framesShown, static_cast<int>(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i + 1 < parts.size()) {
            EXPECT_GE(parts[i].size(), 20000u);
            EXPECT_LT(parts[i].size(), 20000u + 5200u);
        }
        if (i > 0) {
            uint8_t first = parts[i][0];
            EXPECT_TRUE(first == 0 || first == 20 || first == 40) << i; // the skip back to its place
        }
    }
    EXPECT_EQ(parts[0][0], 201);
    EXPECT_EQ(parts[0][1], 1);
    ASSERT_EQ(instant.screen.picture.pixels.count, whole.screen.picture.pixels.count);
    EXPECT_EQ(0, std::memcmp(instant.screen.picture.pixels.data, whole.screen.picture.pixels.data,
                             static_cast<size_t>(whole.screen.picture.pixels.count) * 4));
}

// 11520 x 2160 is 97,200 boxes: runs restart at 65,534 and skips split at 65,535.
TEST(RoundTrip, GridOf11520x2160) {
    const int w = 11520, h = 2160;
    VideoFrame frame;
    frame.setSize(w, h);
    frame.fill(0xFF336699u);
    synthetic::photo(frame, 16, 16, 64, 48, 5);
    synthetic::fillRect(frame, 200, 40, 300, 40, 0xFFFFFFFFu);
    synthetic::text(frame, 210, 50, "top left");
    synthetic::fillRect(frame, w - 400, h - 60, 300, 40, 0xFFFFFFFFu);
    synthetic::text(frame, w - 390, h - 50, "bottom right");
    Pipeline p(w, h);
    p.send(frame);
    EXPECT_EQ(p.encoder.lastFrameStats().boxes, 97200);
    expectPicture(frame, p.screen.picture);

    synthetic::glyph(frame, 3, 3, 'x');           // box 0
    synthetic::glyph(frame, w - 12, h - 14, 'y'); // the last box
    p.send(frame);
    EXPECT_EQ(p.encoder.lastFrameStats().changed, 2);
    expectPicture(frame, p.screen.picture);
}
