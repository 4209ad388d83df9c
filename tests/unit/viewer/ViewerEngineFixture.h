#pragma once
// The viewer engine on an in-memory session whose presenter stays silent, with a recording
// view and the test's listener; the engine's threads run from SetUp to TearDown.

#include "tests/support/DriverCallbacks.h"
#include "tests/support/ViewerTestSupport.h"

#include "engine/viewer/ViewerCommunicator.h"

#include <gtest/gtest.h>

namespace velmio::viewertest {

template <typename Listener>
class ViewerEngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        presenter.silent.store(true);
        engine.setView(&view);
        engine.setEventListener(&listener);
        engine.setPollInterval(5);
        engine.startThreads();
    }
    void TearDown() override { engine.stopThreads(true); }
    // The session callbacks as the driver hands them out: the engine's steps (as its attach
    // installs them), then the test's listener, standing for the application's.
    test::DriverCallbacks driver() { return test::DriverCallbacks(&engine, listener); }

    FakeViewerSession session;
    FakePresenterScreen presenter{session};
    RecordingView view;
    Listener listener;
    ViewerCommunicator engine;
};

} // namespace velmio::viewertest
