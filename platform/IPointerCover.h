#pragma once
// IPointerCover: what a window this program lays over the whole desktop (the whiteboard's
// drawing surface) needs of the window system so that the program's own windows stay in
// reach above it.
//
// placeUnder puts that window (the overlay) directly under the lowest of the program's shown
// windows, each counted by the top-level window that holds it (the window manager's frame
// round it, the tray that holds the program's icon), so that they, their frames and the tray
// stand above it; with none of them shown it goes on top of every window. The cover is an
// invisible window under the overlay, shown while the overlay wants the pointer (a
// whiteboard tool is held): the server hands it every pointer event where none of the
// windows above it is, and hands the others to those windows as it always does, so a click
// on a dialog, a double-click in its list, a window manager's title bar or the tray icon
// reach them. Its events are read with takeEvents once eventSource is readable, and after
// every call here (a call may have read some from the server). Positions are desktop
// coordinates.
//
// Implementations: X11PointerCover (an input-only window on a connection of its own) and
// FakePointerCover. User-interface thread only; nothing is thrown; a request the server
// refuses (a window gone meanwhile) changes nothing.

#include "platform/CursorImage.h"
#include "platform/Rect.h"
#include "platform/WindowInfo.h"

#include <functional>
#include <vector>

namespace velmio {

struct PointerEvent {
    enum class Kind { Press, Release, Move };
    enum Button : unsigned { NoButton = 0, Left = 1, Middle = 2, Right = 4 };
    Kind kind = Kind::Move;
    int x = 0, y = 0;            // on the desktop
    unsigned button = NoButton;  // the one pressed or released
    unsigned buttons = NoButton; // the ones held after the event
    bool shift = false, control = false, alt = false;
};

// The system's own pointer pictures the cover may show.
enum class PointerShape { Arrow, Move, ResizeVertical, ResizeHorizontal, ResizeFallingDiagonal, ResizeRisingDiagonal };

class IPointerCover {
public:
    virtual ~IPointerCover() = default;

    // The overlay (and the cover) directly under the lowest window holding one of own that
    // the server shows (own may name hidden windows: they count for nothing).
    virtual void placeUnder(WindowId overlay, const std::vector<WindowId>& own) = 0;
    // Shown over area, or hidden; the place in the stacking order is placeUnder's.
    virtual void showCover(const Rect& area) = 0;
    virtual void hideCover() = 0;
    virtual bool isCoverShown() const = 0;
    // The pointer's picture over the cover: a picture of the program's (empty: the arrow), or
    // one of the system's.
    virtual void setCoverCursor(const CursorImage& picture) = 0;
    virtual void setCoverCursor(PointerShape shape) = 0;
    // The descriptor that becomes readable when the cover's events wait (-1: none to watch).
    virtual int eventSource() const = 0;
    // Hands over every event of the cover that waits, oldest first (moves in a row as the
    // last of them).
    virtual void takeEvents(const std::function<void(const PointerEvent&)>& handle) = 0;
};

} // namespace velmio
