#pragma once
// ICurtain: what the presenter's frame filter and listener need of the curtain: covering
// what is not shared in a captured frame, the questions of remote input, the program's own
// windows, and the preview listeners that show the presenter what viewers see.
//
// applyCurtain, isPointShared and isKeyInputShared run on the presenter's channel threads,
// the window calls on the GUI thread (removeAlwaysVisibleWindow on any thread), the
// listener calls on the GUI thread; previewFrame runs on the screen thread and calls every
// visible listener under the listener lock. Implementations lock themselves.

#include "foundation/base/Array.h"
#include "foundation/pixels/VideoFrame.h"
#include "platform/Rect.h"
#include "platform/WindowInfo.h"

namespace velmio {

class ICurtain {
public:
    // Sees the frames sent to viewers (the presenter's preview window).
    class PreviewListener {
    public:
        virtual ~PreviewListener() = default;
        virtual bool isVisible() = 0;
        // Screen thread; the frame is valid during the call only.
        virtual void previewFrame(const VideoFrame& frame) = 0;
    };

    virtual ~ICurtain() = default;

    // Covers what is hidden and adds the rectangles of windows that appeared or vanished.
    virtual void applyCurtain(VideoFrame& frame, Array<Rect>& rectangles) = 0;
    virtual bool isPointShared(int x, int y) = 0;
    virtual bool isKeyInputShared() = 0;
    virtual void addAlwaysVisibleWindow(WindowId window) = 0;
    virtual void removeAlwaysVisibleWindow(WindowId window) = 0;

    virtual void addPreviewListener(PreviewListener* listener) = 0; // not owned
    virtual void removePreviewListener(PreviewListener* listener) = 0;
    virtual void previewFrame(const VideoFrame& frame) = 0;
};

} // namespace velmio
