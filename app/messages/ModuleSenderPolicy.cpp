#include "app/messages/ModuleSenderPolicy.h"

namespace velmio {

bool ModuleSenderPolicy::isChecked(int subtype) {
    using M = ModuleSubtype;
    switch (subtype) {
    case M::KEY_COMBINATION:
    case M::SESSION_SETTINGS:
    case M::SETTINGS_CHANGE:
    case M::PRESENTER_ACTIVE:
    case M::DRAWING_RIGHT_GRANTED:
    case M::DRAWING_RIGHT_REVOKED:
    case M::POINTER_ACKNOWLEDGED:
    case M::REMOTE_CONTROL_STATE:
    case M::SESSION_LOCKED:
    case M::SESSION_NOT_LOCKED:
    case M::GROUP_CHAT_ALLOWED:
    case M::GROUP_CHAT_NOT_ALLOWED:
    case M::URL_PUSH:
    case M::STATUS_SIGN:
    case M::OWN_COLOR_TO_ORGANIZER:
    case M::SCREEN_NAME:
    case M::PARTICIPANT_COLOR:
    case M::COMPANY_LOGO:
    case M::WATCH_REQUEST:
    case M::WATCH_AND_CONTROL_REQUEST:
    case M::PRESENTER_ROLE_REFUSED:
    case M::WATCH_ALREADY_CONFIRMED:
    case M::REMOTE_CONTROL_REFUSED:
        return true;
    default:
        return false;
    }
}

bool ModuleSenderPolicy::isListed(int subtype) {
    using M = ModuleSubtype;
    switch (subtype) {
    case M::CHAT_LINE:
    case M::REMOTE_CONTROL_REQUESTED:
    case M::SESSION_TEXT:
    case M::WHITEBOARD_DATA:
    case M::GROUP_CHAT_STATE_ASKED:
    case M::WATCH_ACCEPTED:
    case M::CLIPBOARD:
        return true;
    default:
        return isChecked(subtype);
    }
}

bool ModuleSenderPolicy::accepts(int subtype, int sender, const Roles& roles, int aboutId, bool stop) {
    using M = ModuleSubtype;
    if (!isListed(subtype) || sender == 0)
        return false;
    if (!isChecked(subtype))
        return true;
    const bool fromPresenter = sender == roles.presenterId;
    const bool fromOrganizer = sender == roles.organizerId;
    const bool aboutSender = aboutId != 0 && aboutId == sender;
    switch (subtype) {
    case M::KEY_COMBINATION:
        return roles.isPresenter && roles.remoteControllerId != 0 && sender == roles.remoteControllerId;
    case M::SESSION_SETTINGS:
        return fromOrganizer;
    case M::SETTINGS_CHANGE:
    case M::GROUP_CHAT_ALLOWED:
    case M::GROUP_CHAT_NOT_ALLOWED:
    case M::URL_PUSH:
    case M::COMPANY_LOGO:
        return fromPresenter || fromOrganizer;
    case M::PRESENTER_ACTIVE:
    case M::DRAWING_RIGHT_GRANTED:
    case M::DRAWING_RIGHT_REVOKED:
    case M::POINTER_ACKNOWLEDGED:
        return fromPresenter;
    case M::REMOTE_CONTROL_STATE:
        return fromPresenter || (stop && aboutSender);
    case M::SESSION_LOCKED:
    case M::SESSION_NOT_LOCKED:
    case M::WATCH_REQUEST:
    case M::WATCH_AND_CONTROL_REQUEST:
        return fromPresenter || (roles.acceptedSwitchFrom != 0 && sender == roles.acceptedSwitchFrom);
    case M::STATUS_SIGN:
    case M::OWN_COLOR_TO_ORGANIZER:
        return aboutSender;
    case M::SCREEN_NAME:
    case M::PARTICIPANT_COLOR:
        return aboutSender || fromOrganizer;
    case M::PRESENTER_ROLE_REFUSED:
        return roles.isPresenter && sender == roles.askedToPresent;
    case M::WATCH_ALREADY_CONFIRMED:
        return roles.isPresenter && sender == roles.askedToWatch;
    case M::REMOTE_CONTROL_REFUSED:
        return roles.isPresenter && (sender == roles.askedToPresent || sender == roles.askedToWatch);
    default:
        return false;
    }
}

} // namespace velmio
