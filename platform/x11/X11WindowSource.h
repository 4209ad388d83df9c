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
// The curtain asks for the list with every frame, and reading it costs a few X round trips
// per window. So while it is asked for, the source follows what changes the list: the root
// window's children come, go, move, restack, map and unmap (SubstructureNotify), the root
// window grows or shrinks (StructureNotify: the desktop entry is the root's size as the server
// has it, never Xlib's size of the connection's start), the listed windows' shapes change
// (ShapeNotify) and the active window changes (PropertyNotify on the root). A call first waits for the server to have
// sent every event of the changes made before it (one round trip) and answers from the last read when none came. A
// watcher thread takes the events as they come, so the server never holds them for us, and ends the following once
// FollowIdleMs pass without a call; the next call reads afresh.
//
// Titles come from _NET_WM_NAME (UTF-8), else WM_NAME (converted to UTF-8); icons from
// _NET_WM_ICON, read up to MaxIconItems and checked entry by entry against the property's
// real length (WindowIcon::pickNearest). Both are read afresh on each call.

#include "platform/IWindowSource.h"
#include "platform/x11/X11Connection.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

namespace velmio {

class Log;

class X11WindowSource : public IWindowSource {
public:
    explicit X11WindowSource(Log* log = nullptr, const char* displayName = nullptr);
    ~X11WindowSource() override;
    X11WindowSource(const X11WindowSource&) = delete;
    X11WindowSource& operator=(const X11WindowSource&) = delete;

    bool isOpen() const { return m_connection.isOpen(); }

    bool listWindows(Array<WindowInfo>& out) override;
    WindowId foregroundWindow() override;
    Rect screenBounds() override;
    String windowTitle(WindowId window) override;
    bool windowIcon(WindowId window, WindowIcon& out) override;

    // The largest part of an icon property read, in 32-bit items: room for the largest
    // entry taken (WindowIcon::MaxSide squared) and the smaller ones before it.
    static constexpr long MaxIconItems = 2L * 1024 * 1024;

    // How long the source follows the changes after the last call.
    static constexpr int FollowIdleMs = 2000;
    // Tests: another time (0 ends the following at the watcher's next look).
    void setFollowIdle(int ms);
    // Whether the source follows the changes now.
    bool isFollowing();

    // The child of the root that holds window (the window manager's frame round it, or the
    // window itself); 0 when it is gone. The caller holds that connection's lock.
    static Window topLevelOf(Display* display, Window window);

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

    class Watcher;
    // All with the connection's lock held.
    void follow();
    void takeEvents(); // waits for the server's events of every change made so far
    void takeQueued(); // only those that arrived
    void stopFollowing();
    void runWatcher(Watcher& watcher);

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

    bool m_following = false;    // the events below are selected
    bool m_followBroken = false; // no watcher could be started: read each time
    int m_followIdleMs = FollowIdleMs;
    int64_t m_lastUse = 0;    // steady clock, ms
    bool m_listValid = false; // m_list is what a read would give now
    Array<WindowInfo> m_list;
    bool m_activeValid = false; // m_active's value is m_activeWindow
    Window m_activeWindow = 0;
    std::unordered_set<Window> m_shapeWatched; // frames whose ShapeNotify we selected
    int m_wake = -1;                           // eventfd: ends the watcher's wait
    std::unique_ptr<Watcher> m_watcher;
};

} // namespace velmio
