#pragma once
// GLeftArrow: an arrow outline pointing left, filling the normalized rectangle of its two
// points (type 8). The seven-point polygon is rebuilt from the points at every draw.

#include "app/whiteboard/GObject.h"

#include <QPolygon>

namespace velmio {

class GLeftArrow : public GObject {
public:
    GLeftArrow() : GObject(GLeftArrowType) {}
    void draw(QPainter* painter, bool inProgress) override;

    // Rebuilds and returns the polygon for the current points.
    const QPolygon& buildPolygon();

protected:
    explicit GLeftArrow(int type) : GObject(type) {}

    QPolygon m_polygon;
    int m_left = 0, m_top = 0, m_right = 0, m_bottom = 0;
};

} // namespace velmio
