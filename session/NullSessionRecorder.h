#pragma once
// NullSessionRecorder: the recorder that records nothing, the session driver's default until
// the controller hands it the real one. Commands and hooks succeed and do nothing; every state
// query answers false. Stateless, so one shared instance serves any thread.

#include "session/ISessionRecorder.h"

namespace velmio {

class NullSessionRecorder : public ISessionRecorder {
public:
    // The shared instance; never destroyed before the program ends.
    static NullSessionRecorder& instance() {
        static NullSessionRecorder shared;
        return shared;
    }

    void setSessionId(const char*) override {}
    bool setOutputDirectory(const QString&) override { return true; }
    void setProviderCommunicator(ProviderCommunicator*) override {}
    void setViewerCommunicator(ViewerCommunicator*) override {}
    QString outputDirectory() override { return QString(); }
    bool start() override { return true; }
    bool stop(bool) override { return true; }
    bool pause() override { return true; }
    bool resume() override { return true; }
    bool isIdle() override { return false; }
    bool isActive() override { return false; }
    bool isRecording() override { return false; }
    bool isPaused() override { return false; }
    bool isStarted() override { return false; }
    bool isPauseActive() override { return false; }
    bool recordControlData(const char*, int, int) override { return true; }
    bool recordScreenData(const char*, int, int) override { return true; }
    void notify(const char*, int) override {}
    void viewerCountChanged(int) override {}
    void clearPending() override {}
};

} // namespace velmio
