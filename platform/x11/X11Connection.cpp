#include "platform/x11/X11Connection.h"

#include "foundation/base/Log.h"
#include "platform/x11/X11ErrorTrap.h"

#include <algorithm>
#include <mutex>
#include <set>

namespace velmio {

namespace {

int recordError(Display* display, XErrorEvent* event) {
    X11ErrorTrap::record(display, event->error_code);
    return 0;
}

// The displays of our connections, and the I/O error handler found before ours. Never
// destroyed: threads still running while the program ends may look here.
struct OwnDisplays {
    std::mutex lock;
    std::set<Display*> displays;
    XIOErrorHandler previous = nullptr;
};

OwnDisplays& own() {
    static OwnDisplays* displays = new OwnDisplays;
    return *displays;
}

// Ours: nothing here (the connection's exit handler marks it broken and Xlib goes on with
// failures). Another's (the toolkit's): its own handler, which may end the program.
int onIoError(Display* display) {
    XIOErrorHandler previous = nullptr;
    {
        std::lock_guard<std::mutex> guard(own().lock);
        if (own().displays.count(display) != 0)
            return 0;
        previous = own().previous;
    }
    return previous ? previous(display) : 0;
}

} // namespace

void X11Connection::prepareXlib() {
    static std::once_flag once;
    std::call_once(once, [] {
        XInitThreads();
        XSetErrorHandler(recordError);
    });
    std::lock_guard<std::mutex> guard(own().lock);
    XIOErrorHandler current = XSetIOErrorHandler(onIoError);
    if (current != onIoError)
        own().previous = current;
}

void X11Connection::onConnectionLost(Display*, void* self) {
    auto* connection = static_cast<X11Connection*>(self);
    if (connection->m_broken.exchange(true))
        return;
    if (connection->m_log)
        connection->m_log->log("X11: the connection to the display is lost: no more %s", connection->m_purpose);
}

X11Connection::X11Connection(const char* displayName, const char* purpose, Log* log)
    : m_purpose(purpose ? purpose : ""), m_log(log) {
    prepareXlib();
    m_display = XOpenDisplay(displayName);
    if (!m_display) {
        if (log)
            log->log("X11: cannot open the display %s: no %s", displayName ? displayName : "(DISPLAY)", purpose);
        return;
    }
    XSetIOErrorExitHandler(m_display, &X11Connection::onConnectionLost, this);
    std::lock_guard<std::mutex> guard(own().lock);
    own().displays.insert(m_display);
}

Rect X11Connection::rootBounds() {
    if (!isOpen())
        return Rect::fromSize(0, 0, 0, 0);
    ::Window rootReturn = 0;
    int x = 0, y = 0;
    unsigned int width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(m_display, root(), &rootReturn, &x, &y, &width, &height, &border, &depth))
        return Rect::fromSize(0, 0, 0, 0);
    // The protocol keeps coordinates in 16 signed bits: nothing larger is a screen.
    constexpr unsigned int MaxSide = 32767;
    return Rect::fromSize(0, 0, static_cast<int>(std::min(width, MaxSide)),
                          static_cast<int>(std::min(height, MaxSide)));
}

X11Connection::~X11Connection() {
    if (!m_display)
        return;
    {
        std::lock_guard<std::mutex> guard(own().lock);
        own().displays.erase(m_display);
    }
    XCloseDisplay(m_display);
}

} // namespace velmio
