#pragma once
// FakeWindowSource: a window list set by the test. Any thread; calls are serialised.

#include "platform/IWindowSource.h"

#include <map>
#include <mutex>

namespace velmio {

class FakeWindowSource : public IWindowSource {
public:
    explicit FakeWindowSource(const Rect& screen = Rect::fromSize(0, 0, 640, 480)) : m_screen(screen) {}

    // Topmost first.
    void setWindows(const Array<WindowInfo>& windows);
    void setForeground(WindowId id);
    void setScreenBounds(const Rect& screen);
    // Title and icon of a window (kept when the window list changes).
    void setTitle(WindowId id, const String& title);
    void setIcon(WindowId id, const WindowIcon& icon);
    // While set, listWindows reports failure.
    void setFailing(bool failing);
    int listCount() const;

    bool listWindows(Array<WindowInfo>& out) override;
    WindowId foregroundWindow() override;
    Rect screenBounds() override;
    String windowTitle(WindowId window) override;
    bool windowIcon(WindowId window, WindowIcon& out) override;

private:
    mutable std::mutex m_lock;
    Array<WindowInfo> m_windows;
    WindowId m_foreground = 0;
    Rect m_screen;
    std::map<WindowId, String> m_titles;
    std::map<WindowId, WindowIcon> m_icons;
    bool m_failing = false;
    int m_lists = 0;
};

} // namespace velmio
