#pragma once
// Helpers of the whiteboard tests: payloads written as hex words, and the transparent 64 x 64
// image shapes are drawn into (no antialiasing).

#include "app/whiteboard/GObject.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>

#include <string>

namespace velmio::test {

// "00000001 0000000a ..." -> the bytes; spaces are ignored.
inline QByteArray hexBytes(const std::string& hex) {
    QByteArray compact = QByteArray::fromStdString(hex);
    compact.replace(' ', "");
    return QByteArray::fromHex(compact);
}

inline QImage transparentImage() {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

inline QImage drawn(GObject& shape, bool inProgress = false, QImage image = transparentImage()) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    shape.draw(&painter, inProgress);
    painter.end();
    return image;
}

inline bool painted(const QImage& image, int x, int y) { return qAlpha(image.pixel(x, y)) != 0; }

// The smallest rectangle holding every pixel that is not fully transparent.
inline QRect paintedRect(const QImage& image) {
    QRect r;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (painted(image, x, y))
                r |= QRect(x, y, 1, 1);
    return r;
}

inline std::string toHex(const QByteArray& bytes) { return bytes.toHex().toStdString(); }

} // namespace velmio::test
