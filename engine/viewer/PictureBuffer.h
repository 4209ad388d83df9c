#pragma once
// PictureBuffer: the viewer window's bitmap, the presenter's screen as far as it has been
// decoded. The screen thread draws boxes into it; the GUI thread paints straight from it
// (under its lock: the window's backing store is the only copy) and repaints only the area
// that changed since it last asked. A "changed" flag says whether it changed since the GUI
// thread last took it.
//
// Threads: every operation may come from any thread; the bitmap is under the buffer's own
// lock and the flag is atomic. Operations that size the bitmap throw MemoryException (from
// VideoFrame) when the size cannot be held, leaving the bitmap as it was; nothing else
// throws.

#include "foundation/pixels/VideoFrame.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <atomic>
#include <cstdint>
#include <mutex>

class QPainter;

namespace velmio {

class PictureBuffer {
public:
    static constexpr uint32_t kBlack = 0xFF000000u;

    // The presenter's new screen size: the bitmap takes it and becomes opaque black. Storage
    // more than twice the new size needs is let go.
    void setScreenSize(int width, int height);
    // No picture: 0 x 0.
    void clear();
    void fill(uint32_t colour);
    // Copies the top-left w x h pixels of box to (x, y), clipped to the bitmap (a part
    // outside is dropped, never written).
    void drawBox(const VideoFrame& box, int x, int y, int w, int h);

    QSize size() const;
    // Pixels the bitmap's storage holds (at least width x height; a smaller screen than the
    // last gives most of the rest back).
    int64_t heldPixels() const;
    VideoFrame copy() const;
    bool isChanged() const { return m_changed.load(); }

    // GUI thread: the bitmap into image (RGB32, re-allocated only when the size differs; a
    // null image when there is no picture); the buffer counts as taken.
    void copyTo(QImage& image);
    // The GUI thread has taken the picture (it paints from the bitmap itself).
    void markTaken() { m_changed.store(false); }
    // The area (bitmap pixels) drawn, filled or resized since the last call; empty: none.
    QRect takeDirty();
    // Draws the part source of the bitmap (bitmap pixels) into target with painter, from the
    // bitmap itself under the lock, scaled (smoothly when smooth) when the two sizes differ.
    // Nothing, and false, when the bitmap is not of size expected (it changed since the GUI
    // thread took it: a repaint follows).
    bool draw(QPainter& painter, const QRectF& target, const QRectF& source, QSize expected, bool smooth) const;

private:
    mutable std::mutex m_lock;
    VideoFrame m_bitmap;
    QRect m_dirty;
    std::atomic<bool> m_changed{false};
};

} // namespace velmio
