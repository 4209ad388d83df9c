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
//   'L' company logo           from the presenter or the organizer
//   2, 3 watch request         as 'M', 'N'
//   5 presenter role refused   only on a presenter, from the participant it asked to present
//   7 watch already confirmed  only on a presenter, from a participant it asked to watch
//                              (this client sends no watch request, so from nobody)
//   6 remote control refused   only on a presenter, from either of the two above
//   20 clipboard               from the viewer holding control (on a presenter) or from the
//                              presenter (on a viewer holding control); checked where it
//                              arrives, on the session thread, through clipboardFrom
//
//   '=' chat, 'C' control request, 'E' session text, 'I' whiteboard data (whose panel checks
//   the drawing right), '@' group chat asked (answered at once), 4 watch accepted
//                              from any participant
//
// A subtype the table does not name is refused, and so is every message without a sender
// (0).
//
// Pure functions of their arguments; any thread. Nothing is thrown.

#include "app/messages/ModuleSubtype.h"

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
        int askedToPresent = 0;     // the participant this presenter asked to take the role
        int askedToWatch = 0;       // a participant this presenter asked to watch (none here)
    };

    // Whether the table names the subtype (a subtype it does not name is refused).
    static bool isListed(int subtype);
    // Whether the subtype is one whose sender depends on the roles (the others come from
    // any participant).
    static bool isChecked(int subtype);
    // Whether sender may send a message of the subtype. aboutId is the participant the
    // decoded payload names (0 when it names none); stop tells a remote-control stop from
    // a start.
    static bool accepts(int subtype, int sender, const Roles& roles, int aboutId, bool stop);
    // Whether clipboard text from sender may be taken: only from allowedId, the one
    // participant the role takes it from (0: from nobody).
    static bool clipboardFrom(int sender, int allowedId) { return sender != 0 && sender == allowedId; }
};

} // namespace velmio
