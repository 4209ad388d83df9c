#pragma once
// ControlEvent: one keyboard or mouse event of a viewer's input batch, in the form the
// presenter replays. Four signed 32-bit fields, big-endian on the wire in this order.
//   message: the event code (see the constants);
//   reserved: 0;
//   lParam: mouse events y << 16 | x (picture coordinates, each an unsigned 16-bit value);
//           key events: the key's modifier word, bit 24 set for an extended key;
//   wParam: key events the virtual-key code; the wheel the signed delta << 16; else 0.

#include <cstdint>

namespace velmio {

struct ControlEvent {
    enum Message : int32_t {
        KeyDown = 256,
        KeyUp = 257,
        SystemKeyDown = 260, // with Alt held
        SystemKeyUp = 261,
        MouseMove = 512,
        LeftDown = 513,
        LeftUp = 514,
        LeftDoubleClick = 515,
        RightDown = 516,
        RightUp = 517,
        RightDoubleClick = 518,
        MiddleDown = 519,
        MiddleUp = 520,
        MiddleDoubleClick = 521,
        Wheel = 522,
    };
    static constexpr int32_t kExtendedKey = 1 << 24;
    static constexpr int kWheelNotch = 120;

    int32_t message = 0;
    int32_t reserved = 0;
    int32_t lParam = 0;
    int32_t wParam = 0;

    bool isMouse() const { return message >= MouseMove && message <= Wheel; }
    int x() const { return lParam & 0xFFFF; }
    int y() const { return (lParam >> 16) & 0xFFFF; }

    static ControlEvent mouse(int32_t message, int x, int y, int32_t wParam = 0) {
        return {message, 0,
                static_cast<int32_t>((static_cast<uint32_t>(y) & 0xFFFF) << 16 | (static_cast<uint32_t>(x) & 0xFFFF)),
                wParam};
    }
    static ControlEvent key(int32_t message, int virtualKey, bool extended = false) {
        return {message, 0, extended ? kExtendedKey : 0, virtualKey};
    }
    bool operator==(const ControlEvent&) const = default;
};

} // namespace velmio
