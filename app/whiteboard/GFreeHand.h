#pragma once
// GFreeHand: a free-hand stroke through a list of points (type 2); with the transparent
// colour it is the eraser. The start and end point hold the newest segment while the stroke
// is drawn; scale, translate and zoom move only the list.

#include "app/whiteboard/GObject.h"

#include <QPolygon>

namespace velmio {

class GFreeHand : public GObject {
public:
    GFreeHand() : GObject(GFreeHandType) {}

    // In progress: the newest segment only (a dot when its ends meet). Otherwise every
    // segment of the list; one point is a dot of the pen width; no point draws nothing.
    void draw(QPainter* painter, bool inProgress) override;
    // whole: the rectangle of every point; otherwise that of the newest segment.
    QRect boundingRect(bool whole) override;
    void scale(double sx, double sy, int ox, int oy) override;
    void translate(QPoint offset) override;
    void zoom(int percent) override;
    // Begins a stroke: start and end := p, the list emptied.
    void setStartPoint(QPoint p) override;
    // The old end becomes the start, p the end, and p is appended to the list.
    void setEndPoint(QPoint p) override;

    const QPolygon& points() const { return m_points; }

protected:
    WhiteboardShapeMessage toMessage() const override;
    void fromMessage(const WhiteboardShapeMessage& message) override;

private:
    void drawDot(QPainter* painter, QPoint at) const;

    QPolygon m_points;
};

} // namespace velmio
