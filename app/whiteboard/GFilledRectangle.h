#pragma once
// GFilledRectangle: the normalized rectangle, corners included, filled with the colour
// (type 4).

#include "app/whiteboard/GRectangle.h"

namespace velmio {

class GFilledRectangle : public GRectangle {
public:
    GFilledRectangle() : GRectangle(GFilledRectangleType) {}
    void draw(QPainter* painter, bool inProgress) override;
};

} // namespace velmio
