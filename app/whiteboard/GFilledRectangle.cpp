#include "app/whiteboard/GFilledRectangle.h"

#include <QPainter>

namespace velmio {

void GFilledRectangle::draw(QPainter* painter, bool) {
    painter->save();
    prepare(painter);
    painter->fillRect(normalized(), m_color);
    painter->restore();
}

} // namespace velmio
