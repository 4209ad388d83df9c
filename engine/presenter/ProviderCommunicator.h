#pragma once
// ProviderCommunicator: the presenter's half of the screen-sharing engine. While attached it
// takes the steps of its own that session callbacks call for (the driver tells it each one
// just before the application's listener), and it reports what the engine itself sees to the
// application through its EventListener. It owns the two presenter channel threads
// (ProviderControlChannel, ProviderScreenChannel) and the remote-control hotkeys, and holds
// the presenter-side state the channels read: pause and its text, zoom, instant build-up,
// click pointers and the forced full screen.
//
// Life: the controller makes one engine, starts both channel threads once (startThreads),
// attaches the engine to the session whenever the local user presents (attachSession) and
// detaches it afterwards. The destructor stops the hotkeys and both threads.
//
// Threads:
// - Session callbacks arrive on the session driver's thread; the engine's steps run there.
// - The flags (paused, zoom, instant screen, click pointers allowed, forced full screen)
//   are atomic: written by the controller's thread, read by the channel threads.
// - attachSession and detachSession block the calling thread (normally the GUI thread) in
//   steps of the poll interval until the channel threads have changed state, at most the
//   relay time-out.
// - handleClickPointerEvent runs on the GUI thread only.
// - onHotkey is called on the hotkey source's thread.

#include "engine/presenter/ClickPointerEvent.h"
#include "engine/presenter/HotkeyHandler.h"
#include "engine/presenter/ProviderControlChannel.h"
#include "engine/presenter/ProviderScreenChannel.h"
#include "foundation/base/Array.h"
#include "foundation/base/PrefixedLog.h"
#include "foundation/pixels/VideoFrame.h"
#include "platform/Rect.h"
#include "platform/WindowInfo.h"
#include "session/driver/NullSessionCallbacks.h"
#include "session/driver/SessionCommunicator.h"
#include "session/recorder/ISessionRecorder.h"

#include <QString>

#include <atomic>
#include <mutex>

namespace velmio {

class ICursorSource;
class IHotkeySource;
class IInputInjector;
class IPresenterSession;
class IScreenProducer;
class Log;

class ProviderCommunicator : public HotkeyHandler::HotkeyListener,
                             public NullSessionCallbacks<SessionCommunicator::CallbackListener>,
                             public ISessionRecorder::ScreenSource {
public:
    class EventListener;

    // The hotkeys that take control back from a viewer: modifiers (1 Alt, 2 Control) and
    // virtual key.
    static constexpr int kHotkeys[3][2] = {{2, 27}, {2, 123}, {1, 121}};
    // The code and text of the answer to a presenter-switch request while presenting.
    static constexpr int kAlreadyPresenterCode = 1;

    // The platform objects are not owned and must outlive the engine; log may be null
    // (lines are prefixed "PRESENTER: ").
    ProviderCommunicator(IInputInjector& injector, ICursorSource& cursors, IHotkeySource& hotkeySource,
                         Log* log = nullptr);
    ~ProviderCommunicator() override;
    ProviderCommunicator(const ProviderCommunicator&) = delete;
    ProviderCommunicator& operator=(const ProviderCommunicator&) = delete;

    // The shared do-nothing listener (see ProviderCommunicatorNullEventListener).
    static EventListener& nullListener();

    // --- Set-up (the controller, before startThreads) ---
    // The poll step of the channel threads and of attach and detach (300 ms by default),
    // and the longest wait of attach and detach.
    void setPollInterval(int ms);
    void setRelayTimeout(int ms);
    // Starts both channel threads (idle until attached). Throws ThreadCreateException.
    void startThreads();
    // Stops and joins both threads: control, then screen.
    void stopThreads();

    // Any thread. Not owned; null: the null listener.
    void setListener(EventListener* listener);
    EventListener& listener() const { return *m_listener.load(); }
    // The screen source of the screen channel; not owned. Set before attaching.
    void setScreenProducer(IScreenProducer* producer);
    IScreenProducer* screenProducer() const;

    // --- Session (the controller's thread) ---
    // Stores the session, installs the engine's session steps on it and starts relaying on
    // the control channel, then on the screen channel. False when a channel did not start
    // in time.
    bool attachSession(IPresenterSession* session);
    // Stops relaying on both channels, waiting for each. False when one did not stop in time.
    bool detachSession();
    IPresenterSession* session() const { return m_session.load(); }

    // --- Remote control (any thread) ---
    // Sends [23] when another viewer held control, then [22] and the viewer's id; the
    // hotkeys start.
    void grantRemoteControl(int viewerId);
    // Sends [23] when a viewer held control; the hotkeys stop.
    void revokeRemoteControl();
    // Sends [27] and the viewer's id.
    void denyRemoteControl(int viewerId);
    // The viewer gave control up (by a message other than [28]): when it holds control, its
    // control ends as by [28] (no message to it, the hotkeys stop) and the listener hears it
    // (onRemoteControlStopped). True when it held control.
    bool endRemoteControlOf(int viewerId);
    // The viewer that holds control, 0 for nobody.
    int remoteController() const;

    // A module message to the participants in targetIds.
    void sendModuleMessage(int subtype, const Array<int>& targetIds, const char* data, int length);

    // --- Screen (any thread) ---
    // The next update request is answered with a full screen (also the session recorder's
    // request when a recording starts).
    void forceFullScreen() override;
    void setInstantScreen(bool on);
    // The transmitted picture's size in percent of the captured one, 1 to 100 (values
    // outside are clamped). A change forces a full screen.
    void setZoomPercent(int percent);
    int zoomPercent() const { return m_zoom.load(); }
    // While paused, viewers get the pause notice with the pause text instead of pictures and
    // the pointer position stays where it was when the pause began.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused.load(); }
    void setPauseText(const QString& text);
    QString pauseText() const;
    void setClickPointersAllowed(bool allowed) { m_clickPointersAllowed.store(allowed); }
    bool clickPointersAllowed() const { return m_clickPointersAllowed.load(); }

    // GUI thread. Acts on an event the listener was given (onClickPointer) and deletes it.
    void handleClickPointerEvent(int type, ClickPointerEvent* event);

    // Queues a message on the control channel of the attached session (dropped when none).
    void sendControlMessage(std::unique_ptr<SessionMessage> message);

    ProviderControlChannel& controlChannel() { return m_control; }
    const ProviderControlChannel& controlChannel() const { return m_control; }
    // The viewers' click pointers (their arrow, colours and colour lookup; the recolouring
    // of a viewer's pointer). GUI thread, like the pointers themselves.
    ViewerClicksThread& clickPointers() { return m_control.clicks(); }
    const ViewerClicksThread& clickPointers() const { return m_control.clicks(); }
    ProviderScreenChannel& screenChannel() { return m_screen; }
    const ProviderScreenChannel& screenChannel() const { return m_screen; }
    HotkeyHandler& hotkeys() { return m_hotkeys; }
    Log* log() const { return logLine.sink(); }

    // HotkeyHandler::HotkeyListener: one of the three hotkeys while a viewer holds control
    // revokes it and tells the listener (onRemoteControlStopped).
    void onHotkey(int modifiers, int key) override;

    // SessionCommunicator::CallbackListener: the engine's own steps; the application's
    // listener hears each callback from the driver right after (see the .cpp).
    void onConnectionLost() override;
    void onSessionLeft() override;
    void onSessionEnded() override;
    void onRoutedMessage(int senderId, int subtype, const char* payload, int length) override;
    void onViewerLeft(const QString& name, int id, bool flag) override;
    void onRequestSwitchProvider(int requesterId, const QString& requesterName, bool remoteControl) override;
    void onGivePresenterRole() override;

private:
    PrefixedLog logLine; // first: the channels read log() while they are built
    std::atomic<EventListener*> m_listener;
    std::atomic<IPresenterSession*> m_session{nullptr};
    std::atomic<bool> m_clickPointersAllowed{true};
    std::atomic<bool> m_paused{false};
    std::atomic<int> m_zoom{100};
    mutable std::mutex m_textLock;
    QString m_pauseText;
    HotkeyHandler m_hotkeys;
    ProviderControlChannel m_control;
    ProviderScreenChannel m_screen;
};

// The application's presenter listener. Slots 0 to 41 are the session callbacks, which the
// session driver tells it directly while the presenter engine is attached; the engine itself
// reports the ones below. Unless said otherwise they are called on the thread named.
class ProviderCommunicator::EventListener : public SessionCommunicator::CallbackListener {
public:
    // Screen thread, once per captured frame: edit the frame in place (welcome image,
    // whiteboard layer, curtain) and add the rectangles of the areas changed. The frame is
    // the screen channel's own copy; its pixel (0, 0) is the top-left corner of the
    // producer's shared area.
    virtual void onFilterScreen(VideoFrame* frame, Array<Rect>* rectangles) = 0;
    // Screen thread, before each captured frame: whether onFilterScreen may edit it now. When
    // false (and the zoom is 100) the channel encodes the producer's frame as it is, without
    // copying it, and does not call onFilterScreen. True unless a listener knows better.
    virtual bool filtersScreen() { return true; }
    // Control thread: may remote mouse input act at this desktop point?
    virtual bool isPointShared(int x, int y) = 0;
    // Control thread: may remote keys reach the window that has the keyboard focus?
    virtual bool isKeyInputShared() = 0;
    // One of the program's windows that viewers must always see (a click pointer), and its
    // removal. addOwnWindow on the GUI thread; removeOwnWindow on any thread.
    virtual void addOwnWindow(WindowId window) = 0;
    virtual void removeOwnWindow(WindowId window) = 0;
    // The viewer holding control gave it up (control message 28, its departure), or a
    // hotkey took it back. Control thread, hotkey thread or driver thread.
    virtual void onRemoteControlStopped() = 0;
    // A viewer asks for remote control (control message 26). Control thread.
    virtual void onRemoteControlRequested(int viewerId) = 0;
    // A click pointer to show or remove. The listener takes ownership of the event and
    // must hand it to handleClickPointerEvent on the GUI thread. Control thread (show) or
    // any thread (remove).
    virtual void onClickPointer(int type, ClickPointerEvent* event) = 0;
};

} // namespace velmio
