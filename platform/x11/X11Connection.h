#pragma once
// X11Connection: one private connection to the X server, with the lock that serialises its
// use. Every X11 class of the platform layer holds its own connection, so that the
// capture on the user-interface thread, the curtain on the screen thread and the input
// replay on the control thread never share Xlib state.
//
// The first connection made in the process also installs the process-wide Xlib error
// handler (see X11ErrorTrap): an X protocol error never ends the program. Losing the
// display never ends it from here either: Xlib's default answer to a broken connection
// calls exit() on whichever thread noticed, while the user-interface thread may be ending
// the program itself. Each connection has its own I/O-error exit handler that marks it
// broken and returns; from then on isOpen() is false, Xlib's calls on it return at once
// with failures, and the engine threads that use it stop their X work. Ending the program
// is the user-interface thread's part (Qt's own connection notices the loss there).
// Connections that are not ours keep whatever handler was there before.
//
// The screen's size is asked of the server whenever it is needed (rootBounds): RandR grows
// and shrinks the root window while the program runs (a laptop put into its dock, a
// projector plugged in, a VNC client that resizes its desktop), and Xlib's DisplayWidth and
// DisplayHeight keep the size of the connection's start unless the connection handles
// RandR's events itself, which ours do not.

#include "foundation/base/Mutex.h"
#include "platform/Rect.h"

#include <X11/Xlib.h>

#include <atomic>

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

    // Opened, and not broken since (any thread).
    bool isOpen() const { return m_display != nullptr && !m_broken.load(); }
    bool isBroken() const { return m_broken.load(); }
    Display* display() const { return m_display; }
    Window root() const { return m_display ? DefaultRootWindow(m_display) : 0; }
    Mutex& lock() { return m_lock; }

    // The root window as the server has it now, at (0, 0): one round trip. Empty when the
    // connection is not open or the server gives no answer. The caller holds lock().
    Rect rootBounds();

    // Installs the error handlers and enables Xlib's thread support; idempotent. Call before
    // opening any display of one's own (X11Connection does it). The I/O error handler is put
    // back in front when a toolkit replaced it since.
    static void prepareXlib();

private:
    static void onConnectionLost(Display* display, void* self);

    Display* m_display = nullptr;
    Mutex m_lock;
    std::atomic<bool> m_broken{false};
    const char* m_purpose = "";
    Log* m_log = nullptr;
};

} // namespace velmio
