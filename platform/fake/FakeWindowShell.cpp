#include "platform/fake/FakeWindowShell.h"

#include "platform/WindowCover.h"

namespace velmio {

bool FakeWindowShell::isCovered(WindowId window, const Rect& frame) {
    return isWindowCovered(windows, window, frame, ownProcess);
}

} // namespace velmio
