#pragma once
// Rect: a rectangle of pixels with inclusive corners (left, top, right, bottom), the form
// in which windows, monitors, covered areas and dirty areas travel between the platform
// layer and the engines. A rectangle with right < left or bottom < top is empty.

#include <algorithm>

namespace velmio {

struct Rect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    static Rect fromSize(int x, int y, int width, int height) { return {x, y, x + width - 1, y + height - 1}; }

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    bool isEmpty() const { return right < left || bottom < top; }
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool contains(const Rect& other) const {
        return !other.isEmpty() && other.left >= left && other.right <= right && other.top >= top &&
               other.bottom <= bottom;
    }

    Rect intersected(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    bool intersects(const Rect& other) const { return !intersected(other).isEmpty(); }
    // Bounding box of both; an empty side does not count.
    Rect united(const Rect& other) const {
        if (isEmpty())
            return other;
        if (other.isEmpty())
            return *this;
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    Rect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

    bool operator==(const Rect& other) const {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const Rect& other) const { return !(*this == other); }
};

} // namespace velmio
