#pragma once
// GRectangle: a rectangle outline with square corners (type 3).

#include "app/whiteboard/GObject.h"

namespace velmio {

class GRectangle : public GObject {
public:
    GRectangle() : GObject(GRectangleType) {}
    void draw(QPainter* painter, bool inProgress) override;

protected:
    explicit GRectangle(int type) : GObject(type) {}
};

} // namespace velmio
