#include <gtest/gtest.h> // first, then Qt: Xlib's macros clash with both

#include <QGuiApplication>

#include "app/core/curtain/CurtainManager.h"
#include "engine/presenter/DesktopMonitor.h"
#include "platform/x11/X11MonitorSource.h"
#include "platform/x11/X11ScreenGrabber.h"
#include "platform/x11/X11WindowSource.h"

#include "tests/support/X11TestDisplay.h"

#include <X11/Xutil.h>

#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

using namespace velmio;
using velmio::test::X11TestDisplay;

namespace {

// Icons need a GUI application; it draws offscreen, the X server under test is only read.
class GuiEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QGuiApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[4] = "x11";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_app;
};
::testing::Environment* const kGui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

uint32_t checks(int x, int y) { return ((x / 5 + y / 5) & 1) ? 0xE0C040u : 0x2040A0u; }

struct Row {
    WindowId id;
    std::string name;
    bool hasIcon;
};

class Recorder : public CurtainManager::EventListener {
public:
    bool isVisible() override { return false; }
    void beginUpdate() override {}
    void endUpdate() override {}
    void entryAdded(WindowId id, const QString& name, const QString&, const QIcon& icon, bool) override {
        added.push_back({id, name.toStdString(), !icon.isNull()});
    }
    void entryRemoved(int row) override { removed.push_back(row); }
    void entryTextChanged(int row, const QString& name, const QString&, const QIcon&) override {
        texts.emplace_back(row, name.toStdString());
    }
    void entryCheckedChanged(int, bool) override {}
    void setEntriesEnabled(bool) override {}
    void clearEntries() override {}
    void previewFrame(const VideoFrame&) override {}
    void optionsChanged() override {}
    void hiddenAreaColorChanged(int) override {}

    std::vector<Row> added;
    std::vector<int> removed;
    std::vector<std::pair<int, std::string>> texts;
};

void setName(X11TestDisplay& x, Window w, const std::string& name) {
    XChangeProperty(x.display, w, XInternAtom(x.display, "_NET_WM_NAME", False),
                    XInternAtom(x.display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(name.data()), static_cast<int>(name.size()));
    XSync(x.display, False);
}

// How many pixels of the desktop rectangle the transmitted frame shows in the hidden-area
// colour (a capture through the curtain).
int coveredPixels(DesktopMonitor& desktop, CurtainManager& manager, const Rect& inDesktop) {
    VideoFrame* captured = desktop.capture(nullptr, 100);
    EXPECT_FALSE(desktop.captureFailed());
    Rect area = desktop.sharedArea();
    VideoFrame frame = *captured;
    Array<Rect> rectangles;
    manager.applyCurtain(frame, rectangles);
    uint32_t cover = 0xFF000000u | static_cast<uint32_t>(manager.hiddenAreaColor());
    int covered = 0;
    for (int y = inDesktop.top; y <= inDesktop.bottom; ++y)
        for (int x = inDesktop.left; x <= inDesktop.right; ++x)
            covered += (frame.pixels.data[(y - area.top) * frame.width + (x - area.left)] | 0xFF000000u) == cover;
    return covered;
}

// The display under test, its window list and screen, and a curtain manager over them (this
// test is the program whose own windows the curtain knows).
class X11CurtainManager : public ::testing::Test {
protected:
    X11TestDisplay x;
    X11WindowSource windows;
    X11ScreenGrabber grabber;
    X11MonitorSource monitors;
    DesktopMonitor desktop{grabber, monitors};
    CurtainManager manager{windows, desktop};
};

} // namespace

TEST_F(X11CurtainManager, FollowsATestWindowAndCoversItWhenUnticked) {
    VELMIO_REQUIRE_X11(x);
    Recorder recorder;
    manager.addListener(&recorder);
    manager.init(CurtainManager::Choices()); // new applications shared: everything shown
    ASSERT_EQ(manager.rowCount(), CurtainManager::FixedRowCount);

    Window w = x.makeWindow(60, 80, 160, 120, checks);
    x.setWindowType(w, "_NET_WM_WINDOW_TYPE_NORMAL");
    setName(x, w, "Test Editor");
    std::vector<long> icon = {32, 32};
    icon.insert(icon.end(), 32 * 32, static_cast<long>(0xFF336699));
    XChangeProperty(x.display, w, XInternAtom(x.display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
    XSync(x.display, False);
    recorder.added.clear();

    manager.onTimer(); // one tick
    ASSERT_EQ(manager.rowCount(), CurtainManager::FixedRowCount + 1);
    EXPECT_EQ(manager.row(5).id, static_cast<WindowId>(w));
    EXPECT_EQ(manager.row(5).name, QStringLiteral("Test Editor"));
    EXPECT_TRUE(manager.row(5).visible);
    ASSERT_EQ(recorder.added.size(), 1u);
    EXPECT_EQ(recorder.added[0].id, static_cast<WindowId>(w));
    EXPECT_EQ(recorder.added[0].name, "Test Editor");
    EXPECT_TRUE(recorder.added[0].hasIcon);

    setName(x, w, "Test Editor - changed");
    manager.onTimer();
    ASSERT_EQ(recorder.texts.size(), 6u); // the five fixed rows at init, then the window
    EXPECT_EQ(recorder.texts.back(), std::make_pair(5, std::string("Test Editor - changed")));

    // Unticked: its pixels are covered in the transmitted frame, remote input stays out.
    manager.setRowVisible(5, false);
    EXPECT_EQ(coveredPixels(desktop, manager, Rect::fromSize(60, 80, 160, 120)), 160 * 120);
    EXPECT_FALSE(manager.isPointShared(100, 100));
    EXPECT_TRUE(manager.isPointShared(400, 400));

    XUnmapWindow(x.display, w);
    XSync(x.display, False);
    manager.onTimer();
    EXPECT_EQ(recorder.removed, std::vector<int>{5});
    EXPECT_EQ(manager.rowCount(), CurtainManager::FixedRowCount);
    manager.removeListener(&recorder);
    XDestroyWindow(x.display, w);
    XSync(x.display, False);
}

TEST_F(X11CurtainManager, ThisProgramsWindowsGetNoRowAndAreCoveredUntilShared) {
    VELMIO_REQUIRE_X11(x);
    // A window of ours as Qt makes them: its process in _NET_WM_PID.
    Window ours = x.makeWindow(60, 80, 160, 120, checks);
    x.setWindowType(ours, "_NET_WM_WINDOW_TYPE_NORMAL");
    x.setCardinal(ours, "_NET_WM_PID", static_cast<unsigned long>(::getpid()));
    CurtainManager::Choices choices; // the desktop shown, this program's windows hidden
    choices.newApplicationsShared = false;
    choices.desktopHidden = false;
    manager.init(choices);
    EXPECT_EQ(manager.rowCount(), CurtainManager::FixedRowCount);

    const Rect window = Rect::fromSize(60, 80, 160, 120);
    EXPECT_EQ(coveredPixels(desktop, manager, window), 160 * 120);
    EXPECT_FALSE(manager.isPointShared(100, 100));

    manager.setRowVisible(CurtainManager::OwnWindows, true);
    EXPECT_EQ(coveredPixels(desktop, manager, window), 0);
    EXPECT_TRUE(manager.isPointShared(100, 100));
    XDestroyWindow(x.display, ours);
    XSync(x.display, False);
}

// A translucent popup of ours (a help balloon: 32-bit visual, override-redirect) is read by
// the grab like any window, so it is covered while this program's windows are hidden.
TEST_F(X11CurtainManager, ATranslucentPopupOfOursIsCoveredToo) {
    VELMIO_REQUIRE_X11(x);
    XVisualInfo argb{};
    if (!XMatchVisualInfo(x.display, DefaultScreen(x.display), 32, TrueColor, &argb))
        GTEST_SKIP() << "no 32-bit visual on this server";
    XSetWindowAttributes attributes{};
    attributes.override_redirect = True;
    attributes.colormap = XCreateColormap(x.display, x.root(), argb.visual, AllocNone);
    attributes.border_pixel = 0;
    attributes.background_pixel = 0x80ff0000;
    Window balloon = XCreateWindow(x.display, x.root(), 300, 200, 120, 90, 0, 32, InputOutput, argb.visual,
                                   CWOverrideRedirect | CWColormap | CWBorderPixel | CWBackPixel, &attributes);
    x.setCardinal(balloon, "_NET_WM_PID", static_cast<unsigned long>(::getpid()));
    XMapRaised(x.display, balloon);
    XSync(x.display, False);
    CurtainManager::Choices choices; // the desktop shown, this program's windows hidden
    choices.newApplicationsShared = false;
    choices.desktopHidden = false;
    manager.init(choices);

    const Rect area = Rect::fromSize(300, 200, 120, 90);
    EXPECT_EQ(coveredPixels(desktop, manager, area), 120 * 90);
    EXPECT_FALSE(manager.isPointShared(350, 250));
    XDestroyWindow(x.display, balloon);
    XFreeColormap(x.display, attributes.colormap);
    XSync(x.display, False);
}
