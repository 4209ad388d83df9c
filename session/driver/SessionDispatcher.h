#pragma once
// SessionDispatcher: what the session driver does with each message it receives on the relay
// channels before the engines see it. It offers the message to the recorder, acts on the
// session-control codes (pings, server close, session end, lock, participant and role
// notices, routed messages) through the driver's callbacks, and leaves in the message what
// goes on to the engines' queue (a ping it answered carries the answer code from then on).
//
// Messages from other participants are checked against the sender the relay reports before
// anything acts on them: a presenter-switch request whose XML names another sender than the
// relay's is dropped, and its answers count only from the participant that was asked.
// Malformed messages are dropped by the bounds-checked parsers (and still passed on). Lines
// about what a participant sent go through a per-participant LogThrottle: a flood costs the
// log two lines.
//
// Driver thread only.

#include "foundation/base/LogThrottle.h"
#include "session/wire/SessionMessage.h"

namespace velmio {

class SessionCommunicator;

class SessionDispatcher {
public:
    explicit SessionDispatcher(SessionCommunicator& driver) : m_driver(driver) {}
    SessionDispatcher(const SessionDispatcher&) = delete;
    SessionDispatcher& operator=(const SessionDispatcher&) = delete;

    void onControlData(SessionMessage& message);
    void onScreenData(SessionMessage& message);

    // Longest piece of a peer's text copied into a log line.
    static constexpr int MaxLoggedText = 64;

private:
    void onRoutedMessage(const SessionMessage& message);
    void leaveAfterNotice();

    SessionCommunicator& m_driver;
    LogThrottle m_logThrottle;
};

} // namespace velmio
