#include "SyntheticScreen.h"

#include "tests/support/SeededRandom.h"

#include <cmath>

namespace velmio::synthetic {

namespace {

uint32_t rgb(int r, int g, int b) {
    auto c = [](int v) { return static_cast<uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
    return 0xFF000000u | c(r) << 16 | c(g) << 8 | c(b);
}

void put(VideoFrame& f, int x, int y, uint32_t colour) {
    if (x >= 0 && y >= 0 && x < f.width && y < f.height)
        f.pixels[y * f.width + x] = colour;
}

} // namespace

void fillRect(VideoFrame& f, int x, int y, int w, int h, uint32_t colour) {
    for (int row = y; row < y + h; ++row)
        for (int col = x; col < x + w; ++col)
            put(f, col, row, colour);
}

void wallpaper(VideoFrame& f, uint32_t seed) {
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            f.pixels[y * f.width + x] = rgb(40 + (x * 120) / (f.width ? f.width : 1),
                                            70 + static_cast<int>(30 * std::sin((x + y + seed) * 0.02)),
                                            140 + (y * 100) / (f.height ? f.height : 1));
}

void window(VideoFrame& f, const Window& w) {
    fillRect(f, w.x, w.y, w.w, w.h, rgb(90, 90, 100));
    fillRect(f, w.x + 1, w.y + 1, w.w - 2, 22, rgb(40, 80, 160));
    text(f, w.x + 8, w.y + 6, "Document");
    fillRect(f, w.x + 1, w.y + 24, w.w - 2, w.h - 25, rgb(255, 255, 255));
}

void glyph(VideoFrame& f, int x, int y, char c) {
    uint32_t bits = static_cast<uint32_t>(c) * 2654435761u;
    const uint32_t ink = rgb(20, 20, 30), fringe = rgb(150, 150, 160);
    for (int row = 0; row < 10; ++row) {
        for (int col = 0; col < 5; ++col) {
            bool on = (bits >> ((row * 5 + col) % 29)) & 1;
            if (c == ' ')
                on = false;
            if (on) {
                put(f, x + col, y + row, ink);
                put(f, x + col + 1, y + row, fringe);
            }
        }
    }
}

int text(VideoFrame& f, int x, int y, const char* line) {
    for (; *line; ++line, x += 7)
        glyph(f, x, y, *line);
    return x;
}

void photo(VideoFrame& f, int x, int y, int w, int h, uint32_t seed) {
    test::SeededRandom random(seed);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            int grain = random.below(7) - 3;
            double base = 120 + 60 * std::sin(col * 0.05 + seed) * std::cos(row * 0.04);
            put(f, x + col, y + row,
                rgb(static_cast<int>(base + 30 * std::sin(row * 0.1)) + grain, static_cast<int>(base * 0.8) + grain,
                    static_cast<int>(200 - base * 0.5) + grain));
        }
    }
}

void desktop(VideoFrame& f, int width, int height) {
    f.setSize(width, height);
    wallpaper(f, 3);
    Window doc{width / 10, height / 12, width / 2, height * 2 / 3};
    window(f, doc);
    static const char* lines[] = {"Quarterly report, draft 3",
                                  "The figures below show the",
                                  "growth of each region over",
                                  "the last four quarters.",
                                  "",
                                  "North  12.4  13.1  14.0",
                                  "South   9.8  10.2  10.9"};
    int y = doc.y + 34;
    for (int i = 0; y + 14 < doc.y + doc.h; ++i, y += 14)
        text(f, doc.x + 10, y, lines[i % 7]);
    photo(f, width * 2 / 3, height / 6, width / 4, height / 3, 11);
    fillRect(f, 0, height - 28, width, 28, rgb(30, 30, 40));
    text(f, 8, height - 20, "Start  Mail  Files  12:04");
}

} // namespace velmio::synthetic
