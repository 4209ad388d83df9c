#include "engine/presenter/CurtainEngine.h"

#include "FrameChecks.h"
#include "engine/presenter/DesktopMonitor.h"
#include "platform/fake/FakeScreen.h"
#include "platform/fake/FakeWindowSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace velmio;
using velmio::test::framePixelsAre;

namespace {

constexpr uint32_t kCover = 0xFF3A6EA5;
constexpr WindowId kRoot = 1;
constexpr WindowId kA = 10, kB = 20, kC = 30, kMenu = 40, kTip = 50, kDialog = 60, kDrop = 70, kTool = 80, kDock = 90,
                   kOwn = 100, kLayered = 110;
constexpr int64_t kOwnProcess = 4242;

WindowInfo win(WindowId id, Rect r, WindowRole role = WindowRole::Application, WindowId owner = 0, int64_t process = -1,
               unsigned flags = WindowInfo::Visible) {
    WindowInfo w;
    w.id = id;
    w.rects.add(r);
    w.role = role;
    w.owner = owner;
    w.process = process < 0 ? static_cast<int64_t>(id) * 10 : process;
    w.flags = flags;
    return w;
}

WindowInfo desktopWindow(Rect r) { return win(kRoot, r, WindowRole::Desktop, 0, 0); }

struct CurtainCase {
    std::string name;
    std::function<void(CurtainEngine::Settings&)> configure;
    std::vector<WindowInfo> windows; // topmost first
    std::vector<WindowId> selected;
    WindowId foreground;
    std::vector<Rect> covered; // expected, desktop coordinates
    Rect screen = Rect::fromSize(0, 0, 100, 80);
    std::vector<Rect> closedToInput = {}; // covered for remote input only (translucent windows)
};

void PrintTo(const CurtainCase& c, std::ostream* os) { *os << c.name; }

void everythingShown(CurtainEngine::Settings& s) {
    s.desktopHidden = s.taskbarHidden = s.systemWindowsHidden = s.wallpaperHidden = s.ownWindowsHidden = false;
}
void desktopShown(CurtainEngine::Settings& s) { s.desktopHidden = false; }
void defaults(CurtainEngine::Settings&) {}

const Rect kScreen = Rect::fromSize(0, 0, 100, 80);
const Rect kLeft = {10, 10, 39, 39};
const Rect kRight = {50, 10, 89, 49};

std::vector<CurtainCase> curtainCases() {
    return {
        {"AllSharedLeavesTheFrameAlone",
         everythingShown,
         {win(kA, kLeft), win(kB, kRight), desktopWindow(kScreen)},
         {kA, kB},
         kA,
         {}},
        {"UnsharedWindowAndHiddenDesktopAreCovered",
         defaults,
         {win(kA, kLeft), win(kB, kRight), desktopWindow(kScreen)},
         {kA},
         kA,
         // everything except the left window
         {{0, 0, 99, 9}, {0, 40, 99, 79}, {0, 10, 9, 39}, {40, 10, 99, 39}}},
        {"ShownDesktopLeavesOnlyTheUnsharedWindowCovered",
         desktopShown,
         {win(kA, kLeft), win(kB, kRight), desktopWindow(kScreen)},
         {kA},
         kA,
         {kRight}},
        {"CoveredWindowAboveCoversOnlyTheOverlap",
         desktopShown,
         {win(kB, {30, 30, 69, 59}), win(kA, {10, 10, 49, 49}), desktopWindow(kScreen)},
         {kA},
         kA,
         {{30, 30, 69, 59}}},
        {"SharedWindowAboveUncoversItsArea",
         desktopShown,
         {win(kA, {10, 10, 49, 49}), win(kB, {30, 30, 69, 59}), desktopWindow(kScreen)},
         {kA},
         kA,
         {{50, 30, 69, 59}, {30, 50, 49, 59}}},
        {"ContextMenuOfSharedForegroundIsShown",
         desktopShown,
         {win(kMenu, {60, 60, 79, 74}, WindowRole::Menu), win(kA, kLeft), win(kB, kRight), desktopWindow(kScreen)},
         {kA},
         kA,
         {kRight}},
        {"ContextMenuOfUnsharedForegroundIsCovered",
         desktopShown,
         {win(kMenu, {20, 20, 44, 34}, WindowRole::Menu), win(kA, kLeft), win(kB, kRight), desktopWindow(kScreen)},
         {kA},
         kB,
         {kRight, {20, 20, 44, 34}}},
        {"MenuOwnedBySharedWindowIsShownWhateverHasTheFocus",
         desktopShown,
         {win(kMenu, {60, 60, 79, 74}, WindowRole::Menu, kA), win(kA, kLeft), win(kB, kRight), desktopWindow(kScreen)},
         {kA},
         kB,
         {kRight}},
        {"TooltipOwnedBySharedWindowIsShown",
         desktopShown,
         {win(kTip, {40, 55, 59, 64}, WindowRole::Tooltip, kA), win(kA, kLeft), win(kB, kRight),
          desktopWindow(kScreen)},
         {kA},
         kB,
         {kRight}},
        {"TooltipOwnedByUnsharedWindowIsCovered",
         desktopShown,
         {win(kTip, {5, 60, 24, 69}, WindowRole::Tooltip, kB), win(kA, kLeft), win(kB, kRight), desktopWindow(kScreen)},
         {kA},
         kA,
         {kRight, {5, 60, 24, 69}}},
        {"DialogFollowsItsOwner",
         desktopShown,
         {win(kDialog, {5, 50, 24, 69}, WindowRole::Application, kA),
          win(kC, {60, 55, 79, 74}, WindowRole::Application, kB), win(kA, kLeft), win(kB, kRight),
          desktopWindow(kScreen)},
         {kA},
         kA,
         {kRight, {60, 55, 79, 74}}},
        {"DropdownFollowsTheProgramThatMadeIt",
         desktopShown,
         {win(kDrop, {5, 50, 24, 69}, WindowRole::Dropdown, 0, kA * 10),
          win(kC, {60, 55, 79, 74}, WindowRole::Dropdown, 0, kB * 10), win(kA, kLeft), win(kB, kRight),
          desktopWindow(kScreen)},
         {kA},
         kA,
         {kRight, {60, 55, 79, 74}}},
        {"SystemToolWindowIsCoveredEvenWhenChosen",
         desktopShown,
         {win(kTool, {60, 55, 79, 74}, WindowRole::Utility), win(kA, kLeft), desktopWindow(kScreen)},
         {kA, kTool},
         kA,
         {{60, 55, 79, 74}}},
        {"SystemWindowsShownWhenNotHidden",
         [](CurtainEngine::Settings& s) { s.desktopHidden = s.systemWindowsHidden = false; },
         {win(kTool, {60, 55, 79, 74}, WindowRole::Utility), win(kA, kLeft), win(kB, kRight), desktopWindow(kScreen)},
         {kA},
         kA,
         {kRight}},
        {"TaskbarFollowsItsChoice",
         desktopShown,
         {win(kDock, {0, 70, 99, 79}, WindowRole::Dock), win(kA, kLeft), desktopWindow(kScreen)},
         {kA},
         kA,
         {{0, 70, 99, 79}}},
        {"OwnWindowsHiddenByDefault",
         desktopShown,
         {win(kOwn, {60, 55, 79, 74}, WindowRole::Application, 0, kOwnProcess), win(kA, kLeft), desktopWindow(kScreen)},
         {kA, kOwn},
         kA,
         {{60, 55, 79, 74}}},
        {"OwnPopupsHiddenWhateverHasTheFocus", // a menu, a tooltip and a list of ours over a shared window
         desktopShown,
         {win(kMenu, {12, 12, 20, 20}, WindowRole::Menu, 0, kOwnProcess),
          win(kTip, {22, 12, 30, 20}, WindowRole::Tooltip, 0, kOwnProcess),
          win(kDrop, {12, 22, 20, 30}, WindowRole::Dropdown, 0, kOwnProcess), win(kA, kLeft), desktopWindow(kScreen)},
         {kA},
         kA,
         {{12, 12, 20, 20}, {22, 12, 30, 20}, {12, 22, 20, 30}}},
        {"OwnWindowsShownWhenAsked",
         [](CurtainEngine::Settings& s) { s.desktopHidden = s.ownWindowsHidden = false; },
         {win(kOwn, {60, 55, 79, 74}, WindowRole::Application, 0, kOwnProcess), win(kA, kLeft), win(kB, kRight),
          desktopWindow(kScreen)},
         {kA},
         kA,
         {kRight}},
        {"TranslucentWindowIgnoredWithoutComposition",
         desktopShown,
         {win(kLayered, {20, 20, 59, 44}, WindowRole::Application, 0, -1, WindowInfo::Visible | WindowInfo::Layered),
          win(kA, kLeft), win(kB, kRight), desktopWindow(kScreen)},
         {kA},
         kA,
         {kRight},
         kScreen,
         {{20, 20, 59, 44}}},
        {"TranslucentWindowCountsWithComposition",
         [](CurtainEngine::Settings& s) { s.desktopHidden = false, s.includeLayered = true; },
         {win(kLayered, {20, 20, 59, 44}, WindowRole::Application, 0, -1, WindowInfo::Visible | WindowInfo::Layered),
          win(kA, kLeft), win(kB, kRight), desktopWindow(kScreen)},
         {kA},
         kA,
         {kRight, {20, 20, 59, 44}}},
        {"HiddenAndDisabledWindowsAreLeftOut",
         desktopShown,
         {win(kB, kRight, WindowRole::Application, 0, -1, 0),
          win(kC, {60, 55, 79, 74}, WindowRole::Application, 0, -1, WindowInfo::Visible | WindowInfo::Disabled),
          win(kA, kLeft), desktopWindow(kScreen)},
         {kA},
         kA,
         {}},
        {"SecondMonitorAtNegativeX",
         defaults,
         {win(kA, {-40, 10, -11, 39}), win(kB, {20, 10, 49, 39}), desktopWindow({-50, 0, 99, 79})},
         {kA},
         kA,
         {{-50, 0, 99, 9}, {-50, 40, 99, 79}, {-50, 10, -41, 39}, {-10, 10, 99, 39}},
         {-50, 0, 99, 79}},
    };
}

struct CurtainFixture {
    FakeWindowSource source;
    CurtainEngine engine{source};

    explicit CurtainFixture(const CurtainCase& c) : source(c.screen) {
        Array<WindowInfo> list;
        for (const WindowInfo& w : c.windows)
            list.add(w);
        source.setWindows(list);
        source.setForeground(c.foreground);
        CurtainEngine::Settings settings;
        settings.ownProcess = kOwnProcess;
        c.configure(settings);
        engine.setSettings(settings);
        for (WindowId id : c.selected)
            engine.setWindowSelected(id, true);
    }
};

VideoFrame patternFrame(const Rect& area) {
    VideoFrame frame;
    frame.setSize(area.width(), area.height());
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            frame.pixels.data[y * frame.width + x] = FakeScreen::patternAt(area.left + x, area.top + y);
    return frame;
}

bool inAny(const std::vector<Rect>& rects, int x, int y) {
    for (const Rect& r : rects)
        if (r.contains(x, y))
            return true;
    return false;
}

} // namespace

class CurtainTable : public ::testing::TestWithParam<CurtainCase> {};

TEST_P(CurtainTable, CoveredAreasHoldTheCoverColourAndTheRestIsUntouched) {
    const CurtainCase& c = GetParam();
    CurtainFixture f(c);
    VideoFrame frame = patternFrame(c.screen);
    EXPECT_TRUE(f.engine.applyCurtain(frame, c.screen));
    EXPECT_TRUE(framePixelsAre(frame, [&](int x, int y) {
        int dx = c.screen.left + x, dy = c.screen.top + y;
        return inAny(c.covered, dx, dy) ? kCover : FakeScreen::patternAt(dx, dy);
    }));
}

TEST_P(CurtainTable, PointTestAgreesWithThePaintedArea) {
    const CurtainCase& c = GetParam();
    CurtainFixture f(c);
    for (int y = c.screen.top; y <= c.screen.bottom; y += 3)
        for (int x = c.screen.left; x <= c.screen.right; x += 3)
            ASSERT_EQ(f.engine.isPointVisible(x, y), !inAny(c.covered, x, y) && !inAny(c.closedToInput, x, y))
                << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Cases, CurtainTable, ::testing::ValuesIn(curtainCases()),
                         [](const auto& info) { return info.param.name; });

TEST(CurtainEngine, PointOnTheRightOrBottomEdgeOfACoveredRectangleIsNotShared) {
    CurtainCase c{"edge", desktopShown, {win(kA, kLeft), win(kB, kRight), desktopWindow(kScreen)}, {kA}, kA, {}};
    CurtainFixture f(c);
    EXPECT_FALSE(f.engine.isPointVisible(89, 30)); // right edge
    EXPECT_FALSE(f.engine.isPointVisible(70, 49)); // bottom edge
    EXPECT_FALSE(f.engine.isPointVisible(50, 10)); // top-left corner
    EXPECT_TRUE(f.engine.isPointVisible(90, 30));
    EXPECT_TRUE(f.engine.isPointVisible(70, 50));
    EXPECT_TRUE(f.engine.isPointVisible(49, 30));
}

TEST(CurtainEngine, TranslucentWindowsCountForThePointTestEvenWithoutComposition) {
    CurtainCase c{
        "layered",
        desktopShown,
        {win(kLayered, {20, 20, 59, 44}, WindowRole::Application, 0, -1, WindowInfo::Visible | WindowInfo::Layered),
         win(kA, kLeft), desktopWindow(kScreen)},
        {kA},
        kA,
        {}};
    CurtainFixture f(c);
    EXPECT_FALSE(f.engine.isPointVisible(30, 30));
    EXPECT_TRUE(f.engine.isPointVisible(15, 15));
}

TEST(CurtainEngine, UnreadableWindowListCoversTheWholeFrameAndRefusesInput) {
    CurtainCase c{"fail", everythingShown, {win(kA, kLeft), desktopWindow(kScreen)}, {kA}, kA, {}};
    CurtainFixture f(c);
    f.source.setFailing(true);
    VideoFrame frame = patternFrame(kScreen);
    EXPECT_FALSE(f.engine.applyCurtain(frame, kScreen));
    EXPECT_TRUE(framePixelsAre(frame, [](int, int) { return kCover; }));
    EXPECT_FALSE(f.engine.isPointVisible(15, 15));
    EXPECT_FALSE(f.engine.isFocusedWindowShared());

    f.source.setFailing(false);
    frame = patternFrame(kScreen);
    EXPECT_TRUE(f.engine.applyCurtain(frame, kScreen));
    EXPECT_TRUE(framePixelsAre(frame, [](int x, int y) { return FakeScreen::patternAt(x, y); }));
}

TEST(CurtainEngine, FocusedWindowDecidesOverKeys) {
    CurtainCase c{"keys",
                  defaults,
                  {win(kDialog, {5, 50, 24, 69}, WindowRole::Application, kA), win(kA, kLeft), win(kB, kRight),
                   win(kDock, {0, 70, 99, 79}, WindowRole::Dock), desktopWindow(kScreen)},
                  {kA},
                  kA,
                  {}};
    CurtainFixture f(c);
    struct {
        WindowId focus;
        bool shared;
    } cases[] = {{kA, true}, {kDialog, true}, {kB, false}, {kDock, false}, {kRoot, false}, {0, false}, {999, false}};
    for (auto k : cases) {
        f.source.setForeground(k.focus);
        EXPECT_EQ(f.engine.isFocusedWindowShared(), k.shared) << "focus " << k.focus;
    }
    CurtainEngine::Settings s = f.engine.settings();
    s.taskbarHidden = s.desktopHidden = false;
    f.engine.setSettings(s);
    f.source.setForeground(kDock);
    EXPECT_TRUE(f.engine.isFocusedWindowShared());
    f.source.setForeground(kRoot);
    EXPECT_TRUE(f.engine.isFocusedWindowShared());
}

TEST(CurtainEngine, ChangedWindowsAreReportedOnce) {
    CurtainCase c{"changes", desktopShown, {win(kA, kLeft), win(kB, kRight), desktopWindow(kScreen)}, {kA}, kA, {}};
    CurtainFixture f(c);
    VideoFrame frame = patternFrame(kScreen);
    Array<Rect> changed;
    f.engine.applyCurtain(frame, kScreen);
    f.engine.collectChangedWindowRects(changed);
    ASSERT_EQ(changed.count, 1); // B became covered
    EXPECT_EQ(changed[0], kRight);
    f.engine.applyCurtain(frame, kScreen);
    f.engine.collectChangedWindowRects(changed);
    EXPECT_EQ(changed.count, 0);

    f.engine.setWindowSelected(kB, true);
    f.engine.applyCurtain(frame, kScreen);
    f.engine.collectChangedWindowRects(changed);
    ASSERT_EQ(changed.count, 1); // B shown again
    EXPECT_EQ(changed[0], kRight);
}

TEST(CurtainEngine, VanishedWindowsLeaveTheChoiceButAlwaysVisibleWindowsStay) {
    CurtainCase c{"vanish", desktopShown, {win(kA, kLeft), win(kB, kRight), desktopWindow(kScreen)}, {kA, kB}, kA, {}};
    CurtainFixture f(c);
    f.engine.addOwnWindow(kB);
    f.engine.addOwnWindow(kB);
    f.engine.setWindowSelected(kB, false);
    EXPECT_TRUE(f.engine.isPointVisible(60, 20)); // always visible
    f.engine.removeOwnWindow(kB);
    EXPECT_FALSE(f.engine.isPointVisible(60, 20));

    Array<WindowInfo> onlyDesktop;
    onlyDesktop.add(desktopWindow(kScreen));
    f.source.setWindows(onlyDesktop);
    EXPECT_TRUE(f.engine.isPointVisible(15, 15));
    EXPECT_FALSE(f.engine.isWindowSelected(kA)); // the window is gone: so is its choice
}

TEST(CurtainEngine, OwnWindowsEverybodySeesStayWhileTheRestOfOursIsHidden) {
    CurtainCase c{"own",
                  desktopShown,
                  {win(kOwn, {60, 55, 79, 74}, WindowRole::Application, 0, kOwnProcess),
                   win(kTip, {5, 60, 24, 69}, WindowRole::Tooltip, 0, kOwnProcess), win(kA, kLeft),
                   desktopWindow(kScreen)},
                  {kA},
                  kA,
                  {}};
    CurtainFixture f(c);
    f.engine.addOwnWindow(kOwn); // a surface of ours on everybody's screen (the whiteboard)
    EXPECT_TRUE(f.engine.isPointVisible(70, 60));
    EXPECT_FALSE(f.engine.isPointVisible(10, 65)); // our tooltip over the shared desktop
}

TEST(CurtainEngine, TwoOfThreeMonitorsWithCurtain) {
    // Monitors side by side; the middle one is not shared.
    FakeScreen screen;
    Array<MonitorGeometry> monitors;
    for (int i = 0; i < 3; ++i) {
        MonitorGeometry m;
        m.geometry = Rect::fromSize(-50 + i * 50, 0, 50, 40);
        m.primary = i == 1;
        monitors.add(m);
    }
    screen.setMonitors(monitors);
    DesktopMonitor desktop(screen, screen);
    desktop.setHiddenAreaColour(0xFF000000);
    desktop.onCapturingChanged(1); // primary (the middle one) off
    desktop.onCapturingChanged(2); // left on
    desktop.onCapturingChanged(3); // right on

    Rect whole{-50, 0, 99, 39};
    FakeWindowSource source(whole);
    Array<WindowInfo> windows;
    windows.add(win(kA, {-45, 5, -21, 29})); // shared, on the left monitor
    windows.add(win(kB, {60, 5, 89, 29}));   // not shared, on the right monitor
    windows.add(win(kC, {10, 5, 39, 29}));   // shared, but on the unshared monitor
    windows.add(desktopWindow(whole));
    source.setWindows(windows);
    source.setForeground(kA);
    CurtainEngine engine(source);
    CurtainEngine::Settings s;
    s.desktopHidden = false;
    engine.setSettings(s);
    engine.setWindowSelected(kA, true);
    engine.setWindowSelected(kC, true);

    VideoFrame* frame = desktop.capture(nullptr, 100);
    Rect area = desktop.sharedArea();
    ASSERT_EQ(area, whole);
    ASSERT_TRUE(engine.applyCurtain(*frame, area));
    EXPECT_TRUE(framePixelsAre(*frame, [&](int x, int y) {
        int dx = x + area.left, dy = y + area.top;
        if (Rect{60, 5, 89, 29}.contains(dx, dy))
            return kCover;
        if (dx >= 0 && dx < 50)
            return 0xFF000000u; // the unshared monitor, whatever shows on it
        return FakeScreen::patternAt(dx, dy);
    }));
}
