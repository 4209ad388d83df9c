#pragma once
// IWhiteboardPanel: what the controller's event handlers call on the whiteboard panel
// (panel 15) when a whiteboard message arrives, decoded; each call carries the sender the
// relay reported, and the panel checks it. The panel implements it; the controller finds it
// through the program's panel lookup and skips the call when there is none.
//
// GUI thread. The returned flag says whether the message was taken (false: dropped).

#include "app/messages/WhiteboardShapeMessage.h"

namespace velmio {

class IWhiteboardPanel {
public:
    virtual ~IWhiteboardPanel() = default;

    virtual bool onGrant(int sender) = 0;
    virtual bool onRevoke(int sender) = 0;
    virtual bool onWhiteboardData(int sender, const WhiteboardShapeMessage& shape) = 0;
    virtual bool onPointerAck(int sender) = 0;
    // Leaving the session or a presenter switch takes the right away.
    virtual void clearDrawingRight() = 0;
    // The presenter role is about to move (this side accepted or asked for the switch): the
    // whiteboard closes and the drawing right goes.
    virtual void closeForPresenterSwitch() { clearDrawingRight(); }
};

} // namespace velmio
