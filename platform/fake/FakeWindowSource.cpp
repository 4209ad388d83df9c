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

} // namespace velmio
