#pragma once
// ISessionRecorder: the recorder beside the session driver. Every control and screen message
// that passes through the driver (sent or received) is offered to it through the two data
// hooks; the controller starts, stops, pauses and resumes it and reads its state.
//
// The data hooks are called on the threads that move channel messages (the session driver
// and the engines' channel threads), the commands on the GUI thread; implementations lock
// what they share. Pointers passed in are valid only during the call.

#include <QString>

namespace velmio {

class ProviderCommunicator;
class ViewerCommunicator;

class ISessionRecorder {
public:
    virtual ~ISessionRecorder() = default;

    virtual void setSessionId(const char* sessionId) = 0;
    // True when the folder exists or could be created.
    virtual bool setOutputDirectory(const QString& folder) = 0;
    // The engines asked for a full screen when a recording needs one; not owned.
    virtual void setProviderCommunicator(ProviderCommunicator* presenter) = 0;
    virtual void setViewerCommunicator(ViewerCommunicator* viewer) = 0;
    virtual QString outputDirectory() = 0;
    virtual bool start() = 0;
    virtual bool stop(bool discard) = 0;
    virtual bool pause() = 0;
    virtual bool resume() = 0;
    virtual bool isIdle() = 0;
    virtual bool isActive() = 0;
    virtual bool isRecording() = 0;
    virtual bool isPaused() = 0;
    virtual bool isStarted() = 0;
    virtual bool isPauseActive() = 0;
    // One message as sent or received (its first byte is the code); value is 0.
    virtual bool recordControlData(const char* data, int length, int value) = 0;
    virtual bool recordScreenData(const char* data, int length, int value) = 0;
    virtual void notify(const char* text, int level) = 0;
    // +1 when a viewer joins, -1 when one leaves.
    virtual void viewerCountChanged(int delta) = 0;
    virtual void clearPending() = 0;
};

} // namespace velmio
