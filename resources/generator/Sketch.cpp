#include "Sketch.h"

#include "Palette.h"

namespace velmio::imagegen {

namespace {
double deviceRatio = 1.0;
}

void Sketch::setDeviceRatio(double ratio) { deviceRatio = ratio; }

Sketch::Sketch(QPainter& painter, const QRectF& box, double design)
    : p_(painter), scale_(box.width() / design), logical_(scale_ * painter.worldTransform().m11() / deviceRatio) {
    p_.save();
    p_.translate(box.topLeft());
    p_.scale(scale_, scale_);
    p_.setRenderHint(QPainter::Antialiasing);
}

Sketch::~Sketch() { p_.restore(); }

QPen Sketch::pen(const QColor& colour) const { return widePen(colour, palette::kStroke); }

QPen Sketch::widePen(const QColor& colour, double pixels) const {
    QPen pen(colour, pixels / logical_);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void Sketch::stroke(const QPainterPath& path, const QColor& colour) {
    p_.setPen(pen(colour));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(path);
}

void Sketch::fill(const QPainterPath& path, const QColor& colour) {
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour);
    p_.drawPath(path);
}

void Sketch::fillStroke(const QPainterPath& path, const QColor& fillColour, const QColor& strokeColour) {
    p_.setPen(pen(strokeColour));
    p_.setBrush(fillColour);
    p_.drawPath(path);
}

void Sketch::line(double x1, double y1, double x2, double y2, const QColor& colour) {
    p_.setPen(pen(colour));
    p_.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void Sketch::polyline(std::initializer_list<QPointF> points, const QColor& colour) {
    p_.setPen(pen(colour));
    p_.setBrush(Qt::NoBrush);
    QPolygonF poly(points);
    p_.drawPolyline(poly);
}

void Sketch::polygon(std::initializer_list<QPointF> points, const QColor& fillColour, const QColor& strokeColour) {
    fillStroke(polygonPath(points), fillColour, strokeColour);
}

void Sketch::circle(double cx, double cy, double r, const QColor& colour) {
    p_.setPen(pen(colour));
    p_.setBrush(Qt::NoBrush);
    p_.drawEllipse(QPointF(cx, cy), r, r);
}

void Sketch::disc(double cx, double cy, double r, const QColor& colour) {
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour);
    p_.drawEllipse(QPointF(cx, cy), r, r);
}

void Sketch::rect(double x, double y, double w, double h, const QColor& colour, double radius) {
    p_.setPen(pen(colour));
    p_.setBrush(Qt::NoBrush);
    p_.drawRoundedRect(QRectF(x, y, w, h), radius, radius);
}

void Sketch::fillRect(double x, double y, double w, double h, const QColor& colour, double radius) {
    p_.setPen(Qt::NoPen);
    p_.setBrush(colour);
    p_.drawRoundedRect(QRectF(x, y, w, h), radius, radius);
}

QPainterPath Sketch::polygonPath(std::initializer_list<QPointF> points) {
    QPainterPath path;
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return path;
}

} // namespace velmio::imagegen
