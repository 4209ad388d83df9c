#pragma once
// X11Connection: one private connection to the X server, with the lock that serialises its
// use. Every X11 class of the platform layer holds its own connection, so that the
// capture on the user-interface thread, the curtain on the screen thread and the input
// replay on the control thread never share Xlib state.
//
// The first connection made in the process also installs the process-wide Xlib error
// handler (see X11ErrorTrap): an X protocol error never ends the program.

#include "foundation/base/Mutex.h"

#include <X11/Xlib.h>

namespace velmio {

class Log;

class X11Connection {
public:
    // Opens the display (null: $DISPLAY). isOpen() tells whether it worked; a failure is
    // logged with the purpose given (e.g. "screen capture").
    X11Connection(const char* displayName, const char* purpose, Log* log);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    bool isOpen() const { return m_display != nullptr; }
    Display* display() const { return m_display; }
    Window root() const { return m_display ? DefaultRootWindow(m_display) : 0; }
    Mutex& lock() { return m_lock; }

    // Installs the error handler and enables Xlib's thread support; idempotent. Call before
    // opening any display of one's own (X11Connection does it).
    static void prepareXlib();

private:
    Display* m_display = nullptr;
    Mutex m_lock;
};

} // namespace velmio
