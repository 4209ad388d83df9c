// Who may send which module message: the rules of ModuleSenderPolicy, as the table of kinds
// names them, over the roles a client knows.
#include "app/core/messages/ModuleKindTable.h"
#include "app/messages/ModuleSubtype.h"

#include <gtest/gtest.h>

using namespace velmio;

namespace {

using M = ModuleSubtype;

} // namespace

TEST(ModuleSenderPolicyTest, EachMessageComesOnlyFromWhoMaySendIt) {
    // Own 7, presenter 1, organizer 2, viewer 3 holds control; 5 is the requester of the
    // presenter switch this viewer accepted; 4 is the viewer the presenter asked to take its
    // role; 9 is anybody else.
    ModuleSenderPolicy::Roles viewer{7, 1, 2, 0, false, 5, 0, 0};
    ModuleSenderPolicy::Roles presenter{1, 1, 2, 3, true, 0, 4, 0};
    ModuleSenderPolicy::Roles controlling{7, 1, 2, 0, false, 0, 0, 0, true}; // a viewer holding control
    struct Case {
        int subtype;
        int sender;
        const ModuleSenderPolicy::Roles& roles;
        int about;
        bool stop;
        bool accepted;
    };
    const Case cases[] = {
        {M::KEY_COMBINATION, 3, presenter, 0, false, true},  // from the holder
        {M::KEY_COMBINATION, 9, presenter, 0, false, false}, // from anyone else
        {M::KEY_COMBINATION, 1, viewer, 0, false, false},    // a viewer drops it
        {M::SESSION_SETTINGS, 2, viewer, 0, false, true},
        {M::SESSION_SETTINGS, 1, viewer, 0, false, false},
        {M::SETTINGS_CHANGE, 1, viewer, 0, false, true},
        {M::SETTINGS_CHANGE, 2, viewer, 0, false, true},
        {M::SETTINGS_CHANGE, 9, viewer, 0, false, false},
        {M::PRESENTER_ACTIVE, 1, viewer, 0, false, true},
        {M::PRESENTER_ACTIVE, 9, viewer, 0, false, false},
        {M::DRAWING_RIGHT_GRANTED, 2, viewer, 0, false, false},
        {M::DRAWING_RIGHT_REVOKED, 1, viewer, 0, false, true},
        {M::POINTER_ACKNOWLEDGED, 9, viewer, 0, false, false},
        {M::REMOTE_CONTROL_STATE, 1, viewer, 3, false, true},
        {M::REMOTE_CONTROL_STATE, 9, viewer, 9, true, true},   // a stop about itself
        {M::REMOTE_CONTROL_STATE, 9, viewer, 9, false, false}, // not a start
        {M::REMOTE_CONTROL_STATE, 9, viewer, 3, true, false},  // nor about another
        {M::SESSION_LOCKED, 1, viewer, 0, false, true},
        {M::SESSION_NOT_LOCKED, 5, viewer, 0, false, true},
        {M::SESSION_LOCKED, 9, viewer, 0, false, false},
        {M::GROUP_CHAT_ALLOWED, 2, viewer, 0, false, true},
        {M::GROUP_CHAT_NOT_ALLOWED, 9, viewer, 0, false, false},
        {M::STATUS_SIGN, 9, viewer, 9, false, true},
        {M::STATUS_SIGN, 2, viewer, 9, false, false}, // not even the organizer
        {M::OWN_COLOR_TO_ORGANIZER, 9, presenter, 9, false, true},
        {M::OWN_COLOR_TO_ORGANIZER, 9, presenter, 3, false, false},
        {M::SCREEN_NAME, 9, viewer, 9, false, true},
        {M::SCREEN_NAME, 2, viewer, 9, false, true},
        {M::SCREEN_NAME, 1, viewer, 9, false, false},
        {M::PARTICIPANT_COLOR, 2, viewer, 7, false, true},
        {M::PARTICIPANT_COLOR, 9, viewer, 7, false, false},
        {M::PARTICIPANT_COLOR, 0, viewer, 0, false, false}, // no sender
        {M::CHAT_LINE, 9, viewer, 0, false, true},          // from anyone
        {M::CHAT_LINE, 0, viewer, 0, false, false},         // but from someone
        {M::SESSION_TEXT, 9, viewer, 0, false, true},
        {M::WHITEBOARD_DATA, 9, presenter, 0, false, true}, // the panel checks the right
        {M::GROUP_CHAT_STATE_ASKED, 9, presenter, 0, false, true},
        // Kinds the table does not name, from anyone, even the presenter and organizer.
        {0, 1, viewer, 0, false, false},
        {8, 1, viewer, 0, false, false},
        {23, 2, viewer, 0, false, false},
        {59, 1, presenter, 0, false, false},
        {80, 1, viewer, 0, false, false},
        {223, 2, presenter, 0, false, false},
        {M::URL_PUSH, 1, viewer, 0, false, true},
        {M::URL_PUSH, 2, viewer, 0, false, true},
        {M::URL_PUSH, 9, viewer, 0, false, false},
        {M::COMPANY_LOGO, 2, viewer, 0, false, true},
        {M::COMPANY_LOGO, 1, viewer, 0, false, true}, // the presenter sends it
        {M::COMPANY_LOGO, 9, viewer, 0, false, false},
        {M::WATCH_REQUEST, 1, viewer, 0, false, true},
        {M::WATCH_AND_CONTROL_REQUEST, 5, viewer, 0, false, true}, // the one whose switch it accepted
        {M::WATCH_AND_CONTROL_REQUEST, 9, viewer, 0, false, false},
        {M::PRESENTER_ROLE_REFUSED, 4, presenter, 0, false, true}, // the one asked to present
        {M::PRESENTER_ROLE_REFUSED, 9, presenter, 0, false, false},
        {M::PRESENTER_ROLE_REFUSED, 4, viewer, 0, false, false},
        {M::REMOTE_CONTROL_REFUSED, 4, presenter, 0, false, true},
        {M::REMOTE_CONTROL_REFUSED, 3, presenter, 0, false, false},
        {M::WATCH_ALREADY_CONFIRMED, 4, presenter, 0, false, false}, // nobody was asked to watch
        {M::WATCH_ALREADY_CONFIRMED, 9, presenter, 0, false, false},
        {M::WATCH_ALREADY_CONFIRMED, 0, presenter, 0, false, false},
        {M::REMOTE_CONTROL_REQUESTED, 9, presenter, 0, false, true}, // any viewer may ask
        // Clipboard text: from the holder to the presenter, from the presenter to the holder.
        {M::CLIPBOARD, 3, presenter, 0, false, true},
        {M::CLIPBOARD, 9, presenter, 0, false, false},
        {M::CLIPBOARD, 1, controlling, 0, false, true},
        {M::CLIPBOARD, 1, viewer, 0, false, false}, // not while this viewer holds no control
        {M::CLIPBOARD, 9, controlling, 0, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.accepted, ModuleKindTable::accepts(c.subtype, c.sender, c.roles, c.about, c.stop))
            << "subtype " << c.subtype << " from " << c.sender;
}
