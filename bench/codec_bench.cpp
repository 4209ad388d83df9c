// The screen codec on synthetic 1920 x 1080 screens, with references measured in the same
// run: libjpeg-turbo on the same 16 x 16 JPEG boxes (abbreviated streams: tables sent once)
// and on the whole frame (4:4:4, the same quantisation tables), and memcmp of two frames.
//
// Cases are named "<case>/<implementation>". Scenes: S1 office desktop (first frame,
// typing one glyph, a dialog opening and closing, a window dragged back and forth), S2
// photo viewer (first frame, next photo), S3 document scrolled one line per frame, S4 idle,
// S5-S7 real photographs as full screens (fine grain; a smooth out-of-focus background;
// leaves and wings), each with a generated stand-in when Debian's picture is not installed.
// Counters per frame: bytes and the mix of box types. After the run a summary prints
// ms per frame, megapixels per second and each case's time relative to its reference.

#include "BenchSummary.h"
#include "codec_scenes.h"

#include "engine/codec/BoxKernels.h"
#include "engine/codec/DecodedScreen.h"
#include "engine/codec/GridDecoder.h"
#include "engine/codec/GridEncoder.h"
#include "engine/codec/JPEGDecoder.h"
#include "engine/codec/JPEGEncoder.h"
#include "engine/codec/JpegKernels.h"

#include "foundation/pixels/VideoFrame.h"
#include "tests/support/SeededRandom.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <jpeglib.h>

using namespace velmio;

namespace {

constexpr int W = scenes::width;
constexpr int H = scenes::height;
constexpr double framePixels = static_cast<double>(W) * H;

VideoFrame toFrame(const QImage& image) {
    VideoFrame f;
    f.setSize(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(f.pixels.data + y * f.width, image.constScanLine(y), static_cast<size_t>(f.width) * 4);
    return f;
}

using Part = std::vector<char>;
using Stream = std::vector<Part>;

// Keeps the parts of the last frame (when asked) and counts bytes.
struct Sink : IEncoder::IEventListener {
    bool keep = false;
    Stream parts;
    int64_t bytes = 0;
    void onEncodeStart() override { parts.clear(); }
    void onEncodeData(const char* data, int length) override {
        bytes += length;
        if (keep)
            parts.emplace_back(data, data + length);
    }
    void onEncodeEnd(const char* data, int length) override { onEncodeData(data, length); }
};

struct Scenes {
    VideoFrame office, typed, dialog, dragged;
    VideoFrame photoA, photoB;
    VideoFrame photographs[3];                     // S5-S7: real photographs (or generated stand-ins)
    std::string photographFrom[3];                 // where each came from
    std::vector<VideoFrame> document;              // scrolled 0, 1, 2 ... lines
    std::vector<std::vector<uint32_t>> jpegBoxes;  // the JPEG boxes of S1 and S2, 256 pixels each
    std::vector<std::vector<uint32_t>> photoBoxes; // the JPEG boxes of S5
};

// The photographs of S5-S7 as Debian's mate-backgrounds package ships them
// (scripts/deps installs it): S5 leaves and water drops (fine grain: nearly every box a JPEG
// box), S6 a blue flower before a smooth out-of-focus background (many boxes of 9-16
// colours), S7 a butterfly on leaves. VELMIO_BENCH_PHOTO names another JPEG file for S5.
const char* const photographFiles[3] = {"/usr/share/backgrounds/mate/nature/RainDrops.jpg",
                                        "/usr/share/backgrounds/mate/nature/Aqua.jpg",
                                        "/usr/share/backgrounds/mate/nature/TwoWings.jpg"};

// The middle 1920 x 1080 pixels of the photograph of scene (0-2). Without the file the bench
// makes a stand-in with a photograph's statistics (smooth shapes, texture at every scale,
// sensor grain) and says so.
VideoFrame loadPhotograph(int scene, std::string& from) {
    std::vector<std::string> candidates;
    if (const char* env = std::getenv("VELMIO_BENCH_PHOTO"); env && scene == 0)
        candidates.push_back(env);
    candidates.push_back(photographFiles[scene]);
    for (const std::string& path : candidates) {
        FILE* file = std::fopen(path.c_str(), "rb");
        if (!file)
            continue;
        jpeg_decompress_struct info;
        jpeg_error_mgr errors;
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file);
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&info);
        int iw = static_cast<int>(info.output_width), ih = static_cast<int>(info.output_height);
        std::vector<uint32_t> image(static_cast<size_t>(iw) * ih);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(image.data() + static_cast<size_t>(info.output_scanline) * iw);
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        if (iw < W || ih < H)
            continue;
        VideoFrame f;
        f.setSize(W, H);
        int x0 = (iw - W) / 2, y0 = (ih - H) / 2;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                f.pixels.data[y * W + x] = 0xFF000000u | image[static_cast<size_t>(y0 + y) * iw + x0 + x];
        from = path;
        return f;
    }
    from = "generated (no photograph file found)";
    VideoFrame f;
    f.setSize(W, H);
    test::SeededRandom random(77 + static_cast<uint32_t>(scene));
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            double shape = 110 + 60 * std::sin(x * 0.006) * std::cos(y * 0.009) + 25 * std::sin(x * 0.05 + y * 0.03);
            double texture = 18 * std::sin(x * 0.31 + 2 * std::sin(y * 0.23)) * std::cos(y * 0.27);
            auto grain = [&random] { return static_cast<int>(random.below(13)) - 6; };
            auto clamp = [](double v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
            f.pixels.data[y * W + x] = 0xFF000000u | clamp(shape + texture + grain()) << 16 |
                                       clamp(shape * 0.9 + texture + 10 + grain()) << 8 |
                                       clamp(180 - shape * 0.4 + texture * 0.5 + grain());
        }
    }
    return f;
}

void collectJpegBoxes(const VideoFrame& f, std::vector<std::vector<uint32_t>>& out) {
    uint32_t palette[16];
    uint8_t indexes[256];
    std::vector<uint32_t> box(256);
    for (int by = 0; by + 16 <= H; by += 16) {
        for (int bx = 0; bx + 16 <= W; bx += 16) {
            BoxKernels::copy(f.pixels.data + by * W + bx, W, box.data());
            if (BoxKernels::classify(box.data(), palette, indexes) > 16)
                out.push_back(box);
        }
    }
}

const Scenes& scenesData() {
    static std::unique_ptr<Scenes> data;
    if (data)
        return *data;
    data = std::make_unique<Scenes>();
    data->office = toFrame(scenes::office({}));
    scenes::Office typing;
    typing.typed = 1;
    data->typed = toFrame(scenes::office(typing));
    scenes::Office open;
    open.dialog = true;
    data->dialog = toFrame(scenes::office(open));
    scenes::Office moved;
    moved.listOffsetX = -23;
    moved.listOffsetY = 9;
    data->dragged = toFrame(scenes::office(moved));
    data->photoA = toFrame(scenes::photoViewer(0));
    data->photoB = toFrame(scenes::photoViewer(1));
    for (int i = 0; i < 24; ++i)
        data->document.push_back(toFrame(scenes::document(i)));
    for (int i = 0; i < 3; ++i)
        data->photographs[i] = loadPhotograph(i, data->photographFrom[i]);
    for (const VideoFrame* f : {&data->office, &data->photoA})
        collectJpegBoxes(*f, data->jpegBoxes);
    collectJpegBoxes(data->photographs[0], data->photoBoxes);
    return *data;
}

void setFrameCounters(benchmark::State& state, int64_t bytes, const int64_t* byType, int64_t unchanged,
                      int64_t frames) {
    double n = static_cast<double>(frames ? frames : 1);
    state.counters["bytes"] = static_cast<double>(bytes) / n;
    state.counters["MP/s"] = benchmark::Counter(framePixels * static_cast<double>(frames) / 1e6,
                                                benchmark::Counter::kIsRate);
    const char* names[7] = {"", "solid", "pal2", "pal4", "pal8", "pal16", "jpeg"};
    for (int t = 1; t <= 6; ++t)
        state.counters[names[t]] = static_cast<double>(byType[t]) / n;
    state.counters["same"] = static_cast<double>(unchanged) / n;
}

// Encodes the frames in turn, after sending frames[0] once untimed; `full` makes every
// frame a full screen (the stored boxes filled black, as before a full-screen request).
void encodeFrames(benchmark::State& state, std::vector<const VideoFrame*> frames, bool full) {
    GridEncoder encoder;
    Sink sink;
    encoder.setEventListener(&sink);
    encoder.setSize(W, H);
    if (!full)
        encoder.encode(*frames[0], 0, 0, W, H);
    size_t next = full ? 0 : 1 % frames.size();
    int64_t byType[7] = {}, unchanged = 0, count = 0;
    sink.bytes = 0;
    for (auto _ : state) {
        if (full)
            encoder.fillStoredBoxes(0xFF000000u);
        encoder.encode(*frames[next], 0, 0, W, H);
        next = (next + 1) % frames.size();
        const GridEncoder::FrameStats& s = encoder.lastFrameStats();
        for (int t = 1; t <= 6; ++t)
            byType[t] += s.byType[t];
        unchanged += s.boxes - s.changed;
        ++count;
    }
    setFrameCounters(state, sink.bytes, byType, unchanged, count);
}

// The streams of the same sequence as encodeFrames produces: `start` (frames[0] whole, for a
// sequence of changes) brings a decoder where the encoder stood before its timing; then
// streams[i] is what the encoder's i-th timed frame sent, and shows[i] the frame it leaves
// on the screen.
struct EncodedSequence {
    Stream start;
    std::vector<Stream> streams;
    std::vector<const VideoFrame*> shows;
};

EncodedSequence streamsOf(const std::vector<const VideoFrame*>& frames, bool full) {
    GridEncoder encoder;
    Sink sink;
    sink.keep = true;
    encoder.setEventListener(&sink);
    encoder.setSize(W, H);
    EncodedSequence sequence;
    if (!full) {
        encoder.encode(*frames[0], 0, 0, W, H);
        sequence.start = sink.parts;
    }
    for (size_t i = 0; i < frames.size(); ++i) {
        const VideoFrame* frame = frames[full ? i : (i + 1) % frames.size()];
        if (full)
            encoder.fillStoredBoxes(0xFF000000u);
        encoder.encode(*frame, 0, 0, W, H);
        sequence.streams.push_back(sink.parts);
        sequence.shows.push_back(frame);
    }
    return sequence;
}

// How far a decoded picture lies from the frame it should show: the mean difference of the
// red, green and blue values (0-255; JPEG boxes at quality 90 stay within a few).
double meanDifference(const VideoFrame& picture, const VideoFrame& frame) {
    if (picture.width != frame.width || picture.height != frame.height)
        return 255;
    int64_t sum = 0;
    for (int64_t i = 0; i < static_cast<int64_t>(frame.width) * frame.height; ++i) {
        uint32_t a = picture.pixels.data[i], b = frame.pixels.data[i];
        for (int shift = 0; shift < 24; shift += 8)
            sum += std::abs(static_cast<int>(a >> shift & 255) - static_cast<int>(b >> shift & 255));
    }
    return static_cast<double>(sum) / (3.0 * static_cast<double>(frame.width) * frame.height);
}
constexpr double maxMeanDifference = 8;

// One frame's stream into the decoder, with its own frame budget as the viewer's screen
// channel grants it. Null when the whole frame was read, else what went wrong.
const char* decodeFrame(GridDecoder& decoder, const Stream& stream) {
    decoder.beginFrame();
    try {
        for (const Part& part : stream)
            decoder.decode(part.data(), static_cast<int>(part.size()));
    } catch (const FormatException&) {
        return "the decoder refused a frame";
    }
    return decoder.frameCut() ? "a frame was cut short" : nullptr;
}

// Decodes the streams of encodeFrames in turn. Untimed first: the start, then every stream
// once, each checked against the frame it should show and its boxes counted. Each timed
// frame must then draw exactly as many boxes as it did there; a case that decodes less than
// it claims stops with an error instead of reporting a time.
void decodeStreams(benchmark::State& state, std::vector<const VideoFrame*> frames, bool full) {
    EncodedSequence sequence = streamsOf(frames, full);
    GridDecoder decoder;
    DecodedScreen screen;
    decoder.setListener(&screen);
    const char header[6] = {static_cast<char>(W >> 8),
                            static_cast<char>(W & 255),
                            static_cast<char>(H >> 8),
                            static_cast<char>(H & 255),
                            26,
                            100};
    decoder.setSize(header, 6);
    if (const char* error = decodeFrame(decoder, sequence.start)) {
        state.SkipWithError(error);
        return;
    }
    std::vector<int> drawn;
    std::vector<int64_t> sizes;
    for (size_t i = 0; i < sequence.streams.size(); ++i) {
        screen.boxesDrawn = 0;
        if (const char* error = decodeFrame(decoder, sequence.streams[i])) {
            state.SkipWithError(error);
            return;
        }
        if (meanDifference(screen.picture, *sequence.shows[i]) > maxMeanDifference) {
            state.SkipWithError("the decoded picture is not the frame encoded");
            return;
        }
        drawn.push_back(screen.boxesDrawn);
        int64_t size = 0;
        for (const Part& part : sequence.streams[i])
            size += static_cast<int64_t>(part.size());
        sizes.push_back(size);
    }
    size_t next = 0;
    int64_t bytes = 0, count = 0;
    bool failed = false;
    for (auto _ : state) {
        screen.boxesDrawn = 0;
        const char* error = decodeFrame(decoder, sequence.streams[next]);
        if (error || screen.boxesDrawn != drawn[next]) {
            state.SkipWithError(error ? error : "a frame drew other boxes than it holds");
            failed = true;
            break;
        }
        bytes += sizes[next];
        next = (next + 1) % sequence.streams.size();
        ++count;
    }
    benchmark::DoNotOptimize(screen.picture.pixels.data[0]);
    if (failed)
        return;
    if (meanDifference(screen.picture,
                       *sequence.shows[(next + sequence.streams.size() - 1) % sequence.streams.size()]) >
        maxMeanDifference) {
        state.SkipWithError("the decoded picture is not the frame encoded");
        return;
    }
    state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(count ? count : 1);
    state.counters["MP/s"] = benchmark::Counter(framePixels * static_cast<double>(count) / 1e6,
                                                benchmark::Counter::kIsRate);
}

void memcmpFrames(benchmark::State& state) {
    const VideoFrame& a = scenesData().office;
    VideoFrame b = a;
    for (auto _ : state) {
        int r = std::memcmp(a.pixels.data, b.pixels.data, static_cast<size_t>(a.pixels.count) * 4);
        benchmark::DoNotOptimize(r);
    }
    state.counters["MP/s"] = benchmark::Counter(framePixels * static_cast<double>(state.iterations()) / 1e6,
                                                benchmark::Counter::kIsRate);
}

// ---- libjpeg-turbo ----

struct JpegCompressor {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    JpegCompressor(int w, int h) {
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        info.image_width = static_cast<JDIMENSION>(w);
        info.image_height = static_cast<JDIMENSION>(h);
        info.input_components = 4;
        info.in_color_space = JCS_EXT_BGRX; // our 32-bit pixels as they lie in memory
        jpeg_set_defaults(&info);
        jpeg_set_linear_quality(&info, 26, TRUE);
        for (int c = 0; c < 3; ++c)
            info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    }
    ~JpegCompressor() { jpeg_destroy_compress(&info); }
    // Compresses into buffer (grown by libjpeg when too small); returns the size.
    unsigned long compress(const uint32_t* pixels, int stride, unsigned char*& buffer, unsigned long& capacity,
                           bool tables) {
        unsigned long size = capacity;
        jpeg_mem_dest(&info, &buffer, &size);
        jpeg_start_compress(&info, tables ? TRUE : FALSE);
        while (info.next_scanline < info.image_height) {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(const_cast<uint32_t*>(pixels + info.next_scanline * stride));
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
        if (size > capacity)
            capacity = size;
        return size;
    }
};

struct JpegDecompressor {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    JpegDecompressor() {
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
    }
    ~JpegDecompressor() { jpeg_destroy_decompress(&info); }
    void loadTables(const unsigned char* data, unsigned long size) {
        jpeg_mem_src(&info, data, size);
        jpeg_read_header(&info, FALSE);
    }
    void decompress(const unsigned char* data, unsigned long size, uint32_t* out, int stride) {
        jpeg_mem_src(&info, data, size);
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(out + info.output_scanline * stride);
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
    }
};

void libjpegFrameEncode(benchmark::State& state, const VideoFrame* frame) {
    JpegCompressor c(W, H);
    unsigned long capacity = 8 << 20;
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(capacity));
    unsigned long size = 0;
    for (auto _ : state)
        size = c.compress(frame->pixels.data, W, buffer, capacity, true);
    std::free(buffer);
    state.counters["bytes"] = static_cast<double>(size);
    state.counters["MP/s"] = benchmark::Counter(framePixels * static_cast<double>(state.iterations()) / 1e6,
                                                benchmark::Counter::kIsRate);
}

void libjpegFrameDecode(benchmark::State& state, const VideoFrame* frame) {
    JpegCompressor c(W, H);
    unsigned long capacity = 8 << 20;
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(capacity));
    unsigned long size = c.compress(frame->pixels.data, W, buffer, capacity, true);
    JpegDecompressor d;
    std::vector<uint32_t> out(static_cast<size_t>(W) * H);
    for (auto _ : state)
        d.decompress(buffer, size, out.data(), W);
    std::free(buffer);
    state.counters["bytes"] = static_cast<double>(size);
    state.counters["MP/s"] = benchmark::Counter(framePixels * static_cast<double>(state.iterations()) / 1e6,
                                                benchmark::Counter::kIsRate);
}

void boxCounters(benchmark::State& state, size_t boxes, int64_t bytes) {
    state.counters["boxes"] = static_cast<double>(boxes);
    state.counters["bytes/box"] = static_cast<double>(bytes) / static_cast<double>(boxes);
}

using BoxSet = std::vector<std::vector<uint32_t>>;

void boxesEncodeOurs(benchmark::State& state, const BoxSet* set) {
    const auto& boxes = *set;
    JPEGEncoder encoder;
    encoder.setQuality(90, 16, 16);
    // Room for every box at its largest, taken and touched once before the timing: a buffer
    // grown box by box would copy what it holds nearly every box, and how much of that the
    // figure carried would depend on how many rounds the bench runs (only the first round
    // grows it).
    ByteArray out;
    out.setCapacity(static_cast<int>(boxes.size()) * JPEGEncoder::maxEncodedSize(16, 16));
    for (const auto& box : boxes)
        encoder.encodeAppend(box.data(), 16, out);
    for (auto _ : state) {
        out.clear();
        for (const auto& box : boxes)
            encoder.encodeAppend(box.data(), 16, out);
        benchmark::DoNotOptimize(out.data);
    }
    boxCounters(state, boxes.size(), out.count);
}

void boxesDecodeOurs(benchmark::State& state, const BoxSet* set) {
    const auto& boxes = *set;
    JPEGEncoder encoder;
    encoder.setQuality(90, 16, 16);
    ByteArray all;
    std::vector<std::pair<int, int>> spans;
    for (const auto& box : boxes) {
        int at = all.count;
        spans.emplace_back(at, encoder.encodeAppend(box.data(), 16, all));
    }
    JPEGDecoder decoder;
    decoder.prepare(26, 16, 16);
    uint32_t pixels[256];
    for (auto _ : state) {
        for (const auto& [at, length] : spans)
            decoder.decodeTo(reinterpret_cast<const uint8_t*>(all.data) + at, length, pixels, 16);
        benchmark::DoNotOptimize(pixels[0]);
    }
    boxCounters(state, boxes.size(), all.count);
}

void boxesEncodeLibjpeg(benchmark::State& state, const BoxSet* set) {
    const auto& boxes = *set;
    JpegCompressor c(16, 16);
    unsigned long capacity = 1 << 16;
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(capacity));
    jpeg_suppress_tables(&c.info, TRUE); // abbreviated streams: the tables travel once
    int64_t bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const auto& box : boxes)
            bytes += static_cast<int64_t>(c.compress(box.data(), 16, buffer, capacity, false));
    }
    std::free(buffer);
    boxCounters(state, boxes.size(), bytes);
}

void boxesDecodeLibjpeg(benchmark::State& state, const BoxSet* set) {
    const auto& boxes = *set;
    JpegCompressor c(16, 16);
    unsigned long tablesSize = 0;
    unsigned char* tables = nullptr;
    jpeg_mem_dest(&c.info, &tables, &tablesSize);
    jpeg_write_tables(&c.info); // also marks the tables as sent
    std::vector<std::vector<unsigned char>> streams;
    unsigned long capacity = 1 << 16;
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(capacity));
    int64_t bytes = 0;
    for (const auto& box : boxes) {
        unsigned long size = c.compress(box.data(), 16, buffer, capacity, false);
        streams.emplace_back(buffer, buffer + size);
        bytes += static_cast<int64_t>(size);
    }
    JpegDecompressor d;
    d.loadTables(tables, tablesSize);
    uint32_t pixels[256];
    for (auto _ : state) {
        for (const auto& s : streams)
            d.decompress(s.data(), s.size(), pixels, 16);
        benchmark::DoNotOptimize(pixels[0]);
    }
    std::free(buffer);
    std::free(tables);
    boxCounters(state, boxes.size(), bytes);
}

// ---- summary ----

void printSummary(const BenchSummary& summary) {
    std::printf("\nCPU: %s\nVector sets: JPEG %s, box kernels %s (VELMIO_CODEC_KERNELS=avx2 holds both to AVX2)\n",
                BenchSummary::cpuModel().c_str(), JpegKernels::family().chosen().name,
                BoxKernels::family().chosen().name);
    std::printf("S5 photograph: %s\nS6 photograph: %s\nS7 photograph: %s\n\n", scenesData().photographFrom[0].c_str(),
                scenesData().photographFrom[1].c_str(), scenesData().photographFrom[2].c_str());
    std::printf("%-22s %-15s %10s %9s %10s %8s  %s\n", "case", "implementation", "ms/frame", "MP/s", "bytes", "vs ref",
                "boxes: solid/pal2/pal4/pal8/pal16/jpeg (same)");
    for (const auto& [group, impls] : summary.cases()) {
        const BenchSummary::Fastest* reference = nullptr;
        for (const auto& [impl, result] : impls)
            if (impl != "velmio")
                reference = result;
        bool perBox = group.rfind("jpeg_boxes", 0) == 0;
        for (const auto& [impl, result] : impls) {
            double ms = result->seconds * 1e3;
            char ratio[16] = "-";
            if (reference && result != reference)
                std::snprintf(ratio, sizeof ratio, "%.2fx", result->seconds / reference->seconds);
            // The counters by name (an init-capture: clang 14 cannot capture a structured binding).
            auto counter = [&counters = result->counters](const char* n) {
                auto it = counters.find(n);
                return it == counters.end() ? 0.0 : it->second;
            };
            if (perBox) {
                double boxes = counter("boxes");
                std::printf("%-22s %-15s %7.3f us/box %15.0f B/box %6s  (%0.f boxes)\n", group.c_str(), impl.c_str(),
                            result->seconds * 1e6 / boxes, counter("bytes/box"), ratio, boxes);
                continue;
            }
            double mps = framePixels / result->seconds / 1e6;
            std::printf("%-22s %-15s %10.3f %9.0f %10.0f %8s", group.c_str(), impl.c_str(), ms, mps, counter("bytes"),
                        ratio);
            if (result->counters.count("solid"))
                std::printf("  %.0f/%.0f/%.0f/%.0f/%.0f/%.0f (%.0f)", counter("solid"), counter("pal2"),
                            counter("pal4"), counter("pal8"), counter("pal16"), counter("jpeg"), counter("same"));
            std::printf("\n");
        }
    }
}

void registerAll() {
    const Scenes& s = scenesData();
    using Frames = std::vector<const VideoFrame*>;
    struct Case {
        const char* name;
        Frames frames;
        bool full;
    };
    Frames scroll;
    for (const VideoFrame& f : s.document)
        scroll.push_back(&f);
    for (size_t i = s.document.size() - 2; i > 0; --i) // and back up: every step is one line
        scroll.push_back(&s.document[i]);
    const Case cases[] = {
        {"S1_first", {&s.office}, true},
        {"S1_typing", {&s.office, &s.typed}, false},
        {"S1_dialog", {&s.office, &s.dialog}, false},
        {"S1_drag", {&s.office, &s.dragged}, false},
        {"S2_first", {&s.photoA}, true},
        {"S2_next_photo", {&s.photoA, &s.photoB}, false},
        {"S3_scroll", scroll, false},
        {"S4_idle", {&s.office}, false},
        {"S5_photograph", {&s.photographs[0]}, true},
        {"S6_photograph", {&s.photographs[1]}, true},
        {"S7_photograph", {&s.photographs[2]}, true},
    };
    for (const Case& c : cases) {
        std::string name = c.name;
        benchmark::RegisterBenchmark(("encode_" + name + "/velmio").c_str(), encodeFrames, c.frames, c.full)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("decode_" + name + "/velmio").c_str(), decodeStreams, c.frames, c.full)
            ->Unit(benchmark::kMillisecond);
    }
    for (auto [name, frame] :
         {std::pair{"S1_first", &s.office}, std::pair{"S2_first", &s.photoA},
          std::pair{"S5_photograph", &s.photographs[0]}, std::pair{"S6_photograph", &s.photographs[1]},
          std::pair{"S7_photograph", &s.photographs[2]}}) {
        benchmark::RegisterBenchmark(("encode_" + std::string(name) + "/libjpeg_frame").c_str(), libjpegFrameEncode,
                                     frame)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("decode_" + std::string(name) + "/libjpeg_frame").c_str(), libjpegFrameDecode,
                                     frame)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("encode_S4_idle/memcmp", memcmpFrames)->Unit(benchmark::kMillisecond);
    for (auto [name, set] : {std::pair{"jpeg_boxes", &s.jpegBoxes}, std::pair{"jpeg_boxes_S5", &s.photoBoxes}}) {
        std::string n = name;
        benchmark::RegisterBenchmark((n + "_encode/velmio").c_str(), boxesEncodeOurs, set)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((n + "_encode/libjpeg").c_str(), boxesEncodeLibjpeg, set)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((n + "_decode/velmio").c_str(), boxesDecodeOurs, set)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((n + "_decode/libjpeg").c_str(), boxesDecodeLibjpeg, set)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return BenchSummary::run(argc, argv, registerAll, printSummary);
}
