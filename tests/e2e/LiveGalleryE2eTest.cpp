// The live gallery: the program as a user sees it, in pictures of the real windows taken
// from outside the programs (the whole X screen as the server shows it). A presenter (timed start, session
// password) and a viewer (joining from its join panel) run velmio-scripted, each on a
// private X display of its own, and one run visits the states in order: the main window
// before a session with its join form, the connecting form, both windows in the session
// with the participant list, the session tool bar, a help balloon and a notice, the chat,
// the in-session settings, the whiteboard open on the presenter's screen, and the
// session-ended dialog (the program's own dialog, not a scripted answer).
//
// It runs on two kinds of desktop: a bare X server, and one with a window manager (openbox)
// and a compositing manager (xcompmgr or picom), which scripts/deps installs; the second is
// skipped with a message where they are missing. The pictures go into gallery/live/<kind>/
// of the build folder this test program belongs to. Besides the pictures the run checks what
// a picture shows: the whiteboard leaves the presenter's screen as it was.

#include "ProgramE2eSupport.h"
#include "tests/support/GalleryFolder.h"

#include <QColor>
#include <QImage>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace velmio::test {
namespace {

// The full path of a program on PATH; empty when there is none.
std::string programOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// One private X screen, bare or with a window manager and a compositing manager, its root
// painted a plain colour so that black where nothing should be stands out.
class Desktop {
public:
    static constexpr unsigned long kRootColour = 0x3a6ea5;

    explicit Desktop(bool managed) : m_server(1024, 768) {
        if (!m_server.isUp())
            return;
        m_display = XOpenDisplay(m_server.name().c_str());
        if (!m_display)
            return;
        const Window root = DefaultRootWindow(m_display);
        XSetWindowBackground(m_display, root, kRootColour);
        XClearWindow(m_display, root);
        XSync(m_display, False);
        if (managed) {
            const std::vector<std::string> env{"DISPLAY=" + m_server.name(), "HOME=/tmp"};
            m_manager = std::make_unique<ProgramProcess>(programOnPath("openbox"), std::vector<std::string>{}, env,
                                                         "/dev/null");
            const std::string picom = programOnPath("picom");
            const std::string xcompmgr = programOnPath("xcompmgr");
            if (!xcompmgr.empty())
                m_compositor = std::make_unique<ProgramProcess>(xcompmgr, std::vector<std::string>{}, env, "/dev/null");
            else
                m_compositor = std::make_unique<ProgramProcess>(
                    picom, std::vector<std::string>{"--backend", "xrender", "--no-vsync"}, env, "/dev/null");
        }
    }
    ~Desktop() {
        m_compositor.reset();
        m_manager.reset();
        if (m_display)
            XCloseDisplay(m_display);
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool isUp() const { return m_display != nullptr; }
    const std::string& name() const { return m_server.name(); }

    // Waits until the window manager and the compositing manager have taken the screen.
    bool waitManaged(int ms) {
        const Atom wm = XInternAtom(m_display, "WM_S0", False);
        const Atom cm = XInternAtom(m_display, "_NET_WM_CM_S0", False);
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            if (XGetSelectionOwner(m_display, wm) != None && XGetSelectionOwner(m_display, cm) != None)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The whole screen now, taken from outside the programs: what the server shows on its
    // root window. (xwd would put windows of another visual in by their rectangles, ignoring
    // their shapes, and so show black beside a shaped translucent window that is not there.)
    QImage shot(const std::string& file) {
        XSync(m_display, False);
        const int width = DisplayWidth(m_display, DefaultScreen(m_display));
        const int height = DisplayHeight(m_display, DefaultScreen(m_display));
        XImage* image = XGetImage(m_display, DefaultRootWindow(m_display), 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
        if (!image)
            return QImage();
        QImage out(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < width; ++x)
                line[x] = 0xff000000u | (static_cast<QRgb>(XGetPixel(image, x, y)) & 0xffffffu);
        }
        XDestroyImage(image);
        out.save(QString::fromStdString(file));
        return out;
    }

private:
    XvfbProcess m_server;
    Display* m_display = nullptr;
    std::unique_ptr<ProgramProcess> m_manager;
    std::unique_ptr<ProgramProcess> m_compositor;
};

// Pixels that were not dark in before and are dark in after.
int darkened(const QImage& before, const QImage& after) {
    int count = 0;
    if (before.size() != after.size())
        return before.width() * before.height();
    auto dark = [](QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 90; };
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            count += !dark(before.pixel(x, y)) && dark(after.pixel(x, y));
    return count;
}

// Pixels that differ between two pictures of one size.
int changed(const QImage& before, const QImage& after) {
    if (before.size() != after.size())
        return before.width() * before.height();
    int count = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            count += before.pixel(x, y) != after.pixel(x, y);
    return count;
}

class LiveGalleryE2e : public ProgramE2eTest, public ::testing::WithParamInterface<bool> {
protected:
    bool managed() const { return GetParam(); }
    std::string kind() const { return managed() ? "desktop" : "bare"; }

    void SetUp() override {
        if (managed() && programOnPath("openbox").empty())
            GTEST_SKIP() << "openbox is not installed (scripts/deps installs it): no desktop with a window manager";
        if (managed() && programOnPath("xcompmgr").empty() && programOnPath("picom").empty())
            GTEST_SKIP() << "neither xcompmgr nor picom is installed (scripts/deps installs xcompmgr): no "
                            "desktop with a compositing manager";
        ProgramE2eTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        presenterDesk = std::make_unique<Desktop>(managed());
        viewerDesk = std::make_unique<Desktop>(managed());
        ASSERT_TRUE(presenterDesk->isUp() && viewerDesk->isUp()) << "Xvfb did not start";
        if (managed()) {
            ASSERT_TRUE(presenterDesk->waitManaged(15000)) << "openbox or the compositing manager did not start";
            ASSERT_TRUE(viewerDesk->waitManaged(15000)) << "openbox or the compositing manager did not start";
        }
        folder = galleryFolder("live/" + kind());
        installation = folder + "/../velmio-" + kind() + ".ini";
        std::ofstream ini(installation);
        ini << "LoginAddress=https://sessions.login.velmio.test/join-a-session\n";
    }
    void TearDown() override {
        presenter.reset();
        viewer.reset();
        presenterDesk.reset();
        viewerDesk.reset();
        if (!installation.empty())
            std::remove(installation.c_str());
    }

    std::unique_ptr<ProgramProcess> start(ClientHome& home, Desktop& desk, const std::string& dialogs = {}) {
        std::vector<std::string> env{"DISPLAY=" + desk.name(), "VELMIO_SCRIPTED_INSTALLATION=" + installation};
        if (!dialogs.empty())
            env.push_back("VELMIO_SCRIPTED_DIALOGS=" + dialogs);
        return run(VELMIO_SCRIPTED, home, env);
    }

    // Runs one UI step and returns its answer ("ui ok ..." or "ui failed ...").
    static std::string step(ProgramProcess& process, const std::string& line, int ms = 30000) {
        const int from = static_cast<int>(process.lines().size());
        process.send(line);
        const int found = process.waitFor(
            [](const std::string& l) { return l.rfind("ui ok ", 0) == 0 || l.rfind("ui failed ", 0) == 0; }, ms, from);
        return found < 0 ? "no answer to " + line : process.lines()[static_cast<size_t>(found)];
    }
    static std::string ok(const std::string& verb, const std::string& target) { return "ui ok " + verb + " " + target; }

    // A picture of the desk once it has settled (two shots in a row alike), saved as name.
    QImage picture(Desktop& desk, const std::string& name) {
        const std::string file = folder + "/" + name + ".png";
        QImage last = desk.shot(file);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            QImage now = desk.shot(file);
            if (!now.isNull() && now == last)
                break;
            last = now;
        }
        EXPECT_FALSE(last.isNull()) << "no screenshot of " << name;
        return last;
    }

    std::unique_ptr<Desktop> presenterDesk;
    std::unique_ptr<Desktop> viewerDesk;
    std::string folder;
    std::string installation;
};

TEST_P(LiveGalleryE2e, OneSessionFromTheJoinFormToItsEnd) {
    // The presenter's session, with a password so that joining asks for it.
    presenterHome = home("presenter",
                         timedStart(kSessionKey, {"USE_SESSION_PASSWORD=true", "SESSION_PASSWORD=s3cret"}));
    presenter = start(*presenterHome, *presenterDesk);
    ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0) << presenterHome->stderrText();

    // The viewer's main window before a session: the join form, then filled in.
    viewerHome = home("viewer", {});
    viewer = start(*viewerHome, *viewerDesk, "session-end become-presenter");
    ASSERT_GE(viewer->waitForPrefix("ready", 30000), 0) << viewerHome->stderrText();
    ASSERT_EQ(ok("wait", "3/m_btnJoinSession"), step(*viewer, "ui wait 3/m_btnJoinSession enabled true"))
        << traceOf(*viewer);
    picture(*viewerDesk, "01-viewer-before-a-session");
    EXPECT_EQ(ok("set", "3/m_editSessionId"), step(*viewer, "ui set 3/m_editSessionId 123456789"));
    EXPECT_EQ(ok("set", "3/m_editYourName"), step(*viewer, "ui set 3/m_editYourName Viewer"));
    picture(*viewerDesk, "02-viewer-join-form");

    // Joining: the connecting form stands while the session asks for its password.
    EXPECT_EQ(ok("click", "3/m_btnJoinSession"), step(*viewer, "ui click 3/m_btnJoinSession"));
    ASSERT_GE(viewer->waitForPrefix("prompt password", 30000), 0) << traceOf(*viewer);
    EXPECT_EQ(ok("wait", "3/m_lblConnectingSession"), step(*viewer, "ui wait 3/m_lblConnectingSession visible true"));
    EXPECT_EQ(ok("wait", "3"), step(*viewer, "ui wait 3 height 71"));
    picture(*viewerDesk, "03-viewer-connecting");
    viewer->send("answer password s3cret");
    ASSERT_GE(viewer->waitForPrefix(eventLine(28), 30000), 0) << traceOf(*viewer);

    // Both in the session: participant list, session tool bar, balloon, notice, viewer window.
    // (A timed start leaves the participant list closed: the presenter opens it.)
    EXPECT_EQ(ok("open", "0"), step(*presenter, "ui open 0"));
    EXPECT_EQ(ok("wait", "0"), step(*presenter, "ui wait 0 open true"));
    picture(*presenterDesk, "04-presenter-in-session");
    picture(*viewerDesk, "05-viewer-in-session");

    // Chat both ways.
    EXPECT_EQ(ok("open", "12"), step(*presenter, "ui open 12"));
    EXPECT_EQ(ok("set", "12/m_textEditChatSend"),
              step(*presenter, "ui set 12/m_textEditChatSend Hello, can you see my screen?"));
    EXPECT_EQ(ok("click", "12/m_btnSend"), step(*presenter, "ui click 12/m_btnSend"));
    EXPECT_EQ(ok("open", "12"), step(*viewer, "ui open 12"));
    EXPECT_EQ(ok("wait", "12/m_textEditChatReceived"), step(*viewer, "ui wait 12/m_textEditChatReceived visible true"));
    EXPECT_EQ(ok("set", "12/m_textEditChatSend"), step(*viewer, "ui set 12/m_textEditChatSend Yes, all clear."));
    EXPECT_EQ(ok("click", "12/m_btnSend"), step(*viewer, "ui click 12/m_btnSend"));
    picture(*presenterDesk, "06-presenter-chat");
    picture(*viewerDesk, "07-viewer-chat");

    // The in-session settings of either role.
    EXPECT_EQ(ok("close", "12"), step(*presenter, "ui close 12"));
    EXPECT_EQ(ok("close", "12"), step(*viewer, "ui close 12"));
    EXPECT_EQ(ok("open", "17"), step(*presenter, "ui open 17"));
    EXPECT_EQ(ok("open", "16"), step(*viewer, "ui open 16"));
    picture(*presenterDesk, "08-presenter-settings");
    picture(*viewerDesk, "09-viewer-settings");
    EXPECT_EQ(ok("close", "17"), step(*presenter, "ui close 17"));
    EXPECT_EQ(ok("close", "16"), step(*viewer, "ui close 16"));

    // Asked to become the presenter: the viewer's own dialog with the application selection
    // opened in it; the viewer says no.
    presenter->send("switch");
    ASSERT_GE(viewer->waitForPrefix("prompt become-presenter dialog", 30000), 0) << traceOf(*viewer);
    const std::string dialog = "top/BecomePresenterRequestDialog";
    EXPECT_EQ(ok("wait", dialog), step(*viewer, "ui wait " + dialog + " visible true"));
    EXPECT_EQ(ok("click", dialog + "/m_btnApplicationSelection"),
              step(*viewer, "ui click " + dialog + "/m_btnApplicationSelection"));
    picture(*viewerDesk, "10-viewer-asked-to-present");
    EXPECT_EQ(ok("click", dialog + "/m_btnNo"), step(*viewer, "ui click " + dialog + "/m_btnNo"));

    // The whiteboard on the presenter's screen, a stroke drawn: the screen stays as it was
    // around the panel and the stroke.
    EXPECT_EQ(ok("wait", "15"), step(*presenter, "ui wait 15 allowed true"));
    const QImage before = picture(*presenterDesk, "11-presenter-before-whiteboard");
    EXPECT_EQ(ok("open", "15"), step(*presenter, "ui open 15"));
    const std::string drawn = step(*presenter, "ui wb-draw 15 150 300 250 340 350 300 450 360");
    EXPECT_EQ(0u, drawn.rfind("ui ok wb-draw 15", 0)) << drawn;
    const QImage board = picture(*presenterDesk, "12-presenter-whiteboard");
    // The panel in the main window and the stroke change a few thousand pixels at most.
    EXPECT_LT(darkened(before, board), 20000) << "the whiteboard darkened the presenter's screen";

    // The presenter lets the viewer draw: the viewer's surface lies over its viewer window
    // and leaves the presenter's picture visible, with or without a compositing manager, and
    // the viewer's stroke comes back in that picture.
    const int beforeGrant = static_cast<int>(viewer->lines().size());
    const std::string granted = step(*presenter, "ui wb-grant 15 Viewer");
    ASSERT_EQ(0u, granted.rfind("ui ok wb-grant 15 checked after ", 0)) << granted << traceOf(*presenter);
    ASSERT_TRUE(waitForGrantHeard(*viewer, granted, beforeGrant)) << traceOf(*viewer);
    EXPECT_EQ(ok("wait", "15"), step(*viewer, "ui wait 15 allowed true"));
    const QImage viewerBefore = picture(*viewerDesk, "13-viewer-before-whiteboard");
    EXPECT_EQ(ok("open", "15"), step(*viewer, "ui open 15"));
    const QImage viewerBoard = picture(*viewerDesk, "14-viewer-whiteboard-open");
    const std::string stroke = step(*viewer, "ui wb-draw 15 100 100 160 120 220 140 280 120");
    EXPECT_EQ(0u, stroke.rfind("ui ok wb-draw 15", 0)) << stroke;
    const QImage viewerStroke = picture(*viewerDesk, "15-viewer-whiteboard-stroke");
    EXPECT_GT(changed(viewerBoard, viewerStroke), 100) << "the viewer's stroke is not on its screen";
    EXPECT_LT(darkened(viewerBefore, viewerStroke), 20000) << "the whiteboard covered the viewer's picture";
    EXPECT_EQ(ok("close", "15"), step(*viewer, "ui close 15"));
    EXPECT_EQ(ok("close", "15"), step(*presenter, "ui close 15"));

    // The session ends: the viewer's own session-ended dialog.
    presenter->send("end");
    ASSERT_GE(viewer->waitForPrefix("prompt session-end dialog", 30000), 0) << traceOf(*viewer);
    EXPECT_EQ(ok("wait", "top/SessionEndNotificationDialog"),
              step(*viewer, "ui wait top/SessionEndNotificationDialog visible true"));
    picture(*viewerDesk, "16-viewer-session-ended");
    EXPECT_EQ(ok("click", "top/SessionEndNotificationDialog/m_btnOk"),
              step(*viewer, "ui click top/SessionEndNotificationDialog/m_btnOk"));
    quitBoth();
}

INSTANTIATE_TEST_SUITE_P(Desktops, LiveGalleryE2e, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "WindowAndCompositingManager" : "BareServer");
                         });

} // namespace
} // namespace velmio::test
