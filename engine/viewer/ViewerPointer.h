#pragma once
// ViewerPointer: the presenter's pointer as the viewer window shows it. It holds the shapes
// by cursor handle (CursorsEngine), where the pointer is (the presenter's position, and the
// local mouse while this viewer controls), and which shapes were asked for.
//
// A handle without a shape gets a stand-in (the default image, expiring after 2 seconds in
// the cache) and is to be asked for; a handle whose shape is still the stand-in is asked
// for again. Requests go out at most once per handle per 2 seconds: claimShapeRequest keeps
// the handles asked for in the last 2 seconds and forgets older ones, so the record stays
// small however many handles the presenter reports. A shape that arrives replaces the
// stand-in for good and becomes current when its handle is the one shown.
//
// Threads: presenterPointer comes from the control thread, shapeArrived from the session
// driver's thread, claimShapeRequest and clear from either; the trackers, the shown handle,
// the request record and the default image are under the pointer's lock, the shapes under
// CursorsEngine's. localPointer, reselect, image and the set-up calls are GUI thread.
// Nothing throws: a malformed shape is not stored.

#include "engine/protocol/CursorsEngine.h"

#include <QImage>
#include <QPoint>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace velmio {

class ViewerPointer {
public:
    // A pointer's position and image, with the previous ones, so that both areas can be
    // repainted. Positions are picture pixels (-1: none).
    class Tracker {
    public:
        virtual ~Tracker() = default;
        int x = -1, y = -1, previousX = -1, previousY = -1;
        int width = 0, height = 0, hotspotX = 0, hotspotY = 0;
        int previousWidth = 0, previousHeight = 0, previousHotspotX = 0, previousHotspotY = 0;
    };

    // What a report of the presenter's pointer changed.
    struct Change {
        bool handleChanged = false; // a new handle: the window cursor and the shape change
        bool moved = false;
        bool askForShape = false; // the handle's shape is unknown or still the stand-in
    };

    using Clock = std::function<int64_t()>; // milliseconds, monotonic
    static constexpr int kShapeRequestMs = 2000;
    static constexpr int kMaxDefaultSide = 64;

    // clock: null reads the monotonic clock. The default image is a plain arrow.
    explicit ViewerPointer(Clock clock = nullptr);

    // --- Set-up (GUI thread) ---
    void setClock(Clock clock) { m_clock = std::move(clock); }
    // The stand-in for unknown handles, scaled down to 64 x 64 at most; a null image is
    // ignored.
    void setDefaultImage(const QImage& image);

    // --- The presenter's side ---
    Change presenterPointer(int x, int y, int handle);
    // True when the shape became the current one (its handle is shown).
    bool shapeArrived(int handle, const char* bytes, int length);
    // True when a request for handle should go out now; it is then recorded.
    bool claimShapeRequest(int handle);
    // Forgets every shape, request and the shown handle.
    void clear();

    // Draw the pointer where the presenter has it (true) or where the local mouse is.
    void setDrawAtPresenter(bool atPresenter) { m_drawAtPresenter.store(atPresenter); }
    bool drawsAtPresenter() const { return m_drawAtPresenter.load(); }

    // --- GUI thread ---
    // The local mouse moved to remote (picture pixels).
    void localPointer(QPoint remote);
    // Selects the current handle again (after a change of control).
    void reselect();
    Tracker* remoteTracker() { return &m_remote; }
    const Tracker* remoteTracker() const { return &m_remote; }
    Tracker* localTracker() { return &m_local; }
    // A consistent copy of one of the two trackers above.
    Tracker snapshot(const Tracker* tracker) const;
    // The shape to draw (null: none) and the tracker it is drawn at.
    std::shared_ptr<const JuxCursor> shown(Tracker& where) const;
    // The shape as an image (the last one converted is kept).
    QImage image(const std::shared_ptr<const JuxCursor>& shape);

    const CursorsEngine& cursors() const { return m_cursors; }

private:
    int64_t now() const;
    void storeDefaultShape(int handle);
    static void takeShape(const std::shared_ptr<const JuxCursor>& shape, Tracker& tracker);

    Clock m_clock;
    CursorsEngine m_cursors;
    mutable std::mutex m_lock; // the trackers, the shown handle, the requests, the default image
    Tracker m_local;
    Tracker m_remote;
    int m_remoteHandle = 0;
    std::unordered_map<int, int64_t> m_requests;
    QImage m_defaultImage;
    std::atomic<bool> m_drawAtPresenter{true};

    // GUI thread: the last shape converted.
    std::shared_ptr<const JuxCursor> m_imageShape;
    QImage m_shapeImage;
};

} // namespace velmio
