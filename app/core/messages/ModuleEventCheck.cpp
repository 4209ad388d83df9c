#include "app/core/messages/ModuleEventCheck.h"

#include "app/core/messages/ModuleKindTable.h"
#include "app/core/messages/ModulePayloadCodec.h"

namespace velmio {

int ModuleEventCheck::subtypeOf(const ControllerEvent& event) {
    if (event.kind != 0 || event.sender == 0)
        return event.kind;
    return ModuleKindTable::kindOfEvent(event.type, event.a);
}

ModuleSubject ModuleEventCheck::subjectOf(ControllerEvent& event) {
    const ModuleKindTable::Row* kind = ModuleKindTable::find(subtypeOf(event));
    return kind ? kind->codec->subjectOf(event) : ModuleSubject{};
}

bool ModuleEventCheck::accepts(ControllerEvent& event, const std::function<ModuleSenderPolicy::Roles()>& roles) {
    const int kind = subtypeOf(event);
    if (kind == 0)
        return true;
    return ModuleKindTable::accepts(kind, event.sender, roles(), subjectOf(event));
}

} // namespace velmio
