#include "app/whiteboard/GLine.h"

#include <QPainter>

namespace velmio {

void GLine::draw(QPainter* painter, bool) {
    painter->save();
    prepare(painter);
    painter->setPen(pen());
    painter->drawLine(QPoint(m_x1, m_y1), QPoint(m_x2, m_y2));
    painter->restore();
}

} // namespace velmio
