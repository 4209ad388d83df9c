#include "app/whiteboard/GFrame.h"

#include <QPainter>

#include <cstdlib>

namespace velmio {

QPoint GFrame::handleCorner(int handle) const {
    const QRect r = normalized();
    const int L = r.left(), T = r.top(), R = r.right(), B = r.bottom();
    const int cx = L - 6 + (R - L + 7) / 2;
    const int cy = T - 6 + (B - T + 7) / 2;
    switch (handle) {
    case 0:
        return {L - 5, T - 5};
    case 1:
        return {cx, T - 5};
    case 2:
        return {R + 1, T - 5};
    case 3:
        return {L - 5, cy};
    case 4:
        return {R + 1, cy};
    case 5:
        return {L - 5, B + 1};
    case 6:
        return {cx, B + 1};
    default:
        return {R + 1, B + 1};
    }
}

void GFrame::draw(QPainter* painter, bool) {
    const QRect r = normalized();
    const int L = r.left() - 3, T = r.top() - 3, R = r.right() + 3, B = r.bottom() + 3;
    auto lines = [&] {
        painter->drawLine(L, T, R, T);
        painter->drawLine(R, T, R, B);
        painter->drawLine(R, B, L, B);
        painter->drawLine(L, B, L, T);
    };
    painter->save();
    painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter->setPen(QPen(Qt::white, 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    lines();
    painter->setPen(QPen(Qt::black, 1.0, Qt::DashLine, Qt::SquareCap, Qt::MiterJoin));
    lines();
    for (int handle = 0; handle < 8; ++handle)
        painter->fillRect(QRect(handleCorner(handle), QSize(5, 5)), Qt::black);
    painter->restore();
}

int GFrame::hitTest(QPoint p, int& handle) const {
    const QRect r = normalized();
    const int L = r.left(), T = r.top(), R = r.right(), B = r.bottom();
    const int u = (R - L + 10) / 2, v = (B - T + 10) / 2;
    const bool left = std::abs(L - p.x() - 3) <= 2;
    const bool middle = std::abs(L - p.x() - 5 + u) <= 2;
    const bool right = std::abs(L - p.x() - 6 + 2 * u) <= 2;
    const bool top = std::abs(T - p.y() - 3) <= 2;
    const bool centre = std::abs(T - p.y() - 5 + v) <= 2;
    const bool bottom = std::abs(T - p.y() - 6 + 2 * v) <= 2;
    int found = -1;
    if (left && (top || centre || bottom))
        found = top ? 0 : centre ? 3 : 5;
    else if (middle && (top || bottom))
        found = top ? 1 : 6;
    else if (right && (top || centre || bottom))
        found = top ? 2 : centre ? 4 : 7;
    if (found < 0)
        return Inside;
    handle = found;
    return OnHandle;
}

} // namespace velmio
