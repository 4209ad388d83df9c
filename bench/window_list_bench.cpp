// The curtain's questions to the X server, asked for every frame the presenter sends: the
// window list, the screen's bounds and the active window, on the display in $DISPLAY with
// a desktop of the bench's own (kWindows windows at the root, a third of them mapped, as a
// program's hidden menus, balloons and dialogs are). Two cases: nothing changes between
// two frames (the usual frame), and a window moves before every frame (a window dragged
// while the screen is shared). Run it on an X server of its own, e.g.
//   Xvfb :55 -screen 0 1920x1080x24 & DISPLAY=:55 window_list_bench
// Processor times here are the bench's alone: the X server's part of each round trip shows
// in the real time.

#include "platform/x11/X11WindowSource.h"

#include <benchmark/benchmark.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <vector>

using namespace velmio;

namespace {

constexpr int kWindows = 30;

struct Desktop {
    Display* display = XOpenDisplay(nullptr);
    std::vector<Window> windows;

    Desktop() {
        if (!display)
            return;
        Window root = DefaultRootWindow(display);
        Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
        Atom normal = XInternAtom(display, "_NET_WM_WINDOW_TYPE_NORMAL", False);
        for (int i = 0; i < kWindows; ++i) {
            XSetWindowAttributes attributes{};
            attributes.override_redirect = True;
            attributes.background_pixel = 0x204060u + static_cast<unsigned>(i) * 0x010203u;
            Window w = XCreateWindow(display, root, 20 + i * 13, 20 + i * 11, 300, 200, 0, CopyFromParent, InputOutput,
                                     CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
            XChangeProperty(display, w, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&normal),
                            1);
            if (i % 3 == 0)
                XMapWindow(display, w);
            windows.push_back(w);
        }
        XSync(display, False);
    }
    ~Desktop() {
        if (display)
            XCloseDisplay(display); // takes its windows along
    }
};

Desktop& desktop() {
    static Desktop d;
    return d;
}

void ask(X11WindowSource& source, Array<WindowInfo>& list) {
    source.listWindows(list);
    benchmark::DoNotOptimize(source.screenBounds());
    benchmark::DoNotOptimize(source.foregroundWindow());
}

// moves: a window of the bench moves before every frame, so that every call reads afresh.
void frames(benchmark::State& state, bool moves) {
    Desktop& d = desktop();
    if (!d.display) {
        state.SkipWithError("no X display");
        return;
    }
    X11WindowSource source;
    Array<WindowInfo> list;
    int step = 0;
    for (auto _ : state) {
        if (moves) {
            XMoveWindow(d.display, d.windows[0], 20 + (step++ & 63), 20);
            XSync(d.display, False);
        }
        ask(source, list);
    }
    state.counters["windows"] = list.count;
}

void Unchanged(benchmark::State& state) { frames(state, false); }
void AWindowMoves(benchmark::State& state) { frames(state, true); }

BENCHMARK(Unchanged)->Unit(benchmark::kMicrosecond);
BENCHMARK(AWindowMoves)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
