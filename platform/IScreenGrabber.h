#pragma once
// IScreenGrabber: copies an area of the desktop into a frame.
//
// Implementations: X11ScreenGrabber (the X server's root window) and FakeScreen (scripted
// desktop images for tests and the demo). One thread at a time grabs through one object;
// the presenter does it on its user-interface thread.

#include "foundation/base/Array.h"
#include "foundation/pixels/VideoFrame.h"
#include "platform/Rect.h"

namespace velmio {

class IScreenGrabber {
public:
    virtual ~IScreenGrabber() = default;

    // Fills frame with the area (desktop coordinates) and gives it the area's size. Pixels
    // are 0xFFRRGGBB (alpha always 0xFF). Parts of the area outside the desktop are black.
    // Returns false when the pixels could not be read (the frame then keeps its size and
    // holds no meaningful picture). Throws MemoryException when the frame cannot grow.
    virtual bool grab(const Rect& area, VideoFrame& frame) = 0;

    // As grab, and changed receives the parts of the frame (frame coordinates) whose pixels
    // differ from what the frame held before: the frame is compared with the new picture
    // while it is filled. Empty when nothing changed. An implementation that cannot tell
    // (this default) names the whole frame; so does every implementation after a size
    // change. On failure (false) the list names the whole frame too.
    virtual bool grabChanges(const Rect& area, VideoFrame& frame, Array<Rect>& changed) {
        bool ok = grab(area, frame);
        changed.setCount(0);
        if (frame.width > 0 && frame.height > 0)
            changed.add(Rect::fromSize(0, 0, frame.width, frame.height));
        return ok;
    }

    // True when a grab reads what the display shows, this program's own windows included
    // (the X server's root window); false for a desktop of its own (the fake screen).
    virtual bool showsOwnWindows() const { return false; }

    // Frees buffers kept between grabs (shared memory segments); the next grab builds them
    // again.
    virtual void release() = 0;
};

} // namespace velmio
