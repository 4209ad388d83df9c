#include "platform/x11/X11WindowShell.h"

#include "platform/WindowCover.h"
#include "platform/x11/X11ErrorTrap.h"

#include <X11/Xatom.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

namespace velmio {

X11WindowShell::X11WindowShell(Log* log, const char* displayName)
    : m_connection(displayName, "task bar entry", log), m_windows(log, displayName) {
    if (!isOpen())
        return;
    Display* d = m_connection.display();
    m_state = XInternAtom(d, "_NET_WM_STATE", False);
    m_skipTaskbar = XInternAtom(d, "_NET_WM_STATE_SKIP_TASKBAR", False);
    m_check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
}

bool X11WindowShell::windowManagerRuns() {
    Display* d = m_connection.display();
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool runs = XGetWindowProperty(d, m_connection.root(), m_check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                                   &after, &data) == Success &&
                type == XA_WINDOW && format == 32 && count == 1;
    if (data)
        XFree(data);
    return runs;
}

bool X11WindowShell::hasCompositingManager() {
    Display* d = m_connection.display();
    if (!d)
        return false;
    char name[32];
    std::snprintf(name, sizeof name, "_NET_WM_CM_S%d", DefaultScreen(d));
    Atom selection = XInternAtom(d, name, False);
    return selection != None && XGetSelectionOwner(d, selection) != None;
}

Rect X11WindowShell::systemTrayFrame() {
    Display* d = m_connection.display();
    if (!d)
        return {};
    char name[32];
    std::snprintf(name, sizeof name, "_NET_SYSTEM_TRAY_S%d", DefaultScreen(d));
    const Atom selection = XInternAtom(d, name, False);
    Window window = selection != None ? XGetSelectionOwner(d, selection) : None;
    if (window == None)
        return {};
    // The tray may go at any moment: errors about it are expected.
    X11ErrorTrap trap(d);
    const Window root = m_connection.root();
    // Up to the window that is a child of the root: the tray's panel as the screen shows it.
    for (int depth = 0; depth < 64; ++depth) {
        Window rootReturn = None, parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, window, &rootReturn, &parent, &children, &count))
            return {};
        if (children)
            XFree(children);
        if (parent == root || parent == None)
            break;
        window = parent;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(d, window, &attributes) || attributes.map_state != IsViewable)
        return {};
    return Rect::fromSize(attributes.x, attributes.y, attributes.width, attributes.height);
}

bool X11WindowShell::isMapped(Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_connection.display(), window, &attributes))
        return false;
    return attributes.map_state != IsUnmapped;
}

void X11WindowShell::writeState(Window window, bool skip) {
    Display* d = m_connection.display();
    std::vector<Atom> states;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(d, window, m_state, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) ==
            Success &&
        data && type == XA_ATOM && format == 32) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i)
            if (atoms[i] != m_skipTaskbar)
                states.push_back(atoms[i]);
    }
    if (data)
        XFree(data);
    if (skip)
        states.push_back(m_skipTaskbar);
    XChangeProperty(d, window, m_state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
}

void X11WindowShell::setTaskbarEntry(WindowId id, bool shown) {
    if (!isOpen() || id == 0)
        return;
    MutexLocker guard(m_connection.lock());
    Display* d = m_connection.display();
    Window window = static_cast<Window>(id);
    X11ErrorTrap trap(d);
    if (windowManagerRuns() && isMapped(window)) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = m_state;
        event.xclient.format = 32;
        event.xclient.data.l[0] = shown ? 0 : 1; // remove / add
        event.xclient.data.l[1] = static_cast<long>(m_skipTaskbar);
        event.xclient.data.l[3] = 1; // a normal application
        XSendEvent(d, m_connection.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        writeState(window, !shown);
    }
    XSync(d, False);
}

bool X11WindowShell::isCovered(WindowId window, const Rect& frame) {
    Array<WindowInfo> list;
    if (!m_windows.listWindows(list))
        return false;
    return isWindowCovered(list, window, frame, static_cast<int64_t>(getpid()));
}

} // namespace velmio
