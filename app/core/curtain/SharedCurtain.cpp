#include "app/core/curtain/SharedCurtain.h"

#include <algorithm>

namespace velmio {

void SharedCurtain::addPreviewListener(PreviewListener* listener) {
    std::lock_guard<std::mutex> lock(m_listenerLock);
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void SharedCurtain::removePreviewListener(PreviewListener* listener) {
    std::lock_guard<std::mutex> lock(m_listenerLock);
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void SharedCurtain::previewFrame(const VideoFrame& frame) {
    // Under the lock: a listener being removed on the GUI thread waits until the frame has
    // been handed over, so it is never called after its removal.
    std::lock_guard<std::mutex> lock(m_listenerLock);
    for (PreviewListener* listener : m_listeners)
        if (listener->isVisible())
            listener->previewFrame(frame);
}

} // namespace velmio
