#pragma once
// IRoutedSender: what the file transfer needs of the session driver: a routed message to one
// participant, queued on the control channel. SessionCommunicator offers it; tests use a fake.
//
// Called on any thread, often while the caller holds its own lock: an implementation queues
// the message and returns; it never calls back into the caller. The payload is copied before
// the call returns; a null payload or a length of 0 sends the message without one.

namespace velmio {

class IRoutedSender {
public:
    virtual ~IRoutedSender() = default;
    virtual void sendRoutedMessage(int subtype, int targetId, const char* payload, int length) = 0;
};

} // namespace velmio
