#pragma once
// ViewerDisplay: how the viewer window shows the picture, in one of two modes.
//   1:1 - the picture at its own size, with scroll bars along an axis where it is larger
//         than the window, centred along an axis where it is smaller.
//   stretched - scaled to the client area with its aspect kept (ViewerGeometry): at the
//         top-left corner in a window, centred when full screen.
// It paints straight from the picture buffer (no copy of the picture of its own): a paint
// draws, and scales, only the damaged part of the window, so an update that changed a few
// boxes costs a few boxes. Stretched, the picture is scaled by PictureScaler (bilinear,
// vectorised) a band of rows at a time, and each band is drawn unscaled; a painter that
// scales itself (a high-density screen), or a processor without the scaler's vector form,
// gets the painter's own smooth scaling instead. It holds the picture's size as last taken,
// the mode and the two scroll bars (children of the window, hidden while stretched or
// without a picture). An empty picture shows nothing: an empty display rectangle, no bars.
//
// The window's own reactions to a mode change (aspect-locked frame, size, header button,
// signals) stay with the window; this class only shows.
//
// Threads: GUI thread only. Ownership: the window is not owned and must outlive this; the
// bars belong to the window (Qt parent). Nothing throws except allocation failures of
// QImage, which leave a null image (nothing drawn).

#include "engine/viewer/PictureScaler.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>

#include <cstdint>
#include <vector>

class QPainter;
class QScrollBar;
class QWidget;

namespace velmio {

class PictureBuffer;

class ViewerDisplay {
public:
    static constexpr uint32_t kBackground = 0xFFFFFFFFu;

    // Stretched, no picture. The bars are made as hidden children of window.
    explicit ViewerDisplay(QWidget* window);
    ViewerDisplay(const ViewerDisplay&) = delete;
    ViewerDisplay& operator=(const ViewerDisplay&) = delete;

    // The picture as the GUI shows it (empty: none).
    QSize pictureSize() const { return m_pictureSize; }
    // Takes the buffer's picture (which then counts as taken; later paints draw from the
    // buffer, which must outlive this) for a client area of client.
    void takePicture(PictureBuffer& buffer, QSize client);

    bool isStretched() const { return m_stretched; }
    void setStretched(bool stretched) { m_stretched = stretched; }
    // 1:1: scrolls so that the window point (x, y) keeps its relative place in the picture
    // (-1: the centre of the client area).
    void keepPoint(QSize client, int x, int y);

    // Where the picture is drawn in a client area; centred: full screen.
    QRect displayRect(QSize client, bool centred) const;
    // Shows, places and ranges the bars for the mode, the picture and a client area.
    void adjustScrollbars(QSize client);
    // The client area changed.
    void clientResized(QSize client);
    // Nothing to do: the picture is scaled as it is painted. Kept for the window's slot.
    void updateStretchedImage() {}
    // 1:1 with a vertical bar: the wheel's delta (120 per notch) scrolls it by delta / 8.
    // False when there is nothing to scroll.
    bool scrollWheel(int delta);
    // Draws the picture at display (from displayRect), within damaged only; false when
    // nothing was drawn.
    bool paint(QPainter& painter, QRect display, const QRegion& damaged);
    bool paint(QPainter& painter, QRect display) { return paint(painter, display, QRegion(display)); }
    // Where the picture's area remote (picture pixels) lies in the window, with a margin of
    // two pixels for smooth scaling; empty without a picture.
    QRect windowRect(QRect remote, QRect display) const;

    QScrollBar* horizontalBar() const { return m_hBar; }
    QScrollBar* verticalBar() const { return m_vBar; }

private:
    QScrollBar* m_hBar;
    QScrollBar* m_vBar;
    bool m_stretched = true;
    PictureBuffer* m_buffer = nullptr;
    QSize m_pictureSize;
    // Stretched: the scaling, and the band of the window it scales into before the band is
    // drawn.
    PictureScaler m_scaler;
    std::vector<uint32_t> m_band;
};

} // namespace velmio
