#pragma once
// ParticipantEventHandlers: participants joining and leaving, their flags, the presenter
// and organizer notices, the presenter switch and the session's own messages. The
// participant list is kept here (join, leave, flags, presenter and organizer); the rest of
// each handler (panels, tray, dialogs) waits for the user interface.

#include "app/core/EventHandlerFamily.h"

namespace velmio {

class ParticipantEventHandlers : public EventHandlerFamily {
public:
    using EventHandlerFamily::EventHandlerFamily;
    void handle(ControllerEvent& event) override;
};

} // namespace velmio
