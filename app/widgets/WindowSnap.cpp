#include "app/widgets/WindowSnap.h"

#include <cstdint>
#include <cstdlib>

namespace velmio {

namespace {

struct SnapState {
    int distance = 0;
    QPoint grabOffset;
    Array<int> verticalEdges;
    Array<int> horizontalEdges;
};

SnapState& state() {
    static SnapState instance;
    return instance;
}

// Window-system coordinates stay far inside this range; clamping keeps the arithmetic of
// absurd inputs defined.
constexpr int64_t CoordinateLimit = int64_t(1) << 30;

int clampCoordinate(int64_t v) {
    return static_cast<int>(v < -CoordinateLimit ? -CoordinateLimit : v > CoordinateLimit ? CoordinateLimit : v);
}

void addEdge(Array<int>& edges, int64_t value) {
    int edge = clampCoordinate(value);
    for (int e : edges)
        if (e == edge)
            return;
    edges.add(edge);
}

// Shift that puts the side `low` or, failing that, the side `high` on the first edge close
// enough to one of them; 0 when none is.
int64_t snapShift(const Array<int>& edges, int64_t low, int64_t high, int64_t distance) {
    for (int edge : edges) {
        if (std::llabs(low - edge) < distance)
            return edge - low;
        if (std::llabs(high - edge) < distance)
            return edge - high;
    }
    return 0;
}

} // namespace

void setSnapDistance(int pixels) { state().distance = pixels; }

int snapDistance() { return state().distance; }

void collectScreenEdges(const QList<QRect>& availableAreas) {
    SnapState& s = state();
    for (const QRect& area : availableAreas) {
        addEdge(s.verticalEdges, area.left());
        addEdge(s.verticalEdges, int64_t(area.right()) + 1);
        addEdge(s.horizontalEdges, area.top());
        addEdge(s.horizontalEdges, int64_t(area.bottom()) + 1);
    }
}

void replaceScreenEdges(const QList<QRect>& availableAreas) {
    SnapState& s = state();
    s.verticalEdges.clear();
    s.horizontalEdges.clear();
    collectScreenEdges(availableAreas);
}

void snapBeginMove(const QRect& windowRect, const QPoint& cursor) {
    state().grabOffset = QPoint(clampCoordinate(int64_t(cursor.x()) - windowRect.left()),
                                clampCoordinate(int64_t(cursor.y()) - windowRect.top()));
}

void snapMoving(QRect& windowRect, const QPoint& cursor) {
    const SnapState& s = state();
    int64_t left = clampCoordinate(int64_t(cursor.x()) - s.grabOffset.x());
    int64_t top = clampCoordinate(int64_t(cursor.y()) - s.grabOffset.y());
    int64_t width = windowRect.width();
    int64_t height = windowRect.height();
    left += snapShift(s.verticalEdges, left, left + width, s.distance);
    top += snapShift(s.horizontalEdges, top, top + height, s.distance);
    windowRect.moveTo(clampCoordinate(left), clampCoordinate(top));
}

const Array<int>& snapVerticalEdges() { return state().verticalEdges; }

const Array<int>& snapHorizontalEdges() { return state().horizontalEdges; }

void resetWindowSnap() {
    SnapState& s = state();
    s.distance = 0;
    s.grabOffset = QPoint();
    s.verticalEdges.setCapacity(0);
    s.horizontalEdges.setCapacity(0);
}

} // namespace velmio
