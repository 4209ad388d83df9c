#include "engine/codec/BoxCache.h"

namespace velmio {

const VideoFrame& BoxCache::lookup(uint32_t colour) {
    Item& last = m_items[m_lastHit];
    if (last.used && last.colour == colour) {
        ++last.useCount;
        return last.frame;
    }
    int empty = -1;
    int least = -1;
    for (int i = 0; i < slotCount; ++i) {
        Item& item = m_items[i];
        if (!item.used) {
            if (empty < 0)
                empty = i;
            continue;
        }
        if (item.colour == colour) {
            ++item.useCount;
            m_lastHit = i;
            return item.frame;
        }
        if (least < 0 || item.useCount < m_items[least].useCount)
            least = i;
    }
    int slot = empty >= 0 ? empty : least;
    Item& item = m_items[slot];
    item.used = false;
    item.frame.setSize(16, 16);
    item.frame.fill(colour);
    item.used = true;
    item.colour = colour;
    item.useCount = 0;
    m_lastHit = slot;
    return item.frame;
}

void BoxCache::clear() {
    for (Item& item : m_items)
        item.used = false;
    m_lastHit = 0;
}

} // namespace velmio
