#pragma once
// ProgramEventHandlers: what the controller itself acts on: finished web requests, click
// pointers, the session's time information and locked flag, and the terminate request
// (which ends a running session and quits the program).

#include "app/core/handlers/EventHandlerFamily.h"

namespace velmio {

class CommThread;
class ICommResultHandler;
class IControllerLoop;
class ProviderCommunicator;
class SessionCommunicator;
class SessionInfo;
class SessionLifecycle;
class SessionState;

class ProgramEventHandlers : public EventHandlerFamily {
public:
    struct Collaborators {
        IControllerLoop& loop;
        const SessionState& state;
        SessionInfo& sessionInfo;
        SessionCommunicator& driver;
        ProviderCommunicator& presenter;
        CommThread& worker;
        // Where the worker's answers go.
        ICommResultHandler& results;
        SessionLifecycle& lifecycle;
    };

    ProgramEventHandlers(ControllerOutlets& out, Collaborators collaborators)
        : EventHandlerFamily(out), m_c(collaborators) {}
    void handle(ControllerEvent& event) override;

private:
    void onTerminateRequest();

    Collaborators m_c;
};

} // namespace velmio
