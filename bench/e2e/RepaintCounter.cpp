#include "Roles.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <chrono>
#include <cstdio>

namespace velmio::bench {

namespace {

double nowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

int runRepaints(const QStringList& args) {
    const int at = args.indexOf("--seconds");
    const double seconds = at >= 0 ? args.value(at + 1).toDouble() : 10.0;
    // A repaint of the viewer window draws its area in several pieces (bands of rows) within
    // a millisecond or two; damage that follows the last within this gap is the same repaint.
    constexpr double SameRepaintSeconds = 0.004;
    Display* display = XOpenDisplay(nullptr);
    int eventBase = 0, errorBase = 0;
    if (!display || !XDamageQueryExtension(display, &eventBase, &errorBase)) {
        std::fprintf(stderr, "e2e_bench repaints: no X display with DAMAGE\n");
        return 1;
    }
    // --window ID: that window alone (the viewer window), else the whole screen.
    Window window = DefaultRootWindow(display);
    if (const int w = args.indexOf("--window"); w >= 0)
        window = static_cast<Window>(args.value(w + 1).toULong(nullptr, 0));
    Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    const double start = nowSeconds();
    double last = -1;
    long repaints = 0, rectangles = 0;
    for (;;) {
        const double now = nowSeconds();
        if (now - start >= seconds)
            break;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        ::poll(&fd, 1, static_cast<int>((seconds - (now - start)) * 1000) + 1);
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != eventBase + XDamageNotify)
                continue;
            const double when = nowSeconds();
            ++rectangles;
            if (last < 0 || when - last > SameRepaintSeconds)
                ++repaints;
            last = when;
        }
    }
    const double elapsed = nowSeconds() - start;
    std::printf("repaints=%ld rectangles=%ld seconds=%.3f per_second=%.2f\n", repaints, rectangles, elapsed,
                repaints / elapsed);
    std::fflush(stdout);
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    return 0;
}

} // namespace velmio::bench
