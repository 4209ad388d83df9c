#pragma once
// KeyCombinationMessage: a key combination the viewer sends to the presenter ('F'): one
// big-endian 32-bit code: 0 Ctrl+Alt+Del, 1 Alt+Esc, 2 Win+E, 3 Ctrl+Shift+Esc, 4 Alt+F4.
//
// A plain value; any thread.

#include <QByteArray>

#include <optional>

namespace velmio {

struct KeyCombinationMessage {
    enum Code { CtrlAltDel = 0, AltEsc = 1, WinE = 2, CtrlShiftEsc = 3, AltF4 = 4 };

    int code = CtrlAltDel;

    QByteArray encode() const;
    // Nothing for fewer than four bytes or a code outside 0-4; bytes after the code are
    // ignored.
    static std::optional<KeyCombinationMessage> decode(const char* data, int length);
};

} // namespace velmio
