#pragma once
// NullSessionRecorder: the recorder that records nothing, the session driver's default until
// the controller hands it the real one. Every operation does nothing and answers false or
// empty. Stateless, so one shared instance serves any thread.

#include "session/recorder/ISessionRecorder.h"

namespace velmio {

class NullSessionRecorder : public ISessionRecorder {
public:
    // The shared instance; never destroyed before the program ends.
    static NullSessionRecorder& instance() {
        static NullSessionRecorder shared;
        return shared;
    }

    void setSessionId(const char*) override {}
    bool setOutputDirectory(const QString&) override { return false; }
    void setProviderCommunicator(ScreenSource*) override {}
    void setViewerCommunicator(ScreenSource*) override {}
    QString outputDirectory() override { return QString(); }
    bool start() override { return false; }
    bool stop(bool) override { return false; }
    bool pause() override { return false; }
    bool resume() override { return false; }
    bool isIdle() override { return false; }
    bool isActive() override { return false; }
    bool isRecording() override { return false; }
    bool isPaused() override { return false; }
    bool isStarted() override { return false; }
    bool isPauseActive() override { return false; }
    bool recordControlData(const char*, int, int) override { return false; }
    bool recordScreenData(const char*, int, int) override { return false; }
    void notify(const char*, int) override {}
    void viewerCountChanged(int) override {}
    void clearPending() override {}
};

} // namespace velmio
