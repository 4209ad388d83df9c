#include "engine/presenter/BandWorkers.h"
#include "engine/codec/GridEncoder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <vector>

using namespace velmio;

namespace {

using Parts = std::vector<std::vector<char>>;

struct Collector : IEncoder::IEventListener {
    Parts parts;
    void onEncodeStart() override { parts.clear(); }
    void onEncodeData(const char* data, int length) override { parts.emplace_back(data, data + length); }
    void onEncodeEnd(const char* data, int length) override { onEncodeData(data, length); }
};

// Grain over smooth shades (nearly every box JPEG), a solid band and two-colour stripes.
VideoFrame grainyScreen(int w, int h, uint32_t seed) {
    VideoFrame f;
    f.setSize(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1103515245u + 12345u;
            uint32_t grain = (seed >> 16) % 24;
            uint32_t v = y < h / 5 ? 0xFF203040u
                         : (y / 8) % 9 == 0
                             ? ((x / 4) % 2 ? 0xFFFFFFFFu : 0xFF000000u)
                             : 0xFF000000u | ((x + grain) & 0xFF) << 16 | ((y + grain) & 0xFF) << 8 | grain;
            f.pixels[static_cast<int64_t>(y) * w + x] = v;
        }
    return f;
}

} // namespace

// Frames encoded with the workers are byte for byte what one thread writes, whole and in
// parts, frame after frame.
TEST(BandWorkers, EncoderWithWorkersWritesTheSameStream) {
    BandWorkers workers(3);
    workers.startWorkers();
    for (bool instant : {false, true}) {
        SCOPED_TRACE(instant);
        GridEncoder one, banded;
        Collector oneParts, bandedParts;
        one.setEventListener(&oneParts);
        banded.setEventListener(&bandedParts);
        banded.setBandRunner(&workers, 8);
        one.instantScreen = instant;
        banded.instantScreen = instant;
        one.setSize(1000, 600);
        banded.setSize(1000, 600);
        for (uint32_t n = 0; n < 3; ++n) {
            VideoFrame frame = grainyScreen(1000, 600, 1 + n);
            one.encode(frame, 0, 0, 1000, 600);
            banded.encode(frame, 0, 0, 1000, 600);
            ASSERT_EQ(bandedParts.parts, oneParts.parts) << n;
            EXPECT_GT(banded.lastFrameStats().byType[6], 1000);
        }
        EXPECT_EQ(oneParts.parts.size() > 1, instant);
    }
}

// A stage finishes on the owner alone when no worker runs, and every job runs once.
TEST(BandWorkers, JobsRunOnceWithOrWithoutWorkers) {
    for (int threads : {0, 2}) {
        SCOPED_TRACE(threads);
        BandWorkers workers(threads);
        workers.startWorkers();
        for (int round = 0; round < 20; ++round) {
            std::vector<std::atomic<int>> runs(7);
            const std::function<void(int)> job = [&](int i) { runs[static_cast<size_t>(i)].fetch_add(1); };
            workers.start(7, job);
            for (int i = 6; i >= 0; i -= 2) // out of order, and not every job waited for by name
                workers.wait(i);
            for (int i = 0; i < 7; ++i)
                workers.wait(i);
            for (int i = 0; i < 7; ++i)
                EXPECT_EQ(runs[static_cast<size_t>(i)].load(), 1) << i;
        }
        workers.stopWorkers();
        int ran = 0;
        const std::function<void(int)> job = [&](int) { ++ran; };
        workers.start(3, job);
        workers.wait(2);
        EXPECT_EQ(ran, 3);
    }
}
