#pragma once
// IHotkeySource: system-wide key combinations that reach the program whichever window has
// the focus.
//
// Implementations: X11HotkeySource (key grabs on the root window) and FakeHotkeySource.
// start and stop are called from one thread (the presenter's control thread); the
// listener is called on the source's own thread.

#include "foundation/base/Array.h"

#include <cstdint>

namespace velmio {

// Modifier bits of a key combination.
enum HotkeyModifier : unsigned {
    HotkeyAlt = 1,
    HotkeyControl = 2,
    HotkeyShift = 4,
    HotkeySuper = 8,
};

struct HotkeyCombo {
    unsigned modifiers = 0; // HotkeyModifier bits
    uint32_t keysym = 0;
};

class IHotkeySource {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        // index: the combination's position in the list given to start. Called on the
        // source's thread.
        virtual void onHotkeyPressed(int index) = 0;
    };

    virtual ~IHotkeySource() = default;

    // Takes the combinations and starts delivering them to listener (not owned; must stay
    // valid until stop returns). grabbed receives one flag per combination: false for a
    // combination another program holds or whose key does not exist. Returns false when
    // the source cannot run at all (no display, no thread); nothing is grabbed then.
    // A running source is stopped first.
    virtual bool start(const Array<HotkeyCombo>& combos, Listener* listener, Array<bool>& grabbed) = 0;

    // Releases every combination and ends the source's thread; no listener call happens
    // after it returns (except when called from the listener itself, which only asks the
    // thread to end). Does nothing when not running.
    virtual void stop() = 0;
};

} // namespace velmio
