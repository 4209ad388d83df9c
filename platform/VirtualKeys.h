#pragma once
// Translation between the virtual-key codes that travel in input events between
// participants (with the extended-key flag, as keyboards of the original desktop system
// report them) and X keysyms. The presenter uses keysymForVirtualKey to replay a viewer's
// keys; a viewer on X11 uses virtualKeyForKeysym to send its own. Pure functions; any
// thread.

#include <cstdint>

namespace velmio {

// Codes that the engines name directly.
enum VirtualKey : int {
    VkShift = 0x10,
    VkControl = 0x11,
    VkMenu = 0x12, // Alt
    VkEscape = 0x1B,
    VkLeftWindows = 0x5B,
    VkF10 = 0x79,
    VkF12 = 0x7B,
};

// The keysym that a key with this code produces without modifiers (letters give the small
// letter). extended picks the second key of pairs that share a code (Enter of the number
// pad, right Control and Alt, the cursor block against the number pad). 0 for a code
// without a key.
uint32_t keysymForVirtualKey(int virtualKey, bool extended);

// The code and extended flag of the key that produces keysym (either case of a letter,
// shifted symbols of the US layout give their key). False when no code fits.
bool virtualKeyForKeysym(uint32_t keysym, int& virtualKey, bool& extended);

} // namespace velmio
