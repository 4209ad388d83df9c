#pragma once
// IWindowSource: the top-level windows of the desktop for the curtain.
//
// Implementations: X11WindowSource and FakeWindowSource. The curtain calls it under its own
// lock from the presenter's screen and control threads and from the user-interface thread;
// an implementation serialises its own calls.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"
#include "platform/WindowIcon.h"
#include "platform/WindowInfo.h"

namespace velmio {

class IWindowSource {
public:
    virtual ~IWindowSource() = default;

    // Replaces out with every top-level window in stacking order, topmost first, including
    // windows that are not showing (without the Visible flag) so that callers can tell a
    // hidden window from a vanished one. Returns false when the list could not be read
    // (out is then unreliable). Throws MemoryException.
    virtual bool listWindows(Array<WindowInfo>& out) = 0;

    // The window that has the keyboard focus (the active window); 0 when none.
    virtual WindowId foregroundWindow() = 0;

    // The whole desktop area in which windows can show (the root window).
    virtual Rect screenBounds() = 0;

    // The title of a window listed by listWindows, as UTF-8 text (at most MaxTitleBytes,
    // cut at a character boundary); empty when it has none or is gone. Cheap enough for
    // the application windows every few hundred milliseconds, not for every frame.
    virtual String windowTitle(WindowId window) = 0;
    // The window's icon entry nearest WindowIcon::PreferredSize; false (out empty) when it
    // has none, its icon is malformed, or the window is gone. Throws MemoryException.
    virtual bool windowIcon(WindowId window, WindowIcon& out) = 0;

    static constexpr int MaxTitleBytes = 1024;
};

} // namespace velmio
