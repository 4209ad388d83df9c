#pragma once
// isWindowCovered: the "covered by another window" test over a window list (topmost
// first). Walks the list down to the own window (its id, or the first visible
// application window of the own process that intersects the frame when the window
// manager lists frames instead of client windows): the first visible application or
// utility window of another process that intersects `frame` makes it true.

#include "platform/IWindowSource.h"

#include <cstdint>

namespace velmio {

bool isWindowCovered(const Array<WindowInfo>& windows, WindowId own, const Rect& frame, int64_t ownProcess);

} // namespace velmio
