#pragma once
// PresenterSwitch: this client's side of handing the presenter role over: the open
// become-presenter question, the switch it accepted (1 plain, 2 with remote control for the
// participant who asked; its sender may then send the presenter-switch messages) and the
// participant to get remote control once this client presents. The participant asked to
// present is the participant list's switch target.
//
// GUI thread only; nothing throws.

#include "app/core/ui/IPrompts.h"

namespace velmio {

class PresenterSwitch {
public:
    int acceptedMode() const { return m_acceptedMode; }
    int acceptedFrom() const { return m_acceptedFrom; }
    // The request of requesterId was accepted. The mode is kept from the first acceptance
    // unless this client organizes the session (then it is not taken at all).
    void accept(int requesterId, bool withRemoteControl, bool organizer);
    // The viewer to get remote control once this client presents (0: none), forgotten.
    int takeGrantee();
    // Forgets the accepted switch and the grantee (not the question).
    void reset();

    // The open become-presenter question (0: none).
    IPrompts::Ticket question() const { return m_question; }
    void setQuestion(IPrompts::Ticket ticket) { m_question = ticket; }
    IPrompts::Ticket takeQuestion();

private:
    int m_acceptedMode = 0;
    int m_acceptedFrom = 0;
    int m_grantee = 0;
    IPrompts::Ticket m_question = 0;
};

} // namespace velmio
