#include "engine/presenter/ViewerClickPointer.h"

#include "foundation/base/Clock.h"

#include <QBitmap>
#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygon>

#include <algorithm>

namespace velmio {

namespace {

constexpr int kNamePointSize = 9;
constexpr qreal kCornerRadius = 4.0;

} // namespace

ViewerClickPointer::ViewerClickPointer(int viewerId, const QString& name)
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_viewerId(viewerId),
      m_name(name) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

QImage ViewerClickPointer::defaultArrow() {
    QImage image(13, 21, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPoint points[] = {{0, 0}, {0, 17}, {4, 13}, {7, 20}, {10, 19}, {7, 12}, {12, 12}};
    painter.setPen(QColor(30, 30, 30));
    painter.setBrush(Qt::white);
    painter.drawPolygon(points, 7);
    return image;
}

void ViewerClickPointer::render(const QImage& arrowImage, const QColor& colour) {
    QImage arrow = (arrowImage.isNull() ? defaultArrow() : arrowImage).convertToFormat(QImage::Format_ARGB32);
    const int arrowHeight = arrow.height();

    QFont font("Arial");
    font.setPointSize(kNamePointSize);
    if (m_name.isEmpty()) {
        m_nameBox = QRect(QPoint(-1, -1), QPoint(-1, -1));
        m_nameText = m_nameBox;
    } else {
        QFontMetrics metrics(font);
        int textWidth = metrics.horizontalAdvance(m_name);
        int textHeight = metrics.height();
        m_nameBox = QRect(QPoint(0, arrowHeight + 2), QPoint(textWidth + 6, arrowHeight + textHeight + 7));
        m_nameText = QRect(QPoint(4, arrowHeight + 5), QPoint(textWidth + 4, arrowHeight + textHeight + 5));
    }
    int width = std::max(m_nameBox.right(), arrow.width() - 1) + 2;
    int height = (m_nameBox.bottom() - m_nameBox.top() + arrowHeight) + 4;

    // The arrow tinted halfway towards the viewer's colour; transparent pixels stay clear.
    for (int y = 0; y < arrow.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(arrow.scanLine(y));
        for (int x = 0; x < arrow.width(); ++x) {
            QRgb p = line[x];
            int alpha = qAlpha(p);
            line[x] = alpha == 0 ? 0
                                 : qRgba((qRed(p) + colour.red()) / 2, (qGreen(p) + colour.green()) / 2,
                                         (qBlue(p) + colour.blue()) / 2, alpha);
        }
    }

    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, arrow);
        if (!m_name.isEmpty()) {
            painter.setRenderHint(QPainter::Antialiasing);
            QRectF box(m_nameBox.left() + 0.5, m_nameBox.top() + 0.5, m_nameBox.width() - 1, m_nameBox.height() - 1);
            QLinearGradient gradient(box.topLeft(), box.bottomLeft());
            gradient.setColorAt(0, m_colors.gradientStart);
            gradient.setColorAt(1, m_colors.gradientEnd);
            painter.setPen(m_colors.border);
            painter.setBrush(gradient);
            painter.drawRoundedRect(box, kCornerRadius, kCornerRadius);
            painter.setFont(font);
            painter.setPen(m_colors.text);
            painter.drawText(QRect(m_nameText.left(), m_nameText.top(), m_nameText.width(), m_nameText.height()),
                             Qt::AlignLeft | Qt::AlignVCenter, m_name);
        }
    }
    m_picture = picture;

    QPixmap pixmap = QPixmap::fromImage(picture);
    setPixmap(pixmap);
    resize(pixmap.size());
    setMask(pixmap.mask());
}

void ViewerClickPointer::showUp(int x, int y, int ms) {
    if (x != -1)
        m_x = x;
    if (y != -1)
        m_y = y;
    m_hideTime.store(currentTimeMillis() + ms);
    move(m_x, m_y);
    raise();
    show();
    update();
}

} // namespace velmio
