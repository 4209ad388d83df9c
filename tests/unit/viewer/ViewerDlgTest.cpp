#include "tests/support/GalleryFolder.h"
#include "tests/support/ViewerTestSupport.h"

#include "engine/protocol/JuxCursor.h"
#include "engine/viewer/ControlEventFactory.h"
#include "engine/viewer/HeldKeys.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerControlChannel.h"
#include "engine/viewer/ViewerDlg.h"
#include "engine/viewer/ViewerGeometry.h"
#include "engine/viewer/ViewerScreenChannel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace velmio {
namespace {

using namespace viewertest;

struct WindowListener : ViewerCommunicator::NullEventListener {
    std::atomic<int> closes{0};
    void onViewerWindowClose() override { ++closes; }
};

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                   ? Qt::MouseButtons()
                                   : Qt::MouseButtons(button);
    if (type == QEvent::MouseMove)
        button = Qt::NoButton;
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void sendWheel(QWidget* w, QPoint pos, int delta) {
    QWheelEvent event(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

void sendKey(QWidget* w, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool autoRepeat = false) {
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(w, &event);
}

class ViewerDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        dlg = std::make_unique<ViewerDlg>();
        engine.setView(dlg.get());
        engine.setEventListener(&listener);
        engine.setPollInterval(5);
        engine.startThreads();
        dlg->show();
    }
    void TearDown() override {
        engine.detachSession();
        engine.stopThreads(true);
    }
    // The presenter shows picture; the window has it when this returns.
    void showPicture(const VideoFrame& picture) {
        presenter.setFrame(picture);
        engine.attachSession(&session);
        ASSERT_TRUE(waitUntil([&] {
            return samePicture(dlg->bitmapCopy(), picture) &&
                   dlg->pictureSize() == QSize(picture.width, picture.height);
        }));
    }
    std::vector<ControlEvent> drain() {
        Array<ControlEvent> events;
        engine.takeInputEvents(events, 100000);
        return std::vector<ControlEvent>(events.begin(), events.end());
    }
    void setMode(bool stretched, QSize size) {
        dlg->setStretched(stretched);
        dlg->resize(size);
        EXPECT_TRUE(waitUntil([&] { return dlg->size() == size; }));
    }

    FakeViewerSession session;
    FakePresenterScreen presenter{session};
    WindowListener listener;
    std::unique_ptr<ViewerDlg> dlg;
    ViewerCommunicator engine;
};

TEST_F(ViewerDlgTest, TheBitmapFollowsThePresentersPictureAndIsPainted) {
    VideoFrame first = blocks(200, 120, 0);
    showPicture(first);
    VideoFrame second = blocks(200, 120, 4);
    presenter.setFrame(second);
    ASSERT_TRUE(waitUntil([&] { return samePicture(dlg->bitmapCopy(), second); }));

    setMode(false, QSize(300, 200)); // 1:1, centred
    ASSERT_TRUE(waitUntil([&] { return !dlg->isStretched(); }));
    QImage shot = dlg->grab().toImage();
    for (QPoint remote : {QPoint(0, 0), QPoint(199, 119), QPoint(57, 33)}) {
        QPoint at = dlg->remoteToWindow(remote);
        EXPECT_EQ(shot.pixel(at) & 0xFFFFFF, second.pixels[remote.y() * 200 + remote.x()] & 0xFFFFFF);
    }
    EXPECT_EQ(shot.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu); // the margin around the centred picture
}

TEST_F(ViewerDlgTest, AZeroSizeHeaderShowsNoPicture) {
    showPicture(blocks(64, 48, 0));
    presenter.silent.store(true);
    // The answer to the viewer's latest request.
    const auto rid = static_cast<uint8_t>(engine.screenChannel().lastRequestId());
    session.pushScreen({ScreenCode::SCREEN_SIZE, rid, 0, 0, 0, 0, 26, 100});
    ASSERT_TRUE(waitUntil([&] { return dlg->pictureSize().isEmpty(); }));
    EXPECT_EQ(dlg->bitmapCopy().width, 0);
    EXPECT_TRUE(dlg->displayRect().isEmpty());
    bool stretched = dlg->isStretched();
    dlg->setStretched(!stretched); // nothing without a picture
    EXPECT_EQ(dlg->isStretched(), stretched);
    EXPECT_FALSE(dlg->grab().isNull());
}

// While the connection is being restored the tray's watch dims the window and counts 1, 2, 3,
// 4, 1, ...: the lost-connection sign shows, undimmed, at (10, 10) on counts 3 and 4 only.
TEST_F(ViewerDlgTest, TheLostConnectionSignBlinksInTheTopLeftCorner) {
    showPicture(blocks(200, 120, 1));
    setMode(false, QSize(300, 200));
    const QRgb sign = 0xFF12AB34;
    QPixmap pixmap(8, 6);
    pixmap.fill(QColor::fromRgba(sign));
    dlg->setDisconnectedPixmap(pixmap);
    const QRgb plain = dlg->grab().toImage().pixel(40, 40);
    dlg->setDimmed(true);
    const QRgb dimmed = dlg->grab().toImage().pixel(40, 40);
    ASSERT_NE(plain, dimmed);
    const struct {
        int counter;
        bool shown;
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true}, {1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        dlg->setBlinkCounter(c.counter);
        const QImage shot = dlg->grab().toImage();
        // The sign's corners are exactly its colour; the pixels just outside never are.
        for (QPoint inside : {QPoint(10, 10), QPoint(17, 15)})
            EXPECT_EQ(shot.pixel(inside) == sign, c.shown) << inside.x() << "," << inside.y();
        for (QPoint outside : {QPoint(9, 9), QPoint(18, 16), QPoint(10, 16)})
            EXPECT_NE(shot.pixel(outside), sign) << outside.x() << "," << outside.y();
        // The rest of the window stays dimmed either way.
        EXPECT_EQ(shot.pixel(40, 40), dimmed);
    }
    dlg->setDisconnectedPixmap(QPixmap()); // a missing picture draws nothing
    dlg->setBlinkCounter(3);
    EXPECT_NE(dlg->grab().toImage().pixel(10, 10), sign);
}

TEST(ViewerDlgAlone, RepaintsAreThrottledWhileAFrameStreamsIn) {
    ViewerDlg dlg;
    int64_t clock = 1000;
    dlg.setClock([&] { return clock; });
    dlg.onScreenSize(64, 64); // on the GUI thread: taken at once
    QSignalSpy spy(&dlg, &ViewerDlg::updateScreen);
    VideoFrame box;
    box.setSize(16, 16);
    box.fill(0xFFFF0000u);
    dlg.drawBox(box, 0, 0, 16, 16);
    dlg.onFrameDecoded();
    EXPECT_EQ(spy.count(), 1);
    clock = 1050;
    dlg.drawBox(box, 16, 0, 16, 16);
    dlg.onFrameDecoded();
    EXPECT_EQ(spy.count(), 1);
    dlg.flushUpdate();
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(dlg.bitmapCopy().pixels[20], 0xFFFF0000u);
    // A box partly outside is clipped; one wholly outside draws nothing.
    dlg.drawBox(box, 56, 56, 16, 16);
    dlg.drawBox(box, 100, 100, 16, 16);
    VideoFrame bitmap = dlg.bitmapCopy();
    EXPECT_EQ(bitmap.pixels[63 * 64 + 63], 0xFFFF0000u);
    EXPECT_EQ(bitmap.pixels[55 * 64 + 55], ViewerDlg::kBlack);
}

TEST_F(ViewerDlgTest, StretchedPictureSizeInAWindowAndFullScreen) {
    showPicture(blocks(1280, 1024, 0));
    setMode(true, QSize(1000, 700));
    EXPECT_EQ(dlg->displayRect(), QRect(0, 0, 875, 700));
    EXPECT_EQ(dlg->grab().toImage().pixel(950, 350) | 0xFF000000u, ViewerDlg::kBackground);

    dlg->enterFullScreen();
    ASSERT_TRUE(waitUntil([&] { return dlg->isFullScreen() && dlg->size() != QSize(1000, 700); }));
    QSize screen = dlg->size();
    EXPECT_EQ(dlg->displayRect(), ViewerGeometry::stretchedRect({1280, 1024}, screen, true));
    EXPECT_TRUE(dlg->header()->isVisible());
    // The bands beside the picture are black full screen (white in a window, above).
    const QRect shown = dlg->displayRect();
    ASSERT_TRUE(shown.left() > 0 || shown.top() > 0) << "no band beside the picture on this screen";
    const QImage fullScreen = dlg->grab().toImage();
    // (Below the header, which stands at the top.)
    EXPECT_EQ(fullScreen.pixel(shown.left() > 0 ? 0 : screen.width() / 2,
                               shown.top() > 0 ? screen.height() - 1 : screen.height() / 2) |
                  0xFF000000u,
              ViewerDlg::kFullScreenBackground);
    fullScreen.save(QString::fromStdString(test::galleryFolder() + "/viewer_full_screen.png"));
    dlg->onHeaderButton(FullScreenHeader::RestoreButton);
    ASSERT_TRUE(waitUntil([&] { return !dlg->isFullScreen(); }));
    EXPECT_FALSE(dlg->header()->isVisible());
}

TEST_F(ViewerDlgTest, MouseInputBecomesPictureEventsInEveryMode) {
    showPicture(blocks(1280, 1024, 0));
    engine.setRemoteControlled(true);
    dlg->onRemoteControlGranted();

    // 1:1 in a small window, scrolled by (100, 50).
    setMode(false, QSize(400, 300));
    dlg->horizontalBar()->setValue(100);
    dlg->verticalBar()->setValue(50);
    sendMouse(dlg.get(), QEvent::MouseButtonPress, {10, 20});
    sendMouse(dlg.get(), QEvent::MouseButtonRelease, {10, 20});
    EXPECT_EQ(drain(),
              (std::vector<ControlEvent>{ControlEvent::mouse(513, 110, 70), ControlEvent::mouse(514, 110, 70)}));

    // Stretched at the corner, 875 x 700 for 1280 x 1024.
    setMode(true, QSize(1000, 700));
    sendMouse(dlg.get(), QEvent::MouseMove, {437, 350});
    sendMouse(dlg.get(), QEvent::MouseButtonPress, {437, 350}, Qt::RightButton);
    // Outside the picture: the press and the move are not sent, the release and the wheel
    // are moved into the picture.
    sendMouse(dlg.get(), QEvent::MouseMove, {950, 650});
    sendMouse(dlg.get(), QEvent::MouseButtonPress, {950, 650});
    sendMouse(dlg.get(), QEvent::MouseButtonRelease, {950, 650}, Qt::RightButton);
    sendWheel(dlg.get(), {950, 10}, -120);
    sendMouse(dlg.get(), QEvent::MouseButtonDblClick, {0, 0});
    EXPECT_EQ(drain(), (std::vector<ControlEvent>{
                           ControlEvent::mouse(512, 639, 512),
                           ControlEvent::mouse(516, 639, 512),
                           ControlEvent::mouse(517, 1279, 950),
                           ControlEvent::mouse(522, 1279, 14, static_cast<int32_t>(0xFF880000u)),
                           ControlEvent::mouse(515, 0, 0),
                       }));

    // Full screen: the picture is centred.
    dlg->enterFullScreen();
    ASSERT_TRUE(waitUntil([&] { return dlg->isFullScreen() && dlg->size() != QSize(1000, 700); }));
    QRect shown = dlg->displayRect();
    sendMouse(dlg.get(), QEvent::MouseButtonPress, shown.topLeft());
    sendMouse(dlg.get(), QEvent::MouseButtonPress, shown.topLeft() - QPoint(1, 0)); // left of it
    std::vector<ControlEvent> full = drain();
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0], ControlEvent::mouse(513, 0, 0));
}

TEST_F(ViewerDlgTest, WithoutControlClicksPointAndTheRightButtonTogglesTheZoom) {
    showPicture(blocks(1280, 1024, 0));
    setMode(true, QSize(1000, 700));
    sendMouse(dlg.get(), QEvent::MouseButtonPress, {437, 350});
    sendMouse(dlg.get(), QEvent::MouseButtonPress, {950, 350}); // beside the picture: nothing
    std::vector<Bytes> clicks = session.controlSent(ControlCode::CLICK_POINTER);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(Bytes(clicks[0].begin(), clicks[0].begin() + 9), concat({66, '6', '3', '9', 0, '5', '1', '2', 0}));
    EXPECT_TRUE(drain().empty());

    // A right click at the centre: 1:1 with both bars at half their range.
    sendMouse(dlg.get(), QEvent::MouseButtonRelease, {500, 350}, Qt::RightButton);
    EXPECT_FALSE(dlg->isStretched());
    QScrollBar* h = dlg->horizontalBar();
    QScrollBar* v = dlg->verticalBar();
    ASSERT_TRUE(h->isVisibleTo(dlg.get()) && v->isVisibleTo(dlg.get()));
    EXPECT_EQ(h->value(), h->maximum() / 2);
    EXPECT_EQ(v->value(), v->maximum() / 2);
    // The wheel scrolls the 1:1 picture.
    int before = v->value();
    sendWheel(dlg.get(), {100, 100}, -120);
    EXPECT_EQ(v->value(), before + 15);
    sendMouse(dlg.get(), QEvent::MouseButtonRelease, {500, 350}, Qt::RightButton);
    EXPECT_TRUE(dlg->isStretched());
}

TEST_F(ViewerDlgTest, KeysGoToThePresenterAndFocusLossReleasesTheHeldOnes) {
    showPicture(blocks(320, 200, 0));
    engine.setRemoteControlled(true);
    dlg->onRemoteControlGranted();
    sendKey(dlg.get(), QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    sendKey(dlg.get(), QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier);
    sendKey(dlg.get(), QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier, true); // auto-repeat: dropped
    sendKey(dlg.get(), QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, true);
    sendKey(dlg.get(), QEvent::KeyRelease, Qt::Key_A, Qt::ShiftModifier);
    sendKey(dlg.get(), QEvent::KeyPress, Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier);
    sendKey(dlg.get(), QEvent::KeyPress, Qt::Key_Tab, Qt::ShiftModifier | Qt::ControlModifier);
    QFocusEvent focusOut(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(dlg.get(), &focusOut);
    std::vector<ControlEvent> events = drain();
    const int32_t shift = 0x1, ctrl = 0x2;
    // A modifier key's own press does not count it as held (Qt's rule).
    EXPECT_EQ(events, (std::vector<ControlEvent>{
                          ControlEventFactory::key(true, 0x10, false, 0),
                          ControlEventFactory::key(true, 'A', false, shift),
                          ControlEventFactory::key(true, 'A', false, shift),
                          ControlEventFactory::key(false, 'A', false, shift),
                          ControlEventFactory::key(true, 0x11, false, shift),
                          ControlEventFactory::key(true, 0x09, false, shift | ctrl),
                          // Focus loss: the held keys by their own codes.
                          ControlEvent::key(ControlEvent::KeyUp, 0x10),
                          ControlEvent::key(ControlEvent::KeyUp, 0x11),
                      }));
    // Nothing is held any more: a second focus loss sends nothing.
    QApplication::sendEvent(dlg.get(), &focusOut);
    EXPECT_TRUE(drain().empty());
}

TEST(SpecialKeysState, ReleasesEachHeldKeyWithItsExtendedFlag) {
    SpecialKeysState keys;
    keys.note(ControlEvent::key(ControlEvent::KeyDown, 0x11, true)); // right Control
    keys.note(ControlEvent::key(ControlEvent::KeyDown, 0x12, false));
    keys.note(ControlEvent::key(ControlEvent::KeyDown, 0x5B, false));
    keys.note(ControlEvent::key(ControlEvent::KeyDown, 'Q', false));
    keys.note(ControlEvent::key(ControlEvent::KeyUp, 0x12, false));
    std::vector<ControlEvent> releases;
    keys.takeReleases(releases);
    EXPECT_EQ(releases, (std::vector<ControlEvent>{ControlEvent::key(ControlEvent::KeyUp, 0x11, true),
                                                   ControlEvent::key(ControlEvent::KeyUp, 0x5B, false)}));
    EXPECT_TRUE(keys.isEmpty());
}

TEST_F(ViewerDlgTest, ShortcutsAndAltF4DuringASession) {
    showPicture(blocks(320, 200, 0));
    sendKey(dlg.get(), QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return dlg->isFullScreen(); }));
    sendKey(dlg.get(), QEvent::KeyPress, Qt::Key_F11, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return !dlg->isFullScreen(); }));
    bool stretched = dlg->isStretched();
    sendKey(dlg.get(), QEvent::KeyPress, Qt::Key_G, Qt::ControlModifier);
    EXPECT_NE(dlg->isStretched(), stretched);
    EXPECT_TRUE(drain().empty()); // no control: no keys queued

    engine.setRemoteControlled(true);
    QSignalSpy altF4(dlg.get(), &ViewerDlg::sendAltF4ToPresenter);
    sendKey(dlg.get(), QEvent::KeyPress, Qt::Key_F4, Qt::AltModifier);
    EXPECT_EQ(altF4.count(), 1);
    EXPECT_EQ(drain(), (std::vector<ControlEvent>{ControlEventFactory::key(true, 0x73, false, 0x4)}));
}

TEST_F(ViewerDlgTest, CloseIsRefusedAndReportedDuringASession) {
    showPicture(blocks(64, 48, 0));
    EXPECT_FALSE(dlg->close());
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(listener.closes.load(), 1);
    session.state.store(SessionCommunicator::CS_IDLE);
    EXPECT_FALSE(dlg->close());
    EXPECT_EQ(listener.closes.load(), 1);
}

// The relay's start on the screen thread clears the shape cache; its first request is sent
// after that clear, so the pointer is driven only once that request is out.
TEST_F(ViewerDlgTest, UnknownCursorHandlesAreAskedForAtMostEveryTwoSeconds) {
    presenter.silent.store(true);
    engine.attachSession(&session);
    ASSERT_TRUE(waitUntil([&] { return !session.screenSent().empty(); }));
    int64_t clock = 50000;
    dlg->setClock([&] { return clock; });
    engine.onPresenterInfo(9, false);
    auto requests = [&] {
        std::vector<Bytes> out;
        for (const FakeViewerSession::Routed& r : session.routed())
            if (r.subtype == RoutedSubtype::CURSOR_HANDLE) {
                EXPECT_EQ(r.targets, std::vector<int>{9});
                out.push_back(r.payload);
            }
        return out;
    };
    dlg->onMouseInfo(10, 10, 0x55, false);
    dlg->onMouseInfo(12, 10, 0x55, false); // same handle: no request
    EXPECT_EQ(requests(), (std::vector<Bytes>{{0, 0, 0, 0x55}}));
    EXPECT_EQ(dlg->cursors().currentHandle(), 0x55);
    EXPECT_NE(dlg->cursors().current(), nullptr); // the stand-in image
    dlg->onMouseInfo(12, 10, 0x66, false);
    dlg->onMouseInfo(12, 10, 0x55, false); // back within 2 s: not again
    EXPECT_EQ(requests().size(), 2u);
    clock += 2000;
    dlg->onMouseInfo(12, 10, 0x66, false);
    dlg->onMouseInfo(12, 10, 0x55, false); // the stand-in is still there: asked again
    EXPECT_EQ(requests().size(), 4u);

    // The shape arrives and replaces the stand-in for good.
    JuxCursor shape;
    shape.width = shape.height = 4;
    shape.hotspotX = shape.hotspotY = 1;
    shape.image.setCount(16);
    for (uint32_t& p : shape.image)
        p = 0xFF00FF00u;
    Array<char> bytes;
    shape.serialize(bytes);
    dlg->onCursorShape(0x55, bytes.data, bytes.count);
    EXPECT_EQ(dlg->cursors().current()->width, 4);
    EXPECT_EQ(dlg->cursors().current()->expiry, 0);
    clock += 5000;
    dlg->onMouseInfo(12, 10, 0x66, false);
    dlg->onMouseInfo(12, 10, 0x55, false);
    EXPECT_EQ(requests().size(), 5u); // only 0x66 again
}

TEST_F(ViewerDlgTest, ChangingCursorHandlesKeepTheShapeCacheBounded) {
    presenter.silent.store(true);
    engine.attachSession(&session);
    ASSERT_TRUE(waitUntil([&] { return !session.screenSent().empty(); }));
    engine.onPresenterInfo(9, false);
    for (int handle = 1; handle <= 500; ++handle)
        dlg->onMouseInfo(10, 10, handle, false);
    EXPECT_EQ(dlg->cursors().size(), CursorsEngine::kMaxEntries);
    EXPECT_EQ(dlg->cursors().currentHandle(), 500);
    EXPECT_NE(dlg->cursors().current(), nullptr);
}

TEST_F(ViewerDlgTest, LeavingDuringASizeChangeNeverHangs) {
    presenter.silent.store(true);
    engine.attachSession(&session);
    ASSERT_TRUE(waitUntil([&] { return !session.screenSent().empty(); }));
    // The header reaches the screen thread while this (the GUI) thread turns no events:
    // the screen thread waits for a resize that does not come.
    // A hang would last the whole relay time-out.
    engine.screenChannel().setRelayTimeout(120000);
    session.pushScreen({ScreenCode::SCREEN_SIZE, 1, 0, 64, 0, 48, 26, 100});
    ASSERT_TRUE(waitUntil([&] { return session.pendingScreen() == 0; }, kPatience, EventLoop::Still));
    ASSERT_TRUE(waitUntil([&] { return dlg->isSizeChangeWaiting(); }, kPatience, EventLoop::Still));
    auto start = std::chrono::steady_clock::now();
    engine.detachSession();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPatience);
    EXPECT_EQ(engine.screenChannel().relayState(), ViewerChannelThread::Idle);
    settle(20ms); // the late resize request is harmless
}

TEST_F(ViewerDlgTest, DestroyingTheWindowLeavesTheSessionAndUnhooksTheEngine) {
    showPicture(blocks(64, 48, 0));
    IViewerView* window = dlg.get();
    dlg.reset();
    EXPECT_EQ(session.controlSent(ControlCode::REQ_LEAVE_SESSION).size(), 1u);
    EXPECT_NE(engine.view(), window);
    EXPECT_FALSE(engine.isInSession());
}

TEST(FullScreenHeader, GeometryOfA1600PixelScreen) {
    FullScreenHeader header;
    header.addButton(FullScreenHeader::ZoomButton, QImage(), QImage());
    header.layoutFor(1600);
    EXPECT_EQ(header.geometry(), QRect(400, 0, 800, 24));
    EXPECT_EQ(header.buttonRect(3), QRect(716, 2, 20, 20));
    EXPECT_EQ(header.buttonRect(2), QRect(736, 2, 20, 20));
    EXPECT_EQ(header.buttonRect(1), QRect(756, 2, 20, 20));
    EXPECT_EQ(header.buttonRect(-1), QRect(24, 2, 20, 20));
    EXPECT_EQ(header.buttonRect(-3), QRect(64, 2, 20, 20));
    EXPECT_EQ(header.outline(), QPolygon({QPoint(0, 0), QPoint(799, 0), QPoint(776, 23), QPoint(23, 23)}));
    EXPECT_EQ(header.titleRect(), QRect(QPoint(200, 1), QPoint(599, 20)));
}

TEST(FullScreenHeader, FadesInAndOutInFixedSteps) {
    FullScreenHeader header;
    header.setPinned(false);
    header.showHeader();
    EXPECT_EQ(header.fadeState(), FullScreenHeader::FadingIn);
    header.fadeStep();
    EXPECT_DOUBLE_EQ(header.opacity(), 0.05);
    for (int i = 1; i < 20; ++i)
        header.fadeStep();
    EXPECT_EQ(header.fadeState(), FullScreenHeader::Shown);
    EXPECT_DOUBLE_EQ(header.opacity(), 1.0);
    EXPECT_FALSE(header.isFadeTimerRunning());

    header.autohide(); // unpinned: fades out
    EXPECT_EQ(header.fadeState(), FullScreenHeader::FadingOut);
    header.fadeStep();
    EXPECT_NEAR(header.opacity(), 0.967, 1e-9);
    header.showHeader(); // the mouse is back during the fade-out: in again from here
    EXPECT_EQ(header.fadeState(), FullScreenHeader::FadingIn);
    EXPECT_NEAR(header.opacity(), 0.967, 1e-9);
    header.fadeStep();
    EXPECT_EQ(header.fadeState(), FullScreenHeader::Shown);
    header.autohide();
    int steps = 0;
    while (header.fadeState() == FullScreenHeader::FadingOut && steps < 100) {
        header.fadeStep();
        ++steps;
    }
    EXPECT_EQ(steps, 31);
    EXPECT_EQ(header.fadeState(), FullScreenHeader::Hidden);

    // Pinned: the auto-hide leaves it alone.
    header.setPinned(true);
    header.showHeader();
    EXPECT_EQ(header.fadeState(), FullScreenHeader::Shown);
    header.autohide();
    EXPECT_EQ(header.fadeState(), FullScreenHeader::Shown);
}

TEST(FullScreenHeader, ButtonsAndDoubleClicksReachTheListener) {
    struct Listener : FullScreenHeader::EventListener {
        std::vector<int> ids;
        void onHeaderButton(int id) override { ids.push_back(id); }
    } listener;
    FullScreenHeader header;
    header.setEventListener(&listener);
    header.layoutFor(1600);
    sendMouse(&header, QEvent::MouseButtonPress, header.buttonRect(3).center());
    sendMouse(&header, QEvent::MouseButtonPress, header.buttonRect(-1).center());
    sendMouse(&header, QEvent::MouseButtonPress, {400, 12}); // the title: nothing
    sendMouse(&header, QEvent::MouseButtonDblClick, {400, 12});
    EXPECT_EQ(listener.ids, (std::vector<int>{3, -1, 2}));
}

} // namespace
} // namespace velmio
