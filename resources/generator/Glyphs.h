#pragma once
// The generator's glyphs: small line drawings on the 24-unit design grid of a Sketch, in the
// one stroke weight. Each draws into the whole grid (about 2 units of margin).

#include "Sketch.h"

#include <QColor>
#include <QString>

namespace velmio::imagegen::glyphs {

void person(Sketch& s, double cx, double headY, double headR, double shoulderW, double baseY, const QColor& c);
void people(Sketch& s, const QColor& c);
void gear(Sketch& s, const QColor& c);
void chatBubble(Sketch& s, const QColor& c);
void whiteboard(Sketch& s, const QColor& c);
void joinArrow(Sketch& s, const QColor& c);
void windows(Sketch& s, const QColor& c);
void transferArrows(Sketch& s, const QColor& c);
void keyboard(Sketch& s, const QColor& c);
// The picture of a panel's button, by the panel's key; false for an unknown key.
bool panel(Sketch& s, const QString& key, const QColor& c);

// An arrow pointer whose tip is at (6, 3); `fill` may be transparent.
void pointer(Sketch& s, const QColor& stroke, const QColor& fill);
// sign: -1 minus, 0 none, 1 plus.
void magnifier(Sketch& s, int sign, const QColor& c, const QColor& lensFill);
void padlock(Sketch& s, bool closed, const QColor& stroke, const QColor& bodyFill);
void envelope(Sketch& s, const QColor& c);
void calendar(Sketch& s, const QColor& c, const QColor& mark);
void star(Sketch& s, const QColor& fill, const QColor& stroke);
void monitor(Sketch& s, const QColor& c);
void eye(Sketch& s, bool crossed, const QColor& c);
void clock(Sketch& s, const QColor& c);
// Only the hands of a clock (on a disc drawn by the caller).
void polylineClock(Sketch& s, const QColor& c);
void check(Sketch& s, const QColor& c);
void cross(Sketch& s, const QColor& c);
void chevron(Sketch& s, bool up, double y, const QColor& c);
void questionMark(Sketch& s, const QColor& c);
void dots(Sketch& s, double y, const QColor& c);
void plusMinus(Sketch& s, bool plus, const QColor& c);
// A filled disc with a white information sign.
void information(Sketch& s, const QColor& disc, const QColor& mark);
// A filled disc with a white exclamation mark.
void warning(Sketch& s, const QColor& disc, const QColor& mark);
// The program's mark: a rounded square with a screen showing a play sign.
void mark(Sketch& s, const QColor& background, const QColor& foreground);
// A small round badge in the lower right corner (centre 17.5, 17.5) with an outline of `ring`.
void badge(Sketch& s, const QColor& fill, const QColor& ring);
void pencil(Sketch& s, const QColor& c);
void eraser(Sketch& s, const QColor& stroke, const QColor& fill);
void floppy(Sketch& s, const QColor& c);
void letterT(Sketch& s, const QColor& c);
// A painter's palette whose top-left well is left empty for a colour swatch.
void palette(Sketch& s, const QColor& c);
void laser(Sketch& s, const QColor& dot, const QColor& rays);

// Whiteboard tool pictures: 1 line ... 11 laser pointer (numbers of the drawing tools).
void tool(Sketch& s, int toolNumber, const QColor& c, const QColor& fill);

} // namespace velmio::imagegen::glyphs
