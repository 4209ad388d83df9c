#include "StreamSupport.h"
#include "TestImages.h"
#include "tests/support/SyntheticScreen.h"

#include "engine/codec/BoxStream.h"
#include "engine/codec/GridEncoder.h"
#include "engine/codec/JPEGEncoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <cstring>

using namespace velmio;
using namespace velmio::streamtest;

namespace {

constexpr uint32_t white = 0xFFFFFFFFu;

// An encoder with a collector for a w x h screen.
struct EncoderFixture {
    GridEncoder encoder;
    PartCollector parts;
    EncoderFixture(int w, int h) {
        encoder.setEventListener(&parts);
        encoder.setSize(w, h);
    }
    Bytes encode(const VideoFrame& frame) {
        encoder.encode(frame, 0, 0, frame.width, frame.height);
        EXPECT_EQ(parts.parts.size(), 1u);
        return parts.whole();
    }
};

Bytes frameWithPass(int type, const Bytes& records) {
    Bytes out = {201, 0};
    for (int t = 1; t <= 6; ++t) {
        out.push_back(200);
        if (t == type)
            out.insert(out.end(), records.begin(), records.end());
    }
    return out;
}

// A 16 x 16 box whose pixel i has colour colours[index(i)].
VideoFrame paletteBox(const std::vector<uint32_t>& colours, int (*index)(int)) {
    VideoFrame f = makeFrame(16, 16, 0);
    for (int i = 0; i < 256; ++i)
        f.pixels[i] = colours[static_cast<size_t>(index(i))];
    return f;
}

std::vector<uint32_t> distinctColours(int n) {
    std::vector<uint32_t> c;
    for (int i = 0; i < n; ++i)
        c.push_back(0xFF000000u | static_cast<uint32_t>(0x10 * (i + 1)) << 16 | static_cast<uint32_t>(i) << 8 | 0x33);
    return c;
}

} // namespace

TEST(GridEncoder, UnchangedFrameIsEightBytes) {
    EncoderFixture f(40, 33);
    VideoFrame frame = makeFrame(40, 33, 0xFF123456u);
    f.encode(frame);
    EXPECT_EQ(f.encode(frame), bytes({201, 0, 200, 200, 200, 200, 200, 200}));
    f.encoder.instantScreen = true;
    EXPECT_EQ(f.encode(frame), bytes({201, 1, 200, 200, 200, 200, 200, 200}));
    EXPECT_EQ(f.encoder.lastFrameStats().changed, 0);
}

TEST(GridEncoder, EmptyEncoderOnlyStarts) {
    GridEncoder encoder;
    PartCollector parts;
    encoder.setEventListener(&parts);
    VideoFrame frame = makeFrame(32, 32, 0);
    encoder.encode(frame, 0, 0, 32, 32);
    EXPECT_EQ(parts.starts, 1);
    EXPECT_TRUE(parts.parts.empty());
    EXPECT_TRUE(encoder.isEmpty());
    encoder.setSize(32, 32);
    EXPECT_TRUE(encoder.isSize(32, 32));
    EXPECT_FALSE(encoder.isSize(32, 31));
    encoder.reset();
    EXPECT_TRUE(encoder.isEmpty());
    EXPECT_FALSE(encoder.isSize(32, 32));
    EXPECT_THROW(encoder.setSize(16385, 16), FormatException);
}

// Solid boxes: the previous palette starts as zero bytes, alpha counts, runs grow from
// 8-bit to 16-bit counts.
TEST(GridEncoder, SolidRecordsAndRuns) {
    struct Case {
        int boxes;
        uint32_t colour;
        Bytes records;
    };
    const Case cases[] = {
        {1, 0x00000000u, {21}},
        {1, 0xFF000000u, {1, 0, 0, 0}},
        {2, 0xFF102030u, {41, 0x10, 0x20, 0x30, 2}},
        {3, 0x00000000u, {42, 3}},
        {255, 0xFF102030u, {41, 0x10, 0x20, 0x30, 255}},
        {256, 0xFF102030u, {43, 0x10, 0x20, 0x30, 0x01, 0x00}},
        {300, 0xFF102030u, {43, 0x10, 0x20, 0x30, 0x01, 0x2C}},
        {300, 0x00000000u, {44, 0x01, 0x2C}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boxes);
        EncoderFixture f(16 * c.boxes, 16);
        EXPECT_EQ(f.encode(makeFrame(16 * c.boxes, 16, c.colour)), frameWithPass(1, c.records));
    }
}

// Above 65,534 boxes a run starts anew; above 65,535 boxes a skip takes several records.
TEST(GridEncoder, LongRunsAndSkipsOnAGridAbove65535Boxes) {
    const int w = 16384, h = 16 * 65; // 1024 x 65 = 66,560 boxes
    EncoderFixture f(w, h);
    VideoFrame frame = makeFrame(w, h, 0xFF102030u);
    Bytes first = f.encode(frame);
    // 65,534 boxes, then a new record ([21] grown into [44]) for the remaining 1,026.
    EXPECT_EQ(first, frameWithPass(1, {43, 0x10, 0x20, 0x30, 0xFF, 0xFE, 44, 0x04, 0x02}));

    fillRect(frame, 16 * 3, 0, 16, 16, white);          // box 3
    fillRect(frame, 16 * 1023, 16 * 64, 16, 16, white); // box 66,559
    // Skip 3, box 3, skip 66,555 = 65,535 + 1,020.
    EXPECT_EQ(f.encode(frame), frameWithPass(1, {20, 3, 1, 0xFF, 0xFF, 0xFF, 40, 0xFF, 0xFF, 40, 0x03, 0xFC, 21}));
}

TEST(GridEncoder, SkipRecords) {
    const int boxes = 600;
    EncoderFixture f(16 * boxes, 16);
    VideoFrame frame = makeFrame(16 * boxes, 16, 0xFF000000u);
    f.encode(frame);
    for (int box : {1, 3, 258, 599})
        fillRect(frame, 16 * box, 0, 16, 16, white);
    // skip 1, box 1, skip 1, box 3, skip 254, box 258, skip 340, box 599
    EXPECT_EQ(f.encode(frame), frameWithPass(1, {0, 1, 0xFF, 0xFF, 0xFF, 0, 21, 20, 254, 21, 40, 0x01, 0x54, 21}));
}

// Index bits fill each byte from bit 0 upward, each index most significant bit first.
TEST(GridEncoder, PaletteIndexPacking) {
    struct Case {
        int colours;
        int (*index)(int);
        Bytes pattern; // repeats over the index bytes
        int type;
    };
    const Case cases[] = {
        {2, [](int i) { return i % 4 == 1 ? 1 : 0; }, {0x22}, 2},
        {4, [](int i) { return i % 4; }, {0xD8}, 3},
        {8, [](int i) { return i % 8; }, {0xA0, 0x9C, 0xEE}, 4}, // indexes cross bytes
        {16, [](int i) { return i % 16; }, {0x80, 0xC4, 0xA2, 0xE6, 0x91, 0xD5, 0xB3, 0xF7}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colours);
        std::vector<uint32_t> colours = distinctColours(c.colours);
        EncoderFixture f(16, 16);
        Bytes records = {static_cast<uint8_t>(c.type)};
        for (uint32_t colour : colours) {
            records.push_back(static_cast<uint8_t>(colour >> 16));
            records.push_back(static_cast<uint8_t>(colour >> 8));
            records.push_back(static_cast<uint8_t>(colour));
        }
        for (int i = 0; i < BoxStream::indexBytes(c.type); ++i)
            records.push_back(c.pattern[static_cast<size_t>(i) % c.pattern.size()]);
        EXPECT_EQ(f.encode(paletteBox(colours, c.index)), frameWithPass(c.type, records));
    }
}

// Three colours take a four-entry palette; the unused entry is written as 00 00 00 and a
// following box with the same palette reuses it (code 23).
TEST(GridEncoder, PaletteReuse) {
    std::vector<uint32_t> colours = distinctColours(3);
    EncoderFixture f(32, 16);
    VideoFrame frame = makeFrame(32, 16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x)
            frame.pixels[y * 32 + x] = colours[static_cast<size_t>((x % 16 + y) % 3)];
    Bytes out = f.encode(frame);
    ASSERT_GT(out.size(), 20u);
    Bytes head(out.begin() + 5, out.begin() + 18); // code and palette of the first box
    EXPECT_EQ(head, bytes({3, 0x10, 0, 0x33, 0x20, 1, 0x33, 0x30, 2, 0x33, 0, 0, 0}));
    EXPECT_EQ(out[5 + 13 + 64], 23);
    EXPECT_EQ(out.size(), 2u + 6 + 13 + 64 + 1 + 64);
}

TEST(GridEncoder, SixteenColoursArePaletteSeventeenAreJpeg) {
    for (int n : {16, 17}) {
        std::vector<uint32_t> colours = distinctColours(n);
        VideoFrame box = makeFrame(16, 16, 0);
        for (int i = 0; i < 256; ++i)
            box.pixels[i] = colours[static_cast<size_t>(i % n)];
        EncoderFixture f(16, 16);
        Bytes out = f.encode(box);
        int type = n == 16 ? 5 : 6;
        EXPECT_EQ(out[2 + static_cast<size_t>(type)], type) << n; // after the openings of the passes before
        EXPECT_EQ(f.encoder.lastFrameStats().byType[type], 1);
    }
}

// A JPEG box that codes like flat grey ends on a byte boundary: the record carries the
// whole padding byte (0xFF 0x00) before EOI.
TEST(GridEncoder, JpegRecordWithByteAlignedEnd) {
    // Seventeen colours within one level of mid grey: the quantised picture is flat grey.
    const uint32_t near[17] = {0x808080, 0x808081, 0x808180, 0x818080, 0x80807F, 0x807F80, 0x7F8080, 0x808181, 0x818180,
                               0x818081, 0x7F7F80, 0x7F807F, 0x807F7F, 0x818181, 0x7F7F7F, 0x81807F, 0x7F8180};
    VideoFrame box = makeFrame(16, 16, 0xFF808080u);
    for (int i = 0; i < 17; ++i)
        box.pixels[i * 15] = 0xFF000000u | near[i];
    JPEGEncoder jpeg;
    ByteArray grey;
    VideoFrame flat = makeFrame(16, 16, 0xFF808080u);
    jpeg.encode(flat.pixels.data, grey);

    EncoderFixture f(16, 16);
    Bytes records = {6, 0, static_cast<uint8_t>(grey.count)};
    records.insert(records.end(), grey.data, grey.data + grey.count);
    Bytes out = f.encode(box);
    EXPECT_EQ(out, frameWithPass(6, records));
    ASSERT_GE(out.size(), 10u);
    EXPECT_EQ(Bytes(out.end() - 4, out.end()), bytes({0xFF, 0x00, 0xFF, 0xD9}));
}

// Beyond the area the last column and row repeat each box's top-left pixel.
TEST(GridEncoder, PartialBoxesRepeatTheTopLeftPixel) {
    EncoderFixture f(17, 17);
    VideoFrame frame = makeFrame(17, 17, 0xFF000000u);
    fillRect(frame, 16, 0, 1, 16, 0xFF0000FFu); // box 1: one column
    fillRect(frame, 0, 16, 16, 1, 0xFF00FF00u); // box 2: one row
    frame.pixels[16 * 17 + 16] = 0xFFFF0000u;   // box 3: one pixel
    Bytes out = f.encode(frame);
    // Four solid boxes: black, blue, green, red.
    EXPECT_EQ(out, frameWithPass(1, {1, 0, 0, 0, 1, 0, 0, 0xFF, 1, 0, 0xFF, 0, 1, 0xFF, 0, 0}));
}

// An area away from the frame's corner is coded from its own pixels: the same bytes as the
// same pixels in a frame of the area's size (JPEG boxes whole and at the area's edges, with
// noise around the area that must never be read).
TEST(GridEncoder, AreaAtAnOffsetCodesItsOwnPixels) {
    const int x = 40, y = 24, w = 200, h = 120;
    testimages::Pixels noise = testimages::noise(320, 200, 3);
    testimages::Pixels photo = testimages::photo(w, h, 4);
    VideoFrame frame = makeFrame(320, 200, 0);
    VideoFrame area = makeFrame(w, h, 0);
    for (int i = 0; i < 320 * 200; ++i)
        frame.pixels[i] = noise[static_cast<size_t>(i)];
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            uint32_t p = photo[static_cast<size_t>(row) * w + col];
            frame.pixels[(y + row) * 320 + x + col] = p;
            area.pixels[row * w + col] = p;
        }
    }
    EncoderFixture whole(320, 200);
    whole.encoder.encode(frame, x, y, w, h);
    EncoderFixture alone(w, h);
    Bytes expected = alone.encode(area);
    EXPECT_GT(alone.encoder.lastFrameStats().byType[BoxStream::jpeg], 60);
    EXPECT_EQ(whole.parts.whole(), expected);
}

TEST(GridEncoder, StoredBoxesAfterSetSizeAndFill) {
    EncoderFixture f(32, 16);
    // Never-used cells compare as 0xCC000000: such a box is not sent.
    VideoFrame frame = makeFrame(32, 16, 0xCC000000u);
    fillRect(frame, 16, 0, 16, 16, 0xFF000000u);
    EXPECT_EQ(f.encode(frame), frameWithPass(1, {0, 1, 0, 0, 0}));
    // Filled with opaque black: only the box that differs from it is sent again.
    f.encoder.fillStoredBoxes(0xFF000000u);
    EXPECT_EQ(f.encode(frame), frameWithPass(1, {1, 0, 0, 0}));
    // setSize keeps cells that held pixels, as black (0).
    f.encoder.setSize(32, 16);
    VideoFrame zero = makeFrame(32, 16, 0);
    fillRect(zero, 16, 0, 16, 16, white);
    EXPECT_EQ(f.encode(zero), frameWithPass(1, {0, 1, 0xFF, 0xFF, 0xFF}));
}

// Dirty rectangles select the boxes from one pixel before them through their last column
// and row; other boxes are not even compared.
TEST(GridEncoder, DirtyRectanglesCoverTheirLastColumnAndRow) {
    EncoderFixture f(64, 64);
    VideoFrame frame = makeFrame(64, 64, 0xFF000000u);
    f.encode(frame);
    frame.pixels[16 * 64 + 16] = white;     // box (1, 1): not solid any more
    fillRect(frame, 48, 48, 16, 16, white); // box (3, 3): outside the rectangle
    Array<GridEncoder::Rect> rects;
    rects.add({16, 16, 16, 16});
    f.encoder.setDirtyRects(&rects);
    f.encode(frame);
    EXPECT_EQ(f.encoder.lastFrameStats().changed, 1);
    EXPECT_EQ(f.encoder.lastFrameStats().byType[2], 1);
    // A rectangle ending on pixel 15 does not reach box 1; only box (3, 3) is selected now.
    rects.clear();
    rects.add({0, 0, 15, 15});
    rects.add({49, 49, 60, 60});
    frame.pixels[16 * 64 + 17] = white;
    f.encode(frame);
    EXPECT_EQ(f.encoder.lastFrameStats().changed, 1);
    EXPECT_EQ(f.encoder.lastFrameStats().byType[1], 1);
    f.encoder.setDirtyRects(nullptr);
    f.encode(frame);
    EXPECT_EQ(f.encoder.lastFrameStats().changed, 1);
}

namespace {

// Fails the record of one chosen box once.
class FailingEncoder : public GridEncoder {
public:
    int failIndex = -1;
    int failType = -1;

protected:
    void afterBoxRecord(int index, int type) override {
        if (index == failIndex && type == failType) {
            failIndex = -1;
            throw MemoryException();
        }
    }
};

} // namespace

// A box whose record fails is taken back out of the stream (runs and palettes included)
// and sent with the next frame; the stream stays decodable.
TEST(GridEncoder, FailedRecordIsRolledBackAndResent) {
    struct Case {
        int index;
        int type;
    };
    for (Case c : {Case{2, 1}, Case{5, 2}, Case{6, 6}}) {
        SCOPED_TRACE(c.index);
        FailingEncoder encoder;
        PartCollector parts;
        encoder.setEventListener(&parts);
        encoder.setSize(16 * 8, 16);
        VideoFrame frame = makeFrame(16 * 8, 16, 0xFF204060u); // boxes 0-3 solid: one run
        fillRect(frame, 16 * 4, 0, 32, 16, white);
        fillRect(frame, 16 * 4, 0, 32, 8, 0xFF000000u); // boxes 4, 5: two colours
        for (int i = 0; i < 32; ++i)                    // boxes 6, 7: JPEG
            fillRect(frame, 16 * 6 + i, i % 16, 1, 1, 0xFF000000u | static_cast<uint32_t>(i * 0x070503));
        encoder.failIndex = c.index;
        encoder.failType = c.type;
        encoder.encode(frame, 0, 0, frame.width, frame.height);
        EXPECT_EQ(encoder.lastFrameStats().failedBoxes, 1);
        EXPECT_EQ(encoder.lastFrameStats().changed, 7);

        GridDecoder decoder;
        DecodedScreen screen;
        decoder.setListener(&screen);
        Bytes h = header(frame.width, frame.height);
        decoder.setSize(reinterpret_cast<const char*>(h.data()), 6);
        decodePart(decoder, parts.whole());
        for (int box = 0; box < 8; ++box) {
            bool same = true;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 16; ++x)
                    same &= (screen.picture.pixels[y * frame.width + 16 * box + x] & 0xFFFFFF) ==
                            (frame.pixels[y * frame.width + 16 * box + x] & 0xFFFFFF);
            if (box < 6) {
                EXPECT_EQ(same, box != c.index) << box;
            }
        }
        encoder.encode(frame, 0, 0, frame.width, frame.height);
        EXPECT_EQ(encoder.lastFrameStats().changed, 1);
        EXPECT_EQ(encoder.lastFrameStats().byType[c.type], 1);
        decodePart(decoder, parts.whole());
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16 * 6; ++x)
                ASSERT_EQ(screen.picture.pixels[y * frame.width + x] & 0xFFFFFF,
                          frame.pixels[y * frame.width + x] & 0xFFFFFF);
    }
}

namespace {

// Keeps a copy of every final prefix the encoder reports.
struct ProgressRecorder : GridEncoder::IProgressListener {
    std::vector<Bytes> prefixes;
    void onEncodeProgress(const char* data, int length) override {
        prefixes.emplace_back(reinterpret_cast<const uint8_t*>(data), reinterpret_cast<const uint8_t*>(data) + length);
    }
};

} // namespace

// What the encoder reports as final while a frame is encoded is never changed afterwards:
// not by a solid run that grows, nor by a record that fails and is taken back.
TEST(GridEncoder, ReportedBytesAreFinal) {
    struct Case {
        int failIndex;
        int failType;
    };
    for (Case c : {Case{-1, -1}, Case{2, 1}, Case{3, 1}, Case{5, 2}, Case{6, 6}, Case{7, 6}}) {
        SCOPED_TRACE(c.failIndex);
        FailingEncoder encoder;
        PartCollector parts;
        ProgressRecorder progress;
        encoder.setEventListener(&parts);
        encoder.setProgressListener(&progress, 1); // after every record
        encoder.setSize(16 * 8, 16);
        VideoFrame frame = makeFrame(16 * 8, 16, 0xFF204060u); // boxes 0-3 solid: one run
        fillRect(frame, 16 * 4, 0, 32, 16, white);
        fillRect(frame, 16 * 4, 0, 32, 8, 0xFF000000u); // boxes 4, 5: two colours
        for (int i = 0; i < 32; ++i)                    // boxes 6, 7: JPEG
            fillRect(frame, 16 * 6 + i, i % 16, 1, 1, 0xFF000000u | static_cast<uint32_t>(i * 0x070503));
        encoder.failIndex = c.failIndex;
        encoder.failType = c.failType;
        encoder.encode(frame, 0, 0, frame.width, frame.height);
        const Bytes whole = parts.whole();
        ASSERT_GE(progress.prefixes.size(), 3u);
        size_t previous = 0;
        for (const Bytes& prefix : progress.prefixes) {
            EXPECT_GT(prefix.size(), previous);
            previous = prefix.size();
            ASSERT_LE(prefix.size(), whole.size());
            EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), whole.begin()));
        }
    }

    // A frame streamed in parts reports nothing; a step holds reports back until that many
    // further bytes are final.
    EncoderFixture f(640, 64);
    ProgressRecorder progress;
    VideoFrame busy = makeFrame(640, 64, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 640; ++x)
            busy.pixels[y * 640 + x] = 0xFF000000u | static_cast<uint32_t>((x * 37 + y * 91) * 0x010307);
    f.encoder.setProgressListener(&progress, 4096);
    f.encoder.instantScreen.store(true);
    f.encoder.encode(busy, 0, 0, 640, 64);
    EXPECT_TRUE(progress.prefixes.empty());
    EXPECT_GT(f.parts.parts.size(), 1u);

    f.encoder.instantScreen.store(false);
    f.encoder.fillStoredBoxes(0xFF000000u);
    const Bytes whole = f.encode(busy);
    ASSERT_GE(progress.prefixes.size(), 2u);
    size_t previous = 0;
    for (const Bytes& prefix : progress.prefixes) {
        EXPECT_GE(prefix.size(), previous + 4096);
        previous = prefix.size();
        EXPECT_TRUE(std::equal(prefix.begin(), prefix.end(), whole.begin()));
    }
}

namespace {

// Runs a stage's jobs on the calling thread, all at the first wait and last job first, so
// bands finish in an order no single pass has.
struct BackwardRunner : GridEncoder::IBandRunner {
    const std::function<void(int)>* job = nullptr;
    int count = 0;
    bool ran = false;
    int stages = 0;
    void start(int n, const std::function<void(int)>& j) override {
        job = &j;
        count = n;
        ran = false;
        ++stages;
    }
    void wait(int) override {
        if (ran)
            return;
        ran = true;
        for (int i = count - 1; i >= 0; --i)
            (*job)(i);
    }
};

// A screen of a photo, text windows, solid areas whose runs cross every band border and
// palette boxes that repeat over them; frame n moves the photo and a window.
VideoFrame bandScene(int w, int h, int n) {
    VideoFrame f = makeFrame(w, h, 0xFF336699u);
    synthetic::window(f, synthetic::Window{8 + 5 * n, 20, w / 2, h / 3});
    synthetic::text(f, 14 + 5 * n, 44, "band borders");
    synthetic::photo(f, w / 3, h / 2 - 3 * n, w / 2, h / 3, 7u + static_cast<uint32_t>(n));
    for (int y = 0; y < h; y += 24) // two-colour stripes: the same palette in every band
        fillRect(f, 0, y, 16, 8, white);
    return f;
}

} // namespace

// Encoding in bands (box map by rows, JPEG boxes coded ahead) writes the very bytes one
// pass writes: whole frames, updates with and without dirty rectangles, frames in parts,
// areas that end inside a box, any number of bands.
TEST(GridEncoder, BandsWriteTheStreamOfOnePass) {
    struct Case {
        int w, h, bands;
        bool instant;
        bool dirty;
    };
    for (Case c : {Case{400, 300, 8, false, false}, Case{403, 291, 3, false, true}, Case{403, 291, 32, true, false},
                   Case{256, 2000, 8, false, true}, Case{720, 400, 5, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " bands " << c.bands);
        EncoderFixture one(c.w, c.h), banded(c.w, c.h);
        BackwardRunner runner;
        banded.encoder.setBandRunner(&runner, c.bands);
        one.encoder.instantScreen = c.instant;
        banded.encoder.instantScreen = c.instant;
        Array<GridEncoder::Rect> rects;
        bool inParts = false;
        for (int n = 0; n < 4; ++n) {
            VideoFrame frame = bandScene(c.w, c.h, n);
            if (n == 3) { // a full screen of a photo
                synthetic::photo(frame, 0, 0, c.w, c.h, 99);
                one.encoder.fillStoredBoxes(0xFF000000u);
                banded.encoder.fillStoredBoxes(0xFF000000u);
            }
            rects.setCount(0);
            rects.add({0, 0, c.w / 2, c.h / 2});
            rects.add({c.w / 3, c.h / 3, c.w - 1, c.h - 1});
            const bool filter = c.dirty && n == 1;
            one.encoder.setDirtyRects(filter ? &rects : nullptr);
            banded.encoder.setDirtyRects(filter ? &rects : nullptr);
            one.encoder.encode(frame, 0, 0, c.w, c.h);
            banded.encoder.encode(frame, 0, 0, c.w, c.h);
            ASSERT_EQ(banded.parts.parts, one.parts.parts) << "frame " << n;
            EXPECT_EQ(banded.encoder.lastFrameStats().changed, one.encoder.lastFrameStats().changed);
            EXPECT_GT(one.encoder.lastFrameStats().changed, 0);
            inParts = inParts || one.parts.parts.size() > 1;
        }
        EXPECT_EQ(inParts, c.instant);
        EXPECT_GT(runner.stages, 4); // the box map of every frame, JPEG bands on busy frames
    }
}

// Bands code the JPEG boxes of an area away from the frame's corner from the frame too: the
// bytes of one pass, with noise around the area and edge boxes on its right and bottom.
TEST(GridEncoder, BandsCodeAnAreaAtAnOffsetAsOnePass) {
    const int x = 40, y = 24, w = 520, h = 330;
    testimages::Pixels noise = testimages::noise(640, 400, 5);
    testimages::Pixels photo = testimages::photo(w, h, 6);
    VideoFrame frame = makeFrame(640, 400, 0);
    for (int i = 0; i < 640 * 400; ++i)
        frame.pixels[i] = noise[static_cast<size_t>(i)];
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            frame.pixels[(y + row) * 640 + x + col] = photo[static_cast<size_t>(row) * w + col];
    EncoderFixture one(640, 400), banded(640, 400);
    BackwardRunner runner;
    banded.encoder.setBandRunner(&runner, 8);
    one.encoder.encode(frame, x, y, w, h);
    banded.encoder.encode(frame, x, y, w, h);
    EXPECT_GT(one.encoder.lastFrameStats().byType[BoxStream::jpeg], 400);
    EXPECT_EQ(runner.stages, 2); // the box map and the JPEG boxes
    EXPECT_EQ(banded.parts.whole(), one.parts.whole());
}
