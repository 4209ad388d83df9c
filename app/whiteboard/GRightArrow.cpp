#include "app/whiteboard/GRightArrow.h"

#include "app/whiteboard/ArrowOutline.h"

#include <QPainter>

namespace velmio {

const QPolygon& GRightArrow::buildPolygon() {
    QRect n = normalized();
    m_left = n.left(), m_top = n.top(), m_right = n.right(), m_bottom = n.bottom();
    const int w = m_right - m_left, h = m_bottom - m_top;
    const int m = m_top + static_cast<int>(h * 0.5);
    const int f = h / 5;
    const int c = m_right - w / 2 + w / 12;
    m_polygon.clear();
    m_polygon << QPoint(m_left, m - f) << QPoint(c, m - f) << QPoint(c, m_top) << QPoint(m_right, m)
              << QPoint(c, m_bottom) << QPoint(c, m + f) << QPoint(m_left, m + f);
    return m_polygon;
}

void GRightArrow::draw(QPainter* painter, bool) {
    buildPolygon();
    painter->save();
    prepare(painter);
    arrow::drawOutline(painter, m_polygon, pen());
    painter->restore();
}

} // namespace velmio
