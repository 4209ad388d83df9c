#include "app/core/ParticipantEventHandlers.h"

#include "app/core/ControllerEventType.h"
#include "app/core/Jux.h"
#include "app/core/ParticipantList.h"

namespace velmio {

void ParticipantEventHandlers::handle(ControllerEvent& event) {
    ParticipantList& list = ParticipantList::instance();
    const int id = static_cast<int>(event.b);
    switch (event.type) {
    case EventType::ParticipantFlagOff:
        if (ParticipantInfo* participant = list.find(id))
            participant->connected = false;
        return;
    case EventType::ParticipantFlagOn: {
        ParticipantInfo* record = event.payloadAs<ParticipantInfo>();
        if (record)
            if (ParticipantInfo* participant = list.find(record->id))
                participant->connected = true;
        return;
    }
    case EventType::ViewerJoined: {
        ParticipantInfo* record = event.payloadAs<ParticipantInfo>();
        if (!record)
            return;
        ParticipantInfo* joined = list.join(new ParticipantInfo(*record), &m_jux.sessionInfo());
        if (joined)
            m_jux.ui().participantAdded(joined->id);
        m_jux.curtainManager().updateViewerCount(list.viewerCount());
        return;
    }
    case EventType::ViewerLeft:
        if (list.find(id)) {
            m_jux.ui().participantRemoved(id);
            list.leave(id, &m_jux.sessionInfo());
            m_jux.curtainManager().updateViewerCount(list.viewerCount());
            // The organizer alone again: the next viewer sees the welcome image too.
            SessionCommunicator& driver = m_jux.sessionDriver();
            if (driver.ownPartyId() != 0 && driver.organizerId() == driver.ownPartyId() && list.count() == 1)
                m_jux.startWelcomeImage();
        }
        return;
    case EventType::PresenterInfo:
        if (event.a && id != 0)
            list.setPresenter(id);
        m_jux.ui().sessionStateChanged();
        return;
    case EventType::OrganizerInfo:
        if (event.a && id != 0)
            list.setOrganizer(id);
        m_jux.ui().sessionStateChanged();
        return;
    default:
        notHandled(event, "participants");
        return;
    }
}

} // namespace velmio
