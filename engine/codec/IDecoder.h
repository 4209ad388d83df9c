#pragma once
// IDecoder: a screen decoder as the viewer's screen channel drives it. GridDecoder (the box
// stream) is the only implementation. One thread calls everything.

#include "engine/codec/IDecoderListener.h"

namespace velmio {

class IDecoder {
public:
    virtual ~IDecoder() = default;

    // The full-screen header (the body of the full-screen message).
    virtual void setSize(const char* header, int length) = 0;
    // One part of a frame.
    virtual void decode(const char* data, int length) = 0;

    // Not owned; null for none.
    void setListener(IDecoderListener* listener) { m_listener = listener; }
    IDecoderListener* listener() const { return m_listener; }

protected:
    IDecoderListener* m_listener = nullptr;
};

} // namespace velmio
