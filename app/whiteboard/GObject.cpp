#include "app/whiteboard/GObject.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace velmio {

namespace {

int clampToInt(double value) {
    if (!(value == value))
        return 0;
    value = std::clamp(value, static_cast<double>(std::numeric_limits<int>::min()),
                       static_cast<double>(std::numeric_limits<int>::max()));
    return static_cast<int>(std::trunc(value));
}

} // namespace

int GObject::scaleCoordinate(int c, double s, int o) { return clampToInt((static_cast<double>(c) - o) * s + 0.5); }

int GObject::zoomCoordinate(int c, int percent) {
    if (percent <= 0 || percent == 100)
        return c;
    int64_t zoomed = static_cast<int64_t>(c) * 100 / percent;
    return static_cast<int>(
        std::clamp<int64_t>(zoomed, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool GObject::isEraser() const {
    return m_color.isValid() && m_color.alpha() == 0 && m_color.red() == 0 && m_color.green() == 0 &&
           m_color.blue() == 0;
}

QRect GObject::normalized() const {
    return QRect(QPoint(std::min(m_x1, m_x2), std::min(m_y1, m_y2)),
                 QPoint(std::max(m_x1, m_x2), std::max(m_y1, m_y2)));
}

QPen GObject::pen() const { return QPen(m_color, m_penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void GObject::prepare(QPainter* painter) const {
    if (isEraser())
        painter->setCompositionMode(QPainter::CompositionMode_Clear);
}

QRect GObject::boundingRect(bool) {
    m_lastBoundingRect = QRect(QPoint(m_x1, m_y1), QPoint(m_x2, m_y2));
    int grow = m_penWidth / 2 + 1;
    return normalized().adjusted(-grow, -grow, grow, grow);
}

WhiteboardShapeMessage GObject::toMessage() const {
    WhiteboardShapeMessage message;
    message.type = m_type;
    message.x1 = m_x1, message.y1 = m_y1, message.x2 = m_x2, message.y2 = m_y2;
    message.penWidth = m_penWidth;
    message.color = m_color;
    return message;
}

void GObject::fromMessage(const WhiteboardShapeMessage& message) {
    m_x1 = message.x1, m_y1 = message.y1, m_x2 = message.x2, m_y2 = message.y2;
    m_penWidth = message.penWidth;
    m_color = message.color;
}

void GObject::serialize(Array<char>& out) {
    out.clear();
    QByteArray bytes = toMessage().encode();
    out.append(bytes.constData(), static_cast<int>(bytes.size()));
}

bool GObject::deserialize(const char* data, int length) {
    auto message = WhiteboardShapeMessage::decode(data, length);
    return message && assign(*message);
}

bool GObject::assign(const WhiteboardShapeMessage& message) {
    if (message.type != m_type)
        return false;
    fromMessage(message);
    return true;
}

void GObject::scale(double sx, double sy, int ox, int oy) {
    m_x1 = scaleCoordinate(m_x1, sx, ox);
    m_y1 = scaleCoordinate(m_y1, sy, oy);
    m_x2 = scaleCoordinate(m_x2, sx, ox);
    m_y2 = scaleCoordinate(m_y2, sy, oy);
}

void GObject::translate(QPoint offset) {
    m_x1 += offset.x(), m_y1 += offset.y();
    m_x2 += offset.x(), m_y2 += offset.y();
}

void GObject::zoom(int percent) {
    m_x1 = zoomCoordinate(m_x1, percent);
    m_y1 = zoomCoordinate(m_y1, percent);
    m_x2 = zoomCoordinate(m_x2, percent);
    m_y2 = zoomCoordinate(m_y2, percent);
}

void GObject::setStartPoint(QPoint p) { m_x1 = p.x(), m_y1 = p.y(); }

void GObject::setEndPoint(QPoint p) { m_x2 = p.x(), m_y2 = p.y(); }

} // namespace velmio
