#include "engine/presenter/RectRegion.h"

namespace velmio {

void RectRegion::add(const Rect& rect) {
    if (rect.isEmpty())
        return;
    subtract(rect);
    m_rects.add(rect);
}

void RectRegion::add(const Array<Rect>& rects) {
    for (const Rect& r : rects)
        add(r);
}

void RectRegion::subtract(const Rect& cut) {
    if (cut.isEmpty())
        return;
    m_work.setCount(0);
    for (const Rect& r : m_rects) {
        Rect overlap = r.intersected(cut);
        if (overlap.isEmpty()) {
            m_work.add(r);
            continue;
        }
        if (r.top < overlap.top)
            m_work.add(Rect{r.left, r.top, r.right, overlap.top - 1});
        if (overlap.bottom < r.bottom)
            m_work.add(Rect{r.left, overlap.bottom + 1, r.right, r.bottom});
        if (r.left < overlap.left)
            m_work.add(Rect{r.left, overlap.top, overlap.left - 1, overlap.bottom});
        if (overlap.right < r.right)
            m_work.add(Rect{overlap.right + 1, overlap.top, r.right, overlap.bottom});
    }
    std::swap(m_rects, m_work);
}

void RectRegion::subtract(const Array<Rect>& rects) {
    for (const Rect& r : rects)
        subtract(r);
}

void RectRegion::clip(const Rect& bounds) {
    m_work.setCount(0);
    for (const Rect& r : m_rects) {
        Rect inside = r.intersected(bounds);
        if (!inside.isEmpty())
            m_work.add(inside);
    }
    std::swap(m_rects, m_work);
}

bool RectRegion::contains(int x, int y) const {
    for (const Rect& r : m_rects)
        if (r.contains(x, y))
            return true;
    return false;
}

long long RectRegion::area() const {
    long long total = 0;
    for (const Rect& r : m_rects)
        total += static_cast<long long>(r.width()) * r.height();
    return total;
}

} // namespace velmio
