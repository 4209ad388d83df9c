#pragma once
// Whether capture and input injection reach the desktop the user sees through this
// program's own means. On X11 they always do: a locked screen or a password prompt is a
// window on the same display, not a separate desktop, so there is no second path through
// a helper service. Any thread.

namespace velmio {

// Checks now and remembers the result.
bool isInputDesktopOurs();
// The result of the last check (a check is made when none was).
bool lastInputDesktopOurs();

} // namespace velmio
