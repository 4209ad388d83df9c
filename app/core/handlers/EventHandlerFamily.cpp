#include "app/core/handlers/EventHandlerFamily.h"

#include "app/core/ui/ControllerOutlets.h"

namespace velmio {

void EventHandlerFamily::notHandled(const ControllerEvent& event, const char* family) {
    m_out.log("%s event %d (%lld, %lld) from %d: not acted on", family, event.type, static_cast<long long>(event.a),
              static_cast<long long>(event.b), event.sender);
}

} // namespace velmio
