#pragma once
// ViewerInputRouter: where the viewer window's mouse and key events go.
//
// While this viewer controls the presenter's screen, mouse and keys become ControlEvents at
// picture coordinates: presses, double clicks and moves outside the picture are not sent;
// releases and the wheel are moved into the picture, so that no button stays down on the
// presenter. A key's auto-repeat comes as press and release pairs: the presses go on (as the
// key's own repeat), the releases are dropped. Alt+F4 goes on as keys and is reported too.
//
// Without control: a left press on the picture sends a click pointer, a right release
// toggles the zoom keeping the clicked point, the wheel scrolls the 1:1 picture.
//
// During a session, with or without control: Ctrl+F11 / Ctrl+F toggles full screen,
// Ctrl+F9 / Ctrl+G the zoom (presses only, no auto-repeat).
//
// The router holds no state: it asks its Window for the session, the control and the
// picture's geometry at each event and acts through it.
//
// Threads: GUI thread only. Ownership: the window is not owned and must outlive the router.
// Nothing throws unless the window does.

#include "engine/protocol/ControlEvent.h"

#include <QPoint>
#include <QSize>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace velmio {

class ViewerInputRouter {
public:
    // What the router needs of the window and, through it, of the engine.
    class Window {
    public:
        virtual ~Window() = default;
        virtual bool isSessionRunning() const = 0;
        // The presenter grants this viewer remote control.
        virtual bool isControlling() const = 0;
        virtual QSize pictureSize() const = 0;
        virtual QPoint windowToRemote(QPoint window) const = 0;
        // An event for the presenter's input queue.
        virtual void sendInput(const ControlEvent& event) = 0;
        virtual void sendClickPointer(QPoint remote) = 0;
        virtual void toggleFullScreen() = 0;
        virtual void toggleZoom() = 0;
        // The zoom toggled by a click at a window point, which keeps its place.
        virtual void toggleZoomAt(QPoint window) = 0;
        // The wheel without control (delta: 120 per notch).
        virtual void scrollWheel(int delta) = 0;
        // The local mouse moved over the picture while controlling (picture pixels).
        virtual void localPointerMoved(QPoint remote) = 0;
        virtual void altF4Pressed() = 0;
    };

    explicit ViewerInputRouter(Window& window) : m_window(window) {}

    void key(const QKeyEvent& event, bool press);
    void mousePress(const QMouseEvent& event);
    void mouseRelease(const QMouseEvent& event);
    void mouseDoubleClick(const QMouseEvent& event);
    void mouseMove(const QMouseEvent& event);
    void wheel(const QWheelEvent& event);

private:
    // Controlling: the mouse event for the presenter, inside the picture or moved into it.
    void forwardMouse(const QMouseEvent& event);

    Window& m_window;
};

} // namespace velmio
