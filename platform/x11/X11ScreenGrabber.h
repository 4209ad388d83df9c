#pragma once
// X11ScreenGrabber: reads the desktop from the X server's root window.
//
// With the MIT-SHM extension the pixels come through a shared memory segment that is kept
// while the grab size stays the same; without it (or when the segment cannot be attached,
// as with a remote display) every grab is a plain GetImage request. The extension is probed
// when the grabber is made and a missing one is logged once. Calls are serialised by the
// connection's lock; the presenter grabs on its user-interface thread.
//
// Each grab clips the area to the root window's size as the server has it at that moment
// (X11Connection::rootBounds): the screen may grow or shrink during a session, and the part
// of the area outside the screen is black. The shared memory segment follows the size of
// the part read.
//
// grabChanges into the same frame and area as the time before reads nothing when the X
// server reports no drawing there since (DAMAGE extension); once a second it reads and
// compares anyway, in case a client draws without the server noticing.

#include "platform/IScreenGrabber.h"
#include "platform/x11/X11Connection.h"
#include "platform/x11/X11DamageTracker.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <memory>

namespace velmio {

class Log;

class X11ScreenGrabber : public IScreenGrabber {
public:
    // log (may be null, not owned) receives what is lost when an extension is missing.
    // useSharedMemory false forces plain GetImage requests.
    explicit X11ScreenGrabber(Log* log = nullptr, const char* displayName = nullptr, bool useSharedMemory = true);
    ~X11ScreenGrabber() override;

    bool isOpen() const { return m_connection.isOpen(); }
    bool usesSharedMemory() const { return m_shmUsable; }

    bool grab(const Rect& area, VideoFrame& frame) override;
    // Rows are compared as they are copied: a row equal to what the frame holds is not
    // written, and the rows that differ are reported as full-width bands. An unchanged
    // screen costs one comparison of the frame with the new picture.
    bool grabChanges(const Rect& area, VideoFrame& frame, Array<Rect>& changed) override;
    void release() override;
    bool showsOwnWindows() const override { return true; }

private:
    bool grabInto(const Rect& area, VideoFrame& frame, Array<Rect>* changed);
    bool grabShared(const Rect& part, VideoFrame& frame, int dx, int dy, Array<Rect>* changed);
    bool grabPlain(const Rect& part, VideoFrame& frame, int dx, int dy, Array<Rect>* changed);
    bool makeSegment(int width, int height);
    void freeSegment();
    // Copies the image to (dx, dy) of the frame. With changed: only rows that differ are
    // written, and their bands are added to the list.
    void copyImage(XImage* image, int width, int height, VideoFrame& frame, int dx, int dy, Array<Rect>* changed);

    // Grabs without damage between two reads and compares.
    static constexpr int QuietGrabsBetweenChecks = 32;

    X11Connection m_connection;
    Log* m_log;
    std::unique_ptr<X11DamageTracker> m_damage;
    // What the last grabChanges filled completely: the frame, its area.
    const VideoFrame* m_changesFrame = nullptr;
    Rect m_changesArea;
    int m_quietGrabs = 0;
    bool m_shmUsable = false;
    XImage* m_shmImage = nullptr;
    XShmSegmentInfo m_shmInfo{};
    bool m_shmAttached = false;
};

} // namespace velmio
