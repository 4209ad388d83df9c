#include "app/core/SessionEventHandlers.h"

#include "app/core/Jux.h"

namespace velmio {

void SessionEventHandlers::handle(ControllerEvent& event) {
    notHandled(event, "session");
    m_jux.ui().sessionStateChanged();
}

} // namespace velmio
