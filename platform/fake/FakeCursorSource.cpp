#include "platform/fake/FakeCursorSource.h"

namespace velmio {

void FakeCursorSource::setCursor(const CursorImage& image) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_image = image;
}

void FakeCursorSource::setUnavailable(bool unavailable) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_unavailable = unavailable;
}

void FakeCursorSource::setPosition(int x, int y) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_x = x;
    m_y = y;
}

bool FakeCursorSource::currentCursor(CursorImage& image) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_unavailable) {
        image = CursorImage();
        return false;
    }
    image = m_image;
    return true;
}

bool FakeCursorSource::cursorPosition(int& x, int& y) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_unavailable)
        return false;
    x = m_x;
    y = m_y;
    return true;
}

} // namespace velmio
