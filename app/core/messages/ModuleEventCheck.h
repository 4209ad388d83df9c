#pragma once
// ModuleEventCheck: the sender check of a record of the controller's queue that was made of
// a module message: the rule its kind names in ModuleKindTable, weighed against whom its
// decoded payload is about (ModuleSenderPolicy). The kind is the one the record names
// (ModuleEventFactory sets it); a record that names none but has a sender and the type of an
// event a kind becomes is checked as that kind all the same (no other source gives such a
// record a sender). A record that was not made of a module message passes, and the roles are
// not even gathered for it.
//
// GUI thread (the dispatch), or any thread for a record it holds. Nothing is thrown.

#include "app/core/events/ControllerEvent.h"
#include "app/messages/ModuleSenderPolicy.h"

#include <functional>

namespace velmio {

class ModuleEventCheck {
public:
    // The module kind the event was made of; 0 for an event that was not made of one.
    static int subtypeOf(const ControllerEvent& event);
    // Whom the decoded payload is about (nobody when it names nobody).
    static ModuleSubject subjectOf(ControllerEvent& event);
    // Whether the sender may send the event. The roles are asked for only for a module
    // message's record.
    static bool accepts(ControllerEvent& event, const std::function<ModuleSenderPolicy::Roles()>& roles);
};

} // namespace velmio
