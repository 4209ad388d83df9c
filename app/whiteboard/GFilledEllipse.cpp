#include "app/whiteboard/GFilledEllipse.h"

#include <QPainter>

namespace velmio {

void GFilledEllipse::draw(QPainter* painter, bool inProgress) {
    drawWith(painter, inProgress, QBrush(m_color, Qt::SolidPattern));
}

} // namespace velmio
