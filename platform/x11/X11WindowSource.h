#pragma once
// X11WindowSource: the top-level windows of the X screen for the curtain.
//
// The stacking order is that of the root window's children (window manager frames and
// override-redirect popups). For a frame, the client inside it (the window that carries
// WM_STATE) gives the identity and the properties: _NET_WM_WINDOW_TYPE gives the role,
// WM_TRANSIENT_FOR the owner, _NET_WM_PID the process; a 32-bit visual marks a translucent
// (layered) window. The frame gives the position and, through the SHAPE extension, the
// shape. The root window itself closes the list as the desktop. Properties are cached
// per frame while it stays mapped. Probes SHAPE at start; without it, shaped windows
// count as their bounding rectangles (logged once). Any thread; calls are serialised.
//
// Titles come from _NET_WM_NAME (UTF-8), else WM_NAME (converted to UTF-8); icons from
// _NET_WM_ICON, read up to MaxIconItems and checked entry by entry against the property's
// real length (WindowIcon::pickNearest). Both are read afresh on each call.

#include "platform/IWindowSource.h"
#include "platform/x11/X11Connection.h"

#include <unordered_map>

namespace velmio {

class Log;

class X11WindowSource : public IWindowSource {
public:
    explicit X11WindowSource(Log* log = nullptr, const char* displayName = nullptr);

    bool isOpen() const { return m_connection.isOpen(); }

    bool listWindows(Array<WindowInfo>& out) override;
    WindowId foregroundWindow() override;
    Rect screenBounds() override;
    String windowTitle(WindowId window) override;
    bool windowIcon(WindowId window, WindowIcon& out) override;

    // The largest part of an icon property read, in 32-bit items: room for the largest
    // entry taken (WindowIcon::MaxSide squared) and the smaller ones before it.
    static constexpr long MaxIconItems = 2L * 1024 * 1024;

private:
    struct ClientData {
        Window client = 0;
        WindowRole role = WindowRole::Application;
        WindowId owner = 0;
        int64_t process = 0;
    };

    Window findClient(Window frame, int depth);
    void readClient(Window frame, bool overrideRedirect, ClientData& data);
    void readShape(Window frame, const XWindowAttributes& attributes, WindowInfo& info);
    Window topLevelOf(Window window);
    Rect rootRect();

    X11Connection m_connection;
    bool m_hasShape = false;
    Atom m_wmState = 0;
    Atom m_type = 0;
    Atom m_pid = 0;
    Atom m_active = 0;
    Atom m_netName = 0;
    Atom m_utf8 = 0;
    Atom m_icon = 0;
    std::unordered_map<Window, ClientData> m_cache; // mapped frames
};

} // namespace velmio
