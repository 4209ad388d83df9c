#pragma once
// BoxCache: prefilled 16 x 16 frames of solid colours, so that solid boxes, the most
// frequent kind, are never filled box by box. 20 slots; a colour not held takes the first
// empty slot, else the slot with the smallest use count (the first of equals).
// One thread uses a cache.

#include "foundation/pixels/VideoFrame.h"

#include <cstdint>

namespace velmio {

class BoxCache {
public:
    static constexpr int slotCount = 20;

    // The frame of that colour (owned by the cache, valid until the next lookup or clear).
    // A hit adds one to the slot's use count; a new or reused slot starts at 0.
    // Throws MemoryException when a slot's frame cannot be allocated.
    const VideoFrame& lookup(uint32_t colour);
    // Empties every slot.
    void clear();

    // For tests: the colour held by a slot and whether it is used.
    bool isUsed(int slot) const { return m_items[slot].used; }
    uint32_t colourAt(int slot) const { return m_items[slot].colour; }

private:
    struct Item {
        bool used = false;
        uint32_t useCount = 0;
        uint32_t colour = 0;
        VideoFrame frame;
    };
    Item m_items[slotCount];
    int m_lastHit = 0;
};

} // namespace velmio
