#pragma once
// ControlEventFactory: ControlEvents made from the viewer window's Qt input events. The
// window passes positions already mapped to picture pixels (and clamped where a release or
// the wheel must reach the picture).
//
//   button press / release / double click: left 513 / 514 / 515, right 516 / 517 / 518,
//     middle 519 / 520 / 521, any other button -1; lParam y << 16 | x, wParam 0.
//   move: 512, lParam y << 16 | x, wParam 0.
//   wheel: 522, lParam y << 16 | x, wParam delta << 16 (120 per notch, positive away from
//     the user).
//   key press / release: 256 / 257, lParam the modifier word (KeyTranslator) with bit 24 for
//     an extended key, wParam the virtual-key code.
//
// Pure functions; any thread.

#include "engine/protocol/ControlEvent.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPoint>

namespace velmio {

class ControlEventFactory {
public:
    // type: QEvent::MouseButtonPress, MouseButtonRelease or MouseButtonDblClick.
    static ControlEvent mouseButton(QEvent::Type type, Qt::MouseButton button, QPoint remote);
    static ControlEvent mouseMove(QPoint remote);
    // delta is cut to the signed 16 bits the field carries.
    static ControlEvent wheel(QPoint remote, int delta);
    // False (out untouched) for a key without a virtual-key code.
    static bool key(const QKeyEvent& event, bool down, ControlEvent& out);
    static ControlEvent key(bool down, int virtualKey, bool extended, int32_t modifiers);
};

} // namespace velmio
