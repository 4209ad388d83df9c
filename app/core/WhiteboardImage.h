#pragma once
// WhiteboardImage: the presenter's current whiteboard drawing, handed from the whiteboard
// (GUI thread) to the frame filter (screen thread). Both sides copy under the mutex; a QImage
// copy shares its pixels, so neither side waits for more than a pointer exchange. A null
// image means there is no drawing.

#include <QImage>

#include <mutex>

namespace velmio {

class WhiteboardImage {
public:
    void set(const QImage& image) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_image = image;
    }
    QImage get() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_image;
    }
    void clear() { set(QImage()); }

private:
    mutable std::mutex m_mutex;
    QImage m_image;
};

} // namespace velmio
