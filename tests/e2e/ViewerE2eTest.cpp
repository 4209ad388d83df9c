// End to end, the first real picture: the presenter engine on a session driver, with a
// screen the test paints, sends through the local test service (a child process on
// 127.0.0.1) to the viewer engine on a second driver, which draws into an offscreen viewer
// window. The window's bitmap must equal the presenter's screen (exactly for boxes of few
// colours, within a bound for JPEG boxes) through changes, a pause and a reconnection; and
// the window's mouse and keys, once the presenter grants control, must reach the
// presenter's desktop at the right points in 1:1, stretched and full-screen display.

#include "ViewerE2eSupport.h"

#include "tests/support/TestScreenProducer.h"

#include <X11/keysym.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace velmio;
using namespace velmio::test;
using viewertest::blocks;
using viewertest::samePicture;

namespace {

VideoFrame noise(int width, int height, uint32_t seed) {
    VideoFrame frame;
    frame.setSize(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1103515245u + 12345u;
            // A smooth gradient with some grain: what photographs look like to the coder.
            int r = (x * 255 / width + static_cast<int>((seed >> 16) & 7)) & 0xFF;
            int g = (y * 255 / height + static_cast<int>((seed >> 20) & 7)) & 0xFF;
            int b = ((x + y) * 255 / (width + height)) & 0xFF;
            frame.pixels[y * width + x] = 0xFF000000u | static_cast<uint32_t>(r << 16 | g << 8 | b);
        }
    return frame;
}

// Mean absolute difference per colour channel, and the largest one.
void difference(const VideoFrame& a, const VideoFrame& b, double& mean, int& largest) {
    long long sum = 0;
    largest = 0;
    for (int i = 0; i < a.pixels.count; ++i)
        for (int shift = 0; shift < 24; shift += 8) {
            int d = std::abs(static_cast<int>((a.pixels[i] >> shift) & 0xFF) -
                             static_cast<int>((b.pixels[i] >> shift) & 0xFF));
            sum += d;
            largest = std::max(largest, d);
        }
    mean = static_cast<double>(sum) / (a.pixels.count * 3.0);
}

void sendMouse(QWidget* w, QEvent::Type type, QPoint pos) {
    Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(Qt::LeftButton) : Qt::MouseButtons();
    QMouseEvent event(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

class ViewerE2e : public ViewerE2eFixture {
protected:
    static constexpr int kLeft = 200; // the presenter's shared area starts here on its desktop
    static constexpr int kTop = 100;

    void SetUp() override {
        producer.setOrigin(kLeft, kTop);
        producer.setPicture(blocks(320, 240, 0));
        startSession(producer);
    }

    TestScreenProducer producer;
};

} // namespace

TEST_F(ViewerE2e, TheWindowShowsThePresentersScreenThroughChangesPauseAndReconnection) {
    ASSERT_TRUE(shows(blocks(320, 240, 0)));
    EXPECT_EQ(window->pictureSize(), QSize(320, 240));

    VideoFrame changed = blocks(320, 240, 0);
    for (int y = 40; y < 90; ++y)
        for (int x = 30; x < 130; ++x)
            changed.pixels[y * 320 + x] = 0xFFFAFAFAu;
    producer.setPicture(changed);
    ASSERT_TRUE(shows(changed));

    // A photograph-like picture travels as JPEG boxes: close, not exact.
    VideoFrame photo = noise(320, 240, 7);
    producer.setPicture(photo);
    double mean = 1e9;
    int largest = 0;
    ASSERT_TRUE(waitUntil([&] {
        VideoFrame got = window->bitmapCopy();
        if (got.width != 320)
            return false;
        difference(got, photo, mean, largest);
        // Boxes still on their way show as a few large differences at a low mean: wait for
        // the whole picture.
        return mean < 4.0 && largest < 64;
    })) << "mean difference "
        << mean << ", largest " << largest;
    EXPECT_LT(largest, 64) << "mean " << mean;

    // Paused: the viewer hears of it and keeps the last picture while the screen changes.
    presenterEngine->setPauseText(QStringLiteral("Back soon"));
    presenterEngine->setPaused(true);
    ASSERT_TRUE(waitUntil([&] { return viewerEngine->isScreenUnavailable(); }));
    VideoFrame during = blocks(320, 240, 3);
    producer.setPicture(during);
    viewertest::settle(std::chrono::milliseconds(300));
    EXPECT_FALSE(samePicture(window->bitmapCopy(), during));
    presenterEngine->setPaused(false);
    ASSERT_TRUE(shows(during));
    EXPECT_FALSE(viewerEngine->isScreenUnavailable());

    // The viewer's connections drop; its driver joins again and the picture comes back
    // with what changed meanwhile.
    int viewerId = viewer->driver.ownPartyId();
    service->expectOk("kill " + std::to_string(viewerId) + " both");
    ASSERT_TRUE(waitUntil([&] { return events.reconnected.load() >= 1; }));
    VideoFrame after = blocks(320, 240, 5);
    producer.setPicture(after);
    ASSERT_TRUE(shows(after));
    EXPECT_EQ(window->pictureSize(), QSize(320, 240));
}

TEST_F(ViewerE2e, TheWindowsInputReachesThePresentersDesktopInEveryDisplayMode) {
    VideoFrame picture = blocks(640, 480, 1);
    producer.setPicture(picture);
    ASSERT_TRUE(shows(picture));
    int viewerId = viewer->driver.ownPartyId();
    presenterEngine->grantRemoteControl(viewerId);
    ASSERT_TRUE(waitUntil([&] { return viewerEngine->isRemoteControlled(); }));
    window->onRemoteControlGranted();
    injector.take();

    using Action = RecordingInputInjector::Action;
    auto clickAt = [&](QPoint windowPoint, QPoint releaseAt) {
        sendMouse(window.get(), QEvent::MouseButtonPress, windowPoint);
        sendMouse(window.get(), QEvent::MouseButtonRelease, releaseAt);
        waitUntil([&] { return injector.count() >= 4; });
        return injector.take();
    };
    auto click = [&](int x, int y) {
        return std::vector<Action>{RecordingInputInjector::move(kLeft + x, kTop + y),
                                   RecordingInputInjector::press(1, true),
                                   RecordingInputInjector::move(kLeft + x, kTop + y),
                                   RecordingInputInjector::press(1, false)};
    };

    // 1:1 in a 400 x 300 window scrolled by (100, 50).
    window->setStretched(false);
    window->resize(400, 300);
    ASSERT_TRUE(waitUntil([&] { return window->size() == QSize(400, 300); }));
    window->horizontalBar()->setValue(100);
    window->verticalBar()->setValue(50);
    EXPECT_EQ(clickAt({10, 20}, {10, 20}), click(110, 70));

    // Stretched in a 500 x 300 window: 400 x 300 at the corner, scale 0.625. A release
    // beside the picture reaches its right edge.
    window->setStretched(true);
    window->resize(500, 300);
    ASSERT_TRUE(waitUntil([&] { return window->size() == QSize(500, 300); }));
    ASSERT_EQ(window->displayRect(), QRect(0, 0, 400, 300));
    std::vector<Action> stretched = clickAt({250, 150}, {450, 150});
    EXPECT_EQ(stretched, (std::vector<Action>{RecordingInputInjector::move(kLeft + 400, kTop + 240),
                                              RecordingInputInjector::press(1, true),
                                              RecordingInputInjector::move(kLeft + 639, kTop + 240),
                                              RecordingInputInjector::press(1, false)}));

    // Full screen: the picture stretched over the screen, its corners at the desktop's.
    window->enterFullScreen();
    ASSERT_TRUE(waitUntil([&] { return window->isFullScreen() && window->size() != QSize(500, 300); }));
    QRect shown = window->displayRect();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(clickAt(shown.topLeft(), shown.topLeft()), click(0, 0));
    EXPECT_EQ(clickAt(shown.bottomRight(), shown.bottomRight()), click(639, 479));

    // A key: the presenter presses and lets go of the key that makes 'a'.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(window.get(), &press);
    QApplication::sendEvent(window.get(), &release);
    ASSERT_TRUE(waitUntil([&] { return injector.count() >= 2; }));
    EXPECT_EQ(injector.take(), (std::vector<Action>{RecordingInputInjector::keyAction(XK_a, true),
                                                    RecordingInputInjector::keyAction(XK_a, false)}));
}
