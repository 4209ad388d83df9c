#pragma once
// GFrame: the dashed frame with eight handles around an open text box. Its points always
// equal those of the text box that holds it. Handles are numbered 0 top-left, 1 top-middle,
// 2 top-right, 3 middle-left, 4 middle-right, 5 bottom-left, 6 bottom-middle, 7 bottom-right.
//
// GUI thread.

#include "app/whiteboard/GObject.h"

namespace velmio {

class GFrame : public GObject {
public:
    enum Hit { Inside = 1, OnHandle = 2 };

    GFrame() : GObject(0) {}

    // A white line, a black dashed line over it, 3 pixels outside the box, and the eight
    // 5 x 5 handles.
    void draw(QPainter* painter, bool inProgress) override;
    // OnHandle with handle set, else Inside (handle untouched).
    int hitTest(QPoint p, int& handle) const;
    // The top-left corners of the eight handles, in handle order.
    QPoint handleCorner(int handle) const;
};

} // namespace velmio
