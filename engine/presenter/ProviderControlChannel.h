#pragma once
// ProviderControlChannel: the presenter's control thread. It serves the viewers' requests
// from the session's control channel: where the pointer is and what it looks like, remote
// keyboard and mouse input, requests for and the end of remote control, and click pointers.
// It also sends the grant and revoke messages of remote control and answers cursor-shape
// requests that arrive as routed messages.
//
// Control messages (byte 0 the code; an id text is a participant id in decimal and a NUL):
//   10  viewer -> presenter  [10]: where is the pointer
//   11  presenter -> viewer  [11][x 2][y 2][cursor handle 4][recent input 1]: position in
//                            picture coordinates; recent input 1 when remote input was
//                            replayed during the last 600 ms
//   22  presenter -> viewers [22] id text: control granted to that viewer
//   23  presenter -> viewers [23]: control revoked
//   24  viewer -> presenter  input batch (InputBatch)
//   25  presenter -> viewer  [25][1]: batch acknowledged (every batch, replayed or not)
//   26  viewer -> presenter  [26] id text: the viewer asks for control
//   28  viewer -> presenter  [28]: the viewer gives control up
//   66  viewer -> presenter  [66] x, y, id, hex name: four NUL-terminated texts; x and y
//                            in picture coordinates
// Routed 224 [handle 4] asks for a pointer shape; the answer is routed 225 [handle 4] and
// the serialised JuxCursor, to the asking participant only.
//
// Remote control: grant and revoke run on any thread (GUI, hotkey, driver) under one lock,
// so [23] and [22] of a grant leave in that order. Input is replayed only while a viewer
// holds control and the presenter is not paused; the relay forwards batches only from the
// viewer that holds control. The end of control (or a grant to another viewer) stops a
// batch in progress before its next event. The keys and buttons the replay holds are
// released on this thread when control ends, whoever ended it.

#include "engine/presenter/PresenterCursors.h"
#include "engine/presenter/RemoteControlPlayer.h"
#include "engine/presenter/ViewerClicksThread.h"
#include "engine/protocol/ChannelThread.h"
#include "foundation/base/Array.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace velmio {

class ICursorSource;
class IInputInjector;
class ProviderCommunicator;
class SessionMessage;

class ProviderControlChannel : public ChannelThread, private RemoteControlPlayer::EventListener {
public:
    // injector and cursors are not owned and must outlive the channel.
    ProviderControlChannel(ProviderCommunicator& engine, IInputInjector& injector, ICursorSource& cursors);
    ~ProviderControlChannel() override;

    // Any thread. See the class comment. grant returns after queueing its messages.
    void grantRemoteControl(int viewerId);
    // True when a viewer held control (and [23] was sent).
    bool revokeRemoteControl();
    // Ends the control of viewerId without a message (it gave control up or left); true
    // when it held control.
    bool endRemoteControlOf(int viewerId);
    int controller() const { return m_controller.load(); }

    // Any thread: remembers the pointer's desktop position, reported while paused.
    void savePointerPosition();
    // Any thread (the driver's callback thread): answers a routed cursor-shape request.
    void onCursorRequest(int senderId, int subtype, const char* data, int length);
    // Any thread: the modifier keys and buttons the replay holds are released by the
    // channel thread as soon as it can.
    void requestKeyRelease() { m_releasePending.store(true); }

    ViewerClicksThread& clicks() { return m_clicks; }
    const ViewerClicksThread& clicks() const { return m_clicks; }

protected:
    void doStarting() override;
    void doRelay() override;
    void doStopping() override;
    void threadBegins() override;
    void threadEnds() override;

private:
    enum HotkeyCommand : int { HotkeysNone = 0, HotkeysStart = 1, HotkeysStop = 2 };

    void resetSession();
    void runPendingCommands();
    void handleMessage(const char* data, int length);
    void onMouseInfo();
    void onInputBatch(const char* data, int length);
    void onControlRequested(const char* data, int length);
    void onControlGivenUp();
    void onClickPointer(const char* data, int length);
    void send(std::unique_ptr<SessionMessage> message);

    // RemoteControlPlayer::EventListener
    bool isInputAllowed(int x, int y) override;
    bool isKeyInputAllowed() override;
    bool mayReplayGoOn() override;

    ProviderCommunicator& m_engine;
    ICursorSource& m_cursorSource;
    RemoteControlPlayer m_player;
    PresenterCursors m_cursors;
    ViewerClicksThread m_clicks;

    std::mutex m_grantLock; // grant and revoke: the controller and the order of 23 and 22
    std::atomic<int> m_controller{0};
    std::atomic<int> m_hotkeyCommand{HotkeysNone};
    std::atomic<bool> m_releasePending{false};
    int m_batchController = 0; // this thread: the controller whose batch is being replayed
    std::atomic<int> m_savedX{0};
    std::atomic<int> m_savedY{0};
    int m_lastX = 0; // the last position read, used when the pointer cannot be read
    int m_lastY = 0;
    Array<char> m_received;
};

} // namespace velmio
