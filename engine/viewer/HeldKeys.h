#pragma once
// SpecialKeysState: which of Shift, Control, Alt and the Windows keys the viewer has sent
// down to the presenter and not yet up, each with its extended flag (right Control and Alt
// are the extended twins), so that a focus loss can release exactly the keys the presenter
// holds for us. Two words, one bit per key: plain and extended presses.
//
// A plain value; the engine keeps it under its input lock.

#include "engine/protocol/ControlEvent.h"

#include <cstdint>
#include <vector>

namespace velmio {

class SpecialKeysState {
public:
    uint32_t plain = 0;
    uint32_t extended = 0;

    void reset() { plain = extended = 0; }
    bool isEmpty() const { return plain == 0 && extended == 0; }

    // Follows one event on its way to the presenter (key downs and ups of special keys).
    void note(const ControlEvent& event);
    // Whether a special key is held (either variant).
    bool isHeld(int virtualKey) const;
    // Appends a key-up for every held special key (its real code and extended flag) and
    // forgets them.
    void takeReleases(std::vector<ControlEvent>& out);

    // The special keys in bit order: Shift, Control, Alt, left and right Windows key.
    static int bitOf(int virtualKey);
};

} // namespace velmio
