#include "app/panels/PreviewScaler.h"

#include "foundation/base/Exception.h"
#include "foundation/pixels/PixelOps.h"

#include <QMetaObject>

#include <cstring>

namespace velmio {

PreviewScaler::PreviewScaler(std::function<void(const QImage&)> deliver, QObject* parent)
    : QObject(parent), m_deliver(std::move(deliver)) {}

PreviewScaler::~PreviewScaler() { stop(); }

void PreviewScaler::stop() {
    m_running.store(false);
    // A frame being scaled now finishes before stop returns; its picture is dropped below.
    std::lock_guard<std::mutex> scaling(m_scaleLock);
    std::lock_guard<std::mutex> lock(m_pendingLock);
    m_pending = QImage();
}

int PreviewScaler::pending() const {
    std::lock_guard<std::mutex> lock(m_pendingLock);
    return m_pending.isNull() ? 0 : 1;
}

bool PreviewScaler::offer(const VideoFrame& frame, QSize target, const std::function<bool(int w, int h)>& halveWhile) {
    if (!m_running.load() || frame.width <= 0 || frame.height <= 0 || !target.isValid() || target.isEmpty())
        return false;
    std::unique_lock<std::mutex> scaling(m_scaleLock, std::try_to_lock);
    if (!scaling.owns_lock())
        return false; // busy with the frame before
    if (!m_running.load())
        return false;
    QImage image;
    try {
        m_work.setPixels(frame.pixels.data, frame.width, frame.height);
        while (m_work.width >= 2 && m_work.height >= 2 && halveWhile(m_work.width, m_work.height)) {
            m_half.setSize(m_work.width / 2, m_work.height / 2);
            downscaleHalf(m_half.pixels.data, m_work.pixels.data, m_work.width, m_work.height);
            m_work.setPixels(m_half.pixels.data, m_half.width, m_half.height);
        }
        if (m_work.width != target.width() || m_work.height != target.height())
            m_work.scale(target.width(), target.height());
        image = QImage(target, QImage::Format_RGB32);
        if (image.isNull())
            return false;
        for (int y = 0; y < target.height(); ++y)
            std::memcpy(image.scanLine(y), m_work.pixels.data + static_cast<size_t>(y) * target.width(),
                        static_cast<size_t>(target.width()) * 4);
    } catch (const Exception&) {
        return false; // no memory for this frame: the preview keeps its last picture
    }
    bool queue = false;
    {
        std::lock_guard<std::mutex> lock(m_pendingLock);
        m_pending = image;
        if (!m_queued) {
            m_queued = true;
            queue = true;
        }
    }
    if (queue)
        QMetaObject::invokeMethod(
            this, [this] { deliverPending(); }, Qt::QueuedConnection);
    return true;
}

void PreviewScaler::deliverPending() {
    QImage image;
    {
        std::lock_guard<std::mutex> lock(m_pendingLock);
        m_queued = false;
        image.swap(m_pending);
    }
    if (image.isNull() || !m_running.load())
        return;
    ++m_delivered;
    if (m_deliver)
        m_deliver(image);
}

} // namespace velmio
