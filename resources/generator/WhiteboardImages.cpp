// Whiteboard pictures: tool bar buttons (30 x 30), the tools pop-up (24 x 24), pen widths
// (31 x 31), text style buttons (16 x 16) and the drawing cursors (32 x 32).

#include "Glyphs.h"
#include "ImageCatalogue.h"
#include "Palette.h"

namespace velmio::imagegen {

namespace {

using palette::color;

QString wb(const QString& name) { return QStringLiteral("images/whiteboard/") + name; }

// A cursor with its hot spot at (0, 0): a small arrow pointer there and the tool's glyph
// on a white tile beside it.
void arrowCursor(QPainter& p, const std::function<void(Sketch&)>& glyph) {
    const QColor ink = color(palette::kInk), paper = color(palette::kPaper), line = color(palette::kLine);
    const double k = 0.75;
    {
        Sketch arrow(p, QRectF(1 - 6 * k, 1 - 3 * k, 24 * k, 24 * k));
        glyphs::pointer(arrow, ink, paper);
    }
    Sketch tile(p, QRectF(0, 0, 32, 32), 32);
    tile.fillStroke(
        [] {
            QPainterPath r;
            r.addRoundedRect(QRectF(14, 14, 17, 17), 3, 3);
            return r;
        }(),
        paper, line);
    Sketch s(p, QRectF(15, 15, 15, 15));
    glyph(s);
}

} // namespace

void addWhiteboardImages(ImageCatalogue& c) {
    const QColor ink = color(palette::kInk), accent = color(palette::kAccent), soft = color(palette::kAccentSoft),
                 paper = color(palette::kPaper), red = color(palette::kRed);
    const QRectF button(3, 3, 24, 24);

    // Tool bar buttons.
    const char* toolNames[] = {nullptr,
                               "tool_line.png",
                               "tool_freehand.png",
                               "tool_rectangle.png",
                               "tool_rectangle_full.png",
                               "tool_ellipse.png",
                               "tool_ellipse_full.png",
                               "tool_arrow_right.png",
                               "tool_arrow_left.png",
                               "tool_arrow_right_full.png",
                               "tool_arrow_left_full.png",
                               "tool_laser_pointer.png"};
    for (int tool = 1; tool <= 11; ++tool)
        c.addGlyphIn(wb(QLatin1String(toolNames[tool])), QSize(30, 30), button,
                     [=](Sketch& s) { glyphs::tool(s, tool, ink, accent); });
    c.addGlyphIn(wb(QStringLiteral("tool_cursor.png")), QSize(30, 30), button,
                 [=](Sketch& s) { glyphs::pointer(s, ink, paper); });
    // The colour button's palette reaches into the corner: its top-left well is the square
    // (2, 2)-(7, 7) where the tool bar paints the swatch of the chosen colour.
    c.addGlyphIn(wb(QStringLiteral("tool_color.png")), QSize(30, 30), QRectF(0, 0, 27, 27),
                 [=](Sketch& s) { glyphs::palette(s, ink); });
    c.addGlyphIn(wb(QStringLiteral("tool_text.png")), QSize(30, 30), button,
                 [=](Sketch& s) { glyphs::letterT(s, ink); });
    c.addGlyphIn(wb(QStringLiteral("tool_erase.png")), QSize(30, 30), button,
                 [=](Sketch& s) { glyphs::eraser(s, ink, soft); });
    c.addGlyphIn(wb(QStringLiteral("tool_save.png")), QSize(30, 30), button,
                 [=](Sketch& s) { glyphs::floppy(s, ink); });
    c.addGlyphIn(wb(QStringLiteral("tool_participants.png")), QSize(30, 30), button,
                 [=](Sketch& s) { glyphs::people(s, ink); });
    c.add(wb(QStringLiteral("submenu.png")), QSize(30, 30), [=](QPainter& p) {
        Sketch s(p, QRectF(0, 0, 30, 30), 30);
        s.fill(Sketch::polygonPath({QPointF(23, 28), QPointF(28, 28), QPointF(28, 23)}), ink);
    });

    // The tools pop-up.
    const std::pair<const char*, int> popup[] = {
        {"btn_pen.png", 2},         {"btn_line.png", 1},        {"btn_frame.png", 3},        {"btn_rect.png", 4},
        {"btn_ellipse.png", 5},     {"btn_ellipseFill.png", 6}, {"btn_rightarrow.png", 7},   {"btn_leftarrow.png", 8},
        {"btn_frightarrow.png", 9}, {"btn_fleftarrow.png", 10}, {"btn_laserpointer.png", 11}};
    for (const auto& [name, tool] : popup) {
        int number = tool;
        c.addGlyph(wb(QLatin1String(name)), 24, [=](Sketch& s) { glyphs::tool(s, number, ink, accent); });
    }

    // Pen widths 1, 6, 11, 16 and 21 pixels: a bar of that thickness.
    for (int i = 0; i < 5; ++i) {
        int width = 5 * i + 1;
        c.add(wb(QStringLiteral("btn_width_%1.png").arg(i + 1)), QSize(31, 31), [=](QPainter& p) {
            double y = (width % 2 == 1) ? 15.5 : 15.0;
            QPen pen(ink, width);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(QPointF(5, y), QPointF(26, y));
        });
    }

    // Text style buttons.
    c.addGlyph(wb(QStringLiteral("btn_textbold.png")), 16, [=](Sketch& s) {
        QPainterPath b;
        b.moveTo(7, 4.5);
        b.lineTo(7, 19.5);
        b.lineTo(13, 19.5);
        b.cubicTo(18.5, 19.5, 18.5, 12, 13, 12);
        b.lineTo(7, 12);
        b.moveTo(7, 4.5);
        b.lineTo(12, 4.5);
        b.cubicTo(17, 4.5, 17, 12, 12, 12);
        s.stroke(b, ink);
    });
    c.addGlyph(wb(QStringLiteral("btn_textitalic.png")), 16, [=](Sketch& s) {
        s.line(14, 4.5, 10, 19.5, ink);
        s.line(10.5, 4.5, 17.5, 4.5, ink);
        s.line(6.5, 19.5, 13.5, 19.5, ink);
    });
    c.addGlyph(wb(QStringLiteral("btn_textunder.png")), 16, [=](Sketch& s) {
        QPainterPath u;
        u.moveTo(7, 3.5);
        u.lineTo(7, 11.5);
        u.cubicTo(7, 18, 17, 18, 17, 11.5);
        u.lineTo(17, 3.5);
        s.stroke(u, ink);
        s.line(5, 21, 19, 21, ink);
    });
    c.add(wb(QStringLiteral("textboxbg.png")), QSize(8, 8), [=](QPainter& p) {
        QColor veil = paper;
        veil.setAlpha(215);
        p.fillRect(QRect(0, 0, 8, 8), veil);
    });

    // Drawing cursors, hot spot (0, 0) unless told.
    const std::pair<const char*, int> cursors[] = {{"cursor_line.png", 1},          {"cursor_frameRect.png", 3},
                                                   {"cursor_rect.png", 4},          {"cursor_ellipse.png", 5},
                                                   {"cursor_ellipseFill.png", 6},   {"cursor_rightarrow.png", 7},
                                                   {"cursor_leftarrow.png", 8},     {"cursor_rightarrowFill.png", 9},
                                                   {"cursor_leftarrowFill.png", 10}};
    for (const auto& [name, tool] : cursors) {
        int number = tool;
        c.add(wb(QLatin1String(name)), QSize(32, 32),
              [=](QPainter& p) { arrowCursor(p, [=](Sketch& s) { glyphs::tool(s, number, ink, accent); }); });
    }
    c.add(wb(QStringLiteral("cursor_text.png")), QSize(32, 32),
          [=](QPainter& p) { arrowCursor(p, [=](Sketch& s) { glyphs::letterT(s, ink); }); });
    // The pencil's point is the hot spot (0, 0): the glyph is mirrored top to bottom.
    c.add(wb(QStringLiteral("cursor_pencil.png")), QSize(32, 32), [=](QPainter& p) {
        p.translate(-2, 22);
        p.scale(1, -1);
        Sketch s(p, QRectF(0, 0, 24, 24));
        glyphs::pencil(s, ink);
    });
    // The eraser rubs at its hot spot (9, 19), the middle of its lower edge.
    c.add(wb(QStringLiteral("cursor_eraser.png")), QSize(32, 32), [=](QPainter& p) {
        Sketch s(p, QRectF(1.5, 1.5, 24, 24));
        glyphs::eraser(s, ink, paper);
    });
    // Laser pointer, hot spot in the centre.
    c.addGlyph(wb(QStringLiteral("cursor_pointer_off.png")), 32, [=](Sketch& s) { s.circle(12, 12, 4, red); });
    c.addGlyph(wb(QStringLiteral("cursor_pointer_on.png")), 32, [=](Sketch& s) {
        QColor halo = red;
        halo.setAlpha(90);
        s.disc(12, 12, 7, halo);
        s.disc(12, 12, 4, red);
    });
}

} // namespace velmio::imagegen
