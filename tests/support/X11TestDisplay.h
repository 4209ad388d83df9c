#pragma once
// A test's own connection to the X server (the Xvfb that scripts/test starts, or a server
// the test started itself) and plain windows painted with a known picture, made directly
// through Xlib.

#include <gtest/gtest.h> // before Xlib, whose macros (None, Bool) clash with gtest's names

#include "platform/x11/X11Connection.h"
#include "tests/support/WaitUntil.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <thread>

namespace velmio::test {

class X11TestDisplay {
public:
    // name: the display (null: $DISPLAY).
    explicit X11TestDisplay(const char* name = nullptr) {
        X11Connection::prepareXlib();
        display = XOpenDisplay(name);
    }
    ~X11TestDisplay() {
        if (display)
            XCloseDisplay(display);
    }
    X11TestDisplay(const X11TestDisplay&) = delete;
    X11TestDisplay& operator=(const X11TestDisplay&) = delete;

    Window root() const { return DefaultRootWindow(display); }

    // A mapped window at (x, y) whose background shows picture(x, y) (window coordinates,
    // 0x00RRGGBB), stacked on top of everything made before.
    Window makeWindow(int x, int y, int width, int height, const std::function<uint32_t(int, int)>& picture,
                      long eventMask = ExposureMask | StructureNotifyMask) {
        int screen = DefaultScreen(display);
        XSetWindowAttributes attributes{};
        attributes.override_redirect = True; // no window manager moves or decorates it
        attributes.event_mask = eventMask;
        Window w = XCreateWindow(display, root(), x, y, static_cast<unsigned>(width), static_cast<unsigned>(height), 0,
                                 CopyFromParent, InputOutput, CopyFromParent, CWOverrideRedirect | CWEventMask,
                                 &attributes);
        Pixmap pixmap = XCreatePixmap(display, w, static_cast<unsigned>(width), static_cast<unsigned>(height),
                                      static_cast<unsigned>(DefaultDepth(display, screen)));
        char* data = static_cast<char*>(std::malloc(static_cast<size_t>(width) * height * 4));
        XImage* image = XCreateImage(display, DefaultVisual(display, screen),
                                     static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, 0, data,
                                     static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
        for (int py = 0; py < height; ++py)
            for (int px = 0; px < width; ++px)
                XPutPixel(image, px, py, picture(px, py) & 0xFFFFFF);
        GC gc = XCreateGC(display, pixmap, 0, nullptr);
        XPutImage(display, pixmap, gc, image, 0, 0, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height));
        XFreeGC(display, gc);
        XDestroyImage(image); // frees data
        XSetWindowBackgroundPixmap(display, w, pixmap);
        XFreePixmap(display, pixmap);
        XMapRaised(display, w);
        XSync(display, False);
        waitFor(w, MapNotify);
        XClearWindow(display, w);
        XSync(display, False);
        return w;
    }

    void setCardinal(Window w, const char* property, unsigned long value) {
        Atom atom = XInternAtom(display, property, False);
        XChangeProperty(display, w, atom, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&value),
                        1);
        XSync(display, False);
    }

    void setWindowType(Window w, const char* type) {
        Atom property = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
        Atom value = XInternAtom(display, type, False);
        XChangeProperty(display, w, property, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&value),
                        1);
        XSync(display, False);
    }

    // Waits (at most kPatience) for an event of that type on w; false on time-out.
    bool waitFor(Window w, int type, XEvent* out = nullptr) {
        auto deadline = std::chrono::steady_clock::now() + kPatience;
        XEvent event;
        while (std::chrono::steady_clock::now() < deadline) {
            while (XPending(display) > 0) {
                XNextEvent(display, &event);
                if (event.xany.window == w && event.type == type) {
                    if (out)
                        *out = event;
                    return true;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    Display* display = nullptr;
};

#define VELMIO_REQUIRE_X11(testDisplay)                                                                                \
    if (!(testDisplay).display)                                                                                        \
    GTEST_SKIP() << "no X display (scripts/test runs these on an Xvfb server of its own)"

} // namespace velmio::test
