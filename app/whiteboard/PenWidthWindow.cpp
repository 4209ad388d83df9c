#include "app/whiteboard/PenWidthWindow.h"

#include "app/whiteboard/HighlightToolbar.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace velmio {

PenWidthWindow::PenWidthWindow(HighlightToolbar* toolbar, QWidget* parent) : PickerPopup(toolbar, parent) {
    resize(Row, Row * Rows);
}

int PenWidthWindow::widthAt(int y) {
    if (y < 0 || y >= Row * Rows)
        return 0;
    return 5 * (y / Row) + 1;
}

void PenWidthWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.save();
    painter.setOpacity(0.99);
    painter.fillRect(event->rect(), Qt::white);
    painter.restore();
    for (int i = 0; i < Rows; ++i)
        painter.drawPixmap(0, Row * i, QPixmap(QStringLiteral(":/images/whiteboard/btn_width_%1.png").arg(i + 1)));
}

void PenWidthWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    if (rect().contains(position)) {
        const int width = widthAt(position.y());
        if (width > 0 && m_toolbar)
            m_toolbar->setPenWidth(width);
        update();
        hide();
        return;
    }
    hide();
    PickerPopup::mousePressEvent(event);
}

} // namespace velmio
