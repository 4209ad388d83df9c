#include <gtest/gtest.h> // first: Xlib's macros clash with gtest's names

#include "engine/presenter/CurtainEngine.h"
#include "engine/presenter/DesktopMonitor.h"
#include "platform/x11/X11MonitorSource.h"
#include "platform/x11/X11ScreenGrabber.h"
#include "platform/x11/X11WindowSource.h"

#include "tests/support/WaitUntil.h"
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

namespace {

// Two lists read from the same screen say the same: the same windows in the same order,
// with the same roles, owners, processes, states and shapes.
::testing::AssertionResult sameList(const Array<WindowInfo>& got, const Array<WindowInfo>& fresh) {
    if (got.count != fresh.count)
        return ::testing::AssertionFailure() << got.count << " windows listed, a fresh read lists " << fresh.count;
    for (int i = 0; i < got.count; ++i) {
        const WindowInfo& a = got[i];
        const WindowInfo& b = fresh[i];
        bool same = a.id == b.id && a.role == b.role && a.owner == b.owner && a.process == b.process &&
                    a.flags == b.flags && a.rects.count == b.rects.count;
        for (int k = 0; same && k < a.rects.count; ++k)
            same = a.rects[k] == b.rects[k];
        if (!same)
            return ::testing::AssertionFailure() << "window " << i << " (0x" << std::hex << a.id << ") differs from "
                                                 << "a fresh read's (0x" << b.id << ")";
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// The source answers from its last read while no change came: every change another client
// makes before a call shows in that call's answer, whether the source follows the changes
// all along or stops following between calls.
TEST(X11Curtain, WindowSourceAnswersEveryChangeMadeBeforeTheCall) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    Atom active = XInternAtom(x.display, "_NET_ACTIVE_WINDOW", False);
    auto setActive = [&](Window w) {
        XChangeProperty(x.display, x.root(), active, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&w), 1);
        XSync(x.display, False);
    };

    for (int idleMs : {X11WindowSource::FollowIdleMs, 0}) {
        SCOPED_TRACE(idleMs ? "following all along" : "following ends between calls");
        Window a = x.makeWindow(10, 10, 120, 90, stripes);
        x.setWindowType(a, "_NET_WM_WINDOW_TYPE_NORMAL");
        Window b = x.makeWindow(200, 40, 60, 60, dots);
        Window c = 0;
        setActive(a);

        X11WindowSource source;
        source.setFollowIdle(idleMs);
        Array<WindowInfo> list, fresh;
        auto check = [&](const char* step) {
            SCOPED_TRACE(step);
            XSync(x.display, False);
            ASSERT_TRUE(source.listWindows(list));
            X11WindowSource reader;
            ASSERT_TRUE(reader.listWindows(fresh));
            EXPECT_TRUE(sameList(list, fresh));
        };
        check("first read");
        EXPECT_EQ(source.foregroundWindow(), a);
        check("nothing changed");

        XMoveResizeWindow(x.display, a, 30, 20, 150, 100);
        check("moved and resized");
        EXPECT_EQ(findWindow(list, a)->bounds(), Rect::fromSize(30, 20, 150, 100));
        XRaiseWindow(x.display, a);
        check("raised");
        int aAt = -1, bAt = -1;
        findWindow(list, a, &aAt);
        findWindow(list, b, &bAt);
        EXPECT_LT(aAt, bAt);
        XRectangle parts[1] = {{0, 0, 20, 20}};
        XShapeCombineRectangles(x.display, b, ShapeBounding, 0, 0, parts, 1, ShapeSet, Unsorted);
        check("shaped");
        ASSERT_EQ(findWindow(list, b)->rects.count, 1);
        EXPECT_EQ(findWindow(list, b)->rects[0], Rect::fromSize(200, 40, 20, 20));
        XUnmapWindow(x.display, a);
        check("unmapped");
        EXPECT_FALSE(findWindow(list, a)->has(WindowInfo::Visible));
        XMapWindow(x.display, a);
        check("mapped again");
        EXPECT_TRUE(findWindow(list, a)->has(WindowInfo::Visible));
        XDestroyWindow(x.display, b);
        check("destroyed");
        EXPECT_EQ(findWindow(list, b), nullptr);
        c = x.makeWindow(300, 300, 40, 40, dots);
        x.setWindowType(c, "_NET_WM_WINDOW_TYPE_TOOLTIP");
        XSetTransientForHint(x.display, c, a);
        XUnmapWindow(x.display, c); // its properties are read when it maps
        XMapWindow(x.display, c);
        check("made");
        ASSERT_NE(findWindow(list, c), nullptr);
        EXPECT_EQ(findWindow(list, c)->role, WindowRole::Tooltip);
        EXPECT_EQ(findWindow(list, c)->owner, a);

        setActive(c);
        EXPECT_EQ(source.foregroundWindow(), c);
        XDeleteProperty(x.display, x.root(), active);
        XSetInputFocus(x.display, a, RevertToPointerRoot, CurrentTime);
        XSync(x.display, False);
        EXPECT_EQ(source.foregroundWindow(), a); // no active window named: the focus
        setActive(c);
        EXPECT_EQ(source.foregroundWindow(), c);
        XDeleteProperty(x.display, x.root(), active);
        for (Window w : {a, c})
            XDestroyWindow(x.display, w);
        XSync(x.display, False);
    }
}

// Nobody asks for the list any more: the source stops following, so the server keeps no
// events for it, and its next answer is a fresh read.
TEST(X11Curtain, WindowSourceStopsFollowingWhenNobodyAsks) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    X11WindowSource source;
    Array<WindowInfo> list;
    ASSERT_TRUE(source.listWindows(list));
    EXPECT_TRUE(source.isFollowing());
    source.setFollowIdle(0);
    ASSERT_TRUE(test::waitUntil([&] { return !source.isFollowing(); }));
    Window a = x.makeWindow(10, 10, 50, 50, dots);
    ASSERT_TRUE(source.listWindows(list));
    EXPECT_NE(findWindow(list, a), nullptr);
    XDestroyWindow(x.display, a);
    XSync(x.display, False);
}
