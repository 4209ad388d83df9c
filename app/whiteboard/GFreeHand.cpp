#include "app/whiteboard/GFreeHand.h"

#include <QPainter>

namespace velmio {

void GFreeHand::drawDot(QPainter* painter, QPoint at) const {
    painter->save();
    painter->setPen(QPen(m_color, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(QBrush(m_color));
    const int half = m_penWidth / 2;
    painter->drawEllipse(QRect(at.x() - half, at.y() - half, m_penWidth, m_penWidth));
    painter->restore();
}

void GFreeHand::draw(QPainter* painter, bool inProgress) {
    painter->save();
    prepare(painter);
    painter->setPen(pen());
    if (inProgress) {
        if (startPoint() == endPoint())
            drawDot(painter, startPoint());
        else
            painter->drawLine(startPoint(), endPoint());
    } else if (m_points.size() == 1) {
        drawDot(painter, m_points.first());
    } else {
        for (int i = 0; i + 1 < m_points.size(); ++i)
            painter->drawLine(m_points[i], m_points[i + 1]);
    }
    painter->restore();
}

QRect GFreeHand::boundingRect(bool whole) {
    if (!whole)
        return GObject::boundingRect(whole);
    m_lastBoundingRect = m_points.boundingRect();
    const int grow = m_penWidth / 2 + 1;
    return m_lastBoundingRect.adjusted(-grow, -grow, grow, grow);
}

void GFreeHand::scale(double sx, double sy, int ox, int oy) {
    for (QPoint& p : m_points)
        p = QPoint(scaleCoordinate(p.x(), sx, ox), scaleCoordinate(p.y(), sy, oy));
}

void GFreeHand::translate(QPoint offset) { m_points.translate(offset); }

void GFreeHand::zoom(int percent) {
    for (QPoint& p : m_points)
        p = QPoint(zoomCoordinate(p.x(), percent), zoomCoordinate(p.y(), percent));
}

void GFreeHand::setStartPoint(QPoint p) {
    GObject::setStartPoint(p);
    GObject::setEndPoint(p);
    m_points.clear();
}

void GFreeHand::setEndPoint(QPoint p) {
    GObject::setStartPoint(endPoint());
    GObject::setEndPoint(p);
    m_points.append(p);
}

WhiteboardShapeMessage GFreeHand::toMessage() const {
    WhiteboardShapeMessage message;
    message.type = m_type;
    message.points.assign(m_points.begin(), m_points.end());
    message.penWidth = m_penWidth;
    message.color = m_color;
    return message;
}

void GFreeHand::fromMessage(const WhiteboardShapeMessage& message) {
    for (const QPoint& p : message.points)
        m_points.append(p);
    m_penWidth = message.penWidth;
    m_color = message.color;
}

} // namespace velmio
