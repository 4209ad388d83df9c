#include "tests/support/SyntheticScreen.h"

#include "tests/support/SeededRandom.h"

#include <cmath>
#include <string>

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

namespace {

const char* const words[] = {"the",    "report", "screen", "window", "session", "viewer", "file",  "edit",
                             "figure", "region", "north",  "south",  "growth",  "draft",  "table", "quarter"};

// Lines of words from a fixed sequence, clipped to w pixels.
void paragraph(VideoFrame& f, int x, int y, int w, int h, uint32_t seed, int lineStep) {
    uint32_t state = seed;
    for (int line = y; line + 12 <= y + h; line += lineStep) {
        int cx = x;
        for (;;) {
            state = state * 1103515245u + 12345u;
            const char* word = words[(state >> 16) % 16];
            int width = 7 * (static_cast<int>(std::char_traits<char>::length(word)) + 1);
            if (cx + width > x + w)
                break;
            cx = text(f, cx, line, word) + 7;
        }
    }
}

void titledWindow(VideoFrame& f, int x, int y, int w, int h, const char* title, uint32_t client) {
    fillRect(f, x, y, w, h, rgb(120, 120, 130));
    fillRect(f, x + 1, y + 1, w - 2, 24, rgb(225, 228, 235));
    text(f, x + 10, y + 7, title);
    for (int i = 0; i < 3; ++i)
        fillRect(f, x + w - 24 - 22 * i, y + 6, 14, 14, rgb(170 + 20 * i, 90, 80));
    fillRect(f, x + 1, y + 25, w - 2, h - 26, client);
}

} // namespace

void workDesktop(VideoFrame& f, int width, int height) {
    f.setSize(width, height);
    fillRect(f, 0, 0, width, height, rgb(38, 78, 96));
    // Icons with their names down the left edge.
    for (int i = 0; i < height / 110; ++i) {
        int y = 20 + 110 * i;
        fillRect(f, 30, y, 48, 48, rgb(200, 170 - 10 * (i % 4), 60));
        fillRect(f, 38, y + 8, 32, 6, rgb(250, 250, 245));
        fillRect(f, 38, y + 20, 24, 6, rgb(90, 90, 100));
        text(f, 18, y + 56, words[i % 16]);
    }
    // An editor with a menu bar, a tool bar and pages of text.
    int ex = width / 8, ey = height / 16, ew = width / 2, eh = height * 3 / 4;
    titledWindow(f, ex, ey, ew, eh, "report.txt - editor", rgb(255, 255, 255));
    fillRect(f, ex + 1, ey + 25, ew - 2, 22, rgb(240, 240, 240));
    text(f, ex + 10, ey + 31, "File  Edit  View  Search  Tools  Help");
    fillRect(f, ex + 1, ey + 47, ew - 2, 28, rgb(232, 232, 236));
    for (int i = 0; i < 12; ++i)
        fillRect(f, ex + 8 + 30 * i, ey + 51, 20, 20, rgb(110 + 10 * (i % 5), 130, 170));
    paragraph(f, ex + 12, ey + 84, ew - 24, eh - 96, 7, 16);
    // A file list with alternating rows.
    int lx = width / 2 + width / 20, ly = height / 10, lw = width * 2 / 5, lh = height / 2;
    titledWindow(f, lx, ly, lw, lh, "Files - documents", rgb(250, 250, 250));
    fillRect(f, lx + 1, ly + 25, 150, lh - 26, rgb(236, 238, 242));
    for (int row = 0; 27 + 22 * (row + 1) < lh; ++row) {
        int ry = ly + 27 + 22 * row;
        fillRect(f, lx + 152, ry, lw - 153, 22, row % 2 ? rgb(244, 246, 250) : rgb(255, 255, 255));
        fillRect(f, lx + 158, ry + 4, 14, 14, rgb(230, 190, 80));
        text(f, lx + 180, ry + 5, words[(row * 5) % 16]);
        text(f, lx + 300, ry + 5, "12 KB");
        text(f, lx + 370, ry + 5, "2026-12-15 09:41");
        if (row < 14)
            text(f, lx + 12, ry + 5, words[(row * 3 + 1) % 16]);
    }
    // A terminal.
    int tx = width / 3, ty = height / 2 + height / 8, tw = width / 2, th = height / 3;
    titledWindow(f, tx, ty, tw, th, "terminal", rgb(20, 22, 26));
    for (int line = ty + 34; line + 12 < ty + th; line += 15) {
        for (int x = tx + 10; x < tx + tw - 20; x += 7) {
            // Light text on the dark ground: a glyph's ink and fringe reversed.
            const char c = static_cast<char>('a' + (x * 7 + line * 3) % 26);
            if ((x / 7 + line) % 11 == 0)
                continue;
            for (int r = 0; r < 10; ++r)
                for (int col = 0; col < 5; ++col)
                    if ((static_cast<uint32_t>(c) * 2654435761u >> ((r * 5 + col) % 29)) & 1)
                        fillRect(f, x + col, line + r, 1, 1, rgb(200, 220, 200));
        }
    }
    // An open menu of the editor.
    int mx = ex + 50, my = ey + 47;
    fillRect(f, mx, my, 180, 250, rgb(140, 140, 150));
    fillRect(f, mx + 1, my + 1, 178, 248, rgb(248, 248, 248));
    for (int item = 0; item < 10; ++item) {
        if (item == 3 || item == 7) {
            fillRect(f, mx + 8, my + 8 + 24 * item + 10, 164, 1, rgb(200, 200, 205));
            continue;
        }
        if (item == 4)
            fillRect(f, mx + 2, my + 4 + 24 * item, 176, 22, rgb(60, 110, 200));
        text(f, mx + 14, my + 10 + 24 * item, words[(item * 7 + 2) % 16]);
        text(f, mx + 120, my + 10 + 24 * item, "Ctrl+K");
    }
    // The task bar with a button per window and a clock.
    fillRect(f, 0, height - 32, width, 32, rgb(30, 30, 40));
    for (int i = 0; i < 4; ++i) {
        fillRect(f, 60 + 170 * i, height - 28, 160, 24, rgb(60, 60, 75));
        text(f, 70 + 170 * i, height - 21, words[(i * 9 + 4) % 16]);
    }
    text(f, width - 120, height - 21, "09:41  Tue");
}

void photograph(VideoFrame& f, int width, int height, uint32_t seed) {
    f.setSize(width, height);
    photo(f, 0, 0, width, height, seed);
}

} // namespace velmio::synthetic
