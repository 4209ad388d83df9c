#pragma once
// ClickPointerEvent: what the presenter engine hands its listener about a viewer's click
// pointer (ProviderCommunicator::EventListener::onClickPointer). The listener takes
// ownership and gives the event back to ProviderCommunicator::handleClickPointerEvent on
// the GUI thread, which acts on it and deletes it.
//   type 1 (Show): show, or move, the viewer's pointer at desktop point (x, y);
//   type 2 (Remove): hide and delete `pointer`, a window the GUI thread made; it belongs
//   to the event from then on (deleting the event without handling it does not delete the
//   window: call ViewerClickPointer::deleteLater, as the null listener does).

#include <QString>

namespace velmio {

class ViewerClickPointer;

struct ClickPointerEvent {
    enum Type : int { Show = 1, Remove = 2 };

    int type = Show;
    int x = 0; // desktop coordinates of the presenter
    int y = 0;
    int viewerId = 0;                      // participant id of the viewer
    QString name;                          // the viewer's screen name
    ViewerClickPointer* pointer = nullptr; // Remove only
};

} // namespace velmio
