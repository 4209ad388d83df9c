#include "platform/WindowIcon.h"

#include <algorithm>
#include <cstdlib>

namespace velmio {

bool WindowIcon::pickNearest(const uint32_t* items, size_t count, int wanted, WindowIcon& out) {
    out.width = 0;
    out.height = 0;
    out.pixels.setCount(0);
    if (!items)
        return false;
    size_t best = 0;
    int bestWidth = 0, bestHeight = 0;
    size_t pos = 0;
    while (count - pos >= 2) {
        uint32_t w = items[pos];
        uint32_t h = items[pos + 1];
        if (w == 0 || h == 0 || w > MaxSide || h > MaxSide)
            break;
        size_t area = static_cast<size_t>(w) * h; // at most 2^20: no overflow
        if (area > count - pos - 2)
            break; // claims more pixels than the property holds
        int side = static_cast<int>(std::max(w, h));
        int bestSide = std::max(bestWidth, bestHeight);
        int distance = std::abs(side - wanted);
        int bestDistance = std::abs(bestSide - wanted);
        if (bestWidth == 0 || distance < bestDistance || (distance == bestDistance && side > bestSide)) {
            best = pos + 2;
            bestWidth = static_cast<int>(w);
            bestHeight = static_cast<int>(h);
        }
        pos += 2 + area;
    }
    if (bestWidth == 0)
        return false;
    int n = bestWidth * bestHeight;
    out.pixels.setCount(n);
    std::copy(items + best, items + best + n, out.pixels.data);
    out.width = bestWidth;
    out.height = bestHeight;
    return true;
}

} // namespace velmio
