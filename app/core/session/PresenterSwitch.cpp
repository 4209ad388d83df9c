#include "app/core/session/PresenterSwitch.h"

namespace velmio {

void PresenterSwitch::accept(int requesterId, bool withRemoteControl, bool organizer) {
    if (!organizer && m_acceptedMode == 0)
        m_acceptedMode = withRemoteControl ? 2 : 1;
    m_acceptedFrom = requesterId;
    if (withRemoteControl)
        m_grantee = requesterId;
}

int PresenterSwitch::takeGrantee() {
    const int grantee = m_grantee;
    m_grantee = 0;
    return grantee;
}

void PresenterSwitch::reset() {
    m_acceptedMode = 0;
    m_acceptedFrom = 0;
    m_grantee = 0;
}

IPrompts::Ticket PresenterSwitch::takeQuestion() {
    const IPrompts::Ticket ticket = m_question;
    m_question = 0;
    return ticket;
}

} // namespace velmio
