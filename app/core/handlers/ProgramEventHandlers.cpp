#include "app/core/handlers/ProgramEventHandlers.h"

#include "app/core/events/ClickPointerPayload.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/events/IControllerLoop.h"
#include "app/core/handlers/SessionLifecycle.h"
#include "app/core/session/SessionInfo.h"
#include "app/core/session/SessionState.h"
#include "app/core/ui/ControllerOutlets.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "session/driver/SessionCommunicator.h"
#include "session/worker/CommThread.h"

namespace velmio {

void ProgramEventHandlers::handle(ControllerEvent& event) {
    switch (event.type) {
    case EventType::WebRequestDone: {
        std::unique_ptr<CommThreadRequest> request = event.take<std::unique_ptr<CommThreadRequest>>();
        m_c.worker.onRequestDone(std::move(request), static_cast<int>(event.b), m_c.results);
        return;
    }
    case EventType::ClickPointer:
        if (ClickPointerPayload* click = event.payloadAs<ClickPointerPayload>())
            m_c.presenter.handleClickPointerEvent(static_cast<int>(event.a), click->release());
        return;
    case EventType::SessionTimeInfo:
        m_c.sessionInfo.setTimeInfo(static_cast<int>(event.a), static_cast<int>(event.b));
        return;
    case EventType::SessionLocked:
    case EventType::SessionUnlocked:
        // The presenter who hands over the role tells the new presenter the lock (the
        // sender check let only the presenter or the one this client took the role from by).
        m_c.driver.setLockedFlag(event.type == EventType::SessionLocked);
        return;
    case EventType::TerminateRequest:
        onTerminateRequest();
        return;
    default:
        notHandled(event, "program");
        return;
    }
}

void ProgramEventHandlers::onTerminateRequest() {
    m_out.log("terminate request");
    SessionCommunicator& driver = m_c.driver;
    int state = driver.sessionState();
    if (SessionCommunicator::isInSession(state) || SessionCommunicator::isConnecting(state)) {
        // A presenter ends the session (for everybody when it organizes it), a viewer
        // leaves it; nobody is asked, the program is quitting.
        if (m_c.state.isPresenter())
            m_c.lifecycle.endSession();
        else
            driver.leaveSession();
    }
    m_c.loop.exitApplication();
}

} // namespace velmio
