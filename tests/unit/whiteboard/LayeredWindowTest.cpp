// The drawing surface driven by mouse and key events: a presenter's surface and a viewer's
// over a viewer window, joined by a fake routed send whose messages the tests deliver one
// at a time.
#include "ShapeTestSupport.h"
#include "tests/support/FakeWhiteboardHost.h"

#include "app/messages/ModuleSubtype.h"
#include "app/messages/WhiteboardShapeMessage.h"
#include "app/whiteboard/GText.h"
#include "app/whiteboard/LayeredWindow.h"
#include "platform/fake/FakePointerCover.h"
#include "tests/support/WaitUntil.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace velmio::test {
namespace {

constexpr int kPresenter = 1;
constexpr int kViewer = 7;

void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A left-button drag through the points.
void drag(QWidget* w, std::initializer_list<QPoint> points, Qt::MouseButton button = Qt::LeftButton) {
    auto it = points.begin();
    mouse(w, QEvent::MouseButtonPress, *it, button, button);
    QPoint last = *it;
    for (++it; it != points.end(); ++it) {
        mouse(w, QEvent::MouseMove, *it, Qt::NoButton, button);
        last = *it;
    }
    mouse(w, QEvent::MouseButtonRelease, last, button, Qt::NoButton);
}

void key(QWidget* w, Qt::Key k) {
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

std::optional<WhiteboardShapeMessage> shapeOf(const RoutedMessage& m) {
    return WhiteboardShapeMessage::decode(m.payload.constData(), static_cast<int>(m.payload.size()));
}

class PresenterSurface : public ::testing::Test {
protected:
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost host{kPresenter, wire};
    FakePointerCover cover; // the host's when a test hands it over; outlives the surface
    std::unique_ptr<LayeredWindow> surface;

    void make(bool panelOpen = true) {
        host.panelOpen = panelOpen;
        surface = std::make_unique<LayeredWindow>(true, host, nullptr, QColor(Qt::red));
    }
    // As the controller hands it on: decoded (what does not decode never arrives).
    void deliver(const QByteArray& payload) {
        if (auto shape = WhiteboardShapeMessage::decode(payload.constData(), static_cast<int>(payload.size())))
            surface->onWhiteboardData(*shape);
    }
};

TEST_F(PresenterSurface, WithoutAToolClicksPassThroughAndWithOneTheSurfaceTakesThem) {
    make(false);
    EXPECT_FALSE(surface->isVisible());
    EXPECT_EQ(surface->veilOpacity(), 0.0);
    EXPECT_TRUE(surface->windowFlags() & Qt::WindowTransparentForInput);
    // A colour chosen before any tool takes no clicks either.
    surface->onColorChanged(QColor(Qt::green));
    EXPECT_EQ(surface->veilOpacity(), 0.0);
    EXPECT_TRUE(surface->windowFlags() & Qt::WindowTransparentForInput);

    surface->setTool(LayeredWindow::FreeHandTool);
    EXPECT_TRUE(surface->isVisible());
    EXPECT_EQ(surface->veilOpacity(), LayeredWindow::Veil);
    EXPECT_FALSE(surface->windowFlags() & Qt::WindowTransparentForInput);

    QSignalSpy used(surface.get(), &LayeredWindow::usedTool);
    mouse(surface.get(), QEvent::MouseButtonPress, QPoint(5, 5), Qt::RightButton, Qt::RightButton);
    ASSERT_EQ(used.count(), 1);
    EXPECT_EQ(used.at(0).at(0).toInt(), 0);
    EXPECT_EQ(surface->veilOpacity(), 0.0);
    EXPECT_TRUE(surface->windowFlags() & Qt::WindowTransparentForInput);
    EXPECT_FALSE(surface->isVisible()); // nothing drawn, nothing held: out of the way
    EXPECT_EQ(surface->currentShape(), nullptr);
    // A press with no shape does nothing.
    drag(surface.get(), {QPoint(10, 10), QPoint(20, 10)});
    EXPECT_TRUE(host.published.empty());
}

TEST_F(PresenterSurface, AFinishedStrokeIsPublished) {
    make();
    ASSERT_EQ(surface->tool(), LayeredWindow::FreeHandTool); // the panel was open
    drag(surface.get(), {QPoint(10, 10), QPoint(30, 10), QPoint(30, 30)});
    ASSERT_EQ(host.published.size(), 1u);
    const QImage& image = host.published.back();
    EXPECT_EQ(image.pixel(20, 10), qRgba(255, 0, 0, 255));
    EXPECT_EQ(image.pixel(30, 20), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(image.pixel(20, 20)), 0);
    EXPECT_FALSE(surface->isDrawing());
    // The window is shaped to what is drawn, and stays up with it once the tool is let go.
    EXPECT_TRUE(surface->mask().contains(QPoint(20, 10)));
    EXPECT_FALSE(surface->mask().contains(QPoint(20, 20)));
    surface->releaseTool();
    EXPECT_TRUE(surface->isVisible());
    EXPECT_TRUE(surface->mask().contains(QPoint(30, 20)));
    surface->setTool(LayeredWindow::FreeHandTool);

    // The eraser clears what it covers; the next stroke erases on the published image.
    surface->setTool(LayeredWindow::EraserTool);
    EXPECT_EQ(surface->tool(), LayeredWindow::FreeHandTool);
    EXPECT_TRUE(surface->currentShape()->isEraser());
    drag(surface.get(), {QPoint(15, 10), QPoint(25, 10)});
    EXPECT_EQ(qAlpha(host.published.back().pixel(20, 10)), 0);
    EXPECT_EQ(host.published.back().pixel(30, 20), qRgba(255, 0, 0, 255));

    // A colour change ends the eraser: free hand in the new colour.
    QSignalSpy used(surface.get(), &LayeredWindow::usedTool);
    surface->onColorChanged(QColor(Qt::blue));
    EXPECT_EQ(surface->tool(), LayeredWindow::FreeHandTool);
    EXPECT_EQ(surface->currentShape()->color(), QColor(Qt::blue));
    ASSERT_EQ(used.count(), 1);
    EXPECT_EQ(used.at(0).at(0).toInt(), LayeredWindow::FreeHandTool);
}

TEST_F(PresenterSurface, EraseAllClearsAndKeepsTheTool) {
    make();
    surface->setTool(GRectangleType);
    drag(surface.get(), {QPoint(10, 10), QPoint(40, 40)});
    ASSERT_FALSE(host.published.back().isNull());
    GObject* shape = surface->currentShape();
    surface->setTool(LayeredWindow::EraseAllTool);
    EXPECT_TRUE(host.published.back().isNull());
    EXPECT_EQ(paintedRect(surface->drawingImage()), QRect());
    EXPECT_EQ(surface->tool(), GRectangleType);
    EXPECT_EQ(surface->currentShape(), shape);
    drag(surface.get(), {QPoint(5, 5), QPoint(20, 20)});
    EXPECT_NE(paintedRect(host.published.back()), QRect());
}

TEST_F(PresenterSurface, EscapeCancelsTheStrokeThenReleasesTheTool) {
    make();
    QSignalSpy used(surface.get(), &LayeredWindow::usedTool);
    mouse(surface.get(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    mouse(surface.get(), QEvent::MouseMove, QPoint(40, 10), Qt::NoButton, Qt::LeftButton);
    ASSERT_TRUE(surface->isDrawing());
    key(surface.get(), Qt::Key_Escape);
    EXPECT_FALSE(surface->isDrawing());
    EXPECT_EQ(used.count(), 0);
    EXPECT_NE(surface->currentShape(), nullptr);
    mouse(surface.get(), QEvent::MouseButtonRelease, QPoint(40, 10), Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(host.published.empty());
    EXPECT_EQ(paintedRect(surface->drawingImage()), QRect());

    key(surface.get(), Qt::Key_Escape);
    ASSERT_EQ(used.count(), 1);
    EXPECT_EQ(used.at(0).at(0).toInt(), 0);
    EXPECT_EQ(surface->currentShape(), nullptr);
    // The tool number stays: a new width selects it again.
    surface->onPenWidthChanged(5);
    EXPECT_EQ(surface->currentShape()->penWidth(), 5);
    EXPECT_EQ(used.at(1).at(0).toInt(), LayeredWindow::FreeHandTool);
}

TEST_F(PresenterSurface, ViewerShapesArePaintedAtTheDesktopPosition) {
    host.percent = 50;
    host.monitorOffset = QPoint(100, 0);
    make(false);
    // A filled rectangle (5, 5)-(10, 10) in the captured picture: (110, 10)-(120, 20) here.
    deliver(hexBytes("00000004 00000005 00000005 0000000a 0000000a 00000001 000000ff 00000000 00000000 000000ff"));
    ASSERT_EQ(host.published.size(), 1u);
    EXPECT_EQ(paintedRect(host.published.back()), QRect(QPoint(110, 10), QPoint(120, 20)));

    // A refused payload publishes nothing and changes nothing.
    QImage before = surface->drawingImage().copy();
    deliver(hexBytes("00000001 00000001"));
    deliver(hexBytes("00000002 7fffffff 00000000"));
    EXPECT_EQ(host.published.size(), 1u);
    EXPECT_EQ(surface->drawingImage(), before);

    deliver(hexBytes("0000000d"));
    EXPECT_TRUE(host.published.back().isNull());
    EXPECT_EQ(paintedRect(surface->drawingImage()), QRect());

    // Switched on, a shape brings the surface up; switched off, it stays down.
    surface->showOverlay();
    surface->releaseTool();
    deliver(hexBytes("00000004 00000005 00000005 0000000a 0000000a 00000001 000000ff 00000000 00000000 000000ff"));
    EXPECT_TRUE(surface->isVisible());
    surface->hideOverlay();
    deliver(hexBytes("00000004 00000015 00000015 0000001a 0000001a 00000001 000000ff 00000000 00000000 000000ff"));
    EXPECT_FALSE(surface->isVisible());
}

// The screen grows (a laptop docked) and shrinks below its first size while the whiteboard
// is open: the surface covers the desktop as it is, a stroke drawn before stays where it was
// drawn, one can draw on the new part, and the published picture has the desktop's size.
TEST_F(PresenterSurface, TheSurfaceFollowsTheDesktopAsItGrowsAndShrinks) {
    make();
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect first = screen->virtualGeometry();
    drag(surface.get(), {QPoint(10, 10), QPoint(30, 10)});
    const QRgb red = qRgba(255, 0, 0, 255);

    const QRect grown(first.topLeft(), first.size() + QSize(576, 432));
    emit screen->virtualGeometryChanged(grown);
    EXPECT_EQ(surface->geometry(), grown);
    ASSERT_EQ(surface->drawingImage().size(), grown.size());
    EXPECT_EQ(surface->drawingImage().pixel(20, 10), red);
    EXPECT_EQ(host.published.back().size(), grown.size());
    const QPoint beyond(first.width() + 100, first.height() + 100);
    drag(surface.get(), {beyond, beyond + QPoint(20, 0)});
    EXPECT_EQ(host.published.back().pixel(beyond + QPoint(10, 0)), red);
    EXPECT_TRUE(surface->mask().contains(beyond + QPoint(10, 0)));

    const QRect shrunk(first.topLeft(), QSize(320, 240));
    emit screen->virtualGeometryChanged(shrunk);
    EXPECT_EQ(surface->geometry(), shrunk);
    ASSERT_EQ(surface->drawingImage().size(), shrunk.size());
    EXPECT_EQ(surface->drawingImage().pixel(20, 10), red);
    EXPECT_EQ(host.published.back().size(), shrunk.size());
}

// With the pointer cover, the cover follows the desktop with the surface: a press where the
// grown screen added room reaches the pen through the cover and draws; shrunk, the cover
// is no larger than the screen.
TEST_F(PresenterSurface, WithACoverTheCoverFollowsTheDesktopAsItGrowsAndShrinks) {
    host.cover = &cover;
    make(); // with the pen
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    const QRect first = screen->virtualGeometry();
    auto coverOf = [](const QRect& r) { return Rect::fromSize(r.x(), r.y(), r.width(), r.height()); };
    ASSERT_TRUE(cover.shown);
    ASSERT_EQ(cover.area, coverOf(first));

    const QRect grown(first.topLeft(), first.size() + QSize(576, 432));
    emit screen->virtualGeometryChanged(grown);
    EXPECT_TRUE(cover.shown);
    EXPECT_EQ(cover.area, coverOf(grown)) << "the cover keeps the size it had";
    const QPoint beyond = grown.topLeft() + QPoint(first.width() + 100, first.height() + 100);
    using Kind = PointerEvent::Kind;
    cover.queue(Kind::Press, beyond.x(), beyond.y(), PointerEvent::Left, PointerEvent::Left);
    cover.queue(Kind::Move, beyond.x() + 20, beyond.y(), PointerEvent::NoButton, PointerEvent::Left);
    cover.queue(Kind::Release, beyond.x() + 20, beyond.y(), PointerEvent::Left, PointerEvent::NoButton);
    surface->takeCoverEvents();
    ASSERT_FALSE(host.published.empty());
    EXPECT_EQ(host.published.back().pixel(surface->mapFromGlobal(beyond + QPoint(10, 0))), qRgba(255, 0, 0, 255));

    const QRect shrunk(first.topLeft(), QSize(320, 240));
    emit screen->virtualGeometryChanged(shrunk);
    EXPECT_EQ(cover.area, coverOf(shrunk));
    // Without a tool the cover stays down, whatever the desktop does.
    surface->releaseTool();
    emit screen->virtualGeometryChanged(first);
    EXPECT_FALSE(cover.shown);
}

TEST_F(PresenterSurface, ManyShapesBetweenTwoFramesArePublishedOnceAndTheLastWordWins) {
    make(false);
    host.paced = true;
    for (int i = 0; i < 20; ++i)
        deliver(hexBytes("00000004 00000005 00000005 0000000a 0000000a 00000001 000000ff 00000000 00000000 000000ff"));
    deliver(hexBytes("00000001 00000014 00000014 0000001e 0000001e 00000001 00000000 00000000 000000ff 000000ff"));
    EXPECT_TRUE(host.published.empty());
    host.takeFrame();
    ASSERT_EQ(host.published.size(), 1u);
    EXPECT_EQ(paintedRect(host.published.back()), paintedRect(surface->drawingImage()));
    EXPECT_TRUE(paintedRect(host.published.back()).contains(QPoint(25, 25)));
    host.takeFrame();
    EXPECT_EQ(host.published.size(), 1u);

    // A shape, then erase all before the frame: the frame gets nothing, not the shape.
    deliver(hexBytes("00000004 00000005 00000005 0000000a 0000000a 00000001 000000ff 00000000 00000000 000000ff"));
    deliver(hexBytes("0000000d"));
    host.takeFrame();
    ASSERT_EQ(host.published.size(), 2u);
    EXPECT_TRUE(host.published.back().isNull());

    // The surface tells whether it is on the display (a grab of the display then holds it).
    surface->setTool(LayeredWindow::FreeHandTool);
    EXPECT_TRUE(host.shown);
    surface->hideOverlay();
    EXPECT_FALSE(host.shown);
}

TEST_F(PresenterSurface, WithAToolAClickOnTheProgramsOwnWindowReachesIt) {
    make(false);
    surface->setTool(LayeredWindow::FreeHandTool);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(300, 200, 120, 60);
    QPushButton button(&window);
    button.setGeometry(10, 10, 80, 30);
    window.show();
    QSignalSpy clicked(&button, &QPushButton::clicked);
    const QPoint onButton = surface->mapFromGlobal(button.mapToGlobal(QPoint(40, 15)));
    drag(surface.get(), {onButton});
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_TRUE(host.published.empty()); // nothing drawn there
    // A double-click there: its second press comes as one of its own.
    mouse(surface.get(), QEvent::MouseButtonPress, onButton, Qt::LeftButton, Qt::LeftButton);
    mouse(surface.get(), QEvent::MouseButtonRelease, onButton, Qt::LeftButton, Qt::NoButton);
    mouse(surface.get(), QEvent::MouseButtonDblClick, onButton, Qt::LeftButton, Qt::LeftButton);
    mouse(surface.get(), QEvent::MouseButtonRelease, onButton, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicked.count(), 3);
    EXPECT_TRUE(host.published.empty());
    // Elsewhere the surface draws.
    drag(surface.get(), {QPoint(20, 20), QPoint(40, 40)});
    EXPECT_EQ(host.published.size(), 1u);
    EXPECT_EQ(clicked.count(), 3);
}

// With the host's pointer cover the surface grabs nothing (it takes the clicks on what is
// drawn, the cover the others): the cover shows exactly while a tool is held, over the
// surface's area with the tool's cursor, and the surface and the cover are placed under the
// program's windows, again when another of them shows. What the cover's pointer does draws;
// after a right click has let the pen go, what follows of that click is nobody's.
TEST_F(PresenterSurface, WithACoverTheCoverTakesThePointerUnderTheProgramsWindows) {
    host.cover = &cover;
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setGeometry(300, 200, 120, 60);
    window.show();
    auto placedUnder = [&](QWidget& w) {
        const auto& own = cover.placedUnder;
        return std::find(own.begin(), own.end(), static_cast<WindowId>(w.winId())) != own.end();
    };
    make(true); // with the pen
    EXPECT_NE(QWidget::mouseGrabber(), surface.get());
    EXPECT_TRUE(cover.shown);
    EXPECT_EQ(cover.area, Rect::fromSize(surface->x(), surface->y(), surface->width(), surface->height()));
    EXPECT_GT(cover.cursorPicture.width, 0) << "not the pen's picture";
    EXPECT_EQ(cover.placedOverlay, static_cast<WindowId>(surface->winId()));
    EXPECT_TRUE(placedUnder(window));
    EXPECT_FALSE(placedUnder(*surface));
    QWidget later(nullptr, Qt::FramelessWindowHint);
    later.setGeometry(100, 100, 80, 40);
    later.show();
    EXPECT_TRUE(waitUntil([&] { return placedUnder(later); })) << "not placed again when a window shows";

    using Kind = PointerEvent::Kind;
    cover.queue(Kind::Press, 20, 20, PointerEvent::Left, PointerEvent::Left);
    cover.queue(Kind::Move, 40, 40, PointerEvent::NoButton, PointerEvent::Left);
    cover.queue(Kind::Release, 40, 40, PointerEvent::Left, PointerEvent::NoButton);
    surface->takeCoverEvents();
    ASSERT_EQ(host.published.size(), 1u);
    EXPECT_TRUE(paintedRect(host.published.back()).contains(QPoint(30, 30)));

    cover.queue(Kind::Press, 60, 60, PointerEvent::Right, PointerEvent::Right);
    cover.queue(Kind::Release, 60, 60, PointerEvent::Right, PointerEvent::NoButton);
    cover.queue(Kind::Press, 80, 80, PointerEvent::Left, PointerEvent::Left);
    surface->takeCoverEvents();
    EXPECT_EQ(surface->currentShape(), nullptr);
    EXPECT_FALSE(cover.shown);
    EXPECT_FALSE(surface->isDrawing());
    surface->setTool(LayeredWindow::TextTool);
    EXPECT_TRUE(cover.shown);
    EXPECT_GT(cover.cursorPicture.width, 0) << "not the text tool's picture";
}

// The presenter's surface leaves the keyboard with the program's window that has it: while
// shown with the pen and once switched off. A click forwarded to a field there gives it the
// keyboard as the user's own click would. A text box takes the keyboard for typing and
// hands it back when it is committed.
TEST_F(PresenterSurface, TheKeyboardStaysWithTheProgramsWindow) {
    QWidget window;
    window.setGeometry(600, 500, 220, 80);
    QLineEdit entry(&window);
    entry.setGeometry(10, 10, 150, 25);
    QPushButton other(&window);
    other.setGeometry(10, 45, 80, 25);
    window.show();
    window.activateWindow();
    other.setFocus();
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &window; }));
    host.main = &window;
    auto keyboardAt = [](QWidget* active, QWidget* focus) {
        // What the surface asked for is through once the window system's events are handled.
        QApplication::processEvents();
        return QApplication::activeWindow() == active && QApplication::focusWidget() == focus;
    };

    make(true); // shown with the pen
    ASSERT_TRUE(surface->isVisible());
    EXPECT_TRUE(keyboardAt(&window, &other)) << "taken by showing the surface";
    drag(surface.get(), {surface->mapFromGlobal(entry.mapToGlobal(QPoint(20, 10)))});
    EXPECT_TRUE(keyboardAt(&window, &entry)) << "a click on the entry did not give it the keyboard";

    surface->setTool(LayeredWindow::TextTool);
    drag(surface.get(), {QPoint(100, 100), QPoint(300, 200)});
    ASSERT_NE(surface->textBox(), nullptr);
    QTextEdit* box = surface->textBox()->textEdit();
    EXPECT_TRUE(waitUntil([&] { return keyboardAt(surface.get(), box); })) << "the text box has no keyboard";
    surface->setTool(LayeredWindow::FreeHandTool); // commits the box
    EXPECT_TRUE(waitUntil([&] { return keyboardAt(&window, &entry); })) << "not handed back after the text box";

    surface->hideOverlay();
    EXPECT_TRUE(keyboardAt(&window, &entry)) << "switched off";
    EXPECT_NE(QWidget::mouseGrabber(), surface.get()) << "a hidden surface holds the program's clicks";
}

TEST_F(PresenterSurface, ARemotePointerIsAcknowledgedAndRemoved) {
    make(false);
    surface->showOverlay();                                   // switched on, no tool
    deliver(hexBytes("0000000b 00000064 00000032 00000007")); // (100, 50) from participant 7
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(wire.front().subtype, ModuleSubtype::POINTER_ACKNOWLEDGED);
    EXPECT_EQ(wire.front().to, kViewer);
    EXPECT_TRUE(wire.front().payload.isEmpty());
    ASSERT_FALSE(surface->pointerOverlay().isNull());
    QRect picture = paintedRect(surface->pointerOverlay());
    ASSERT_FALSE(picture.isEmpty());
    // Centred one pixel up and to the left of the point.
    QPixmap on(":/images/whiteboard/cursor_pointer_on.png");
    ASSERT_FALSE(on.isNull());
    EXPECT_TRUE(QRect(QPoint(100, 50) - QPoint(on.width() / 2 + 1, on.height() / 2 + 1), on.size()).contains(picture));
    EXPECT_EQ(host.published.back(), surface->pointerOverlay());
    EXPECT_TRUE(surface->isVisible());
    EXPECT_TRUE(surface->mask().contains(picture.center()));

    deliver(hexBytes("00000010 00000000 00000000 00000000"));
    EXPECT_TRUE(surface->pointerOverlay().isNull());
    EXPECT_EQ(paintedRect(host.published.back()), QRect());
    EXPECT_EQ(wire.size(), 1u);         // no acknowledgement for a removal
    EXPECT_FALSE(surface->isVisible()); // nothing drawn, no tool
}

class ViewerSurface : public ::testing::Test {
protected:
    std::deque<RoutedMessage> wire;
    FakeWhiteboardHost viewerHost{kViewer, wire};
    ViewerDlg viewer;
    std::unique_ptr<LayeredWindow> surface;

    void SetUp() override {
        viewer.onScreenSize(1600, 1200);
        viewer.resize(800, 600);
        viewer.show();
        viewer.setStretched(true);
        ASSERT_TRUE(viewer.isStretched());
        viewerHost.viewerWindow = &viewer;
        surface = std::make_unique<LayeredWindow>(false, viewerHost, &viewer, QColor(Qt::green));
        ASSERT_EQ(surface->tool(), LayeredWindow::FreeHandTool);
    }
};

TEST_F(ViewerSurface, AFinishedStrokeIsSentAtPictureCoordinatesAndClearedLocally) {
    // Factors 2.0: (10, 10)-(20, 30) becomes (20, 20)-(40, 60).
    drag(surface.get(), {QPoint(10, 10), QPoint(20, 30)});
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(wire.front().subtype, ModuleSubtype::WHITEBOARD_DATA);
    EXPECT_EQ(wire.front().to, kPresenter);
    auto shape = shapeOf(wire.front());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->type, GFreeHandType);
    EXPECT_EQ(shape->points, (std::vector<QPoint>{QPoint(20, 20), QPoint(40, 60)}));
    EXPECT_EQ(shape->penWidth, LayeredWindow::DefaultPenWidth);
    EXPECT_EQ(shape->color, QColor(Qt::green));
    EXPECT_EQ(paintedRect(surface->drawingImage()), QRect());
}

TEST_F(ViewerSurface, TheEraserPreviewsInTheKeyColourAndIsSentTransparent) {
    viewerHost.percent = 50;
    surface->setTool(LayeredWindow::EraserTool);
    EXPECT_EQ(surface->currentShape()->color(), LayeredWindow::keyColor());
    mouse(surface.get(), QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton, Qt::LeftButton);
    // 11 at 50 % is 6, halved again by the factor 2.0: 3.
    EXPECT_EQ(surface->currentShape()->penWidth(), 3);
    mouse(surface.get(), QEvent::MouseButtonRelease, QPoint(10, 10), Qt::LeftButton, Qt::NoButton);
    ASSERT_EQ(wire.size(), 1u);
    auto shape = shapeOf(wire.front());
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->color.rgba(), 0u);
    EXPECT_EQ(shape->penWidth, LayeredWindow::DefaultPenWidth);
    // The next stroke previews in the key colour again.
    EXPECT_EQ(surface->currentShape()->color(), LayeredWindow::keyColor());
}

TEST_F(ViewerSurface, EraseAllAsksThePresenterUnlessItsResetIsPending) {
    drag(surface.get(), {QPoint(10, 10)});
    wire.clear();
    surface->setTool(LayeredWindow::EraseAllTool);
    ASSERT_EQ(wire.size(), 1u);
    EXPECT_EQ(toHex(wire.front().payload), "0000000d");
    EXPECT_FALSE(surface->isSurfaceActive());
    EXPECT_EQ(surface->tool(), LayeredWindow::FreeHandTool);

    wire.clear();
    surface->setResetPending(true);
    surface->setTool(LayeredWindow::EraseAllTool);
    EXPECT_TRUE(wire.empty());
    EXPECT_TRUE(viewerHost.published.back().isNull());
}

TEST_F(ViewerSurface, NothingIsSentWithoutAPresenterOrAPicture) {
    viewerHost.presenterId = -1;
    surface->resolvePresenterId();
    drag(surface.get(), {QPoint(10, 10), QPoint(20, 20)});
    EXPECT_TRUE(wire.empty());

    viewerHost.presenterId = kPresenter;
    viewer.onScreenSize(0, 0);
    drag(surface.get(), {QPoint(10, 10), QPoint(20, 20)});
    EXPECT_TRUE(wire.empty());
}

TEST_F(ViewerSurface, AHeldPointerIsPacedByAcknowledgementsAndEndsWithOneRemoval) {
    std::deque<RoutedMessage>& shared = wire;
    FakeWhiteboardHost presenterHost{kPresenter, shared};
    presenterHost.panelOpen = false;
    LayeredWindow presenter(true, presenterHost, nullptr, QColor(Qt::red));

    // Delivers one message; false when none waits.
    auto pump = [&] {
        if (shared.empty())
            return false;
        RoutedMessage m = shared.front();
        shared.pop_front();
        if (m.to == kPresenter && m.subtype == ModuleSubtype::WHITEBOARD_DATA)
            presenter.onWhiteboardData(
                *WhiteboardShapeMessage::decode(m.payload.constData(), static_cast<int>(m.payload.size())));
        else if (m.to == kViewer && m.subtype == ModuleSubtype::POINTER_ACKNOWLEDGED)
            surface->sendPointerState();
        return true;
    };
    std::vector<int> types;
    auto record = [&] {
        for (const RoutedMessage& m : shared)
            if (m.subtype == ModuleSubtype::WHITEBOARD_DATA)
                types.push_back(shapeOf(m)->type);
    };

    surface->setTool(LayeredWindow::PointerTool);
    mouse(surface.get(), QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton, Qt::LeftButton);
    for (int i = 0; i < 6; ++i) {
        record();
        ASSERT_EQ(shared.size(), 1u) << "one update outstanding";
        ASSERT_TRUE(pump());
    }
    mouse(surface.get(), QEvent::MouseMove, QPoint(50, 60), Qt::NoButton, Qt::LeftButton);
    mouse(surface.get(), QEvent::MouseButtonRelease, QPoint(50, 60), Qt::LeftButton, Qt::NoButton);
    int steps = 0;
    while (steps < 10) {
        record();
        if (!pump())
            break;
        ++steps;
    }
    EXPECT_TRUE(shared.empty());
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.back(), GPointerRemovedType);
    EXPECT_EQ(std::count(types.begin(), types.end(), int(GPointerRemovedType)), 1);
    EXPECT_TRUE(presenter.pointerOverlay().isNull());
}

TEST_F(ViewerSurface, TheSurfaceFollowsTheViewerWindow) {
    surface->onWindowResized(400, 300);
    EXPECT_EQ(surface->size(), QSize(400, 300));
    EXPECT_EQ(surface->drawingImage().size(), QSize(400, 300));
    surface->onWindowResized(0, 0); // ignored
    EXPECT_EQ(surface->drawingImage().size(), QSize(400, 300));
    surface->onWindowMinimized();
    EXPECT_FALSE(surface->isVisible());
    surface->onWindowShown();
    EXPECT_TRUE(surface->isVisible());
}

} // namespace
} // namespace velmio::test
