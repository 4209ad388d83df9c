#pragma once
// ModuleSenderPolicy: whether the participant that sent a module message (as the relay
// reports it) may ask for what the message asks, checked before any handler acts:
//
//   'F' key combination        only on a presenter, only from the viewer holding control
//   21 session settings        from the organizer
//   22 settings change         from the presenter or the organizer
//   1, 'G', 'H', 'J'           from the presenter
//   'D' remote-control state   from the presenter, or a stop about the sender itself
//   'M', 'N' lock state        from the presenter, or from the participant whose presenter
//                              switch this viewer accepted
//   '>', '?' group chat        from the presenter or the organizer
//   '<' web address push       from the presenter or the organizer
//   'A' status, 'O' colour     about the sender's own id
//   'B' name, 'K' colour       about the sender's own id, or from the organizer
//
// Every other event passes. An event of the list without a sender (0) is refused.
// Pure; GUI thread.

#include "app/core/ControllerEvent.h"

namespace velmio {

class ModuleSenderPolicy {
public:
    // What this client knows of the roles when the message is handled.
    struct Roles {
        int ownId = 0;
        int presenterId = 0;
        int organizerId = 0;
        int remoteControllerId = 0; // the viewer holding control of this presenter
        bool isPresenter = false;
        int acceptedSwitchFrom = 0; // the requester of the presenter switch this viewer accepted
    };

    // Whether the event's type is one the policy checks.
    static bool isChecked(int eventType);
    // For a type of the list: the participant the message is about (0 when it names none)
    // and whether it is a remote-control stop.
    static void subjectOf(ControllerEvent& event, int& aboutId, bool& stop);
    static bool accepts(int eventType, int sender, const Roles& roles, int aboutId, bool stop);
    // The three steps above on one record.
    static bool accepts(ControllerEvent& event, const Roles& roles);
};

} // namespace velmio
