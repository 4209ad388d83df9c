#include "DraggedWindows.h"

#include "DesktopDrawing.h"

#include <QFont>
#include <QPainter>

#include <algorithm>

namespace velmio::bench {

namespace {

// A window of size with its title bar, its client area drawn by fill in a 13-pixel font.
template <class Fill>
QImage window(QSize size, const char* family, const QString& title, const QColor& client, Fill fill) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(13);
    p.setFont(font);
    desktop::titledWindow(p, image.rect(), title, client);
    fill(p, image.rect());
    return image;
}

void fillMail(QPainter& p, const QRect& r) {
    p.fillRect(QRect(1, 26, 160, r.height() - 27), QColor(236, 238, 242));
    p.setPen(QColor(30, 30, 40));
    for (int i = 0; 50 + 24 * i < r.height(); ++i)
        p.drawText(14, 50 + 24 * i, desktop::word(i * 7 + 3));
    const int rows = (r.height() / 2 - 28) / 24;
    for (int row = 0; row < rows; ++row) {
        const int y = 28 + 24 * row;
        p.fillRect(QRect(162, y, r.width() - 163, 24), row == 1 ? QColor(200, 220, 250) : Qt::white);
        p.drawText(172, y + 17,
                   QString("%1 %2 %3").arg(desktop::word(row), desktop::word(row * 3), desktop::word(row * 11)));
        p.drawText(r.width() - 110, y + 17, QStringLiteral("Tue 09:%1").arg(10 + row));
    }
    desktop::paragraph(p, QRect(172, 28 + 24 * rows + 10, r.width() - 190, r.height() - 24 * rows - 50), 11, 18);
}

void fillTerminal(QPainter& p, const QRect& r) {
    p.setPen(QColor(200, 220, 200));
    for (int i = 0; 44 + 16 * i < r.height(); ++i)
        p.drawText(10, 44 + 16 * i,
                   QString("build [%1/225] compiling %2/%3.cpp").arg(i).arg(desktop::word(i), desktop::word(i * 7)));
}

} // namespace

DraggedWindows::DraggedWindows(QSize size) : m_size(size), m_desktop(desktop::workspace(size, 0)) {
    const int w = size.width(), h = size.height();
    m_windows[0].image = window(QSize(w * 42 / 100, h / 2), "DejaVu Sans", QStringLiteral("Inbox - Mail"), Qt::white,
                                fillMail);
    m_windows[0].at = QPoint(w / 5, h / 6);
    m_windows[1].image = window(QSize(w * 36 / 100, h * 2 / 5), "DejaVu Sans Mono", QStringLiteral("Terminal"),
                                QColor(20, 22, 26), fillTerminal);
    m_windows[1].at = QPoint(w / 2, h / 3);
    m_windows[1].step = QPoint(-StepX, StepY);
}

void DraggedWindows::move(Window& window) const {
    // Within the screen above the task bar, turning at its edges.
    const int maxX = m_size.width() - window.image.width();
    const int maxY = m_size.height() - 32 - window.image.height();
    for (int axis = 0; axis < 2; ++axis) {
        int& at = axis ? window.at.ry() : window.at.rx();
        int& step = axis ? window.step.ry() : window.step.rx();
        const int limit = axis ? maxY : maxX;
        if (at + step < 0 || at + step > limit)
            step = -step;
        at = std::clamp(at + step, 0, std::max(limit, 0));
    }
}

void DraggedWindows::paint(QPainter& p, int frame) {
    for (; m_frame < frame; ++m_frame)
        move(m_windows[(m_frame / DragFrames) % 2]);
    const int dragged = (frame / DragFrames) % 2;
    p.drawImage(0, 0, m_desktop);
    const Window& still = m_windows[1 - dragged];
    const Window& moving = m_windows[dragged];
    for (const Window* window : {&still, &moving}) {
        // A soft shadow below and to the right, as a desktop's compositor draws it.
        const QRect r(window->at, window->image.size());
        p.fillRect(r.translated(6, 6), QColor(0, 0, 0, 40));
        p.fillRect(r.translated(3, 3), QColor(0, 0, 0, 50));
        p.drawImage(window->at, window->image);
    }
}

} // namespace velmio::bench
