#pragma once
// ViewerControlChannel: the viewer's control thread. While a session is attached it keeps
// the presenter's pointer position current (mouse-info polling), carries the viewer's
// keyboard and mouse input to the presenter in batches while the presenter grants remote
// control, sends click pointers, and turns the presenter's remote-control decisions into
// listener calls.
//
// Sent on the CONTROL channel: 10 (mouse-info request) at the start, after every 11 and
// after a reconnection; 24 (input batch) after a grant and after every 25; 66 (click
// pointer). Received: 11 (x BE16, y BE16, cursor handle BE32, flag byte), 22 and 27 (with
// the id of the viewer they concern: acted on only when it is this viewer's), 23, 25, 51,
// 52, 54, 67 and 223 (the channel was reconnected).
//
// At most one mouse-info request and one batch are outstanding; polling pauses 30 ms while
// nothing changes, and an empty batch is followed by a 20 ms pause.
//
// Threads: the channel's own thread reads the CONTROL queue; sendClickPointer from the GUI
// thread (it only queues).

#include "engine/protocol/ControlEvent.h"
#include "engine/viewer/ViewerChannelThread.h"
#include "foundation/base/Array.h"

#include <atomic>

namespace velmio {

class ViewerCommunicator;

class ViewerControlChannel : public ViewerChannelThread {
public:
    static constexpr int kUnchangedPauseMs = 30;
    static constexpr int kEmptyBatchPauseMs = 20;

    explicit ViewerControlChannel(ViewerCommunicator& engine);
    ~ViewerControlChannel() override;

    // GUI thread. A click pointer (66) at a picture point; nothing unless the channel works
    // and the presenter's screen is available.
    void sendClickPointer(int x, int y);

    // Control thread: takes up to ViewerCommunicator::kMaxBatchEvents queued events and
    // sends them as one batch (possibly empty); returns the count.
    int sendBatch();

    // Where the pointer is (10) is asked of a presenter only over a joined control channel:
    // asked before, it never reaches the relay, and asked while this participant still
    // presents, the relay drops it. The answers (11) keep the polling going, so it is asked
    // once for each presenter. Any thread.
    //
    // The channel was attached to a session that is joined (true) or is still joining.
    void resetPointerRequests(bool joined);
    // The join completed: the control channel reaches the relay from now on.
    void onJoined();
    // Asks the current presenter unless it was asked already, or there is none but this
    // participant, or the channel is not joined yet.
    void requestPointerFromPresenter();

protected:
    void doStarting() override;
    void doRelay() override;
    void doStopping() override;

private:
    void handle(const Array<char>& message);
    void mouseInfo(const Array<char>& message);
    bool isForMe(const Array<char>& message) const;
    void sendMouseInfoRequest();

    ViewerCommunicator& m_engine;
    Array<char> m_buffer;
    Array<ControlEvent> m_batch;
    int m_lastX = -1;
    int m_lastY = -1;
    int m_lastHandle = 0;
    std::atomic<bool> m_joined{false};
    std::atomic<int> m_askedPresenter{0};
};

} // namespace velmio
