#pragma once
// ContentEventHandlers: the module messages with content (chat, names, status signs,
// colours, the logo, the whiteboard, session texts and settings, web-address pushes),
// previews, dropped files, and the proxy-credential question of the network threads.
//
// Handled here: the credential question (asked through the prompts; the answer, or a
// cancel, always wakes the waiting thread), received session settings (applied on this
// thread) and the whiteboard messages (to the whiteboard panel with their sender). The
// others wait for the panels that show them.

#include "app/core/EventHandlerFamily.h"

namespace velmio {

class ContentEventHandlers : public EventHandlerFamily {
public:
    using EventHandlerFamily::EventHandlerFamily;
    void handle(ControllerEvent& event) override;

private:
    void onProxyCredentialsRequested(uint64_t serial);
    void onSessionSettings(ControllerEvent& event);
    void onWhiteboardMessage(ControllerEvent& event);
};

} // namespace velmio
