#include "app/messages/ModuleSubtype.h"

namespace velmio {

bool ModuleSubtype::isHandledByPresenter(int subtype) {
    switch (subtype) {
    case PRESENTER_ROLE_REFUSED:
    case REMOTE_CONTROL_REFUSED:
    case WATCH_ALREADY_CONFIRMED:
    case CLIPBOARD:
    case SESSION_SETTINGS:
    case SETTINGS_CHANGE:
    case CHAT_LINE:
    case WHITEBOARD_DATA:
    case PARTICIPANT_COLOR:
    case OWN_COLOR_TO_ORGANIZER:
        return true;
    default:
        return subtype >= GROUP_CHAT_STATE_ASKED && subtype <= KEY_COMBINATION;
    }
}

bool ModuleSubtype::isHandledByViewer(int subtype) {
    switch (subtype) {
    case PRESENTER_ACTIVE:
    case WATCH_REQUEST:
    case WATCH_AND_CONTROL_REQUEST:
    case CLIPBOARD:
    case SESSION_SETTINGS:
    case SETTINGS_CHANGE:
        return true;
    default:
        return (subtype >= URL_PUSH && subtype <= GROUP_CHAT_NOT_ALLOWED) ||
               (subtype >= STATUS_SIGN && subtype <= DRAWING_RIGHT_REVOKED) ||
               (subtype >= POINTER_ACKNOWLEDGED && subtype <= OWN_COLOR_TO_ORGANIZER);
    }
}

} // namespace velmio
