#include "engine/viewer/HeldKeys.h"

#include <iterator>

namespace velmio {

namespace {
constexpr int kKeys[] = {0x10, 0x11, 0x12, 0x5B, 0x5C};
}

int SpecialKeysState::bitOf(int virtualKey) {
    for (int i = 0; i < static_cast<int>(std::size(kKeys)); ++i)
        if (kKeys[i] == virtualKey)
            return i;
    return -1;
}

void SpecialKeysState::note(const ControlEvent& event) {
    bool down = event.message == ControlEvent::KeyDown || event.message == ControlEvent::SystemKeyDown;
    bool up = event.message == ControlEvent::KeyUp || event.message == ControlEvent::SystemKeyUp;
    if (!down && !up)
        return;
    int bit = bitOf(event.wParam);
    if (bit < 0)
        return;
    uint32_t& word = (event.lParam & ControlEvent::kExtendedKey) ? extended : plain;
    if (down)
        word |= 1u << bit;
    else
        word &= ~(1u << bit);
}

bool SpecialKeysState::isHeld(int virtualKey) const {
    int bit = bitOf(virtualKey);
    return bit >= 0 && ((plain | extended) & (1u << bit)) != 0;
}

void SpecialKeysState::takeReleases(std::vector<ControlEvent>& out) {
    for (int i = 0; i < static_cast<int>(std::size(kKeys)); ++i) {
        if (plain & (1u << i))
            out.push_back(ControlEvent::key(ControlEvent::KeyUp, kKeys[i], false));
        if (extended & (1u << i))
            out.push_back(ControlEvent::key(ControlEvent::KeyUp, kKeys[i], true));
    }
    reset();
}

} // namespace velmio
