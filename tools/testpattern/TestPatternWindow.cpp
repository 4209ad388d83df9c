#include "TestPatternWindow.h"

#include <QLinearGradient>
#include <QPainter>

namespace velmio {

TestPatternWindow::TestPatternWindow(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Velmio test pattern"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        ++m_frame;
        update();
    });
    m_timer.start(50);
}

void TestPatternWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width();
    const int h = height();
    // Colour bars over the top half.
    static const QColor bars[] = {Qt::white,   Qt::yellow, Qt::cyan, Qt::green,
                                  Qt::magenta, Qt::red,    Qt::blue, Qt::black};
    const int n = static_cast<int>(std::size(bars));
    for (int i = 0; i < n; ++i)
        p.fillRect(QRect(i * w / n, 0, (i + 1) * w / n - i * w / n, h / 2), bars[i]);
    // A gradient below them (photograph-like boxes).
    QLinearGradient gradient(0, h / 2, w, h);
    gradient.setColorAt(0, QColor(20, 40, 120));
    gradient.setColorAt(0.5, QColor(200, 120, 40));
    gradient.setColorAt(1, QColor(30, 160, 90));
    p.fillRect(QRect(0, h / 2, w, h - h / 2), gradient);
    // The travelling square and the counter.
    int side = std::max(h / 8, 16);
    int span = std::max(w - side, 1);
    int x = (m_frame * 8) % (2 * span);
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
    p.drawText(QRect(0, h * 3 / 4, w, h / 4), Qt::AlignCenter, QStringLiteral("Velmio  %1").arg(m_frame));
}

} // namespace velmio
