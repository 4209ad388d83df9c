// channel_bench: an update request for an unchanged 1920x1080 screen answered by the
// presenter's screen channel (capture hand-over, change test of the whole frame, the 8-byte
// empty frame queued), next to memcmp of two frames in the same run. The screen is the
// office desktop of codec_bench. Two cases: nothing edits the frame (the channel encodes the
// producer's frame as it is) and a filter that edits it (the channel copies it first).
//
// photo_frame: the presenter's serial work for one frame of the photo viewer showing the next
// photo (codec_bench's S2), from the request to the packet ready for the socket: encoding,
// then zlib at the default level and AES as the session driver does them, either all after
// the encoding (driver_compresses) or with the compression made while the frame is encoded
// (compressed_ahead; the driver then only encrypts).
//
// full_screen: a full-screen request answered with the compression made while encoding, for
// the office desktop (windows and text) and a real photograph (RainDrops of Debian's
// mate-backgrounds, the photo viewer's picture without it), with the bytes of the frame, of
// its compressed stream and of one zlib pass over the same message at the same level.
//
// pan_update: what a presenter sharing a photograph at its own scale spends on one update,
// as the program does it: the photograph (RainDrops at 1920x1080, LadyBird at 2560x1440, from
// Debian's mate-backgrounds) panned 2 rows down between updates, every update through the
// frame filter's colour reduction at the default picture quality, encoded, compressed while
// encoding and made into its packet (AES), with the channel's band and compression workers.
// Beside the real time per update: the processor time of the whole process per update
// (cpu_ms; the X server's copy into the capture is not in it), the frame's bytes and its
// compressed stream's. pan_update_1080p_spaced waits 20 ms (untimed) before each request, as
// a program's capture timer spaces its updates, so the workers sleep between updates.
//
//   build/bench/bench/channel_bench --benchmark_repetitions=9 --benchmark_report_aggregates_only=true

#include "BenchSummary.h"
#include "codec_scenes.h"

#include "engine/codec/BoxKernels.h"
#include "engine/codec/JpegKernels.h"
#include "engine/presenter/IPresenterSession.h"
#include "engine/presenter/IScreenProducer.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/presenter/ProviderCommunicatorNullEventListener.h"
#include "foundation/pixels/PixelOps.h"
#include "platform/fake/FakeCursorSource.h"
#include "platform/fake/FakeHotkeySource.h"
#include "platform/fake/RecordingInputInjector.h"
#include "session/wire/PacketCompression.h"
#include "session/wire/SessionCodes.h"
#include "session/wire/XPacketZipAes.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace velmio;

namespace {

VideoFrame officeFrame() {
    QImage image = scenes::office({});
    VideoFrame frame;
    frame.setSize(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(frame.pixels.data + static_cast<size_t>(y) * frame.width, image.constScanLine(y),
                    static_cast<size_t>(frame.width) * 4);
    return frame;
}

// The same frame on every capture, as a screen that does not change.
class StillProducer : public IScreenProducer {
public:
    explicit StillProducer(const VideoFrame& frame) { m_frame = frame; }
    void initCapture(int) override {}
    void freeCapture() override {}
    bool checkResolutionChange() override { return false; }
    void setGrabMode(bool) override {}
    int width() override { return m_frame.width; }
    int height() override { return m_frame.height; }
    VideoFrame* capture(Array<Rect>* list, int) override {
        if (list) {
            list->setCount(0);
            list->add(Rect::fromSize(0, 0, m_frame.width, m_frame.height));
        }
        return &m_frame;
    }
    VideoFrame* lastFrame() override { return &m_frame; }
    bool captureFailed() override { return false; }
    Rect sharedArea() override { return Rect::fromSize(0, 0, m_frame.width, m_frame.height); }

private:
    VideoFrame m_frame;
};

// Pictures in turn, the whole frame reported as changed: every update is a new picture;
// after the last one it starts again.
class CyclingProducer : public IScreenProducer {
public:
    explicit CyclingProducer(std::vector<VideoFrame> frames) : m_frames(std::move(frames)) {}
    void initCapture(int) override {}
    void freeCapture() override {}
    bool checkResolutionChange() override { return false; }
    void setGrabMode(bool) override {}
    int width() override { return m_frames[0].width; }
    int height() override { return m_frames[0].height; }
    VideoFrame* capture(Array<Rect>* list, int) override {
        m_next = (m_next + 1) % m_frames.size();
        if (list) {
            list->setCount(0);
            list->add(Rect::fromSize(0, 0, width(), height()));
        }
        return &m_frames[m_next];
    }
    VideoFrame* lastFrame() override { return &m_frames[m_next]; }
    bool captureFailed() override { return false; }
    Rect sharedArea() override { return Rect::fromSize(0, 0, width(), height()); }

private:
    std::vector<VideoFrame> m_frames;
    size_t m_next = 0;
};

// A session in memory: requests in, answers out. With packets on, every screen message is
// made into its packet on the spot, as the session driver makes it (zlib at the default level,
// AES), so a round trip holds the driver's work too.
class MemorySession : public IPresenterSession {
public:
    // full: every request asks for a full screen; the last frame's message and its stream
    // compressed ahead are kept.
    explicit MemorySession(bool packets = false, bool full = false) : m_packets(packets), m_full(full) {
        static const char key[17] = "0123456789abcdef";
        m_codec.zipAes().setKey(key, 16);
        m_codec.zipAes().setMode(XPacketFilterZipAes::ModeZlibDefault);
    }
    void setCallbackListener(SessionCommunicator::CallbackListener*) override {}
    int receiveControlMessage(Array<char>*) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return 0;
    }
    int receiveScreenMessage(Array<char>* out) override { return take(out, 20); }
    int takeScreenMessage(Array<char>* out) override { return take(out, 0); }
    void sendControlMessage(std::unique_ptr<SessionMessage>) override {}
    void sendScreenMessage(std::unique_ptr<SessionMessage> message) override {
        if (m_packets) {
            if (message->compressedMode >= 0)
                m_codec.encodeCompressed(message->data.data, message->data.count, message->compressedMode,
                                         message->compressionFlag, message->compressed.data, message->compressed.count,
                                         &m_packet);
            else
                m_codec.encode(message->data.data, message->data.count, &m_packet);
            benchmark::DoNotOptimize(m_packet.data);
        }
        std::lock_guard<std::mutex> guard(m_lock);
        if (message->code() == ScreenCode::FRAME_WHOLE || message->code() == ScreenCode::FRAME_LAST_PART) {
            m_lastFrameBytes = message->data.count;
            m_lastStreamBytes = message->compressed.count;
            if (m_full) {
                m_lastMessage.assign(message->data.data, message->data.data + message->data.count);
                m_lastStream = message->compressed.count;
            }
            ++m_answers;
            m_changed.notify_all();
        }
    }
    void sendRoutedMessage(int, const Array<int>&, const char*, int) override {}
    void sendBecomePresenterDenied(int, const char*) override {}

    // Asks for an update and waits for its answer.
    void roundTrip(uint8_t id) {
        std::unique_lock<std::mutex> lock(m_lock);
        int before = m_answers;
        m_requests.push_back(id);
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return m_answers > before; });
    }
    // The last frame's message and the length of its stream compressed ahead (0: none).
    std::vector<char> lastMessage() const { return m_lastMessage; }
    int lastStream() const { return m_lastStream; }
    // The last frame's bytes and its stream's, whatever the request.
    int lastFrameBytes() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lastFrameBytes;
    }
    int lastStreamBytes() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_lastStreamBytes;
    }

private:
    int take(Array<char>* out, int waitMs) {
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return !m_requests.empty(); });
        if (m_requests.empty())
            return 0;
        out->setCount(0);
        out->add(static_cast<char>(m_full ? ScreenCode::REQ_FULL_SCREEN : ScreenCode::REQ_SCREEN_UPDATE));
        out->add(static_cast<char>(m_requests.front()));
        m_requests.pop_front();
        return 2;
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<uint8_t> m_requests;
    int m_answers = 0;
    bool m_packets;
    bool m_full;
    std::vector<char> m_lastMessage;
    int m_lastStream = 0;
    int m_lastFrameBytes = 0;
    int m_lastStreamBytes = 0;
    XPacketZipAes m_codec; // the screen thread's only
    Array<char> m_packet;
};

class FilteringListener : public ProviderCommunicatorNullEventListener {
public:
    bool filtersScreen() override { return true; }
    void onFilterScreen(VideoFrame*, Array<Rect>*) override {}
};

// The colour reduction of the default picture quality (5 bits a channel), as the program's
// frame filter applies it to every frame.
class ColourReducingListener : public ProviderCommunicatorNullEventListener {
public:
    bool filtersScreen() override { return true; }
    void onFilterScreen(VideoFrame* frame, Array<Rect>*) override {
        reduceColorDepth5(frame->pixels.data, frame->width, frame->height);
    }
};

const VideoFrame& frame() {
    static VideoFrame f = officeFrame();
    return f;
}

// Runs a presenter engine on producer's pictures against session: `warm` round trips first
// (the full screen among them), then one per benchmark iteration.
void runRoundTrips(benchmark::State& state, IScreenProducer& producer, MemorySession& session, int warm,
                   bool compressAhead, ProviderCommunicator::EventListener* listener = nullptr) {
    RecordingInputInjector injector;
    FakeCursorSource cursors;
    FakeHotkeySource hotkeys;
    ProviderCommunicator engine(injector, cursors, hotkeys);
    engine.setPollInterval(5);
    if (listener)
        engine.setListener(listener);
    engine.setScreenProducer(&producer);
    engine.screenChannel().setCompressWhileEncoding(compressAhead);
    engine.startThreads();
    engine.attachSession(&session);
    uint8_t id = 1;
    for (int i = 0; i < warm; ++i)
        session.roundTrip(id++);
    for (auto _ : state) {
        session.roundTrip(id);
        id = id == 255 ? 1 : id + 1;
    }
    engine.detachSession();
    engine.stopThreads();
}

void channelIdle(benchmark::State& state, bool filtered) {
    StillProducer producer(frame());
    MemorySession session;
    FilteringListener filtering;
    runRoundTrips(state, producer, session, 3, true, filtered ? &filtering : nullptr);
}

VideoFrame frameOf(const QImage& image) {
    VideoFrame frame;
    frame.setSize(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(frame.pixels.data + static_cast<size_t>(y) * frame.width, image.constScanLine(y),
                    static_cast<size_t>(frame.width) * 4);
    return frame;
}

void photoFrame(benchmark::State& state, bool ahead, bool packets) {
    static const VideoFrame first = frameOf(scenes::photoViewer(0));
    static const VideoFrame second = frameOf(scenes::photoViewer(1));
    CyclingProducer producer({first, second});
    MemorySession session(packets);
    runRoundTrips(state, producer, session, 3, ahead); // the full screen, then warm
}

// The photograph of the full-screen case: RainDrops' middle 1920 x 1080 pixels, or the photo
// viewer's picture when Debian's picture is not installed.
const VideoFrame& photographFrame() {
    static const VideoFrame photograph = [] {
        QImage image(QStringLiteral("/usr/share/backgrounds/mate/nature/RainDrops.jpg"));
        if (image.width() < 1920 || image.height() < 1080)
            return frameOf(scenes::photoViewer(0));
        return frameOf(image.copy((image.width() - 1920) / 2, (image.height() - 1080) / 2, 1920, 1080)
                           .convertToFormat(QImage::Format_RGB32));
    }();
    return photograph;
}

void fullScreen(benchmark::State& state, const VideoFrame* picture) {
    StillProducer producer(*picture);
    MemorySession session(true, true);
    runRoundTrips(state, producer, session, 2, true);
    const std::vector<char> message = session.lastMessage();
    Array<char> onePass;
    zlibCompressBuffer(message.data(), static_cast<int>(message.size()), &onePass, kZlibDefaultLevel);
    state.counters["frame"] = static_cast<double>(message.size());
    state.counters["stream"] = session.lastStream();
    state.counters["one_pass"] = onePass.count;
}

// The screens of a photograph at its own scale panned 2 rows at a time (16 steps), or
// nothing when the file is missing or smaller than the screen.
std::vector<VideoFrame> pannedPhotograph(const char* file, int width, int height) {
    QImage image(QString::fromUtf8(file));
    std::vector<VideoFrame> frames;
    constexpr int Steps = 16;
    if (image.width() < width || image.height() < height + 2 * Steps)
        return frames;
    image = image.convertToFormat(QImage::Format_RGB32);
    const int left = (image.width() - width) / 2;
    for (int i = 0; i < Steps; ++i)
        frames.push_back(frameOf(image.copy(left, 2 * i, width, height)));
    return frames;
}

double processSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void panUpdate(benchmark::State& state, const char* file, int width, int height, int spacingMs) {
    std::vector<VideoFrame> frames = pannedPhotograph(file, width, height);
    if (frames.empty()) {
        state.SkipWithError("the photograph is not installed (scripts/deps --bench)");
        return;
    }
    CyclingProducer producer(std::move(frames));
    MemorySession session(true);
    ColourReducingListener reducing;
    double cpu = 0;
    int64_t updates = 0;
    RecordingInputInjector injector;
    FakeCursorSource cursors;
    FakeHotkeySource hotkeys;
    ProviderCommunicator engine(injector, cursors, hotkeys);
    engine.setPollInterval(5);
    engine.setListener(&reducing);
    engine.setScreenProducer(&producer);
    engine.startThreads();
    engine.attachSession(&session);
    uint8_t id = 1;
    for (int i = 0; i < 3; ++i) // the full screen, then warm
        session.roundTrip(id++);
    for (auto _ : state) {
        if (spacingMs > 0) {
            // The processors idle until the next request, as between a program's captures.
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(spacingMs));
            state.ResumeTiming();
        }
        const double before = processSeconds();
        session.roundTrip(id);
        cpu += processSeconds() - before;
        ++updates;
        id = id == 255 ? 1 : id + 1;
    }
    engine.detachSession();
    engine.stopThreads();
    state.counters["cpu_ms"] = updates ? 1e3 * cpu / static_cast<double>(updates) : 0;
    state.counters["frame"] = static_cast<double>(session.lastFrameBytes());
    state.counters["stream"] = static_cast<double>(session.lastStreamBytes());
}

void memcmpFrames(benchmark::State& state) {
    VideoFrame a = frame();
    VideoFrame b = frame();
    for (auto _ : state) {
        int r = std::memcmp(a.pixels.data, b.pixels.data, static_cast<size_t>(a.pixels.count) * 4);
        benchmark::DoNotOptimize(r);
    }
}

void registerAll() {
    benchmark::RegisterBenchmark("idle_update/memcmp", memcmpFrames)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("idle_update/channel", channelIdle, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("idle_update/channel_filtered", channelIdle, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("photo_frame/encode_only", photoFrame, false, false)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("photo_frame/driver_compresses", photoFrame, false, true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("photo_frame/compressed_ahead", photoFrame, true, true)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("full_screen/desktop", fullScreen, &frame())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("full_screen/photograph", fullScreen, &photographFrame())
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("pan_update_1080p/raindrops", panUpdate,
                                 "/usr/share/backgrounds/mate/nature/RainDrops.jpg", 1920, 1080, 0)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("pan_update_1080p_spaced/raindrops", panUpdate,
                                 "/usr/share/backgrounds/mate/nature/RainDrops.jpg", 1920, 1080, 20)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("pan_update_1440p/ladybird", panUpdate,
                                 "/usr/share/backgrounds/mate/nature/LadyBird.jpg", 2560, 1440, 0)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void printSummary(const BenchSummary& summary) {
    std::printf("\nCPU: %s\nVector sets: JPEG %s, box kernels %s (VELMIO_CODEC_KERNELS=avx2 holds both to AVX2)\n",
                BenchSummary::cpuModel().c_str(), JpegKernels::family().chosen().name,
                BoxKernels::family().chosen().name);
    std::printf("\n%-14s %-18s %10s %10s\n", "case", "implementation", "ms", "vs memcmp");
    for (const auto& [group, impls] : summary.cases()) {
        auto reference = impls.find("memcmp");
        for (const auto& [impl, result] : impls) {
            char ratio[16] = "-";
            if (reference != impls.end() && impl != "memcmp")
                std::snprintf(ratio, sizeof ratio, "%.2fx", result->seconds / reference->second->seconds);
            std::printf("%-14s %-18s %10.3f %10s", group.c_str(), impl.c_str(), result->seconds * 1e3, ratio);
            // The counters by name (an init-capture: clang 14 cannot capture a structured binding).
            auto counter = [&counters = result->counters](const char* n) {
                auto it = counters.find(n);
                return it == counters.end() ? 0.0 : it->second;
            };
            if (counter("cpu_ms") > 0)
                std::printf("   processor time %.2f ms per update, frame %.0f B, stream %.0f B", counter("cpu_ms"),
                            counter("frame"), counter("stream"));
            if (counter("one_pass") > 0)
                std::printf("   frame %.0f B, stream %.0f B, one zlib pass %.0f B (%+.2f %%)", counter("frame"),
                            counter("stream"), counter("one_pass"),
                            100 * (counter("stream") / counter("one_pass") - 1));
            std::printf("\n");
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return BenchSummary::run(argc, argv, registerAll, printSummary);
}
