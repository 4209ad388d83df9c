#pragma once
// IViewerView: the viewer window as the viewer engine and the box stream decoder see it.
// ViewerDlg is the implementation; the engine keeps a do-nothing one until a view is set.
//
// Threads: the decoder operations (IDecoderListener) and beginFrame, blankPicture,
// onRelayStarted, setUnavailableText, setCaptureFailed and clearCursorShapes come from the
// viewer's screen thread; onMouseInfo from its control thread; onCursorShape and
// setPresenterId from the session driver's thread; clearScreen from the screen thread or
// the GUI thread; the rest from any thread. Implementations synchronise with their own
// user-interface thread.

#include "engine/codec/IDecoderListener.h"

#include <QString>

namespace velmio {

class ViewerCommunicator;

class IViewerView : public IDecoderListener {
public:
    ~IViewerView() override = default;

    // The engine that drives the view (not owned; null when it goes).
    virtual void setCommunicator(ViewerCommunicator* engine) = 0;
    // No picture: size 0 x 0, the pointer drawn at the presenter's position.
    virtual void clearScreen() = 0;
    // Schedules one repaint.
    virtual void refresh() = 0;
    // A screen relay began: no dim, no picture, engine status 1.
    virtual void onRelayStarted() = 0;
    // The session ended: no picture, engine status 9.
    virtual void onSessionEnded() = 0;
    // The presenter's notice that its screen cannot be shown.
    virtual void setUnavailableText(const QString& text) = 0;
    virtual void setCaptureFailed(bool failed) = 0;
    // The presenter's pointer: position in picture pixels, cursor handle, and whether the
    // presenter's last input came from the controlling viewer.
    virtual void onMouseInfo(int x, int y, int cursorHandle, bool remoteInput) = 0;
    // A cursor shape (JuxCursor's serialised form) for a handle.
    virtual void onCursorShape(int cursorHandle, const char* bytes, int length) = 0;
    // The presenter's participant id (target of cursor-shape requests).
    virtual void setPresenterId(int id, bool flag) = 0;
    virtual void clearCursorShapes() = 0;
    // A frame begins: the repaint throttle starts afresh.
    virtual void beginFrame() = 0;
    // A full-screen header arrived: the picture becomes opaque black before its boxes come,
    // so nothing of the previous screen stays where the new frame skips a box.
    virtual void blankPicture() = 0;
};

} // namespace velmio
