#pragma once
// CurtainEngine: decides, from the top-level windows and the presenter's choices, which
// parts of the desktop viewers may see, and paints every other part of a frame in the
// cover colour. It also answers whether remote input may act at a desktop point or on the
// focused window.
//
// Owned by the curtain manager, which sets the choices. Every public operation holds the
// engine's lock: calls come from the presenter's screen thread (every frame), its control
// thread (input checks) and the user-interface thread (previews, choices). The windows
// are asked of the source for every computation (which answers from what it knows while
// nothing changed); only the choices, the always-visible windows and the last two lists of
// covered windows are kept here.

#include "engine/presenter/RectRegion.h"
#include "foundation/base/Mutex.h"
#include "foundation/pixels/VideoFrame.h"
#include "platform/WindowInfo.h"

#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace velmio {

class IWindowSource;
class Log;

class CurtainEngine {
public:
    struct Settings {
        bool newApplicationsShared = true; // windows of programs started later are shared
        bool desktopHidden = true;
        bool taskbarHidden = true;
        bool systemWindowsHidden = true;
        bool wallpaperHidden = true;
        bool ownWindowsHidden = true;    // this program's windows
        uint32_t coverColour = 0x3A6EA5; // 0xRRGGBB, painted opaque
        WindowId mainWindow = 0;         // this program's main window
        int64_t ownProcess = 0;          // this program's process id
        bool includeLayered = false;     // desktop composition is on: translucent windows count
    };

    // source is not owned and must outlive the engine; log may be null.
    explicit CurtainEngine(IWindowSource& source, Log* log = nullptr);
    virtual ~CurtainEngine();
    CurtainEngine(const CurtainEngine&) = delete;
    CurtainEngine& operator=(const CurtainEngine&) = delete;

    void setSettings(const Settings& settings);
    Settings settings() const;

    // Computes the covered area and paints it into frame, whose pixel (0, 0) shows desktop
    // point (frameArea.left, frameArea.top). Returns false when the windows could not be
    // read: the whole frame is then painted in the cover colour (never sent uncovered) and
    // the caller should send a full screen next.
    bool applyCurtain(VideoFrame& frame, const Rect& frameArea);

    // Whether remote mouse input may act at a desktop point: false inside the covered area
    // (edges included; translucent windows count), and false when the windows could not be
    // read.
    bool isPointVisible(int x, int y);

    // Whether remote key input may reach the window with the keyboard focus: it must be
    // shared (a chosen window, or one that belongs to it, or a shown desktop or task bar).
    // False when no window has the focus or the windows could not be read.
    bool isFocusedWindowShared();

    // true shares the window (and takes it from the unshared set), false the reverse.
    void setWindowSelected(WindowId window, bool selected);
    bool isWindowSelected(WindowId window) const;
    // Windows of this program that viewers always see (added once; removal takes all).
    // Any thread.
    void addOwnWindow(WindowId window);
    void removeOwnWindow(WindowId window);
    // The whiteboard's overlay window: never considered.
    void setOverlayWindow(WindowId window);

    // Reads the windows (topmost first). False when they could not be read.
    bool collectTopLevelWindows(Array<WindowInfo>& out);
    // The application windows of a list: showing, unowned, ordinary windows.
    static void selectApplicationWindows(const Array<WindowInfo>& list, Array<WindowId>& out);

    // Bounds of the windows that went from shown to covered or back between the last two
    // computations; then the current list becomes the previous one.
    void collectChangedWindowRects(Array<Rect>& out);

    // The covered rectangles of the last applyCurtain (desktop coordinates).
    Array<Rect> hiddenRects() const;

private:
    struct HiddenWindow {
        WindowId id = 0;
        Rect bounds;
    };

    bool computeVisibleSet();
    void collectSystemWindows();
    void computeHiddenRects(bool includeLayered, RectRegion& covered, Array<HiddenWindow>* hidden);
    bool isNothingHidden() const;
    bool isForegroundShared() const;
    bool isPopupShared(const WindowInfo& window) const;
    const WindowInfo* find(WindowId id) const;
    WindowId rootOwner(WindowId id) const;
    bool isOwn(const WindowInfo& window) const;

    IWindowSource& m_source;
    Log* m_log;
    mutable Mutex m_lock;
    Settings m_settings;

    Array<WindowInfo> m_all;                   // as listed, showing or not
    Array<int> m_windows;                      // indexes into m_all of the showing ones, topmost first
    std::unordered_map<WindowId, int> m_index; // every listed window
    std::unordered_set<WindowId> m_selected;
    std::unordered_set<WindowId> m_deselected;
    std::unordered_set<WindowId> m_visible;
    std::unordered_set<WindowId> m_system;
    std::unordered_set<int64_t> m_visibleProcesses;
    std::unordered_set<int64_t> m_shellProcesses; // processes of desktop and task bar windows
    WindowId m_foreground = 0;
    WindowId m_overlay = 0;
    Rect m_screen;

    Array<HiddenWindow> m_hidden;
    Array<HiddenWindow> m_previousHidden;
    Array<Rect> m_hiddenRects;
    RectRegion m_covered;

    mutable std::mutex m_ownLock;
    Array<WindowId> m_ownWindows;          // under m_ownLock
    std::unordered_set<WindowId> m_always; // m_ownWindows as of the last computation
};

} // namespace velmio
