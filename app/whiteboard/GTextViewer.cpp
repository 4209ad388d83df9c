#include "app/whiteboard/GTextViewer.h"

#include "app/whiteboard/ViewMapping.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace velmio {

namespace {

// The view copy never grows beyond what a text picture may be on the wire.
constexpr double kMaxSide = WhiteboardShapeMessage::MaxImageSide;

} // namespace

void GTextViewer::setImage(const QPixmap& rendered) { setImage(rendered.toImage()); }

void GTextViewer::setImage(const QImage& rendered) {
    m_image = rendered.convertToFormat(QImage::Format_ARGB32);
    m_view = m_image;
}

void GTextViewer::setViewScale(double sx, double sy, int presenterPercent) {
    m_sx = std::max(sx, 0.001);
    m_sy = std::max(sy, 0.001);
    if (m_image.isNull())
        return;
    const int percent = ViewMapping::effectivePercent(presenterPercent);
    const double w = ViewMapping::shrinkByPercent(m_image.width(), percent);
    const double h = ViewMapping::shrinkByPercent(m_image.height(), percent);
    const int vw = static_cast<int>(std::clamp(std::trunc(w / m_sx), 1.0, kMaxSide));
    const int vh = static_cast<int>(std::clamp(std::trunc(h / m_sy), 1.0, kMaxSide));
    m_view = m_image.scaled(vw, vh, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void GTextViewer::draw(QPainter* painter, bool inProgress) {
    painter->save();
    if (isEraser())
        painter->setCompositionMode(QPainter::CompositionMode_Xor);
    painter->drawImage(startPoint(), inProgress ? m_view : m_image);
    painter->restore();
}

QRect GTextViewer::boundingRect(bool whole) {
    m_lastBoundingRect = QRect(startPoint(), (whole ? m_image : m_view).size());
    return m_lastBoundingRect;
}

bool GTextViewer::deserialize(const char* data, int length) { return GObject::deserialize(data, length); }

WhiteboardShapeMessage GTextViewer::toMessage() const {
    WhiteboardShapeMessage message;
    message.type = GTextViewerType;
    message.x1 = m_x1;
    message.y1 = m_y1;
    message.width = m_image.width();
    message.height = m_image.height();
    message.color = m_color;
    message.pixels.reserve(static_cast<size_t>(m_image.width()) * static_cast<size_t>(m_image.height()));
    for (int y = 0; y < m_image.height(); ++y)
        for (int x = 0; x < m_image.width(); ++x)
            message.pixels.push_back(m_image.pixel(x, y)); // 0xAARRGGBB: blue, green, red, alpha on the wire
    return message;
}

void GTextViewer::fromMessage(const WhiteboardShapeMessage& message) {
    m_x1 = m_x2 = message.x1;
    m_y1 = m_y2 = message.y1;
    m_color = message.color;
    QImage image(message.width, message.height, QImage::Format_ARGB32);
    size_t i = 0;
    for (int y = 0; y < message.height; ++y)
        for (int x = 0; x < message.width; ++x)
            image.setPixel(x, y, message.pixels[i++]);
    m_image = image;
    m_view = m_image;
}

} // namespace velmio
