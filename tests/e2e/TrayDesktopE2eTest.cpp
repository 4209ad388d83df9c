// The tray end to end, as a new user works it on a desktop that has a system tray: the
// presenter's private X display runs trayer (a small XEmbed tray) and every click is real X
// input (xdotool) on that display. The presenter right-clicks the icon, gives the viewer
// keyboard and mouse control from the Give Control submenu and takes it back the same way, a
// notice shows each time, and the icon's tooltip names the viewer; the main window, sent away
// from the menu's Panel entry or with a click on the icon, comes back with a click or a double
// click on the icon. The viewer runs on a display of its own, so nothing of it covers the tray.
// A picture of the presenter's screen with the menu open beside the icon goes into gallery/.

#include "ProgramE2eSupport.h"
#include "tests/support/GalleryFolder.h"

#include "RootPicture.h"

#include <X11/Xlib.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <thread>

namespace velmio::test {
namespace {

// The full path of a program on PATH; empty when there is none.
std::string onPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        std::string candidate = folder + "/" + name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// Waits up to ms until a system tray owns the display's tray selection.
bool waitForTray(const std::string& display, int ms) {
    Display* d = XOpenDisplay(display.c_str());
    if (!d)
        return false;
    const Atom selection = XInternAtom(d, "_NET_SYSTEM_TRAY_S0", False);
    const bool owned = pollUntil([&] { return XGetSelectionOwner(d, selection) != None; },
                                 std::chrono::milliseconds(50), std::chrono::milliseconds(ms));
    XCloseDisplay(d);
    return owned;
}

struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
};

class TrayDesktopE2e : public ProgramE2eTest {
protected:
    void SetUp() override {
        const std::string trayer = onPath("trayer");
        if (trayer.empty())
            GTEST_SKIP() << "trayer is not installed (scripts/deps installs it): no desktop with a tray to try";
        ProgramE2eTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        viewerDisplay = std::make_unique<XvfbProcess>(1024, 768);
        ASSERT_TRUE(viewerDisplay->isUp());
        // At the top edge, where neither the notice popup (bottom right) nor the main window
        // (right, below the top tenth) covers the icon on this window-manager-less display.
        tray = std::make_unique<ProgramProcess>(trayer,
                                                std::vector<std::string>{"--edge", "top", "--align", "right",
                                                                         "--widthtype", "request", "--height", "24"},
                                                std::vector<std::string>{"DISPLAY=" + display->name()}, "/dev/null");
        ASSERT_TRUE(tray->isStarted());
        ASSERT_TRUE(waitForTray(display->name(), 15000)) << "trayer did not take the tray";
    }
    void TearDown() override {
        // The programs go before the tray they are embedded in.
        presenter.reset();
        viewer.reset();
        tray.reset();
    }

    // The presenter starts the session on the tray's display, the viewer joins from its own.
    void startSessionOnTwoDisplays() {
        presenterHome = home("presenter", timedStart(kSessionKey));
        presenter = scripted(*presenterHome);
        ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0) << presenterHome->stderrText();
        viewerHome = home("viewer", timedJoin(kSessionKey));
        viewer = run(VELMIO_SCRIPTED, *viewerHome, {"DISPLAY=" + viewerDisplay->name()});
        ASSERT_GE(viewer->waitForPrefix(eventLine(28), 30000), 0) << viewerHome->stderrText();
    }

    // Sends a step and gives its answer's detail (what follows prefix); fails when the step
    // failed or gave no answer.
    std::string ask(const std::string& command, const std::string& prefix) {
        const int from = static_cast<int>(presenter->lines().size());
        presenter->send(command);
        const int at = presenter->waitFor(
            [&](const std::string& l) { return l.rfind(prefix, 0) == 0 || l.rfind("ui failed ", 0) == 0; }, 30000,
            from);
        if (at < 0) {
            ADD_FAILURE() << "no answer to " << command << "\n" << traceOf(*presenter);
            return {};
        }
        const std::string line = presenter->lines()[at];
        if (line.rfind(prefix, 0) != 0) {
            ADD_FAILURE() << command << ": " << line;
            return {};
        }
        return line.substr(prefix.size());
    }

    // The icon's state: "available=.. shown=.. at=x,y,w,h window=..".
    std::string iconState() { return ask("ui tray-icon state", "ui ok tray-icon state "); }

    // Asks for the icon's state until it matches, up to 20 s; the last state read.
    std::string waitForIcon(const std::function<bool(const std::string&)>& match) {
        std::string state;
        pollUntil(
            [&] {
                state = iconState();
                return state.empty() || match(state);
            },
            std::chrono::milliseconds(100));
        return state;
    }
    // Asks for the tooltip on screen until it holds text, up to 20 s; the last answer.
    std::string waitForTooltip(const std::string& text) {
        std::string tip;
        pollUntil(
            [&] {
                tip = ask("ui tray-icon tooltip", "ui ok tray-icon tooltip ");
                return tip.empty() || (tip.rfind("visible=true", 0) == 0 && tip.find(text) != std::string::npos);
            },
            std::chrono::milliseconds(100));
        return tip;
    }
    static std::string windowOf(const std::string& state) {
        const size_t at = state.find("window=");
        return at == std::string::npos ? std::string() : state.substr(at + 7);
    }

    // The on-screen entry at path of the menu a right-click popped: "<menu> x y w h[ checked]".
    std::string where(const std::string& path, Box* box) {
        const std::string found = ask("ui tray-menu where " + path, "ui ok tray-menu where ");
        char menu[32] = {};
        if (std::sscanf(found.c_str(), "%31s %d %d %d %d", menu, &box->x, &box->y, &box->width, &box->height) != 5)
            ADD_FAILURE() << "no geometry for " << path << ": " << found;
        return found;
    }

    // Real pointer input on the presenter's display. The server takes a move and the clicks
    // after it in order, so no waiting for the move is needed (xdotool's --sync would wait
    // for a move that never comes when the pointer already stands there).
    void pointer(const std::string& actions) {
        const std::string command = "DISPLAY=" + display->name() + " xdotool " + actions;
        ASSERT_EQ(0, std::system(command.c_str())) << command;
    }
    void clickAt(int x, int y, int button) {
        pointer("mousemove " + std::to_string(x) + " " + std::to_string(y) + " click " + std::to_string(button));
    }
    // Low in the icon, as a user may: the menu opens below the click and leaves the icon in
    // sight (on the picture too).
    void rightClickIcon() { clickAt(icon.centreX(), icon.y + icon.height - 3, 3); }
    void hoverAt(int x, int y) { pointer("mousemove " + std::to_string(x) + " " + std::to_string(y)); }

    // Right-click on the icon, then the viewer's entry under Give Control; checked: whether
    // that entry shows the viewer holding control.
    void chooseViewerFromTheMenu(bool checked, const std::string& screenshot = {}) {
        rightClickIcon();
        Box giveControl;
        const std::string submenu = where("Give Control", &giveControl);
        ASSERT_EQ(0u, submenu.rfind("presenter ", 0)) << submenu;
        hoverAt(giveControl.centreX(), giveControl.centreY());
        Box entry;
        const std::string viewerEntry = where("Give Control/Viewer", &entry);
        ASSERT_FALSE(viewerEntry.empty());
        EXPECT_EQ(checked, viewerEntry.find(" checked") != std::string::npos) << viewerEntry;
        if (!screenshot.empty())
            saveScreen(screenshot);
        clickAt(entry.centreX(), entry.centreY(), 1);
    }

    // The presenter's whole screen as a PNG in gallery/: the root window as the server
    // shows it, read at once while the menu's windows may still change.
    void saveScreen(const std::string& name) {
        const std::string file = galleryFolder() + "/" + name;
        Display* d = XOpenDisplay(display->name().c_str());
        ASSERT_NE(d, nullptr) << display->name();
        const QImage screen = rootPicture(d);
        XCloseDisplay(d);
        ASSERT_FALSE(screen.isNull()) << display->name();
        EXPECT_TRUE(screen.save(QString::fromStdString(file), "PNG")) << file;
    }

    std::unique_ptr<XvfbProcess> viewerDisplay;
    std::unique_ptr<ProgramProcess> tray;
    Box icon;
};

// The 'D' line a participant traces: "control <id> on" or "control <id> off".
bool controlLine(const std::string& line, const char* state) {
    return line.rfind("control ", 0) == 0 && line.find(std::string(" ") + state) != std::string::npos;
}

TEST_F(TrayDesktopE2e, ThePresenterGivesAndTakesBackControlAndBringsTheWindowBackWithRealClicks) {
    startSessionOnTwoDisplays();
    ASSERT_FALSE(HasFatalFailure());

    // The desktop has a tray and the icon sits in it.
    const std::string state = waitForIcon([](const std::string& s) {
        return s.find("available=true shown=true") == 0 && s.find("at=0,0,0,0") == std::string::npos;
    });
    ASSERT_EQ(0u, state.find("available=true shown=true")) << state;
    ASSERT_EQ(4, std::sscanf(state.c_str() + state.find("at="), "at=%d,%d,%d,%d", &icon.x, &icon.y, &icon.width,
                             &icon.height))
        << state;
    ASSERT_GT(icon.width, 0) << state;
    EXPECT_EQ("shown", windowOf(state));

    // Given from the menu: the viewer hears it, the presenter sees the notice and the tooltip.
    chooseViewerFromTheMenu(false, "tray-desktop-menu.png");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(viewer->waitForPrefix(eventLine(41), 15000), 0) << traceOf(*viewer);
    EXPECT_GE(viewer->waitFor([](const std::string& l) { return controlLine(l, "on"); }, 15000), 0) << traceOf(*viewer);
    EXPECT_GE(presenter->waitForPrefix("notice Viewer\\nhas remote control.", 15000), 0) << traceOf(*presenter);
    ask("ui wait top/popupframeClass/m_msgText visible true", "ui ok wait");
    // The pointer rests on the icon: its tooltip names the viewer.
    hoverAt(icon.centreX(), icon.centreY());
    const std::string tip = waitForTooltip("Remote keyboard and mouse control by Viewer.");
    EXPECT_NE(std::string::npos, tip.find("visible=true Remote keyboard and mouse control by Viewer.")) << tip;

    // The viewer's entry, checked now, takes control back.
    const int given = static_cast<int>(viewer->lines().size());
    chooseViewerFromTheMenu(true);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(viewer->waitForPrefix(eventLine(42), 15000, given), 0) << traceOf(*viewer);
    EXPECT_GE(viewer->waitFor([](const std::string& l) { return controlLine(l, "off"); }, 15000, given), 0)
        << traceOf(*viewer);
    EXPECT_GE(presenter->waitForPrefix("notice Remote keyboard and mouse control disabled.", 15000), 0)
        << traceOf(*presenter);
    ask("ui wait top/popupframeClass/m_msgText text Remote keyboard and mouse control disabled.", "ui ok wait");
    ask("ui wait top/popupframeClass/m_msgText visible true", "ui ok wait");

    // Sent away (from the menu's Panel entry, or with a left click on the icon), the main
    // window goes to the tray (hidden, or minimised where it keeps a task-bar entry, as from
    // start-up and in a session); a left click on the icon, or a double click as many users
    // do, brings it back.
    struct Round {
        const char* name;
        bool awayFromTheMenu;
        int clicksBack;
    };
    for (const Round& round : {Round{"Panel entry, click", true, 1}, Round{"click, click", false, 1},
                               Round{"click, double click", false, 2}}) {
        SCOPED_TRACE(round.name);
        if (round.awayFromTheMenu) {
            rightClickIcon();
            Box panel;
            const std::string entry = where("Panel", &panel);
            ASSERT_EQ(0u, entry.rfind("presenter ", 0)) << entry;
            clickAt(panel.centreX(), panel.centreY(), 1);
        } else {
            clickAt(icon.centreX(), icon.centreY(), 1);
        }
        const std::string away = waitForIcon([](const std::string& s) { return windowOf(s) != "shown"; });
        EXPECT_NE("shown", windowOf(away)) << away;
        // Apart by more than the double-click interval, so that a click counts on its own.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        pointer("mousemove " + std::to_string(icon.centreX()) + " " + std::to_string(icon.centreY()) +
                " click --repeat " + std::to_string(round.clicksBack) + " --delay 80 1");
        // A double click's second half must not send the window away again: look a while
        // after the clicks, not at the first sight of it.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const std::string back = waitForIcon([](const std::string& s) { return windowOf(s) == "shown"; });
        EXPECT_EQ("shown", windowOf(back)) << back;
        ask("ui wait window visible true", "ui ok wait window");
    }
    EXPECT_EQ(-1, presenter->indexOf("ui failed")) << traceOf(*presenter);
    quitBoth();
}

} // namespace
} // namespace velmio::test
