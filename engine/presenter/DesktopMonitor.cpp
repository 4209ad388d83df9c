#include "engine/presenter/DesktopMonitor.h"

#include "engine/presenter/RectRegion.h"
#include "foundation/base/Log.h"
#include "foundation/pixels/PixelOps.h"
#include "platform/IMonitorSource.h"
#include "platform/IScreenGrabber.h"

namespace velmio {

DesktopMonitor::DesktopMonitor(IScreenGrabber& grabber, IMonitorSource& monitors, Log* log)
    : m_grabber(grabber), m_source(monitors), m_log(log) {
    onScreenCountChanged();
}

DesktopMonitor::~DesktopMonitor() { m_capturer.stopTimer(); }

void DesktopMonitor::rebuildLocked(const Array<MonitorGeometry>& list, const Rect& desktop) {
    m_list.monitors.setCount(0);
    int primary = 0;
    for (int i = 0; i < list.count; ++i)
        if (list.data[i].primary) {
            primary = i;
            break;
        }
    if (list.count > 0)
        m_list.monitors.add(MonitorInfo{primary, true, list.data[primary].geometry});
    for (int i = 0; i < list.count; ++i)
        if (i != primary)
            m_list.monitors.add(MonitorInfo{i, false, list.data[i].geometry});
    m_list.selectedCount = m_list.monitors.count > 0 ? 1 : 0;
    m_desktop = desktop;
}

void DesktopMonitor::onScreenCountChanged() {
    Array<MonitorGeometry> list;
    m_source.listMonitors(list);
    Rect desktop = m_source.desktopBounds();
    MutexLocker locker(m_lock);
    rebuildLocked(list, desktop);
    if (m_log)
        m_log->log("DesktopMonitor: %d monitor(s), desktop %dx%d at (%d, %d)", m_list.monitors.count, desktop.width(),
                   desktop.height(), desktop.left, desktop.top);
}

CaptureStruct DesktopMonitor::monitors() const {
    MutexLocker locker(m_lock);
    return m_list;
}

int DesktopMonitor::selectedMonitor() const {
    MutexLocker locker(m_lock);
    if (m_list.selectedCount != 1)
        return -1;
    for (const MonitorInfo& m : m_list.monitors)
        if (m.selected)
            return m.screenIndex;
    return -1;
}

void DesktopMonitor::onCapturingChanged(int n) {
    MutexLocker locker(m_lock);
    if (n < 1 || n > m_list.monitors.count)
        return;
    MonitorInfo& entry = m_list.monitors.data[n - 1];
    entry.selected = !entry.selected;
    m_list.selectedCount += entry.selected ? 1 : -1;
}

void DesktopMonitor::setHiddenAreaColour(uint32_t colour) {
    MutexLocker locker(m_lock);
    m_hiddenColour = colour;
}

uint32_t DesktopMonitor::hiddenAreaColour() const {
    MutexLocker locker(m_lock);
    return m_hiddenColour;
}

Rect DesktopMonitor::captureAreaLocked() const {
    Rect box;
    for (const MonitorInfo& m : m_list.monitors)
        if (m.selected)
            box = box.united(m.geometry);
    return box.isEmpty() ? m_desktop : box;
}

Rect DesktopMonitor::sharedArea() {
    MutexLocker locker(m_lock);
    return captureAreaLocked();
}

void DesktopMonitor::initCapture(int) {
    bool empty;
    {
        MutexLocker locker(m_lock);
        empty = m_list.monitors.count == 0;
    }
    if (empty)
        onScreenCountChanged();
}

void DesktopMonitor::freeCapture() {
    m_capturer.runOnGuiThread([this] { m_grabber.release(); });
}

int DesktopMonitor::width() {
    VideoFrame* frame = m_last.load();
    return frame ? frame->width : 0;
}

int DesktopMonitor::height() {
    VideoFrame* frame = m_last.load();
    return frame ? frame->height : 0;
}

namespace {

// Adds r to the changed area unless the area already covers it.
void addChanged(Array<Rect>& list, const Rect& r) {
    for (const Rect& known : list)
        if (known.contains(r))
            return;
    list.add(r);
}

} // namespace

void DesktopMonitor::produce(VideoFrame& frame, Array<Rect>* list) {
    Rect area;
    RectRegion cover;
    uint32_t colour;
    bool noneShared;
    {
        MutexLocker locker(m_lock);
        area = captureAreaLocked();
        colour = m_hiddenColour | 0xFF000000u;
        noneShared = m_list.selectedCount <= 0;
        if (!noneShared) {
            cover.add(area);
            for (const MonitorInfo& m : m_list.monitors)
                if (m.selected)
                    cover.subtract(m.geometry);
        }
    }
    if (list)
        list->setCount(0);
    bool ok = list ? m_grabber.grabChanges(area, frame, *list) : m_grabber.grab(area, frame);
    Rect whole = Rect::fromSize(0, 0, frame.width, frame.height);
    if (!ok) {
        // Whatever the frame held is not a picture of the shared area; nothing stale leaves.
        frame.setSize(area.width(), area.height());
        frame.fill(colour);
        whole = Rect::fromSize(0, 0, frame.width, frame.height);
        if (list) {
            list->setCount(0);
            list->add(whole);
        }
    } else if (noneShared) {
        frame.fill(colour);
        if (list) {
            list->setCount(0);
            list->add(whole);
        }
    } else {
        for (const Rect& r : cover.rects()) {
            Rect part = r.translated(-area.left, -area.top).intersected(whole);
            if (part.isEmpty())
                continue;
            fillPixelRect(frame.pixels.data, frame.width, frame.height, part.left, part.top, part.right, part.bottom,
                          colour);
            if (list) // painted over what the grab compared: counts as changed
                addChanged(*list, part);
        }
    }
    m_failed.store(!ok);
    if (list && whole.isEmpty())
        list->setCount(0);
}

VideoFrame* DesktopMonitor::capture(Array<Rect>* list, int) {
    if (m_capturer.isGuiThread()) {
        produce(m_guiFrame, list);
        m_last.store(&m_guiFrame);
        return &m_guiFrame;
    }
    bool done = m_capturer.runOnGuiThread([this, list] { produce(m_workerFrame, list); });
    if (!done) {
        m_failed.store(true);
        if (list) {
            list->setCount(0);
            if (m_workerFrame.width > 0 && m_workerFrame.height > 0)
                list->add(Rect::fromSize(0, 0, m_workerFrame.width, m_workerFrame.height));
        }
    }
    m_last.store(&m_workerFrame);
    return &m_workerFrame;
}

bool DesktopMonitor::checkResolutionChange() {
    VideoFrame* last = m_last.load();
    Array<MonitorGeometry> fresh;
    m_source.listMonitors(fresh);
    Rect desktop = m_source.desktopBounds();
    Rect expected;
    {
        MutexLocker locker(m_lock);
        if (fresh.count != m_list.monitors.count) {
            rebuildLocked(fresh, desktop);
        } else {
            m_desktop = desktop;
            for (MonitorInfo& m : m_list.monitors)
                if (m.screenIndex >= 0 && m.screenIndex < fresh.count)
                    m.geometry = fresh.data[m.screenIndex].geometry;
        }
        expected = captureAreaLocked();
    }
    if (last && last->width == expected.width() && last->height == expected.height() && last->width > 0)
        return false;
    capture(nullptr, 0);
    return true;
}

} // namespace velmio
