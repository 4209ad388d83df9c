// The small pictures under images/decoration, the busy spinner's frames and the
// application-selection row and button pictures.

#include "Glyphs.h"
#include "ImageCatalogue.h"
#include "Palette.h"

#include <algorithm>
#include <cmath>

namespace velmio::imagegen {

namespace {
using palette::color;
} // namespace

void addDecorationImages(ImageCatalogue& c) {
    const QColor ink = color(palette::kInk), frame = color(palette::kFrame), accent = color(palette::kAccent),
                 paper = color(palette::kPaper), line = color(palette::kLine), mist = color(palette::kMist),
                 amber = color(palette::kAmber);

    c.add(
        QStringLiteral("images/decoration/blank.png"), QSize(20, 20), [](QPainter&) {}, true);
    c.addGlyph(QStringLiteral("images/decoration/circle_minus.png"), 16, [=](Sketch& s) {
        s.circle(12, 12, 10, ink);
        glyphs::plusMinus(s, false, ink);
    });
    c.addGlyph(QStringLiteral("images/decoration/circle_plus.png"), 16, [=](Sketch& s) {
        s.circle(12, 12, 10, ink);
        glyphs::plusMinus(s, true, ink);
    });
    c.addGlyph(QStringLiteral("images/decoration/close_balloon.png"), 16, [=](Sketch& s) {
        s.line(6, 6, 18, 18, frame);
        s.line(18, 6, 6, 18, frame);
    });
    c.addGlyph(QStringLiteral("images/decoration/combobox_button.png"), 16, [=](Sketch& s) {
        s.rect(2, 2, 20, 20, frame, 4);
        glyphs::chevron(s, false, 12, ink);
    });
    c.add(QStringLiteral("images/decoration/combo_arrow.png"), QSize(10, 10), [=](QPainter& p) {
        Sketch s(p, QRectF(0, 0, 10, 10), 10);
        s.polyline({QPointF(1.5, 3.5), QPointF(5, 7), QPointF(8.5, 3.5)}, ink);
    });
    c.add(QStringLiteral("images/decoration/divider.png"), QSize(250, 1),
          [=](QPainter& p) { p.fillRect(QRect(0, 0, 250, 1), line); });
    c.addGlyph(QStringLiteral("images/decoration/information.png"), 22,
               [=](Sketch& s) { glyphs::information(s, accent, paper); });
    // The signs of the program's message boxes, at the size of a message box's icon.
    c.addGlyph(QStringLiteral("images/decoration/message_information.png"), 32,
               [=](Sketch& s) { glyphs::information(s, accent, paper); });
    c.addGlyph(QStringLiteral("images/decoration/message_warning.png"), 32,
               [=](Sketch& s) { glyphs::warning(s, amber, paper); });
    c.add(QStringLiteral("images/decoration/main_toolbar_bg.png"), QSize(250, 44), [=](QPainter& p) {
        p.fillRect(QRect(0, 0, 250, 43), mist);
        p.fillRect(QRect(0, 43, 250, 1), line);
    });
    c.addGlyph(QStringLiteral("images/decoration/presenter.png"), 20, [=](Sketch& s) {
        s.rect(12.5, 3, 9.5, 7, ink, 1);
        glyphs::person(s, 8, 8.5, 3.6, 13, 21, ink);
    });
    c.addGlyph(QStringLiteral("images/decoration/remote_control.png"), 20,
               [=](Sketch& s) { glyphs::pointer(s, ink, Qt::transparent); });
    c.addGlyph(QStringLiteral("images/decoration/remote_control_active.png"), 20,
               [=](Sketch& s) { glyphs::pointer(s, ink, accent); });
    c.addGlyph(QStringLiteral("images/decoration/settings.png"), 20, [=](Sketch& s) { glyphs::gear(s, ink); });

    // The busy spinner: twelve spokes, the newest in full accent, the older ones fading.
    const int frames = 12;
    for (int f = 0; f < frames; ++f) {
        c.addGlyph(QStringLiteral("images/decoration/loading/%1.png").arg(f, 2, 10, QLatin1Char('0')), 30,
                   [=](Sketch& s) {
                       for (int i = 0; i < frames; ++i) {
                           int age = (f - i + frames) % frames;
                           QColor spoke = accent;
                           spoke.setAlpha(std::max(40, 255 - age * 22));
                           double a = (i * 360.0 / frames - 90.0) * M_PI / 180.0;
                           s.line(12 + 5.5 * std::cos(a), 12 + 5.5 * std::sin(a), 12 + 9.5 * std::cos(a),
                                  12 + 9.5 * std::sin(a), spoke);
                       }
                   });
    }

    // Application selection: the fixed rows and the three small buttons.
    c.addGlyph(QStringLiteral("images/app_sel/new_apps.png"), 16, [=](Sketch& s) {
        s.rect(3, 5, 14, 14, ink, 1.5);
        s.line(3, 9, 17, 9, ink);
        s.line(19, 3, 19, 9, accent);
        s.line(16, 6, 22, 6, accent);
    });
    c.addGlyph(QStringLiteral("images/app_sel/desktop.png"), 16, [=](Sketch& s) { glyphs::monitor(s, ink); });
    c.addGlyph(QStringLiteral("images/app_sel/taskbar.png"), 16, [=](Sketch& s) {
        s.rect(3, 4, 18, 16, ink, 1.5);
        s.fillRect(3, 15.5, 18, 4.5, ink, 1);
    });
    c.addGlyph(QStringLiteral("images/app_sel/wallpaper.png"), 16, [=](Sketch& s) {
        s.rect(3, 4, 18, 16, ink, 1.5);
        s.polyline({QPointF(4, 18), QPointF(10, 11), QPointF(14, 15), QPointF(16, 13), QPointF(20, 17)}, ink);
        s.disc(16, 8.5, 1.6, ink);
    });
    c.addGlyph(QStringLiteral("images/app_sel/showAll.png"), 16, [=](Sketch& s) { glyphs::eye(s, false, ink); });
    c.addGlyph(QStringLiteral("images/app_sel/hideall.png"), 16, [=](Sketch& s) { glyphs::eye(s, true, ink); });
    c.addGlyph(QStringLiteral("images/app_sel/set_color.png"), 16, [=](Sketch& s) {
        QPainterPath drop;
        drop.moveTo(12, 3);
        drop.cubicTo(12, 3, 5, 11, 5, 14.5);
        drop.cubicTo(5, 18.5, 8.2, 21, 12, 21);
        drop.cubicTo(15.8, 21, 19, 18.5, 19, 14.5);
        drop.cubicTo(19, 11, 12, 3, 12, 3);
        s.stroke(drop, ink);
    });
}

} // namespace velmio::imagegen
