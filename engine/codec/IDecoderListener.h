#pragma once
// IDecoderListener: where a screen decoder puts what it decodes (the viewer window, or a
// DecodedScreen). Called on the decoder's thread; the listener does its own locking.

#include "foundation/pixels/VideoFrame.h"

namespace velmio {

class IDecoderListener {
public:
    virtual ~IDecoderListener() = default;
    // A full-screen header announced a new screen size.
    virtual void onScreenSize(int width, int height) = 0;
    // Copy the top-left w x h pixels of the 16 x 16 box to (x, y). The box belongs to the
    // decoder and is valid only during the call.
    virtual void drawBox(const VideoFrame& box, int x, int y, int w, int h) = 0;
    // The boxes drawn so far give way: at the end of every decode (also a failed one) and
    // after about every GridDecoder::StopCheckWork records within one. A listener may hold
    // its lock from a drawBox until here: the decoder calls nothing else of it in between.
    virtual void endBoxes() = 0;
    // A part of an instantly built frame was decoded: show what has arrived.
    virtual void onFrameDecoded() = 0;
    virtual void flushUpdate() = 0;
};

} // namespace velmio
