#pragma once
// The end-to-end tests of the viewer: the presenter engine on one session driver and the
// viewer engine with its offscreen window on another, in a session of the local test service
// (a child process on 127.0.0.1). The screen source is the test's.

#include "E2eSession.h"
#include "TestServiceProcess.h"

#include "tests/support/ViewerTestSupport.h"

#include "engine/presenter/DriverPresenterSession.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/viewer/DriverViewerSession.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "engine/viewer/ViewerDlg.h"
#include "platform/IInputInjector.h"
#include "platform/fake/FakeCursorSource.h"
#include "platform/fake/FakeHotkeySource.h"
#include "platform/fake/RecordingInputInjector.h"
#include "session/driver/SessionCommunicator.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

namespace velmio::test {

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
inline ::testing::Environment* const kQtEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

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
    void onScreenReceived(bool) override { ++frames; }
    void onSessionReconnected() override { ++reconnected; }
};

class ViewerE2eFixture : public ::testing::Test {
protected:
    // The session, then both engines: the presenter's showing producer, the viewer's
    // drawing into its window.
    void startSession(IScreenProducer& producer) {
        service = std::make_unique<TestServiceProcess>(accountOptions());
        ASSERT_TRUE(service->isUp()) << "velmio-testservice did not start";
        presenter = std::make_unique<E2eClient>(service->webUrl());
        viewer = std::make_unique<E2eClient>(service->webUrl());
        ASSERT_NO_FATAL_FAILURE(openSession(*presenter, *viewer));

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
        viewerLink->setRoleListener(&events); // the driver's callbacks reach it as the application's
        viewerEngine->attachSession(viewerLink.get());
    }
    void TearDown() override {
        if (viewerEngine) {
            viewerEngine->detachSession();
            viewer->driver.setEngineListener(nullptr); // the engine goes: its steps with it
            viewer->driver.setCallbackListener(&viewer->listener);
            viewerEngine.reset();
        }
        window.reset();
        if (presenterEngine) {
            presenterEngine->detachSession();
            presenter->driver.setEngineListener(nullptr);
            presenterEngine.reset();
        }
        viewer.reset();
        presenter.reset();
        service.reset();
    }

    // The window's bitmap becomes equal to picture (colours only).
    bool shows(const VideoFrame& picture) {
        return waitUntil([&] { return viewertest::samePicture(window->bitmapCopy(), picture); });
    }

    std::unique_ptr<TestServiceProcess> service;
    std::unique_ptr<E2eClient> presenter;
    std::unique_ptr<E2eClient> viewer;
    LockedInjector injector;
    FakeCursorSource cursors;
    FakeHotkeySource hotkeys;
    std::unique_ptr<DriverPresenterSession> presenterLink;
    std::unique_ptr<ProviderCommunicator> presenterEngine;
    ViewerEvents events;
    std::unique_ptr<ViewerDlg> window;
    std::unique_ptr<DriverViewerSession> viewerLink;
    std::unique_ptr<ViewerCommunicator> viewerEngine;
};

} // namespace velmio::test
