#include "engine/viewer/PictureBuffer.h"

#include "engine/codec/BoxKernels.h"
#include "engine/viewer/PictureScaler.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

namespace velmio {

std::unique_lock<std::mutex> PictureBuffer::access() const {
    if (m_boxesHolder.load(std::memory_order_relaxed) == std::this_thread::get_id())
        return {};
    m_waiting.fetch_add(1, std::memory_order_relaxed);
    std::unique_lock<std::mutex> lock(m_lock);
    m_waiting.fetch_sub(1, std::memory_order_release);
    return lock;
}

void PictureBuffer::setScreenSize(int width, int height) {
    auto lock = access();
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
    auto lock = access();
    m_bitmap.setSize(0, 0);
    m_bitmap.pixels.setCapacity(0);
    m_dirty = QRect();
    m_changed.store(true);
}

void PictureBuffer::fill(uint32_t colour) {
    auto lock = access();
    m_bitmap.fill(colour);
    m_dirty = QRect(0, 0, m_bitmap.width, m_bitmap.height);
    m_changed.store(true);
}

void PictureBuffer::drawBox(const VideoFrame& box, int x, int y, int w, int h) {
    w = std::min(w, box.width);
    h = std::min(h, box.height);
    const std::thread::id self = std::this_thread::get_id();
    if (m_boxesHolder.load(std::memory_order_relaxed) != self) {
        m_boxes.lock();
        m_boxesHolder.store(self, std::memory_order_relaxed);
    } else if (m_waiting.load(std::memory_order_relaxed) != 0) {
        // Somebody waits for the lock (a paint): it goes first. Once every waiter has it (or
        // has had it) the boxes go on, after it.
        m_boxesHolder.store(std::thread::id(), std::memory_order_relaxed);
        BoxKernels::storeFence(); // the streamed rows before the lock's release
        m_boxes.unlock();
        while (m_waiting.load(std::memory_order_acquire) != 0)
            std::this_thread::yield();
        m_boxes.lock();
        m_boxesHolder.store(self, std::memory_order_relaxed);
    }
    int left = std::max(x, 0);
    int top = std::max(y, 0);
    int right = std::min(x + w, m_bitmap.width);
    int bottom = std::min(y + h, m_bitmap.height);
    if (left >= right || top >= bottom)
        return;
    uint32_t* to = &m_bitmap.pixels[top * m_bitmap.width + left];
    const uint32_t* from = &box.pixels[(top - y) * box.width + (left - x)];
    if (right - left == 16 && bottom - top == 16 && box.width == 16) {
        // A whole box: its rows go past the caches. A picture of a large screen does not stay
        // in them, and each row of the box would otherwise be read in before being written
        // over (sixteen misses a box, which cost more than the rest of its decoding).
        BoxKernels::placeStreaming(from, to, m_bitmap.width);
    } else if (right - left == 16) {
        // A whole box row: a copy of known size, which the compiler makes a few vector moves
        // instead of a library call per row.
        for (int row = top; row < bottom; ++row, to += m_bitmap.width, from += box.width)
            std::memcpy(to, from, 16 * sizeof(uint32_t));
    } else {
        for (int row = top; row < bottom; ++row, to += m_bitmap.width, from += box.width)
            std::memcpy(to, from, static_cast<size_t>(right - left) * sizeof(uint32_t));
    }
    m_dirty |= QRect(left, top, right - left, bottom - top);
    m_changed.store(true, std::memory_order_relaxed); // published by the lock's release
}

void PictureBuffer::endBoxes() {
    if (m_boxesHolder.load(std::memory_order_relaxed) != std::this_thread::get_id())
        return;
    m_boxesHolder.store(std::thread::id(), std::memory_order_relaxed);
    BoxKernels::storeFence();
    m_boxes.unlock();
}

QRect PictureBuffer::takeDirty() {
    auto lock = access();
    QRect dirty = m_dirty;
    m_dirty = QRect();
    return dirty;
}

bool PictureBuffer::draw(QPainter& painter, const QRectF& target, const QRectF& source, QSize expected,
                         bool smooth) const {
    auto lock = access();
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

bool PictureBuffer::scale(PictureScaler& scaler, QRect part, uint32_t* out, int outStride) const {
    auto lock = access();
    if (m_bitmap.width <= 0 || m_bitmap.height <= 0 || QSize(m_bitmap.width, m_bitmap.height) != scaler.pictureSize())
        return false;
    scaler.scale(m_bitmap.pixels.data, m_bitmap.width, part, out, outStride);
    return true;
}

int64_t PictureBuffer::heldPixels() const {
    auto lock = access();
    return m_bitmap.pixels.capacity;
}

QSize PictureBuffer::size() const {
    auto lock = access();
    return {m_bitmap.width, m_bitmap.height};
}

VideoFrame PictureBuffer::copy() const {
    auto lock = access();
    return m_bitmap;
}

void PictureBuffer::copyTo(QImage& image) {
    auto lock = access();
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
