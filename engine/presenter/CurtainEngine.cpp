#include "engine/presenter/CurtainEngine.h"

#include "foundation/base/Log.h"
#include "foundation/pixels/PixelOps.h"
#include "platform/IWindowSource.h"

#include <exception>

namespace velmio {

CurtainEngine::CurtainEngine(IWindowSource& source, Log* log) : m_source(source), m_log(log) {}

CurtainEngine::~CurtainEngine() = default;

void CurtainEngine::setSettings(const Settings& settings) {
    MutexLocker locker(m_lock);
    m_settings = settings;
}

CurtainEngine::Settings CurtainEngine::settings() const {
    MutexLocker locker(m_lock);
    return m_settings;
}

void CurtainEngine::setWindowSelected(WindowId window, bool selected) {
    MutexLocker locker(m_lock);
    if (selected) {
        m_selected.insert(window);
        m_deselected.erase(window);
    } else {
        m_deselected.insert(window);
        m_selected.erase(window);
    }
}

bool CurtainEngine::isWindowSelected(WindowId window) const {
    MutexLocker locker(m_lock);
    return m_selected.count(window) != 0;
}

void CurtainEngine::addOwnWindow(WindowId window) {
    std::lock_guard<std::mutex> guard(m_ownLock);
    for (WindowId w : m_ownWindows)
        if (w == window)
            return;
    m_ownWindows.add(window);
}

void CurtainEngine::removeOwnWindow(WindowId window) {
    std::lock_guard<std::mutex> guard(m_ownLock);
    int kept = 0;
    for (int i = 0; i < m_ownWindows.count; ++i)
        if (m_ownWindows.data[i] != window)
            m_ownWindows.data[kept++] = m_ownWindows.data[i];
    m_ownWindows.setCount(kept);
}

void CurtainEngine::setOverlayWindow(WindowId window) {
    MutexLocker locker(m_lock);
    m_overlay = window;
}

bool CurtainEngine::collectTopLevelWindows(Array<WindowInfo>& out) { return m_source.listWindows(out); }

void CurtainEngine::selectApplicationWindows(const Array<WindowInfo>& list, Array<WindowId>& out) {
    out.setCount(0);
    for (const WindowInfo& w : list)
        if (w.has(WindowInfo::Visible) && !w.has(WindowInfo::Disabled) && w.role == WindowRole::Application &&
            w.owner == 0 && !w.bounds().isEmpty())
            out.add(w.id);
}

const WindowInfo* CurtainEngine::find(WindowId id) const {
    auto it = m_index.find(id);
    return it == m_index.end() ? nullptr : &m_all.data[it->second];
}

WindowId CurtainEngine::rootOwner(WindowId id) const {
    WindowId current = id;
    for (int step = 0; step < 64; ++step) { // owner chains are short; a loop must not hang us
        const WindowInfo* w = find(current);
        if (!w || w->owner == 0 || w->owner == current)
            return current;
        current = w->owner;
    }
    return current;
}

bool CurtainEngine::isOwn(const WindowInfo& window) const {
    return m_settings.ownProcess != 0 && window.process == m_settings.ownProcess;
}

void CurtainEngine::collectSystemWindows() {
    m_system.clear();
    m_shellProcesses.clear();
    std::unordered_set<int64_t> dockProcesses;
    for (int i : m_windows) {
        const WindowInfo& w = m_all.data[i];
        if (w.process == 0)
            continue;
        if (w.role == WindowRole::Dock)
            dockProcesses.insert(w.process);
        if (w.role == WindowRole::Dock || w.role == WindowRole::Desktop)
            m_shellProcesses.insert(w.process);
    }
    for (int i : m_windows) {
        const WindowInfo& w = m_all.data[i];
        switch (w.role) {
        case WindowRole::Desktop:
        case WindowRole::Dock:
        case WindowRole::Tooltip:
        case WindowRole::Menu:
            continue; // never system windows
        default:
            break;
        }
        bool system;
        if (w.owner != 0) {
            if (w.process != 0 && dockProcesses.count(w.process)) {
                system = true;
            } else {
                WindowId root = rootOwner(w.id);
                const WindowInfo* rootWindow = find(root);
                bool rootShowing = rootWindow && rootWindow->has(WindowInfo::Visible);
                if (!rootShowing && root != m_settings.mainWindow)
                    system = true;
                else
                    system = rootWindow &&
                             (rootWindow->role == WindowRole::Dock || rootWindow->role == WindowRole::Notification);
            }
        } else {
            system = w.role == WindowRole::Utility || w.role == WindowRole::Notification;
        }
        if (system)
            m_system.insert(w.id);
    }
}

bool CurtainEngine::computeVisibleSet() {
    if (!m_source.listWindows(m_all))
        return false;
    m_screen = m_source.screenBounds();
    m_foreground = m_source.foregroundWindow();
    m_index.clear();
    m_windows.setCount(0);
    for (int i = 0; i < m_all.count; ++i) {
        const WindowInfo& w = m_all.data[i];
        m_index.emplace(w.id, i);
        if (w.has(WindowInfo::Visible) && !w.has(WindowInfo::Disabled) && !w.bounds().isEmpty())
            m_windows.add(i);
    }
    for (auto it = m_selected.begin(); it != m_selected.end();)
        it = m_index.count(*it) ? std::next(it) : m_selected.erase(it);

    m_visible = m_selected;
    collectSystemWindows();
    for (WindowId id : m_system) {
        if (m_settings.systemWindowsHidden)
            m_visible.erase(id);
        else
            m_visible.insert(id);
    }
    for (int i : m_windows) {
        const WindowInfo& w = m_all.data[i];
        if (!isOwn(w))
            continue;
        if (m_settings.ownWindowsHidden)
            m_visible.erase(w.id);
        else
            m_visible.insert(w.id);
    }
    {
        std::lock_guard<std::mutex> guard(m_ownLock);
        m_always.clear();
        m_always.insert(m_ownWindows.begin(), m_ownWindows.end());
    }
    m_visible.insert(m_always.begin(), m_always.end());
    for (int i : m_windows) {
        const WindowInfo& w = m_all.data[i];
        if ((w.role == WindowRole::Desktop && !m_settings.desktopHidden) ||
            (w.role == WindowRole::Dock && !m_settings.taskbarHidden))
            m_visible.insert(w.id);
    }
    // Owned windows follow the window at the top of their owner chain.
    for (int i : m_windows) {
        const WindowInfo& w = m_all.data[i];
        if (w.owner == 0 || m_system.count(w.id))
            continue;
        if (m_visible.count(rootOwner(w.id)))
            m_visible.insert(w.id);
        else
            m_visible.erase(w.id);
    }

    m_visibleProcesses.clear();
    if (!m_settings.desktopHidden && !m_settings.taskbarHidden)
        m_visibleProcesses.insert(m_shellProcesses.begin(), m_shellProcesses.end());
    for (WindowId id : m_selected) {
        const WindowInfo* w = find(id);
        if (!w || w->process == 0 || w->role == WindowRole::Dock || w->role == WindowRole::Desktop ||
            m_always.count(id) || w->has(WindowInfo::Disabled) || m_system.count(id) ||
            m_shellProcesses.count(w->process))
            continue;
        m_visibleProcesses.insert(w->process);
    }
    return true;
}

bool CurtainEngine::isForegroundShared() const {
    const WindowInfo* fg = find(m_foreground);
    if (fg && fg->role == WindowRole::Desktop)
        return !m_settings.desktopHidden;
    if (fg && fg->role == WindowRole::Dock)
        return !m_settings.taskbarHidden;
    if (m_system.count(m_foreground))
        return !m_settings.systemWindowsHidden;
    return m_foreground != 0 && m_selected.count(m_foreground) != 0;
}

bool CurtainEngine::isPopupShared(const WindowInfo& window) const {
    // A popup of a known program that is not the shell's follows that program.
    if (window.process != 0 && !m_shellProcesses.count(window.process))
        return m_visibleProcesses.count(window.process) != 0;
    if (m_system.count(m_foreground))
        return !m_settings.systemWindowsHidden;
    return m_foreground != 0 && m_selected.count(m_foreground) != 0;
}

void CurtainEngine::computeHiddenRects(bool includeLayered, RectRegion& covered, Array<HiddenWindow>* hidden) {
    covered.clear();
    covered.add(m_screen); // the whole desktop, wherever its corner lies
    if (hidden)
        hidden->setCount(0);
    for (int k = m_windows.count - 1; k >= 0; --k) { // bottom first: higher windows decide last
        const WindowInfo& w = m_all.data[m_windows.data[k]];
        if (w.id == m_overlay)
            continue;
        if (w.has(WindowInfo::Layered) && !includeLayered && !(isOwn(w) && !m_settings.ownWindowsHidden))
            continue;
        bool shown = m_visible.count(w.id) != 0;
        switch (w.role) {
        case WindowRole::Desktop:
            shown = !m_settings.desktopHidden;
            break;
        case WindowRole::Tooltip:
        case WindowRole::Menu:
            shown = w.owner != 0 ? m_visible.count(w.owner) != 0 : isForegroundShared();
            break;
        case WindowRole::Dropdown:
            shown = isPopupShared(w);
            break;
        default:
            break;
        }
        // While this program's windows are hidden, all of them are: its menus, tooltips and
        // balloons too, whatever has the focus; only those everybody sees stay.
        if (shown && m_settings.ownWindowsHidden && isOwn(w) && !m_always.count(w.id))
            shown = false;
        if (shown) {
            m_visible.insert(w.id);
            covered.subtract(w.rects);
        } else {
            covered.add(w.rects);
            if (hidden)
                hidden->add(HiddenWindow{w.id, w.bounds()});
        }
    }
    covered.clip(m_screen);
}

bool CurtainEngine::isNothingHidden() const {
    if (m_settings.desktopHidden || m_settings.taskbarHidden || m_settings.systemWindowsHidden ||
        m_settings.wallpaperHidden || m_settings.ownWindowsHidden)
        return false;
    for (int i : m_windows) {
        const WindowInfo& w = m_all.data[i];
        if (w.role == WindowRole::Application && w.owner == 0 && !m_selected.count(w.id))
            return false;
    }
    return true;
}

bool CurtainEngine::applyCurtain(VideoFrame& frame, const Rect& frameArea) {
    MutexLocker locker(m_lock);
    uint32_t cover = 0xFF000000u | m_settings.coverColour;
    try {
        if (computeVisibleSet()) {
            if (isNothingHidden() && m_settings.newApplicationsShared) {
                m_hidden.setCount(0);
                m_hiddenRects.setCount(0);
                return true;
            }
            computeHiddenRects(m_settings.includeLayered, m_covered, &m_hidden);
            m_hiddenRects = m_covered.rects();
            Rect inFrame = Rect::fromSize(0, 0, frame.width, frame.height);
            for (const Rect& r : m_hiddenRects) {
                Rect part = r.translated(-frameArea.left, -frameArea.top).intersected(inFrame);
                if (!part.isEmpty())
                    fillPixelRect(frame.pixels.data, frame.width, frame.height, part.left, part.top, part.right,
                                  part.bottom, cover);
            }
            return true;
        }
        if (m_log)
            m_log->log("CurtainEngine: the window list could not be read; the whole frame is covered");
    } catch (const Exception&) {
        if (m_log)
            m_log->log("CurtainEngine: Exception while computing the curtain; the whole frame is covered");
    } catch (const std::exception&) {
        if (m_log)
            m_log->log("CurtainEngine: std::exception while computing the curtain; the whole frame is covered");
    }
    frame.fill(cover);
    m_hiddenRects.setCount(0);
    m_hiddenRects.add(frameArea);
    return false;
}

bool CurtainEngine::isPointVisible(int x, int y) {
    MutexLocker locker(m_lock);
    try {
        if (!computeVisibleSet())
            return false;
        if (isNothingHidden() && m_settings.newApplicationsShared)
            return true;
        RectRegion covered;
        computeHiddenRects(true, covered, nullptr);
        return !covered.contains(x, y);
    } catch (...) {
        return false;
    }
}

bool CurtainEngine::isFocusedWindowShared() {
    MutexLocker locker(m_lock);
    try {
        if (!computeVisibleSet())
            return false;
        if (isNothingHidden() && m_settings.newApplicationsShared)
            return true;
        const WindowInfo* fg = find(m_foreground);
        if (!fg)
            return false;
        if (fg->role == WindowRole::Desktop)
            return !m_settings.desktopHidden;
        if (fg->role == WindowRole::Dock)
            return !m_settings.taskbarHidden;
        return m_visible.count(fg->id) != 0;
    } catch (...) {
        return false;
    }
}

void CurtainEngine::collectChangedWindowRects(Array<Rect>& out) {
    MutexLocker locker(m_lock);
    out.setCount(0);
    auto listed = [](const Array<HiddenWindow>& list, WindowId id) {
        for (const HiddenWindow& h : list)
            if (h.id == id)
                return true;
        return false;
    };
    for (const HiddenWindow& h : m_hidden)
        if (!listed(m_previousHidden, h.id))
            out.add(h.bounds);
    for (const HiddenWindow& h : m_previousHidden)
        if (!listed(m_hidden, h.id))
            out.add(h.bounds);
    m_previousHidden = m_hidden;
}

Array<Rect> CurtainEngine::hiddenRects() const {
    MutexLocker locker(m_lock);
    return m_hiddenRects;
}

} // namespace velmio
