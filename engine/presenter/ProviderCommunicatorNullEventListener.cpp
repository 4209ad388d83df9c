#include "engine/presenter/ProviderCommunicatorNullEventListener.h"

#include "engine/presenter/ViewerClickPointer.h"

namespace velmio {

void ProviderCommunicatorNullEventListener::onClickPointer(int, ClickPointerEvent* event) {
    if (!event)
        return;
    // The window belongs to the GUI thread: it is deleted there, whichever thread we are on.
    if (event->pointer)
        event->pointer->deleteLater();
    delete event;
}

} // namespace velmio
