// The presenter's preview window on a real X server without a window manager (nothing
// keeps a window on top there but the program itself): it stays above the main window when
// the main window comes to the front, moves over it or grows, and keeps off a system tray
// along the screen's bottom edge (no work area leaves the tray out).

#include <gtest/gtest.h> // first: Xlib's macros clash with gtest's names

#include "app/panels/BackMonitorDialog.h"
#include "tests/support/PanelTestSupport.h"

#include <QWindow>

#include "tests/support/WaitUntil.h"

// Xlib last: its macros (Status, Bool) clash with Qt's names.
#include "platform/x11/X11WindowShell.h"

#include <X11/Xlib.h>

using namespace velmio;
using namespace velmio::test;

namespace {

// Whether the top-level window `upper` stands above `lower` among the root's children.
bool stackedAbove(Display* d, Window upper, Window lower) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return false;
    int upperAt = -1, lowerAt = -1;
    for (unsigned int i = 0; i < count; ++i) {
        if (children[i] == upper)
            upperAt = static_cast<int>(i);
        if (children[i] == lower)
            lowerAt = static_cast<int>(i);
    }
    if (children)
        XFree(children);
    return upperAt >= 0 && lowerAt >= 0 && upperAt > lowerAt;
}

bool exposed(const QWidget& widget) { return widget.windowHandle() && widget.windowHandle()->isExposed(); }

} // namespace

TEST(BackMonitorX11, StaysAboveTheMainWindowAndOffTheTray) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "no X display";
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    const int width = DisplayWidth(d, DefaultScreen(d)), height = DisplayHeight(d, DefaultScreen(d));
    const QRect screen(0, 0, width, height);

    // A tray at the bottom right: a window holding the tray selection, as a tray program's.
    const QRect trayArea(width - 200, height - 24, 200, 24);
    Window tray = XCreateSimpleWindow(d, DefaultRootWindow(d), trayArea.x(), trayArea.y(), 200, 24, 0, 0, 0x808080);
    XSetSelectionOwner(d, XInternAtom(d, "_NET_SYSTEM_TRAY_S0", False), tray, CurrentTime);
    XMapRaised(d, tray);
    XSync(d, False);
    X11WindowShell shell;
    ASSERT_TRUE(shell.isOpen());
    ASSERT_TRUE(waitUntil([&] { return !shell.systemTrayFrame().isEmpty(); }));
    EXPECT_EQ(shell.systemTrayFrame(), Rect::fromSize(trayArea.x(), trayArea.y(), 200, 24));

    FakePanelCore core;
    MainWindow window(core, &shell);
    window.setAvailableAreaSource([screen] { return screen; });
    window.initPanels({new ControlbarPanel(window, core)});
    window.show();
    ASSERT_TRUE(waitUntil([&] { return exposed(window); }));

    // Placed in the screen's bottom-right corner before the tray was known: shown, it stands
    // above the tray's strip.
    BackMonitorDialog preview(nullptr, QSize(width, height), screen);
    preview.setWindowShell(&shell);
    preview.setKeptAbove(&window);
    preview.show();
    ASSERT_TRUE(waitUntil([&] { return exposed(preview); }));
    EXPECT_FALSE(preview.frameGeometry().intersects(trayArea))
        << preview.x() << "," << preview.y() << " " << preview.width() << "x" << preview.height();
    EXPECT_TRUE(screen.contains(preview.frameGeometry()));
    const Window own = static_cast<Window>(preview.winId());
    const Window main = static_cast<Window>(window.winId());
    ASSERT_TRUE(waitUntil([&] { return stackedAbove(d, own, main); }));

    // The main window moved over it and brought to the front (the screen's change, the tray's
    // Panel entry), then grown by a panel: each time the preview comes back on top.
    window.move(preview.x() - 60, preview.y() - 100);
    window.raise();
    EXPECT_TRUE(waitUntil([&] { return stackedAbove(d, own, main); })) << "after the main window came to the front";
    XRaiseWindow(d, main); // raised behind the program's back
    XSync(d, False);
    window.resize(window.width(), window.height() + 200);
    EXPECT_TRUE(waitUntil([&] { return stackedAbove(d, own, main); })) << "after the main window grew";

    preview.hide();
    window.hide();
    XDestroyWindow(d, tray);
    XCloseDisplay(d);
}

// Where the preview stands when a tray lies in its area: the area ends before the tray's
// side, along the edge the tray lies on; a tray elsewhere changes nothing.
TEST(BackMonitorX11, TheAreaOffTheTray) {
    const QRect area(0, 0, 1024, 768);
    struct Case {
        const char* name;
        QRect tray, expected;
    } cases[] = {
        {"bottom", {900, 744, 124, 24}, {0, 0, 1024, 744}},
        {"top", {900, 0, 124, 24}, {0, 24, 1024, 744}},
        {"right", {1000, 300, 24, 200}, {0, 0, 1000, 768}},
        {"left", {0, 300, 24, 200}, {24, 0, 1000, 768}},
        {"outside", {1100, 0, 124, 24}, area},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BackMonitorDialog::areaOffTheTray(area, c.tray), c.expected) << c.name;
}
