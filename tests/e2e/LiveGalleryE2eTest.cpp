// The live gallery: the program as a user sees it, in pictures of the real windows taken
// from outside the programs (the whole X screen as the server shows it). A presenter (timed
// start, session password) and a viewer (joining from its join panel) run velmio-scripted,
// each on a private X display of its own, and one run visits the states in order: the main
// window before a session with its join form and help balloon, the connecting form, both
// windows in the session with the participant list, its balloon and a notice, the chat, the
// in-session settings, the presenter switch asked through the presenter box, the whiteboard
// open on the presenter's screen, and the session-ended dialog; each question is the
// program's own dialog, answered on its widgets. On the way it opens every drop-down,
// context menu and tray menu of both roles with real clicks and keys (xdotool on the
// program's display), and looks at each popup, balloon, notice and dialog: it must show on
// the screen what the program draws, hold no solid black block (what a window whose
// transparent parts the desktop cannot show looks like) and cut none of its texts.
//
// It runs on three kinds of desktop: a bare X server, one with a window manager (openbox),
// and one with openbox and a compositing manager (xcompmgr or picom), which scripts/deps
// installs (the last two are skipped with a message where they are missing). Each run gives
// the two programs two of the three languages, English, German (long texts) and Arabic
// (right to left), so that the three runs see every language in both roles and on two
// kinds of desktop. The pictures go into gallery/live/<desktop>/ of the build folder this
// test program belongs to. A ThreadSanitizer build runs the desktop with the compositing
// manager only: the runs differ in pictures, not in threads.

#include "ProgramE2eSupport.h"
#include "tests/support/GalleryFolder.h"
#include "tests/support/WaitUntil.h"

#include <QColor>
#include <QImage>

// Xlib's macros after every Qt header.
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11ErrorTrap.h"
#include "platform/x11/X11ScreenGrabber.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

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

enum class DeskKind { Bare, WindowManager, Compositing };

// One private X screen, bare, with a window manager, or with a window manager and a
// compositing manager; its root painted a plain colour so that black where nothing should be
// stands out.
class Desktop {
public:
    static constexpr unsigned long kRootColour = 0x3a6ea5;

    explicit Desktop(DeskKind kind) : m_kind(kind), m_server(1024, 768) {
        if (!m_server.isUp())
            return;
        X11Connection::prepareXlib(); // an X error is caught where it is expected, never fatal
        m_display = XOpenDisplay(m_server.name().c_str());
        if (!m_display)
            return;
        const Window root = DefaultRootWindow(m_display);
        XSetWindowBackground(m_display, root, kRootColour);
        XClearWindow(m_display, root);
        XSync(m_display, False);
        const std::vector<std::string> env{"DISPLAY=" + m_server.name(), "HOME=/tmp"};
        if (kind != DeskKind::Bare)
            m_manager = std::make_unique<ProgramProcess>(programOnPath("openbox"), std::vector<std::string>{}, env,
                                                         "/dev/null");
        if (kind == DeskKind::Compositing) {
            const std::string xcompmgr = programOnPath("xcompmgr");
            if (!xcompmgr.empty())
                m_compositor = std::make_unique<ProgramProcess>(xcompmgr, std::vector<std::string>{}, env, "/dev/null");
            else
                m_compositor = std::make_unique<ProgramProcess>(
                    programOnPath("picom"), std::vector<std::string>{"--backend", "xrender", "--no-vsync"}, env,
                    "/dev/null");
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

    // Waits until the window manager and the compositing manager (those of this kind) have
    // taken the screen.
    bool waitManaged(int ms) {
        const Atom wm = XInternAtom(m_display, "WM_S0", False);
        const Atom cm = XInternAtom(m_display, "_NET_WM_CM_S0", False);
        return pollUntil(
            [&] {
                const bool managed = m_kind == DeskKind::Bare || XGetSelectionOwner(m_display, wm) != None;
                const bool composited = m_kind != DeskKind::Compositing || XGetSelectionOwner(m_display, cm) != None;
                return managed && composited;
            },
            std::chrono::milliseconds(50), std::chrono::milliseconds(ms));
    }

    // The whole screen now, taken from outside the programs: what the server shows on its
    // root window. (xwd would put windows of another visual in by their rectangles, ignoring
    // their shapes, and so show black beside a shaped translucent window that is not there.)
    QImage shot() {
        XSync(m_display, False);
        if (!m_grabber)
            m_grabber = std::make_unique<X11ScreenGrabber>(nullptr, m_server.name().c_str());
        const int width = DisplayWidth(m_display, DefaultScreen(m_display));
        const int height = DisplayHeight(m_display, DefaultScreen(m_display));
        if (!m_grabber->grab(Rect::fromSize(0, 0, width, height), m_frame) || m_frame.width != width ||
            m_frame.height != height)
            return QImage();
        QImage out(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y) {
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            const uint32_t* from = m_frame.pixels.data + static_cast<size_t>(y) * static_cast<size_t>(width);
            for (int x = 0; x < width; ++x)
                line[x] = 0xff000000u | from[x];
        }
        return out;
    }

    bool composited() const { return m_kind == DeskKind::Compositing; }
    // The depth of the visual of the shown window that covers exactly `area` of the screen
    // (the top-most, among the root's children and theirs, where a window manager framed
    // it): 32 for a window with an alpha channel; 0 when no shown window has that place.
    int depthAt(const QRect& area) { return depthAt(DefaultRootWindow(m_display), 0, 0, area, 2); }

    // Real input through the X server (xdotool's XTest), as a user's mouse and keyboard give
    // it. The server takes a move and the clicks after it in order.
    bool input(const std::string& actions) {
        const std::string command = "DISPLAY=" + name() + " xdotool " + actions;
        return std::system(command.c_str()) == 0;
    }

private:
    int depthAt(Window parent, int x, int y, const QRect& area, int levels) {
        X11ErrorTrap trap(m_display); // a window may go while it is looked at
        Window root = 0, up = 0, *children = nullptr;
        unsigned count = 0;
        int depth = 0;
        if (XQueryTree(m_display, parent, &root, &up, &children, &count)) {
            for (unsigned i = count; i-- > 0 && depth == 0;) { // top-most first
                XWindowAttributes a;
                if (!XGetWindowAttributes(m_display, children[i], &a) || a.map_state != IsViewable)
                    continue;
                const QRect place(x + a.x + a.border_width, y + a.y + a.border_width, a.width, a.height);
                if (place == area)
                    depth = a.depth;
                else if (levels > 1 && place.contains(area))
                    depth = depthAt(children[i], place.x(), place.y(), area, levels - 1);
            }
        }
        if (children)
            XFree(children);
        trap.sync();
        return depth;
    }

    DeskKind m_kind;
    XvfbProcess m_server;
    Display* m_display = nullptr;
    std::unique_ptr<ProgramProcess> m_manager;
    std::unique_ptr<ProgramProcess> m_compositor;
    // Reads the screen through shared memory: a plain GetImage of the whole screen takes a
    // loaded server a few hundred milliseconds.
    std::unique_ptr<X11ScreenGrabber> m_grabber;
    VideoFrame m_frame;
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

bool nearBlack(QRgb p) { return qRed(p) + qGreen(p) + qBlue(p) < 40; }

// What is wrong with a window on the screen, given what it draws itself (own, transparent
// where the window is not) at rectangle `at` of the screen: it must show what it draws
// (nine in ten of its pixels alike; a compositing manager blends its slight translucency
// in), and no solid black block (3 x 3 pixels) may stand in its rectangle where it draws
// none. Empty when nothing is wrong.
std::string popupFaults(const QImage& screen, const QImage& own, const QRect& at) {
    if (own.isNull() || at.isEmpty())
        return "no picture of the window itself";
    const QImage drawn = own.convertToFormat(QImage::Format_ARGB32);
    auto ownAt = [&](int x, int y) -> QRgb {
        const int ox = x - at.x(), oy = y - at.y();
        return ox >= 0 && oy >= 0 && ox < drawn.width() && oy < drawn.height() ? drawn.pixel(ox, oy) : 0u;
    };
    const QRect area = at.intersected(screen.rect());
    int opaque = 0, alike = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb mine = ownAt(x, y);
            if (qAlpha(mine) != 255)
                continue;
            ++opaque;
            const QRgb seen = screen.pixel(x, y);
            alike += std::abs(qRed(mine) - qRed(seen)) <= 10 && std::abs(qGreen(mine) - qGreen(seen)) <= 10 &&
                     std::abs(qBlue(mine) - qBlue(seen)) <= 10;
        }
    }
    std::ostringstream out;
    if (opaque == 0 || alike * 10 < opaque * 9)
        out << "shows " << (opaque ? alike * 100 / opaque : 0) << "% of what it draws at " << at.x() << "," << at.y()
            << " " << at.width() << "x" << at.height() << "; ";
    int blocks = 0;
    QPoint first;
    for (int y = area.top(); y + 2 <= area.bottom(); ++y) {
        for (int x = area.left(); x + 2 <= area.right(); ++x) {
            bool black = true;
            for (int dy = 0; dy < 3 && black; ++dy)
                for (int dx = 0; dx < 3 && black; ++dx) {
                    const QRgb mine = ownAt(x + dx, y + dy);
                    black = nearBlack(screen.pixel(x + dx, y + dy)) && !(qAlpha(mine) == 255 && nearBlack(mine));
                }
            if (black && blocks++ == 0)
                first = QPoint(x, y);
        }
    }
    if (blocks > 0)
        out << blocks << " black blocks, the first at " << first.x() - at.x() << "," << first.y() - at.y()
            << " in the window; ";
    return out.str();
}

// One run: the desktop, and the language of each program.
struct Look {
    DeskKind desk;
    const char* presenterLanguage;
    const char* viewerLanguage;
};

void PrintTo(const Look& look, std::ostream* out) {
    *out << static_cast<int>(look.desk) << " " << look.presenterLanguage << " " << look.viewerLanguage;
}

std::string deskName(DeskKind kind) {
    switch (kind) {
    case DeskKind::Bare:
        return "bare";
    case DeskKind::WindowManager:
        return "openbox";
    case DeskKind::Compositing:
        return "composited";
    }
    return "?";
}

// A rectangle on the screen, as the "ui where" and "ui grab" steps give it.
struct Box {
    int x = 0, y = 0, width = 0, height = 0;
    bool valid() const { return width > 0 && height > 0; }
    int centreX() const { return x + width / 2; }
    int centreY() const { return y + height / 2; }
    QRect rect() const { return QRect(x, y, width, height); }
};

Box boxOf(const std::string& text) {
    Box box;
    if (std::sscanf(text.c_str(), "%d %d %d %d", &box.x, &box.y, &box.width, &box.height) < 4)
        return Box();
    return box;
}

class LiveGalleryE2e : public ProgramE2eTest, public ::testing::WithParamInterface<Look> {
protected:
    DeskKind desk() const { return GetParam().desk; }
    std::string kind() const { return deskName(desk()); }

    void SetUp() override {
#if defined(__SANITIZE_THREAD__)
        if (desk() != DeskKind::Compositing)
            GTEST_SKIP() << "the ThreadSanitizer build looks at one desktop only";
#endif
        if (programOnPath("xdotool").empty())
            GTEST_SKIP() << "xdotool is not installed (scripts/deps installs it): no real input to open popups with";
        if (desk() != DeskKind::Bare && programOnPath("openbox").empty())
            GTEST_SKIP() << "openbox is not installed (scripts/deps installs it): no desktop with a window manager";
        if (desk() == DeskKind::Compositing && programOnPath("xcompmgr").empty() && programOnPath("picom").empty())
            GTEST_SKIP() << "neither xcompmgr nor picom is installed (scripts/deps installs xcompmgr): no "
                            "desktop with a compositing manager";
        ProgramE2eTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        presenterDesk = std::make_unique<Desktop>(desk());
        viewerDesk = std::make_unique<Desktop>(desk());
        ASSERT_TRUE(presenterDesk->isUp() && viewerDesk->isUp()) << "Xvfb did not start";
        ASSERT_TRUE(presenterDesk->waitManaged(15000)) << "openbox or the compositing manager did not start";
        ASSERT_TRUE(viewerDesk->waitManaged(15000)) << "openbox or the compositing manager did not start";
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

    std::unique_ptr<ProgramProcess> start(ClientHome& home, Desktop& desk, const std::string& language) {
        // The desktop's language, as a user's session gives it; the settings name none. Under
        // the C locale LANGUAGE is ignored, as the desktop's other programs ignore it.
        std::vector<std::string> env{"DISPLAY=" + desk.name(), "VELMIO_SCRIPTED_INSTALLATION=" + installation,
                                     "LANGUAGE=" + language,   "LC_ALL=",
                                     "LC_MESSAGES=",           "LANG=C.UTF-8"};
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
    // The detail of a step's answer (what follows "ui ok <verb> <target>"); a failure is
    // recorded and gives an empty text.
    static std::string detail(ProgramProcess& process, const std::string& verb, const std::string& target,
                              const std::string& arguments = {}) {
        const std::string answer = step(process,
                                        "ui " + verb + " " + target + (arguments.empty() ? "" : " ") + arguments);
        const std::string prefix = ok(verb, target);
        if (answer.rfind(prefix, 0) != 0) {
            ADD_FAILURE() << answer;
            return {};
        }
        return answer.size() > prefix.size() ? answer.substr(prefix.size() + 1) : std::string();
    }
    static Box where(ProgramProcess& process, const std::string& target, const std::string& how = {}) {
        const Box box = boxOf(detail(process, "where", target, how));
        EXPECT_TRUE(box.valid()) << "no place on the screen for " << target << " " << how;
        return box;
    }
    // Where target is, once the server shows its window where the program put it: a window
    // that grew or moved (a panel opened, the window kept on the work area) stands at its new
    // place in the program at once, on the screen only when the window manager has placed it,
    // and a click before that goes where the window was.
    static Box whereShown(ProgramProcess& process, Desktop& desk, const std::string& target,
                          const std::string& how = {}) {
        Box window;
        const bool shown = pollUntil(
            [&] {
                window = boxOf(detail(process, "where", target, "window"));
                return desk.depthAt(window.rect()) != 0;
            },
            std::chrono::milliseconds(50));
        EXPECT_TRUE(shown) << "the window of " << target << " is not shown at " << window.x << "," << window.y << " "
                           << window.width << "x" << window.height;
        return where(process, target, how);
    }

    // A picture of the desk once it has settled (two shots 200 ms apart alike) and shows what
    // `done` waits for (if given), or at the deadline: a screen that never holds still (a
    // moving picture in a viewer window) is still taken, and what the caller checks in the
    // picture says whether it shows what it should; saved as name.
    QImage picture(Desktop& desk, const std::string& name, const std::function<bool(const QImage&)>& done = {}) {
        QImage last; // the first look only takes a shot to compare the next with
        pollUntil(
            [&] {
                QImage now = desk.shot();
                const bool settled = !now.isNull() && now == last;
                last = now;
                return settled && (!done || done(last));
            },
            std::chrono::milliseconds(200), std::chrono::seconds(10));
        EXPECT_FALSE(last.isNull()) << "no screenshot of " << name;
        last.save(QString::fromStdString(folder + "/" + name + ".png"));
        return last;
    }

    // Real input on a desk; the pointer goes out of the way afterwards (no hover, no tooltip
    // over what is looked at next).
    static void click(Desktop& desk, const Box& box, int button = 1) {
        EXPECT_TRUE(desk.input("mousemove " + std::to_string(box.centreX()) + " " + std::to_string(box.centreY()) +
                               " click " + std::to_string(button) + " mousemove 1 1"));
    }

    // Looks at a window of the program (a popup, a balloon, a notice, a dialog) in the
    // picture `name`: shown as drawn, no black block, no text cut. What the window draws is
    // taken again at each look, until the screen shows it or the deadline passes (a loaded
    // machine puts it on the screen late, a list scrolls to its current row late).
    // Gives the window's place on the screen.
    Box lookAt(ProgramProcess& process, Desktop& desk, const std::string& target, const std::string& name) {
        const std::string shown = step(process, "ui wait " + target + " visible true");
        EXPECT_EQ(ok("wait", target), shown) << name;
        if (shown != ok("wait", target))
            return Box();
        const std::string own = folder + "/own-" + name + ".png";
        Box at;
        QImage drawn, screen;
        std::string faults;
        pollUntil(
            [&] {
                at = boxOf(detail(process, "grab", target, own));
                drawn = QImage(QString::fromStdString(own));
                screen = desk.shot();
                faults = popupFaults(screen, drawn, at.rect());
                return faults.empty();
            },
            std::chrono::milliseconds(200), std::chrono::seconds(10));
        std::remove(own.c_str());
        screen.save(QString::fromStdString(folder + "/" + name + ".png"));
        EXPECT_EQ("", faults) << name << " (" << target << ")";
        // What lies past the screen's edge nobody sees: a popup keeps to the screen.
        EXPECT_TRUE(screen.rect().contains(at.rect()))
            << name << " (" << target << ") at " << at.x << "," << at.y << " " << at.width << "x" << at.height
            << " reaches past the screen";
        // Transparent parts need a compositing manager to show what lies below them: without
        // one they are black (on the screen of many servers, and in every screenshot that
        // reads windows by their visual), so such a window keeps to its shape.
        if (!desk.composited() && desk.depthAt(at.rect()) == 32) {
            int transparent = 0;
            for (int y = 0; y < drawn.height(); ++y)
                for (int x = 0; x < drawn.width(); ++x)
                    transparent += qAlpha(drawn.pixel(x, y)) < 128;
            EXPECT_EQ(0, transparent) << name << " (" << target
                                      << "): transparent pixels in a window with an alpha channel, on a desktop "
                                         "without a compositing manager";
        }
        EXPECT_EQ("", detail(process, "cut", target)) << name << " (" << target << ")";
        return at;
    }
    // A help balloon: translucent around its outline where a compositing manager shows that
    // (a window with an alpha channel), elsewhere opaque and shaped.
    // The balloon follows the main window, which a window manager may still be placing: its
    // window is looked for where it stands now, until the server shows it there.
    void lookAtBalloon(ProgramProcess& process, Desktop& desk, const std::string& name) {
        lookAt(process, desk, "top/BalloonTooltip", name);
        int depth = 0;
        pollUntil(
            [&] {
                depth = desk.depthAt(boxOf(detail(process, "where", "top/BalloonTooltip")).rect());
                return depth != 0;
            },
            std::chrono::milliseconds(100), std::chrono::seconds(10));
        EXPECT_EQ(desk.composited() ? 32 : 24, depth) << name;
    }

    // A menu (or picker) opened by a click on target (button 1 or 3), looked at, and closed
    // with Escape.
    void openAndLook(ProgramProcess& process, Desktop& desk, const std::string& target, const std::string& name,
                     int button = 1, const std::string& how = {}) {
        click(desk, whereShown(process, desk, target, how), button);
        lookAt(process, desk, "popup/active", name);
        closePopup(process, desk);
    }
    static void closePopup(ProgramProcess& process, Desktop& desk) {
        EXPECT_TRUE(desk.input("key Escape"));
        EXPECT_EQ(ok("wait", "popup/active"), step(process, "ui wait popup/active visible <not there>"));
    }
    // A program combo box opened with a click, its list looked at and closed with Escape.
    void openBox(ProgramProcess& process, Desktop& desk, const std::string& box, const std::string& name) {
        click(desk, whereShown(process, desk, box));
        lookAt(process, desk, "popup/" + box, name);
        EXPECT_TRUE(desk.input("key Escape"));
        EXPECT_EQ(ok("wait", "popup/" + box), step(process, "ui wait popup/" + box + " visible false"));
    }
    // The texts the main window cuts now.
    static void expectNoCutText(ProgramProcess& process, const std::string& when) {
        EXPECT_EQ("", detail(process, "cut", "window")) << when;
    }

    std::unique_ptr<Desktop> presenterDesk;
    std::unique_ptr<Desktop> viewerDesk;
    std::string folder;
    std::string installation;
};

TEST_P(LiveGalleryE2e, OneSessionWithItsPopups) {
    // The presenter's session, with a password so that joining asks for it.
    presenterHome = std::make_unique<ClientHome>(
        service->webUrl(), "presenter",
        timedStart(kSessionKey, {"USE_SESSION_PASSWORD=true", "SESSION_PASSWORD=s3cret"}), false);
    presenter = start(*presenterHome, *presenterDesk, GetParam().presenterLanguage);
    ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0) << presenterHome->stderrText();
    ProgramProcess& p = *presenter;
    Desktop& pd = *presenterDesk;

    // The viewer's main window before a session: the join form with its help balloon, the
    // session ID's own menu, the language list of the settings.
    viewerHome = std::make_unique<ClientHome>(service->webUrl(), "viewer", std::vector<std::string>{}, false);
    viewer = start(*viewerHome, *viewerDesk, GetParam().viewerLanguage);
    ASSERT_GE(viewer->waitForPrefix("ready", 30000), 0) << viewerHome->stderrText();
    ProgramProcess& v = *viewer;
    Desktop& vd = *viewerDesk;
    ASSERT_EQ(ok("wait", "3/m_btnJoinSession"), step(v, "ui wait 3/m_btnJoinSession enabled true")) << traceOf(v);
    lookAtBalloon(v, vd, "01-viewer-before-a-session");
    expectNoCutText(v, "before a session");
    openAndLook(v, vd, "3/m_editSessionId", "02-viewer-session-id-menu", 3);
    EXPECT_EQ(ok("open", "5"), step(v, "ui open 5"));
    openBox(v, vd, "5/m_comboLanguage", "03-viewer-language-list");
    expectNoCutText(v, "settings");
    // The settings rolled the join panel up: its title's roll button unrolls it.
    EXPECT_EQ(ok("close", "5"), step(v, "ui close 5"));
    click(vd, whereShown(v, vd, "3/m_btnRoll"));
    EXPECT_EQ(ok("wait", "3"), step(v, "ui wait 3 rolled false"));
    EXPECT_EQ(ok("set", "3/m_editSessionId"), step(v, "ui set 3/m_editSessionId 123456789"));
    EXPECT_EQ(ok("set", "3/m_editYourName"), step(v, "ui set 3/m_editYourName Viewer"));
    picture(vd, "04-viewer-join-form");

    // Joining: the connecting form stands while the session asks for its password in the
    // program's own dialog.
    click(vd, whereShown(v, vd, "3/m_btnJoinSession"));
    ASSERT_GE(waitForDialog(v, "SessionPasswordRequestDialog"), 0) << traceOf(v);
    EXPECT_EQ(ok("wait", "3/m_lblConnectingSession"), step(v, "ui wait 3/m_lblConnectingSession visible true"));
    EXPECT_EQ(ok("wait", "3"), step(v, "ui wait 3 height 71"));
    lookAt(v, vd, "top/SessionPasswordRequestDialog", "05-viewer-connecting");
    expectNoCutText(v, "connecting");
    const int beforeJoin = static_cast<int>(p.lines().size());
    EXPECT_TRUE(onDialog(v, "SessionPasswordRequestDialog set m_txtPassword s3cret"));
    EXPECT_TRUE(onDialog(v, "SessionPasswordRequestDialog click m_btnJoinSession"));
    ASSERT_GE(v.waitForPrefix(eventLine(28), 30000), 0) << traceOf(v);

    // The presenter is told that the viewer joined: the notice, held on the screen while it
    // is looked at.
    ASSERT_GE(p.waitForPrefix("notice ", 30000, beforeJoin), 0) << traceOf(p);
    EXPECT_EQ(ok("tray-notice", "hold"), step(p, "ui tray-notice hold 60000"));
    lookAt(p, pd, "top/popupframeClass", "06-presenter-notice");
    EXPECT_EQ(ok("tray-notice", "hold"), step(p, "ui tray-notice hold 1"));

    // Both in the session: the participant list with its balloon, the viewer window.
    // (A timed start leaves the participant list closed: the presenter opens it.)
    EXPECT_EQ(ok("open", "0"), step(p, "ui open 0"));
    EXPECT_EQ(ok("wait", "0"), step(p, "ui wait 0 open true"));
    lookAtBalloon(p, pd, "07-presenter-in-session");
    expectNoCutText(p, "in the session");
    picture(vd, "08-viewer-in-session");

    // The presenter's drop-downs and menus: remote control, a participant's row menu, the
    // invitations; the tray menus of both (opened where a tray icon would be, for desktops
    // without a tray).
    openBox(p, pd, "0/m_comboRemoteControl", "09-presenter-control-box");
    openAndLook(p, pd, "0/m_lstParticipants", "10-presenter-row-menu", 1, "cell 4 Viewer");
    // The row menu's address push: its modal dialog opens beside the participant list, the
    // help balloon steps aside for it and comes back when it closes.
    click(pd, whereShown(p, pd, "0/m_lstParticipants", "cell 4 Viewer"));
    EXPECT_EQ(ok("wait", "popup/active"), step(p, "ui wait popup/active visible true"));
    // Its third entry (Rename, Disconnect, URL Push) in every language, taken with the keys.
    EXPECT_TRUE(pd.input("key Down Down Down Return"));
    lookAt(p, pd, "top/PushUrlDialogClass", "10a-presenter-url-push");
    EXPECT_EQ(ok("wait", "top/BalloonTooltip"), step(p, "ui wait top/BalloonTooltip visible false"));
    EXPECT_TRUE(pd.input("key Escape"));
    lookAtBalloon(p, pd, "10b-presenter-balloon-back");
    openAndLook(p, pd, "0/m_btnInvitation", "11-presenter-invitation-menu");
    EXPECT_EQ(0u, step(p, "ui tray-menu popup 700 40").rfind("ui ok tray-menu popup presenter", 0));
    lookAt(p, pd, "popup/active", "12-presenter-tray-menu");
    closePopup(p, pd);
    EXPECT_EQ(0u, step(v, "ui tray-menu popup 700 40").rfind("ui ok tray-menu popup viewer", 0));
    lookAt(v, vd, "popup/active", "13-viewer-tray-menu");
    closePopup(v, vd);

    // Chat both ways, each with its recipient list opened.
    EXPECT_EQ(ok("open", "12"), step(p, "ui open 12"));
    openBox(p, pd, "12/m_comboBoxSelectParticipant", "14-presenter-chat-recipients");
    EXPECT_EQ(ok("set", "12/m_textEditChatSend"),
              step(p, "ui set 12/m_textEditChatSend Hello, can you see my screen?"));
    EXPECT_EQ(ok("click", "12/m_btnSend"), step(p, "ui click 12/m_btnSend"));
    EXPECT_EQ(ok("open", "12"), step(v, "ui open 12"));
    EXPECT_EQ(ok("wait", "12/m_textEditChatReceived"), step(v, "ui wait 12/m_textEditChatReceived visible true"));
    openBox(v, vd, "12/m_comboBoxSelectParticipant", "15-viewer-chat-recipients");
    EXPECT_EQ(ok("set", "12/m_textEditChatSend"), step(v, "ui set 12/m_textEditChatSend Yes, all clear."));
    EXPECT_EQ(ok("click", "12/m_btnSend"), step(v, "ui click 12/m_btnSend"));
    picture(pd, "16-presenter-chat");
    picture(vd, "17-viewer-chat");
    expectNoCutText(p, "chat");
    expectNoCutText(v, "chat");

    // The in-session settings of either role.
    EXPECT_EQ(ok("close", "12"), step(p, "ui close 12"));
    EXPECT_EQ(ok("close", "12"), step(v, "ui close 12"));
    EXPECT_EQ(ok("open", "17"), step(p, "ui open 17"));
    EXPECT_EQ(ok("open", "16"), step(v, "ui open 16"));
    picture(pd, "18-presenter-settings");
    picture(vd, "19-viewer-settings");
    expectNoCutText(p, "settings");
    expectNoCutText(v, "settings");
    // The viewer's settings open the about box beside their button, a titled window that its
    // title bar's close button closes. On every desktop, a bare one too, it has the keyboard
    // at once (Escape closes it without a click into it first), and its own close button,
    // clicked, closes it.
    click(vd, whereShown(v, vd, "16/m_btnInfo"));
    lookAt(v, vd, "top/JUXInfoDialog", "19a-viewer-about");
    EXPECT_EQ(ok("close-window", "top/JUXInfoDialog"), step(v, "ui close-window top/JUXInfoDialog"));
    EXPECT_EQ(ok("wait", "top/JUXInfoDialog"), step(v, "ui wait top/JUXInfoDialog visible false"));
    click(vd, whereShown(v, vd, "16/m_btnInfo"));
    EXPECT_EQ(ok("wait", "top/JUXInfoDialog"), step(v, "ui wait top/JUXInfoDialog visible true"));
    EXPECT_EQ(ok("wait", "top/JUXInfoDialog/m_btnClose"), step(v, "ui wait top/JUXInfoDialog/m_btnClose focus true"));
    EXPECT_TRUE(vd.input("key Escape"));
    EXPECT_EQ(ok("wait", "top/JUXInfoDialog"), step(v, "ui wait top/JUXInfoDialog visible false"))
        << "Escape did not close the about box";
    click(vd, whereShown(v, vd, "16/m_btnInfo"));
    lookAt(v, vd, "top/JUXInfoDialog", "19b-viewer-about-again");
    click(vd, whereShown(v, vd, "top/JUXInfoDialog/m_btnClose"));
    EXPECT_EQ(ok("wait", "top/JUXInfoDialog"), step(v, "ui wait top/JUXInfoDialog visible false"))
        << "the about box's own close button did not close it";
    EXPECT_EQ(ok("close", "17"), step(p, "ui close 17"));
    EXPECT_EQ(ok("close", "16"), step(v, "ui close 16"));
    // The settings rolled the participant list up: its title's roll button unrolls it.
    click(pd, whereShown(p, pd, "0/m_btnRoll"));
    EXPECT_EQ(ok("wait", "0"), step(p, "ui wait 0 rolled false"));

    // The presenter asks the viewer to present, from the presenter box with the mouse: the
    // viewer's own dialog with the application selection opened in it; the viewer says no.
    click(pd, whereShown(p, pd, "0/m_comboSwitchPresenter"));
    lookAt(p, pd, "popup/0/m_comboSwitchPresenter", "20-presenter-switch-box");
    click(pd, whereShown(p, pd, "popup/0/m_comboSwitchPresenter", "row Viewer"));
    ASSERT_GE(waitForDialog(v, "BecomePresenterRequestDialog"), 0) << traceOf(p) << traceOf(v);
    const std::string dialog = "top/BecomePresenterRequestDialog";
    lookAt(v, vd, dialog, "21-viewer-asked-to-present");
    EXPECT_EQ(ok("click", dialog + "/m_btnApplicationSelection"),
              step(v, "ui click " + dialog + "/m_btnApplicationSelection"));
    lookAt(v, vd, dialog, "22-viewer-asked-to-present-applications");
    EXPECT_EQ(ok("click", dialog + "/m_btnNo"), step(v, "ui click " + dialog + "/m_btnNo"));
    EXPECT_EQ(ok("wait", dialog), step(v, "ui wait " + dialog + " visible <not there>"));

    // Asked again with the keys: the box takes the focus with a click and closes its list
    // (Escape), Down browses to the viewer, Enter asks; the viewer says no again.
    const int beforeKeys = static_cast<int>(v.lines().size());
    click(pd, whereShown(p, pd, "0/m_comboSwitchPresenter"));
    EXPECT_EQ(ok("wait", "popup/0/m_comboSwitchPresenter"),
              step(p, "ui wait popup/0/m_comboSwitchPresenter visible true"));
    EXPECT_TRUE(pd.input("key Escape"));
    EXPECT_EQ(ok("wait", "popup/0/m_comboSwitchPresenter"),
              step(p, "ui wait popup/0/m_comboSwitchPresenter visible false"));
    EXPECT_TRUE(pd.input("key Down Return"));
    ASSERT_GE(waitForDialog(v, "BecomePresenterRequestDialog", 30000, beforeKeys), 0) << traceOf(p) << traceOf(v);
    EXPECT_EQ(ok("wait", dialog), step(v, "ui wait " + dialog + " visible true"));
    EXPECT_EQ(ok("click", dialog + "/m_btnNo"), step(v, "ui click " + dialog + "/m_btnNo"));

    // The whiteboard on the presenter's screen with its colour and pen pickers, a stroke
    // drawn: the screen stays as it was around the panel and the stroke.
    EXPECT_EQ(ok("wait", "15"), step(p, "ui wait 15 allowed true"));
    const QImage before = picture(pd, "23-presenter-before-whiteboard");
    EXPECT_EQ(ok("open", "15"), step(p, "ui open 15"));
    openAndLook(p, pd, "15/m_btnColor", "24-presenter-colour-picker");
    openAndLook(p, pd, "15/m_btnStrength", "25-presenter-pen-picker");
    const std::string drawn = step(p, "ui wb-draw 15 150 300 250 340 350 300 450 360");
    EXPECT_EQ(0u, drawn.rfind("ui ok wb-draw 15", 0)) << drawn;
    const QImage board = picture(pd, "26-presenter-whiteboard");
    // The panel in the main window and the stroke change a few thousand pixels at most.
    EXPECT_LT(darkened(before, board), 20000) << "the whiteboard darkened the presenter's screen";

    // The presenter lets the viewer draw: the viewer's surface lies over its viewer window
    // and leaves the presenter's picture visible, with or without a compositing manager, and
    // the viewer's stroke comes back in that picture.
    const int beforeGrant = static_cast<int>(v.lines().size());
    const std::string granted = step(p, "ui wb-grant 15 Viewer");
    ASSERT_EQ(0u, granted.rfind("ui ok wb-grant 15 checked after ", 0)) << granted << traceOf(p);
    ASSERT_TRUE(waitForGrantHeard(v, granted, beforeGrant)) << traceOf(v);
    EXPECT_EQ(ok("wait", "15"), step(v, "ui wait 15 allowed true"));
    const QImage viewerBefore = picture(vd, "27-viewer-before-whiteboard");
    EXPECT_EQ(ok("open", "15"), step(v, "ui open 15"));
    const QImage viewerBoard = picture(vd, "28-viewer-whiteboard-open");
    const std::string stroke = step(v, "ui wb-draw 15 100 100 160 120 220 140 280 120");
    EXPECT_EQ(0u, stroke.rfind("ui ok wb-draw 15", 0)) << stroke;
    const QImage viewerStroke = picture(vd, "29-viewer-whiteboard-stroke",
                                        [&](const QImage& now) { return changed(viewerBoard, now) > 100; });
    EXPECT_GT(changed(viewerBoard, viewerStroke), 100) << "the viewer's stroke is not on its screen";
    EXPECT_LT(darkened(viewerBefore, viewerStroke), 20000) << "the whiteboard covered the viewer's picture";
    EXPECT_EQ(ok("close", "15"), step(v, "ui close 15"));
    EXPECT_EQ(ok("close", "15"), step(p, "ui close 15"));

    // The session ends: the viewer's own session-ended dialog.
    p.send("end");
    ASSERT_GE(waitForDialog(v, "SessionEndNotificationDialog"), 0) << traceOf(v);
    lookAt(v, vd, "top/SessionEndNotificationDialog", "30-viewer-session-ended");
    EXPECT_EQ(ok("click", "top/SessionEndNotificationDialog/m_btnOk"),
              step(v, "ui click top/SessionEndNotificationDialog/m_btnOk"));
    quitBoth();
}

const Look kLooks[] = {
    {DeskKind::Bare, "de", "ar"},
    {DeskKind::WindowManager, "ar", "en"},
    {DeskKind::Compositing, "en", "de"},
};

std::string languageName(const std::string& code) {
    return code == "de" ? "German" : code == "ar" ? "Arabic" : "English";
}

std::string lookName(const ::testing::TestParamInfo<Look>& info) {
    static const char* const desks[] = {"BareServer", "WindowManager", "WindowAndCompositingManager"};
    return std::string(desks[static_cast<int>(info.param.desk)]) + "_Presenter" +
           languageName(info.param.presenterLanguage) + "_Viewer" + languageName(info.param.viewerLanguage);
}

INSTANTIATE_TEST_SUITE_P(Desktops, LiveGalleryE2e, ::testing::ValuesIn(kLooks), lookName);

} // namespace
} // namespace velmio::test
