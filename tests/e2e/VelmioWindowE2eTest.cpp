// The velmio program as a new user meets it: a fresh home folder, the local test service as
// its web service, a private X server. The main window stands at the right edge of the
// screen, a tenth of its height down, with the control bar and the join panel open, and
// the join panel's help balloon beside it.

#include "TestServiceProcess.h"
#include "VelmioProcess.h"
#include "platform/x11/X11WindowSource.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

namespace velmio::test {
namespace {

struct Seen {
    Rect window;
    Rect balloon;
};

// The program's visible windows: the 250-pixel main window and the 245-pixel balloon.
Seen look(X11WindowSource& source, pid_t pid) {
    Seen seen;
    Array<WindowInfo> list;
    if (!source.listWindows(list))
        return seen;
    for (const WindowInfo& w : list) {
        if (!w.has(WindowInfo::Visible) || w.process != pid)
            continue;
        const Rect box = w.bounds();
        if (box.width() == 250)
            seen.window = box;
        else if (box.width() == 245)
            seen.balloon = box;
    }
    return seen;
}

} // namespace

TEST(VelmioWindowE2e, FreshHomeShowsTheWindowAtTheRightEdgeWithTheJoinPanelAndItsBalloon) {
    TestServiceProcess service({});
    ASSERT_TRUE(service.isUp());
    XvfbProcess xvfb(1024, 768);
    ASSERT_TRUE(xvfb.isUp());
    VelmioProcess velmio;
    velmio.writeConfig(QString::fromStdString("[General]\nAddressOfWebDb=" + service.webUrl() + "\n"));
    ASSERT_TRUE(velmio.start({}, xvfb.name()));
    X11WindowSource source(nullptr, xvfb.name().c_str());
    ASSERT_TRUE(source.isOpen());
    Seen seen;
    // Control bar (44) and the join panel's entry form (170).
    EXPECT_TRUE(waitUntil([&] {
        seen = look(source, velmio.pid());
        return seen.window.height() == 44 + 170 && !seen.balloon.isEmpty();
    })) << velmio.output();
    EXPECT_EQ(seen.window.right, 1023);
    EXPECT_EQ(seen.window.top, 768 / 10);
    // The balloon stands left of the window and points at the join panel's title.
    EXPECT_EQ(seen.balloon.right, seen.window.left - 2);
    EXPECT_LE(seen.balloon.top, seen.window.top + 44 + 11);
    EXPECT_GE(seen.balloon.bottom, seen.window.top + 44 + 11);
    velmio.signal(SIGTERM);
    EXPECT_EQ(0, velmio.waitForExit(5000)) << velmio.output();
}

} // namespace velmio::test
