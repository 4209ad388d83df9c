#pragma once
// X11WindowShell: the main window's task-bar entry through the EWMH state
// _NET_WM_STATE_SKIP_TASKBAR, and the covered test over X11WindowSource's stacking order.
//
// The state goes to the window manager as a _NET_WM_STATE client message; when no EWMH
// window manager runs (or the window is not mapped yet) the property is written directly,
// which a window manager reads when the window is mapped. GUI thread; calls are serialised.

#include "platform/IWindowShell.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11WindowSource.h"

namespace velmio {

class Log;

class X11WindowShell : public IWindowShell {
public:
    explicit X11WindowShell(Log* log = nullptr, const char* displayName = nullptr);
    bool isOpen() const { return m_connection.isOpen(); }
    void setTaskbarEntry(WindowId window, bool shown) override;
    bool isCovered(WindowId window, const Rect& frame) override;
    // The top-level window of the system tray selection's owner (_NET_SYSTEM_TRAY_S<n> of the
    // default screen), when it is mapped.
    Rect systemTrayFrame() override;
    // A compositing manager owns the _NET_WM_CM_S<n> selection of the default screen, so
    // window opacity works (false when the display is not open).
    bool hasCompositingManager();

private:
    bool windowManagerRuns();
    bool isMapped(Window window);
    void writeState(Window window, bool skip);

    X11Connection m_connection;
    X11WindowSource m_windows;
    Atom m_state = 0;
    Atom m_skipTaskbar = 0;
    Atom m_check = 0;
};

} // namespace velmio
