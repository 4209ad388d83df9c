#pragma once
// GTextViewer: text a viewer rendered into a picture (type 15). On the viewer it follows
// the mouse over the picture, shown at the size it will have in the viewer's picture (the
// view copy); the presenter draws the unscaled picture, so the text keeps the size at which
// the viewer rendered it, in presenter pixels. With the transparent colour it is combined
// with Xor.
//
// Byte form: type, start point, width, height, colour, then the pixels row by row, each as
// the bytes blue, green, red, alpha (written and read pixel by pixel).
//
// GUI thread (or any one thread that owns it).

#include "app/whiteboard/GObject.h"

#include <QImage>

class QPixmap;

namespace velmio {

class GTextViewer : public GObject {
public:
    GTextViewer() : GObject(GTextViewerType) {}

    void draw(QPainter* painter, bool inProgress) override;
    // The unscaled picture (whole) or the view copy, with its top-left corner at the start point.
    QRect boundingRect(bool whole) override;
    bool deserialize(const char* data, int length) override;

    void setImage(const QPixmap& rendered);
    void setImage(const QImage& rendered);
    // The view copy := the picture shrunk by the presenter's scale percent, then divided by
    // the view factors. Factors below 0.001 count as 0.001, a percent outside 1..100 as 100;
    // every side is 1..4096.
    void setViewScale(double sx, double sy, int presenterPercent);

    const QImage& image() const { return m_image; }
    const QImage& viewImage() const { return m_view; }

protected:
    WhiteboardShapeMessage toMessage() const override;
    void fromMessage(const WhiteboardShapeMessage& message) override;

private:
    QImage m_image; // Format_ARGB32
    QImage m_view;
    double m_sx = 1.0, m_sy = 1.0;
};

} // namespace velmio
