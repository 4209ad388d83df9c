#pragma once
// ProgramEventHandlers: what the controller itself acts on: finished web requests, click
// pointers, the session's time information and locked flag, and the terminate request
// (which ends a running session and quits the program).

#include "app/core/EventHandlerFamily.h"

namespace velmio {

class ProgramEventHandlers : public EventHandlerFamily {
public:
    using EventHandlerFamily::EventHandlerFamily;
    void handle(ControllerEvent& event) override;

private:
    void onTerminateRequest();
};

} // namespace velmio
