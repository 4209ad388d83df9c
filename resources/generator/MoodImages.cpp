// The participants' moods: a coloured disc with a white sign, 16 x 16.

#include "Glyphs.h"
#include "ImageCatalogue.h"
#include "Palette.h"

namespace velmio::imagegen {

namespace {

using palette::color;

void face(Sketch& s, bool happy, const QColor& c) {
    s.disc(8.5, 9.5, 1.5, c);
    s.disc(15.5, 9.5, 1.5, c);
    QPainterPath mouth;
    if (happy) {
        QRectF r(7.5, 8.5, 9, 8);
        mouth.arcMoveTo(r, 200);
        mouth.arcTo(r, 200, 140);
    } else {
        QRectF r(7.5, 14, 9, 8);
        mouth.arcMoveTo(r, 20);
        mouth.arcTo(r, 20, 140);
    }
    s.stroke(mouth, c);
}

} // namespace

void addMoodImages(ImageCatalogue& c) {
    const QColor white = color(palette::kPaper);
    struct Mood {
        const char* name;
        QRgb disc;
        std::function<void(Sketch&)> sign;
    };
    const Mood moods[] = {
        {"agree", palette::kGreen, [=](Sketch& s) { glyphs::check(s, white); }},
        {"disagree", palette::kRed, [=](Sketch& s) { glyphs::cross(s, white); }},
        {"faster", palette::kAccent,
         [=](Sketch& s) {
             glyphs::chevron(s, true, 9, white);
             glyphs::chevron(s, true, 15, white);
         }},
        {"slower", palette::kAccent,
         [=](Sketch& s) {
             glyphs::chevron(s, false, 9, white);
             glyphs::chevron(s, false, 15, white);
         }},
        {"satisfied", palette::kGreen, [=](Sketch& s) { face(s, true, white); }},
        {"unsatisfied", palette::kAmber, [=](Sketch& s) { face(s, false, white); }},
        {"question", palette::kAccent, [=](Sketch& s) { glyphs::questionMark(s, white); }},
        {"want_to_talk", palette::kAccent, [=](Sketch& s) { glyphs::dots(s, 12, white); }},
        {"away", palette::kMuted, [=](Sketch& s) { glyphs::polylineClock(s, white); }},
    };
    for (const Mood& mood : moods) {
        QRgb disc = mood.disc;
        auto sign = mood.sign;
        c.addGlyph(QStringLiteral("images/moods/%1.png").arg(QLatin1String(mood.name)), 16, [=](Sketch& s) {
            s.disc(12, 12, 11.5, color(disc));
            sign(s);
        });
    }
}

} // namespace velmio::imagegen
