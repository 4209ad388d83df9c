#pragma once
// ShapeCanvas: applies a payload a viewer sent to the presenter's drawing image. A shape
// (types 1-10) or a viewer's text picture (15) is rebuilt, its position brought from the
// captured picture to the desktop (zoom by the capture scale, then moved by the shared
// monitor's offset) and drawn (a text picture at the size the viewer rendered it); erase all
// (13) clears the image. Pointer records (11, 16) are left to the caller. A payload the reader refuses changes nothing.
//
// GUI thread (the thread that owns the image).

#include <QImage>
#include <QPoint>
#include <QRect>

namespace velmio {

struct WhiteboardShapeMessage;

class ShapeCanvas {
public:
    enum class Result {
        Rejected, // refused or not a drawing record: the image is unchanged
        Drawn,    // a shape was drawn; repaint is its rectangle
        Cleared,  // erase all
        Other,    // a valid record of type 11 or 16, for the caller
    };

    struct Outcome {
        Result result = Result::Rejected;
        int type = 0;
        QRect repaint;
    };

    // percent is the presenter's capture scale (<= 0 counts as 100); offset the shared
    // monitor's position within the desktop, (0, 0) when the whole desktop is shared.
    static Outcome apply(QImage& image, const char* data, int length, int percent, QPoint offset);
    // The same for a payload already decoded.
    static Outcome apply(QImage& image, const WhiteboardShapeMessage& message, int percent, QPoint offset);
};

} // namespace velmio
