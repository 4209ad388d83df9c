#pragma once
// IWindowShell: what the main window asks of the window manager about its own top-level
// window: whether it has an entry in the task bar, and whether another program's window
// lies over it; and where the system tray stands, which the program's windows keep off.
//
// Implementations: X11WindowShell (EWMH) and FakeWindowShell. GUI thread only; nothing is
// thrown.

#include "platform/Rect.h"
#include "platform/WindowInfo.h"

namespace velmio {

class IWindowShell {
public:
    virtual ~IWindowShell() = default;
    // Shows (true) or removes (false) the window's task-bar entry. The window may be
    // mapped or not; the choice holds until changed.
    virtual void setTaskbarEntry(WindowId window, bool shown) = 0;
    // True when a visible window of another process that stands above `window` in the
    // stacking order intersects `frame` (desktop coordinates). Windows of this process,
    // docks, menus, tool tips and notifications (kept above everything) are skipped.
    virtual bool isCovered(WindowId window, const Rect& frame) = 0;
    // Where the system tray (the window holding the notification area) stands now, in
    // desktop coordinates; empty when there is none, or it is not on the screen. A window
    // manager keeps it out of the work area; without one it lies inside the screen's area.
    virtual Rect systemTrayFrame() = 0;
};

} // namespace velmio
