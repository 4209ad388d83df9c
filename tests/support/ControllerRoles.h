#pragma once
// Moves the controller into a role the way a session does: through the dispatch of the
// records that change it (the presenter role given to this client, or taken from it), never
// by writing its state. A role change attaches the new role's engine to the session driver,
// so the controller's engines must run (Jux::setUpEngines).
// Header only; the programs that include it link app/core.

#include "app/core/controller/Jux.h"
#include "app/core/events/ControllerEvent.h"
#include "app/core/events/ControllerEventType.h"

namespace velmio::test {

// This client presents: presenter only, session mode 1.
inline void becomePresenter(Jux& jux) {
    ControllerEvent given(EventType::PresenterRoleGiven);
    jux.dispatch(given);
}

// This client views: viewer only, session mode 2 (the relay is not told of a release).
inline void becomeViewer(Jux& jux) {
    ControllerEvent taken(EventType::PresenterRoleTakenFromMe, 1);
    jux.dispatch(taken);
}

// No role, as after a session: a presenter hands its role over first (which stops its
// capture), then the reset after a session runs.
inline void leaveRoles(Jux& jux) {
    if (jux.isPresenter())
        becomeViewer(jux);
    jux.commands().clearSession(false, QString());
}

} // namespace velmio::test
