// End to end, the first real picture: the presenter engine on a session driver, with a
// screen the test paints, sends through the local test service (a child process on
// 127.0.0.1) to the viewer engine on a second driver, which draws into an offscreen viewer
// window. The window's bitmap must equal the presenter's screen (exactly for boxes of few
// colours, within a bound for JPEG boxes) through changes, a pause and a reconnection; and
// the window's mouse and keys, once the presenter grants control, must reach the
// presenter's desktop at the right points in 1:1, stretched and full-screen display.

#include "TestServiceProcess.h"

#include "../presenter/TestScreenProducer.h"
#include "../session/RecordingListener.h"
#include "../viewer/ViewerTestSupport.h"

#include "engine/presenter/DriverPresenterSession.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/viewer/DriverViewerSession.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerDlg.h"
#include "platform/IInputInjector.h"
#include "platform/fake/FakeCursorSource.h"
#include "platform/fake/FakeHotkeySource.h"
#include "platform/fake/RecordingInputInjector.h"
#include "session/SessionCommunicator.h"

#include <X11/keysym.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

using namespace velmio;
using namespace velmio::test;
using viewertest::blocks;
using viewertest::samePicture;

namespace {

constexpr const char* kAccount = "ann";
constexpr const char* kPasswordHash = "5f4dcc3b5aa765d61d8327deb882cf99";

// The viewer window needs a QApplication (offscreen unless a platform is chosen): one for
// the whole program, made before the first test and gone after the last.
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    int m_argc = 1;
    char m_name[8] = "e2e";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};
const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

bool waitUntil(const std::function<bool()>& condition, int ms = 10000) { return viewertest::waitUntil(condition, ms); }

struct Client {
    explicit Client(const std::string& webUrl) {
        driver.setCallbackListener(&listener);
        driver.setApplicationId("Velmio");
        driver.addServerUrl(webUrl.c_str());
        driver.setWebTimeoutSeconds(5);
        driver.start();
    }
    ~Client() { driver.stop(true); }

    RecordingListener listener;
    SessionCommunicator driver;
};

// The presenter's injector, read by the test while the presenter's control thread injects.
class LockedInjector : public IInputInjector {
public:
    void moveTo(int x, int y) override {
        std::lock_guard<std::mutex> guard(m_lock);
        m_recorder.moveTo(x, y);
    }
    void button(int button, bool down) override {
        std::lock_guard<std::mutex> guard(m_lock);
        m_recorder.button(button, down);
    }
    void scroll(int notches) override {
        std::lock_guard<std::mutex> guard(m_lock);
        m_recorder.scroll(notches);
    }
    bool key(uint32_t keysym, bool down) override {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_recorder.key(keysym, down);
    }
    bool isKeyDown(uint32_t keysym) override {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_recorder.isKeyDown(keysym);
    }
    // Takes what was injected so far.
    std::vector<RecordingInputInjector::Action> take() {
        std::lock_guard<std::mutex> guard(m_lock);
        std::vector<RecordingInputInjector::Action> out;
        out.swap(m_recorder.actions);
        return out;
    }
    size_t count() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_recorder.actions.size();
    }

private:
    std::mutex m_lock;
    RecordingInputInjector m_recorder;
};

// The viewer engine's listener: frames and reconnections.
struct ViewerEvents : ViewerCommunicator::NullEventListener {
    std::atomic<int> frames{0};
    std::atomic<int> reconnected{0};
    std::atomic<int> granted{0};
    void onScreenReceived(bool) override { ++frames; }
    void onSessionReconnected() override { ++reconnected; }
    void onRemoteControlGranted() override { ++granted; }
};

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

class ViewerE2e : public ::testing::Test {
protected:
    static constexpr int kLeft = 200; // the presenter's shared area starts here on its desktop
    static constexpr int kTop = 100;

    void SetUp() override {
        service = std::make_unique<TestServiceProcess>(
            std::vector<std::string>{"--account", std::string(kAccount) + ":" + kPasswordHash});
        ASSERT_TRUE(service->isUp()) << "velmio-testservice did not start";
        presenter = std::make_unique<Client>(service->webUrl());
        viewer = std::make_unique<Client>(service->webUrl());
        presenter->driver.setScreenName("Ann");
        presenter->driver.createSession(kAccount, kPasswordHash, "", "", false);
        ASSERT_TRUE(presenter->listener.waitFor("onSessionCreated")) << presenter->listener.joined();
        viewer->driver.joinSession(presenter->driver.sessionKey(), "", "Bob");
        ASSERT_TRUE(viewer->listener.waitFor("onSessionJoined")) << viewer->listener.joined();
        ASSERT_TRUE(presenter->listener.waitFor("onViewerJoined:Bob")) << presenter->listener.joined();

        producer.setOrigin(kLeft, kTop);
        producer.setPicture(blocks(320, 240, 0));
        presenterEngine = std::make_unique<ProviderCommunicator>(injector, cursors, hotkeys);
        presenterEngine->setPollInterval(10);
        presenterEngine->setScreenProducer(&producer);
        presenterEngine->startThreads();
        presenterLink = std::make_unique<DriverPresenterSession>(presenter->driver);
        ASSERT_TRUE(presenterEngine->attachSession(presenterLink.get()));

        window = std::make_unique<ViewerDlg>();
        window->show();
        viewerEngine = std::make_unique<ViewerCommunicator>();
        viewerEngine->setView(window.get());
        viewerEngine->setEventListener(&events);
        viewerEngine->setPollInterval(10);
        viewerEngine->startThreads();
        viewerLink = std::make_unique<DriverViewerSession>(viewer->driver);
        viewerEngine->attachSession(viewerLink.get());
    }
    void TearDown() override {
        if (viewerEngine) {
            viewerEngine->detachSession();
            viewer->driver.setCallbackListener(&viewer->listener);
            viewerEngine.reset();
        }
        window.reset();
        if (presenterEngine) {
            presenterEngine->detachSession();
            presenter->driver.setCallbackListener(&presenter->listener);
            presenterEngine.reset();
        }
        viewer.reset();
        presenter.reset();
        service.reset();
    }

    bool shows(const VideoFrame& picture) {
        return waitUntil([&] { return samePicture(window->bitmapCopy(), picture); });
    }

    std::unique_ptr<TestServiceProcess> service;
    std::unique_ptr<Client> presenter;
    std::unique_ptr<Client> viewer;
    LockedInjector injector;
    FakeCursorSource cursors;
    FakeHotkeySource hotkeys;
    TestScreenProducer producer;
    std::unique_ptr<DriverPresenterSession> presenterLink;
    std::unique_ptr<ProviderCommunicator> presenterEngine;
    ViewerEvents events;
    std::unique_ptr<ViewerDlg> window;
    std::unique_ptr<DriverViewerSession> viewerLink;
    std::unique_ptr<ViewerCommunicator> viewerEngine;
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
        return mean < 4.0;
    })) << "mean difference " << mean;
    EXPECT_LT(largest, 64) << "mean " << mean;

    // Paused: the viewer hears of it and keeps the last picture while the screen changes.
    presenterEngine->setPauseText(QStringLiteral("Back soon"));
    presenterEngine->setPaused(true);
    ASSERT_TRUE(waitUntil([&] { return viewerEngine->isScreenUnavailable(); }));
    VideoFrame during = blocks(320, 240, 3);
    producer.setPicture(during);
    viewertest::settle(300);
    EXPECT_FALSE(samePicture(window->bitmapCopy(), during));
    presenterEngine->setPaused(false);
    ASSERT_TRUE(shows(during));
    EXPECT_FALSE(viewerEngine->isScreenUnavailable());

    // The viewer's connections drop; its driver joins again and the picture comes back
    // with what changed meanwhile.
    int viewerId = viewer->driver.ownPartyId();
    service->expectOk("kill " + std::to_string(viewerId) + " both");
    ASSERT_TRUE(waitUntil([&] { return events.reconnected.load() >= 1; }, 20000));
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
        return std::vector<Action>{RecordingInputInjector::move(kLeft + x, kTop + y), RecordingInputInjector::press(1, true),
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
