#pragma once
// IEncoder: a screen encoder as the presenter's screen channel drives it. GridEncoder (the
// box stream) is the only implementation.
//
// Every operation is called on the screen channel's thread; the listener is called on that
// thread from inside encode.

#include "foundation/pixels/VideoFrame.h"

namespace velmio {

class IEncoder {
public:
    // Receives the encoded frame. data points into the encoder's buffer and is valid only
    // during the call. A frame is one onEncodeStart, any number of onEncodeData (the parts of
    // an instant build-up) and one onEncodeEnd (the last or only part).
    class IEventListener {
    public:
        virtual ~IEventListener() = default;
        virtual void onEncodeStart() = 0;
        virtual void onEncodeEnd(const char* data, int length) = 0;
        virtual void onEncodeData(const char* data, int length) = 0;
    };

    virtual ~IEncoder() = default;

    virtual int typeId() const = 0;
    // Not owned; null for none.
    virtual void setEventListener(IEventListener* listener) = 0;
    // Defines the grid for a w x h screen.
    virtual void setSize(int w, int h) = 0;
    // True when the grid was set for exactly that size.
    virtual bool isSize(int w, int h) const = 0;
    // Encodes the area (x, y, w, h) of the frame as one frame of the stream.
    virtual void encode(const VideoFrame& frame, int x, int y, int w, int h) = 0;
    // True when the grid has no cells.
    virtual bool isEmpty() const = 0;
    // Makes the encoder empty again (the stored boxes stay allocated).
    virtual void reset() = 0;
};

} // namespace velmio
