#pragma once
// X11ErrorTrap: catches the X protocol errors of one connection while it lives.
//
// Xlib reports errors asynchronously to one process-wide handler; by default that handler
// ends the program. X11Connection::prepareXlib replaces it with one that records the first
// error for the connection of an active trap and ignores every other error (it is logged
// nowhere: an error outside a trap belongs to a request whose failure the caller already
// tolerates). A trap is used on the thread that holds the connection's lock.

#include <X11/Xlib.h>

namespace velmio {

class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    // Waits until the server has answered every request sent so far (XSync) and returns the
    // first error code caught since the trap began or since the last call (0: none).
    int sync();

    // Used by the process-wide handler: records an error for display when a trap is active.
    static void record(Display* display, int errorCode);

private:
    Display* m_display;
};

} // namespace velmio
