#pragma once
// IInputInjector: synthetic keyboard and mouse input on the presenter's desktop.
//
// Implementations: X11InputInjector (XTest) and RecordingInputInjector. One thread (the
// presenter's control thread) injects through one object. Keys are named by X keysyms
// (see VirtualKeys.h for the translation from the codes that travel between participants).

#include <cstdint>

namespace velmio {

class IInputInjector {
public:
    enum Button : int { LeftButton = 1, MiddleButton = 2, RightButton = 3 };

    virtual ~IInputInjector() = default;

    // Moves the pointer to a desktop point.
    virtual void moveTo(int x, int y) = 0;
    // Presses or releases a button where the pointer is.
    virtual void button(int button, bool down) = 0;
    // Turns the vertical wheel by whole notches where the pointer is: positive away from
    // the user (scroll up), negative towards.
    virtual void scroll(int notches) = 0;
    // Presses or releases the key that produces keysym. False when no key of the keyboard
    // produces it (nothing is injected then).
    virtual bool key(uint32_t keysym, bool down) = 0;
    // Whether the key that produces keysym is down now (by anyone, not only by us).
    virtual bool isKeyDown(uint32_t keysym) = 0;
};

} // namespace velmio
