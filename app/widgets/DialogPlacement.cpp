#include "app/widgets/DialogPlacement.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velmio {

namespace {
std::function<QRect()>& source() {
    static std::function<QRect()> area;
    return area;
}
} // namespace

QRect DialogPlacement::workArea() {
    if (source())
        return source()();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void DialogPlacement::setWorkAreaSource(std::function<QRect()> area) { source() = std::move(area); }

void DialogPlacement::centerWidgetOnScreen(QWidget* widget, bool horizontally, bool vertically) {
    if (!widget)
        return;
    if (!(widget->windowFlags() & Qt::WindowStaysOnTopHint)) {
        const bool visible = widget->isVisible();
        widget->setWindowFlags(widget->windowFlags() | Qt::WindowStaysOnTopHint);
        if (visible)
            widget->show();
    }
    const QRect area = workArea();
    QPoint p = widget->pos();
    if (horizontally)
        p.setX(area.x() + (area.width() - widget->width()) / 2);
    if (vertically)
        p.setY(area.y() + (area.height() - widget->height()) / 2);
    widget->move(p);
}

int DialogPlacement::widthForTitle(const QWidget* dialog, const QString& title, int minimum) {
    QFont font = dialog->font();
    font.setBold(true);
    return std::max(minimum, QFontMetrics(font).horizontalAdvance(title) + TitleBarExtras);
}

} // namespace velmio
