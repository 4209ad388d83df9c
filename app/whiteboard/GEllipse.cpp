#include "app/whiteboard/GEllipse.h"

#include <QPainter>

#include <cstdlib>

namespace velmio {

QRect GEllipse::ellipseRect() const {
    QRect n = normalized();
    int w = n.right() - n.left();
    int h = n.bottom() - n.top();
    return QRect(n.left(), n.top(), 2 * (w / 2), 2 * (h / 2));
}

void GEllipse::drawWith(QPainter* painter, bool inProgress, const QBrush& brush) {
    painter->save();
    prepare(painter);
    painter->setPen(pen());
    painter->setBrush(brush);
    QRect r = ellipseRect();
    painter->drawEllipse(r);
    if (inProgress) {
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        int grow = m_penWidth / 2;
        QRect b = r.adjusted(-grow, -grow, grow, grow);
        const int left = b.x(), top = b.y(), right = b.x() + b.width(), bottom = b.y() + b.height();
        const int arm = 10;
        painter->drawLine(left, top, left + arm, top);
        painter->drawLine(left, top, left, top + arm);
        painter->drawLine(right, top, right - arm, top);
        painter->drawLine(right, top, right, top + arm);
        painter->drawLine(left, bottom, left + arm, bottom);
        painter->drawLine(left, bottom, left, bottom - arm);
        painter->drawLine(right, bottom, right - arm, bottom);
        painter->drawLine(right, bottom, right, bottom - arm);
    }
    painter->restore();
}

void GEllipse::draw(QPainter* painter, bool inProgress) { drawWith(painter, inProgress, Qt::NoBrush); }

QRect GEllipse::boundingRect(bool whole) {
    QRect r = GObject::boundingRect(whole);
    if (std::abs(static_cast<long long>(m_x1) - m_x2) <= 9 || std::abs(static_cast<long long>(m_y1) - m_y2) <= 9)
        r.adjust(-10, -10, 10, 10);
    return r;
}

} // namespace velmio
