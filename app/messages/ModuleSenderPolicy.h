#pragma once
// ModuleSenderPolicy: the rules by which the participant that sent a module message (as the
// relay reports it) may ask for what the message asks, checked before any handler acts.
// Each kind names its rule in the application's table of kinds (ModuleKindTable); a kind
// that table does not name is refused, and so is every message without a sender (0).
//
//   Anyone                     any participant
//   Presenter                  the presenter
//   Organizer                  the organizer
//   PresenterOrOrganizer       either of them
//   RemoteController           only on a presenter, only the viewer holding its control
//   PresenterOrSwitchRequester the presenter, or the participant whose presenter switch this
//                              viewer accepted
//   PresenterOrOwnStop         the presenter, or a stop of remote control about the sender
//                              itself
//   AboutSelf                  only about the sender's own id
//   AboutSelfOrOrganizer       about the sender's own id, or from the organizer
//   AskedToPresent             only on a presenter, from the participant it asked to present
//   AskedToWatch               only on a presenter, from a participant it asked to watch
//                              (this client sends no watch request, so from nobody)
//   AskedToPresentOrWatch      only on a presenter, from either of the two above
//   ClipboardPeer              on a presenter the viewer holding control; on a viewer that
//                              holds control, the presenter
//
// Pure functions of their arguments; any thread. Nothing is thrown.

#include "app/messages/ModuleSubject.h"

namespace velmio {

class ModuleSenderPolicy {
public:
    enum class Rule {
        Anyone,
        Presenter,
        Organizer,
        PresenterOrOrganizer,
        RemoteController,
        PresenterOrSwitchRequester,
        PresenterOrOwnStop,
        AboutSelf,
        AboutSelfOrOrganizer,
        AskedToPresent,
        AskedToWatch,
        AskedToPresentOrWatch,
        ClipboardPeer,
    };

    // What this client knows of the roles when the message is handled.
    struct Roles {
        int ownId = 0;
        int presenterId = 0;
        int organizerId = 0;
        int remoteControllerId = 0; // the viewer holding control of this presenter
        bool isPresenter = false;
        int acceptedSwitchFrom = 0;      // the requester of the presenter switch this viewer accepted
        int askedToPresent = 0;          // the participant this presenter asked to take the role
        int askedToWatch = 0;            // a participant this presenter asked to watch (none here)
        bool holdsRemoteControl = false; // this viewer holds control of the presenter
    };

    // Whether sender may send a message under the rule; about is whom its decoded payload
    // names. False for every rule without a sender.
    static bool allows(Rule rule, int sender, const Roles& roles, ModuleSubject about);
};

} // namespace velmio
