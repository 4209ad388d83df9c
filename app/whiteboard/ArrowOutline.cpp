#include "app/whiteboard/ArrowOutline.h"

#include <QPainter>

namespace velmio::arrow {

void drawOutline(QPainter* painter, const QPolygon& polygon, const QPen& pen) {
    painter->setPen(pen);
    for (int i = 0; i + 1 < polygon.size(); ++i)
        painter->drawLine(polygon[i], polygon[i + 1]);
    if (polygon.size() > 1)
        painter->drawLine(polygon.last(), polygon.first());
}

void drawFilled(QPainter* painter, const QPolygon& polygon, const QColor& color) {
    painter->setPen(QPen(color));
    painter->setBrush(QBrush(color));
    painter->drawPolygon(polygon, Qt::OddEvenFill);
}

} // namespace velmio::arrow
