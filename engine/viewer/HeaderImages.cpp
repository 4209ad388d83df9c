#include "engine/viewer/HeaderImages.h"

#include <QPainter>
#include <QPainterPath>

namespace velmio {

namespace {

const char* resourcePath(HeaderImages::Kind kind, bool highlighted) {
    switch (kind) {
    case HeaderImages::Zoom:
        return highlighted ? ":/images/fullscreen_header/zoom_big.png" : ":/images/fullscreen_header/zoom_small.png";
    case HeaderImages::ZoomOn:
        return highlighted ? ":/images/fullscreen_header/zoom_on_big.png"
                           : ":/images/fullscreen_header/zoom_on_small.png";
    case HeaderImages::ZoomOff:
        return highlighted ? ":/images/fullscreen_header/zoom_off_big.png"
                           : ":/images/fullscreen_header/zoom_off_small.png";
    default:
        return nullptr;
    }
}

} // namespace

QImage HeaderImages::image(Kind kind, bool highlighted) {
    if (const char* path = resourcePath(kind, highlighted)) {
        QImage stored(QString::fromLatin1(path));
        if (!stored.isNull())
            return stored;
    }
    QImage out(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QColor ink = highlighted ? QColor(255, 255, 255) : QColor(230, 236, 245);
    if (highlighted) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        p.drawRoundedRect(QRectF(0.5, 0.5, kSide - 1, kSide - 1), 3, 3);
    }
    QPen pen(ink, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (kind) {
    case Pinned: // a pin standing upright
        p.drawEllipse(QRectF(5, 2, 6, 6));
        p.drawLine(QPointF(8, 8), QPointF(8, 14));
        break;
    case Unpinned: // the pin lying down
        p.drawEllipse(QRectF(2, 5, 6, 6));
        p.drawLine(QPointF(8, 8), QPointF(14, 8));
        break;
    case Minimise:
        p.drawLine(QPointF(4, 12), QPointF(12, 12));
        break;
    case Restore:
        p.drawRect(QRectF(3, 6, 7, 7));
        p.drawPolyline(QPolygonF({QPointF(6, 6), QPointF(6, 3), QPointF(13, 3), QPointF(13, 10), QPointF(10, 10)}));
        break;
    case Close:
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case Zoom:
    case ZoomOn:
    case ZoomOff:
        p.drawEllipse(QRectF(2.5, 2.5, 8, 8));
        p.drawLine(QPointF(10, 10), QPointF(14, 14));
        if (kind != ZoomOff)
            p.drawLine(QPointF(6.5, 4.5), QPointF(6.5, 8.5));
        p.drawLine(QPointF(4.5, 6.5), QPointF(8.5, 6.5));
        break;
    }
    return out;
}

} // namespace velmio
