#pragma once
// GRightArrow: an arrow outline pointing right, filling the normalized rectangle of its two
// points (type 7). The seven-point polygon is rebuilt from the points at every draw.

#include "app/whiteboard/GObject.h"

#include <QPolygon>

namespace velmio {

class GRightArrow : public GObject {
public:
    GRightArrow() : GObject(GRightArrowType) {}
    void draw(QPainter* painter, bool inProgress) override;

    // Rebuilds and returns the polygon for the current points.
    const QPolygon& buildPolygon();

protected:
    explicit GRightArrow(int type) : GObject(type) {}

    QPolygon m_polygon;
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
};

} // namespace velmio
