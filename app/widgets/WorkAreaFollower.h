#pragma once
// WorkAreaFollower: keeps the program's windows inside the work area when the screen changes
// while the program runs (a laptop undocked, a projector unplugged, the screen resized through
// RandR). It follows every screen's size and work area and which screen is the primary one;
// the signals of one change come several (size, work area, desktop), and they are answered
// once, from the event loop: first the windows that place themselves (the main window, whose
// panels roll up rather than leave the area; the notice in its corner), then every other
// window of the program that keeps a place on the screen is moved back inside the work area
// (keepWindowsInside).
//
// GUI thread only; nothing is thrown. The follower does not own the windows.

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <functional>

class QScreen;
class QWidget;

namespace velmio {

class WorkAreaFollower : public QObject {
    Q_OBJECT
public:
    // placeOwn is called first: the main window (may be null) and the windows of other kinds
    // that place themselves are left to it. workArea gives the area the others must stand
    // in (null: DialogPlacement::workArea).
    WorkAreaFollower(QWidget* mainWindow, std::function<void()> placeOwn, std::function<QRect()> workArea = {},
                     QObject* parent = nullptr);

    // Moves every window of the program that keeps a place on the screen back inside area,
    // except skip: the windows shown, minimised ones, and hidden ones given a place (they are
    // shown there again). Left alone: maximised and full-screen windows (the window manager
    // sizes them to the screen), menus and other pop-ups (they close at a click elsewhere),
    // tool tips and tool windows (they follow what they belong to), windows that bypass the
    // window manager (the tray icon's, embedded in the tray) and windows never shown nor
    // placed. A window larger than the area is made smaller as far as its minimum size
    // lets it; what is still larger stands at the area's top-left corner.
    static void keepWindowsInside(const QRect& area, const QWidget* skip);
    // Where a window's frame goes: moved the least that puts it inside area, at the area's
    // left or top edge in a direction where it is larger.
    static QRect placedInside(const QRect& frame, const QRect& area);

private:
    void watch(QScreen* screen);
    void follow();

    QPointer<QWidget> m_mainWindow;
    std::function<void()> m_placeOwn;
    std::function<QRect()> m_workArea;
    QTimer m_pending; // one answer for the several signals of one change
};

} // namespace velmio
