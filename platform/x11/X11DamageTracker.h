#pragma once
// X11DamageTracker: what the X server reports as drawn on the screen since the last look,
// through the DAMAGE extension (with XFixes regions). The screen grabber uses it to leave
// an unchanged screen unread.
//
// Damage is tracked on the root window, which covers everything drawn in the windows on
// it. The extension is probed when the tracker is made; without it (or without XFixes 2)
// isAvailable() is false and the loss is logged once.
//
// Threads: the grabber's; every call is made with the connection's lock held.

#include "platform/Rect.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>

namespace velmio {

class Log;

class X11DamageTracker {
public:
    // display and root are the grabber's connection; log (may be null) is not owned.
    X11DamageTracker(Display* display, Window root, Log* log);
    ~X11DamageTracker();
    X11DamageTracker(const X11DamageTracker&) = delete;
    X11DamageTracker& operator=(const X11DamageTracker&) = delete;

    bool isAvailable() const { return m_damage != 0; }
    // Takes (and clears) what was drawn since the last call: true when any of it touches
    // area (root coordinates). Without the extension always true.
    bool takeDamage(const Rect& area);

private:
    Display* m_display;
    Damage m_damage = 0;
    XserverRegion m_region = 0;
};

} // namespace velmio
