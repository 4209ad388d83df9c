#pragma once
// Drawing helper of the image generator: maps a design grid (24 units across unless told
// otherwise, the same scale on both axes) onto a box of the picture and draws outlines in the
// one stroke weight, whatever the scale. Restores the painter when it goes out of scope.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <initializer_list>

namespace velmio::imagegen {

class Sketch {
public:
    Sketch(QPainter& painter, const QRectF& box, double design = 24.0);
    ~Sketch();
    Sketch(const Sketch&) = delete;
    Sketch& operator=(const Sketch&) = delete;

    // The picture being drawn is `ratio` device pixels per logical pixel (1 or 2); set by the
    // generator before each picture. Sketches may nest: strokes stay one weight.
    static void setDeviceRatio(double ratio);

    QPainter& painter() { return p_; }
    // Logical pixels covered by one design unit (small pictures drop fine details).
    double pixelsPerUnit() const { return logical_; }
    // The pen of the one stroke weight, round caps and joins, in design units.
    QPen pen(const QColor& colour) const;
    // A pen `pixels` logical pixels wide (only where a picture shows a width itself).
    QPen widePen(const QColor& colour, double pixels) const;

    void stroke(const QPainterPath& path, const QColor& colour);
    void fill(const QPainterPath& path, const QColor& colour);
    void fillStroke(const QPainterPath& path, const QColor& fillColour, const QColor& strokeColour);
    void line(double x1, double y1, double x2, double y2, const QColor& colour);
    void polyline(std::initializer_list<QPointF> points, const QColor& colour);
    void polygon(std::initializer_list<QPointF> points, const QColor& fillColour, const QColor& strokeColour);
    void circle(double cx, double cy, double r, const QColor& colour);
    void disc(double cx, double cy, double r, const QColor& colour);
    void rect(double x, double y, double w, double h, const QColor& colour, double radius = 0);
    void fillRect(double x, double y, double w, double h, const QColor& colour, double radius = 0);

    static QPainterPath polygonPath(std::initializer_list<QPointF> points);

private:
    QPainter& p_;
    double scale_;   // design unit to the enclosing coordinates
    double logical_; // design unit to logical pixels
};

} // namespace velmio::imagegen
