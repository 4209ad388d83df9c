#include "app/whiteboard/GRectangle.h"

#include <QPainter>

namespace velmio {

void GRectangle::draw(QPainter* painter, bool) {
    painter->save();
    prepare(painter);
    painter->setPen(QPen(m_color, m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->drawLine(m_x1, m_y1, m_x1, m_y2);
    painter->drawLine(m_x1, m_y2, m_x2, m_y2);
    painter->drawLine(m_x2, m_y2, m_x2, m_y1);
    painter->drawLine(m_x2, m_y1, m_x1, m_y1);
    painter->restore();
}

} // namespace velmio
