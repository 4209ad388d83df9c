#pragma once
// FakeWindowShell: records the task-bar choice per window and answers the covered test
// from a window list set by the test (topmost first), through the same walk as the X11
// one. Single thread.

#include "platform/IWindowShell.h"

#include <cstdint>
#include <map>

namespace velmio {

class FakeWindowShell : public IWindowShell {
public:
    void setTaskbarEntry(WindowId window, bool shown) override {
        taskbar[window] = shown;
        ++taskbarCalls;
    }
    bool isCovered(WindowId window, const Rect& frame) override;
    Rect systemTrayFrame() override { return trayFrame; }

    std::map<WindowId, bool> taskbar;
    int taskbarCalls = 0;
    Array<WindowInfo> windows;
    int64_t ownProcess = 1;
    Rect trayFrame; // none
};

} // namespace velmio
