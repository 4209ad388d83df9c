#pragma once
// Puts participants into the controller's list the way the relay's notices do: as joined
// and presenter records through the controller's dispatch.
// Header only; the programs that include it link app/core.

#include "app/core/controller/Jux.h"
#include "app/core/events/ControllerEvent.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/session/ParticipantInfo.h"

namespace velmio::test {

// A participant joined (no notice to the user); the list holds a copy of record.
inline void joinParticipant(Jux& jux, const ParticipantInfo& record) {
    ControllerEvent joined(EventType::ViewerJoined, 0, 0);
    joined.carry(ParticipantInfo(record));
    jux.dispatch(joined);
}

inline ParticipantInfo participant(int id, const char* name, bool presenter = false) {
    ParticipantInfo record(id, QString::fromUtf8(name));
    record.isPresenter = presenter;
    record.connected = true;
    return record;
}

// The relay names the presenter; an id nobody has leaves the list without one.
inline void announcePresenter(Jux& jux, int id) {
    ControllerEvent presenter(EventType::PresenterInfo, 0, id);
    jux.dispatch(presenter);
}

} // namespace velmio::test
