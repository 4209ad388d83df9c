#pragma once
// ModuleEventFactory: turns a received module message with content (chat, names, colours,
// settings, remote-control state, keys, the whiteboard, the logo, the session flags) into
// the controller event that carries it to the GUI thread. The payload is decoded here,
// through the payload decoders, and travels decoded; a payload that does not decode gives
// no event at all, so a hostile message never reaches a handler.
//
// Which role handles which subtype is the caller's business (ModuleSubtype::isHandled);
// the role-specific subtypes (1-7, 20, 64) are not made here. Pure; any thread.

#include "app/core/controller/events/ControllerEvent.h"

#include <memory>

namespace velmio {

class ModuleEventFactory {
public:
    // The event for the message, or null for a subtype not made here or a payload that
    // does not decode. The event's sender is senderId, its bytes the payload's length.
    static std::unique_ptr<ControllerEvent> make(int senderId, int subtype, const char* data, int length);
    // The event type a content subtype becomes (0 for none).
    static int eventTypeOf(int subtype);

private:
    static std::unique_ptr<ControllerEvent> decode(int senderId, int subtype, const char* data, int length);
};

} // namespace velmio
