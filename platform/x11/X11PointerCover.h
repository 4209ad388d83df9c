#pragma once
// X11PointerCover: IPointerCover on a connection of its own. The cover is an InputOnly,
// override-redirect window (nothing to paint, so it is invisible with or without a
// compositing manager, and no window manager frames or moves it) that selects the pointer's
// buttons and motion; its cursor is the program's picture made an ARGB cursor through
// RENDER (without RENDER the system's pencil).
//
// placeUnder reads the root's children (they stack lowest first), takes for each of the
// program's windows the child of the root that holds it, and restacks the cover and the
// overlay directly under the lowest of those that is viewable. A window manager that puts a
// window it raises under a window of its own kept on top (openbox does) leaves the overlay
// under the program's windows from then on, and a window mapped later on a server without
// one goes on top; the caller asks again whenever one of its windows shows, all the same.
//
// User-interface thread only; the calls are serialised by the connection's lock.

#include "platform/IPointerCover.h"
#include "platform/x11/X11Connection.h"

namespace velmio {

class Log;

class X11PointerCover : public IPointerCover {
public:
    explicit X11PointerCover(Log* log = nullptr, const char* displayName = nullptr);
    ~X11PointerCover() override;
    X11PointerCover(const X11PointerCover&) = delete;
    X11PointerCover& operator=(const X11PointerCover&) = delete;

    bool isOpen() const { return m_connection.isOpen(); }
    void placeUnder(WindowId overlay, const std::vector<WindowId>& own) override;
    void showCover(const Rect& area) override;
    void hideCover() override;
    bool isCoverShown() const override { return m_shown; }
    void setCoverCursor(const CursorImage& picture) override;
    void setCoverCursor(PointerShape shape) override;
    int eventSource() const override;
    void takeEvents(const std::function<void(const PointerEvent&)>& handle) override;
    // The cover's window (0 until first shown), for tests.
    unsigned long coverWindow() const { return m_cover; }

private:
    void makeCover(const Rect& area);
    void useCursor(Cursor cursor);

    X11Connection m_connection;
    Window m_cover = 0;
    Cursor m_cursor = 0;
    bool m_shown = false;
    bool m_render = false; // RENDER makes cursors of pictures
};

} // namespace velmio
