#include "app/core/SessionEventHandlers.h"

#include "app/core/ControllerEventType.h"
#include "app/core/Jux.h"

namespace velmio {

void SessionEventHandlers::handle(ControllerEvent& event) {
    switch (event.type) {
    case EventType::SessionCreated:
        // The presenter's own session: the curtain starts from the stored choices, and the
        // first viewers see the welcome image.
        m_jux.curtainManager().init(m_jux.curtainChoices());
        m_jux.startWelcomeImage();
        break;
    default:
        notHandled(event, "session");
        break;
    }
    m_jux.ui().sessionStateChanged();
}

} // namespace velmio
