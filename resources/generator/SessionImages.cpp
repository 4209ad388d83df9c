// The session tool bar, scheduler, tray and program icons.

#include "Glyphs.h"
#include "ImageCatalogue.h"
#include "Palette.h"

namespace velmio::imagegen {

namespace {

using palette::color;

// The program's mark with a badge in its lower right corner: the badge's colour tells the
// state; a white dot in it marks that others take part (too small for more).
void markWithBadge(Sketch& s, const QColor& markColour, const QColor& badgeColour, bool dot) {
    const QColor paper = color(palette::kPaper);
    glyphs::mark(s, markColour, paper);
    glyphs::badge(s, badgeColour, paper);
    if (dot)
        s.disc(17.5, 17.5, 2.2, paper);
}

} // namespace

void addSessionImages(ImageCatalogue& c) {
    const QColor ink = color(palette::kInk), accent = color(palette::kAccent), soft = color(palette::kAccentSoft),
                 paper = color(palette::kPaper), red = color(palette::kRed), green = color(palette::kGreen),
                 amber = color(palette::kAmber), muted = color(palette::kMuted), mist = color(palette::kMist),
                 line = color(palette::kLine);

    // Session tool bar: 22 x 22 actions on a 250 x 28 strip.
    c.add(QStringLiteral("images/session_toolbar/background.png"), QSize(250, 28), [=](QPainter& p) {
        p.fillRect(QRect(0, 0, 250, 27), mist);
        p.fillRect(QRect(0, 27, 250, 1), line);
    });
    c.addGlyph(QStringLiteral("images/session_toolbar/pause_on.png"), 22, [=](Sketch& s) {
        s.line(9, 6.5, 9, 17.5, ink);
        s.line(15, 6.5, 15, 17.5, ink);
    });
    c.addGlyph(QStringLiteral("images/session_toolbar/pause_off.png"), 22, [=](Sketch& s) {
        s.polygon({QPointF(8.5, 6), QPointF(8.5, 18), QPointF(18, 12)}, accent, accent);
    });
    c.addGlyph(QStringLiteral("images/session_toolbar/recorder_off.png"), 22, [=](Sketch& s) {
        s.circle(12, 12, 8, ink);
        s.disc(12, 12, 3.5, red);
    });
    c.addGlyph(QStringLiteral("images/session_toolbar/recorder_on.png"), 22, [=](Sketch& s) {
        s.disc(12, 12, 9, red);
        s.disc(12, 12, 3.5, paper);
    });
    c.addGlyph(QStringLiteral("images/session_toolbar/lock_off.png"), 22,
               [=](Sketch& s) { glyphs::padlock(s, false, ink, Qt::transparent); });
    c.addGlyph(QStringLiteral("images/session_toolbar/lock_on.png"), 22,
               [=](Sketch& s) { glyphs::padlock(s, true, ink, accent); });
    c.addGlyph(QStringLiteral("images/session_toolbar/zoom_on.png"), 22,
               [=](Sketch& s) { glyphs::magnifier(s, 1, ink, soft); });
    c.addGlyph(QStringLiteral("images/session_toolbar/zoom_off.png"), 22,
               [=](Sketch& s) { glyphs::magnifier(s, -1, ink, Qt::transparent); });

    c.addGlyph(QStringLiteral("images/scheduler/invitation.png"), 22, [=](Sketch& s) { glyphs::envelope(s, ink); });
    c.addGlyph(QStringLiteral("images/scheduler/today_session.png"), 16,
               [=](Sketch& s) { glyphs::calendar(s, ink, accent); });
    c.addGlyph(QStringLiteral("images/startsession.png"), 20, [=](Sketch& s) { glyphs::star(s, amber, amber); });

    // The program's icons.
    for (int side : {16, 32, 48})
        c.addGlyph(QStringLiteral("images/icon_%1x%1.png").arg(side), side,
                   [=](Sketch& s) { glyphs::mark(s, accent, paper); });
    c.addGlyph(QStringLiteral("images/juxinfo.png"), 20, [=](Sketch& s) { glyphs::information(s, accent, paper); });

    // Tray: the mark, its colour for the role and a badge for the state.
    c.addGlyph(QStringLiteral("images/tray/jux_icon.png"), 22, [=](Sketch& s) { glyphs::mark(s, accent, paper); });
    c.addGlyph(QStringLiteral("images/tray/ti_viewer.png"), 22, [=](Sketch& s) { glyphs::mark(s, ink, paper); });
    c.addGlyph(QStringLiteral("images/tray/ti_active.png"), 22,
               [=](Sketch& s) { markWithBadge(s, accent, green, false); });
    c.addGlyph(QStringLiteral("images/tray/ti_viewers.png"), 22,
               [=](Sketch& s) { markWithBadge(s, accent, green, true); });
    c.addGlyph(QStringLiteral("images/tray/ti_connecting.png"), 22,
               [=](Sketch& s) { markWithBadge(s, muted, amber, false); });
    c.addGlyph(QStringLiteral("images/tray/ti_remote_control.png"), 22,
               [=](Sketch& s) { markWithBadge(s, accent, red, true); });
    c.addGlyph(QStringLiteral("images/tray/ti_switching_presenter.png"), 22,
               [=](Sketch& s) { markWithBadge(s, accent, amber, true); });
}

} // namespace velmio::imagegen
