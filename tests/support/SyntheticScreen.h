#pragma once
// Deterministic synthetic screens for the screen codec's tests: a wallpaper, windows with
// title bars, lines of glyph-like text with anti-aliased edges, a photo, without any font or
// GUI library.

#include "foundation/pixels/VideoFrame.h"

#include <cstdint>

namespace velmio::synthetic {

struct Window {
    int x, y, w, h;
};

void fillRect(VideoFrame& f, int x, int y, int w, int h, uint32_t colour);
// A smooth wallpaper (many colours per box).
void wallpaper(VideoFrame& f, uint32_t seed);
// A window: frame, title bar, white client area.
void window(VideoFrame& f, const Window& w);
// One glyph of a 7 x 12 cell at (x, y): dark strokes with a grey fringe on a white ground.
void glyph(VideoFrame& f, int x, int y, char c);
// A line of text starting at (x, y); returns the x after it.
int text(VideoFrame& f, int x, int y, const char* line);
// A photo-like rectangle.
void photo(VideoFrame& f, int x, int y, int w, int h, uint32_t seed);

// An office desktop: wallpaper, a document window with text, a photo window, a task bar.
void desktop(VideoFrame& f, int width, int height);
// A desktop of palette boxes as people work on it: a plain wallpaper with icons, an editor
// with a menu bar and pages of text, a file list with alternating rows, a terminal, an
// open menu and a task bar. The same words, rows and title bars come back all over it.
void workDesktop(VideoFrame& f, int width, int height);
// A photograph filling the frame (smooth shapes with grain: nearly every box a JPEG box).
void photograph(VideoFrame& f, int width, int height, uint32_t seed);

} // namespace velmio::synthetic
