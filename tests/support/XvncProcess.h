#pragma once
// XvncProcess: a private X server whose screen grows and shrinks while clients stay
// connected, as a laptop's does when it is docked or a projector is plugged in: Xvnc
// (tigervnc-standalone-server, installed by scripts/deps) with RandR, listening for no VNC
// viewer. resizeScreen sets the size of its screen, or of any server with RandR that
// offers the size. Gone with the object (see XServerProcess).
//
// The test's thread; nothing is thrown. Programs that include this link Xrandr (through
// platform_x11).

#include "tests/support/ProxyProcess.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/XServerProcess.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <string>

namespace velmio::test {

class XvncProcess : public XServerProcess {
public:
    static bool isInstalled() { return !findProgram("Xvnc").empty(); }
    // What a test that needs it says when it is missing.
    static constexpr const char* kMissing =
        "Xvnc is not installed (scripts/deps installs tigervnc-standalone-server): no X server whose screen can "
        "grow and shrink";

    XvncProcess(int width, int height)
        : XServerProcess("Xvnc", {"-geometry", std::to_string(width) + "x" + std::to_string(height), "-depth", "24",
                                  "-SecurityTypes", "None", "-rfbport", "-1", "-nolisten", "tcp", "-noreset"}) {}
};

// Sets the screen of the display to width x height through RandR, as `xrandr -s WxH` does,
// and waits until the root window has that size. The size must be one the server offers
// (Xvnc offers the usual monitor sizes: 640 x 480 to 1920 x 1200, 1600 x 1200 and 800 x 600
// among them). False when it does not or the change is not made.
inline bool resizeScreen(Display* display, int width, int height) {
    const ::Window root = DefaultRootWindow(display);
    XRRScreenConfiguration* config = XRRGetScreenInfo(display, root);
    if (!config)
        return false;
    int count = 0;
    XRRScreenSize* sizes = XRRConfigSizes(config, &count);
    int index = -1;
    for (int i = 0; i < count; ++i)
        if (sizes[i].width == width && sizes[i].height == height)
            index = i;
    Rotation rotation = RR_Rotate_0;
    XRRConfigCurrentConfiguration(config, &rotation);
    const Status status = index < 0 ? static_cast<Status>(BadValue)
                                    : XRRSetScreenConfig(display, config, root, index, rotation, CurrentTime);
    XRRFreeScreenConfigInfo(config);
    if (status != Success)
        return false;
    return waitUntil([&] {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display, root, &attributes) && attributes.width == width &&
               attributes.height == height;
    });
}

} // namespace velmio::test
