#include "app/whiteboard/GFRightArrow.h"

#include "app/whiteboard/ArrowOutline.h"

#include <QPainter>

namespace velmio {

void GFRightArrow::draw(QPainter* painter, bool) {
    buildPolygon();
    painter->save();
    prepare(painter);
    arrow::drawFilled(painter, m_polygon, m_color);
    painter->restore();
}

} // namespace velmio
