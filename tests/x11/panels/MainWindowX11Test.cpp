#include <gtest/gtest.h> // first: Xlib's macros clash with gtest's names

#include "tests/support/PanelTestSupport.h"

#include <QWindow>

#include "tests/support/WaitUntil.h"

// Xlib last: its macros (Status, Bool) clash with Qt's names.
#include "platform/x11/X11WindowShell.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <vector>

using namespace velmio;
using namespace velmio::test;

namespace {

std::vector<Atom> windowStates(Display* d, Window w) {
    Atom property = XInternAtom(d, "_NET_WM_STATE", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<Atom> out;
    if (XGetWindowProperty(d, w, property, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
        data) {
        const Atom* atoms = reinterpret_cast<const Atom*>(data);
        out.assign(atoms, atoms + count);
    }
    if (data)
        XFree(data);
    return out;
}

bool has(const std::vector<Atom>& list, Atom a) { return std::find(list.begin(), list.end(), a) != list.end(); }

} // namespace

TEST(MainWindowX11, TaskbarEntryAndCoveredOnARealServer) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "no X display";
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    X11WindowShell shell;
    ASSERT_TRUE(shell.isOpen());
    FakePanelCore core;
    MainWindow window(core, &shell);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1024); });
    window.initPanels({new ControlbarPanel(window, core)});
    window.setTaskbarButtonVisible(false);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    const Window own = static_cast<Window>(window.winId());
    const Atom skip = XInternAtom(d, "_NET_WM_STATE_SKIP_TASKBAR", False);
    EXPECT_TRUE(waitUntil([&] { return has(windowStates(d, own), skip); }));
    window.setTaskbarButtonVisible(true);
    EXPECT_TRUE(waitUntil([&] { return !has(windowStates(d, own), skip); }));

    EXPECT_FALSE(window.isCoveredByOtherWindow());
    // Another program's window over the main window.
    const QRect frame = window.frameGeometry();
    Window other = XCreateSimpleWindow(d, DefaultRootWindow(d), frame.x() + 20, frame.y() + 10, 80, 30, 0, 0, 0);
    long pid = getpid() + 100000;
    XChangeProperty(d, other, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XMapRaised(d, other);
    XSync(d, False);
    EXPECT_TRUE(waitUntil([&] { return window.isCoveredByOtherWindow(); }));
    XUnmapWindow(d, other);
    XSync(d, False);
    EXPECT_TRUE(waitUntil([&] { return !window.isCoveredByOtherWindow(); }));
    XDestroyWindow(d, other);
    XCloseDisplay(d);
}
