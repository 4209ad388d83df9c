// The tray's Panel entry on a real X server: a window minimised by the window manager (which
// marks it iconic in WM_STATE) unticks the entry, and the window restored ticks it again.
#include <gtest/gtest.h> // first: Xlib's macros clash with gtest's names

#include "app/panels/ControlbarPanel.h"
#include "app/panels/MainWindow.h"
#include "tests/support/TrayTestSupport.h"

#include <QWindow>

#include "tests/support/WaitUntil.h"

// Xlib last: its macros (Status, Bool) clash with Qt's names.
#include <X11/Xlib.h>

using namespace velmio;
using namespace velmio::test;

namespace {

// What a window manager writes when it iconifies (3) or restores (1) a window.
void setWmState(Display* d, Window w, long state) {
    const Atom wmState = XInternAtom(d, "WM_STATE", False);
    const long data[2] = {state, 0};
    XChangeProperty(d, w, wmState, wmState, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(data), 2);
    XSync(d, False);
}

} // namespace

TEST(TrayPanelEntryX11, FollowsAMinimiseAndRestoreByTheWindowManager) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "no X display";
    Display* d = XOpenDisplay(nullptr);
    ASSERT_NE(d, nullptr);
    FakeSessionCore core;
    FakeTrayHost host;
    ParticipantMenus menus(core);
    MainWindow window(core, nullptr);
    window.setAvailableAreaSource([] { return QRect(0, 0, 1280, 1024); });
    window.initPanels({new ControlbarPanel(window, core)});
    TrayManager tray(core, host, menus, &window);
    tray.setTrayAvailableProbe([] { return false; }); // minimised, never hidden
    tray.createTrayIcon();
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    EXPECT_TRUE(tray.panelAction()->isChecked());

    const Window own = static_cast<Window>(window.winId());
    setWmState(d, own, 3);
    EXPECT_TRUE(waitUntil([&] { return window.isMinimized(); }));
    EXPECT_FALSE(tray.panelAction()->isChecked());
    setWmState(d, own, 1);
    EXPECT_TRUE(waitUntil([&] { return !window.isMinimized(); }));
    EXPECT_TRUE(tray.panelAction()->isChecked());
    XCloseDisplay(d);
}
