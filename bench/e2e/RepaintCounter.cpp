#include "Roles.h"
#include "StampMarker.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace velmio::bench {

namespace {

double nowSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The scene's stamp as the screen shows it at its top-left corner (a viewer full screen at
// 1:1): the middle pixel of each marker box; false when the screen cannot be read there.
bool readStamp(Display* display, uint32_t* stamp) {
    XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, StampMarker::Width, StampMarker::Box,
                              AllPlanes, ZPixmap);
    if (!image)
        return false;
    uint32_t value = 0;
    for (int i = 0; i < StampMarker::Bits; ++i) {
        const unsigned long pixel = XGetPixel(image, i * StampMarker::Box + StampMarker::Box / 2, StampMarker::Box / 2);
        const int level = static_cast<int>((pixel >> 16) & 0xFF) + static_cast<int>((pixel >> 8) & 0xFF) +
                          static_cast<int>(pixel & 0xFF);
        if (level > 3 * 128)
            value |= 1u << (StampMarker::Bits - 1 - i);
    }
    XDestroyImage(image);
    *stamp = value;
    return true;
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
    // --markers: also count the updates by the scene's stamp (StampMarker) at the screen's
    // top-left corner, as a viewer full screen at 1:1 shows it: each new stamp the screen shows
    // is one update, however many pieces drew it, the same way for any viewer. Read once
    // the damage over the marker has been quiet for the repaint gap.
    const bool markers = args.contains("--markers");
    Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    const double start = nowSeconds();
    double last = -1;
    long repaints = 0, rectangles = 0, stamps = 0;
    bool markerDamaged = false;
    uint32_t lastStamp = 0;
    bool haveStamp = false;
    std::vector<uint32_t> ages; // microseconds from the scene's stamp to its reading here
    for (;;) {
        const double now = nowSeconds();
        if (now - start >= seconds)
            break;
        int waitMs = static_cast<int>((seconds - (now - start)) * 1000) + 1;
        if (markerDamaged)
            waitMs = std::min(waitMs, static_cast<int>(SameRepaintSeconds * 1000) + 1);
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        ::poll(&fd, 1, waitMs);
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
            const auto& area = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
            if (markers && area.y < StampMarker::Box && area.x < StampMarker::Width)
                markerDamaged = true;
        }
        uint32_t stamp = 0;
        if (markerDamaged && nowSeconds() - last > SameRepaintSeconds && readStamp(display, &stamp)) {
            markerDamaged = false;
            if (!haveStamp || stamp != lastStamp) {
                // The first stamp read is the picture already shown: it counts no update.
                if (haveStamp) {
                    ++stamps;
                    ages.push_back(StampMarker::ageMicros(stamp));
                }
                lastStamp = stamp;
                haveStamp = true;
            }
        }
    }
    const double elapsed = nowSeconds() - start;
    std::printf("repaints=%ld rectangles=%ld seconds=%.3f per_second=%.2f", repaints, rectangles, elapsed,
                repaints / elapsed);
    if (markers) {
        std::sort(ages.begin(), ages.end());
        const double age = ages.empty() ? 0.0 : ages[ages.size() / 2] / 1000.0;
        std::printf(" stamps=%ld stamps_per_second=%.2f stamp_age_ms=%.1f", stamps, stamps / elapsed, age);
    }
    std::printf("\n");
    std::fflush(stdout);
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    return 0;
}

} // namespace velmio::bench
