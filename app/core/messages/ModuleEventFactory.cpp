#include "app/core/messages/ModuleEventFactory.h"

#include "app/core/messages/ModulePayloadCodec.h"
#include "app/messages/ModulePayload.h"

namespace velmio {

std::unique_ptr<ControllerEvent> ModuleEventFactory::make(int sender, int subtype, const char* data, int length) {
    const ModuleKindTable::Row* kind = ModuleKindTable::find(subtype);
    return kind ? make(*kind, sender, data, length) : nullptr;
}

std::unique_ptr<ControllerEvent> ModuleEventFactory::make(const ModuleKindTable::Row& kind, int sender,
                                                          const char* data, int length) {
    if (kind.event == 0)
        return nullptr;
    std::unique_ptr<ControllerEvent> made = decode(kind, sender, data, length);
    if (!made)
        return nullptr;
    made->type = kind.event;
    if (kind.numbers)
        kind.numbers(*made, length);
    return made;
}

std::unique_ptr<ControllerEvent> ModuleEventFactory::decode(const ModuleKindTable::Row& kind, int sender,
                                                            const char* data, int length) {
    if (!ModulePayload::isAcceptableLength(data, length))
        return nullptr;
    auto made = std::make_unique<ControllerEvent>(0, 0, 0, sender);
    made->kind = kind.code;
    made->bytes = length;
    if (!kind.codec->decodeInto(*made, data, length))
        return nullptr;
    return made;
}

} // namespace velmio
