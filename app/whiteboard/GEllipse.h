#pragma once
// GEllipse: an ellipse outline inscribed in the rectangle at the top-left corner of the two
// points, of even width and height (type 5). While it is dragged out, corner brackets show
// the rectangle it fills; a small ellipse repaints them with a margin of 10 pixels.

#include "app/whiteboard/GObject.h"

namespace velmio {

class GEllipse : public GObject {
public:
    GEllipse() : GObject(GEllipseType) {}
    void draw(QPainter* painter, bool inProgress) override;
    QRect boundingRect(bool whole) override;

    // The rectangle the ellipse is inscribed in.
    QRect ellipseRect() const;

protected:
    explicit GEllipse(int type) : GObject(type) {}
    // Draws the ellipse with the pen and the given brush, then the brackets while in progress.
    void drawWith(QPainter* painter, bool inProgress, const QBrush& brush);
};

} // namespace velmio
