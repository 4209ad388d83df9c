#include "tools/testpattern/TestPatternPainter.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace velmio {

void paintTestPattern(QPainter& p, int w, int h, int frame) {
    static const QColor bars[] = {Qt::white,   Qt::yellow, Qt::cyan, Qt::green,
                                  Qt::magenta, Qt::red,    Qt::blue, Qt::black};
    const int n = static_cast<int>(std::size(bars));
    for (int i = 0; i < n; ++i)
        p.fillRect(QRect(i * w / n, 0, (i + 1) * w / n - i * w / n, h / 2), bars[i]);
    QLinearGradient gradient(0, h / 2, w, h);
    gradient.setColorAt(0, QColor(20, 40, 120));
    gradient.setColorAt(0.5, QColor(200, 120, 40));
    gradient.setColorAt(1, QColor(30, 160, 90));
    p.fillRect(QRect(0, h / 2, w, h - h / 2), gradient);
    const int side = std::max(h / 8, 16);
    const int span = std::max(w - side, 1);
    int x = (frame * 8) % (2 * span);
    if (x > span)
        x = 2 * span - x;
    p.fillRect(QRect(x, h / 2 - side / 2, side, side), QColor(250, 250, 250));
    p.setPen(Qt::black);
    p.drawRect(QRect(x, h / 2 - side / 2, side - 1, side - 1));
    QFont font = p.font();
    font.setPixelSize(std::max(h / 12, 12));
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRect(0, h * 3 / 4, w, h / 4), Qt::AlignCenter, QStringLiteral("Velmio  %1").arg(frame));
}

} // namespace velmio
