// The curtain manager on fake windows: its rows and their listeners, the curtain it puts
// on frames, and previews from the GUI and the screen thread.

#include "tests/support/QtTestSupport.h"

#include "app/core/curtain/CurtainChoiceStore.h"
#include "app/core/curtain/CurtainManager.h"
#include "engine/presenter/DesktopMonitor.h"
#include "platform/fake/FakeScreen.h"
#include "platform/fake/FakeWindowSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace velmio;
using velmio::test::waitUntil;

namespace {

constexpr int64_t OwnProcess = 4242;

WindowInfo window(WindowId id, const Rect& r, int64_t process = 100) {
    WindowInfo w;
    w.id = id;
    w.rects.add(r);
    w.role = WindowRole::Application;
    w.process = process;
    return w;
}

// A screen source whose capture method can be watched.
class WatchedDesktop : public DesktopMonitor {
public:
    using DesktopMonitor::DesktopMonitor;
    void setGrabMode(bool grab) override {
        grabMode = grab;
        DesktopMonitor::setGrabMode(grab);
    }
    bool grabMode = true;
};

class CurtainRecordingListener : public CurtainManager::EventListener {
public:
    bool isVisible() override { return visible.load(); }
    void beginUpdate() override { calls.push_back("begin"); }
    void endUpdate() override { calls.push_back("end"); }
    void entryAdded(WindowId id, const QString& name, const QString&, const QIcon& icon, bool shown) override {
        calls.push_back("added " + std::to_string(id) + " " + name.toStdString() + (shown ? " +" : " -") +
                        (icon.isNull() ? "" : " icon"));
    }
    void entryRemoved(int row) override { calls.push_back("removed " + std::to_string(row)); }
    void entryTextChanged(int row, const QString& name, const QString&, const QIcon&) override {
        calls.push_back("text " + std::to_string(row) + " " + name.toStdString());
    }
    void entryCheckedChanged(int row, bool shown) override {
        calls.push_back("checked " + std::to_string(row) + (shown ? " +" : " -"));
    }
    void setEntriesEnabled(bool) override { calls.push_back("enabled"); }
    void clearEntries() override { calls.push_back("clear"); }
    void previewFrame(const VideoFrame& frame) override {
        ++previews;
        lastWidth = frame.width;
        widths.push_back(frame.width); // GUI thread only, as every delivery
    }
    void optionsChanged() override { calls.push_back("options"); }
    void hiddenAreaColorChanged(int rgb) override { calls.push_back("colour " + std::to_string(rgb)); }

    int count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& c : calls)
            n += c.rfind(prefix, 0) == 0;
        return n;
    }

    std::vector<std::string> calls;
    std::atomic<bool> visible{true};
    std::atomic<int> previews{0};
    int lastWidth = 0;
    std::vector<int> widths;
};

class CurtainManagerTest : public ::testing::Test {
protected:
    CurtainManagerTest() : desktop(screen, screen), manager(windows, desktop) {
        manager.setOwnProcess(OwnProcess);
        Array<WindowInfo> list;
        list.add(window(11, Rect::fromSize(100, 100, 200, 150)));
        list.add(window(12, Rect::fromSize(350, 50, 150, 150)));
        windows.setWindows(list);
        windows.setTitle(11, "Editor");
        windows.setTitle(12, "Terminal");
        WindowIcon icon;
        icon.width = icon.height = 2;
        icon.pixels.setCount(4);
        for (uint32_t& p : icon.pixels)
            p = 0xFF00FF00u;
        windows.setIcon(11, icon);
    }

    // Choices that cover the desktop and let every new window in, without showing all.
    static CurtainManager::Choices covering() {
        CurtainManager::Choices choices;
        choices.newApplicationsShared = false;
        return choices;
    }

    FakeScreen screen;
    FakeWindowSource windows;
    WatchedDesktop desktop;
    CurtainManager manager;
};

} // namespace

TEST_F(CurtainManagerTest, BuildsFixedRowsThenOneRowPerApplicationWindow) {
    CurtainRecordingListener listener;
    manager.addListener(&listener);
    listener.calls.clear();
    manager.init(covering());
    ASSERT_EQ(manager.rowCount(), 7);
    EXPECT_EQ(manager.row(0).name, QStringLiteral("New Applications"));
    EXPECT_EQ(manager.row(2).name, QStringLiteral("Taskbar & System Windows"));
    EXPECT_EQ(manager.row(2).title, QStringLiteral("Taskbar and System windows"));
    EXPECT_EQ(manager.row(4).name, QStringLiteral("Velmio"));
    EXPECT_FALSE(manager.row(0).visible);
    EXPECT_FALSE(manager.row(1).visible); // the desktop is hidden
    // Windows are inserted at row 5: the one listed last ends up first.
    EXPECT_EQ(manager.row(5).id, 12u);
    EXPECT_EQ(manager.row(6).id, 11u);
    EXPECT_EQ(manager.row(6).name, QStringLiteral("Editor"));
    EXPECT_FALSE(manager.row(6).icon.isNull());
    EXPECT_EQ(listener.calls.front(), "clear");
    EXPECT_EQ(listener.count("added"), 7);

    // A new window appears at row 5 within one tick, shared when new applications are.
    manager.setRowVisible(CurtainManager::NewApplications, true);
    Array<WindowInfo> list;
    list.add(window(13, Rect::fromSize(10, 10, 50, 50)));
    list.add(window(11, Rect::fromSize(100, 100, 200, 150)));
    list.add(window(12, Rect::fromSize(350, 50, 150, 150)));
    list.add(window(14, Rect::fromSize(10, 300, 50, 50), OwnProcess)); // ours: never a row
    windows.setWindows(list);
    windows.setTitle(13, "Browser");
    listener.calls.clear();
    manager.onTimer();
    ASSERT_EQ(manager.rowCount(), 8);
    EXPECT_EQ(manager.row(5).id, 13u);
    EXPECT_TRUE(manager.row(5).visible);
    EXPECT_EQ(listener.calls, std::vector<std::string>{"added 13 Browser +"});

    // A changed title, then a closed window.
    windows.setTitle(11, "Editor - notes.txt");
    listener.calls.clear();
    manager.onTimer();
    EXPECT_EQ(listener.calls, std::vector<std::string>{"text 7 Editor - notes.txt"});
    list.setCount(0);
    list.add(window(13, Rect::fromSize(10, 10, 50, 50)));
    list.add(window(11, Rect::fromSize(100, 100, 200, 150)));
    windows.setWindows(list);
    listener.calls.clear();
    manager.onTimer();
    EXPECT_EQ(listener.calls, std::vector<std::string>{"removed 6"});
    EXPECT_EQ(manager.rowCount(), 7);

    // A window list that cannot be read keeps the rows.
    windows.setFailing(true);
    manager.onTimer();
    EXPECT_EQ(manager.rowCount(), 7);
    manager.removeListener(&listener);
}

TEST_F(CurtainManagerTest, AListenerAddedTwiceHearsTheRowsOnceInReplayOrder) {
    manager.init(covering());
    CurtainRecordingListener listener;
    manager.addListener(&listener);
    manager.addListener(&listener);
    std::vector<std::string> expected = {"begin",
                                         "added 0 New Applications -",
                                         "added 1 Desktop -",
                                         "added 2 Taskbar & System Windows -",
                                         "added 3 Wallpaper -",
                                         "added 4 Velmio -",
                                         "added 11 Editor - icon", // last row first, back to row 5
                                         "added 12 Terminal -",
                                         "colour " + std::to_string(manager.hiddenAreaColor()),
                                         "end"};
    // Fixed rows carry their resource icons when the pictures exist; compare without them.
    std::vector<std::string> seen;
    for (std::string call : listener.calls) {
        if (call.size() > 5 && call.compare(call.size() - 5, 5, " icon") == 0 && call.rfind("added 11", 0) != 0)
            call.resize(call.size() - 5);
        seen.push_back(call);
    }
    EXPECT_EQ(seen, expected);

    listener.calls.clear();
    manager.setRowVisible(6, true);
    manager.setRowVisible(99, true); // outside: ignored
    manager.setHiddenAreaColor(0x123456);
    manager.setShowNewApplications(true);
    manager.refresh();
    EXPECT_EQ(listener.calls, (std::vector<std::string>{"checked 6 +", "colour 1193046", "options", "options"}));
    manager.removeListener(&listener);
    listener.calls.clear();
    manager.setRowVisible(6, false);
    EXPECT_TRUE(listener.calls.empty());
}

TEST_F(CurtainManagerTest, EveryRowTickedLetsFramesPassAndEveryPointThrough) {
    CurtainManager::Choices choices; // new applications shared: everything is shown at start
    manager.init(choices);
    EXPECT_TRUE(manager.isEverythingShared());
    VideoFrame* captured = desktop.capture(nullptr, 0);
    ASSERT_NE(captured, nullptr);
    VideoFrame frame = *captured;
    VideoFrame original = frame;
    Array<Rect> rectangles;
    manager.applyCurtain(frame, rectangles);
    EXPECT_EQ(0, std::memcmp(frame.pixels.data, original.pixels.data, frame.pixels.count * 4u));
    EXPECT_EQ(rectangles.count, 0);
    EXPECT_TRUE(manager.isPointShared(5, 5));
    EXPECT_TRUE(manager.isKeyInputShared());

    // Unticking one window covers it (and only that row changes).
    manager.setRowVisible(6, false); // window 11 at (100, 100) 200 x 150
    EXPECT_FALSE(manager.isEverythingShared());
    frame = original;
    manager.applyCurtain(frame, rectangles);
    uint32_t cover = 0xFF000000u | static_cast<uint32_t>(manager.hiddenAreaColor());
    EXPECT_EQ(frame.pixels.data[150 * frame.width + 150] | 0xFF000000u, cover);
    EXPECT_EQ(frame.pixels.data[100 * frame.width + 400], original.pixels.data[100 * frame.width + 400]);
    EXPECT_FALSE(manager.isPointShared(150, 150));
    EXPECT_TRUE(manager.isPointShared(400, 100));

    manager.showAll();
    frame = original;
    manager.applyCurtain(frame, rectangles);
    EXPECT_EQ(0, std::memcmp(frame.pixels.data, original.pixels.data, frame.pixels.count * 4u));
}

// Remote input asks whether a point or the focused window is shared while no frame has been
// captured (nobody asks for frames): the presenter's choices count all the same.
TEST_F(CurtainManagerTest, InputChecksFollowTheChoicesWithoutACapturedFrame) {
    manager.init(covering());
    manager.setRowVisible(6, true); // window 11 at (100, 100) 200 x 150
    windows.setForeground(11);
    EXPECT_FALSE(manager.isEverythingShared());
    EXPECT_TRUE(manager.isPointShared(150, 150));
    EXPECT_FALSE(manager.isPointShared(400, 100)); // window 12, not ticked
    EXPECT_TRUE(manager.isKeyInputShared());
    windows.setForeground(12);
    EXPECT_FALSE(manager.isKeyInputShared());
    manager.setRowVisible(6, false);
    windows.setForeground(11);
    EXPECT_FALSE(manager.isPointShared(150, 150));
    EXPECT_FALSE(manager.isKeyInputShared());
}

TEST_F(CurtainManagerTest, HiddenWindowsAndUnsharedMonitorPartsTakeTheHiddenAreaColour) {
    // Two monitors side by side, the second shorter: sharing both leaves a part of their
    // bounding box that no monitor shows (painted by the screen source), and window 11 is
    // hidden (painted by the curtain). Both are painted in the one hidden-area colour.
    Array<MonitorGeometry> monitors;
    monitors.add(MonitorGeometry{Rect::fromSize(0, 0, 640, 480), true});
    monitors.add(MonitorGeometry{Rect::fromSize(640, 0, 320, 240), false});
    screen.setMonitors(monitors);
    desktop.onScreenCountChanged();
    desktop.onCapturingChanged(2);
    manager.init(covering());
    ASSERT_EQ(manager.row(5).id, 12u);
    manager.setRowVisible(5, true); // window 12 shared, window 11 not
    ASSERT_FALSE(manager.row(6).visible);

    auto transmitted = [&] {
        VideoFrame* captured = desktop.capture(nullptr, 0);
        EXPECT_NE(captured, nullptr);
        VideoFrame frame = *captured;
        Array<Rect> rectangles;
        manager.applyCurtain(frame, rectangles);
        return frame;
    };
    auto at = [](const VideoFrame& frame, int x, int y) {
        return frame.pixels.data[y * frame.width + x] | 0xFF000000u;
    };
    for (int rgb : {manager.hiddenAreaColor(), 0x123456}) { // the colour from the start, then a chosen one
        if (rgb != manager.hiddenAreaColor())
            manager.setHiddenAreaColor(rgb);
        VideoFrame frame = transmitted();
        ASSERT_EQ(frame.width, 960);
        ASSERT_EQ(frame.height, 480);
        const uint32_t cover = 0xFF000000u | static_cast<uint32_t>(rgb);
        EXPECT_EQ(at(frame, 800, 400), cover);                                         // below the second monitor
        EXPECT_EQ(at(frame, 150, 150), cover);                                         // inside window 11
        EXPECT_EQ(at(frame, 400, 100), FakeScreen::patternAt(400, 100) | 0xFF000000u); // window 12
        EXPECT_EQ(at(frame, 800, 100), FakeScreen::patternAt(800, 100) | 0xFF000000u);
    }
}

TEST_F(CurtainManagerTest, RowFourDrivesTheCaptureAndTheOwnWindows) {
    manager.setMainWindow(77);
    manager.init(covering());
    EXPECT_FALSE(desktop.grabMode); // own windows hidden
    EXPECT_FALSE(manager.engine().isWindowSelected(77));
    manager.setRowVisible(CurtainManager::OwnWindows, true);
    EXPECT_TRUE(desktop.grabMode);
    EXPECT_TRUE(manager.engine().isWindowSelected(77));
    EXPECT_FALSE(manager.engine().settings().ownWindowsHidden);
    manager.setRowVisible(CurtainManager::OwnWindows, false);
    EXPECT_FALSE(desktop.grabMode);
    EXPECT_FALSE(manager.engine().isWindowSelected(77));
}

TEST_F(CurtainManagerTest, PreviewsReachOnlyVisibleListeners) {
    manager.init(covering());
    CurtainRecordingListener shown, hidden;
    hidden.visible = false;
    manager.addListener(&shown);
    manager.addListener(&hidden);

    manager.onTimer(); // not presenting: the tick captures a preview
    EXPECT_EQ(shown.previews.load(), 1);
    EXPECT_EQ(shown.lastWidth, 640);
    EXPECT_EQ(hidden.previews.load(), 0);

    // From the screen thread: handed over to the GUI thread. The manager's own timer keeps
    // capturing 640-pixel previews while the loop turns, so the wait looks for this frame
    // among whatever else arrives, not for a count.
    VideoFrame frame;
    frame.setSize(320, 200);
    std::thread screenThread([&] { manager.previewFrame(frame); });
    screenThread.join();
    EXPECT_EQ(shown.previews.load(), 1); // not yet: it waits for the GUI thread
    EXPECT_TRUE(waitUntil([&] { return std::count(shown.widths.begin(), shown.widths.end(), 320) == 1; }));
    EXPECT_EQ(hidden.previews.load(), 0);

    // While presenting to viewers the tick captures nothing.
    manager.setPresentingProbe([] { return true; });
    manager.updateViewerCount(1);
    int grabs = screen.grabCount();
    manager.onTimer();
    EXPECT_EQ(screen.grabCount(), grabs);
    manager.removeListener(&shown);
    manager.removeListener(&hidden);
}

TEST_F(CurtainManagerTest, AListenerRemovedWhileTheScreenThreadSendsPreviewsIsNeverTouchedAgain) {
    manager.init(covering());
    auto* doomed = new CurtainRecordingListener;
    CurtainRecordingListener survivor;
    manager.addListener(doomed);
    manager.addListener(&survivor);

    std::atomic<bool> stop{false};
    std::thread screenThread([&] {
        VideoFrame frame;
        frame.setSize(64, 48);
        while (!stop.load())
            manager.previewFrame(frame);
    });
    ASSERT_TRUE(waitUntil([&] { return doomed->previews.load() > 3; }));
    manager.removeListener(doomed);
    delete doomed; // any later call would be a use after free (AddressSanitizer)
    int before = survivor.previews.load();
    ASSERT_TRUE(waitUntil([&] { return survivor.previews.load() > before + 3; }));
    stop.store(true);
    screenThread.join();
    QCoreApplication::processEvents();
    manager.removeListener(&survivor);
}

TEST_F(CurtainManagerTest, AListenerMayRemoveItselfFromInsideACall) {
    manager.init(covering());
    struct Leaving : CurtainRecordingListener {
        CurtainManager* manager = nullptr;
        void entryCheckedChanged(int row, bool shown) override {
            CurtainRecordingListener::entryCheckedChanged(row, shown);
            manager->removeListener(this);
        }
    } leaving;
    CurtainRecordingListener other;
    leaving.manager = &manager;
    manager.addListener(&leaving);
    manager.addListener(&other);
    manager.setRowVisible(1, true);
    manager.setRowVisible(1, false);
    EXPECT_EQ(leaving.count("checked"), 1);
    EXPECT_EQ(other.count("checked"), 2);
    manager.removeListener(&other);
}

// The settings pages name the curtain's fixed rows (0 new applications shown, 1 desktop,
// 2 taskbar, 3 wallpaper, 4 own windows hidden); the store keeps each as the one choice the
// next session's curtain starts from, ignores other rows, and a reset sets them all again.
TEST_F(CurtainManagerTest, TheChoiceStoreKeepsEachFixedRowAsItsOwnChoice) {
    using C = CurtainManager::Choices;
    const std::pair<int, bool C::*> rows[] = {{0, &C::newApplicationsShared},
                                              {1, &C::desktopHidden},
                                              {2, &C::taskbarHidden},
                                              {3, &C::wallpaperHidden},
                                              {4, &C::ownWindowsHidden}};
    CurtainChoiceStore store(manager);
    for (const auto& [row, field] : rows) {
        store.setChoice(row, false);
        for (const auto& [other, otherField] : rows)
            EXPECT_EQ(other != row, store.choices().*otherField) << "row " << row << ", choice of row " << other;
        store.reset();
    }
    store.setChoice(-1, false);
    store.setChoice(5, false);
    for (const auto& [row, field] : rows)
        EXPECT_TRUE(store.choices().*field) << row;
    EXPECT_FALSE(store.choices().showAllAtStart);
}
