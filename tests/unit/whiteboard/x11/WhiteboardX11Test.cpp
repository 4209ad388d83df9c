// The presenter's surface on a real X server: without a tool a click reaches the window under
// it, drawings or not; with a tool the surface takes the click; and a surface with nothing
// drawn leaves a screen grab unchanged.
#include <gtest/gtest.h>

// Qt before Xlib, whose macros (Bool, Status) clash with Qt's headers.
#include "FakeWhiteboardHost.h"
#include "app/whiteboard/LayeredWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include "tests/support/X11TestDisplay.h"

#include <X11/extensions/XTest.h>

#include <chrono>
#include <vector>

using namespace velmio;
using namespace velmio::test;

namespace {

// Runs both event loops until done() or the deadline.
bool pumpUntil(const std::function<bool()>& done, int ms = 5000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (done())
            return true;
        QTest::qWait(5);
    }
    return done();
}

void click(Display* display, int x, int y) {
    XTestFakeMotionEvent(display, -1, x, y, 0);
    XTestFakeButtonEvent(display, 1, True, 0);
    XTestFakeButtonEvent(display, 1, False, 0);
    XSync(display, False);
}

// Whether a button press reached w within the time.
bool pressReached(X11TestDisplay& x, Window w, int ms) {
    bool reached = false;
    pumpUntil(
        [&] {
            XEvent event;
            while (XCheckWindowEvent(x.display, w, ButtonPressMask, &event))
                reached = true;
            return reached;
        },
        ms);
    return reached;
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
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&surface));
    // A drawing right where the clicks will go.
    mouse(&surface, QEvent::MouseButtonPress, QPoint(350, 350), Qt::LeftButton);
    mouse(&surface, QEvent::MouseMove, QPoint(370, 350), Qt::LeftButton);
    mouse(&surface, QEvent::MouseButtonRelease, QPoint(370, 350), Qt::NoButton);
    ASSERT_EQ(host.published.size(), 1u);

    surface.releaseTool();
    ASSERT_TRUE(surface.isVisible());
    QTest::qWait(200);
    click(x.display, 360, 350);
    EXPECT_TRUE(pressReached(x, below, 5000)) << "without a tool the click belongs to the window below";

    surface.setTool(LayeredWindow::FreeHandTool);
    QTest::qWait(200);
    const size_t before = host.published.size();
    click(x.display, 320, 320);
    EXPECT_TRUE(pumpUntil([&] { return host.published.size() > before; })) << "with a tool the surface takes it";
    EXPECT_FALSE(pressReached(x, below, 300));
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
    QTest::qWait(300);
    EXPECT_TRUE(grab(x, 200, 160) == without) << "with a tool held";
    surface.releaseTool();
    QTest::qWait(300);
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
    QTest::qWait(300);
    EXPECT_TRUE(grab(x, 200, 160) == without) << "switched on with a tool";
    surface.releaseTool();
    surface.setTool(LayeredWindow::FreeHandTool);
    QTest::qWait(300);
    EXPECT_TRUE(grab(x, 200, 160) == without) << "tool taken again";
    XDestroyWindow(x.display, content);
}
