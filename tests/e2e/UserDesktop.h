#pragma once
// UserDesktop: a user's desktop for the end-to-end tests that drive the shipping program from
// outside, as a user does: a private X display (Xvfb, or on request Xvnc, whose screen can
// grow and shrink) with a window manager (openbox) and a
// compositing manager (xcompmgr, else picom), and on request a system tray (trayer) at the
// top or the bottom edge, a panel that keeps its strip free of windows (a strut: the work
// area ends at it). The test finds the program's windows as the X server has them (the windows
// whose _NET_WM_PID names the program's process, their title, place and size) and works them
// with real pointer and key input (xdotool, which sends it through the XTEST extension):
// nothing inside the program helps. Everything started here ends with the object.
//
// The test's thread. Nothing is thrown; a tool that fails makes the calling step fail.

#include <QImage>
#include <QRect>
#include <QString>

#include "ProgramProcess.h"
#include "RootPicture.h"
#include "XvfbProcess.h"

#include "tests/support/ProxyProcess.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/XvncProcess.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/types.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmio::test {

class UserDesktop {
public:
    // A top-level window as the X server has it: the absolute place of its inside (without
    // the window manager's frame), its size and title.
    struct Window {
        unsigned long id = 0;
        int x = 0, y = 0, width = 0, height = 0;
        std::string title;
        bool contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
    };

    // What is missing to build such a desktop here (empty: nothing).
    static std::string missingTools(bool withTray) {
        std::string missing;
        auto lacks = [&missing](const std::string& what) { missing += (missing.empty() ? "" : ", ") + what; };
        for (const char* tool : {"openbox", "xdotool"})
            if (findProgram(tool).empty())
                lacks(tool);
        if (findProgram("xcompmgr").empty() && findProgram("picom").empty())
            lacks("xcompmgr (or picom)");
        if (withTray && findProgram("trayer").empty())
            lacks("trayer");
        return missing;
    }

    enum class Server { Xvfb, Xvnc };
    // Where the tray stands, if there is one.
    enum class Tray { Without, Top, Bottom };

    UserDesktop(int width, int height, bool withTray, Server server = Server::Xvfb)
        : UserDesktop(width, height, withTray ? Tray::Top : Tray::Without, server) {}
    UserDesktop(int width, int height, Tray tray, Server server = Server::Xvfb) : m_withTray(tray != Tray::Without) {
        if (server == Server::Xvnc)
            m_server = std::make_unique<XvncProcess>(width, height);
        else
            m_server = std::make_unique<XvfbProcess>(width, height);
        if (!m_server->isUp())
            return;
        m_display = XOpenDisplay(m_server->name().c_str());
        if (!m_display)
            return;
        const std::vector<std::string> env{"DISPLAY=" + m_server->name(), "HOME=/tmp"};
        m_manager = std::make_unique<ProgramProcess>(findProgram("openbox"), std::vector<std::string>{}, env,
                                                     "/dev/null");
        const std::string xcompmgr = findProgram("xcompmgr");
        if (!xcompmgr.empty())
            m_compositor = std::make_unique<ProgramProcess>(xcompmgr, std::vector<std::string>{}, env, "/dev/null");
        else
            m_compositor = std::make_unique<ProgramProcess>(
                findProgram("picom"), std::vector<std::string>{"--backend", "xrender", "--no-vsync"}, env, "/dev/null");
        if (tray != Tray::Without)
            m_tray = std::make_unique<ProgramProcess>(
                findProgram("trayer"),
                std::vector<std::string>{"--edge", tray == Tray::Top ? "top" : "bottom", "--align", "right",
                                         "--widthtype", "request", "--height", "24", "--SetDockType", "true",
                                         "--SetPartialStrut", "true"},
                env, "/dev/null");
    }
    ~UserDesktop() {
        m_tray.reset();
        m_compositor.reset();
        m_manager.reset();
        if (m_display)
            XCloseDisplay(m_display);
    }
    UserDesktop(const UserDesktop&) = delete;
    UserDesktop& operator=(const UserDesktop&) = delete;

    bool isUp() const { return m_display != nullptr; }
    const std::string& name() const { return m_server->name(); }
    // The screen set to width x height, as docking a laptop does (an Xvnc desktop; the size
    // one it offers); false when it is not made.
    bool resize(int width, int height) const { return resizeScreen(m_display, width, height); }

    // Waits until the window manager, the compositing manager and the tray (when asked for)
    // have taken the screen.
    bool waitReady() {
        std::vector<Atom> selections = {XInternAtom(m_display, "WM_S0", False),
                                        XInternAtom(m_display, "_NET_WM_CM_S0", False)};
        if (m_withTray)
            selections.push_back(XInternAtom(m_display, "_NET_SYSTEM_TRAY_S0", False));
        return waitUntil([&] {
            for (Atom selection : selections)
                if (XGetSelectionOwner(m_display, selection) == 0)
                    return false;
            return true;
        });
    }

    // The mapped windows of a process, lowest first (the order the windows stack in).
    std::vector<Window> windowsOf(pid_t pid) const {
        std::vector<Window> windows;
        Quiet quiet(m_display);
        collect(
            DefaultRootWindow(m_display), [&](::Window w) { return pidOf(w) == pid; }, windows);
        return windows;
    }
    // The window of a process that matches (the highest of several), waiting for it.
    std::optional<Window> waitForWindow(pid_t pid, const std::function<bool(const Window&)>& match) const {
        std::optional<Window> found;
        waitUntil([&] {
            found.reset();
            for (const Window& window : windowsOf(pid))
                if (match(window))
                    found = window;
            return found.has_value();
        });
        return found;
    }
    // A window of the given title (and size, when given: a dialog's fixed size).
    static std::function<bool(const Window&)> titled(const std::string& title, int width = 0, int height = 0) {
        return [=](const Window& w) {
            return w.title == title && (width == 0 || w.width == width) && (height == 0 || w.height == height);
        };
    }

    // Waits until the keyboard focus is in the window (keys typed then go to it: the window
    // manager gives a window the focus a little after mapping it or after a click in it).
    bool waitForFocus(const Window& window) const {
        return waitUntil([&] {
            ::Window focus = 0;
            int revert = 0;
            XGetInputFocus(m_display, &focus, &revert);
            return focus == window.id;
        });
    }

    // The icon a process put in the tray (a window of the process inside the tray's).
    std::optional<Window> trayIconOf(pid_t pid) const {
        Quiet quiet(m_display);
        std::vector<Window> trays;
        collect(
            DefaultRootWindow(m_display), [&](::Window w) { return classOf(w) == "trayer"; }, trays);
        for (const Window& tray : trays) {
            std::vector<Window> icons;
            collect(
                tray.id, [&](::Window w) { return pidOf(w) == pid; }, icons);
            if (!icons.empty())
                return icons.front();
        }
        return std::nullopt;
    }

    // The windows of a process now, one "id "title" w x h at x,y" a line (for failures).
    std::string describeWindows(pid_t pid) const {
        std::string text;
        for (const Window& w : windowsOf(pid))
            text += std::to_string(w.id) + " \"" + w.title + "\" " + std::to_string(w.width) + " x " +
                    std::to_string(w.height) + " at " + std::to_string(w.x) + "," + std::to_string(w.y) + "\n";
        return text;
    }

    // --- The work area and the frames the window manager puts round windows ---

    // The work area the window manager announces (_NET_WORKAREA of the first desktop): the
    // screen without the struts of panels and trays. Empty when none is announced.
    QRect workArea() const {
        const std::vector<long> values = cardinals(DefaultRootWindow(m_display), "_NET_WORKAREA", 4);
        if (values.size() < 4)
            return QRect();
        return QRect(static_cast<int>(values[0]), static_cast<int>(values[1]), static_cast<int>(values[2]),
                     static_cast<int>(values[3]));
    }
    // A window with its frame (title bar and borders, _NET_FRAME_EXTENTS), on the screen.
    QRect withFrame(const Window& window) const {
        QRect rect(window.x, window.y, window.width, window.height);
        const std::vector<long> e = cardinals(window.id, "_NET_FRAME_EXTENTS", 4); // left, right, top, bottom
        if (e.size() == 4)
            rect.adjust(-static_cast<int>(e[0]), -static_cast<int>(e[2]), static_cast<int>(e[1]),
                        static_cast<int>(e[3]));
        return rect;
    }
    // Waits until the window manager has handled every request made before the call: it
    // handles them in the order they came, so once a window of ours, mapped now, is up,
    // the programs' earlier moves and resizes have been carried out (and stand on the server).
    // The probe takes no focus (it asks for none, and its user time 0 says it was not asked
    // for): a window manager that focused it would take the focus from a menu the program
    // has just opened and not yet grabbed for, and the menu would close.
    bool settle() const {
        const ::Window probe = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 1, 1, 0, 0, 0);
        XSizeHints hints{};
        hints.flags = USPosition;
        XSetWMNormalHints(m_display, probe, &hints);
        XWMHints wmHints{};
        wmHints.flags = InputHint;
        wmHints.input = False;
        XSetWMHints(m_display, probe, &wmHints);
        const long userTime = 0;
        XChangeProperty(m_display, probe, XInternAtom(m_display, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(&userTime), 1);
        XMapWindow(m_display, probe);
        XSync(m_display, False);
        const bool mapped = waitUntil([&] {
            XWindowAttributes attributes;
            return XGetWindowAttributes(m_display, probe, &attributes) && attributes.map_state == IsViewable;
        });
        XDestroyWindow(m_display, probe);
        XSync(m_display, False);
        return mapped;
    }

    // The whole screen as the server shows it (its root window: what the compositing
    // manager painted).
    QImage screen() const { return rootPicture(m_display); }
    // The screen saved to file as PNG.
    void shot(const std::string& file) const { screen().save(QString::fromStdString(file)); }

    // Real input: the pointer moved there and clicked (1 left, 3 right), text typed, keys
    // pressed ("Return", "ctrl+a", several apart by spaces). The server takes the move and
    // the click after it in order.
    bool click(int x, int y, int button = 1) const {
        return run("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " + std::to_string(button));
    }
    // A double click of the left button, its two clicks 50 ms apart.
    bool doubleClick(int x, int y) const {
        return run("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click --repeat 2 --delay 50 1");
    }
    // A drag with the left button held: pressed at the first point, moved through the others,
    // released at the last.
    bool drag(const std::vector<std::pair<int, int>>& points) const {
        std::string command;
        for (size_t i = 0; i < points.size(); ++i) {
            command += "mousemove " + std::to_string(points[i].first) + " " + std::to_string(points[i].second) + " ";
            if (i == 0)
                command += "mousedown 1 ";
        }
        return run(command + "mouseup 1");
    }
    bool type(const std::string& text) const {
        std::string quoted = "'";
        for (char c : text)
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return run("type --delay 20 " + quoted + "'");
    }
    bool key(const std::string& keys) const { return run("key --delay 20 " + keys); }

private:
    // Errors of requests about windows that went meanwhile are ignored while it lives.
    class Quiet {
    public:
        explicit Quiet(Display* display) : m_display(display), m_old(XSetErrorHandler(&ignore)) {}
        ~Quiet() {
            XSync(m_display, False);
            XSetErrorHandler(m_old);
        }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        static int ignore(Display*, XErrorEvent*) { return 0; }
        Display* m_display;
        int (*m_old)(Display*, XErrorEvent*);
    };

    bool run(const std::string& arguments) const {
        return std::system(("DISPLAY=" + name() + " xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
    }

    // The mapped windows under parent (parent left out) that match, lowest first.
    void collect(::Window parent, const std::function<bool(::Window)>& match, std::vector<Window>& out) const {
        ::Window root = 0, up = 0;
        ::Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, parent, &root, &up, &children, &count))
            return;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(m_display, children[i], &attributes) || attributes.map_state != IsViewable)
                continue;
            if (match(children[i])) {
                Window window;
                window.id = children[i];
                window.width = attributes.width;
                window.height = attributes.height;
                ::Window child = 0;
                XTranslateCoordinates(m_display, children[i], root, 0, 0, &window.x, &window.y, &child);
                window.title = titleOf(children[i]);
                out.push_back(window);
            }
            collect(children[i], match, out);
        }
        if (children)
            XFree(children);
    }

    // Up to count 32-bit values of a CARDINAL property (empty when it is not there).
    std::vector<long> cardinals(::Window window, const char* property, long count) const {
        Atom type = 0;
        int format = 0;
        unsigned long got = 0, after = 0;
        unsigned char* data = nullptr;
        std::vector<long> values;
        Quiet quiet(m_display);
        if (XGetWindowProperty(m_display, window, XInternAtom(m_display, property, False), 0, count, False, XA_CARDINAL,
                               &type, &format, &got, &after, &data) == Success &&
            data && format == 32) {
            const long* items = reinterpret_cast<const long*>(data);
            values.assign(items, items + got);
        }
        if (data)
            XFree(data);
        return values;
    }

    pid_t pidOf(::Window window) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        pid_t pid = 0;
        if (XGetWindowProperty(m_display, window, XInternAtom(m_display, "_NET_WM_PID", False), 0, 1, False,
                               XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
            data && format == 32 && count == 1)
            pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
        if (data)
            XFree(data);
        return pid;
    }

    std::string titleOf(::Window window) const {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::string title;
        if (XGetWindowProperty(m_display, window, XInternAtom(m_display, "_NET_WM_NAME", False), 0, 1024, False,
                               XInternAtom(m_display, "UTF8_STRING", False), &type, &format, &count, &after,
                               &data) == Success &&
            data && format == 8)
            title.assign(reinterpret_cast<char*>(data), count);
        if (data)
            XFree(data);
        return title;
    }

    std::string classOf(::Window window) const {
        XClassHint hint{};
        std::string name;
        if (XGetClassHint(m_display, window, &hint)) {
            name = hint.res_class ? hint.res_class : "";
            if (name.empty() && hint.res_name)
                name = hint.res_name;
            XFree(hint.res_name);
            XFree(hint.res_class);
        }
        for (char& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return name;
    }

    std::unique_ptr<XServerProcess> m_server;
    bool m_withTray = false;
    Display* m_display = nullptr;
    std::unique_ptr<ProgramProcess> m_manager;
    std::unique_ptr<ProgramProcess> m_compositor;
    std::unique_ptr<ProgramProcess> m_tray;
};

} // namespace velmio::test
