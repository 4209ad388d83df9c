#include "app/widgets/WorkAreaFollower.h"

#include "app/widgets/DialogPlacement.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velmio {

namespace {

// The start of a length on one axis inside [low, low + room): moved the least, at low when
// it is longer than the room.
int startInside(int start, int length, int low, int room) {
    if (length >= room)
        return low;
    return std::clamp(start, low, low + room - length);
}

// Whether the window keeps a place on the screen that a change of the screen can leave
// outside the work area.
bool keepsAPlace(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false; // pop-ups, tool tips, tool windows, the desktop
    // Placed by whoever it bypasses the window manager for: the tray icon's window stands in
    // the tray, where its place is not one on the screen.
    if (window->testAttribute(Qt::WA_DontShowOnScreen) || window->windowFlags().testFlag(Qt::BypassWindowManagerHint))
        return false;
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return false;
    // Hidden: only a window given a place comes back at it; others are placed when shown.
    return window->isVisible() || window->testAttribute(Qt::WA_Moved);
}

} // namespace

WorkAreaFollower::WorkAreaFollower(QWidget* mainWindow, std::function<void()> placeOwn, std::function<QRect()> workArea,
                                   QObject* parent)
    : QObject(parent), m_mainWindow(mainWindow), m_placeOwn(std::move(placeOwn)), m_workArea(std::move(workArea)) {
    m_pending.setSingleShot(true);
    m_pending.setInterval(0);
    connect(&m_pending, &QTimer::timeout, this, &WorkAreaFollower::follow);
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    auto later = [this] { m_pending.start(); };
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
        watch(screen);
        m_pending.start();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, later);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, later);
}

void WorkAreaFollower::watch(QScreen* screen) {
    auto later = [this] { m_pending.start(); };
    connect(screen, &QScreen::geometryChanged, this, later);
    connect(screen, &QScreen::availableGeometryChanged, this, later);
}

void WorkAreaFollower::follow() {
    if (m_placeOwn)
        m_placeOwn();
    const QRect area = m_workArea ? m_workArea() : DialogPlacement::workArea();
    if (!area.isEmpty())
        keepWindowsInside(area, m_mainWindow);
}

QRect WorkAreaFollower::placedInside(const QRect& frame, const QRect& area) {
    return QRect(startInside(frame.x(), frame.width(), area.x(), area.width()),
                 startInside(frame.y(), frame.height(), area.y(), area.height()), frame.width(), frame.height());
}

void WorkAreaFollower::keepWindowsInside(const QRect& area, const QWidget* skip) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == skip || !window->isWindow() || !keepsAPlace(window))
            continue;
        QRect frame = window->frameGeometry();
        if (frame.width() > area.width() || frame.height() > area.height()) {
            // The window manager's frame stays as it is; the inside gives what it can.
            const QSize decoration = frame.size() - window->geometry().size();
            const QSize inside =
                (area.size() - decoration).expandedTo(window->minimumSize()).boundedTo(window->geometry().size());
            if (inside != window->geometry().size()) {
                window->resize(inside);
                frame.setSize(inside + decoration);
            }
        }
        const QRect placed = placedInside(frame, area);
        if (placed.topLeft() != frame.topLeft())
            window->move(placed.topLeft());
    }
}

} // namespace velmio
