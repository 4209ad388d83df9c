#pragma once
// paintTestPattern: one frame of the moving test pattern over a width x height area:
// colour bars over the top half, a gradient below them (photograph-like boxes), a square
// that travels across the middle 8 pixels a frame, back and forth, and the frame counter.
// Shown by velmio-test-pattern and by the end-to-end benchmark's scene. Any thread that
// owns the painter.

class QPainter;

namespace velmio {

void paintTestPattern(QPainter& p, int width, int height, int frame);

} // namespace velmio
