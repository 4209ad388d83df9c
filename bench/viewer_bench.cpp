// The stretched viewer's paint: a 3840 x 2160 picture shown in a window of 3590 x 2020
// pixels (a 4K screen's viewer window beside the main window), painted whole into an RGB32
// image as the window's backing store is. "velmio" is the viewer's own paint
// (ViewerDisplay: PictureScaler in bands of 16 rows, each band drawn unscaled), "qt_smooth"
// the painter's own smooth scaling of the same bands as the viewer painted before (64 rows
// at a time, QPainter::drawImage with SmoothPixmapTransform). The vector set is the one the
// codec would choose (VELMIO_CODEC_KERNELS=avx2 or portable holds it). Runs on Qt's offscreen
// platform unless QT_QPA_PLATFORM says otherwise.

#include "BenchSummary.h"

#include "engine/viewer/PictureBuffer.h"
#include "engine/viewer/PictureScaler.h"
#include "engine/viewer/ViewerDisplay.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

using namespace velmio;

namespace {

constexpr int kPictureWidth = 3840;
constexpr int kPictureHeight = 2160;
constexpr int kWindowWidth = 3590;
constexpr int kWindowHeight = 2020;

// A picture of gradients with noise over it (the scaling does the same work for any pixels).
PictureBuffer& picture() {
    static PictureBuffer* buffer = [] {
        auto* b = new PictureBuffer;
        b->setScreenSize(kPictureWidth, kPictureHeight);
        VideoFrame box;
        box.setSize(16, 16);
        std::mt19937 random(3);
        for (int y = 0; y < kPictureHeight; y += 16) {
            for (int x = 0; x < kPictureWidth; x += 16) {
                for (int i = 0; i < 256; ++i)
                    box.pixels.data[i] = 0xFF000000u | static_cast<uint32_t>((x + i % 16) * 255 / kPictureWidth) << 16 |
                                         static_cast<uint32_t>((y + i / 16) * 255 / kPictureHeight) << 8 |
                                         (random() & 0x3F);
                b->drawBox(box, x, y, 16, 16);
            }
        }
        b->endBoxes();
        return b;
    }();
    return *buffer;
}

void count(benchmark::State& state) {
    state.counters["MP/s"] = benchmark::Counter(static_cast<double>(kWindowWidth) * kWindowHeight *
                                                    static_cast<double>(state.iterations()) / 1e6,
                                                benchmark::Counter::kIsRate);
}

void paintOurs(benchmark::State& state) {
    QWidget window;
    ViewerDisplay display(&window);
    PictureBuffer& buffer = picture();
    display.takePicture(buffer, QSize(kWindowWidth, kWindowHeight));
    QImage target(kWindowWidth, kWindowHeight, QImage::Format_RGB32);
    const QRect area(0, 0, kWindowWidth, kWindowHeight);
    for (auto _ : state) {
        QPainter painter(&target);
        benchmark::DoNotOptimize(display.paint(painter, area));
    }
    count(state);
}

void paintQt(benchmark::State& state) {
    PictureBuffer& buffer = picture();
    const QSize size(kPictureWidth, kPictureHeight);
    QImage target(kWindowWidth, kWindowHeight, QImage::Format_RGB32);
    const double sx = static_cast<double>(kPictureWidth) / kWindowWidth;
    const double sy = static_cast<double>(kPictureHeight) / kWindowHeight;
    for (auto _ : state) {
        QPainter painter(&target);
        for (int top = 0; top < kWindowHeight; top += 64) {
            const QRect r(0, top, kWindowWidth, std::min(64, kWindowHeight - top));
            buffer.draw(painter, QRectF(r), QRectF(0, r.y() * sy, r.width() * sx, r.height() * sy), size, true);
        }
    }
    count(state);
}

void printSummary(const BenchSummary& summary) {
    std::printf("\nCPU: %s; picture scaling: %s\n", BenchSummary::cpuModel().c_str(),
                PictureScaler::family().chosen().name);
    std::printf("%-22s %12s %12s %10s\n", "case", "velmio ms", "qt ms", "vs qt");
    for (const auto& [group, impls] : summary.cases()) {
        auto ours = impls.find("velmio");
        auto qt = impls.find("qt_smooth");
        if (ours == impls.end() || qt == impls.end())
            continue;
        std::printf("%-22s %12.2f %12.2f %9.2fx\n", group.c_str(), ours->second->seconds * 1e3,
                    qt->second->seconds * 1e3, ours->second->seconds / qt->second->seconds);
    }
}

void registerAll() {
    benchmark::RegisterBenchmark("stretch_4k/velmio", paintOurs)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("stretch_4k/qt_smooth", paintQt)->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return BenchSummary::run(argc, argv, registerAll, printSummary);
}
