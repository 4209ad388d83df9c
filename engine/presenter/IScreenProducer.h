#pragma once
// IScreenProducer: where the presenter's screen channel gets its frames.
//
// The frames returned belong to the producer and stay valid until the next capture made
// on the same thread. Pixels are 0xFFRRGGBB.

#include "foundation/base/Array.h"
#include "foundation/pixels/VideoFrame.h"
#include "platform/Rect.h"

namespace velmio {

class IScreenProducer {
public:
    virtual ~IScreenProducer() = default;

    // Prepares the capturer (the argument is kept for callers that pass a mode; unused).
    virtual void initCapture(int mode) = 0;
    // Frees what the capturer keeps between captures.
    virtual void freeCapture() = 0;
    // True when the area to capture no longer has the size of the last frame (also before
    // the first capture); the producer then refreshes its monitors and captures once.
    virtual bool checkResolutionChange() = 0;
    // Kept for callers that choose a capture method; there is one method on X11.
    virtual void setGrabMode(bool grab) = 0;
    // Size of the last frame (0 before the first capture).
    virtual int width() = 0;
    virtual int height() = 0;
    // Captures the shared area and paints what is not shared. list (may be null) receives
    // the changed area: the parts of the frame that differ from the previous capture made
    // on the same thread (the whole frame when the producer cannot tell, after a size
    // change or a failure), empty when nothing changed. zoomPercent is not used by the
    // capture. Any thread; see DesktopMonitor for where the capture runs.
    virtual VideoFrame* capture(Array<Rect>* list, int zoomPercent) = 0;
    // The frame of the last capture, or null before the first one.
    virtual VideoFrame* lastFrame() = 0;
    // The last capture did not deliver a picture: its frame must not be sent.
    virtual bool captureFailed() = 0;
    // The colour (0xRRGGBB, painted opaque) of the parts the producer paints over itself:
    // monitors that are not shared. The curtain owns it. A producer that paints nothing
    // ignores it. Any thread.
    virtual void setHiddenAreaColour(uint32_t colour) { (void)colour; }
    // The desktop area that frames show: the bounding box of the shared monitors (the whole
    // desktop when none is shared). Frame pixel (0, 0) is its top-left corner.
    virtual Rect sharedArea() = 0;
};

} // namespace velmio
