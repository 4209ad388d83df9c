#pragma once
// Operations on raw 32-bit pixel buffers.
//
// A pixel is a 32-bit word 0x00RRGGBB (blue in the low byte). The top byte is ignored on
// input and written as 0 by every operation that computes colours. A buffer holds its rows
// top first, each row exactly `width` pixels long (no padding). Everything is integer
// arithmetic. Any thread may call these functions; they touch only the buffers passed in.
//
// The caller vouches that a buffer holds width x height pixels. Beyond that the functions
// clip coordinates as stated per function and treat null pointers and non-positive sizes
// as "nothing to do". Source and destination must not overlap, except in blitPixels.
// Only the scalers allocate (a few work rows per call); an allocation failure throws
// MemoryException.

#include <cstdint>

namespace velmio {

// Scales the source image into the destination (width x height pixels). The method is
// chosen by the ratio:
//   same size in both directions:                plain copy;
//   width larger than sourceWidth:                bilinearScale;
//   width and height exactly half (rounded down): downscaleHalf (2x2 average);
//   width at least 60 % of sourceWidth:           bilinearScale;
//   otherwise:                                     areaAverageScale.
void scalePixels(const uint32_t* source, int sourceWidth, int sourceHeight, uint32_t* destination, int width,
                 int height);

// Bilinear interpolation in 16.16 fixed point: x step = (sourceWidth - 1) * 65536 / width,
// y step likewise. Each channel is interpolated along x in the two neighbouring source rows
// and then between them along y, truncating each time. Neighbours beyond the last source
// column or row are replaced by the last one (a source one pixel wide or high works).
void bilinearScale(const uint32_t* source, int sourceWidth, int sourceHeight, uint32_t* destination, int width,
                   int height);

// Writes sourceHeight / 2 rows of sourceWidth / 2 pixels, each the per-channel mean (floor)
// of a 2x2 source block, taken as the mean of the two row means. An odd last column or
// row of the source is left out. The destination holds (sourceWidth/2) x (sourceHeight/2).
void downscaleHalf(uint32_t* destination, const uint32_t* source, int sourceWidth, int sourceHeight);

// Box filter. Source column sx belongs to destination column sx * width / sourceWidth,
// source row sy to destination row sy * height / sourceHeight; each destination pixel is
// the per-channel mean (truncated) of the source pixels that belong to it. When a
// direction is enlarged instead, destination index d takes the single source index
// d * source / destination (nearest below).
void areaAverageScale(const uint32_t* source, int sourceWidth, int sourceHeight, uint32_t* destination, int width,
                      int height);

// Copies a width x height rectangle from (sourceX, sourceY) of the source to (x, y) of the
// destination, clipped to both buffers: a negative position on either side moves the start
// on the other side by the same amount. Nothing happens when nothing remains. The two
// buffers may be the same (overlapping rectangles are copied as if through a temporary).
void blitPixels(uint32_t* destination, int destinationWidth, int destinationHeight, const uint32_t* source,
                int sourceWidth, int sourceHeight, int x, int y, int width, int height, int sourceX, int sourceY);

// Fills the inclusive rectangle between two corners, each first clamped into the buffer;
// the corners may come in any order.
void fillPixelRect(uint32_t* pixels, int width, int height, int x1, int y1, int x2, int y2, uint32_t colour);

// Midpoint circle. Filled circles are drawn as horizontal spans, outlines as points; both
// are clipped to the buffer. A negative radius draws nothing, radius 0 one pixel.
void drawCircle(uint32_t* pixels, int width, int height, int centreX, int centreY, int radius, uint32_t colour,
                bool filled);

// In place on width x height pixels. toGray16: 16 grey levels g = (r + g + b) / 48, the
// pixel becomes g * 0x111111. reduceColorDepthN keeps the top N bits of each channel and
// sets the others to 1.
void toGray16(uint32_t* pixels, int width, int height);
void reduceColorDepth5(uint32_t* pixels, int width, int height);
void reduceColorDepth4(uint32_t* pixels, int width, int height);
void reduceColorDepth3(uint32_t* pixels, int width, int height);

} // namespace velmio
