#pragma once
// Drawing helpers shared by the arrow shapes: the outline as lines from each point to the
// next and back to the first, and the filled polygon (odd-even rule). GUI thread.

#include <QColor>
#include <QPen>
#include <QPolygon>

class QPainter;

namespace velmio::arrow {

void drawOutline(QPainter* painter, const QPolygon& polygon, const QPen& pen);
void drawFilled(QPainter* painter, const QPolygon& polygon, const QColor& color);

} // namespace velmio::arrow
