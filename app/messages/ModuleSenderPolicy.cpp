#include "app/messages/ModuleSenderPolicy.h"

namespace velmio {

bool ModuleSenderPolicy::allows(Rule rule, int sender, const Roles& roles, ModuleSubject about) {
    if (sender == 0)
        return false;
    const bool fromPresenter = sender == roles.presenterId;
    const bool fromOrganizer = sender == roles.organizerId;
    const bool aboutSender = about.participantId != 0 && about.participantId == sender;
    const bool fromSwitchRequester = roles.acceptedSwitchFrom != 0 && sender == roles.acceptedSwitchFrom;
    switch (rule) {
    case Rule::Anyone:
        return true;
    case Rule::Presenter:
        return fromPresenter;
    case Rule::Organizer:
        return fromOrganizer;
    case Rule::PresenterOrOrganizer:
        return fromPresenter || fromOrganizer;
    case Rule::RemoteController:
        return roles.isPresenter && roles.remoteControllerId != 0 && sender == roles.remoteControllerId;
    case Rule::PresenterOrSwitchRequester:
        return fromPresenter || fromSwitchRequester;
    case Rule::PresenterOrOwnStop:
        return fromPresenter || (about.stop && aboutSender);
    case Rule::AboutSelf:
        return aboutSender;
    case Rule::AboutSelfOrOrganizer:
        return aboutSender || fromOrganizer;
    case Rule::AskedToPresent:
        return roles.isPresenter && sender == roles.askedToPresent;
    case Rule::AskedToWatch:
        return roles.isPresenter && sender == roles.askedToWatch;
    case Rule::AskedToPresentOrWatch:
        return roles.isPresenter && (sender == roles.askedToPresent || sender == roles.askedToWatch);
    case Rule::ClipboardPeer:
        return roles.isPresenter ? sender == roles.remoteControllerId : roles.holdsRemoteControl && fromPresenter;
    }
    return false;
}

} // namespace velmio
