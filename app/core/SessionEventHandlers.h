#pragma once
// SessionEventHandlers: the session-lifecycle events (created, joined, failures, connection
// loss and reconnection, connection tests, cancels, the first picture, server errors).
// Their handlers show notices and dialogs that the user interface does not have yet: the
// family logs each event and tells the user interface that the session state changed.

#include "app/core/EventHandlerFamily.h"

namespace velmio {

class SessionEventHandlers : public EventHandlerFamily {
public:
    using EventHandlerFamily::EventHandlerFamily;
    void handle(ControllerEvent& event) override;
};

} // namespace velmio
