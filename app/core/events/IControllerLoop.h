#pragma once
// IControllerLoop: what the handler families and the controller's hosts ask of the
// controller itself: its event queue, the program's ordered end and its signal to the
// program. The controller
// implements it.
//
// Threads: postEvent, post, admits and isQuitting from any thread; the exits on the GUI
// thread.

#include <cstdint>
#include <memory>

namespace velmio {

class ControllerEvent;

class IControllerLoop {
public:
    virtual ~IControllerLoop() = default;
    // Appends a record without payload to the queue.
    virtual void postEvent(int type, int64_t a = 0, int64_t b = 0) = 0;
    // Appends a record with its payload.
    virtual void post(std::unique_ptr<ControllerEvent> event) = 0;
    // Whether the queue takes a record of that many bytes from this participant now; a
    // refusal counts as one of its dropped records (ControllerEventQueue::admit).
    virtual bool admits(int sender, int64_t bytes) = 0;
    // Set once the program began to end.
    virtual bool isQuitting() = 0;
    // Starts the ordered exit (once).
    virtual void exitApplication() = 0;
    // The same once the current handler has returned.
    virtual void exitApplicationSoon() = 0;
    // What the account or the session allows changed: the program builds its control bar
    // again (the controller's updateAllowedPanels signal). GUI thread.
    virtual void announceAllowedPanels() = 0;
};

} // namespace velmio
