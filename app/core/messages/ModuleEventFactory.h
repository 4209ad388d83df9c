#pragma once
// ModuleEventFactory: turns a received module message into the controller event its kind
// becomes (ModuleKindTable): the payload is decoded by the kind's codec and travels as its
// typed value; the event names its kind, its sender and the payload's size, and a and b
// carry what the table says. A payload that does not decode gives no event at all, so a
// hostile message never reaches a handler.
//
// Which role handles which kind, and the kinds handled at once, are the listeners' business.
// Pure; any thread.

#include "app/core/events/ControllerEvent.h"
#include "app/core/messages/ModuleKindTable.h"

#include <memory>

namespace velmio {

class ModuleEventFactory {
public:
    // The event for the message, or null for a kind that becomes no event or a payload that
    // does not decode.
    static std::unique_ptr<ControllerEvent> make(int senderId, int subtype, const char* data, int length);
    static std::unique_ptr<ControllerEvent> make(const ModuleKindTable::Row& kind, int senderId, const char* data,
                                                 int length);
    // The payload decoded into a record that is no event (type 0), for a kind handled at
    // once; null when it does not decode.
    static std::unique_ptr<ControllerEvent> decode(const ModuleKindTable::Row& kind, int senderId, const char* data,
                                                   int length);
};

} // namespace velmio
