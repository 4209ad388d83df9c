#pragma once
// IViewerSession: what the viewer engine needs of the session driver while the local user
// views. The driver (SessionCommunicator) offers it through a small adapter; tests use an
// in-memory fake.
//
// Threads: receiveControlMessage is called only by the viewer's control thread and
// receiveScreenMessage only by its screen thread; every other operation may be called from
// any thread (the channel threads, the GUI thread, the driver thread inside a callback).
// Implementations lock what they share and never block for long: a send only builds and
// queues.

#include "foundation/base/Array.h"
#include "session/driver/SessionCommunicator.h"
#include "session/wire/SessionMessage.h"

#include <QString>

#include <memory>

namespace velmio {

class IViewerSession {
public:
    virtual ~IViewerSession() = default;

    // Installs the engine's own session steps: told every session callback from now on, just
    // before the application's listener hears it (null: none). Not owned. Called by
    // ViewerCommunicator::attachSession; the steps stay installed until another engine attaches.
    virtual void setCallbackListener(SessionCommunicator::CallbackListener* listener) = 0;

    // The driver's session state (SessionCommunicator::State).
    virtual int sessionState() const = 0;
    // This participant's id as the relay knows it (0 before the join).
    virtual int ownPartyId() const = 0;
    // The presenter's id as the driver last heard it (0: none yet).
    virtual int presenterId() const = 0;
    // This participant's screen name.
    virtual QString screenName() const = 0;

    // The next message received on the control (screen) channel, copied into out; its
    // length, or 0 when none arrived within about 100 ms. Never throws for an empty queue.
    virtual int receiveControlMessage(Array<char>* out) = 0;
    virtual int receiveScreenMessage(Array<char>* out) = 0;
    // receiveScreenMessage in two steps, for acting on a message's first bytes before its
    // rest is inflated: out gets the message and *whole is true, or, for a frame's box stream
    // whose rest is still compressed, its first bytes (code and request id) and *whole is
    // false; finishScreenMessage then makes out the whole message (false, out empty, when it
    // does not inflate: the message is lost). Screen thread only. By default the message
    // comes whole.
    virtual int receiveScreenHead(Array<char>* out, bool* whole) {
        *whole = true;
        return receiveScreenMessage(out);
    }
    virtual bool finishScreenMessage(Array<char>* out) { return out && out->count > 0; }
    // The screen messages that arrived and wait to be received.
    virtual int screenMessagesWaiting() = 0;

    // Offers the message to the session recorder, then queues it on the control (screen)
    // channel. Takes ownership; a null or empty message is dropped. Messages queued while
    // no channel is connected are dropped by the driver.
    virtual void sendControlMessage(std::unique_ptr<SessionMessage> message) = 0;
    virtual void sendScreenMessage(std::unique_ptr<SessionMessage> message) = 0;

    // A routed message (control code 40) with this participant as sender, to each of
    // targetIds; a null payload or a length of 0 or less sends none.
    virtual void sendRoutedMessage(int subtype, const Array<int>& targetIds, const char* payload, int length) = 0;
};

} // namespace velmio
