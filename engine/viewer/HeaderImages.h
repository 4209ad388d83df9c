#pragma once
// HeaderImages: the button images of the full-screen header, drawn at run time (16 x 16,
// drawn at +2, +2 inside the 20 x 20 cells). An image stored under the resource path of a
// button, when the program carries one, is used instead. GUI thread (QPainter on images is
// safe elsewhere too).

#include <QImage>

namespace velmio {

class HeaderImages {
public:
    enum Kind { Pinned, Unpinned, Minimise, Restore, Close, Zoom, ZoomOn, ZoomOff };
    static constexpr int kSide = 16;

    static QImage image(Kind kind, bool highlighted);
};

} // namespace velmio
