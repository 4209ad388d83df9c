// The viewer window's pictures: its window icons, the pointer shown until the presenter's
// cursor shape is known, the lost-connection sign that blinks in its corner, and the arrow of
// a viewer's click pointer on the presenter's screen.

#include "Glyphs.h"
#include "ImageCatalogue.h"
#include "Palette.h"

namespace velmio::imagegen {

namespace {

using palette::color;

// An arrow pointer with its tip at `tip` (in pixels), `scale` times the size of a plain
// 12 x 19 pointer, outlined in the one stroke and filled.
void arrow(QPainter& p, QPointF tip, double scale, const QColor& stroke, const QColor& fill) {
    Sketch s(p, QRectF(tip, QSizeF(24 * scale, 24 * scale)));
    s.polygon({QPointF(0, 0), QPointF(0, 16), QPointF(4, 12.5), QPointF(7, 18.6), QPointF(9.8, 17.3), QPointF(7, 11.4),
               QPointF(12, 11.4)},
              fill, stroke);
}

// Two links of a chain pulled apart, with short sparks in the gap, drawn across the
// diagonal from lower left to upper right of the 24-unit grid.
void brokenLink(Sketch& s, const QColor& c) {
    QPainter& p = s.painter();
    p.save();
    p.translate(12, 12);
    p.rotate(-45);
    s.rect(-9.2, -2.7, 7.6, 5.4, c, 2.7);
    s.rect(1.6, -2.7, 7.6, 5.4, c, 2.7);
    p.restore();
    // Sparks: from the gap's middle outwards, square to the links.
    s.line(9.2, 9.2, 7.6, 7.6, c);
    s.line(14.8, 14.8, 16.4, 16.4, c);
}

} // namespace

void addViewerImages(ImageCatalogue& c) {
    const QColor ink = color(palette::kInk), paper = color(palette::kPaper), red = color(palette::kRed);

    // Window icons: the program's mark in the viewer's colour, as in the tray.
    for (int side : {16, 48})
        c.addGlyph(QStringLiteral("images/viewer_%1x%1.png").arg(side), side,
                   [=](Sketch& s) { glyphs::mark(s, ink, paper); });

    // The presenter's pointer until its shape arrives: the tip on pixel (2, 2), the hotspot
    // the viewer window gives this picture.
    c.add(QStringLiteral("images/default_cursor.png"), QSize(17, 23),
          [=](QPainter& p) { arrow(p, QPointF(2.5, 2.5), 1.0, ink, paper); });

    // A viewer's click pointer: the tip on pixel (0, 0), where the viewer clicked. The
    // presenter tints every pixel towards the viewer's colour, so the fill stays light and
    // the outline dark.
    c.add(QStringLiteral("images/viewer_arrow.png"), QSize(18, 26),
          [=](QPainter& p) { arrow(p, QPointF(1, 1), 1.25, ink, paper); });

    // Connection lost: a white-ringed red disc with a broken link, drawn over the dimmed
    // picture in the window's top left corner.
    c.addGlyph(QStringLiteral("images/disconnected.png"), 48, [=](Sketch& s) {
        QPainterPath disc;
        disc.addEllipse(QPointF(12, 12), 10.8, 10.8);
        s.fillStroke(disc, red, paper);
        brokenLink(s, paper);
    });
}

} // namespace velmio::imagegen
