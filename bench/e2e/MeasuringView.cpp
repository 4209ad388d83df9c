#include "MeasuringView.h"

namespace velmio::bench {

void MeasuringView::drawBox(const VideoFrame& box, int x, int y, int w, int h) {
    m_window.drawBox(box, x, y, w, h);
    m_drew = true;
    int index = StampMarker::boxAt(x, y);
    if (index >= 0 && box.width >= 16 && box.height >= 16)
        m_stamp.onBox(index, box.pixels.data[8 * box.width + 8]);
}

void MeasuringView::flushUpdate() {
    m_window.flushUpdate();
    if (!m_drew)
        return; // an empty frame: the screen did not change
    m_drew = false;
    const uint32_t decoding = StampMarker::nowMicros() - m_frameStart;
    bool fresh = m_stamp.complete() && m_stamp.value() != m_lastStamp;
    uint32_t age = fresh ? StampMarker::ageMicros(m_stamp.value()) : 0;
    std::lock_guard<std::mutex> guard(m_lock);
    ++m_updates;
    ++m_totalUpdates;
    m_decoding.push_back(decoding);
    if (fresh) {
        m_lastStamp = m_stamp.value();
        // A stamp older than a minute is no stamp (a picture from before the scene began).
        if (age < 60u * 1000000u)
            m_latencies.push_back(age);
    }
}

void MeasuringView::take(int* updates, std::vector<uint32_t>* latencies, std::vector<uint32_t>* decoding) {
    std::lock_guard<std::mutex> guard(m_lock);
    *updates = m_updates;
    m_updates = 0;
    latencies->swap(m_latencies);
    m_latencies.clear();
    decoding->swap(m_decoding);
    m_decoding.clear();
}

int MeasuringView::totalUpdates() {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_totalUpdates;
}

} // namespace velmio::bench
