// The program's windows brought back inside a work area that has become smaller: which
// windows move, where to, and which are left as they are.
#include "app/widgets/WorkAreaFollower.h"

#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

using namespace velmio;

namespace {

// A work area that starts away from the screen's corner (a panel at the top and the left),
// smaller than the offscreen screen.
const QRect kShrunkArea(100, 50, 600, 400);

struct FollowedWindow {
    std::string name;
    Qt::WindowFlags flags;
    QRect frame;        // where the window's frame stands before (its size: the inside's)
    QSize minimum;      // empty: none
    bool fixed = false; // the window cannot be resized
    enum Shown { Shown, Hidden, HiddenPlaced, Maximised } shown = Shown;
    QRect expected; // the frame afterwards; null: as it was
};

std::string text(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

std::unique_ptr<QWidget> makeWindow(const FollowedWindow& w) {
    auto widget = std::make_unique<QWidget>(nullptr, w.flags);
    if (w.fixed)
        widget->setFixedSize(w.frame.size());
    else
        widget->resize(w.frame.size());
    if (!w.minimum.isEmpty())
        widget->setMinimumSize(w.minimum);
    switch (w.shown) {
    case FollowedWindow::Shown:
        widget->show();
        widget->move(w.frame.topLeft());
        break;
    case FollowedWindow::HiddenPlaced:
        widget->move(w.frame.topLeft());
        break;
    case FollowedWindow::Maximised:
        widget->showMaximized();
        break;
    case FollowedWindow::Hidden:
        break;
    }
    return widget;
}

} // namespace

TEST(WorkAreaFollower, WindowsThatKeepAPlaceComeInsideTheShrunkArea) {
    using W = FollowedWindow;
    // Frameless, so that frame and inside are one rectangle; the framed window is below.
    const Qt::WindowFlags dialog = Qt::Dialog | Qt::FramelessWindowHint;
    const Qt::WindowFlags window = Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    const std::vector<FollowedWindow> cases = {
        {"past the right and bottom edges", dialog, {650, 420, 200, 100}, {}, false, W::Shown, {500, 350, 200, 100}},
        {"above and left of the area", window, {20, 10, 160, 120}, {}, false, W::Shown, {100, 50, 160, 120}},
        {"inside already", dialog, {300, 200, 200, 100}, {}, false, W::Shown, {}},
        {"wholly outside", window, {1000, 700, 160, 120}, {}, false, W::Shown, {540, 330, 160, 120}},
        {"larger than the area", window, {0, 0, 900, 700}, {100, 100}, false, W::Shown, kShrunkArea},
        {"larger, its minimum too", window, {0, 0, 900, 300}, {650, 100}, false, W::Shown, {100, 50, 650, 300}},
        {"larger, a fixed size", dialog, {300, 300, 900, 100}, {}, true, W::Shown, {100, 300, 900, 100}},
        {"hidden with a place", window, {750, 550, 160, 120}, {}, false, W::HiddenPlaced, {540, 330, 160, 120}},
        {"hidden, never placed", window, {0, 0, 160, 120}, {}, false, W::Hidden, {}},
        {"maximised", Qt::Window, {0, 0, 300, 200}, {}, false, W::Maximised, {}},
        {"a tool tip", Qt::ToolTip, {750, 550, 160, 120}, {}, false, W::Shown, {}},
        {"a tool window", Qt::Tool | Qt::FramelessWindowHint, {750, 550, 160, 120}, {}, false, W::Shown, {}},
        // The tray icon's window: Qt has it at 0,0 of the tray it is embedded in.
        {"in the tray, past the window manager",
         Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint,
         {0, 0, 22, 22},
         {},
         false,
         W::Shown,
         {}},
    };
    std::vector<std::unique_ptr<QWidget>> windows;
    std::vector<QRect> before;
    for (const FollowedWindow& w : cases) {
        windows.push_back(makeWindow(w));
        before.push_back(windows.back()->frameGeometry());
    }
    // A window with the window manager's frame: the whole frame comes inside.
    QWidget framed(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    framed.resize(200, 100);
    framed.show();
    framed.move(760, 560);
    // The main window fits itself: it is passed over.
    QWidget main(nullptr, Qt::Window | Qt::FramelessWindowHint);
    main.resize(250, 300);
    main.show();
    main.move(774, 76);

    WorkAreaFollower::keepWindowsInside(kShrunkArea, &main);

    for (size_t i = 0; i < cases.size(); ++i) {
        const FollowedWindow& w = cases[i];
        const QRect expected = w.expected.isNull() ? before[i] : w.expected;
        EXPECT_EQ(windows[i]->frameGeometry(), expected)
            << w.name << ": " << text(windows[i]->frameGeometry()) << ", not " << text(expected);
        EXPECT_EQ(windows[i]->isVisible(), w.shown == W::Shown || w.shown == W::Maximised) << w.name << ": shown";
    }
    const QRect frame = framed.frameGeometry();
    EXPECT_TRUE(kShrunkArea.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
    EXPECT_EQ(frame.right(), kShrunkArea.right());
    EXPECT_EQ(framed.size(), QSize(200, 100));
    EXPECT_EQ(main.frameGeometry(), QRect(774, 76, 250, 300));
}

TEST(WorkAreaFollower, AFrameMovesTheLeastThatPutsItInside) {
    struct Case {
        QRect frame;
        QRect expected;
    } cases[] = {
        {{650, 100, 100, 50}, {600, 100, 100, 50}}, // past the right edge only: y kept
        {{-300, 500, 100, 50}, {100, 400, 100, 50}}, {{100, 50, 600, 400}, {100, 50, 600, 400}}, // exactly the area
        {{400, 20, 700, 50}, {100, 50, 700, 50}},  // wider than the area: at its left edge
        {{400, 300, 50, 900}, {400, 50, 50, 900}}, // taller: at its top edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(WorkAreaFollower::placedInside(c.frame, kShrunkArea), c.expected) << text(c.frame);
}

// One change of the screen comes as several signals (its size, its work area, which screen is
// the primary one): the main window fits itself once, after them, and the other windows come
// inside the work area the follower is given.
TEST(WorkAreaFollower, TheSignalsOfOneChangeAreAnsweredOnce) {
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    QWidget main(nullptr, Qt::Window | Qt::FramelessWindowHint);
    main.resize(250, 300);
    main.show();
    QWidget notice(nullptr, Qt::Window | Qt::FramelessWindowHint);
    notice.resize(208, 70);
    notice.show();
    notice.move(800, 600);
    int fits = 0;
    WorkAreaFollower follower(
        &main, [&fits] { ++fits; }, [] { return kShrunkArea; });

    emit screen->geometryChanged(kShrunkArea);
    emit screen->availableGeometryChanged(kShrunkArea);
    emit qGuiApp->primaryScreenChanged(screen);
    EXPECT_EQ(fits, 0) << "answered before the change was whole";
    EXPECT_TRUE(velmio::test::waitUntil([&] { return fits > 0 && kShrunkArea.contains(notice.frameGeometry()); }))
        << "fitted " << fits << " times; the notice at " << text(notice.frameGeometry());
    EXPECT_EQ(fits, 1);
    EXPECT_EQ(notice.frameGeometry(), QRect(492, 380, 208, 70));
}
