#include "StreamSupport.h"

#include "engine/codec/BoxCache.h"
#include "engine/codec/GridDecoder.h"

#include <gtest/gtest.h>

#include <string>

using namespace velmio;
using namespace velmio::streamtest;

namespace {

struct Drawn {
    int x, y, w, h;
    uint32_t first; // the box's top-left pixel
    bool operator==(const Drawn& o) const { return x == o.x && y == o.y && w == o.w && h == o.h && first == o.first; }
};

struct Recorder : IDecoderListener {
    std::vector<Drawn> boxes;
    std::vector<std::pair<int, int>> sizes;
    int framesDecoded = 0;
    std::string calls; // b: a box, e: the end of a part's boxes, f: a part shown
    void onScreenSize(int width, int height) override { sizes.emplace_back(width, height); }
    void drawBox(const VideoFrame& box, int x, int y, int w, int h) override {
        boxes.push_back({x, y, w, h, box.pixels[0]});
        calls += 'b';
    }
    void endBoxes() override { calls += 'e'; }
    void onFrameDecoded() override {
        ++framesDecoded;
        calls += 'f';
    }
    void flushUpdate() override {}
};

struct DecoderFixture {
    GridDecoder decoder;
    Recorder recorder;
    DecoderFixture(int w, int h) {
        decoder.setListener(&recorder);
        Bytes hd = header(w, h);
        decoder.setSize(reinterpret_cast<const char*>(hd.data()), 6);
    }
    void decode(const Bytes& part) { decodePart(decoder, part); }
};

} // namespace

TEST(GridDecoder, NothingBeforeTheHeader) {
    GridDecoder decoder;
    Recorder recorder;
    decoder.setListener(&recorder);
    decodePart(decoder, bytes({201, 1, 200, 1, 10, 20, 30}));
    EXPECT_TRUE(recorder.boxes.empty());
    EXPECT_EQ(recorder.framesDecoded, 0);
}

TEST(GridDecoder, HeaderSizesAndErrors) {
    DecoderFixture f(1000, 700);
    EXPECT_EQ(f.recorder.sizes.size(), 1u);
    Bytes same = header(1000, 700, 50);
    f.decoder.setSize(reinterpret_cast<const char*>(same.data()), 6);
    EXPECT_EQ(f.recorder.sizes.size(), 1u); // same size: no notice
    for (const Bytes& bad : {header(0, 700), header(1000, 0), header(16385, 16), header(16, 16385), Bytes{0, 16, 0}}) {
        EXPECT_THROW(f.decoder.setSize(reinterpret_cast<const char*>(bad.data()), static_cast<int>(bad.size())),
                     FormatException);
    }
    // After a refused header the decoder is unsized and draws nothing.
    f.decode(bytes({1, 10, 20, 30}));
    EXPECT_TRUE(f.recorder.boxes.empty());
    Bytes largest = header(16384, 16384);
    f.decoder.setSize(reinterpret_cast<const char*>(largest.data()), 6);
    f.decode(bytes({20, 255, 40, 0xFF, 0xFF, 1, 1, 2, 3}));
    ASSERT_EQ(f.recorder.boxes.size(), 1u);
    EXPECT_EQ(f.recorder.boxes[0].x, (255 + 65535) % 1024 * 16);
}

// On a 1000 x 700 screen (63 x 44 boxes) the last column is 8 pixels wide and the last row
// 12 high, for single boxes and runs alike; a run continues on the next row.
TEST(GridDecoder, EdgeBoxesAndRunsAcrossRows) {
    DecoderFixture f(1000, 700);
    f.decode(bytes({20, 62, 1, 1, 2, 3}));              // last box of row 0
    f.decode(bytes({40, 0x0A, 0xD3, 21}));              // 43 x 63 + 62 = 2771: the corner
    f.decode(bytes({40, 0x0A, 0x51, 41, 4, 5, 6, 70})); // 2641: 5 boxes before the end of row 41
    ASSERT_EQ(f.recorder.boxes.size(), 72u);
    const std::vector<Drawn>& b = f.recorder.boxes;
    EXPECT_EQ(b[0], (Drawn{992, 0, 8, 16, 0xFF010203u}));
    EXPECT_EQ(b[1], (Drawn{992, 688, 8, 12, 0xFF010203u}));
    EXPECT_EQ(b[2], (Drawn{928, 656, 16, 16, 0xFF040506u}));
    EXPECT_EQ(b[6], (Drawn{992, 656, 8, 16, 0xFF040506u}));
    EXPECT_EQ(b[7], (Drawn{0, 672, 16, 16, 0xFF040506u}));
    EXPECT_EQ(b[69], (Drawn{992, 672, 8, 16, 0xFF040506u}));
    EXPECT_EQ(b[70], (Drawn{0, 688, 16, 12, 0xFF040506u}));
    EXPECT_EQ(b[71], (Drawn{16, 688, 16, 12, 0xFF040506u}));

    // The same run 5 boxes before the end of the last row would leave the grid: refused
    // before anything is drawn.
    DecoderFixture g(1000, 700);
    EXPECT_THROW(g.decode(bytes({40, 0x0A, 0xCF, 42, 70})), FormatException);
    EXPECT_TRUE(g.recorder.boxes.empty());
}

TEST(GridDecoder, PaletteCarriesOverAndResets) {
    DecoderFixture f(64, 16);
    Bytes two = {2, 10, 20, 30, 40, 50, 60};
    two.insert(two.end(), 32, 0x00); // every pixel entry 0
    two.push_back(21);               // solid box of the two-colour box's first colour
    f.decode(two);
    ASSERT_EQ(f.recorder.boxes.size(), 2u);
    EXPECT_EQ(f.recorder.boxes[1].first, 0xFF0A141Eu);
    // Reuse codes draw with the entries as they stand, across parts of a frame.
    Bytes reuse = {20, 2, 22};
    reuse.insert(reuse.end(), 32, 0xFF); // every pixel entry 1
    f.decode(reuse);
    EXPECT_EQ(f.recorder.boxes[2].first, 0xFF28323Cu);
    // 201 resets the palette to opaque black.
    f.decode(bytes({201, 0, 200, 20, 3, 21}));
    EXPECT_EQ(f.recorder.boxes[3], (Drawn{48, 0, 16, 16, 0xFF000000u}));
}

TEST(GridDecoder, RawBoxAndUnknownCodes) {
    DecoderFixture f(32, 16);
    Bytes raw = {99, 150, 7}; // two unknown codes are passed over
    for (int i = 0; i < 256; ++i) {
        raw.push_back(static_cast<uint8_t>(i));
        raw.push_back(1);
        raw.push_back(2);
    }
    raw.push_back(1);
    raw.insert(raw.end(), {9, 9, 9});
    f.decode(raw);
    ASSERT_EQ(f.recorder.boxes.size(), 2u);
    EXPECT_EQ(f.recorder.boxes[0], (Drawn{0, 0, 16, 16, 0xFF000102u}));
    EXPECT_EQ(f.recorder.boxes[1], (Drawn{16, 0, 16, 16, 0xFF090909u}));
}

TEST(GridDecoder, InstantFlagGivesOneNoticePerPart) {
    DecoderFixture f(32, 16);
    f.decode(bytes({201, 1, 200, 1, 1, 2, 3}));
    EXPECT_EQ(f.recorder.framesDecoded, 1);
    f.decode(bytes({0, 21}));
    EXPECT_EQ(f.recorder.framesDecoded, 2);
    f.decode(bytes({201, 0, 200}));
    EXPECT_EQ(f.recorder.framesDecoded, 2);
    f.decoder.setInstantBuildUp(true); // as the screen channel does when a relay starts
    f.decode(bytes({20, 1, 21}));
    EXPECT_EQ(f.recorder.framesDecoded, 3);
    // Each part's boxes end before the part is shown (a listener may hold its lock over
    // them).
    EXPECT_EQ(f.recorder.calls, "befbefebef");
}

// Every cut of a valid part decodes its complete records and stops; nothing is read past
// the data (the parts are exact-size heap copies for ASan).
TEST(GridDecoder, TruncatedRecordEndsThePart) {
    Bytes part = {201, 0, 200, 1, 1, 2, 3, 41, 4, 5, 6, 3, 200, 2, 1, 1, 1, 2, 2, 2};
    part.insert(part.end(), 32, 0x0F);
    part.insert(part.end(), {200, 200, 200, 200});
    for (size_t cut = 0; cut <= part.size(); ++cut) {
        DecoderFixture f(16 * 4, 16);
        Bytes head(part.begin(), part.begin() + static_cast<long>(cut));
        EXPECT_NO_THROW(f.decode(head)) << cut;
        size_t expected = cut < 7 ? 0 : cut < 12 ? 1 : cut < 52 ? 4 : 5;
        EXPECT_EQ(f.recorder.boxes.size(), expected) << cut;
    }
}

TEST(GridDecoder, OutOfGridAndBadLengthsAreFormatErrors) {
    const std::pair<const char*, Bytes> cases[] = {
        {"box past the grid", {20, 4, 1, 1, 2, 3}},
        {"run longer than the grid", {20, 2, 41, 1, 2, 3, 3}},
        {"16-bit run", {44, 0, 5}},
        {"palette box past the grid", {20, 4, 22, 0}},
        {"JPEG length past the end", {6, 0, 10, 0xFF, 0xD9}},
        {"JPEG box past the grid", {20, 4, 6, 0, 2, 0xFF, 0xD9}},
    };
    for (const auto& [name, part] : cases) {
        SCOPED_TRACE(name);
        DecoderFixture f(64, 16);
        Bytes data = part;
        if (data[2] == 22)
            data.insert(data.end(), 31, 0);
        EXPECT_THROW(f.decode(data), FormatException);
        EXPECT_EQ('e', f.recorder.calls.back()); // a failed part ends its boxes too
    }
    // Skips far past the grid are harmless until something would be drawn there.
    DecoderFixture f(64, 16);
    Bytes skips;
    for (int i = 0; i < 1000; ++i)
        skips.insert(skips.end(), {40, 0xFF, 0xFF});
    skips.insert(skips.end(), {200, 21});
    f.decode(skips);
    EXPECT_EQ(f.recorder.boxes.size(), 1u);
}

// A long part asks its stop check as it goes, by records read and boxes drawn alike, and
// ends where the check throws.
TEST(GridDecoder, ALongPartAsksItsStopCheckAsItGoes) {
    struct Stop {};
    Bytes skips(4 * GridDecoder::StopCheckWork, 0); // skip one box, over and over
    skips.insert(skips.end(), {200, 1, 1, 2, 3});   // then a box: never reached
    Bytes runs;
    for (int pass = 0; pass < 40; ++pass) // 40 passes of one run over the 16,384 boxes
        runs.insert(runs.end(), {200, 43, 1, 2, 3, 0x40, 0x00});
    for (const Bytes* part : {&skips, &runs}) {
        SCOPED_TRACE(part == &skips ? "skips" : "runs");
        DecoderFixture f(2048, 2048);
        int checks = 0;
        f.decoder.setStopCheck([&] {
            if (++checks == 2)
                throw Stop();
        });
        EXPECT_THROW(f.decode(*part), Stop);
        EXPECT_EQ('e', f.recorder.calls.back());
        // The boxes gave way at each check, before it ran.
        EXPECT_GE(std::count(f.recorder.calls.begin(), f.recorder.calls.end(), 'e'), 2);
        EXPECT_EQ(2, checks);
        EXPECT_LE(f.recorder.boxes.size(), size_t(2 * GridDecoder::StopCheckWork));
    }
}

// A long stretch of a part that draws nothing (here skips) lets the boxes drawn before it
// give way: a listener that holds its lock over its boxes holds it for one stretch at most.
TEST(GridDecoder, ALongStretchWithoutBoxesLetsTheBoxesGiveWay) {
    // A grid whose frame may read the whole stretch.
    DecoderFixture f(2048, 2048);
    Bytes part = {200, 1, 1, 2, 3};                             // a box
    part.insert(part.end(), 3 * GridDecoder::StopCheckWork, 0); // skip one box, over and over
    part.insert(part.end(), {200, 21});                         // another box
    f.decode(part);
    EXPECT_EQ(f.recorder.calls, "beeebe");
}

// What one frame costs is bounded by its picture, not by its bytes: runs that draw the grid
// pass after pass, or skips by the megabyte, end the frame at its budget whatever parts it
// still has; the next frame has a budget of its own.
TEST(GridDecoder, AFrameCostsNoMoreThanItsPictureGrants) {
    const int64_t budget = GridDecoder::FrameWorkPerBox * 256 + GridDecoder::FrameWorkSlack;
    Bytes runs;
    for (int pass = 0; pass < 100; ++pass) // a run over the 256 boxes, 100 times
        runs.insert(runs.end(), {200, 43, 1, 2, 3, 0x01, 0x00});
    Bytes skips(1 << 20, 0); // skip one box, a million times
    skips.insert(skips.end(), {200, 1, 4, 5, 6});
    const Bytes box = {200, 1, 7, 8, 9};
    for (const Bytes* part : {&runs, &skips}) {
        SCOPED_TRACE(part == &runs ? "runs" : "skips");
        DecoderFixture f(256, 256);
        f.decoder.beginFrame();
        f.decode(*part);
        EXPECT_TRUE(f.decoder.frameCut());
        EXPECT_LE(static_cast<int64_t>(f.recorder.boxes.size()), budget);
        const size_t drawn = f.recorder.boxes.size();
        f.decode(box); // the same frame's next part
        EXPECT_EQ(drawn, f.recorder.boxes.size());
        f.decoder.beginFrame();
        f.decode(box);
        EXPECT_FALSE(f.decoder.frameCut());
        ASSERT_EQ(drawn + 1, f.recorder.boxes.size());
        EXPECT_EQ(0xFF070809u, f.recorder.boxes.back().first);
    }
}

TEST(BoxCache, KeepsTwentyColoursAndReplacesTheLeastUsed) {
    BoxCache cache;
    for (uint32_t c = 1; c <= 20; ++c)
        EXPECT_EQ(cache.lookup(c).pixels[255], c);
    // All counts 0: the 21st colour takes slot 0.
    cache.lookup(21);
    EXPECT_EQ(cache.colourAt(0), 21u);
    // Use every slot but slot 7 once more: slot 7 is the least used.
    for (uint32_t c = 2; c <= 20; ++c)
        if (c != 8)
            cache.lookup(c);
    cache.lookup(21);
    cache.lookup(22);
    EXPECT_EQ(cache.colourAt(7), 22u);
    const VideoFrame& frame = cache.lookup(22);
    EXPECT_EQ(frame.width, 16);
    EXPECT_EQ(frame.pixels[0], 22u);
    cache.clear();
    for (int i = 0; i < BoxCache::slotCount; ++i)
        EXPECT_FALSE(cache.isUsed(i));
}
