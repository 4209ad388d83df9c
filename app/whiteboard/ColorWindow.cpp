#include "app/whiteboard/ColorWindow.h"

#include "app/whiteboard/HighlightToolbar.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace velmio {

namespace {

constexpr std::array<QRgb, 36> kTable = {
    0xFFA0A0A0, 0xFFC0B2FF, 0xFFB2CFFF, 0xFF74FF66, 0xFFFFCCCC, 0xFFFFF799, // row 0
    0xFFFFFFFF, 0xFF8E6DAD, 0xFF003B99, 0xFF10B200, 0xFFFF0000, 0xFFFFD800, // row 1
    0xFFEBEBEB, 0xFF662D91, 0xFF00FF00, 0xFF0B8000, 0xFF9E0B0F, 0xFFABA000, // row 2
    0xFFC2C2C2, 0xFFF49AC1, 0xFF7DDAFF, 0xFFC4DF9B, 0xFFFFA98F, 0xFFFDC689, // row 3
    0xFF949494, 0xFFEC008C, 0xFF00AEEF, 0xFF8DC63F, 0xFFDC8286, 0xFFF7941D, // row 4
    0xFF030303, 0xFF7B0046, 0xFF0076A3, 0xFF598527, 0xFFAF474C, 0xFF8C6239, // row 5
};

} // namespace

ColorWindow::ColorWindow(HighlightToolbar* toolbar, QWidget* parent) : PickerPopup(toolbar, parent) {
    resize(Cell * Cells, Cell * Cells);
}

const std::array<QRgb, 36>& ColorWindow::table() { return kTable; }

QColor ColorWindow::colorAt(QPoint position) {
    if (!QRect(0, 0, Cell * Cells, Cell * Cells).contains(position))
        return QColor();
    const int r = position.y() / Cell, c = position.x() / Cell;
    if (r == 0 && c == 0)
        return QColor(Qt::transparent);
    return QColor::fromRgba(kTable[static_cast<size_t>(Cells * r + c)]);
}

void ColorWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.save();
    painter.setOpacity(0.99);
    painter.fillRect(event->rect(), Qt::white);
    painter.restore();
    painter.setPen(QPen(Qt::black, 1));
    for (int r = 0; r < Cells; ++r) {
        for (int c = 0; c < Cells; ++c) {
            const QColor cell = QColor::fromRgba(kTable[static_cast<size_t>(Cells * r + c)]);
            painter.setBrush(r == 0 && c == 0 ? QBrush(cell, Qt::Dense6Pattern) : QBrush(cell));
            painter.drawRect(1 + Cell * c, 1 + Cell * r, 13, 13);
        }
    }
}

void ColorWindow::mousePressEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    if (rect().contains(position)) {
        if (event->button() == Qt::LeftButton) {
            const QColor color = colorAt(position);
            if (color.isValid() && m_toolbar)
                m_toolbar->setColor(color);
        }
    }
    hide();
    PickerPopup::mousePressEvent(event);
}

} // namespace velmio
