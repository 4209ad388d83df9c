#pragma once
// PresenterFrameFilter: what happens to every captured frame before the presenter encodes
// it: the welcome image (while it is shown) or the curtain, the whiteboard layer, the
// colour reduction of the picture quality, and the hand-over to the preview listeners.
//
// filter() runs on the presenter's screen thread, one frame at a time; the rectangles it
// adds are inclusive corner pairs. A change of picture quality makes the next frame a full
// frame: (0, 0)-(width - 1, height - 1).

#include "foundation/base/Array.h"
#include "foundation/pixels/VideoFrame.h"
#include "platform/Rect.h"

namespace velmio {

class IListenerHost;

class PresenterFrameFilter {
public:
    static constexpr double WhiteboardOpacity = 0.85;

    explicit PresenterFrameFilter(IListenerHost& host) : m_host(host) {}

    void filter(VideoFrame& frame, Array<Rect>& rectangles);
    // Applies picture quality 0-3 to the frame (other values leave it).
    static void reduceColours(VideoFrame& frame, int quality);
    static Rect fullFrame(const VideoFrame& frame) { return {0, 0, frame.width - 1, frame.height - 1}; }

private:
    void blendWhiteboard(VideoFrame& frame);

    IListenerHost& m_host;
    int m_lastQuality = -1; // the screen thread's own
};

} // namespace velmio
