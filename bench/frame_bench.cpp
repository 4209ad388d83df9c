// Frame operations on a 1920x1080 screen image, in megapixels of source per second
// (items_per_second) and bytes of source per second. memcpy of the same frame runs in the
// same program as the reference: compare each operation with it, not across machines.

#include "foundation/pixels/PixelOps.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

using namespace velmio;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int64_t kPixels = int64_t{kWidth} * kHeight;

// A screen-like image: flat areas with some noise, so no branch is always taken.
const std::vector<uint32_t>& sourceFrame() {
    static const std::vector<uint32_t> frame = [] {
        std::vector<uint32_t> p(kPixels);
        std::mt19937 random(1);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                p[size_t(y) * kWidth + x] = (x / 64 % 2 ? 0xf0f0f0 : 0x2060a0) ^ (random() & 0x0f0f0f);
        return p;
    }();
    return frame;
}

void count(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * kPixels);
    state.SetBytesProcessed(state.iterations() * kPixels * int64_t{sizeof(uint32_t)});
}

void MemcpyFrame(benchmark::State& state) {
    const auto& source = sourceFrame();
    std::vector<uint32_t> destination(kPixels);
    for (auto _ : state) {
        std::memcpy(destination.data(), source.data(), kPixels * sizeof(uint32_t));
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    count(state);
}

void DownscaleHalf(benchmark::State& state) {
    const auto& source = sourceFrame();
    std::vector<uint32_t> destination(kPixels / 4);
    for (auto _ : state) {
        downscaleHalf(destination.data(), source.data(), kWidth, kHeight);
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    count(state);
}

void Bilinear1280x720(benchmark::State& state) {
    const auto& source = sourceFrame();
    std::vector<uint32_t> destination(1280 * 720);
    for (auto _ : state) {
        bilinearScale(source.data(), kWidth, kHeight, destination.data(), 1280, 720);
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    count(state);
}

void AreaAverage640x360(benchmark::State& state) {
    const auto& source = sourceFrame();
    std::vector<uint32_t> destination(640 * 360);
    for (auto _ : state) {
        areaAverageScale(source.data(), kWidth, kHeight, destination.data(), 640, 360);
        benchmark::DoNotOptimize(destination.data());
        benchmark::ClobberMemory();
    }
    count(state);
}

// In place, on a copy refreshed outside the timing only once: repeated reduction of the
// same pixels costs the same as the first.
template <void (*Reduce)(uint32_t*, int, int)>
void Reduction(benchmark::State& state) {
    std::vector<uint32_t> pixels = sourceFrame();
    for (auto _ : state) {
        Reduce(pixels.data(), kWidth, kHeight);
        benchmark::DoNotOptimize(pixels.data());
        benchmark::ClobberMemory();
    }
    count(state);
}

} // namespace

BENCHMARK(MemcpyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(DownscaleHalf)->Unit(benchmark::kMicrosecond);
BENCHMARK(Bilinear1280x720)->Unit(benchmark::kMicrosecond);
BENCHMARK(AreaAverage640x360)->Unit(benchmark::kMicrosecond);
BENCHMARK(Reduction<reduceColorDepth4>)->Name("ReduceColorDepth4")->Unit(benchmark::kMicrosecond);
BENCHMARK(Reduction<toGray16>)->Name("ToGray16")->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
