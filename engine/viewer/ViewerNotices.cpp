#include "engine/viewer/ViewerNotices.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

namespace velmio {

namespace {

const QColor kDim(0, 0, 0, 153);

QRect whiteBand(QPainter& painter, QRect client, int height) {
    QRect band(0, (client.height() - height) / 2, client.width(), height);
    painter.save();
    painter.setOpacity(0.7);
    painter.fillRect(band, Qt::white);
    painter.restore();
    return band;
}

} // namespace

ViewerNotices::ViewerNotices() = default;

void ViewerNotices::setUnavailableText(const QString& text) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_unavailableText = text;
}

void ViewerNotices::paint(QPainter& painter, QRect client) const {
    QString text;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        text = m_unavailableText;
    }
    QFont big(QStringLiteral("Verdana"));
    big.setPixelSize(70);
    if (m_captureFailed.load()) {
        painter.fillRect(client, kDim);
        QStringList lines = tr("Windows UAC is active.\nPlease wait...").split(QLatin1Char('\n'));
        while (lines.size() < 4)
            lines.append(QString());
        QFont small(QStringLiteral("Verdana"));
        small.setPixelSize(20);
        int bigHeight = QFontMetrics(big).height();
        int smallHeight = QFontMetrics(small).height();
        int textHeight = bigHeight + smallHeight * (static_cast<int>(lines.size()) - 1);
        QRect band = whiteBand(painter, client, textHeight + 25);
        painter.setPen(QColor::fromRgba(0xFF6464FFu));
        int y = band.top() + 12;
        for (int i = 0; i < lines.size(); ++i) {
            painter.setFont(i == 0 ? big : small);
            int h = i == 0 ? bigHeight : smallHeight;
            painter.drawText(QRect(0, y, client.width(), h), Qt::AlignHCenter | Qt::AlignVCenter, lines[i]);
            y += h;
        }
    } else if (!text.isEmpty()) {
        painter.fillRect(client, kDim);
        int textHeight = QFontMetrics(big).height();
        QRect band = whiteBand(painter, client, textHeight + textHeight / 5);
        painter.setFont(big);
        painter.setPen(QColor::fromRgba(0xFF840204u));
        painter.drawText(band, Qt::AlignCenter, text);
    }
}

} // namespace velmio
