#pragma once
// KeyTranslator: the viewer's keys in the form that travels to the presenter: the virtual
// key code with its extended flag (see platform/VirtualKeys.h, the table both sides share)
// and the modifier word of the key event.
//
// The key is taken from the X keysym when the platform delivers one with the event (the
// xcb platform does), so the layout's own keys come through; otherwise from Qt's key code
// and the keypad modifier (the offscreen platform, synthetic events).
//
// The modifier word uses these bits: 0x1 left Shift, 0x2 left Control, 0x4 left Alt, 0x8
// left Meta, 0x10-0x80 their right-hand twins, 0x100 Caps Lock, 0x200 Num Lock, 0x400
// Scroll Lock, and bit 24 for an extended key. Qt does not tell left from right, so the
// held modifiers are reported as left keys, and the locks only when the platform's native
// state carries them.
//
// Pure functions; any thread.

#include <QKeyEvent>

#include <cstdint>

namespace velmio {

class KeyTranslator {
public:
    enum ModifierBit : int32_t {
        ShiftLeft = 0x1,
        ControlLeft = 0x2,
        AltLeft = 0x4,
        MetaLeft = 0x8,
        ShiftRight = 0x10,
        ControlRight = 0x20,
        AltRight = 0x40,
        MetaRight = 0x80,
        CapsLock = 0x100,
        NumLock = 0x200,
        ScrollLock = 0x400,
        ExtendedKey = 0x01000000,
    };

    // The keysym that Qt's key code stands for (keypad: the key came from the number pad);
    // 0 for a key without one. Letters give the capital's keysym.
    static uint32_t keysymForQtKey(int qtKey, bool keypad);
    // Qt's key code and keypad flag for a keysym, the inverse of keysymForQtKey (either case
    // of a letter gives the letter's key); 0 for none.
    static int qtKeyForKeysym(uint32_t keysym, bool& keypad);

    // The virtual-key code and extended flag of a key: from nativeKeysym when it is not 0,
    // else from the Qt key. False when the key has no code.
    static bool virtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers, uint32_t nativeKeysym, int& virtualKey,
                              bool& extended);
    static bool virtualKeyFor(const QKeyEvent& event, int& virtualKey, bool& extended);

    // The modifier word of a key event (without the extended bit). nativeState is the X
    // state mask when the platform gives one (hasNative), else ignored.
    static int32_t modifierWord(Qt::KeyboardModifiers modifiers, uint32_t nativeState, bool hasNative);
};

} // namespace velmio
