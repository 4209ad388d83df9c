#include "platform/fake/FakeWindowSource.h"

namespace velmio {

void FakeWindowSource::setWindows(const Array<WindowInfo>& windows) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_windows = windows;
}

void FakeWindowSource::setForeground(WindowId id) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_foreground = id;
}

void FakeWindowSource::setScreenBounds(const Rect& screen) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_screen = screen;
}

void FakeWindowSource::setFailing(bool failing) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_failing = failing;
}

int FakeWindowSource::listCount() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_lists;
}

bool FakeWindowSource::listWindows(Array<WindowInfo>& out) {
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_lists;
    if (m_failing)
        return false;
    out = m_windows;
    return true;
}

WindowId FakeWindowSource::foregroundWindow() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_foreground;
}

Rect FakeWindowSource::screenBounds() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_screen;
}

void FakeWindowSource::setTitle(WindowId id, const String& title) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_titles[id] = title;
}

void FakeWindowSource::setIcon(WindowId id, const WindowIcon& icon) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_icons[id] = icon;
}

String FakeWindowSource::windowTitle(WindowId window) {
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_titles.find(window);
    return it == m_titles.end() ? String() : it->second;
}

bool FakeWindowSource::windowIcon(WindowId window, WindowIcon& out) {
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_icons.find(window);
    if (it == m_icons.end() || it->second.isEmpty()) {
        out = WindowIcon();
        return false;
    }
    out = it->second;
    return true;
}

} // namespace velmio
