#pragma once
// ViewMapping: how a point of a viewer's drawing surface becomes a point of the presenter's
// picture, and how thick a viewer previews a pen. The viewer window shows the picture 1:1
// with scroll bars (the surface point plus the scroll position) or stretched to the window
// (divided by the view factors, after taking off the centring margin when full screen).
//
// A window or picture without area maps nothing; view factors are at least 0.001; a
// presenter scale percent outside 1..100 counts as 100.
//
// A plain value; any thread.

#include <QPoint>
#include <QSize>

namespace velmio {

class GObject;

struct ViewMapping {
    QSize window;               // the viewer window's inner size
    QSize picture;              // the presenter's picture size
    bool stretched = false;     // fit to window
    bool keepAspect = true;     // both factors the larger one
    bool fullScreen = false;    // the stretched picture is centred
    QPoint scroll;              // 1:1: the picture point at the window's top-left corner (the
                                // scroll position, less the centring margin of a small picture)
    int presenterPercent = 100; // the presenter's capture scale as the viewer knows it

    struct Factors {
        double sx = 1.0, sy = 1.0;
        int ox = 0, oy = 0;
    };

    // False when the window or the picture has no area.
    bool isUsable() const;
    // The stretched view's factors and centring offsets; 1.0 and 0 when not usable.
    Factors factors() const;
    // Moves the shape from surface to picture coordinates; false (shape untouched) when not
    // usable.
    bool map(GObject& shape) const;
    // A surface point in picture coordinates (the point itself when not usable).
    QPoint mapPoint(QPoint p) const;
    // The pen width the viewer previews for a pen the presenter draws w wide: shrunk by the
    // presenter's scale, then divided by the horizontal factor when stretched; at least 1.
    int previewPenWidth(int w) const;

    // p outside 1..100 counts as 100.
    static int effectivePercent(int percent);
    // trunc(d - (100 - p) * d / 100 + 0.5): a size as it shows in a picture captured at p %.
    static int shrinkByPercent(int d, int percent);
};

} // namespace velmio
