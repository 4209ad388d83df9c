#pragma once
// GFRightArrow: the right arrow filled with its colour (odd-even rule, cosmetic pen of the
// colour).

#include "app/whiteboard/GRightArrow.h"

namespace velmio {

class GFRightArrow : public GRightArrow {
public:
    GFRightArrow() : GRightArrow(GFRightArrowType) {}
    void draw(QPainter* painter, bool inProgress) override;
};

} // namespace velmio
