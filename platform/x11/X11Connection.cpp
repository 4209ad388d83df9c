#include "platform/x11/X11Connection.h"

#include "foundation/base/Log.h"
#include "platform/x11/X11ErrorTrap.h"

#include <mutex>

namespace velmio {

namespace {

int recordError(Display* display, XErrorEvent* event) {
    X11ErrorTrap::record(display, event->error_code);
    return 0;
}

} // namespace

void X11Connection::prepareXlib() {
    static std::once_flag once;
    std::call_once(once, [] {
        XInitThreads();
        XSetErrorHandler(recordError);
    });
}

X11Connection::X11Connection(const char* displayName, const char* purpose, Log* log) {
    prepareXlib();
    m_display = XOpenDisplay(displayName);
    if (!m_display && log)
        log->log("X11: cannot open the display %s: no %s", displayName ? displayName : "(DISPLAY)", purpose);
}

X11Connection::~X11Connection() {
    if (m_display)
        XCloseDisplay(m_display);
}

} // namespace velmio
