#pragma once
// EventHandlerFamily: the base of the controller's handler families. Each family is one
// class the controller holds and handles the event types the table gives it, on the GUI
// thread. A type a family does not act on yet is logged and dropped (its payload is freed
// with the record). Each family receives in its constructor the collaborators it uses and
// holds references to them; the controller owns them all.

#include "app/core/events/ControllerEvent.h"

namespace velmio {

class ControllerOutlets;

class EventHandlerFamily {
public:
    explicit EventHandlerFamily(ControllerOutlets& out) : m_out(out) {}
    virtual ~EventHandlerFamily() = default;
    EventHandlerFamily(const EventHandlerFamily&) = delete;
    EventHandlerFamily& operator=(const EventHandlerFamily&) = delete;

    virtual void handle(ControllerEvent& event) = 0;

protected:
    // The event reached its family, which does not act on it yet.
    void notHandled(const ControllerEvent& event, const char* family);

    ControllerOutlets& m_out;
};

} // namespace velmio
