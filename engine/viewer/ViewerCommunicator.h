#pragma once
// ViewerCommunicator: the viewer side of the screen-sharing engine. While attached it takes
// the steps of its own that session callbacks call for (the driver tells it each one just
// before the application's listener), and it serves two consumers: the viewer window
// (IViewerView) and the application's viewer listener (IEventListener), which hears what
// the engine itself sees. It
// owns the screen channel and the control channel threads, the queue of input events
// waiting to go to the presenter, the state of the special keys and the status texts.
//
// One instance lives as long as the program: startThreads once, then attachSession and
// detachSession per session, stopThreads at exit (the destructor stops them too).
//
// Threads: the GUI thread calls the operations (attach, detach, queueInputEvent, the
// senders); the driver thread calls the CallbackListener slots (the engine's steps); the channel threads use
// the accessors and takeInputEvents. The input queue and the special keys are under one
// lock; the flags and the status number are atomics. No operation throws by itself.
//
// Remote control: the flag is set only by control message 22 naming this participant and
// cleared by 23, by 27 naming this participant, by a presenter change (onPresenterInfo
// with its flag), attach, detach, sendLeaveSession and endRemoteControl. Input reaches the
// queue only while the flag is set and the presenter's screen is available.

#include "engine/protocol/ControlEvent.h"
#include "engine/viewer/HeldKeys.h"
#include "engine/viewer/IViewerSession.h"
#include "foundation/base/Array.h"
#include "foundation/base/PrefixedLog.h"
#include "foundation/text/String.h"
#include "session/driver/NullSessionCallbacks.h"
#include "session/driver/SessionCommunicator.h"
#include "session/recorder/ISessionRecorder.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

namespace velmio {

class IViewerView;
class Log;
class ViewerControlChannel;
class ViewerScreenChannel;

class ViewerCommunicator : public NullSessionCallbacks<SessionCommunicator::CallbackListener>,
                           public ISessionRecorder::ScreenSource {
public:
    class IEventListener;
    class NullEventListener;

    static constexpr int kMaxQueuedEvents = 10000;
    // The count field of an input batch carries only bits 16-23 and 0-7 of the count: a
    // batch takes at most 255 events so the presenter always reads the count it holds.
    static constexpr int kMaxBatchEvents = 255;

    ViewerCommunicator();
    // Stops and joins both channel threads.
    ~ViewerCommunicator() override;
    ViewerCommunicator(const ViewerCommunicator&) = delete;
    ViewerCommunicator& operator=(const ViewerCommunicator&) = delete;

    // --- Set-up (GUI thread, before startThreads) ---
    // The window (not owned; null: none). It becomes the decoder's listener and learns the
    // engine. The view must outlive the threads' use of it: clear it (or stop the threads)
    // before destroying the window.
    void setView(IViewerView* view);
    IViewerView* view() const;
    // Not owned; null: the null listener.
    void setEventListener(IEventListener* listener);
    IEventListener& listener() const { return *m_listener.load(); }
    // Not owned; null: no logging. Lines start with "VIEWER: ".
    void setLog(Log* log);
    Log* log() const { return logLine.sink(); }
    // Poll step of the relay hand-shakes and of the idle threads (300 ms by default).
    void setPollInterval(int ms);

    void startThreads();
    // Control channel first, then the screen channel.
    void stopThreads(bool wait);

    // --- A session (GUI thread) ---
    // Clears the view, installs the engine's session steps on the session, copies the own id and
    // name, clears the remote-control flag, the input queue and the special keys, and
    // starts the control relay, then the screen relay.
    void attachSession(IViewerSession* session);
    // Stops both relays (waiting) and clears the remote-control flag and the input queue.
    void detachSession();
    IViewerSession* session() const { return m_session.load(); }

    // Control message 6 (leave), after clearing the remote-control flag.
    void sendLeaveSession();
    // Control message 28 (this viewer gives control back), after clearing the flag.
    void endRemoteControl();
    // [code][1] on the control channel; nothing without a session.
    void sendControlMessage(int code);
    // A routed message to the given participants.
    void sendModuleMessage(int subtype, const Array<int>& targetIds, const char* data, int length);
    // The next screen update request goes out as a full-screen request (also the session
    // recorder's request when a recording starts). Any thread.
    void forceFullScreen() override;
    // The presenter's capture scale as its last screen header reported it (100 unscaled).
    int presenterZoomPercent() const;
    void setScreenName(const QString& name);
    QString screenName() const;
    int ownPartyId() const { return m_ownId.load(); }
    // The presenter as the driver last told this engine (0: none yet).
    int presenterId() const { return m_presenterId.load(); }
    // A session is attached and its state is relaying or leaving.
    bool isInSession() const;

    // --- State shared with the channels and the view (any thread) ---
    void setStatus(int status) { m_status.store(status); }
    int status() const { return m_status.load(); }
    bool isScreenUnavailable() const { return m_screenUnavailable.load(); }
    void setScreenUnavailable(bool unavailable) { m_screenUnavailable.store(unavailable); }
    bool isRemoteControlled() const { return m_remoteControl.load(); }
    void setRemoteControlled(bool on) { m_remoteControl.store(on); }

    // --- Input (GUI thread) ---
    // Appends an event while control is granted, the screen is available and fewer than
    // 10,000 events wait; otherwise drops it. True when queued.
    bool queueInputEvent(const ControlEvent& event);
    // Queues a key-up for every special key the presenter holds for us (focus loss).
    void releaseSpecialKeys();
    // Control thread: moves up to max events from the head of the queue into out (emptied
    // first); returns how many.
    int takeInputEvents(Array<ControlEvent>& out, int max);
    // Empties the queue and forgets the held special keys.
    void clearInputQueue();
    int queuedInputEvents() const;
    SpecialKeysState specialKeys() const;

    // The channels (for the window's click pointer and for tests).
    ViewerScreenChannel& screenChannel() { return *m_screen; }
    ViewerControlChannel& controlChannel() { return *m_control; }

    // Logs one line with the engine's prefix when the log is enabled.
    PrefixedLog logLine{"VIEWER: "};

    // --- SessionCommunicator::CallbackListener (driver thread) ---
    // The engine's own steps; the application's listener hears each callback from the driver
    // right after (see the .cpp).
    void onSessionJoined() override;
    void onSessionLeft() override;
    void onRoutedMessage(int senderId, int subtype, const char* payload, int length) override;
    void onPresenterInfo(int id, bool flag) override;
    void onTakePresenterRole() override;

private:
    void copyOwnIdentity();

    std::atomic<IViewerSession*> m_session{nullptr};
    std::atomic<IViewerView*> m_view;
    std::atomic<IEventListener*> m_listener;
    std::atomic<int> m_status{-1};
    std::atomic<bool> m_screenUnavailable{false};
    std::atomic<bool> m_remoteControl{false};
    std::atomic<int> m_ownId{0};
    std::atomic<int> m_presenterId{0}; // whose cursor shapes are taken

    mutable std::mutex m_nameLock;
    QString m_screenName;

    mutable std::mutex m_inputLock; // guards the queue and the special keys
    std::deque<ControlEvent> m_input;
    SpecialKeysState m_specialKeys;

    std::unique_ptr<ViewerControlChannel> m_control;
    std::unique_ptr<ViewerScreenChannel> m_screen;
};

// The application's viewer listener: the session callbacks, which the session driver tells it
// directly while the viewer engine is attached, and the engine's own reports below.
class ViewerCommunicator::IEventListener : public SessionCommunicator::CallbackListener {
public:
    // Screen thread: after the first part and after the last part of each frame; first is
    // true for the first frame since the screen relay started.
    virtual void onScreenReceived(bool first) = 0;
    // GUI thread: the user closed the viewer window during a session.
    virtual void onViewerWindowClose() = 0;
    // Control thread: control messages 22, 23 and 27 (for this viewer).
    virtual void onRemoteControlGranted() = 0;
    virtual void onRemoteControlRevoked() = 0;
    virtual void onRemoteControlDenied() = 0;
    // Control thread: control messages 51, 52 and 54.
    virtual void onControl51(int a, int b) = 0;
    virtual void onControl52(int a, int c, const String& text) = 0;
    virtual void onControl54(int value) = 0;
    // GUI thread: files dropped on the viewer window (local paths of existing files).
    virtual void onFileListReceived(const QStringList& files) = 0;
};

// Does nothing; the credential slots answer false.
class ViewerCommunicator::NullEventListener : public NullSessionCallbacks<ViewerCommunicator::IEventListener> {
public:
    // The shared instance, the default listener of every engine.
    static NullEventListener& instance();

    void onScreenReceived(bool) override {}
    void onViewerWindowClose() override {}
    void onRemoteControlGranted() override {}
    void onRemoteControlRevoked() override {}
    void onRemoteControlDenied() override {}
    void onControl51(int, int) override {}
    void onControl52(int, int, const String&) override {}
    void onControl54(int) override {}
    void onFileListReceived(const QStringList&) override {}
};

} // namespace velmio
