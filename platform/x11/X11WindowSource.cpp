#include "platform/x11/X11WindowSource.h"

#include "foundation/base/Log.h"
#include "foundation/base/Thread.h"
#include "platform/x11/X11ErrorTrap.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace velmio {

namespace {

struct TypeRole {
    const char* atom;
    WindowRole role;
};

constexpr TypeRole kTypeRoles[] = {
    {"_NET_WM_WINDOW_TYPE_DESKTOP", WindowRole::Desktop},
    {"_NET_WM_WINDOW_TYPE_DOCK", WindowRole::Dock},
    {"_NET_WM_WINDOW_TYPE_TOOLBAR", WindowRole::Utility},
    {"_NET_WM_WINDOW_TYPE_MENU", WindowRole::Utility}, // a torn-off menu stays like a palette
    {"_NET_WM_WINDOW_TYPE_UTILITY", WindowRole::Utility},
    {"_NET_WM_WINDOW_TYPE_SPLASH", WindowRole::Application},
    {"_NET_WM_WINDOW_TYPE_DIALOG", WindowRole::Application},
    {"_NET_WM_WINDOW_TYPE_NORMAL", WindowRole::Application},
    {"_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", WindowRole::Menu},
    {"_NET_WM_WINDOW_TYPE_POPUP_MENU", WindowRole::Menu},
    {"_NET_WM_WINDOW_TYPE_TOOLTIP", WindowRole::Tooltip},
    {"_NET_WM_WINDOW_TYPE_NOTIFICATION", WindowRole::Notification},
    {"_NET_WM_WINDOW_TYPE_COMBO", WindowRole::Dropdown},
    {"_NET_WM_WINDOW_TYPE_DND", WindowRole::Dropdown},
};

// Cuts UTF-8 text to at most max bytes without splitting a character.
String cutUtf8(const char* text, size_t length, int max) {
    if (length > static_cast<size_t>(max)) {
        length = static_cast<size_t>(max);
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length; // text[length] continues a character: cut before its first byte
    }
    // A title ends at its first NUL.
    size_t end = 0;
    while (end < length && text[end] != 0)
        ++end;
    return String(text, static_cast<int>(end));
}

int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// How often the watcher looks at the time when no event comes.
constexpr int WatchLookMs = 500;

} // namespace

class X11WindowSource::Watcher : public Thread {
public:
    explicit Watcher(X11WindowSource& owner) : m_owner(owner) { setName("window-follow"); }
    ~Watcher() override { stop(true); }

protected:
    void run() override { m_owner.runWatcher(*this); }
    bool isAutoDelete() override { return false; }
    void onStopRequested() override {
        uint64_t one = 1;
        if (m_owner.m_wake >= 0)
            (void)!write(m_owner.m_wake, &one, sizeof one);
    }

private:
    X11WindowSource& m_owner;
};

X11WindowSource::X11WindowSource(Log* log, const char* displayName)
    : m_connection(displayName, "window list for the curtain", log) {
    if (!m_connection.isOpen())
        return;
    Display* dpy = m_connection.display();
    int eventBase = 0, errorBase = 0;
    m_hasShape = XShapeQueryExtension(dpy, &eventBase, &errorBase);
    if (!m_hasShape && log)
        log->log("X11: SHAPE extension missing: shaped windows are covered and shown by their bounding rectangles");
    m_wmState = XInternAtom(dpy, "WM_STATE", False);
    m_type = XInternAtom(dpy, "_NET_WM_WINDOW_TYPE", False);
    m_pid = XInternAtom(dpy, "_NET_WM_PID", False);
    m_active = XInternAtom(dpy, "_NET_ACTIVE_WINDOW", False);
    m_netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    m_utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    m_icon = XInternAtom(dpy, "_NET_WM_ICON", False);
    m_wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
}

X11WindowSource::~X11WindowSource() {
    if (m_watcher)
        m_watcher->stop(true); // without the lock: the watcher may be waiting for it
    m_watcher.reset();
    if (m_wake >= 0)
        close(m_wake);
}

void X11WindowSource::setFollowIdle(int ms) {
    MutexLocker locker(m_connection.lock());
    m_followIdleMs = ms < 0 ? 0 : ms;
}

bool X11WindowSource::isFollowing() {
    MutexLocker locker(m_connection.lock());
    return m_following;
}

void X11WindowSource::follow() {
    m_lastUse = nowMs();
    if (m_following || m_followBroken)
        return;
    if (m_watcher) {
        // It ended the last following and left its loop without the lock: this only joins it.
        m_watcher->stop(true);
        m_watcher.reset();
    }
    if (m_wake < 0) {
        m_followBroken = true;
        return;
    }
    m_watcher = std::make_unique<Watcher>(*this);
    try {
        m_watcher->start();
    } catch (const ThreadCreateException&) {
        m_watcher.reset();
        m_followBroken = true;
        return;
    }
    // The watcher waits for the lock, which is ours until this call ends.
    // StructureNotify: the root itself grows or shrinks (RandR), and the desktop entry with it.
    XSelectInput(m_connection.display(), m_connection.root(),
                 StructureNotifyMask | SubstructureNotifyMask | PropertyChangeMask);
    m_following = true;
    m_listValid = false;
    m_activeValid = false;
}

void X11WindowSource::takeQueued() {
    Display* dpy = m_connection.display();
    while (XPending(dpy) > 0) {
        XEvent event;
        XNextEvent(dpy, &event);
        if (event.type == PropertyNotify) {
            if (event.xproperty.atom == m_active)
                m_activeValid = false;
            continue;
        }
        m_listValid = false; // the root's size, a child of the root, or a listed window's shape changed
    }
}

void X11WindowSource::takeEvents() {
    // The server sends the events of every request it handled before our XSync ahead of
    // its reply: those of any change another client made before this call among them.
    XSync(m_connection.display(), False);
    takeQueued();
}

void X11WindowSource::stopFollowing() {
    Display* dpy = m_connection.display();
    {
        X11ErrorTrap trap(dpy); // shaped windows may be gone
        XSelectInput(dpy, m_connection.root(), NoEventMask);
        if (m_hasShape)
            for (Window frame : m_shapeWatched)
                XShapeSelectInput(dpy, frame, NoEventMask);
        trap.sync();
    }
    takeQueued(); // what came before the server stopped sending
    m_shapeWatched.clear();
    m_following = false;
    m_listValid = false;
    m_activeValid = false;
    m_list.setCount(0);
}

void X11WindowSource::runWatcher(Watcher& watcher) {
    Display* dpy = m_connection.display();
    uint64_t count = 0;
    (void)!read(m_wake, &count, sizeof count); // the last watcher's stop is not ours
    pollfd watch[2] = {{ConnectionNumber(dpy), POLLIN, 0}, {m_wake, POLLIN, 0}};
    while (!watcher.stopRequested()) {
        poll(watch, 2, WatchLookMs);
        if (watcher.stopRequested())
            break;
        MutexLocker locker(m_connection.lock());
        if (!m_following || !m_connection.isOpen())
            break;
        takeQueued();
        if (nowMs() - m_lastUse >= m_followIdleMs) {
            stopFollowing();
            break;
        }
    }
}

Rect X11WindowSource::screenBounds() {
    MutexLocker locker(m_connection.lock());
    return m_connection.rootBounds();
}

Window X11WindowSource::findClient(Window frame, int depth) {
    Display* dpy = m_connection.display();
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy, frame, m_wmState, 0, 0, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success) {
        if (data)
            XFree(data);
        if (type != None)
            return frame;
    }
    if (depth <= 0)
        return 0;
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, frame, &rootReturn, &parent, &children, &n))
        return 0;
    Window found = 0;
    for (unsigned i = n; i > 0 && !found; --i)
        found = findClient(children[i - 1], depth - 1);
    if (children)
        XFree(children);
    return found;
}

void X11WindowSource::readClient(Window frame, bool overrideRedirect, ClientData& data) {
    Display* dpy = m_connection.display();
    Window client = findClient(frame, 2);
    data.client = client ? client : frame;

    Window transientFor = 0;
    if (XGetTransientForHint(dpy, data.client, &transientFor) && transientFor != m_connection.root())
        data.owner = transientFor;

    bool typed = false;
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(dpy, data.client, m_type, 0, 16, False, XA_ATOM, &actual, &format, &count, &after, &value) ==
            Success &&
        value) {
        if (format == 32) {
            const long* atoms = reinterpret_cast<const long*>(value); // Xlib hands 32-bit items as longs
            for (unsigned long i = 0; i < count && !typed; ++i) {
                char* name = XGetAtomName(dpy, static_cast<Atom>(atoms[i]));
                if (!name)
                    continue;
                for (const TypeRole& entry : kTypeRoles)
                    if (std::strcmp(name, entry.atom) == 0) {
                        data.role = entry.role;
                        typed = true;
                        break;
                    }
                XFree(name);
            }
        }
        XFree(value);
    }
    if (!typed)
        data.role = overrideRedirect ? WindowRole::Dropdown : WindowRole::Application;

    value = nullptr;
    if (XGetWindowProperty(dpy, data.client, m_pid, 0, 1, False, XA_CARDINAL, &actual, &format, &count, &after,
                           &value) == Success &&
        value) {
        if (format == 32 && count == 1)
            data.process = static_cast<int64_t>(*reinterpret_cast<const unsigned long*>(value) & 0xFFFFFFFFul);
        XFree(value);
    }
}

void X11WindowSource::readShape(Window frame, const XWindowAttributes& attributes, WindowInfo& info) {
    int border = attributes.border_width;
    Rect outer = Rect::fromSize(attributes.x, attributes.y, attributes.width + 2 * border,
                                attributes.height + 2 * border);
    info.rects.setCount(0);
    if (m_hasShape) {
        int count = 0, ordering = 0;
        XRectangle* rects = XShapeGetRectangles(m_connection.display(), frame, ShapeBounding, &count, &ordering);
        if (rects) {
            // Shape rectangles are relative to the inside corner of the border.
            int ox = attributes.x + border;
            int oy = attributes.y + border;
            for (int i = 0; i < count; ++i) {
                Rect r = Rect::fromSize(ox + rects[i].x, oy + rects[i].y, rects[i].width, rects[i].height)
                             .intersected(outer);
                if (!r.isEmpty())
                    info.rects.add(r);
            }
            XFree(rects);
            return;
        }
    }
    info.rects.add(outer);
}

bool X11WindowSource::listWindows(Array<WindowInfo>& out) {
    MutexLocker locker(m_connection.lock());
    if (!m_connection.isOpen())
        return false;
    Display* dpy = m_connection.display();
    follow();
    if (m_following) {
        takeEvents();
        if (m_listValid) {
            out = m_list;
            return true;
        }
    }
    X11ErrorTrap trap(dpy); // windows may vanish while we read them
    Window rootReturn = 0, parent = 0;
    Window* children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, m_connection.root(), &rootReturn, &parent, &children, &n))
        return false;

    out.setCount(0);
    std::unordered_set<Window> mapped;
    std::unordered_set<Window> present;
    for (unsigned i = n; i > 0; --i) { // the last child is the topmost
        Window frame = children[i - 1];
        if (m_following && m_hasShape) {
            // Before its shape is read: a change after that sends its event.
            present.insert(frame);
            if (m_shapeWatched.insert(frame).second)
                XShapeSelectInput(dpy, frame, ShapeNotifyMask);
        }
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(dpy, frame, &attributes) || attributes.c_class == InputOnly)
            continue;
        bool viewable = attributes.map_state == IsViewable;
        ClientData data;
        auto cached = m_cache.find(frame);
        if (viewable && cached != m_cache.end()) {
            data = cached->second;
        } else {
            readClient(frame, attributes.override_redirect != 0, data);
            if (viewable)
                m_cache[frame] = data;
        }
        if (viewable)
            mapped.insert(frame);

        WindowInfo info;
        info.id = data.client;
        info.role = data.role;
        info.owner = data.owner;
        info.process = data.process;
        // Never Layered: a translucent (32-bit) window is part of what a grab of the root
        // window reads, with or without a compositing manager, so it is hidden or shown like
        // any other window (the help balloons and popups of this program among them).
        info.flags = viewable ? WindowInfo::Visible : 0u;
        if (viewable)
            readShape(frame, attributes, info);
        out.add(info);
    }
    if (children)
        XFree(children);
    for (auto it = m_cache.begin(); it != m_cache.end();)
        it = mapped.count(it->first) ? std::next(it) : m_cache.erase(it);
    for (auto it = m_shapeWatched.begin(); it != m_shapeWatched.end();)
        it = present.count(*it) ? std::next(it) : m_shapeWatched.erase(it); // gone from the root

    WindowInfo desktop;
    desktop.id = m_connection.root();
    desktop.role = WindowRole::Desktop;
    desktop.rects.add(m_connection.rootBounds());
    out.add(desktop);
    // A window that vanished while it was read sends its event too; a read with errors is
    // not kept all the same.
    bool clean = trap.sync() == 0;
    if (m_following && clean) {
        m_list = out;
        m_listValid = true;
    }
    return true;
}

Window X11WindowSource::topLevelOf(Display* dpy, Window window) {
    const Window root = DefaultRootWindow(dpy);
    for (int guard = 0; window && window != root && guard < 64; ++guard) {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned n = 0;
        if (!XQueryTree(dpy, window, &rootReturn, &parent, &children, &n))
            return 0;
        if (children)
            XFree(children);
        if (parent == root)
            return window;
        window = parent;
    }
    return 0;
}

WindowId X11WindowSource::foregroundWindow() {
    MutexLocker locker(m_connection.lock());
    if (!m_connection.isOpen())
        return 0;
    Display* dpy = m_connection.display();
    follow();
    if (m_following) {
        takeEvents();
        if (m_activeValid && m_activeWindow)
            return m_activeWindow;
    }
    X11ErrorTrap trap(dpy);
    if (!m_following || !m_activeValid) { // else it is known to name no window
        Window active = 0;
        Atom actual = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* value = nullptr;
        if (XGetWindowProperty(dpy, m_connection.root(), m_active, 0, 1, False, XA_WINDOW, &actual, &format, &count,
                               &after, &value) == Success &&
            value) {
            if (format == 32 && count == 1)
                active = static_cast<Window>(*reinterpret_cast<const unsigned long*>(value));
            XFree(value);
        }
        if (m_following) {
            m_activeWindow = active;
            m_activeValid = true;
        }
        if (active)
            return active;
    }
    // No active window named: the focus decides.
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(dpy, &focus, &revert);
    if (focus == None)
        return 0;
    if (focus == PointerRoot) {
        Window rootReturn = 0, child = 0;
        int rx = 0, ry = 0, wx = 0, wy = 0;
        unsigned mask = 0;
        if (!XQueryPointer(dpy, m_connection.root(), &rootReturn, &child, &rx, &ry, &wx, &wy, &mask) || !child)
            return 0;
        focus = child;
    }
    Window top = topLevelOf(m_connection.display(), focus);
    if (!top)
        return 0;
    Window client = findClient(top, 2);
    WindowId result = client ? client : top;
    if (trap.sync() != 0)
        return 0;
    return result;
}

String X11WindowSource::windowTitle(WindowId window) {
    MutexLocker locker(m_connection.lock());
    if (!m_connection.isOpen() || window == 0)
        return String();
    Display* dpy = m_connection.display();
    X11ErrorTrap trap(dpy); // the window may be gone
    Window w = static_cast<Window>(window);
    String title;
    bool found = false;

    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    // Bytes beyond MaxTitleBytes are not needed: ask for one 32-bit unit more than that.
    long units = MaxTitleBytes / 4 + 1;
    if (XGetWindowProperty(dpy, w, m_netName, 0, units, False, m_utf8, &actual, &format, &count, &after, &value) ==
            Success &&
        value) {
        if (actual == m_utf8 && format == 8) {
            title = cutUtf8(reinterpret_cast<const char*>(value), count, MaxTitleBytes);
            found = true;
        }
        XFree(value);
    }
    if (!found) {
        XTextProperty property{};
        if (XGetWMName(dpy, w, &property) && property.value) {
            char** list = nullptr;
            int n = 0;
            if (property.nitems > 0 && Xutf8TextPropertyToTextList(dpy, &property, &list, &n) >= Success && list) {
                if (n > 0 && list[0])
                    title = cutUtf8(list[0], std::strlen(list[0]), MaxTitleBytes);
                XFreeStringList(list);
            }
            XFree(property.value);
        }
    }
    if (trap.sync() != 0)
        return String();
    return title;
}

bool X11WindowSource::windowIcon(WindowId window, WindowIcon& out) {
    out = WindowIcon();
    MutexLocker locker(m_connection.lock());
    if (!m_connection.isOpen() || window == 0)
        return false;
    Display* dpy = m_connection.display();
    X11ErrorTrap trap(dpy);
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(dpy, static_cast<Window>(window), m_icon, 0, MaxIconItems, False, XA_CARDINAL, &actual,
                           &format, &count, &after, &value) != Success ||
        !value) {
        trap.sync();
        return false;
    }
    bool ok = false;
    if (actual == XA_CARDINAL && format == 32 && count >= 2) {
        // Xlib hands 32-bit items as longs; only the low 32 bits carry the value.
        const unsigned long* longs = reinterpret_cast<const unsigned long*>(value);
        std::vector<uint32_t> items(count);
        for (unsigned long i = 0; i < count; ++i)
            items[i] = static_cast<uint32_t>(longs[i] & 0xFFFFFFFFul);
        ok = WindowIcon::pickNearest(items.data(), items.size(), WindowIcon::PreferredSize, out);
    }
    XFree(value);
    if (trap.sync() != 0) {
        out = WindowIcon();
        return false;
    }
    return ok;
}

} // namespace velmio
