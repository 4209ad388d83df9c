// The larger pictures: the notice popup's card and the waiting lounge's default picture.

#include "Glyphs.h"
#include "ImageCatalogue.h"
#include "Palette.h"

namespace velmio::imagegen {

namespace {

using palette::color;

QPainterPath rounded(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

} // namespace

void addArtImages(ImageCatalogue& c) {
    const QColor ink = color(palette::kInk), frame = color(palette::kFrame), accent = color(palette::kAccent),
                 soft = color(palette::kAccentSoft), paper = color(palette::kPaper), mist = color(palette::kMist);

    // Notice popup, 208 x 90: a white card with an accent title strip (the popup paints the
    // product name into its top 20 pixels). The transparent corners shape the popup.
    c.add(QStringLiteral("images/decoration/notification.png"), QSize(208, 90), [=](QPainter& p) {
        Sketch s(p, QRectF(0, 0, 208, 208), 208);
        QPainterPath card = rounded(QRectF(1, 1, 206, 88), 8);
        s.fill(card, paper);
        s.fill(card.intersected(rounded(QRectF(0, 0, 208, 21), 0)), accent);
        s.stroke(card, frame);
    });

    // Waiting lounge, 600 x 294: a screen showing a clock, three people waiting beside it.
    c.add(QStringLiteral("images/waitinglounge.png"), QSize(600, 294), [=](QPainter& p) {
        Sketch s(p, QRectF(0, 0, 600, 600), 600);
        s.fill(rounded(QRectF(0, 0, 600, 294), 12), mist);
        // The screen.
        s.fillStroke(rounded(QRectF(60, 40, 260, 170), 8), paper, ink);
        s.line(190, 210, 190, 238, ink);
        s.line(150, 240, 230, 240, ink);
        s.fill(rounded(QRectF(72, 52, 236, 146), 4), soft);
        s.fillStroke(rounded(QRectF(145, 80, 90, 90), 45), paper, accent);
        s.polyline({QPointF(190, 95), QPointF(190, 125), QPointF(212, 138)}, accent);
        s.disc(190, 125, 3, accent);
        // The waiting people, the middle one highlighted.
        const double xs[] = {400, 460, 520};
        for (int i = 0; i < 3; ++i) {
            QColor colour = i == 1 ? accent : ink;
            s.circle(xs[i], 170, 15, colour);
            QPainterPath shoulders;
            shoulders.moveTo(xs[i] - 26, 240);
            shoulders.arcTo(QRectF(xs[i] - 26, 192, 52, 96), 180, -180);
            s.stroke(shoulders, colour);
        }
        // A speech bubble above them: waiting for the start.
        QPainterPath bubble = rounded(QRectF(410, 60, 100, 56), 14);
        bubble = bubble.united(Sketch::polygonPath({QPointF(440, 110), QPointF(445, 132), QPointF(462, 110)}));
        s.fillStroke(bubble, paper, ink);
        for (double x : {440.0, 460.0, 480.0})
            s.disc(x, 88, 4.5, ink);
        // The program's mark in the corner.
        Sketch markBox(p, QRectF(548, 16, 36, 36));
        glyphs::mark(markBox, accent, paper);
    });
}

} // namespace velmio::imagegen
