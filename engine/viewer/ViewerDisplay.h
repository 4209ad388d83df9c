#pragma once
// ViewerDisplay: how the viewer window shows the picture, in one of two modes.
//   1:1 - the picture at its own size, with scroll bars along an axis where it is larger
//         than the window, centred along an axis where it is smaller.
//   stretched - scaled to the client area with its aspect kept (ViewerGeometry): at the
//         top-left corner in a window, centred when full screen. The scaled image is made
//         once per picture or client size, not per paint.
// It holds the GUI thread's copy of the picture, its scaled copy, the mode and the two scroll
// bars (children of the window, hidden while stretched or without a picture). An empty
// picture shows nothing: an empty display rectangle, no bars.
//
// The window's own reactions to a mode change (aspect-locked frame, size, header button,
// signals) stay with the window; this class only shows.
//
// Threads: GUI thread only. Ownership: the window is not owned and must outlive this; the
// bars belong to the window (Qt parent). Nothing throws except allocation failures of
// QImage, which leave a null image (nothing drawn).

#include <QImage>
#include <QRect>
#include <QSize>

#include <cstdint>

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
    QSize pictureSize() const { return m_picture.size(); }
    // Takes the buffer's picture (which then counts as taken); the scaled copy follows for
    // a client area of client.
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
    // The client area changed: the scaled copy follows (made now while stretched).
    void clientResized(QSize client);
    // Makes the scaled copy for the size last given (white while no picture is held).
    void updateStretchedImage();
    // 1:1 with a vertical bar: the wheel's delta (120 per notch) scrolls it by delta / 8.
    // False when there is nothing to scroll.
    bool scrollWheel(int delta);
    // Draws the picture at display (from displayRect); false when nothing was drawn.
    bool paint(QPainter& painter, QRect display);

    QScrollBar* horizontalBar() const { return m_hBar; }
    QScrollBar* verticalBar() const { return m_vBar; }

private:
    QScrollBar* m_hBar;
    QScrollBar* m_vBar;
    bool m_stretched = true;
    QImage m_picture;
    QImage m_stretchedImage;
    QSize m_stretchedSize;
};

} // namespace velmio
