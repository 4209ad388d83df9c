// The shipping velmio end to end.
//
// First on bare displays: a presenter sharing its own display (timed start) and a viewer
// on another (timed join); the viewer's connection log says when its first screen arrived.
// The presenter's display is an Xvnc whose screen the test grows and shrinks through RandR
// (as docking a laptop does): each time, the viewer's window shows the boxes the test drew
// in the bottom-right corner of the screen as it is now, and the presenter's main window
// stands inside that screen (a picture of the shrunk one into gallery/shipping/). SIGTERM
// ends both with status 0.
// The presenter's display going away ends the presenter without a crash.
//
// Then as a new user works it: each program on a desktop of its own (openbox and a
// compositing manager, the presenter's with a system tray), every action a real pointer click
// or key (xdotool) at a place found from outside the program: the windows by their owner,
// title and size as the X server has them, the widgets in them at the fixed places the
// program's forms give them (mirrored below). The viewer joins from its join panel; the
// presenter adds a file in its file-transfer panel and sends it, the viewer accepts it in the
// offer's question and the file arrives byte for byte; the presenter hands the presenter role
// to the viewer from the participant list's drop-down and gets it back the same way; a chat
// line of the presenter shows in the viewer's chat; the presenter opens the whiteboard from
// the tray menu. On the same desks (1024 x 768, the presenter's tray keeping a strip at the
// top free), the presenter's main window with three panels open stays inside the work area
// and off the tray icon through a presenter switch and back. The presenter's preview window,
// opened from the tray menu, shows what the viewer's window shows and snaps to an edge, and
// stays above the main window after the screen shrank and a panel grew the main window. A
// viewer whose tray stands at the bottom of a 1280 x 1024 screen finds its tray menu, opened
// first after its panels, inside the screen; a new organizer's notice stands its whole time
// beside the notice that the old organizer left.
// On a presenter's desk whose screen (an Xvnc) grows after the whiteboard was opened, the
// pen draws on the part added.
// What happened is read from the programs' connection logs, the files, the windows and the
// screen; pictures of the screens go into gallery/shipping/. openbox, a compositing manager,
// trayer and xdotool come with scripts/deps; without them the test is skipped with a message.

#include <QColor>
#include <QImage>
#include <QRect>

#include "ProgramE2eSupport.h"
#include "SquidProxy.h"
#include "UserDesktop.h"
#include "foundation/crypto/StoredString.h"
#include "tests/support/GalleryFolder.h"
#include "tests/support/XvncProcess.h"
// Last: Xlib's macros (None, Bool) would clash with the headers above.
#include "tests/support/X11TestDisplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace velmio::test {
namespace {

// How long a sanitizer build of the program may take to start and reach its session.
constexpr std::chrono::seconds kStartUp(30);

// Waits for a line in a program's connection log, at or after *from when given (which is
// then moved past it).
bool waitForLog(const ClientHome& home, const std::string& text, size_t* from = nullptr,
                std::chrono::milliseconds timeout = kPatience) {
    const size_t start = from ? *from : 0;
    size_t at = std::string::npos;
    waitUntil(
        [&] {
            at = home.connectionLog().find(text, start);
            return at != std::string::npos;
        },
        timeout);
    if (from && at != std::string::npos)
        *from = at + text.size();
    return at != std::string::npos;
}

class ShippingProgramE2e : public ProgramE2eTest {};

// --- A presenter's screen that grows and shrinks -----------------------------------------

// Three by three boxes of flat colours, kCornerBox pixels each, drawn in the bottom-right
// corner of the presenter's screen; the colours turn with each step, so that the corner of
// an earlier picture cannot pass for the new one.
constexpr int kCornerBox = 48;
uint32_t cornerColour(int step, int column, int row) {
    static const uint32_t palette[] = {0xE03030, 0x30C040, 0x3050E0, 0xE0C020, 0xC040C0,
                                       0x20C0C0, 0xF08020, 0x9090F0, 0xF0F0F0};
    return palette[(row * 3 + column + step) % 9];
}

// The boxes of the step in the bottom-right corner of the screen, on black: painted as the
// root window's background (the desktop, which the presenter shares: a window of the test
// would be a program the presenter did not choose to share, hidden from the viewers).
void paintCorner(Display* display, QSize size, int step) {
    const ::Window root = DefaultRootWindow(display);
    const Pixmap picture = XCreatePixmap(display, root, static_cast<unsigned>(size.width()),
                                         static_cast<unsigned>(size.height()),
                                         static_cast<unsigned>(DefaultDepth(display, DefaultScreen(display))));
    const GC gc = XCreateGC(display, picture, 0, nullptr);
    XSetForeground(display, gc, 0);
    XFillRectangle(display, picture, gc, 0, 0, static_cast<unsigned>(size.width()),
                   static_cast<unsigned>(size.height()));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            XSetForeground(display, gc, cornerColour(step, column, row)); // 24-bit TrueColor: 0xRRGGBB
            XFillRectangle(display, picture, gc, size.width() - (3 - column) * kCornerBox,
                           size.height() - (3 - row) * kCornerBox, kCornerBox, kCornerBox);
        }
    XFreeGC(display, gc);
    XSetWindowBackgroundPixmap(display, root, picture);
    XFreePixmap(display, picture);
    XClearWindow(display, root);
    XSync(display, False);
}

// The mapped top-level windows of a program on a desktop without a window manager (the
// windows whose _NET_WM_PID names the process), lowest first.
std::vector<QRect> windowsOf(Display* display, pid_t pid) {
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    ::Window root = 0, parent = 0;
    ::Window* children = nullptr;
    unsigned int count = 0;
    std::vector<QRect> found;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return found;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after,
                               &data) == Success &&
            data && format == 32 && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid)
            found.emplace_back(attributes.x, attributes.y, attributes.width, attributes.height);
        if (data)
            XFree(data);
    }
    if (children)
        XFree(children);
    return found;
}

// The window of a program that shows the presenter's screen: its window wider than the main
// window (250) and its notices (208). Empty when there is none.
QRect viewerWindowOf(Display* display, pid_t pid) {
    QRect found;
    for (const QRect& window : windowsOf(display, pid))
        if (window.width() > 300)
            found = window;
    return found;
}

// Whether the viewer's window (at window on the viewer's screen) shows the corner boxes of
// a presenter screen of size presented: the picture is stretched into the window from its
// top-left corner with its aspect kept, and the mean of 5 x 5 pixels at each box's centre,
// read from the viewer's X server, is near the box's colour. What it shows otherwise goes
// into why.
bool showsCorner(Display* display, const QRect& window, QSize presented, int step, std::string& why) {
    why = window.isEmpty() ? "no viewer window" : "";
    const double scale = std::min(static_cast<double>(window.width()) / presented.width(),
                                  static_cast<double>(window.height()) / presented.height());
    for (int row = 0; row < 3 && why.empty(); ++row)
        for (int column = 0; column < 3 && why.empty(); ++column) {
            const int cx = presented.width() - (3 - column) * kCornerBox + kCornerBox / 2;
            const int cy = presented.height() - (3 - row) * kCornerBox + kCornerBox / 2;
            const int vx = window.x() + static_cast<int>(cx * scale);
            const int vy = window.y() + static_cast<int>(cy * scale);
            int red = 0, green = 0, blue = 0, n = 0;
            if (XImage* image = XGetImage(display, DefaultRootWindow(display), vx - 2, vy - 2, 5, 5, AllPlanes,
                                          ZPixmap)) {
                for (int y = 0; y < 5; ++y)
                    for (int x = 0; x < 5; ++x, ++n) {
                        const unsigned long p = XGetPixel(image, x, y); // 24-bit TrueColor: 0xRRGGBB
                        red += static_cast<int>(p >> 16 & 0xFF), green += static_cast<int>(p >> 8 & 0xFF),
                            blue += static_cast<int>(p & 0xFF);
                    }
                XDestroyImage(image);
            }
            const uint32_t want = cornerColour(step, column, row);
            const QRgb seen = n ? qRgb(red / n, green / n, blue / n) : qRgb(0, 0, 0);
            const int distance = std::abs(qRed(seen) - qRed(want)) + std::abs(qGreen(seen) - qGreen(want)) +
                                 std::abs(qBlue(seen) - qBlue(want));
            if (distance > 60) {
                char text[160];
                std::snprintf(text, sizeof text, "box %d,%d (at %d,%d on the viewer's screen) shows #%06x, drawn #%06x",
                              column, row, vx, vy, seen & 0xFFFFFFu, want);
                why = text;
            }
        }
    return why.empty();
}

TEST_F(ShippingProgramE2e, TheViewersFirstScreenArrivesFollowsAResizedScreenAndSigtermEndsBoth) {
    // The presenter's screen can grow and shrink when Xvnc is there; the viewer's screen is
    // smaller than each size, so its window shows the whole picture, stretched.
    std::unique_ptr<XvncProcess> resizable;
    std::unique_ptr<X11TestDisplay> presenterScreen;
    if (XvncProcess::isInstalled()) {
        resizable = std::make_unique<XvncProcess>(1024, 768);
        ASSERT_TRUE(resizable->isUp()) << "Xvnc did not start";
        presenterScreen = std::make_unique<X11TestDisplay>(resizable->name().c_str());
        ASSERT_NE(nullptr, presenterScreen->display);
    }
    presenterHome = home("presenter", timedStart(kSessionKey));
    presenter = run(VELMIO_PROGRAM, *presenterHome,
                    resizable ? std::vector<std::string>{"DISPLAY=" + resizable->name()} : std::vector<std::string>{});
    ASSERT_TRUE(waitForLog(*presenterHome, "OnSessionCreated", nullptr, kStartUp))
        << presenterHome->stderrText() << presenterHome->connectionLog();

    XvfbProcess viewerDisplay(1024, 768);
    ASSERT_TRUE(viewerDisplay.isUp());
    viewerHome = home("viewer", timedJoin(kSessionKey));
    viewer = run(VELMIO_PROGRAM, *viewerHome, {"DISPLAY=" + viewerDisplay.name()});
    EXPECT_TRUE(waitForLog(*viewerHome, "OnFirstScreenReceived", nullptr, kStartUp))
        << viewerHome->stderrText() << viewerHome->connectionLog();

    // The screen grown, then smaller than at the start: each time boxes in its bottom-right
    // corner, and the viewer's window shows them.
    if (resizable) {
        X11TestDisplay viewerScreen(viewerDisplay.name().c_str());
        ASSERT_NE(nullptr, viewerScreen.display);
        const QSize sizes[] = {{1600, 1200}, {800, 600}};
        for (int step = 0; step < 2; ++step) {
            const QSize size = sizes[step];
            const std::string name = std::to_string(size.width()) + "x" + std::to_string(size.height());
            SCOPED_TRACE("the presenter's screen at " + name);
            ASSERT_TRUE(resizeScreen(presenterScreen->display, size.width(), size.height()));
            paintCorner(presenterScreen->display, size, step);
            std::string why;
            const bool shown = waitUntil([&] {
                return showsCorner(viewerScreen.display, viewerWindowOf(viewerScreen.display, viewer->pid()), size,
                                   step, why);
            });
            if (!shown) // what the viewer saw instead
                rootPicture(viewerScreen.display)
                    .save(QString::fromStdString(galleryFolder("shipping") + "/failed-viewer-presenter-screen-" + name +
                                                 ".png"));
            EXPECT_TRUE(shown) << "the viewer's window does not show the corner of the presenter's screen: " << why;
            // The presenter's main window, and any other window it shows (a notice), has
            // come inside the screen as it is now, whole.
            QRect outside;
            bool mainWindow = false;
            const bool inside = waitUntil([&] {
                outside = QRect();
                mainWindow = false;
                for (const QRect& window : windowsOf(presenterScreen->display, presenter->pid())) {
                    mainWindow = mainWindow || window.width() == 250;
                    if (!QRect(QPoint(0, 0), size).contains(window))
                        outside = window;
                }
                return mainWindow && outside.isNull();
            });
            if (step == 1 || !inside) // the shrunk screen (a large one takes long to read)
                rootPicture(presenterScreen->display)
                    .save(QString::fromStdString(galleryFolder("shipping") + "/presenter-screen-" + name + ".png"));
            EXPECT_TRUE(mainWindow) << "the presenter shows no main window";
            EXPECT_TRUE(inside) << "a window of the presenter (the main window is 250 wide) stands at " << outside.x()
                                << "," << outside.y() << ", " << outside.width() << " x " << outside.height()
                                << ", not inside the screen";
        }
    }

    // Each ends when its ordered exit is through, however long a loaded machine takes for
    // it (the patience only bounds a hang); none of its steps gave up on a time-out.
    viewer->signal(SIGTERM);
    presenter->signal(SIGTERM);
    EXPECT_EQ(0, viewer->waitExit(static_cast<int>(kPatience.count()))) << viewerHome->stderrText();
    EXPECT_EQ(0, presenter->waitExit(static_cast<int>(kPatience.count()))) << presenterHome->stderrText();
    for (const ClientHome* user : {viewerHome.get(), presenterHome.get()}) {
        const std::string log = user->connectionLog();
        const size_t asked = log.find("terminate request");
        ASSERT_NE(asked, std::string::npos) << log;
        EXPECT_NE(log.find("exitApplication", asked), std::string::npos) << log;
        EXPECT_EQ(log.find("timed out", asked), std::string::npos) << log;
    }
    if (!resizable)
        GTEST_SKIP() << XvncProcess::kMissing << ": the presenter's screen was not resized";
}

// The presenter's X server goes away while a viewer watches (capture, pointer shapes and the
// input replay each have a connection of their own): the presenter ends with an exit status
// of its own, from one thread, never with a crash of two threads ending it at once.
TEST_F(ShippingProgramE2e, LosingTheDisplayEndsThePresenterWithoutACrash) {
    presenterHome = home("presenter", timedStart(kSessionKey));
    // Qt ends a program whose display is gone with exit(1), without freeing what the
    // toolkit holds: leaks are not what is looked for here, every other error is.
    presenter = run(VELMIO_PROGRAM, *presenterHome, {"ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
    ASSERT_TRUE(waitForLog(*presenterHome, "OnSessionCreated", nullptr, kStartUp))
        << presenterHome->stderrText() << presenterHome->connectionLog();
    XvfbProcess viewerDisplay(1280, 1024);
    ASSERT_TRUE(viewerDisplay.isUp());
    viewerHome = home("viewer", timedJoin(kSessionKey));
    viewer = run(VELMIO_PROGRAM, *viewerHome, {"DISPLAY=" + viewerDisplay.name()});
    ASSERT_TRUE(waitForLog(*viewerHome, "OnFirstScreenReceived", nullptr, kStartUp))
        << viewerHome->stderrText() << viewerHome->connectionLog();

    display.reset(); // the presenter's display ends
    const int status = presenter->waitExit(20000);
    const std::string output = presenterHome->stderrText();
    EXPECT_GE(status, 0) << "the presenter did not end of itself\n" << output;
    EXPECT_EQ(std::string::npos, output.find("ERROR: AddressSanitizer")) << output;
    EXPECT_EQ(std::string::npos, output.find("double free")) << output;
    viewer->signal(SIGTERM);
    EXPECT_EQ(0, viewer->waitEnd()) << viewerHome->stderrText();
}

// Where the program's forms put what a user clicks, in the coordinates of the main window's
// inside or of a dialog's inside.
namespace place {
struct Point {
    int x, y;
};
constexpr int kControlBar = 44;     // the strip of panel buttons at the top
constexpr int kSessionToolbar = 28; // under it while in a session
constexpr int kPanelButton = 34;    // the control bar's buttons, from x 1, centred in the strip
// A session's panels stand under both strips, the one opened last on top; the main window
// with none open is as high as the two strips.
constexpr int kPanelTop = kControlBar + kSessionToolbar;
// The buttons of the panels one may open, in the control bar's order.
enum PresenterButton { PresenterParticipants = 0, PresenterChat = 2, PresenterFileTransfer = 4 };
enum ViewerButton { ViewerParticipants = 0, ViewerChat = 1, ViewerFileTransfer = 2 };
inline Point panelButton(int index) { return {1 + kPanelButton * index + kPanelButton / 2, kControlBar / 2}; }
// A panel's title bar (23 high): its close button at the right.
inline Point panelClose() { return {240, kPanelTop + 11}; }
// The join panel (outside a session, under the control bar): the session ID field.
inline Point sessionIdField() { return {10 + 50, kControlBar + 51 + 10}; }
// The file-transfer panel: Add and Send.
inline Point addFiles() { return {10 + 50, kPanelTop + 120 + 12}; }
inline Point sendFiles() { return {10 + 50, kPanelTop + 210 + 12}; }
// The participant list of a presenter without a session password or login address: the box
// of the presenter and the box of the participant in control (207 x 22 each) stand in a
// frame whose top depends on the lines above it: none for a session started at its set
// time, the session ID for a session joined.
constexpr int kBoxWidth = 207, kBoxHeight = 22;
inline int boxesTop(bool startedAtItsTime) { return kPanelTop + (startedAtItsTime ? 27 : 64); }
inline Point presenterBox(bool startedAtItsTime) { return {33 + 103, boxesTop(startedAtItsTime) + 30 + 11}; }
inline int controlBoxTop(bool startedAtItsTime) { return boxesTop(startedAtItsTime) + 80; }
// The chat panel: the entry, and the pane of received lines (x, y, width, height).
inline Point chatEntry() { return {9 + 115, kPanelTop + 107 + 12}; }
constexpr int kChatPane[4] = {9, kPanelTop + 25, 231, 80};
// Dialogs: Accept of the offered files' question (362 x 254), Yes of the question whether
// to become the presenter (295 x 200).
inline Point acceptFiles() { return {10 + 45, 220 + 12}; }
inline Point becomePresenter() { return {10 + 40, 80 + 12}; }
} // namespace place

// The whiteboard's places: its button in the presenter's control bar, and Save in its bar
// (250 x 60 under its title) while it is the only panel open.
namespace whiteboardPlace {
constexpr int kButton = 1;
inline place::Point save() { return {169 + 15, place::kPanelTop + 25 + 15}; }
} // namespace whiteboardPlace

std::string randomBytes(size_t size) {
    std::mt19937 generator(11);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(generator() & 0xff);
    return bytes;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Pixels of a rectangle dark enough to be text.
int darkPixels(const QImage& screen, int x, int y, int width, int height) {
    int count = 0;
    for (int row = y; row < y + height; ++row)
        for (int column = x; column < x + width; ++column)
            count += qGray(screen.pixel(column, row)) < 110;
    return count;
}

int colourDistance(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Pixels of a rectangle that differ between two pictures of the screen.
int changedPixels(const QImage& before, const QImage& after, const QRect& area) {
    const QRect inside = area.intersected(before.rect()).intersected(after.rect());
    int count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += colourDistance(before.pixel(x, y), after.pixel(x, y)) > 48;
    return count;
}

// One user: a desk, the program on it and its home.
struct User {
    UserDesktop* desk = nullptr;
    ProgramProcess* program = nullptr;
    ClientHome* home = nullptr;
    const char* name = "";
};

class ShippingDesktopE2e : public ProgramE2eTest {
protected:
    // A desk's screen, tray and X server (an Xvnc's screen the test resizes).
    struct DeskShape {
        int width = 1024, height = 768;
        UserDesktop::Tray tray = UserDesktop::Tray::Without;
        UserDesktop::Server server = UserDesktop::Server::Xvfb;
    };
    // The presenter's desk has a tray at the top; the viewer's none (subclasses change them).
    virtual DeskShape presenterShape() const { return {1024, 768, UserDesktop::Tray::Top, presenterServer}; }
    virtual DeskShape viewerShape() const { return {}; }

    void SetUp() override {
        const std::string missing = UserDesktop::missingTools(true);
        if (!missing.empty())
            GTEST_SKIP() << "not installed (scripts/deps installs them): " << missing
                         << "; no desktop to work the shipping program on";
        const DeskShape p = presenterShape(), v = viewerShape();
        if ((p.server == UserDesktop::Server::Xvnc || v.server == UserDesktop::Server::Xvnc) &&
            !XvncProcess::isInstalled())
            GTEST_SKIP() << XvncProcess::kMissing;
        ProgramE2eTest::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        presenterDesk = std::make_unique<UserDesktop>(p.width, p.height, p.tray, p.server);
        viewerDesk = std::make_unique<UserDesktop>(v.width, v.height, v.tray, v.server);
        ASSERT_TRUE(presenterDesk->isUp() && viewerDesk->isUp()) << "the X server did not start";
        ASSERT_TRUE(presenterDesk->waitReady()) << "openbox, the compositing manager or trayer did not start";
        ASSERT_TRUE(viewerDesk->waitReady()) << "openbox, the compositing manager or trayer did not start";
    }
    void TearDown() override {
        // What both screens show when something went wrong.
        if (HasFailure() && presenterDesk && viewerDesk) {
            presenterDesk->shot(galleryFolder("shipping") + "/failed-presenter.png");
            viewerDesk->shot(galleryFolder("shipping") + "/failed-viewer.png");
        }
        // The programs go before the desks they run on.
        presenter.reset();
        viewer.reset();
        presenterDesk.reset();
        viewerDesk.reset();
    }

    User presenterUser() { return {presenterDesk.get(), presenter.get(), presenterHome.get(), "presenter"}; }
    User viewerUser() { return {viewerDesk.get(), viewer.get(), viewerHome.get(), "viewer"}; }

    // The presenter's session (timed start) on its desk, joined by the viewer (timed join) on
    // its own, with the viewer's first picture.
    void startTimedSession() {
        presenterHome = home("presenter", timedStart(kSessionKey));
        presenter = run(VELMIO_PROGRAM, *presenterHome, {"DISPLAY=" + presenterDesk->name()});
        ASSERT_TRUE(waitForLog(*presenterHome, "OnSessionCreated", nullptr, kStartUp)) << presenterHome->stderrText();
        viewerHome = home("viewer", timedJoin(kSessionKey));
        viewer = run(VELMIO_PROGRAM, *viewerHome, {"DISPLAY=" + viewerDesk->name()});
        ASSERT_TRUE(waitForLog(*viewerHome, "OnFirstScreenReceived", nullptr, kStartUp))
            << viewerHome->stderrText() << viewerHome->connectionLog();
    }

    // A picture of a desk in gallery/shipping/, for whoever looks at what the user saw.
    static void picture(const User& user, const std::string& name) {
        user.desk->shot(galleryFolder("shipping") + "/" + name);
    }
    // The same once a window just mapped shows what it draws (its texts): the server maps a
    // window before the program has painted it.
    static void pictureOnceDrawn(const User& user, const UserDesktop::Window& window, const std::string& name) {
        EXPECT_TRUE(waitUntil([&] {
            const QImage screen = user.desk->screen();
            const QRect area = QRect(window.x, window.y, window.width, window.height).intersected(screen.rect());
            return !area.isEmpty() && darkPixels(screen, area.x(), area.y(), area.width(), area.height()) > 100;
        })) << "the "
            << user.name << "'s window in " << name << " shows nothing";
        picture(user, name);
    }

    // The program's main window (title "Velmio", 250 wide) once it matches.
    static UserDesktop::Window mainWindow(const User& user,
                                          const std::function<bool(const UserDesktop::Window&)>& match = {}) {
        std::optional<UserDesktop::Window> window = user.desk->waitForWindow(
            user.program->pid(), [&](const UserDesktop::Window& w) {
                return w.title == "Velmio" && w.width == 250 && (!match || match(w));
            });
        EXPECT_TRUE(window) << "no such main window of the " << user.name << " among:\n"
                            << user.desk->describeWindows(user.program->pid());
        return window.value_or(UserDesktop::Window{});
    }
    // The ids of the program's windows now, its tray icon left out (the tray may take it out
    // and put it back while it arranges its icons).
    static std::vector<unsigned long> windowIds(const User& user) {
        std::vector<unsigned long> ids;
        const std::optional<UserDesktop::Window> icon = user.desk->trayIconOf(user.program->pid());
        for (const UserDesktop::Window& w : user.desk->windowsOf(user.program->pid()))
            if (!icon || w.id != icon->id)
                ids.push_back(w.id);
        return ids;
    }
    // A click at a place inside a window.
    static void clickIn(const User& user, const UserDesktop::Window& window, place::Point at, int button = 1) {
        ASSERT_NE(0u, window.id);
        ASSERT_TRUE(user.desk->click(window.x + at.x, window.y + at.y, button));
    }
    // A dialog of the program: its title and fixed size.
    static UserDesktop::Window dialog(const User& user, const std::string& title, int width, int height) {
        std::optional<UserDesktop::Window> window = user.desk->waitForWindow(user.program->pid(),
                                                                             UserDesktop::titled(title, width, height));
        EXPECT_TRUE(window) << "no dialog \"" << title << "\" of " << width << " x " << height << " on the "
                            << user.name << "'s screen among:\n"
                            << user.desk->describeWindows(user.program->pid());
        return window.value_or(UserDesktop::Window{});
    }

    // The user closes every panel open in the session (each one's close button in the title
    // bar of the top one), then opens the one of the control bar's button; gives the main
    // window with that panel open.
    static UserDesktop::Window openPanelAlone(const User& user, int button) {
        UserDesktop::Window window = mainWindow(user);
        while (window.id && window.height > place::kPanelTop) {
            const int before = window.height;
            clickIn(user, window, place::panelClose());
            window = mainWindow(user, [&](const UserDesktop::Window& w) { return w.height < before; });
        }
        EXPECT_EQ(place::kPanelTop, window.height) << "the " << user.name << "'s main window is not as expected";
        clickIn(user, window, place::panelButton(button));
        return mainWindow(user, [](const UserDesktop::Window& w) { return w.height > place::kPanelTop; });
    }

    // The presenter (from) chooses the other participant in the presenter box of its
    // participant list; the other (to) says yes in its question. startedAtItsTime: whether
    // from's session is the one started at its set time (its participant list shows no
    // session line).
    void switchPresenter(const User& from, const User& to, bool startedAtItsTime, const std::string& pictures) {
        size_t fromLog = from.home->connectionLog().size();
        size_t toLog = to.home->connectionLog().size();
        const UserDesktop::Window window = openPanelAlone(from, place::PresenterParticipants);
        clickIn(from, window, place::presenterBox(startedAtItsTime));
        // The box's list opens under it, as wide as the box: the other participant's row.
        const int boxBottom = window.y + place::presenterBox(startedAtItsTime).y + place::kBoxHeight / 2;
        std::optional<UserDesktop::Window> list = from.desk->waitForWindow(
            from.program->pid(),
            [](const UserDesktop::Window& w) { return w.width == place::kBoxWidth && w.height > 10; });
        ASSERT_TRUE(list) << "the presenter box's list did not open; the " << from.name << "'s windows:\n"
                          << from.desk->describeWindows(from.program->pid());
        EXPECT_LT(list->y, window.y + place::controlBoxTop(startedAtItsTime))
            << "the list under the wrong box (box bottom " << boxBottom << ")";
        picture(from, pictures + "-list.png");
        ASSERT_TRUE(from.desk->click(list->x + list->width / 2, list->y + list->height - 9));
        const UserDesktop::Window question = dialog(to, "Switch Presenter Request", 295, 200);
        ASSERT_NE(0u, question.id);
        pictureOnceDrawn(to, question, pictures + "-question.png");
        clickIn(to, question, place::becomePresenter());
        EXPECT_TRUE(waitForLog(*to.home, "becoming the presenter", &toLog)) << to.home->connectionLog();
        EXPECT_TRUE(waitForLog(*from.home, "becoming a viewer", &fromLog)) << from.home->connectionLog();
        EXPECT_TRUE(waitForLog(*from.home, "OnFirstScreenReceived", &fromLog)) << from.home->connectionLog();
    }

    // --- The whiteboard opened, closed and opened again, as a presenter uses it ---

    // Whether the whiteboard's layer covers the user's screen.
    static bool whiteboardShown(const User& user) {
        for (const UserDesktop::Window& w : user.desk->windowsOf(user.program->pid()))
            if (w.x == 0 && w.y == 0 && w.width == 1024 && w.height == 768)
                return true;
        return false;
    }

    // The presenter closes the whiteboard (its panel's close button, with the other panels'),
    // opens the chat, clicks into the entry and types a line: the line reaches the viewer's
    // chat, whose panel is open.
    void chatAfterTheWhiteboard(const User& p, const User& v) {
        const UserDesktop::Window viewerWindow = mainWindow(v);
        auto paneInk = [&] {
            return darkPixels(v.desk->screen(), viewerWindow.x + place::kChatPane[0] + 3,
                              viewerWindow.y + place::kChatPane[1] + 3, place::kChatPane[2] - 6,
                              place::kChatPane[3] - 6);
        };
        const int inkBefore = paneInk();
        const UserDesktop::Window window = openPanelAlone(p, place::PresenterChat);
        EXPECT_TRUE(waitUntil([&] { return !whiteboardShown(p); })) << "the whiteboard stays over the screen";
        clickIn(p, window, place::chatEntry());
        ASSERT_TRUE(p.desk->waitForFocus(window)) << "the main window has not the keyboard";
        ASSERT_TRUE(p.desk->type("Typed after the whiteboard"));
        ASSERT_TRUE(p.desk->key("Return"));
        EXPECT_TRUE(waitUntil([&] { return paneInk() > inkBefore + 40; }))
            << "the line typed after the whiteboard did not reach the viewer's chat";
        picture(p, "08-presenter-chat-after-whiteboard.png");
        picture(v, "08-viewer-chat-after-whiteboard.png");
    }

    // The presenter opens the whiteboard a second time (its button) and drags with the pen
    // at once, away from the main window: the stroke shows on the screen.
    void drawOnTheReopenedWhiteboard(const User& p) {
        const UserDesktop::Window window = openPanelAlone(p, whiteboardPlace::kButton);
        ASSERT_TRUE(waitUntil([&] { return whiteboardShown(p); })) << "no whiteboard over the screen";
        const QRect stroke(window.x > 512 ? 100 : 600, 500, 240, 40);
        ASSERT_FALSE(stroke.intersects(QRect(window.x, window.y, window.width, window.height)));
        const QImage before = p.desk->screen();
        ASSERT_TRUE(p.desk->drag({{stroke.left(), stroke.top()},
                                  {stroke.center().x(), stroke.center().y()},
                                  {stroke.right(), stroke.bottom()}}));
        EXPECT_TRUE(waitUntil([&] {
            return changedPixels(before, p.desk->screen(), stroke.adjusted(-8, -8, 8, 8)) > 100;
        })) << "the drag on the whiteboard opened again drew nothing";
        picture(p, "09-presenter-whiteboard-drawn.png");
    }

    // Save in the whiteboard's bar: the question proposes the home folder (a fresh home has
    // no desktop folder); Return saves there, and the picture holds the screen as it was on
    // asking, without the question's dialog.
    void saveTheWhiteboard(const User& p) {
        const UserDesktop::Window window = mainWindow(p);
        const QImage seen = p.desk->screen();
        clickIn(p, window, whiteboardPlace::save());
        const UserDesktop::Window question = dialog(p, "Save File", 0, 0);
        ASSERT_NE(0u, question.id);
        pictureOnceDrawn(p, question, "10-presenter-save-question.png");
        ASSERT_TRUE(p.desk->waitForFocus(question)) << "the question has not the keyboard";
        ASSERT_TRUE(p.desk->key("Return"));
        const QString saved = QString::fromStdString(p.home->root() + "/Untitled.png");
        QImage picture;
        EXPECT_TRUE(waitUntil([&] {
            picture = QImage(saved);
            return !picture.isNull();
        })) << "no Untitled.png in the home folder";
        ASSERT_FALSE(picture.isNull());
        picture.save(QString::fromStdString(galleryFolder("shipping") + "/11-presenter-saved-whiteboard.png"));
        ASSERT_EQ(picture.size(), seen.size());
        // Where the dialog stood (the main window left out: its Save button was pressed) the
        // picture shows what the screen showed before.
        const QRect dialogArea =
            QRect(question.x, question.y, question.width, question.height).intersected(seen.rect());
        const QRect mainArea(window.x, window.y, window.width, window.height);
        int differing = 0, compared = 0;
        for (int y = dialogArea.top(); y <= dialogArea.bottom(); ++y)
            for (int x = dialogArea.left(); x <= dialogArea.right(); ++x) {
                if (mainArea.contains(x, y))
                    continue;
                ++compared;
                differing += colourDistance(seen.pixel(x, y), picture.pixel(x, y)) > 48;
            }
        EXPECT_LT(differing, compared / 20) << "the saved picture shows the dialog: " << differing << " of " << compared
                                            << " pixels where it stood differ from the screen";
    }

    std::unique_ptr<UserDesktop> presenterDesk;
    std::unique_ptr<UserDesktop> viewerDesk;
    // The presenter's X server (an Xvnc where its screen is to grow).
    UserDesktop::Server presenterServer = UserDesktop::Server::Xvfb;
};

TEST_F(ShippingDesktopE2e, ANewUserJoinsTakesAFileSwitchesThePresenterAndBackAndChats) {
    // The presenter's session (timed start).
    presenterHome = home("presenter", timedStart(kSessionKey));
    presenter = run(VELMIO_PROGRAM, *presenterHome, {"DISPLAY=" + presenterDesk->name()});
    ASSERT_TRUE(waitForLog(*presenterHome, "OnSessionCreated", nullptr, kStartUp)) << presenterHome->stderrText();
    const User p = presenterUser();

    // The viewer joins from the join panel: a click in the session ID field, the ID typed
    // (the focus then goes to the name field, which holds the user's name), Return.
    viewerHome = home("viewer", {});
    viewer = run(VELMIO_PROGRAM, *viewerHome, {"DISPLAY=" + viewerDesk->name()});
    ASSERT_TRUE(waitForLog(*viewerHome, "profiles answer", nullptr, kStartUp)) << viewerHome->stderrText();
    const User v = viewerUser();
    UserDesktop::Window window = mainWindow(v);
    picture(v, "01-viewer-join-panel.png");
    clickIn(v, window, place::sessionIdField());
    ASSERT_TRUE(v.desk->waitForFocus(window));
    ASSERT_TRUE(v.desk->type(kSessionKey));
    ASSERT_TRUE(v.desk->key("Return"));
    ASSERT_TRUE(waitForLog(*viewerHome, "OnFirstScreenReceived", nullptr, kStartUp))
        << viewerHome->stderrText() << viewerHome->connectionLog();

    // The presenter offers a file: File Transfer, Add, the file's path typed into the file
    // dialog, Return, Send. The viewer accepts in the question; the file arrives in its home.
    const std::string bytes = randomBytes(300 * 1024 + 7);
    const std::string source = presenterHome->root() + "/agenda.bin";
    std::ofstream(source, std::ios::binary) << bytes;
    window = openPanelAlone(p, place::PresenterFileTransfer);
    const std::vector<unsigned long> beforeTheDialog = windowIds(p);
    const std::string windowsBeforeTheDialog = p.desk->describeWindows(presenter->pid());
    clickIn(p, window, place::addFiles());
    const UserDesktop::Window files = dialog(p, "Select files", 0, 0);
    ASSERT_NE(0u, files.id);
    pictureOnceDrawn(p, files, "02-presenter-file-dialog.png");
    ASSERT_TRUE(p.desk->waitForFocus(files)) << "the file dialog has not the keyboard";
    ASSERT_TRUE(p.desk->type(source));
    ASSERT_TRUE(p.desk->key("Return"));
    // The dialog goes, and with it all it showed (a help balloon may go too).
    EXPECT_TRUE(waitUntil([&] {
        for (unsigned long id : windowIds(p))
            if (std::find(beforeTheDialog.begin(), beforeTheDialog.end(), id) == beforeTheDialog.end())
                return false;
        return true;
    })) << "the file dialog leaves windows behind:\n"
        << p.desk->describeWindows(presenter->pid()) << "where there were:\n"
        << windowsBeforeTheDialog;
    clickIn(p, window, place::sendFiles());
    const UserDesktop::Window offer = dialog(v, "File Transfer", 362, 254);
    ASSERT_NE(0u, offer.id);
    pictureOnceDrawn(v, offer, "03-viewer-offered-a-file.png");
    clickIn(v, offer, place::acceptFiles());
    const std::string arrived = viewerHome->root() + "/agenda.bin";
    EXPECT_TRUE(waitUntil([&] {
        std::error_code missing;
        return std::filesystem::file_size(arrived, missing) == bytes.size() && fileText(arrived) == bytes;
    })) << "the file did not arrive whole";

    // The presenter role to the viewer and back, each time from the presenter's participant
    // list.
    switchPresenter(p, v, true, "04-presenter-box");
    ASSERT_FALSE(HasFatalFailure());
    switchPresenter(v, p, false, "05-presenter-box-back");
    ASSERT_FALSE(HasFatalFailure());

    // A chat line: the viewer has its chat open; the presenter opens its own, types the line
    // and presses Return; the line shows in the viewer's pane.
    window = openPanelAlone(v, place::ViewerChat);
    auto paneInk = [&] {
        return darkPixels(v.desk->screen(), window.x + place::kChatPane[0] + 3, window.y + place::kChatPane[1] + 3,
                          place::kChatPane[2] - 6, place::kChatPane[3] - 6);
    };
    const int inkBefore = paneInk();
    window = openPanelAlone(p, place::PresenterChat);
    clickIn(p, window, place::chatEntry());
    ASSERT_TRUE(p.desk->waitForFocus(window));
    ASSERT_TRUE(p.desk->type("Hello from the presenter"));
    ASSERT_TRUE(p.desk->key("Return"));
    window = mainWindow(v);
    EXPECT_TRUE(waitUntil([&] { return paneInk() > inkBefore + 40; })) << "no line in the viewer's chat";
    picture(v, "06-viewer-chat.png");

    // The whiteboard from the tray menu: a right click on the icon, its entry chosen with the
    // keys (the presenter's menu: Panel | Participant List, Switch Presenter, Give Control |
    // Whiteboard, ...). The whiteboard's layer covers the presenter's screen.
    const std::optional<UserDesktop::Window> icon = p.desk->trayIconOf(presenter->pid());
    ASSERT_TRUE(icon) << "no icon in the tray";
    const std::vector<unsigned long> before = windowIds(p);
    ASSERT_TRUE(p.desk->click(icon->x + icon->width / 2, icon->y + icon->height / 2, 3));
    // The keys once the menu is there (a window that was not, higher than an entry or two).
    ASSERT_TRUE(p.desk->waitForWindow(presenter->pid(),
                                      [&](const UserDesktop::Window& w) {
                                          return w.height > 100 &&
                                                 std::find(before.begin(), before.end(), w.id) == before.end();
                                      }))
        << "no menu; the presenter's windows:\n"
        << p.desk->describeWindows(presenter->pid());
    ASSERT_TRUE(p.desk->key("Down Down Down Down Down Down Return"));
    EXPECT_TRUE(p.desk->waitForWindow(presenter->pid(),
                                      [](const UserDesktop::Window& w) {
                                          return w.x == 0 && w.y == 0 && w.width == 1024 && w.height == 768;
                                      }))
        << "no whiteboard over the screen; the presenter's windows:\n"
        << p.desk->describeWindows(presenter->pid());
    picture(p, "07-presenter-whiteboard.png");

    // The whiteboard closed, the chat used, the whiteboard opened again, drawn on and saved.
    chatAfterTheWhiteboard(p, v);
    ASSERT_FALSE(HasFatalFailure());
    drawOnTheReopenedWhiteboard(p);
    ASSERT_FALSE(HasFatalFailure());
    saveTheWhiteboard(p);
    ASSERT_FALSE(HasFatalFailure());

    presenter->signal(SIGTERM);
    viewer->signal(SIGTERM);
    EXPECT_EQ(0, viewer->waitExit(static_cast<int>(kPatience.count()))) << viewerHome->stderrText();
    EXPECT_EQ(0, presenter->waitExit(static_cast<int>(kPatience.count()))) << presenterHome->stderrText();
}

// --- A join through an NTLM proxy ---------------------------------------------------------
//
// The viewer's network lets connections out only through squid, which wants NTLM (its
// ntlm_fake_auth helper takes any user: what is tested is our side of the handshake). The
// viewer's configuration names squid as its HTTPS proxy with the credentials stored as the
// program stores them. The viewer joins from its join panel: the web service's request, the
// relay's control connection and its screen connection each go through squid, each with an
// NTLM handshake of its own, and the presenter's screen arrives. The proxy's user name shows
// nowhere in the connection log.

class ShippingNtlmProxyE2e : public ShippingDesktopE2e {
protected:
    void SetUp() override {
        ShippingDesktopE2e::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (SquidProxy::program().empty())
            GTEST_SKIP() << "squid is not installed (scripts/deps installs it)";
        squid = std::make_unique<SquidProxy>(
            "auth_param ntlm program /usr/lib/squid/ntlm_fake_auth\nauth_param ntlm children 2\n", true);
        ASSERT_TRUE(squid->listening) << squid->output();
    }
    void TearDown() override {
        ShippingDesktopE2e::TearDown();
        squid.reset();
    }

    // The proxy settings of the viewer's config.ini: HTTPS (CONNECT) through squid, the
    // credentials encrypted as the program keeps them.
    std::vector<std::string> ntlmProxySettings() const {
        auto stored = [](const char* text) { return encryptStoredString(QString::fromLatin1(text)).toStdString(); };
        return {"LAST_CONFIG_SETTINGS\\WEB_PROXY_TYPE=1",
                "LAST_CONFIG_SETTINGS\\WEB_PROXY_HOST=127.0.0.1",
                "LAST_CONFIG_SETTINGS\\WEB_PROXY_PORT=" + std::to_string(squid->port),
                "LAST_CONFIG_SETTINGS\\WEB_PROXY_USERNAME=" + stored(kProxyUser),
                "LAST_CONFIG_SETTINGS\\WEB_PROXY_PASSWORD=" + stored("Pa55word"),
                "LAST_CONFIG_SETTINGS\\WEB_PROXY_DOMAIN=" + stored("CORP")};
    }

    // The tunnels squid opened to 127.0.0.1:port for an authenticated user (its access log
    // names one where it authenticated none: "-"), where a tunnel is written when it closes.
    int tunnelsTo(int port) const {
        std::istringstream log(squid->folder.read("access.log"));
        const std::string target = " CONNECT 127.0.0.1:" + std::to_string(port) + " ";
        int count = 0;
        for (std::string line; std::getline(log, line);)
            count += line.find(" TCP_TUNNEL/200 ") != std::string::npos && line.find(target) != std::string::npos &&
                     line.find(target + "- ") == std::string::npos;
        return count;
    }

    static constexpr const char* kProxyUser = "ntlm-alice";
    std::unique_ptr<SquidProxy> squid;
};

TEST_F(ShippingNtlmProxyE2e, TheViewerJoinsThroughAnNtlmProxyOnEveryConnection) {
    presenterHome = home("presenter", timedStart(kSessionKey));
    presenter = run(VELMIO_PROGRAM, *presenterHome, {"DISPLAY=" + presenterDesk->name()});
    ASSERT_TRUE(waitForLog(*presenterHome, "OnSessionCreated", nullptr, kStartUp)) << presenterHome->stderrText();

    // The join panel's way: a click in the session ID field, the ID typed, Return.
    viewerHome = home("viewer", ntlmProxySettings());
    viewer = run(VELMIO_PROGRAM, *viewerHome, {"DISPLAY=" + viewerDesk->name()});
    ASSERT_TRUE(waitForLog(*viewerHome, "profiles answer", nullptr, kStartUp))
        << viewerHome->stderrText() << viewerHome->connectionLog();
    const User v = viewerUser();
    const UserDesktop::Window window = mainWindow(v);
    clickIn(v, window, place::sessionIdField());
    ASSERT_TRUE(v.desk->waitForFocus(window));
    ASSERT_TRUE(v.desk->type(kSessionKey));
    ASSERT_TRUE(v.desk->key("Return"));
    ASSERT_TRUE(waitForLog(*viewerHome, "OnFirstScreenReceived", nullptr, kStartUp))
        << viewerHome->connectionLog() << squid->output();
    // The viewer window with the presenter's screen (its main window on the flat desktop), as
    // the user sees it.
    const std::optional<UserDesktop::Window> shown = v.desk->waitForWindow(
        viewer->pid(), [](const UserDesktop::Window& w) { return w.width > 300; });
    ASSERT_TRUE(shown) << "no viewer window; the viewer's windows:\n" << v.desk->describeWindows(viewer->pid());
    EXPECT_TRUE(waitUntil([&] {
        const QImage screen = v.desk->screen();
        const QRect inside =
            QRect(shown->x, shown->y + 30, shown->width, shown->height - 40).intersected(screen.rect());
        int differing = 0;
        for (int y = inside.top(); y <= inside.bottom(); y += 2)
            for (int x = inside.left(); x <= inside.right(); x += 2)
                differing += colourDistance(screen.pixel(x, y), screen.pixel(inside.topLeft())) > 48;
        return differing > 500;
    })) << "the viewer window shows nothing of the presenter's screen";
    picture(v, "12-viewer-joined-through-ntlm-proxy.png");

    // Both relay connections went through the proxy.
    const std::string log = viewerHome->connectionLog();
    const std::string via = " via 127.0.0.1:" + std::to_string(squid->port) + " 1 ";
    for (const char* channel : {"CONTROL", "SCREEN"}) {
        EXPECT_NE(std::string::npos, log.find(std::string("Try connect ") + channel +
                                              " to: 127.0.0.1:" + std::to_string(service->relayPort()) + via))
            << log;
        EXPECT_NE(std::string::npos, log.find(std::string("connectToServer(): ") + channel + " CONNECTED")) << log;
    }
    EXPECT_EQ(std::string::npos, log.find(kProxyUser)) << "the proxy's user name is logged";
    EXPECT_EQ(std::string::npos, log.find("CORP")) << "the proxy's domain is logged";

    presenter->signal(SIGTERM);
    viewer->signal(SIGTERM);
    EXPECT_EQ(0, viewer->waitExit(static_cast<int>(kPatience.count()))) << viewerHome->stderrText();
    EXPECT_EQ(0, presenter->waitExit(static_cast<int>(kPatience.count()))) << presenterHome->stderrText();
    // squid logged every tunnel as the proxy's user: the web service's and both relay
    // connections'.
    EXPECT_TRUE(waitUntil([&] { return tunnelsTo(service->relayPort()) >= 2 && tunnelsTo(service->webPort()) >= 1; }))
        << squid->folder.read("access.log");
}

// --- Questions over the full-screen viewer ------------------------------------------------
//
// The viewer has the presenter's offer open and makes its viewer window full screen (a double
// click on its title bar): the question stays above the full-screen window (window managers put a
// full-screen window above every window that is only kept on top) and Accept takes a click;
// a second offer, arriving while the viewer is full screen, shows above it too.

class ShippingFullScreenE2e : public ShippingDesktopE2e {
protected:
    // The presenter (its file-transfer panel the only one open) adds the file through the
    // file dialog and sends it.
    static void offerAFile(const User& p, const std::string& path) {
        const UserDesktop::Window window = openPanelAlone(p, place::PresenterFileTransfer);
        clickIn(p, window, place::addFiles());
        const UserDesktop::Window chooser = dialog(p, "Select files", 0, 0);
        ASSERT_NE(0u, chooser.id);
        ASSERT_TRUE(p.desk->waitForFocus(chooser)) << "the file dialog has not the keyboard";
        ASSERT_TRUE(p.desk->type(path) && p.desk->key("Return"));
        EXPECT_TRUE(waitUntil([&] {
            for (const UserDesktop::Window& w : p.desk->windowsOf(p.program->pid()))
                if (w.id == chooser.id)
                    return false;
            return true;
        })) << "the file dialog stays";
        clickIn(p, window, place::sendFiles());
    }

    // The viewer window ("Velmio - <presenter> / <session>"), full screen or not, once there.
    static std::optional<UserDesktop::Window> viewerWindow(const User& v, bool fullScreen) {
        return v.desk->waitForWindow(v.program->pid(), [fullScreen](const UserDesktop::Window& w) {
            return w.title.rfind("Velmio - ", 0) == 0 &&
                   (!fullScreen || (w.x == 0 && w.y == 0 && w.width == 1024 && w.height == 768));
        });
    }

    // The offer's question shows above the full-screen viewer window (later in the stacking
    // order, after the window manager has done what was asked) and is accepted by a click;
    // the file arrives whole.
    void acceptAboveTheFullScreenViewer(const User& v, const std::string& name, const std::string& bytes,
                                        const std::string& picture) {
        const UserDesktop::Window question = dialog(v, "File Transfer", 362, 254);
        ASSERT_NE(0u, question.id);
        ASSERT_TRUE(v.desk->settle());
        const std::optional<UserDesktop::Window> full = viewerWindow(v, true);
        ASSERT_TRUE(full) << "the viewer window is not full screen:\n" << v.desk->describeWindows(v.program->pid());
        const std::vector<UserDesktop::Window> stack = v.desk->windowsOf(v.program->pid());
        auto at = [&](unsigned long id) {
            for (size_t i = 0; i < stack.size(); ++i)
                if (stack[i].id == id)
                    return static_cast<int>(i);
            return -1;
        };
        EXPECT_GT(at(question.id), at(full->id)) << "the question is under the full-screen viewer:\n"
                                                 << v.desk->describeWindows(v.program->pid());
        pictureOnceDrawn(v, question, picture);
        clickIn(v, question, place::acceptFiles());
        const std::string arrived = v.home->root() + "/" + name;
        EXPECT_TRUE(waitUntil([&] {
            std::error_code missing;
            return std::filesystem::file_size(arrived, missing) == bytes.size() && fileText(arrived) == bytes;
        })) << name
            << " did not arrive: the click did not reach the question";
    }
};

TEST_F(ShippingFullScreenE2e, OpenQuestionsStayAboveTheFullScreenViewer) {
    startTimedSession();
    ASSERT_FALSE(HasFatalFailure());
    const User p = presenterUser();
    const User v = viewerUser();
    const std::string first = randomBytes(20 * 1024), second = randomBytes(30 * 1024 + 1);
    std::ofstream(presenterHome->root() + "/minutes-1.bin", std::ios::binary) << first;
    std::ofstream(presenterHome->root() + "/minutes-2.bin", std::ios::binary) << second;

    // The first offer's question is open; the viewer double-clicks the title bar of its
    // viewer window (the window manager maximises it, which the viewer window takes for
    // full screen).
    offerAFile(p, presenterHome->root() + "/minutes-1.bin");
    ASSERT_FALSE(HasFatalFailure());
    const UserDesktop::Window question = dialog(v, "File Transfer", 362, 254);
    ASSERT_NE(0u, question.id);
    const std::optional<UserDesktop::Window> window = viewerWindow(v, false);
    ASSERT_TRUE(window) << "no viewer window:\n" << v.desk->describeWindows(v.program->pid());
    const QRect frame = v.desk->withFrame(*window);
    const int titleY = (frame.top() + window->y) / 2;
    ASSERT_LT(titleY, question.y) << "the question covers the viewer window's title bar";
    ASSERT_TRUE(v.desk->doubleClick(frame.left() + frame.width() / 3, titleY));
    acceptAboveTheFullScreenViewer(v, "minutes-1.bin", first, "20-viewer-full-screen-open-question.png");
    ASSERT_FALSE(HasFatalFailure());

    // A second offer arrives while the viewer is full screen.
    offerAFile(p, presenterHome->root() + "/minutes-2.bin");
    ASSERT_FALSE(HasFatalFailure());
    acceptAboveTheFullScreenViewer(v, "minutes-2.bin", second, "21-viewer-full-screen-new-question.png");
    ASSERT_FALSE(HasFatalFailure());
    picture(v, "22-viewer-full-screen.png");

    presenter->signal(SIGTERM);
    viewer->signal(SIGTERM);
    EXPECT_EQ(0, viewer->waitExit(static_cast<int>(kPatience.count()))) << viewerHome->stderrText();
    EXPECT_EQ(0, presenter->waitExit(static_cast<int>(kPatience.count()))) << presenterHome->stderrText();
}

// --- The program's own windows above the whiteboard's pen ----------------------------------
//
// The presenter holds the whiteboard's pen (the surface takes the clicks on other programs'
// windows) and goes on using the program: the main window's buttons; the file-transfer
// panel's "Select files" dialog, which opens above the surface (a stroke dragged into it runs
// under it), closes by its title bar's close button (the window manager's) and takes the file
// double-clicked in its list, so that the offer goes out and the viewer is asked; the tray
// icon's menu.

namespace penAbove {

bool xdotool(const UserDesktop& desk, const std::string& arguments) {
    return std::system(("DISPLAY=" + desk.name() + " xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}
bool moveTo(const UserDesktop& desk, QPoint at) {
    return xdotool(desk, "mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()));
}
bool doubleClick(const UserDesktop& desk, QPoint at) {
    return xdotool(desk, "mousemove " + std::to_string(at.x()) + " " + std::to_string(at.y()) +
                             " click --repeat 2 --delay 80 1");
}

// The bounding box of the pixels of area that differ between two pictures (empty: none).
QRect changedArea(const QImage& before, const QImage& after, const QRect& area) {
    const QRect inside = area.intersected(before.rect()).intersected(after.rect());
    QRect changed;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (colourDistance(before.pixel(x, y), after.pixel(x, y)) > 48)
                changed |= QRect(x, y, 1, 1);
    return changed;
}

// The screen once a dialog's inside is drawn (mostly light: before it is painted the
// windows under it show through) and holds still (a text caret may blink there): the last of
// two pictures in a row that differ in fewer than 30 pixels there.
QImage settled(const UserDesktop& desk, const QRect& inside) {
    auto drawn = [&](const QImage& screen) {
        const QRect area = inside.intersected(screen.rect());
        int light = 0;
        for (int y = area.top(); y <= area.bottom(); y += 4)
            for (int x = area.left(); x <= area.right(); x += 4)
                light += qGray(screen.pixel(x, y)) > 200;
        return light * 16 > area.width() * area.height() * 3 / 5;
    };
    QImage last = desk.screen();
    waitUntil([&] {
        const QImage now = desk.screen();
        const bool still = drawn(now) && changedPixels(last, now, inside) < 30;
        last = now;
        return still;
    });
    return last;
}

// Where the file dialog lists the files: right of its side bar, above its name field.
QRect listArea(const QRect& inside) {
    return QRect(inside.left() + inside.width() / 4, inside.top() + 40, inside.width() * 2 / 3,
                 inside.height() * 3 / 4 - 40);
}
int listInk(const QImage& screen, const QRect& inside) {
    const QRect list = listArea(inside);
    return darkPixels(screen, list.x(), list.y(), list.width(), list.height());
}

// The file dialog drawn with the rows of its folder listed (they come after the dialog
// shows): the screen once that holds still.
QImage listing(const UserDesktop& desk, const QRect& inside) {
    settled(desk, inside);
    waitUntil([&] { return listInk(desk.screen(), inside) > 300; });
    return settled(desk, inside);
}

} // namespace penAbove

TEST_F(ShippingDesktopE2e, WithThePenHeldTheProgramsOwnWindowsStayInReach) {
    startTimedSession();
    ASSERT_FALSE(HasFatalFailure());
    const User p = presenterUser();
    const User v = viewerUser();
    // The file to offer, alone in a folder of its own.
    const std::string folder = presenterHome->root() + "/handouts";
    std::filesystem::create_directory(folder);
    std::ofstream(folder + "/agenda.bin", std::ios::binary) << randomBytes(20 * 1024);

    // The whiteboard with its pen; the file-transfer panel opened over it by the main window's
    // button, and its Add.
    UserDesktop::Window window = openPanelAlone(p, whiteboardPlace::kButton);
    ASSERT_TRUE(waitUntil([&] { return whiteboardShown(p); })) << "no whiteboard over the screen";
    const int alone = window.height;
    clickIn(p, window, place::panelButton(place::PresenterFileTransfer));
    window = mainWindow(p, [&](const UserDesktop::Window& w) { return w.height > alone; });
    ASSERT_GT(window.height, alone) << "the main window's button did not take the click with the pen held";
    const QRect mainFrame = p.desk->withFrame(window);
    auto openFileDialog = [&] {
        clickIn(p, window, place::addFiles());
        return dialog(p, "Select files", 0, 0);
    };
    UserDesktop::Window files = openFileDialog();
    ASSERT_NE(0u, files.id);
    QRect frame = p.desk->withFrame(files);
    QRect inside(files.x, files.y, files.width, files.height);

    // A stroke from beside the dialog (away from the main window) into its middle shows
    // beside it and not over it.
    const QImage seen = penAbove::listing(*p.desk, inside);
    ASSERT_GT(penAbove::listInk(seen, inside), 300) << "the dialog lists nothing";
    const int strokeY = frame.top() + frame.height() * 2 / 5;
    const bool fromTheLeft = frame.left() - 80 >= 10 &&
                             !mainFrame.adjusted(-12, -12, 12, 12).contains(frame.left() - 80, strokeY);
    const QPoint start(fromTheLeft ? frame.left() - 80 : frame.right() + 80, strokeY);
    ASSERT_TRUE(seen.rect().adjusted(10, 40, -10, -10).contains(start) &&
                !mainFrame.adjusted(-12, -12, 12, 12).contains(start))
        << "no room beside the dialog for a stroke";
    const QPoint end(inside.center().x(), strokeY);
    ASSERT_TRUE(p.desk->drag({{start.x(), start.y()}, {(start.x() + end.x()) / 2, strokeY}, {end.x(), end.y()}}));
    ASSERT_TRUE(penAbove::moveTo(*p.desk, start)); // off the dialog: no row under the pointer lights up
    const QRect beside = QRect(start, QPoint(fromTheLeft ? frame.left() - 1 : frame.right() + 1, strokeY))
                             .normalized()
                             .adjusted(0, -8, 0, 8);
    EXPECT_TRUE(waitUntil([&] { return changedPixels(seen, p.desk->screen(), beside) > 40; }))
        << "the stroke beside the dialog shows nothing";
    const QImage drawn = penAbove::settled(*p.desk, inside);
    const QRect alongTheStroke =
        QRect(QPoint(std::min(end.x(), fromTheLeft ? inside.left() : inside.right()), strokeY - 10),
              QPoint(std::max(end.x(), fromTheLeft ? inside.left() : inside.right()), strokeY + 10))
            .intersected(inside);
    EXPECT_LT(changedPixels(seen, drawn, alongTheStroke), 30) << "the stroke shows over the dialog";
    picture(p, "30-presenter-pen-under-the-file-dialog.png");

    // The window manager's close button at the right end of the dialog's title bar (openbox's
    // theme puts it 11 pixels in from the frame's right edge).
    auto fileDialogShown = [&] {
        for (const UserDesktop::Window& w : p.desk->windowsOf(presenter->pid()))
            if (w.title == "Select files")
                return true;
        return false;
    };
    ASSERT_TRUE(p.desk->click(frame.right() - 11, (frame.top() + inside.top()) / 2));
    ASSERT_TRUE(waitUntil([&] { return !fileDialogShown(); })) << "the title bar's close button left the dialog open";

    // Again; into the folder, and the file's name typed: its row lights up in the list (above
    // the name field and the completion under it). A double-click on the row takes the file.
    files = openFileDialog();
    ASSERT_NE(0u, files.id);
    inside = QRect(files.x, files.y, files.width, files.height);
    const QRect list = penAbove::listArea(inside);
    // The home folder's rows (the folders the program made, the file of its output), then
    // the folder's one file.
    const int atHome = penAbove::listInk(penAbove::listing(*p.desk, inside), inside);
    ASSERT_GT(atHome, 300) << "the dialog lists nothing";
    ASSERT_TRUE(p.desk->waitForFocus(files)) << "the file dialog has not the keyboard";
    ASSERT_TRUE(p.desk->type(folder + "/"));
    ASSERT_TRUE(p.desk->key("Return"));
    ASSERT_TRUE(waitUntil([&] { return penAbove::listInk(p.desk->screen(), inside) < atHome / 2; }))
        << "the dialog did not go into the folder";
    const QImage listed = penAbove::settled(*p.desk, inside);
    ASSERT_TRUE(p.desk->type("agenda.bin"));
    auto isRow = [](const QRect& r) { return r.height() >= 10 && r.height() <= 40 && r.width() > 100; };
    ASSERT_TRUE(waitUntil([&] { return isRow(penAbove::changedArea(listed, p.desk->screen(), list)); }))
        << "no row lit in the list";
    const QRect row = penAbove::changedArea(listed, penAbove::settled(*p.desk, inside), list);
    ASSERT_TRUE(isRow(row)) << "the row lit in the list is " << row.width() << " x " << row.height();
    // The completion's list under the name field would take the first click: it shows, and
    // a click on the "Look in" label closes it.
    auto completionShown = [&] {
        const QRect underTheField(inside.left(), inside.bottom() - 80, inside.width(), 280);
        for (const UserDesktop::Window& w : p.desk->windowsOf(presenter->pid()))
            if (w.id != files.id && w.x >= inside.left() && w.x + w.width <= inside.right() + 1 &&
                underTheField.intersects(QRect(w.x, w.y, w.width, w.height)))
                return true;
        return false;
    };
    ASSERT_TRUE(waitUntil(completionShown)) << "no completion under the name field";
    ASSERT_TRUE(p.desk->click(inside.left() + 25, inside.top() + 22));
    ASSERT_TRUE(waitUntil([&] { return !completionShown(); })) << "the completion's list stays";
    ASSERT_TRUE(penAbove::doubleClick(*p.desk, QPoint(row.left() + 40, row.center().y())));
    EXPECT_TRUE(waitUntil([&] { return !fileDialogShown(); })) << "the double-click did not take the file";

    // Send: the offer goes out and the viewer is asked.
    clickIn(p, window, place::sendFiles());
    const UserDesktop::Window offer = dialog(v, "File Transfer", 362, 254);
    EXPECT_NE(0u, offer.id) << "the viewer was not offered the file double-clicked";

    // The tray icon's menu; closed again, the pen still draws.
    const std::optional<UserDesktop::Window> icon = p.desk->trayIconOf(presenter->pid());
    ASSERT_TRUE(icon) << "no icon in the tray";
    const std::vector<unsigned long> before = windowIds(p);
    auto isNew = [&](unsigned long id) { return std::find(before.begin(), before.end(), id) == before.end(); };
    ASSERT_TRUE(p.desk->click(icon->x + icon->width / 2, icon->y + icon->height / 2, 3));
    const std::optional<UserDesktop::Window> menu = p.desk->waitForWindow(
        presenter->pid(), [&](const UserDesktop::Window& w) { return w.height > 100 && isNew(w.id); });
    ASSERT_TRUE(menu) << "no menu from the tray icon with the pen held; the presenter's windows:\n"
                      << p.desk->describeWindows(presenter->pid());
    picture(p, "31-presenter-pen-tray-menu.png");
    ASSERT_TRUE(p.desk->key("Escape"));
    ASSERT_TRUE(waitUntil([&] {
        const std::vector<unsigned long> now = windowIds(p);
        return std::find(now.begin(), now.end(), menu->id) == now.end();
    })) << "the menu stays";
    const QRect second(start.x() < 512 ? 60 : 700, 680, 200, 20);
    const QImage beforeTheSecond = p.desk->screen();
    ASSERT_TRUE(p.desk->drag({{second.left(), second.center().y()}, {second.right(), second.center().y()}}));
    EXPECT_TRUE(waitUntil([&] { return changedPixels(beforeTheSecond, p.desk->screen(), second) > 40; }))
        << "the pen was let go on the way";

    presenter->signal(SIGTERM);
    viewer->signal(SIGTERM);
    EXPECT_EQ(0, viewer->waitExit(static_cast<int>(kPatience.count()))) << viewerHome->stderrText();
    EXPECT_EQ(0, presenter->waitExit(static_cast<int>(kPatience.count()))) << presenterHome->stderrText();
}

// --- The whiteboard's pen on a screen grown after the board was opened ---------------------
//
// The presenter opens the whiteboard on its 1024 x 768 screen (an Xvnc), then the screen
// grows to 1600 x 1200 (a laptop docked): the board covers the screen as it is now, and a
// drag with the pen in the part added draws there, as one in the old part does.

class ShippingGrownScreenE2e : public ShippingDesktopE2e {
protected:
    void SetUp() override {
        if (!XvncProcess::isInstalled())
            GTEST_SKIP() << XvncProcess::kMissing;
        presenterServer = UserDesktop::Server::Xvnc;
        ShippingDesktopE2e::SetUp();
    }
};

TEST_F(ShippingGrownScreenE2e, ThePenDrawsOnTheScreenGrownAfterTheWhiteboardOpened) {
    startTimedSession();
    ASSERT_FALSE(HasFatalFailure());
    const User p = presenterUser();
    auto boardCovers = [&](QSize screen) {
        for (const UserDesktop::Window& w : p.desk->windowsOf(presenter->pid()))
            if (w.x == 0 && w.y == 0 && w.width == screen.width() && w.height == screen.height())
                return true;
        return false;
    };
    // A drag of the pen across stroke: it shows there.
    auto drawsAt = [&](const QRect& stroke) {
        const QImage before = p.desk->screen();
        EXPECT_TRUE(p.desk->drag({{stroke.left(), stroke.top()},
                                  {stroke.center().x(), stroke.center().y()},
                                  {stroke.right(), stroke.bottom()}}));
        return waitUntil([&] { return changedPixels(before, p.desk->screen(), stroke.adjusted(-8, -8, 8, 8)) > 100; });
    };
    const UserDesktop::Window window = openPanelAlone(p, whiteboardPlace::kButton);
    ASSERT_TRUE(waitUntil([&] { return boardCovers(QSize(1024, 768)); })) << "no whiteboard over the screen";
    const QRect old(window.x > 512 ? 100 : 600, 300, 200, 30);
    ASSERT_FALSE(old.intersects(QRect(window.x, window.y, window.width, window.height)));
    EXPECT_TRUE(drawsAt(old)) << "the pen draws nothing on the screen as it was";

    ASSERT_TRUE(p.desk->resize(1600, 1200));
    ASSERT_TRUE(waitUntil([&] { return boardCovers(QSize(1600, 1200)); }))
        << "the whiteboard does not cover the grown screen; the presenter's windows:\n"
        << p.desk->describeWindows(presenter->pid());
    const QRect added(1300, 1000, 150, 40);
    EXPECT_TRUE(drawsAt(added)) << "the pen draws nothing where the screen grew";
    picture(p, "40-presenter-pen-on-the-grown-screen.png");

    presenter->signal(SIGTERM);
    viewer->signal(SIGTERM);
    EXPECT_EQ(0, viewer->waitExit(static_cast<int>(kPatience.count()))) << viewerHome->stderrText();
    EXPECT_EQ(0, presenter->waitExit(static_cast<int>(kPatience.count()))) << presenterHome->stderrText();
}

// --- The main window inside the work area -------------------------------------------------
//
// The presenter's desk is 1024 x 768 with the tray's strip at the top (a strut: the work
// area starts under it). The presenter opens three panels (file transfer, chat, the
// participant list on top) and hands the presenter role to the viewer from that list, and
// the viewer hands it back: in each state the presenter's main window, frame and all, stands
// inside the work area and leaves the tray icon free.

class ShippingWorkAreaE2e : public ShippingDesktopE2e {
protected:
    // The user's main window with its frame, once the window manager has done what the
    // program asked of it so far; checked against the work area and the tray icon.
    static void expectInsideTheWorkArea(const User& user, const std::string& state, const std::string& pictureName) {
        ASSERT_TRUE(user.desk->settle()) << "the window manager did not answer";
        const UserDesktop::Window window = mainWindow(user);
        ASSERT_NE(0u, window.id);
        const QRect frame = user.desk->withFrame(window);
        const QRect area = user.desk->workArea();
        picture(user, pictureName);
        auto text = [](const QRect& r) {
            return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " + std::to_string(r.x()) +
                   "," + std::to_string(r.y());
        };
        EXPECT_TRUE(area.contains(frame)) << "the " << user.name << "'s main window " << state << ": " << text(frame)
                                          << ", outside the work area " << text(area);
        if (const std::optional<UserDesktop::Window> icon = user.desk->trayIconOf(user.program->pid())) {
            const QRect iconRect(icon->x, icon->y, icon->width, icon->height);
            EXPECT_FALSE(frame.intersects(iconRect))
                << "the " << user.name << "'s main window " << state << " covers the tray icon at " << text(iconRect);
        }
    }

    // The presenter (from) opens three panels, the participant list last (on top).
    static void openThreePanels(const User& from) {
        UserDesktop::Window window = openPanelAlone(from, place::PresenterFileTransfer);
        for (int button : {place::PresenterChat, place::PresenterParticipants}) {
            // Where the window stands once the window manager has moved it too.
            ASSERT_TRUE(from.desk->settle());
            window = mainWindow(from);
            const int before = window.height;
            clickIn(from, window, place::panelButton(button));
            window = mainWindow(from, [&](const UserDesktop::Window& w) { return w.height != before; });
        }
    }

    // The presenter (from) picks the other participant in the presenter box of its open
    // participant list (the top panel of its main window); the other (to) says yes; both
    // have their new roles and from's viewer window shows the new presenter's screen.
    void switchFromTheOpenList(const User& from, const User& to) {
        const UserDesktop::Window window = mainWindow(from);
        size_t fromLog = from.home->connectionLog().size();
        size_t toLog = to.home->connectionLog().size();
        clickIn(from, window, place::presenterBox(true));
        const std::optional<UserDesktop::Window> list = from.desk->waitForWindow(
            from.program->pid(),
            [](const UserDesktop::Window& w) { return w.width == place::kBoxWidth && w.height > 10; });
        ASSERT_TRUE(list) << "the presenter box's list did not open; the " << from.name << "'s windows:\n"
                          << from.desk->describeWindows(from.program->pid());
        ASSERT_TRUE(from.desk->click(list->x + list->width / 2, list->y + list->height - 9));
        const UserDesktop::Window question = dialog(to, "Switch Presenter Request", 295, 200);
        ASSERT_NE(0u, question.id);
        clickIn(to, question, place::becomePresenter());
        EXPECT_TRUE(waitForLog(*to.home, "becoming the presenter", &toLog)) << to.home->connectionLog();
        EXPECT_TRUE(waitForLog(*from.home, "becoming a viewer", &fromLog)) << from.home->connectionLog();
        EXPECT_TRUE(waitForLog(*from.home, "OnFirstScreenReceived", &fromLog)) << from.home->connectionLog();
        // The viewer window is up: what the program asked before it is done.
        EXPECT_TRUE(from.desk->waitForWindow(
            from.program->pid(), [](const UserDesktop::Window& w) { return w.width > 300 && w.title != "Velmio"; }))
            << "no viewer window; the " << from.name << "'s windows:\n"
            << from.desk->describeWindows(from.program->pid());
    }
};

TEST_F(ShippingWorkAreaE2e, ThePresentersWindowStaysInsideTheWorkAreaThroughASwitchAndBack) {
    startTimedSession();
    ASSERT_FALSE(HasFatalFailure());
    const User p = presenterUser();
    const User v = viewerUser();
    ASSERT_TRUE(p.desk->settle());
    const QRect area = p.desk->workArea();
    ASSERT_EQ(QRect(0, 24, 1024, 744), area) << "the tray's strut does not shape the work area";
    ASSERT_TRUE(p.desk->trayIconOf(presenter->pid())) << "no icon in the tray";

    openThreePanels(p);
    ASSERT_FALSE(HasFatalFailure());
    expectInsideTheWorkArea(p, "with three panels open", "12-presenter-three-panels.png");

    switchFromTheOpenList(p, v);
    ASSERT_FALSE(HasFatalFailure());
    expectInsideTheWorkArea(p, "after handing the presenter role on", "13-former-presenter-viewing.png");

    // Back: the viewer of the timed join hands the role back from its own participant list.
    switchPresenter(v, p, true, "14-presenter-box-back");
    ASSERT_FALSE(HasFatalFailure());
    expectInsideTheWorkArea(p, "presenting again", "15-presenter-again.png");

    presenter->signal(SIGTERM);
    viewer->signal(SIGTERM);
    EXPECT_EQ(0, viewer->waitExit(static_cast<int>(kPatience.count()))) << viewerHome->stderrText();
    EXPECT_EQ(0, presenter->waitExit(static_cast<int>(kPatience.count()))) << presenterHome->stderrText();
}

// --- The presenter's preview window (Back Monitor) from the tray -------------------------
//
// The presenter opens Back Monitor from the tray menu: a small window at the bottom right
// of the work area, without a task-bar entry, shows what the viewer's window shows, scaled
// down. Compared by the mean colours of a coarse grid (the two pictures are scaled
// differently and the pointer is drawn only in the viewer's). Dragged near the screen's
// edge it snaps onto it; it still follows the picture with the viewer in control and once
// the whiteboard covers the presenter's screen.

// Whether a window's _NET_WM_STATE holds the named state (as the window manager keeps it).
bool hasWindowState(const UserDesktop& desk, unsigned long window, const char* state) {
    Display* display = XOpenDisplay(desk.name().c_str());
    if (!display)
        return false;
    const Atom wanted = XInternAtom(display, state, False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &type,
                           &format, &count, &after, &data) == Success &&
        data && format == 32) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        found = std::find(atoms, atoms + count, wanted) != atoms + count;
    }
    if (data)
        XFree(data);
    XCloseDisplay(display);
    return found;
}

// The mean colours of a grid of columns x rows cells over an area of a picture.
std::vector<QRgb> meanColours(const QImage& picture, const QRect& area, int columns, int rows) {
    std::vector<QRgb> means;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const QRect cell(area.x() + area.width() * column / columns, area.y() + area.height() * row / rows,
                             area.width() / columns, area.height() / rows);
            long long r = 0, g = 0, b = 0, count = 0;
            for (int y = cell.top(); y <= cell.bottom(); ++y)
                for (int x = cell.left(); x <= cell.right(); ++x) {
                    const QRgb pixel = picture.pixel(x, y);
                    r += qRed(pixel);
                    g += qGreen(pixel);
                    b += qBlue(pixel);
                    ++count;
                }
            count = std::max(count, 1LL);
            means.push_back(
                qRgb(static_cast<int>(r / count), static_cast<int>(g / count), static_cast<int>(b / count)));
        }
    return means;
}

class ShippingBackMonitorE2e : public ShippingDesktopE2e {
protected:
    static constexpr int kColumns = 8, kRows = 6;

    // What the presenter's preview window and the viewer's window show now, as grids of mean
    // colours; false while either window is not there.
    struct Grids {
        std::vector<QRgb> preview, viewer;
        QRect previewArea, viewerArea;
    };
    static bool grids(const User& p, const User& v, Grids& out) {
        std::optional<UserDesktop::Window> preview;
        for (const UserDesktop::Window& w : p.desk->windowsOf(p.program->pid()))
            if (w.width == kPreviewWidth && w.height == kPreviewHeight)
                preview = w;
        std::optional<UserDesktop::Window> viewerWindow;
        for (const UserDesktop::Window& w : v.desk->windowsOf(v.program->pid()))
            if (w.width > 300 && w.title != "Velmio")
                viewerWindow = w;
        if (!preview || !viewerWindow)
            return false;
        // Inside the preview's one-pixel border.
        out.previewArea = QRect(preview->x + 1, preview->y + 1, preview->width - 2, preview->height - 2);
        out.viewerArea = QRect(viewerWindow->x, viewerWindow->y, viewerWindow->width, viewerWindow->height);
        out.preview = meanColours(p.desk->screen(), out.previewArea, kColumns, kRows);
        out.viewer = meanColours(v.desk->screen(), out.viewerArea, kColumns, kRows);
        return true;
    }
    // Cells whose colours differ between the two pictures.
    static int differingCells(const Grids& g) {
        int count = 0;
        for (size_t i = 0; i < g.preview.size(); ++i)
            count += colourDistance(g.preview[i], g.viewer[i]) > 60;
        return count;
    }
    // Whether the preview shows a picture (not one colour, as an empty window does).
    static bool showsAPicture(const Grids& g) {
        for (QRgb cell : g.preview)
            if (colourDistance(cell, g.preview.front()) > 90)
                return true;
        return false;
    }
    static std::string describe(const Grids& g) {
        std::string text;
        char cell[32];
        for (size_t i = 0; i < g.preview.size(); ++i) {
            std::snprintf(cell, sizeof cell, "%06x/%06x%s", g.preview[i] & 0xffffffu, g.viewer[i] & 0xffffffu,
                          (i + 1) % kColumns ? " " : "\n");
            text += cell;
        }
        return text;
    }
    // Waits until the preview shows a picture that agrees with the viewer's, all but two
    // cells (the pointer, a frame on its way); a picture of both screens goes to the gallery.
    static void expectThePreviewShowsWhatTheViewerSees(const User& p, const User& v, const std::string& state) {
        Grids g;
        EXPECT_TRUE(waitUntil([&] { return grids(p, v, g) && showsAPicture(g) && differingCells(g) <= 2; }))
            << "the preview window (" << state << ") does not show what the viewer sees; preview/viewer cells:\n"
            << describe(g) << "the presenter's windows:\n"
            << p.desk->describeWindows(p.program->pid());
        picture(p, "back-monitor-" + state + "-presenter.png");
        picture(v, "back-monitor-" + state + "-viewer.png");
    }
    // A right click on the tray icon, then the keys (the presenter's menu: Panel, Back
    // Monitor | Participant List, Switch Presenter, Give Control | Whiteboard, ...).
    static void trayMenu(const User& p, const std::string& keys) {
        const std::optional<UserDesktop::Window> icon = p.desk->trayIconOf(p.program->pid());
        ASSERT_TRUE(icon) << "no icon in the tray";
        const std::vector<unsigned long> before = windowIds(p);
        ASSERT_TRUE(p.desk->click(icon->x + icon->width / 2, icon->y + icon->height / 2, 3));
        ASSERT_TRUE(p.desk->waitForWindow(p.program->pid(),
                                          [&](const UserDesktop::Window& w) {
                                              return w.height > 100 &&
                                                     std::find(before.begin(), before.end(), w.id) == before.end();
                                          }))
            << "no menu; the presenter's windows:\n"
            << p.desk->describeWindows(p.program->pid());
        ASSERT_TRUE(p.desk->key(keys));
    }

    // 15.625 % of the presenter's 1024 x 768 screen, of its aspect.
    static constexpr int kPreviewWidth = 160, kPreviewHeight = 120;
};

TEST_F(ShippingBackMonitorE2e, BackMonitorFromTheTrayShowsWhatTheViewerSees) {
    startTimedSession();
    ASSERT_FALSE(HasFatalFailure());
    const User p = presenterUser();
    const User v = viewerUser();

    trayMenu(p, "Down Down Return");
    ASSERT_FALSE(HasFatalFailure());
    const std::optional<UserDesktop::Window> preview = p.desk->waitForWindow(
        presenter->pid(),
        [](const UserDesktop::Window& w) { return w.width == kPreviewWidth && w.height == kPreviewHeight; });
    ASSERT_TRUE(preview) << "no preview window; the presenter's windows:\n"
                         << p.desk->describeWindows(presenter->pid());
    // At the bottom right of the work area.
    ASSERT_TRUE(p.desk->settle());
    const QRect area = p.desk->workArea();
    EXPECT_EQ(QPoint(area.right() - kPreviewWidth, area.bottom() - kPreviewHeight), QPoint(preview->x, preview->y));
    // A window of the program's own, without a task-bar entry of its own.
    EXPECT_TRUE(hasWindowState(*p.desk, preview->id, "_NET_WM_STATE_SKIP_TASKBAR"))
        << "the preview window has an entry in the task bar";
    expectThePreviewShowsWhatTheViewerSees(p, v, "session");

    // Dragged to a few pixels from the screen's left edge, it snaps onto the edge.
    const int grabX = preview->x + kPreviewWidth / 2, grabY = preview->y + kPreviewHeight / 2;
    ASSERT_TRUE(p.desk->drag({{grabX, grabY}, {grabX - 300, grabY - 20}, {grabX - preview->x + 6, grabY}}));
    EXPECT_TRUE(p.desk->waitForWindow(presenter->pid(),
                                      [](const UserDesktop::Window& w) {
                                          return w.width == kPreviewWidth && w.height == kPreviewHeight && w.x == 0;
                                      }))
        << "the preview window did not snap to the left edge; the presenter's windows:\n"
        << p.desk->describeWindows(presenter->pid());

    // With the viewer in control (Give Control, its one entry), and with the whiteboard over
    // the presenter's screen besides, it still follows the picture.
    size_t logFrom = presenterHome->connectionLog().size();
    trayMenu(p, "Down Down Down Down Down Right Return");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForLog(*presenterHome, "startRemoteControl", &logFrom)) << presenterHome->connectionLog();
    expectThePreviewShowsWhatTheViewerSees(p, v, "control");
    trayMenu(p, "Down Down Down Down Down Down Return");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return whiteboardShown(p); })) << "no whiteboard over the screen";
    expectThePreviewShowsWhatTheViewerSees(p, v, "whiteboard");

    presenter->signal(SIGTERM);
    viewer->signal(SIGTERM);
    EXPECT_EQ(0, viewer->waitExit(static_cast<int>(kPatience.count()))) << viewerHome->stderrText();
    EXPECT_EQ(0, presenter->waitExit(static_cast<int>(kPatience.count()))) << presenterHome->stderrText();
}

// --- The viewer's tray menu, opened first after panels were opened ------------------------
//
// The viewer's desk is 1280 x 1024 with its tray at the bottom. The viewer opens Chat and
// File Transfer with its main window's buttons, then right-clicks its tray icon for the first
// time: the menu stands inside the screen (Quit Session, its last entry, with it) and leaves
// the icon free; so does the second opening.

class ShippingViewerTrayE2e : public ShippingDesktopE2e {
protected:
    DeskShape viewerShape() const override { return {1280, 1024, UserDesktop::Tray::Bottom}; }
};

TEST_F(ShippingViewerTrayE2e, TheTrayMenuOpenedFirstAfterPanelsStandsInsideTheScreen) {
    startTimedSession();
    ASSERT_FALSE(HasFatalFailure());
    const User v = viewerUser();
    const std::optional<UserDesktop::Window> icon = v.desk->trayIconOf(viewer->pid());
    ASSERT_TRUE(icon) << "no icon in the viewer's tray";
    const QRect iconRect(icon->x, icon->y, icon->width, icon->height);

    for (int button : {place::ViewerChat, place::ViewerFileTransfer}) {
        ASSERT_TRUE(v.desk->settle());
        const UserDesktop::Window window = mainWindow(v);
        const int before = window.height;
        clickIn(v, window, place::panelButton(button));
        mainWindow(v, [&](const UserDesktop::Window& w) { return w.height > before; });
    }
    picture(v, "40-viewer-chat-and-file-transfer.png");

    const QRect screen(0, 0, 1280, 1024);
    for (const std::string opening : {"first", "second"}) {
        SCOPED_TRACE(opening + " opening");
        const std::vector<unsigned long> before = windowIds(v);
        ASSERT_TRUE(v.desk->click(iconRect.center().x(), iconRect.center().y(), 3));
        const std::optional<UserDesktop::Window> opened = v.desk->waitForWindow(
            viewer->pid(), [&](const UserDesktop::Window& w) {
                return w.height > 100 && std::find(before.begin(), before.end(), w.id) == before.end();
            });
        ASSERT_TRUE(opened) << "no menu; the viewer's windows:\n" << v.desk->describeWindows(viewer->pid());
        // Where it stands once the program and the window manager are through with it.
        ASSERT_TRUE(v.desk->settle());
        std::optional<UserDesktop::Window> menu;
        for (const UserDesktop::Window& w : v.desk->windowsOf(viewer->pid()))
            if (w.id == opened->id)
                menu = w;
        ASSERT_TRUE(menu) << "the menu closed of itself";
        const QRect frame(menu->x, menu->y, menu->width, menu->height);
        picture(v, "41-viewer-tray-menu-" + opening + ".png");
        const std::string where = std::to_string(frame.width()) + "x" + std::to_string(frame.height()) + "+" +
                                  std::to_string(frame.x()) + "+" + std::to_string(frame.y());
        EXPECT_TRUE(screen.contains(frame)) << "the menu stands at " << where << ", past the screen's edge";
        EXPECT_FALSE(frame.intersects(iconRect)) << "the menu at " << where << " covers the tray icon";
        ASSERT_TRUE(v.desk->key("Escape"));
        ASSERT_TRUE(waitUntil([&] {
            for (const UserDesktop::Window& w : v.desk->windowsOf(viewer->pid()))
                if (w.id == opened->id)
                    return false;
            return true;
        })) << "the menu stays";
    }

    presenter->signal(SIGTERM);
    viewer->signal(SIGTERM);
    EXPECT_EQ(0, viewer->waitExit(static_cast<int>(kPatience.count()))) << viewerHome->stderrText();
    EXPECT_EQ(0, presenter->waitExit(static_cast<int>(kPatience.count()))) << presenterHome->stderrText();
}

// --- The new organizer's notice while a leave notice arrives ------------------------------
//
// The presenter hands the presenter role to the viewer, then leaves (the close button of its
// viewer window's title bar) and names the other participant the new organizer in its
// question. The new organizer hears both at once: "You are the new session organizer." and
// that the other left. Its notice popup (whose window title holds what it shows) keeps the
// organizer's notice for its whole time while the leave notice shows beside it, and shows it
// once.

namespace notices {
constexpr const char* kOrganizer = "You are the new session organizer.";
constexpr const char* kLeft = "has left the session.";
// The organizer's question: 10 + its width - 20 wide lists, choices at (10, 100), 26 apart.
inline place::Point handOver() { return {10 + 8, 100 + 2 * 26 + 10}; }
inline place::Point firstCandidate() { return {28 + 40, 176 + 10}; }
inline place::Point ok(int width) { return {width - 166 + 37, 270 + 11}; }
} // namespace notices

TEST_F(ShippingDesktopE2e, TheNewOrganizersNoticeStandsItsTimeBesideALeaveNotice) {
    startTimedSession();
    ASSERT_FALSE(HasFatalFailure());
    const User p = presenterUser();
    const User v = viewerUser();
    switchPresenter(p, v, true, "42-organizer-switch");
    ASSERT_FALSE(HasFatalFailure());

    // The former presenter (the organizer) closes its viewer window and hands the role over.
    const std::optional<UserDesktop::Window> watching = p.desk->waitForWindow(
        presenter->pid(), [](const UserDesktop::Window& w) { return w.width > 300 && w.title != "Velmio"; });
    ASSERT_TRUE(watching) << "no viewer window:\n" << p.desk->describeWindows(presenter->pid());
    const QRect frame = p.desk->withFrame(*watching);
    ASSERT_TRUE(p.desk->click(frame.right() - 11, (frame.top() + watching->y) / 2));
    const UserDesktop::Window question = dialog(p, "Organizer is quitting the session", 0, 0);
    ASSERT_NE(0u, question.id);
    pictureOnceDrawn(p, question, "43-organizer-quitting.png");
    clickIn(p, question, notices::handOver());
    clickIn(p, question, notices::firstCandidate());
    clickIn(p, question, notices::ok(question.width));

    // The new organizer's popup, looked at until the organizer's notice has gone.
    auto popupTitle = [&] {
        for (const UserDesktop::Window& w : v.desk->windowsOf(viewer->pid()))
            if (w.width == 208)
                return w.title;
        return std::string();
    };
    auto shows = [](const std::string& title, const char* text) { return title.find(text) != std::string::npos; };
    ASSERT_TRUE(waitUntil([&] { return shows(popupTitle(), notices::kOrganizer); }))
        << "no organizer notice; the viewer's windows:\n"
        << v.desk->describeWindows(viewer->pid());
    const auto appeared = std::chrono::steady_clock::now();
    bool together = false, pictured = false;
    int appearances = 1;
    bool standing = true;
    std::chrono::milliseconds stood(0);
    // Until the popup is gone (each notice stands 4 s), and 2 s beyond for a second copy.
    std::chrono::steady_clock::time_point goneAt{};
    waitUntil([&] {
        const std::string title = popupTitle();
        const bool now = shows(title, notices::kOrganizer);
        if (now && shows(title, notices::kLeft)) {
            together = true;
            if (!pictured) {
                picture(v, "44-new-organizer-notices.png");
                pictured = true;
            }
        }
        if (standing && !now)
            stood = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - appeared);
        appearances += !standing && now;
        standing = now;
        if (title.empty() && goneAt == std::chrono::steady_clock::time_point{})
            goneAt = std::chrono::steady_clock::now();
        return goneAt != std::chrono::steady_clock::time_point{} &&
               std::chrono::steady_clock::now() - goneAt > std::chrono::seconds(2);
    });
    EXPECT_TRUE(together) << "the leave notice never showed beside the organizer's";
    EXPECT_GE(stood.count(), 3500) << "the organizer's notice went after " << stood.count() << " ms";
    EXPECT_EQ(1, appearances) << "the organizer's notice showed more than once";

    presenter->signal(SIGTERM);
    viewer->signal(SIGTERM);
    presenter->waitExit(static_cast<int>(kPatience.count()));
    EXPECT_EQ(0, viewer->waitExit(static_cast<int>(kPatience.count()))) << viewerHome->stderrText();
}

// --- The presenter's preview window after the screen shrank --------------------------------
//
// The presenter's desk is an Xvnc of 1280 x 1024 (tray at the top). The presenter opens File
// Transfer, then Back Monitor from the tray menu; the screen shrinks to 1024 x 768 (the main
// window and the preview both come back inside it, at its right edge): the preview stands
// above the main window; the presenter opens Chat, which grows the main window over the
// preview's place: it still does.

class ShippingShrinkE2e : public ShippingBackMonitorE2e {
protected:
    DeskShape presenterShape() const override {
        return {1280, 1024, UserDesktop::Tray::Top, UserDesktop::Server::Xvnc};
    }
    // Whether the preview window (kPreviewWidth x kPreviewHeight of a 1024 x 768 screen, or
    // of the 1280 x 1024 one) stands above the main window in the stacking order.
    static bool previewAbove(const User& p) {
        int preview = -1, main = -1, at = 0;
        for (const UserDesktop::Window& w : p.desk->windowsOf(p.program->pid())) {
            if ((w.width == 200 && w.height == 160) || (w.width == kPreviewWidth && w.height == kPreviewHeight))
                preview = at;
            if (w.title == "Velmio" && w.width == 250)
                main = at;
            ++at;
        }
        return preview >= 0 && main >= 0 && preview > main;
    }
};

TEST_F(ShippingShrinkE2e, BackMonitorStaysAboveTheMainWindowAfterTheScreenShrank) {
    startTimedSession();
    ASSERT_FALSE(HasFatalFailure());
    const User p = presenterUser();
    // File Transfer open: the main window reaches down to where the preview stands once the
    // screen is smaller.
    ASSERT_NE(0u, openPanelAlone(p, place::PresenterFileTransfer).id);
    trayMenu(p, "Down Down Return");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(p.desk->waitForWindow(presenter->pid(),
                                      [](const UserDesktop::Window& w) { return w.width == 200 && w.height == 160; }))
        << "no preview window:\n"
        << p.desk->describeWindows(presenter->pid());

    ASSERT_TRUE(p.desk->resize(1024, 768));
    // Both come back inside the smaller screen, the preview 15.625 % of it.
    EXPECT_TRUE(p.desk->waitForWindow(presenter->pid(), [](const UserDesktop::Window& w) {
        return w.width == kPreviewWidth && w.height == kPreviewHeight && w.x + w.width <= 1024 && w.y + w.height <= 768;
    })) << p.desk->describeWindows(presenter->pid());
    ASSERT_TRUE(p.desk->settle());
    EXPECT_TRUE(waitUntil([&] { return previewAbove(p); }))
        << "the preview is under the main window after the screen shrank:\n"
        << p.desk->describeWindows(presenter->pid());
    picture(p, "45-presenter-back-monitor-after-shrink.png");

    // Chat opened too: the main window grows over the preview's place.
    const UserDesktop::Window before = mainWindow(p);
    clickIn(p, before, place::panelButton(place::PresenterChat));
    mainWindow(p, [&](const UserDesktop::Window& w) { return w.height > before.height; });
    ASSERT_TRUE(p.desk->settle());
    EXPECT_TRUE(waitUntil([&] { return previewAbove(p); })) << "the preview is under the main window that Chat grew:\n"
                                                            << p.desk->describeWindows(presenter->pid());
    picture(p, "46-presenter-back-monitor-chat.png");

    presenter->signal(SIGTERM);
    viewer->signal(SIGTERM);
    EXPECT_EQ(0, viewer->waitExit(static_cast<int>(kPatience.count()))) << viewerHome->stderrText();
    EXPECT_EQ(0, presenter->waitExit(static_cast<int>(kPatience.count()))) << presenterHome->stderrText();
}

} // namespace
} // namespace velmio::test
