#pragma once
// RemoteControlEventHandlers: remote control asked, granted, revoked, denied or stopped,
// the remote-control state of a participant, and key combinations. Their handlers ask the
// user and change the tray, which the user interface does not have yet: the family logs.

#include "app/core/EventHandlerFamily.h"

namespace velmio {

class RemoteControlEventHandlers : public EventHandlerFamily {
public:
    using EventHandlerFamily::EventHandlerFamily;
    void handle(ControllerEvent& event) override { notHandled(event, "remote control"); }
};

} // namespace velmio
