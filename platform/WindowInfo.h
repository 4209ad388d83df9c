#pragma once
// WindowInfo: one top-level window as the curtain sees it, independent of the windowing
// system: who it is, where it shows, what kind of window it is and to whom it belongs.

#include "foundation/base/Array.h"
#include "platform/Rect.h"

#include <cstdint>

namespace velmio {

using WindowId = uint64_t; // 0 = no window

enum class WindowRole : uint8_t {
    Application, // an ordinary top-level window: main window, dialog, splash screen
    Utility,     // tool palette or tool bar window
    Desktop,     // the desktop background (icons, wallpaper); the root window counts as one
    Dock,        // task bar, panel, dock
    Menu,        // popup, context or drop-down menu
    Dropdown,    // other short-lived popups of a program: combo box lists, drag icons
    Tooltip,
    Notification, // notification bubbles and similar system popups
};

struct WindowInfo {
    enum Flag : unsigned {
        Visible = 1u << 0,  // mapped and showing on the desktop
        Layered = 1u << 1,  // translucent: drawn through composition
        Disabled = 1u << 2, // does not take input (left out like an invisible window)
    };

    WindowId id = 0;
    Array<Rect> rects; // the visible shape in desktop coordinates (several for a shaped window)
    WindowRole role = WindowRole::Application;
    WindowId owner = 0;  // the window this one belongs to (dialog parent, menu owner); 0 none
    int64_t process = 0; // process id of the program that made it; 0 unknown
    unsigned flags = Visible;

    bool has(Flag flag) const { return (flags & flag) != 0; }
    // Bounding box of rects (empty when there are none).
    Rect bounds() const {
        Rect box;
        for (const Rect& r : rects)
            box = box.united(r);
        return box;
    }
};

} // namespace velmio
