// The presenter's surface on a real X server: without a tool a click reaches the window under
// it, drawings or not; with a tool the surface takes the click, also when switched on again;
// a surface with nothing drawn leaves a screen grab unchanged; and the keyboard stays with
// the program's window (no window manager hands it back from a window it does not manage). With the program's pointer
// cover the program's own windows stand above the pen's surface and take their clicks. Each step waits until the
// server has what the surface asked of it (Qt's connection synchronised, the input shape as it must be) before the test
// clicks or looks. The pointer cover follows the desktop as it grows; committed text shows no dark edges.
#include <gtest/gtest.h>

// Qt before Xlib, whose macros (Bool, Status) clash with Qt's headers.
#include "app/whiteboard/LayeredWindow.h"
#include "tests/support/FakeWhiteboardHost.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTextEdit>
#include <QWindow>

#include "app/whiteboard/GText.h"
#include "app/whiteboard/TextToolBar.h"

#include "platform/x11/X11PointerCover.h"
#include "tests/support/GalleryFolder.h"
#include "tests/support/QtX11Sync.h"
#include "tests/support/X11TestDisplay.h"

#include <X11/extensions/XTest.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <vector>

using namespace velmio;
using namespace velmio::test;

namespace {

// The rectangles of the surface's input shape as the server has it (0: it takes no input).
int inputRects(X11TestDisplay& x, QWidget& surface) {
    syncQtWithServer();
    int count = 0;
    int ordering = 0;
    XRectangle* rects = XShapeGetRectangles(x.display, surface.winId(), ShapeInput, &count, &ordering);
    if (rects)
        XFree(rects);
    return count;
}

// The surface as the server shows it: hidden, or mapped and exposed with its picture as it
// paints it now sent (a paint that showed what a shape should hide would be on the screen).
void shownAtServer(QWidget& surface) {
    ASSERT_TRUE(waitUntil(
        [&] { return !surface.isVisible() || (surface.windowHandle() && surface.windowHandle()->isExposed()); }));
    if (surface.isVisible())
        surface.repaint();
    syncQtWithServer();
}

void click(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XSync(display, False);
}

// Whether a button press for w is in the test's queue: after a round trip on the test's own
// connection, every event the server sent it before is there.
bool pressArrived(X11TestDisplay& x, Window w) {
    XSync(x.display, False);
    XEvent event;
    bool arrived = false;
    while (XCheckWindowEvent(x.display, w, ButtonPressMask, &event))
        arrived = true;
    return arrived;
}

std::vector<uint32_t> grab(X11TestDisplay& x, int width, int height) {
    XSync(x.display, False);
    XImage* image = XGetImage(x.display, x.root(), 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    std::vector<uint32_t> pixels;
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px)
            pixels.push_back(static_cast<uint32_t>(XGetPixel(image, px, py)) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

uint32_t checks(int px, int py) { return ((px / 8 + py / 8) & 1) ? 0x3070C0u : 0xE0D040u; }

void press(Display* display, int x, int y, bool down) {
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, down ? True : False, 0);
    XSync(display, False);
}

// Keys typed on the server's keyboard (lower-case letters): they go where the server has the
// keyboard focus.
void type(Display* display, const char* letters) {
    for (const char* c = letters; *c; ++c) {
        const char name[2] = {*c, 0};
        const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(name));
        XTestFakeKeyEvent(display, code, True, 0);
        XTestFakeKeyEvent(display, code, False, 0);
    }
    XSync(display, False);
}

void clickButton(Display* display, int x, int y, unsigned button, int times = 1) {
    XTestFakeMotionEvent(display, -1, x, y, 0);
    for (int i = 0; i < times; ++i) {
        XTestFakeButtonEvent(display, button, True, 0);
        XTestFakeButtonEvent(display, button, False, 0);
    }
    XSync(display, False);
}

// Pixels of a rectangle of the screen.
std::vector<uint32_t> grabArea(X11TestDisplay& x, const QRect& area) {
    XSync(x.display, False);
    XImage* image = XGetImage(x.display, x.root(), area.x(), area.y(), static_cast<unsigned>(area.width()),
                              static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    std::vector<uint32_t> pixels;
    for (int py = 0; py < area.height(); ++py)
        for (int px = 0; px < area.width(); ++px)
            pixels.push_back(static_cast<uint32_t>(XGetPixel(image, px, py)) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

// Where a window stands among the root's children (0 lowest; -1: not one of them).
int stackIndex(X11TestDisplay& x, unsigned long window) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    int index = -1;
    if (XQueryTree(x.display, x.root(), &root, &parent, &children, &count))
        for (unsigned int i = 0; i < count; ++i)
            if (children[i] == window)
                index = static_cast<int>(i);
    if (children)
        XFree(children);
    return index;
}

QString textOf(const QLineEdit* field) { return field->text(); }
QString textOf(const QTextEdit* field) { return field->toPlainText(); }

void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

TEST(WhiteboardX11, ClicksPassThroughWithoutAToolAndAreTakenWithOne) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    Window below = x.makeWindow(300, 300, 120, 120, checks, ExposureMask | StructureNotifyMask | ButtonPressMask);

    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(1, wire);
    LayeredWindow surface(true, host, nullptr, QColor(Qt::red));
    ASSERT_EQ(surface.tool(), LayeredWindow::FreeHandTool);
    ASSERT_TRUE(waitUntil([&] { return surface.windowHandle() && surface.windowHandle()->isExposed(); }));
    // A drawing right where the clicks will go.
    mouse(&surface, QEvent::MouseButtonPress, QPoint(350, 350), Qt::LeftButton);
    mouse(&surface, QEvent::MouseMove, QPoint(370, 350), Qt::LeftButton);
    mouse(&surface, QEvent::MouseButtonRelease, QPoint(370, 350), Qt::NoButton);
    ASSERT_EQ(host.published.size(), 1u);

    // Without a tool the server has the surface out of input (and no grab of it).
    surface.releaseTool();
    ASSERT_TRUE(surface.isVisible());
    ASSERT_TRUE(waitUntil([&] { return inputRects(x, surface) == 0; }));
    click(x.display, 360, 350);
    EXPECT_TRUE(waitUntil([&] { return pressArrived(x, below); }))
        << "without a tool the click belongs to the window below";

    // With a tool the surface takes input again (and grabs the pointer) before the click.
    surface.setTool(LayeredWindow::FreeHandTool);
    ASSERT_TRUE(waitUntil([&] { return inputRects(x, surface) > 0; }));
    const size_t before = host.published.size();
    click(x.display, 320, 320);
    EXPECT_TRUE(waitUntil([&] { return host.published.size() > before; })) << "with a tool the surface takes it";
    // The press went to the surface, so none went to the window below: none is queued.
    EXPECT_FALSE(pressArrived(x, below));
    surface.releaseTool();
    XDestroyWindow(x.display, below);
}

TEST(WhiteboardX11, ASurfaceWithNothingDrawnLeavesTheScreenUnchanged) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    Window content = x.makeWindow(0, 0, 200, 160, checks);
    const std::vector<uint32_t> without = grab(x, 200, 160);

    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(1, wire);
    LayeredWindow surface(true, host, nullptr, QColor(Qt::red)); // the tool is held
    ASSERT_TRUE(surface.isVisible());
    shownAtServer(surface);
    EXPECT_TRUE(grab(x, 200, 160) == without) << "with a tool held";
    surface.releaseTool();
    shownAtServer(surface);
    EXPECT_TRUE(grab(x, 200, 160) == without) << "with no tool";
    XDestroyWindow(x.display, content);
}

TEST(WhiteboardX11, ASurfaceSwitchedOnLaterLeavesTheScreenUnchanged) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    Window content = x.makeWindow(0, 0, 200, 160, checks);
    const std::vector<uint32_t> without = grab(x, 200, 160);

    // Made while the panel is closed (no tool, out of the way), switched on afterwards as
    // the panel's button does.
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(1, wire);
    host.panelOpen = false;
    LayeredWindow surface(true, host, nullptr, QColor(Qt::red));
    ASSERT_FALSE(surface.isVisible());
    surface.showOverlay();
    surface.setTool(LayeredWindow::FreeHandTool);
    ASSERT_TRUE(surface.isVisible());
    shownAtServer(surface);
    EXPECT_TRUE(grab(x, 200, 160) == without) << "switched on with a tool";
    surface.releaseTool();
    surface.setTool(LayeredWindow::FreeHandTool);
    shownAtServer(surface);
    EXPECT_TRUE(grab(x, 200, 160) == without) << "tool taken again";
    XDestroyWindow(x.display, content);
}

// Switched off and on again, the surface with the pen takes a drag where nothing is drawn
// (the server dropped its pointer grab with the window).
TEST(WhiteboardX11, ASurfaceSwitchedOnAgainTakesADrag) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(1, wire);
    LayeredWindow surface(true, host, nullptr, QColor(Qt::red));
    ASSERT_EQ(surface.tool(), LayeredWindow::FreeHandTool);
    surface.hideOverlay();
    shownAtServer(surface);
    surface.showOverlay();
    ASSERT_TRUE(surface.isVisible());
    shownAtServer(surface);
    press(x.display, 300, 300, true);
    XTestFakeMotionEvent(x.display, -1, 340, 310, 0);
    press(x.display, 380, 320, false);
    EXPECT_TRUE(waitUntil([&] { return !host.published.empty(); })) << "the drag drew nothing";
}

// The keyboard on a server without a window manager: typed keys reach the field of the
// program's window while the surface is shown with the pen and after it is switched off; a
// text box takes the keyboard and hands it back once committed; and a click on the field
// after switching off gives it the keyboard (no grab left with the hidden surface). The
// same with the program's pointer cover taking the pen's clicks.
TEST(WhiteboardX11, TheKeyboardStaysWithTheProgramsWindow) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    QWidget window;
    window.setGeometry(600, 500, 220, 80);
    QLineEdit entry(&window);
    entry.setGeometry(10, 10, 150, 25);
    QPushButton other(&window);
    other.setGeometry(10, 45, 80, 25);
    window.show();
    ASSERT_TRUE(waitUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }));
    window.activateWindow();
    entry.setFocus();
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &window; }));
    // The pointer away from the window: keys go by the focus alone.
    XTestFakeMotionEvent(x.display, -1, 5, 5, 0);
    auto typedInto = [&](auto* field, const char* letters) {
        field->clear();
        type(x.display, letters);
        return waitUntil([&] { return textOf(field) == QLatin1String(letters); });
    };
    QLineEdit* line = &entry;

    X11PointerCover cover; // outlives the surfaces
    for (const bool withCover : {false, true}) {
        SCOPED_TRACE(withCover ? "with the program's pointer cover" : "with a pointer grab");
        std::deque<RoutedMessage> wire;
        FakeWhiteboardHost host(1, wire);
        host.main = &window;
        host.cover = withCover ? &cover : nullptr;
        LayeredWindow surface(true, host, nullptr, QColor(Qt::red)); // shown with the pen
        shownAtServer(surface);
        EXPECT_TRUE(typedInto(line, "ab")) << "while the surface is shown with the pen";

        surface.setTool(LayeredWindow::TextTool);
        syncQtWithServer();
        press(x.display, 100, 100, true);
        XTestFakeMotionEvent(x.display, -1, 300, 200, 0);
        press(x.display, 300, 200, false);
        ASSERT_TRUE(waitUntil([&] { return surface.textBox() && !surface.isTextIdle(); })) << "no text box drawn";
        QTextEdit* box = surface.textBox()->textEdit();
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == box; }));
        EXPECT_TRUE(typedInto(box, "cd")) << "in the text box";
        surface.setTool(LayeredWindow::FreeHandTool); // commits the box
        EXPECT_TRUE(typedInto(line, "ef")) << "after the text box";

        surface.hideOverlay();
        shownAtServer(surface);
        EXPECT_TRUE(typedInto(line, "gh")) << "switched off";
        other.setFocus();
        const QPoint field = entry.mapToGlobal(QPoint(20, 12));
        click(x.display, field.x(), field.y());
        EXPECT_TRUE(waitUntil([&] { return QApplication::focusWidget() == &entry; })) << "the click went elsewhere";
    }
}

// With the program's pointer cover, a window of the program stands above the pen's surface:
// a stroke dragged across it runs under it (the window's pixels stay as they were) and shows
// beside it; a double-click in its list reaches the list and draws nothing. A click on
// another program's window is the pen's (that window gets no press); after a right click
// has let the pen go, the next click reaches that window.
TEST(WhiteboardX11, TheProgramsWindowsStandAboveThePenAndTakeTheirClicks) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    Window other = x.makeWindow(600, 100, 120, 120, checks, ExposureMask | StructureNotifyMask | ButtonPressMask);
    XTestFakeMotionEvent(x.display, -1, 5, 5, 0); // away from the windows, no hover shown
    QListWidget list;
    list.setWindowFlag(Qt::FramelessWindowHint);
    list.addItems({QStringLiteral("agenda.bin"), QStringLiteral("notes.txt")});
    list.setGeometry(200, 200, 240, 160);
    list.show();
    ASSERT_TRUE(waitUntil([&] { return list.windowHandle() && list.windowHandle()->isExposed(); }));

    X11PointerCover cover;
    ASSERT_TRUE(cover.isOpen());
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(1, wire);
    host.cover = &cover;
    LayeredWindow surface(true, host, nullptr, QColor(Qt::red)); // the pen held
    shownAtServer(surface);
    // Both under the program's window once the surface is up.
    EXPECT_TRUE(waitUntil([&] {
        syncQtWithServer();
        const int top = stackIndex(x, list.winId());
        return cover.isCoverShown() && stackIndex(x, surface.winId()) < top && stackIndex(x, cover.coverWindow()) < top;
    })) << "the surface or the cover stands above the program's window";
    list.repaint();
    syncQtWithServer();
    const QRect area = list.geometry();
    const std::vector<uint32_t> before = grabArea(x, area);

    press(x.display, 150, 280, true);
    XTestFakeMotionEvent(x.display, -1, 320, 280, 0);
    press(x.display, 480, 280, false);
    ASSERT_TRUE(waitUntil([&] { return host.published.size() == 1; })) << "the drag drew nothing";
    EXPECT_GT(qAlpha(host.published.back().pixel(170, 280)), 0);
    EXPECT_GT(qAlpha(host.published.back().pixel(320, 280)), 0); // drawn, under the window
    shownAtServer(surface);
    EXPECT_TRUE(grabArea(x, area) == before) << "the stroke shows over the program's window";
    EXPECT_GT(qRed(grabArea(x, QRect(170, 280, 1, 1)).front()), 150) << "the stroke does not show beside it";

    // Over another program's window the pointer shows the pen.
    XTestFakeMotionEvent(x.display, -1, 660, 160, 0);
    const QPixmap pen(QStringLiteral(":/images/whiteboard/cursor_pencil.png"));
    EXPECT_TRUE(waitUntil([&] {
        XFixesCursorImage* shown = XFixesGetCursorImage(x.display);
        const bool isPen = shown && shown->width == pen.width() && shown->height == pen.height() && shown->xhot == 0 &&
                           shown->yhot == 0;
        if (shown)
            XFree(shown);
        return isPen;
    })) << "the pointer does not show the pen over the cover";

    QSignalSpy opened(&list, &QListWidget::itemDoubleClicked);
    const QPoint item = list.viewport()->mapToGlobal(list.visualItemRect(list.item(0)).center());
    clickButton(x.display, item.x(), item.y(), Button1, 2);
    EXPECT_TRUE(waitUntil([&] { return opened.count() == 1; })) << "the double-click did not reach the list";
    EXPECT_EQ(host.published.size(), 1u);

    clickButton(x.display, 660, 160, Button1);
    EXPECT_TRUE(waitUntil([&] { return host.published.size() == 2; })) << "the click on the other window drew nothing";
    EXPECT_FALSE(pressArrived(x, other));
    clickButton(x.display, 660, 160, Button3);
    ASSERT_TRUE(waitUntil([&] { return surface.currentShape() == nullptr && !cover.isCoverShown(); }));
    clickButton(x.display, 660, 160, Button1);
    EXPECT_TRUE(waitUntil([&] { return pressArrived(x, other); })) << "the pen let go still takes the click";
    XDestroyWindow(x.display, other);
}

// Red text committed over a yellow bar, on a server without a compositing manager (the
// surface's own pixels are what the screen shows where its shape lets them): no pixel along
// the letters' edges shows darker than both the text's colour (as a stroke of the same pen
// shows it) and the bar. A picture of the screen goes to gallery/whiteboard/.
TEST(WhiteboardX11, CommittedTextShowsNoEdgeDarkerThanTextAndBackground) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    constexpr uint32_t yellow = 0xF4D03Cu;
    Window bar = x.makeWindow(80, 80, 420, 200, [](int, int) { return yellow; });
    XTestFakeMotionEvent(x.display, -1, 5, 5, 0);

    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(1, wire);
    LayeredWindow surface(true, host, nullptr, QColor(Qt::red)); // the pen held
    shownAtServer(surface);
    // A stroke of the pen across the bar: how the screen shows the pen's colour.
    mouse(&surface, QEvent::MouseButtonPress, QPoint(100, 250), Qt::LeftButton);
    mouse(&surface, QEvent::MouseMove, QPoint(300, 250), Qt::LeftButton);
    mouse(&surface, QEvent::MouseButtonRelease, QPoint(300, 250), Qt::NoButton);

    surface.setTool(LayeredWindow::TextTool);
    mouse(&surface, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
    mouse(&surface, QEvent::MouseButtonRelease, QPoint(100, 100), Qt::NoButton);
    ASSERT_NE(surface.textBox(), nullptr);
    ASSERT_FALSE(surface.isTextIdle());
    surface.textBox()->textEdit()->textCursor().insertText(QStringLiteral("Whiteboard gag"));
    surface.setTool(LayeredWindow::FreeHandTool); // commits the box
    ASSERT_TRUE(surface.isTextIdle());
    shownAtServer(surface);

    const QRect area(80, 80, 420, 200);
    const std::vector<uint32_t> screen = grabArea(x, area);
    QImage picture(area.size(), QImage::Format_RGB32);
    for (int py = 0; py < area.height(); ++py)
        for (int px = 0; px < area.width(); ++px)
            picture.setPixel(px, py, 0xFF000000u | screen[static_cast<size_t>(py * area.width() + px)]);
    const QString gallery = QString::fromStdString(galleryFolder("whiteboard"));
    picture.save(gallery + QStringLiteral("/presenter-committed-text-uncomposited.png"));
    // The letters four times as large, their edges pixel by pixel.
    picture.copy(QRect(QPoint(100, 100) - area.topLeft(), QSize(160, 40)))
        .scaled(640, 160, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(gallery + QStringLiteral("/presenter-committed-text-uncomposited-x4.png"));

    const QRgb pen = picture.pixel(200 - area.x(), 250 - area.y());
    ASSERT_GT(qRed(pen), 150) << "the stroke does not show";
    const int darkest = std::min(qGray(pen), qGray(yellow)) - 12;
    int text = 0, darker = 0;
    QPoint first;
    for (int py = 100 - area.y(); py < 150 - area.y(); ++py)
        for (int px = 100 - area.x(); px < 300 - area.x(); ++px) {
            const QRgb shown = picture.pixel(px, py);
            text += shown != (0xFF000000u | yellow);
            if (qGray(shown) < darkest && darker++ == 0)
                first = QPoint(px + area.x(), py + area.y());
        }
    EXPECT_GT(text, 100) << "the committed text does not show";
    EXPECT_EQ(darker, 0) << darker << " pixels of the text show darker than the text and the bar, the first at "
                         << first.x() << "," << first.y();
    XDestroyWindow(x.display, bar);
}

// With the program's pointer cover, the pen's surface opened on a small desktop that grows
// afterwards (as the screen's size changes): the cover takes the surface's new size on the
// server, and a drag in the part added draws; shrunk again, the cover shrinks with it.
TEST(WhiteboardX11, ThePointerCoverFollowsTheDesktopAsItGrows) {
    X11TestDisplay x;
    VELMIO_REQUIRE_X11(x);
    X11PointerCover cover;
    ASSERT_TRUE(cover.isOpen());
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host(1, wire);
    host.cover = &cover;
    host.panelOpen = false;
    LayeredWindow surface(true, host, nullptr, QColor(Qt::red));
    const QRect screen = surface.geometry();
    ASSERT_GE(screen.width(), 1000);
    ASSERT_GE(screen.height(), 760);
    const QRect small(0, 0, 640, 480);
    surface.onDesktopResized(small);
    surface.showOverlay(); // opened with the pen, as the panel's button does
    surface.setTool(LayeredWindow::FreeHandTool);
    shownAtServer(surface);
    auto coverSize = [&] {
        syncQtWithServer();
        XWindowAttributes attributes;
        if (!cover.coverWindow() || !XGetWindowAttributes(x.display, cover.coverWindow(), &attributes))
            return QSize();
        return QSize(attributes.width, attributes.height);
    };
    ASSERT_TRUE(waitUntil([&] { return cover.isCoverShown() && coverSize() == small.size(); }));

    surface.onDesktopResized(screen);
    shownAtServer(surface);
    EXPECT_TRUE(waitUntil([&] { return coverSize() == screen.size(); })) << "the cover keeps the size it had";
    const size_t before = host.published.size();
    press(x.display, 900, 700, true);
    XTestFakeMotionEvent(x.display, -1, 950, 720, 0);
    press(x.display, 980, 740, false);
    EXPECT_TRUE(waitUntil([&] { return host.published.size() > before; }))
        << "a drag where the desktop grew drew nothing";

    surface.onDesktopResized(small);
    EXPECT_TRUE(waitUntil([&] { return coverSize() == small.size(); })) << "the cover keeps the larger size";
}
