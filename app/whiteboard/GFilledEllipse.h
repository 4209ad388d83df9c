#pragma once
// GFilledEllipse: an ellipse filled with its colour (type 6); pen width 1 at construction.

#include "app/whiteboard/GEllipse.h"

namespace velmio {

class GFilledEllipse : public GEllipse {
public:
    GFilledEllipse() : GEllipse(GFilledEllipseType) { m_penWidth = 1; }
    void draw(QPainter* painter, bool inProgress) override;
};

} // namespace velmio
