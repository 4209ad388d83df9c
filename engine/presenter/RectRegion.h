#pragma once
// RectRegion: an area of the desktop kept as disjoint rectangles (inclusive corners), with
// union and difference. Used to work out what of a frame must be covered. Plain value; one
// thread at a time. Operations cost O(n) per rectangle added or taken away; the rectangle
// count stays small for window layouts (tens to a few hundred). Throws MemoryException.

#include "foundation/base/Array.h"
#include "platform/Rect.h"

namespace velmio {

class RectRegion {
public:
    RectRegion() = default;
    explicit RectRegion(const Rect& rect) { add(rect); }

    void add(const Rect& rect);
    void add(const Array<Rect>& rects);
    void subtract(const Rect& rect);
    void subtract(const Array<Rect>& rects);
    // Keeps only what lies inside bounds.
    void clip(const Rect& bounds);
    void clear() { m_rects.setCount(0); }

    bool isEmpty() const { return m_rects.count == 0; }
    bool contains(int x, int y) const;
    // Number of pixels covered.
    long long area() const;
    const Array<Rect>& rects() const { return m_rects; }

private:
    Array<Rect> m_rects;
    Array<Rect> m_work;
};

} // namespace velmio
