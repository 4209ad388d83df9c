#pragma once
// GFLeftArrow: the left arrow filled with its colour (odd-even rule, cosmetic pen of the
// colour).

#include "app/whiteboard/GLeftArrow.h"

namespace velmio {

class GFLeftArrow : public GLeftArrow {
public:
    GFLeftArrow() : GLeftArrow(GFLeftArrowType) {}
    void draw(QPainter* painter, bool inProgress) override;
};

} // namespace velmio
