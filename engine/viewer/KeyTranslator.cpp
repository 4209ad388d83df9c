#include "engine/viewer/KeyTranslator.h"

#include "platform/VirtualKeys.h"

#include <X11/keysym.h>

#include <QGuiApplication>

namespace velmio {

namespace {

struct QtKeyEntry {
    int qtKey;
    bool keypad;
    uint32_t keysym;
};

// Keys whose code differs from their keysym. Keypad entries first, so that the inverse
// lookup finds them for the keypad keysyms.
constexpr QtKeyEntry kQtKeys[] = {
    {Qt::Key_Enter, true, XK_KP_Enter},
    {Qt::Key_Enter, false, XK_KP_Enter},
    {Qt::Key_Asterisk, true, XK_KP_Multiply},
    {Qt::Key_Plus, true, XK_KP_Add},
    {Qt::Key_Comma, true, XK_KP_Separator},
    {Qt::Key_Minus, true, XK_KP_Subtract},
    {Qt::Key_Period, true, XK_KP_Decimal},
    {Qt::Key_Slash, true, XK_KP_Divide},
    {Qt::Key_Home, true, XK_KP_Home},
    {Qt::Key_End, true, XK_KP_End},
    {Qt::Key_Left, true, XK_KP_Left},
    {Qt::Key_Up, true, XK_KP_Up},
    {Qt::Key_Right, true, XK_KP_Right},
    {Qt::Key_Down, true, XK_KP_Down},
    {Qt::Key_PageUp, true, XK_KP_Prior},
    {Qt::Key_PageDown, true, XK_KP_Next},
    {Qt::Key_Insert, true, XK_KP_Insert},
    {Qt::Key_Delete, true, XK_KP_Delete},
    {Qt::Key_Clear, true, XK_KP_Begin},
    {Qt::Key_Escape, false, XK_Escape},
    {Qt::Key_Tab, false, XK_Tab},
    {Qt::Key_Backtab, false, XK_ISO_Left_Tab},
    {Qt::Key_Backspace, false, XK_BackSpace},
    {Qt::Key_Return, false, XK_Return},
    {Qt::Key_Insert, false, XK_Insert},
    {Qt::Key_Delete, false, XK_Delete},
    {Qt::Key_Pause, false, XK_Pause},
    {Qt::Key_Print, false, XK_Print},
    {Qt::Key_SysReq, false, XK_Sys_Req},
    {Qt::Key_Clear, false, XK_Clear},
    {Qt::Key_Home, false, XK_Home},
    {Qt::Key_End, false, XK_End},
    {Qt::Key_Left, false, XK_Left},
    {Qt::Key_Up, false, XK_Up},
    {Qt::Key_Right, false, XK_Right},
    {Qt::Key_Down, false, XK_Down},
    {Qt::Key_PageUp, false, XK_Prior},
    {Qt::Key_PageDown, false, XK_Next},
    {Qt::Key_Shift, false, XK_Shift_L},
    {Qt::Key_Control, false, XK_Control_L},
    {Qt::Key_Meta, false, XK_Super_L},
    {Qt::Key_Super_L, false, XK_Super_L},
    {Qt::Key_Super_R, false, XK_Super_R},
    {Qt::Key_Alt, false, XK_Alt_L},
    {Qt::Key_AltGr, false, XK_ISO_Level3_Shift},
    {Qt::Key_CapsLock, false, XK_Caps_Lock},
    {Qt::Key_NumLock, false, XK_Num_Lock},
    {Qt::Key_ScrollLock, false, XK_Scroll_Lock},
    {Qt::Key_Menu, false, XK_Menu},
    {Qt::Key_Help, false, XK_Help},
    {Qt::Key_Select, false, XK_Select},
    {Qt::Key_Execute, false, XK_Execute},
};

// X state mask bits.
constexpr uint32_t kXLockMask = 1u << 1;
constexpr uint32_t kXMod2Mask = 1u << 4; // Num Lock on common layouts

} // namespace

uint32_t KeyTranslator::keysymForQtKey(int qtKey, bool keypad) {
    if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return XK_KP_0 + static_cast<uint32_t>(qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F35)
        return XK_F1 + static_cast<uint32_t>(qtKey - Qt::Key_F1);
    for (const QtKeyEntry& entry : kQtKeys)
        if (entry.qtKey == qtKey && entry.keypad == keypad)
            return entry.keysym;
    // A key of the number pad that has no keypad keysym of its own (rare): its plain one.
    if (keypad)
        return keysymForQtKey(qtKey, false);
    // Latin-1 keys: Qt's code is the keysym (capital letters included).
    if (qtKey >= 0x20 && qtKey <= 0xFF)
        return static_cast<uint32_t>(qtKey);
    return 0;
}

int KeyTranslator::qtKeyForKeysym(uint32_t keysym, bool& keypad) {
    keypad = false;
    if (keysym >= XK_KP_0 && keysym <= XK_KP_9) {
        keypad = true;
        return Qt::Key_0 + static_cast<int>(keysym - XK_KP_0);
    }
    if (keysym >= XK_F1 && keysym <= XK_F35)
        return Qt::Key_F1 + static_cast<int>(keysym - XK_F1);
    for (const QtKeyEntry& entry : kQtKeys)
        if (entry.keysym == keysym) {
            keypad = entry.keypad;
            return entry.qtKey;
        }
    if (keysym >= XK_a && keysym <= XK_z)
        return Qt::Key_A + static_cast<int>(keysym - XK_a);
    if (keysym >= 0x20 && keysym <= 0xFF)
        return static_cast<int>(keysym);
    return 0;
}

bool KeyTranslator::virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers, uint32_t nativeKeysym, int& virtualKey,
                                  bool& extended) {
    uint32_t keysym = nativeKeysym;
    if (keysym == 0)
        keysym = keysymForQtKey(qtKey, modifiers.testFlag(Qt::KeypadModifier));
    virtualKey = 0;
    extended = false;
    return keysym != 0 && virtualKeyForKeysym(keysym, virtualKey, extended);
}

bool KeyTranslator::virtualKeyFor(const QKeyEvent& event, int& virtualKey, bool& extended) {
    // Only the xcb platform is known to hand over the keysym here.
    uint32_t native = QGuiApplication::platformName() == QLatin1String("xcb") ? event.nativeVirtualKey() : 0;
    if (virtualKeyFor(event.key(), event.modifiers(), native, virtualKey, extended))
        return true;
    return native != 0 && virtualKeyFor(event.key(), event.modifiers(), 0, virtualKey, extended);
}

int32_t KeyTranslator::modifierWord(Qt::KeyboardModifiers modifiers, uint32_t nativeState, bool hasNative) {
    int32_t word = 0;
    if (modifiers.testFlag(Qt::ShiftModifier))
        word |= ShiftLeft;
    if (modifiers.testFlag(Qt::ControlModifier))
        word |= ControlLeft;
    if (modifiers.testFlag(Qt::AltModifier))
        word |= AltLeft;
    if (modifiers.testFlag(Qt::MetaModifier))
        word |= MetaLeft;
    if (hasNative) {
        if (nativeState & kXLockMask)
            word |= CapsLock;
        if (nativeState & kXMod2Mask)
            word |= NumLock;
    }
    return word;
}

} // namespace velmio
