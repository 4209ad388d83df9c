#pragma once
// ModuleEventCheck: the sender check of ModuleSenderPolicy applied to a record of the
// controller's queue. The record's type names the module subtype it came from; the subject
// (the participant a status, name, colour or remote-control state is about) is read from
// its decoded payload. A record that did not come from a module message passes.
//
// GUI thread (the dispatch), or any thread for a record it holds. Nothing is thrown.

#include "app/core/controller/events/ControllerEvent.h"
#include "app/messages/ModuleSenderPolicy.h"

#include <functional>

namespace velmio {

class ModuleEventCheck {
public:
    // The module subtype the event came from (a watch answer: the subtype it carries);
    // 0 for an event that is not a module message.
    static int subtypeOf(const ControllerEvent& event);
    // The participant the decoded payload names (0 when none) and whether it is a
    // remote-control stop.
    static void subjectOf(ControllerEvent& event, int& aboutId, bool& stop);
    // Whether the sender may send the event. The roles are asked for only when the event
    // is one the policy checks (most records pass without them).
    static bool accepts(ControllerEvent& event, const std::function<ModuleSenderPolicy::Roles()>& roles);
};

} // namespace velmio
