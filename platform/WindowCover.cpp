#include "platform/WindowCover.h"

namespace velmio {

bool isWindowCovered(const Array<WindowInfo>& windows, WindowId own, const Rect& frame, int64_t ownProcess) {
    for (const WindowInfo& w : windows) {
        if (!w.has(WindowInfo::Visible))
            continue;
        Rect box = w.bounds();
        if (box.isEmpty())
            continue;
        bool ours = ownProcess != 0 && w.process == ownProcess;
        if (w.id == own || (ours && w.role == WindowRole::Application && box.intersects(frame)))
            return false;
        if (ours)
            continue;
        if (w.role != WindowRole::Application && w.role != WindowRole::Utility)
            continue;
        if (box.intersects(frame))
            return true;
    }
    return false;
}

} // namespace velmio
