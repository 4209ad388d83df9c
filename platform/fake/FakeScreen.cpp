#include "platform/fake/FakeScreen.h"

namespace velmio {

FakeScreen::FakeScreen(int width, int height) {
    MonitorGeometry monitor;
    monitor.geometry = Rect::fromSize(0, 0, width, height);
    monitor.primary = true;
    m_monitors.add(monitor);
    m_bounds = monitor.geometry;
}

void FakeScreen::setMonitors(const Array<MonitorGeometry>& monitors) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_monitors = monitors;
    Rect bounds;
    for (const MonitorGeometry& m : monitors)
        bounds = bounds.united(m.geometry);
    m_bounds = bounds;
}

void FakeScreen::setDesktopBounds(const Rect& bounds) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_bounds = bounds;
}

void FakeScreen::scriptImage(const VideoFrame& desktopImage) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_script.push_back(desktopImage);
}

void FakeScreen::failGrabs(int n) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_failures = n;
}

int FakeScreen::grabCount() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_grabs;
}

Rect FakeScreen::lastGrabArea() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_lastArea;
}

uint32_t FakeScreen::patternAt(int x, int y) {
    uint32_t ux = static_cast<uint32_t>(x) & 0xFFF;
    uint32_t uy = static_cast<uint32_t>(y) & 0xFFF;
    return 0xFF000000u | ((ux << 12 | uy) ^ 0x5A5A5Au);
}

bool FakeScreen::grab(const Rect& area, VideoFrame& frame) {
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_grabs;
    m_lastArea = area;
    if (m_failures > 0) {
        --m_failures;
        return false;
    }
    if (area.isEmpty()) {
        frame.setSize(0, 0);
        return true;
    }
    frame.setSize(area.width(), area.height());
    const VideoFrame* image = m_script.empty() ? nullptr : &m_script.front();
    for (int y = 0; y < frame.height; ++y) {
        uint32_t* row = frame.pixels.data + static_cast<size_t>(y) * frame.width;
        for (int x = 0; x < frame.width; ++x) {
            int dx = area.left + x;
            int dy = area.top + y;
            if (!m_bounds.contains(dx, dy)) {
                row[x] = 0xFF000000u;
            } else if (image) {
                int ix = dx - m_bounds.left;
                int iy = dy - m_bounds.top;
                row[x] = ix < image->width && iy < image->height
                             ? 0xFF000000u | image->pixels.data[static_cast<size_t>(iy) * image->width + ix]
                             : 0xFF000000u;
            } else {
                row[x] = patternAt(dx, dy);
            }
        }
    }
    if (m_script.size() > 1)
        m_script.pop_front();
    return true;
}

void FakeScreen::listMonitors(Array<MonitorGeometry>& out) {
    std::lock_guard<std::mutex> guard(m_lock);
    out = m_monitors;
}

Rect FakeScreen::desktopBounds() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bounds;
}

} // namespace velmio
