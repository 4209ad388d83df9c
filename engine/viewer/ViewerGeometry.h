#pragma once
// ViewerGeometry: the size and coordinate arithmetic of the viewer window, apart from the
// widget so that it can be checked by itself. Sizes and points are in pixels; "remote"
// points are pixels of the presenter's picture, "window" points pixels of the window's
// client area. Pure functions; any thread. An empty picture or client area gives empty
// results, never a division by zero.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velmio {

class ViewerGeometry {
public:
    static constexpr int kScrollBarExtent = 16;

    // Scroll bars of the 1:1 picture in a client area: which are shown, the area left for
    // the picture, and each bar's page step and largest value.
    struct ScrollLayout {
        bool horizontal = false;
        bool vertical = false;
        QSize visible;
        int hPage = 0;
        int vPage = 0;
        int hMax = 0;
        int vMax = 0;
    };

    // The stretched picture's size: the client size when both have the same width : height
    // in whole percent; otherwise the largest size of the picture's aspect ratio inside the
    // client area, rounded to the nearest pixel.
    static QSize stretchedSize(QSize picture, QSize client);
    // Where the stretched picture is drawn: at the top-left corner, or centred.
    static QRect stretchedRect(QSize picture, QSize client, bool centred);
    static ScrollLayout scrollLayout(QSize picture, QSize client);
    // Where the 1:1 picture is drawn: moved by the scroll values along an axis with a bar,
    // centred along an axis where it is smaller than the visible area.
    static QRect unscaledRect(QSize picture, const ScrollLayout& layout, QPoint scroll);
    // The scroll value that keeps the window point at its relative place when switching to
    // 1:1: range x (point x picture / client) / picture, per axis.
    static int keepPointScroll(int range, int point, int picture, int client);

    // Window point to picture point and back, for a picture drawn into display. One scale
    // (the smaller of the two) serves both axes; remote points are rounded down.
    static QPoint toRemote(QPoint window, QRect display, QSize picture);
    static QPoint toWindow(QPoint remote, QRect display, QSize picture);
    // The picture point moved into the picture.
    static QPoint clampToPicture(QPoint remote, QSize picture);
};

} // namespace velmio
