#include "engine/viewer/ViewerInputRouter.h"

#include "engine/viewer/ControlEventFactory.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmio {
namespace {

// A window whose 100 x 80 picture is drawn at (10, 20), 1:1; it records what the router
// asks of it.
struct FakeWindow : ViewerInputRouter::Window {
    bool running = true;
    bool controlling = true;
    std::vector<ControlEvent> sent;
    std::vector<std::string> actions;

    bool isSessionRunning() const override { return running; }
    bool isControlling() const override { return controlling; }
    QSize pictureSize() const override { return {100, 80}; }
    QPoint windowToRemote(QPoint window) const override { return window - QPoint(10, 20); }
    void sendInput(const ControlEvent& event) override { sent.push_back(event); }
    void sendClickPointer(QPoint remote) override { note("click", remote); }
    void toggleFullScreen() override { actions.push_back("fullscreen"); }
    void toggleZoom() override { actions.push_back("zoom"); }
    void toggleZoomAt(QPoint window) override { note("zoomAt", window); }
    void scrollWheel(int delta) override { actions.push_back("scroll " + std::to_string(delta)); }
    void localPointerMoved(QPoint remote) override { note("local", remote); }
    void altF4Pressed() override { actions.push_back("altF4"); }

    void note(const char* what, QPoint p) {
        actions.push_back(std::string(what) + " " + std::to_string(p.x()) + "," + std::to_string(p.y()));
    }
};

QMouseEvent mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    if (type == QEvent::MouseMove)
        button = Qt::NoButton;
    return QMouseEvent(type, QPointF(at), QPointF(at), button, Qt::MouseButtons(button), Qt::NoModifier);
}

QWheelEvent wheel(QPoint at, int delta) {
    return QWheelEvent(QPointF(at), QPointF(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

QKeyEvent key(QEvent::Type type, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false) {
    return QKeyEvent(type, k, modifiers, QString(), repeat);
}

class ViewerInputRouterTest : public ::testing::Test {
protected:
    FakeWindow window;
    ViewerInputRouter router{window};
};

TEST_F(ViewerInputRouterTest, WhileControllingOnlyReleasesAndTheWheelLeaveThePicture) {
    router.mousePress(mouse(QEvent::MouseButtonPress, {15, 25}));
    router.mouseMove(mouse(QEvent::MouseMove, {60, 50}));
    router.mouseDoubleClick(mouse(QEvent::MouseButtonDblClick, {109, 99}));         // the last pixel
    router.mousePress(mouse(QEvent::MouseButtonPress, {110, 50}, Qt::RightButton)); // right of it
    router.mouseMove(mouse(QEvent::MouseMove, {5, 50}));
    router.mouseDoubleClick(mouse(QEvent::MouseButtonDblClick, {50, 10}));
    router.mouseRelease(mouse(QEvent::MouseButtonRelease, {200, 5}, Qt::RightButton));
    router.wheel(wheel({-40, 300}, 240));
    EXPECT_EQ(window.sent, (std::vector<ControlEvent>{
                               ControlEvent::mouse(ControlEvent::LeftDown, 5, 5),
                               ControlEvent::mouse(ControlEvent::MouseMove, 50, 30),
                               ControlEvent::mouse(ControlEvent::LeftDoubleClick, 99, 79),
                               ControlEvent::mouse(ControlEvent::RightUp, 99, 0),
                               ControlEventFactory::wheel({0, 79}, 240),
                           }));
    // The local pointer follows every move, inside the picture or not.
    EXPECT_EQ(window.actions, (std::vector<std::string>{"local 50,30", "local -5,30"}));
}

TEST_F(ViewerInputRouterTest, WithoutControlClicksPointZoomAndScroll) {
    window.controlling = false;
    router.mousePress(mouse(QEvent::MouseButtonPress, {15, 25}));
    router.mousePress(mouse(QEvent::MouseButtonPress, {5, 25}));                   // beside the picture
    router.mousePress(mouse(QEvent::MouseButtonPress, {15, 25}, Qt::RightButton)); // only the left one points
    router.mouseRelease(mouse(QEvent::MouseButtonRelease, {40, 30}, Qt::RightButton));
    router.mouseRelease(mouse(QEvent::MouseButtonRelease, {40, 30}));
    router.mouseMove(mouse(QEvent::MouseMove, {40, 30}));
    router.mouseDoubleClick(mouse(QEvent::MouseButtonDblClick, {40, 30}));
    router.wheel(wheel({40, 30}, -120));
    router.key(key(QEvent::KeyPress, Qt::Key_A), true);
    EXPECT_TRUE(window.sent.empty());
    EXPECT_EQ(window.actions, (std::vector<std::string>{"click 5,5", "zoomAt 40,30", "scroll -120"}));
}

TEST_F(ViewerInputRouterTest, KeysAndShortcuts) {
    router.key(key(QEvent::KeyPress, Qt::Key_A), true);
    router.key(key(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, true), false); // auto-repeat release
    router.key(key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, true), true);    // auto-repeat press
    router.key(key(QEvent::KeyRelease, Qt::Key_A), false);
    router.key(key(QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier), true);
    router.key(key(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier), true);
    router.key(key(QEvent::KeyPress, Qt::Key_F11, Qt::ControlModifier, true), true); // repeat: no toggle
    router.key(key(QEvent::KeyRelease, Qt::Key_G, Qt::ControlModifier), false);      // release: no toggle
    router.key(key(QEvent::KeyPress, Qt::Key_F9, Qt::ControlModifier), true);
    ASSERT_EQ(window.sent.size(), 8u); // every key but the repeated release goes on
    EXPECT_EQ(window.sent[0], ControlEventFactory::key(true, 'A', false, 0));
    EXPECT_EQ(window.sent[1], ControlEventFactory::key(true, 'A', false, 0));
    EXPECT_EQ(window.sent[2], ControlEventFactory::key(false, 'A', false, 0));
    EXPECT_EQ(window.actions, (std::vector<std::string>{"altF4", "fullscreen", "zoom"}));

    // Outside a session nothing goes on and the shortcuts do nothing.
    window.running = false;
    window.sent.clear();
    window.actions.clear();
    router.key(key(QEvent::KeyPress, Qt::Key_A), true);
    router.key(key(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier), true);
    EXPECT_TRUE(window.sent.empty());
    EXPECT_TRUE(window.actions.empty());
}

} // namespace
} // namespace velmio
