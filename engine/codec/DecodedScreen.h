#pragma once
// DecodedScreen: an IDecoderListener that keeps the decoded picture in a VideoFrame. Boxes
// are clipped to the picture. Serves tests, benchmarks and any viewer that wants the
// picture as plain pixels. One thread uses it (the decoder's).

#include "engine/codec/IDecoderListener.h"

#include "foundation/pixels/VideoFrame.h"

namespace velmio {

class DecodedScreen : public IDecoderListener {
public:
    // Takes the size; the picture becomes black (0).
    void onScreenSize(int width, int height) override;
    void drawBox(const VideoFrame& box, int x, int y, int w, int h) override;
    void endBoxes() override {} // one thread, no lock
    void onFrameDecoded() override { ++framesShown; }
    void flushUpdate() override {}

    VideoFrame picture;
    int boxesDrawn = 0;
    int framesShown = 0;
};

} // namespace velmio
