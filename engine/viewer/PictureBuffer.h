#pragma once
// PictureBuffer: the viewer window's bitmap, the presenter's screen as far as it has been
// decoded. The screen thread draws boxes into it; the GUI thread paints straight from it
// (under its lock: the window's backing store is the only copy) and repaints only the area
// that changed since it last asked. A "changed" flag says whether it changed since the GUI
// thread last took it.
//
// Threads: every operation may come from any thread; the bitmap is under the buffer's own
// lock and the flag is atomic. The boxes of one decode are drawn under one hold of the lock:
// the first drawBox takes it and endBoxes gives it back (a lock per box cost more than the
// box's copy, because each unlock waits until the box's stores have reached memory). Another
// thread that asks for the lock meanwhile (a paint) is let in at the next box, and the
// boxes go on once it has the lock. The thread that holds it for its boxes may call any
// other operation. Operations that size the bitmap throw MemoryException (from
// VideoFrame) when the size cannot be held, leaving the bitmap as it was; nothing else
// throws.

#include "foundation/pixels/VideoFrame.h"

#include <QImage>
#include <QRect>
#include <QSize>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

class QPainter;

namespace velmio {

class PictureScaler;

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
    // outside is dropped, never written). One drawing thread at a time (the decoder's).
    void drawBox(const VideoFrame& box, int x, int y, int w, int h);
    // The boxes of a decode are over: the lock drawBox took is given back (nothing when this
    // thread does not hold it).
    void endBoxes();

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
    // Scales the part (display pixels) of the bitmap with scaler into out (row stride in
    // pixels), under the lock. Nothing, and false, when the bitmap is not of the scaler's
    // picture size (it changed since the GUI thread took it: a repaint follows).
    bool scale(PictureScaler& scaler, QRect part, uint32_t* out, int outStride) const;

private:
    // The lock, unless this thread holds it for its boxes (then an empty lock). Others waiting
    // for it are counted, so that drawBox lets them in.
    std::unique_lock<std::mutex> access() const;

    mutable std::mutex m_lock;
    // The drawing thread's hold of m_lock for its boxes, and who holds it (no thread: none).
    std::unique_lock<std::mutex> m_boxes{m_lock, std::defer_lock};
    std::atomic<std::thread::id> m_boxesHolder{};
    mutable std::atomic<int> m_waiting{0};
    VideoFrame m_bitmap;
    QRect m_dirty;
    std::atomic<bool> m_changed{false};
};

} // namespace velmio
