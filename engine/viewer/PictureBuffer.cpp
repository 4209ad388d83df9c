#include "engine/viewer/PictureBuffer.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace velmio {

void PictureBuffer::setScreenSize(int width, int height) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_bitmap.width != width || m_bitmap.height != height) {
        const int64_t needed = static_cast<int64_t>(width) * height;
        if (width >= 0 && height >= 0 && m_bitmap.pixels.capacity > 2 * needed) {
            // A much smaller screen gives back what the larger one held (the frame itself
            // keeps its storage when it shrinks). Sized aside first: a failure leaves the
            // bitmap as it was.
            VideoFrame smaller;
            smaller.setSize(width, height);
            m_bitmap.pixels = std::move(smaller.pixels);
            m_bitmap.width = smaller.width;
            m_bitmap.height = smaller.height;
        } else {
            m_bitmap.setSize(width, height);
        }
    }
    m_bitmap.fill(kBlack);
    m_dirty = QRect(0, 0, width, height);
    m_changed.store(true);
}

void PictureBuffer::clear() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_bitmap.setSize(0, 0);
    m_bitmap.pixels.setCapacity(0);
    m_dirty = QRect();
    m_changed.store(true);
}

void PictureBuffer::fill(uint32_t colour) {
    std::lock_guard<std::mutex> lock(m_lock);
    m_bitmap.fill(colour);
    m_dirty = QRect(0, 0, m_bitmap.width, m_bitmap.height);
    m_changed.store(true);
}

void PictureBuffer::drawBox(const VideoFrame& box, int x, int y, int w, int h) {
    w = std::min(w, box.width);
    h = std::min(h, box.height);
    std::lock_guard<std::mutex> lock(m_lock);
    int left = std::max(x, 0);
    int top = std::max(y, 0);
    int right = std::min(x + w, m_bitmap.width);
    int bottom = std::min(y + h, m_bitmap.height);
    if (left >= right || top >= bottom)
        return;
    uint32_t* to = &m_bitmap.pixels[top * m_bitmap.width + left];
    const uint32_t* from = &box.pixels[(top - y) * box.width + (left - x)];
    if (right - left == 16) {
        // A whole box row: a copy of known size, which the compiler makes a few vector moves
        // instead of a library call per row.
        for (int row = top; row < bottom; ++row, to += m_bitmap.width, from += box.width)
            std::memcpy(to, from, 16 * sizeof(uint32_t));
    } else {
        for (int row = top; row < bottom; ++row, to += m_bitmap.width, from += box.width)
            std::memcpy(to, from, static_cast<size_t>(right - left) * sizeof(uint32_t));
    }
    m_dirty |= QRect(left, top, right - left, bottom - top);
    m_changed.store(true);
}

QRect PictureBuffer::takeDirty() {
    std::lock_guard<std::mutex> lock(m_lock);
    QRect dirty = m_dirty;
    m_dirty = QRect();
    return dirty;
}

bool PictureBuffer::draw(QPainter& painter, const QRectF& target, const QRectF& source, QSize expected,
                         bool smooth) const {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_bitmap.width <= 0 || m_bitmap.height <= 0 || QSize(m_bitmap.width, m_bitmap.height) != expected)
        return false;
    // A view of the bitmap's pixels (bits 24-31 ignored), valid while the lock is held; the
    // raster engine draws before this returns.
    const QImage view(reinterpret_cast<const uchar*>(m_bitmap.pixels.data), m_bitmap.width, m_bitmap.height,
                      static_cast<qsizetype>(m_bitmap.width) * 4, QImage::Format_RGB32);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    if (target.size() == source.size())
        painter.drawImage(target.topLeft(), view, source);
    else
        painter.drawImage(target, view, source);
    return true;
}

int64_t PictureBuffer::heldPixels() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bitmap.pixels.capacity;
}

QSize PictureBuffer::size() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return {m_bitmap.width, m_bitmap.height};
}

VideoFrame PictureBuffer::copy() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_bitmap;
}

void PictureBuffer::copyTo(QImage& image) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_bitmap.width <= 0 || m_bitmap.height <= 0) {
        image = QImage();
    } else {
        if (image.width() != m_bitmap.width || image.height() != m_bitmap.height ||
            image.format() != QImage::Format_RGB32)
            image = QImage(m_bitmap.width, m_bitmap.height, QImage::Format_RGB32);
        std::memcpy(image.bits(), m_bitmap.pixels.data, static_cast<size_t>(m_bitmap.pixels.count) * sizeof(uint32_t));
    }
    m_changed.store(false);
}

} // namespace velmio
