#include <gtest/gtest.h> // first: Xlib's macros clash with gtest's names

#include "platform/x11/X11WindowShell.h"

#include "tests/support/X11TestDisplay.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

using namespace velmio;
using velmio::test::X11TestDisplay;

namespace {

// An ordinary (managed) top-level window of the given process, mapped on top.
Window makeAppWindow(X11TestDisplay& x, int left, int top, int width, int height, long pid) {
    Window w = XCreateSimpleWindow(x.display, x.root(), left, top, static_cast<unsigned>(width),
                                   static_cast<unsigned>(height), 0, 0, 0x808080);
    Atom pidAtom = XInternAtom(x.display, "_NET_WM_PID", False);
    XChangeProperty(x.display, w, pidAtom, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XSelectInput(x.display, w, StructureNotifyMask);
    XMapRaised(x.display, w);
    XSync(x.display, False);
    x.waitFor(w, MapNotify);
    return w;
}

std::vector<Atom> states(X11TestDisplay& x, Window w) {
    Atom property = XInternAtom(x.display, "_NET_WM_STATE", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<Atom> out;
    if (XGetWindowProperty(x.display, w, property, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data) ==
            Success &&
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

// The windows stand in the lower right corner, away from the other tests' windows on the
// same display.
TEST(X11WindowShell, TaskbarSwitchShowsInTheWindowState) {
    X11TestDisplay x;
    ASSERT_NE(x.display, nullptr);
    X11WindowShell shell;
    ASSERT_TRUE(shell.isOpen());
    Atom skip = XInternAtom(x.display, "_NET_WM_STATE_SKIP_TASKBAR", False);
    Atom above = XInternAtom(x.display, "_NET_WM_STATE_ABOVE", False);
    for (bool mapped : {false, true}) {
        SCOPED_TRACE(mapped);
        Window w = mapped ? makeAppWindow(x, 1100, 900, 100, 80, getpid())
                          : XCreateSimpleWindow(x.display, x.root(), 0, 0, 50, 50, 0, 0, 0);
        Atom property = XInternAtom(x.display, "_NET_WM_STATE", False);
        XChangeProperty(x.display, w, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&above), 1);
        XSync(x.display, False);
        shell.setTaskbarEntry(w, false);
        std::vector<Atom> now = states(x, w);
        EXPECT_TRUE(has(now, skip));
        EXPECT_TRUE(has(now, above));    // other states stay
        shell.setTaskbarEntry(w, false); // not twice
        now = states(x, w);
        EXPECT_EQ(std::count(now.begin(), now.end(), skip), 1);
        shell.setTaskbarEntry(w, true);
        now = states(x, w);
        EXPECT_FALSE(has(now, skip));
        EXPECT_TRUE(has(now, above));
        XDestroyWindow(x.display, w);
        XSync(x.display, False);
    }
}

TEST(X11WindowShell, CoveredByAnotherProgramsWindowOnly) {
    X11TestDisplay x;
    ASSERT_NE(x.display, nullptr);
    X11WindowShell shell;
    const long self = getpid();
    Window own = makeAppWindow(x, 900, 600, 250, 300, self);
    const Rect frame = Rect::fromSize(900, 600, 250, 300);
    EXPECT_FALSE(shell.isCovered(own, frame));

    // A window of this process on top (a dialog, a balloon) does not count.
    Window ours = makeAppWindow(x, 950, 650, 100, 100, self);
    EXPECT_FALSE(shell.isCovered(own, frame));

    // Another program's window over a corner does.
    Window other = makeAppWindow(x, 1100, 850, 150, 150, self + 100000);
    EXPECT_TRUE(shell.isCovered(own, frame));

    // Moved away: free again; raised below ours: not over it.
    XMoveWindow(x.display, other, 700, 950);
    XSync(x.display, False);
    EXPECT_FALSE(shell.isCovered(own, frame));
    XMoveWindow(x.display, other, 1100, 850);
    XLowerWindow(x.display, other);
    XSync(x.display, False);
    EXPECT_FALSE(shell.isCovered(own, frame));

    for (Window w : {own, ours, other})
        XDestroyWindow(x.display, w);
    XSync(x.display, False);
}
