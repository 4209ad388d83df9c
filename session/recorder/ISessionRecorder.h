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

class ISessionRecorder {
public:
    // What the recorder needs of an engine: a full screen, asked for when a recording has to
    // begin with one. The presenter and the viewer engine implement it; the call comes on a
    // channel thread and must not block.
    class ScreenSource {
    public:
        virtual ~ScreenSource() = default;
        virtual void forceFullScreen() = 0;
    };

    virtual ~ISessionRecorder() = default;

    virtual void setSessionId(const char* sessionId) = 0;
    // True when the folder exists or could be created with its missing parents.
    virtual bool setOutputDirectory(const QString& folder) = 0;
    // The engines asked for a full screen; not owned, null: none.
    virtual void setProviderCommunicator(ScreenSource* presenter) = 0;
    virtual void setViewerCommunicator(ScreenSource* viewer) = 0;
    virtual QString outputDirectory() = 0;
    // False when the file could not be created.
    virtual bool start() = 0;
    // Finishes the file (discard: deletes it); false when finishing failed.
    virtual bool stop(bool discard) = 0;
    virtual bool pause() = 0;
    virtual bool resume() = 0;
    virtual bool isIdle() = 0;
    virtual bool isActive() = 0;
    virtual bool isRecording() = 0;
    virtual bool isPaused() = 0;
    virtual bool isStarted() = 0;
    virtual bool isPauseActive() = 0;
    // One message as sent or received (its first byte is the code); value is 0. False when
    // writing it failed.
    virtual bool recordControlData(const char* data, int length, int value) = 0;
    virtual bool recordScreenData(const char* data, int length, int value) = 0;
    virtual void notify(const char* text, int level) = 0;
    // +1 when a viewer joins, -1 when one leaves.
    virtual void viewerCountChanged(int delta) = 0;
    virtual void clearPending() = 0;
};

} // namespace velmio
