#include <gtest/gtest.h> // first: Xlib's macros clash with gtest's names

#include "engine/presenter/CurtainEngine.h"
#include "engine/presenter/DesktopMonitor.h"
#include "platform/x11/X11MonitorSource.h"
#include "platform/x11/X11ScreenGrabber.h"
#include "platform/x11/X11WindowSource.h"

#include "tests/support/X11TestDisplay.h"

#include <X11/extensions/shape.h>

using namespace velmio;
using velmio::test::X11TestDisplay;

namespace {

uint32_t stripes(int x, int y) { return ((x / 4 + y / 4) & 1) ? 0xC03020u : 0x20A0E0u; }
uint32_t dots(int x, int y) { return (x % 3 == 0 && y % 3 == 0) ? 0xFFFFFFu : 0x102010u; }

const WindowInfo* findWindow(const Array<WindowInfo>& list, WindowId id, int* position = nullptr) {
    for (int i = 0; i < list.count; ++i)
        if (list[i].id == id) {
            if (position)
                *position = i;
            return &list[i];
        }
    return nullptr;
}

} // namespace

TEST(X11Curtain, UnsharedWindowIsReplacedInTheCapturedFrame) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    Window shared = x.makeWindow(40, 40, 120, 90, stripes);
    Window hidden = x.makeWindow(220, 60, 100, 80, dots);
    x.setWindowType(shared, "_NET_WM_WINDOW_TYPE_NORMAL");
    x.setWindowType(hidden, "_NET_WM_WINDOW_TYPE_NORMAL");

    X11ScreenGrabber grabber;
    X11MonitorSource monitors;
    X11WindowSource windows;
    DesktopMonitor desktop(grabber, monitors);
    CurtainEngine curtain(windows);
    curtain.setWindowSelected(shared, true);

    VideoFrame* frame = desktop.capture(nullptr, 100);
    ASSERT_FALSE(desktop.captureFailed());
    Rect area = desktop.sharedArea();
    ASSERT_TRUE(curtain.applyCurtain(*frame, area));

    auto at = [&](int dx, int dy) { return frame->pixels.data[(dy - area.top) * frame->width + (dx - area.left)]; };
    int badShared = 0, badHidden = 0;
    for (int y = 0; y < 90; ++y)
        for (int xx = 0; xx < 120; ++xx)
            badShared += at(40 + xx, 40 + y) != (0xFF000000u | stripes(xx, y));
    for (int y = 0; y < 80; ++y)
        for (int xx = 0; xx < 100; ++xx)
            badHidden += at(220 + xx, 60 + y) != 0xFF3A6EA5u;
    EXPECT_EQ(badShared, 0);
    EXPECT_EQ(badHidden, 0);
    EXPECT_EQ(at(5, 5), 0xFF3A6EA5u); // the desktop is hidden by default

    // Remote input follows the same area.
    EXPECT_TRUE(curtain.isPointVisible(100, 100));
    EXPECT_FALSE(curtain.isPointVisible(250, 100));
    XDestroyWindow(x.display, shared);
    XDestroyWindow(x.display, hidden);
}

TEST(X11Curtain, WindowSourceReadsRolesOwnersProcessesShapesAndFocus) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    Window main = x.makeWindow(10, 10, 200, 150, stripes);
    x.setWindowType(main, "_NET_WM_WINDOW_TYPE_NORMAL");
    x.setCardinal(main, "_NET_WM_PID", 31337);
    Window tip = x.makeWindow(30, 170, 60, 20, dots);
    x.setWindowType(tip, "_NET_WM_WINDOW_TYPE_TOOLTIP");
    XSetTransientForHint(x.display, tip, main);
    Window popup = x.makeWindow(300, 10, 50, 50, dots); // override-redirect without a type
    XRectangle parts[2] = {{0, 0, 10, 10}, {20, 20, 30, 30}};
    XShapeCombineRectangles(x.display, popup, ShapeBounding, 0, 0, parts, 2, ShapeSet, Unsorted);
    XSetInputFocus(x.display, main, RevertToPointerRoot, CurrentTime);
    XSync(x.display, False);

    X11WindowSource source;
    Array<WindowInfo> list;
    ASSERT_TRUE(source.listWindows(list));
    int mainAt = -1, tipAt = -1, popupAt = -1;
    const WindowInfo* m = findWindow(list, main, &mainAt);
    const WindowInfo* t = findWindow(list, tip, &tipAt);
    const WindowInfo* p = findWindow(list, popup, &popupAt);
    ASSERT_TRUE(m && t && p);
    EXPECT_LT(popupAt, tipAt); // topmost first
    EXPECT_LT(tipAt, mainAt);
    EXPECT_EQ(list[list.count - 1].role, WindowRole::Desktop); // the root closes the list
    EXPECT_EQ(list[list.count - 1].id, x.root());

    EXPECT_EQ(m->role, WindowRole::Application);
    EXPECT_EQ(m->process, 31337);
    EXPECT_EQ(m->bounds(), Rect::fromSize(10, 10, 200, 150));
    EXPECT_TRUE(m->has(WindowInfo::Visible));
    EXPECT_EQ(t->role, WindowRole::Tooltip);
    EXPECT_EQ(t->owner, main);
    EXPECT_EQ(p->role, WindowRole::Dropdown);
    ASSERT_EQ(p->rects.count, 2);
    EXPECT_EQ(p->rects[0], Rect::fromSize(300, 10, 10, 10));
    EXPECT_EQ(p->rects[1], Rect::fromSize(320, 30, 30, 30));

    EXPECT_EQ(source.foregroundWindow(), main);

    XUnmapWindow(x.display, tip);
    XSync(x.display, False);
    ASSERT_TRUE(source.listWindows(list));
    t = findWindow(list, tip);
    ASSERT_NE(t, nullptr); // still listed, so a choice survives while it is hidden
    EXPECT_FALSE(t->has(WindowInfo::Visible));
    for (Window w : {main, tip, popup})
        XDestroyWindow(x.display, w);
}
