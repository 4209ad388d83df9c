#include "platform/fake/FakeScreen.h"

#include <algorithm>
#include <cstring>
#include <utility>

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
    // Made opaque once here, so that a grab copies whole rows of it.
    VideoFrame opaque = desktopImage;
    for (uint32_t& pixel : opaque.pixels)
        pixel |= 0xFF000000u;
    std::lock_guard<std::mutex> guard(m_lock);
    m_script.push_back(std::move(opaque));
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
    if (m_script.empty()) {
        for (int y = 0; y < frame.height; ++y) {
            uint32_t* row = frame.pixels.data + static_cast<size_t>(y) * frame.width;
            for (int x = 0; x < frame.width; ++x) {
                const int dx = area.left + x;
                const int dy = area.top + y;
                row[x] = m_bounds.contains(dx, dy) ? patternAt(dx, dy) : 0xFF000000u;
            }
        }
        return true;
    }
    // The image lies at the bounds' top-left corner; what the grab sees of it is copied row
    // by row (a grab goes on all the time a presenter shares: in a build without
    // optimisation a test of every pixel made it the program's largest cost), the rest of
    // the area is black.
    const VideoFrame& image = m_script.front();
    const Rect shown = area.intersected(m_bounds).intersected(
        Rect::fromSize(m_bounds.left, m_bounds.top, image.width, image.height));
    for (int y = 0; y < frame.height; ++y) {
        uint32_t* row = frame.pixels.data + static_cast<size_t>(y) * frame.width;
        const int dy = area.top + y;
        if (shown.isEmpty() || dy < shown.top || dy > shown.bottom) {
            std::fill_n(row, frame.width, 0xFF000000u);
            continue;
        }
        const int from = shown.left - area.left;
        const int count = shown.width();
        std::fill_n(row, from, 0xFF000000u);
        std::memcpy(row + from,
                    image.pixels.data + static_cast<size_t>(dy - m_bounds.top) * image.width +
                        (shown.left - m_bounds.left),
                    static_cast<size_t>(count) * sizeof(uint32_t));
        std::fill_n(row + from + count, frame.width - from - count, 0xFF000000u);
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
