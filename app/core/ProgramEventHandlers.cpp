#include "app/core/ProgramEventHandlers.h"

#include "app/core/ClickPointerPayload.h"
#include "app/core/ControllerEventType.h"
#include "app/core/Jux.h"
#include "app/core/SessionLifecycle.h"

namespace velmio {

void ProgramEventHandlers::handle(ControllerEvent& event) {
    switch (event.type) {
    case EventType::WebRequestDone: {
        std::unique_ptr<CommThreadRequest> request = event.take<std::unique_ptr<CommThreadRequest>>();
        m_jux.requestWorker().onRequestDone(std::move(request), static_cast<int>(event.b), m_jux);
        return;
    }
    case EventType::ClickPointer:
        if (ClickPointerPayload* click = event.payloadAs<ClickPointerPayload>())
            m_jux.presenterEngine().handleClickPointerEvent(static_cast<int>(event.a), click->release());
        return;
    case EventType::SessionTimeInfo:
        m_jux.sessionInfo().setTimeInfo(static_cast<int>(event.a), static_cast<int>(event.b));
        return;
    case EventType::SessionLocked:
    case EventType::SessionUnlocked:
        // The presenter who hands over the role tells the new presenter the lock (the
        // sender check let only the presenter or the one this client took the role from by).
        m_jux.sessionDriver().setLockedFlag(event.type == EventType::SessionLocked);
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
    m_jux.log("terminate request");
    SessionCommunicator& driver = m_jux.sessionDriver();
    int state = driver.sessionState();
    if (SessionCommunicator::isInSession(state) || SessionCommunicator::isConnecting(state)) {
        // A presenter ends the session (for everybody when it organizes it), a viewer
        // leaves it; nobody is asked, the program is quitting.
        if (m_jux.isPresenter())
            m_jux.sessions().endSession();
        else
            driver.leaveSession();
    }
    m_jux.exitApplication();
}

} // namespace velmio
