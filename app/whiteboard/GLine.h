#pragma once
// GLine: a straight line from the start to the end point (type 1).

#include "app/whiteboard/GObject.h"

namespace velmio {

class GLine : public GObject {
public:
    GLine() : GObject(GLineType) {}
    void draw(QPainter* painter, bool inProgress) override;
};

} // namespace velmio
