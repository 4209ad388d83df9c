#pragma once
// PointerCoverLink: the presenter's drawing surface and the host's pointer cover
// (IPointerCover) together. It keeps the surface, and the cover with it, directly under the
// program's shown windows (again once the event loop turns whenever one of them shows: a
// window manager stacks a window it maps above everything); shows the cover exactly while
// the surface wants the pointer (a tool held on a shown surface), over the surface's area
// as it is now, so that the cover grows and shrinks with the desktop the surface follows;
// hands the cover's pointer events to the surface as its own mouse events (what arrives
// while the surface no longer wants them, the release of the right click that let the tool
// go, is nobody's); and gives the cover the surface's cursor.
//
// GUI thread. The surface and the cover outlive the link; the link hides the cover when it
// goes.

#include "platform/IPointerCover.h"
#include "platform/Rect.h"

#include <QObject>

#include <functional>
#include <memory>

class QSocketNotifier;
class QWidget;

namespace velmio {

class PointerCoverLink : public QObject {
    Q_OBJECT
public:
    // wanted: whether the surface wants the pointer now (it asks again at every change).
    PointerCoverLink(QWidget& surface, IPointerCover& cover, std::function<bool()> wanted);
    ~PointerCoverLink() override;
    PointerCoverLink(const PointerCoverLink&) = delete;
    PointerCoverLink& operator=(const PointerCoverLink&) = delete;

    // The cover shown over the surface's area while the surface wants the pointer, hidden
    // otherwise; shown, it moves with the surface's area (the desktop grown or shrunk).
    void sync();
    // The surface and the cover directly under the program's shown windows, now or once
    // the event loop turns.
    void placeUnderOwnWindows();
    void schedulePlacement();
    // Hands over what the cover has seen (its connection is watched; tests call it).
    void takeEvents();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleEvents();
    void deliver(const PointerEvent& event);
    void syncCursor();

    QWidget& m_surface;
    IPointerCover& m_cover;
    std::function<bool()> m_wanted;
    std::unique_ptr<QSocketNotifier> m_events;
    Rect m_area; // where the cover was last shown
    bool m_placementWaiting = false;
    bool m_eventsWaiting = false;
};

} // namespace velmio
